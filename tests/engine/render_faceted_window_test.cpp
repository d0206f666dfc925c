// The renderer keeps a mesh's faceted form until the mesh changes: drawn in a
// real GL context (under Xvfb: without a display the test runs itself again
// under xvfb-run), each way the mesh can change shows in the next frame, also
// when it stops (or starts again) being flat-faced, or the filter takes another mesh.
#include <functional>
#include <string>
#include <vector>

#include "core_support.hpp"
#include "engine/render.hpp"
#include "engine/render/gl_renderer.hpp"
#include "ventana_gl.hpp"

using namespace engine;

namespace {

constexpr int kSize = 64;

// A square of two triangles facing the camera, from x0 to x0 + 1 (the view is -1 to 1 both ways).
std::shared_ptr<Mesh> cuadrado(float x0, const Color (&esquinas)[4]) {
  auto m = std::make_shared<Mesh>();
  m->setVertices({{x0, -0.5f, 0}, {x0, 0.5f, 0}, {x0 + 1, 0.5f, 0}, {x0 + 1, -0.5f, 0}});
  m->setColors({esquinas[0], esquinas[1], esquinas[2], esquinas[3]});
  m->setTriangles({0, 1, 2, 0, 2, 3});
  return m;
}

glm::ivec3 pixel(const std::vector<uint8_t>& px, int x, int y) { return ventana_gl::pixel(px, kSize, x, y); }
}  // namespace

TEST(FacetedCache, EachChangeOfTheMeshShowsInTheNextFrame) {
  GlRenderer renderer;
  if (!ventana_gl::listo("FacetedCache.EachChangeOfTheMeshShowsInTheNextFrame", kSize, renderer)) return;

  World world;
  ventana_gl::camara(world, kSize);
  GameObject* o = world.createObject("cuadrado");
  auto* filter = o->addComponent<MeshFilter>();
  o->addComponent<MeshRenderer>()->material() = Material(colors::white, ShaderKind::Unlit);
  const Color rojo(1, 0, 0, 1), verde(0, 1, 0, 1), azul(0, 0, 1, 1), amarillo(1, 1, 0, 1);
  filter->sharedMesh = cuadrado(-0.5f, {rojo, rojo, rojo, rojo});

  auto dibujar = [&] {
    world.step(1.0 / 60.0);
    renderer.render(world, kSize, kSize);
    return renderer.readPixels(kSize, kSize);
  };
  const int centro = kSize / 2, derecha = kSize * 7 / 8;
  struct Paso {
    const char* cambio;
    std::function<void()> hacer;
    glm::ivec3 enElCentro, aLaDerecha;
  };
  const Paso pasos[] = {
      {"as made", [] {}, {255, 0, 0}, {0, 0, 0}},
      {"new colours", [&] { filter->sharedMesh->setColors({verde, verde, verde, verde}); }, {0, 255, 0}, {0, 0, 0}},
      {"moved vertices",
       [&] { filter->sharedMesh->setVertices({{0.1f, -0.5f, 0}, {0.1f, 0.5f, 0}, {1.1f, 0.5f, 0}, {1.1f, -0.5f, 0}}); },
       {0, 0, 0}, {0, 255, 0}},
      {"one corner of another colour: no faceted form, drawn whole",
       [&] { filter->sharedMesh->setColors({verde, verde, verde, azul}); }, {0, 0, 0}, {-1, -1, -1}},
      {"one colour again", [&] { filter->sharedMesh->setColors({azul, azul, azul, azul}); }, {0, 0, 0}, {0, 0, 255}},
      {"another mesh", [&] { filter->sharedMesh = cuadrado(-0.5f, {amarillo, amarillo, amarillo, amarillo}); },
       {255, 255, 0}, {0, 0, 0}},
  };
  for (const Paso& paso : pasos) {
    SCOPED_TRACE(paso.cambio);
    paso.hacer();
    const std::vector<uint8_t> px = dibujar();
    EXPECT_EQ(pixel(px, centro, centro), paso.enElCentro);
    if (paso.aLaDerecha.r >= 0) {
      EXPECT_EQ(pixel(px, derecha, centro), paso.aLaDerecha);
    } else {
      // Green blending into blue across the square: some of each, drawn.
      const glm::ivec3 p = pixel(px, derecha, centro);
      EXPECT_GT(p.g + p.b, 200) << p.r << "," << p.g << "," << p.b;
      EXPECT_GT(p.b, 0);
      EXPECT_GT(p.g, 0);
    }
  }
}
