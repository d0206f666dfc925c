// Which triangles of a gathered copy go out: only those GL would surely draw no
// pixel of are left out (wholly past a side of the view, a back face, or a box
// holding no pixel centre), with a margin wherever rounding could tell otherwise.
#include <vector>

#include "core_support.hpp"
#include "engine/render/gl_internal.hpp"

using namespace engine;

namespace {

// A view of 100 x 100 pixels whose clip space is the window's: x and y from -1 to 1.
gl::ViewPixels vista(float x = 0, float y = 0) {
  gl::ViewPixels v;
  v.x = x;
  v.y = y;
  v.w = 100;
  v.h = 100;
  return v;
}

// The clip-space corner GL puts at window pixel (x, y) of a 100 x 100 view at the origin.
glm::vec4 en(float x, float y, float z = 0, float w = 1) { return {(x / 50.0f - 1.0f) * w, (y / 50.0f - 1.0f) * w, z, w}; }

struct Caso {
  const char* nombre;
  glm::vec4 esquinas[3];
  gl::ViewPixels vista;
  bool puedeVerse;
};

}  // namespace

TEST(VisibleTriangles, OnlyTrianglesThatSurelyDrawNothingAreLeftOut) {
  const Caso casos[] = {
      // Front faces turn clockwise on the screen (y up).
      {"a front face over many pixel centres", {en(10, 10), en(50, 90), en(90, 10)}, vista(), true},
      {"the same, farther along clip space's w", {en(10, 10, 0, 3), en(50, 90, 0, 3), en(90, 10, 0, 3)}, vista(), true},
      {"the same turned around: a back face", {en(10, 10), en(90, 10), en(50, 90)}, vista(), false},
      {"a back face all but edge-on: kept, as rounding may turn it", {en(10, 10.5f), en(90, 10.5f), en(50, 10.5001f)}, vista(),
       true},
      {"a long sliver of no area over pixel centres: kept for GL", {en(10.5f, 10.5f), en(50.5f, 10.5f), en(90.5f, 10.5f)},
       vista(), true},
      {"a small triangle between pixel centres", {en(10.6f, 10.6f), en(10.7f, 10.9f), en(10.9f, 10.6f)}, vista(), false},
      {"a small triangle over a pixel centre", {en(10.4f, 10.4f), en(10.5f, 10.7f), en(10.7f, 10.4f)}, vista(), true},
      {"a small triangle a rounding away from a pixel centre", {en(10.52f, 10.52f), en(10.6f, 10.9f), en(10.9f, 10.52f)},
       vista(), true},
      // Above the line y = x + 0.2 in the box of one pixel centre, (10.5, 10.5), 0.14 pixels below it.
      {"a triangle whose box holds a centre it passes by", {en(10, 10.2f), en(10, 11), en(10.8f, 11)}, vista(), false},
      {"the same a third of a pixel lower, over the centre", {en(10, 9.9f), en(10, 10.7f), en(10.8f, 10.7f)}, vista(), true},
      {"the same a rounding above the centre", {en(10, 10.05f), en(10, 10.85f), en(10.8f, 10.85f)}, vista(), true},
      {"over a centre across, between centres up", {en(10.4f, 10.6f), en(10.5f, 10.9f), en(10.7f, 10.6f)}, vista(), false},
      {"the view a quarter pixel along moves it off the centre", {en(10.4f, 10.4f), en(10.5f, 10.7f), en(10.7f, 10.4f)},
       vista(0.25f, 0), false},
      {"wholly right of the view", {en(120, 10), en(130, 90), en(150, 10)}, vista(), false},
      {"wholly below the view", {en(10, -50), en(50, -10), en(90, -50)}, vista(), false},
      {"partly in the view", {en(80, 10), en(110, 90), en(150, 10)}, vista(), true},
      {"wholly past the far plane", {en(10, 10, 1.5f), en(50, 90, 2), en(90, 10, 1.1f)}, vista(), false},
      {"wholly before the near plane", {en(10, 10, -1.5f), en(50, 90, -2), en(90, 10, -1.1f)}, vista(), false},
      {"across the far plane", {en(10, 10, 0.5f), en(50, 90, 2), en(90, 10, 1.1f)}, vista(), true},
      {"a corner behind the eye, even turned around: GL clips it", {en(10, 10), en(90, 10), glm::vec4(0, 0, 0, -1)}, vista(),
       true},
      {"a corner on the eye", {en(10.6f, 10.6f), en(10.7f, 10.9f), glm::vec4(0, 0, 0, 0)}, vista(), true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(gl::triangleMayShow(caso.esquinas, caso.vista), caso.puedeVerse);
  }
}
