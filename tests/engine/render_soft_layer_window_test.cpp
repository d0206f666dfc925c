// Big soft clouds go into a reduced layer; the layer drawn in the last frame is added to
// the view while this frame's clouds go into the other one, so nothing waits for them,
// but only for the same view, the same clouds and the same objects in the world. Drawn in a real GL context (under Xvfb:
// without a display the test runs itself again under xvfb-run): each way the view or the
// set of clouds can change draws the layer afresh in that frame, and the cloud shows where
// it now is.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core_support.hpp"
#include "engine/render.hpp"
#include "engine/render/gl_renderer.hpp"
#include "ventana_gl.hpp"

using namespace engine;

namespace {

constexpr int kSize = 160;  // 80 pixels a unit (the camera shows -1 to 1)

// Six still dots of the soft round dot, 1.6 units (128 pixels) across, at (x, y).
ParticleSystem* nube(World& world, const std::string& name, float x, float y, const Color& color) {
  GameObject* o = world.createObject(name);
  o->transform().setPosition({x, y, 0});
  auto* ps = o->addComponent<ParticleSystem>();
  ps->emissionRate = 0;
  ps->burstCount = 6;
  ps->maxParticles = 6;
  ps->startSpeed = 0;
  ps->startSize = 1.6f;
  ps->startLifetime = 1000;
  ps->duration = 1000;
  ps->shapeRadius = 0;
  ps->startColor = ps->endColor = color;
  ps->material() = Material(colors::white, ShaderKind::Additive);
  return ps;
}

struct Paso {
  const char* cambio;
  std::function<void()> hacer;
  int kept, fresh;  // layers added as drawn in the last frame, drawn and waited for in this one
  // Pixels that show the cloud (red over black) and pixels that show none.
  std::vector<glm::ivec2> conNube, sinNube;
};

}  // namespace

TEST(SoftCloudLayer, KeptOnlyForTheSameViewAndCloudsAndTheCloudShowsWhereItIs) {
  GlRenderer renderer;
  if (!ventana_gl::listo("SoftCloudLayer.KeptOnlyForTheSameViewAndCloudsAndTheCloudShowsWhereItIs", kSize, renderer))
    return;

  World world;
  GameObject* cam = ventana_gl::camara(world, kSize);
  ParticleSystem* primera = nube(world, "nube", 0, 0, Color(0.1f, 0, 0, 1));
  ParticleSystem* segunda = nullptr;
  int lado = kSize;

  // At first the cloud fills the middle (80, 80); with the camera moved it stands at x 144.
  const glm::ivec2 medio(80, 80), izquierda(8, 80), derecha(152, 80), aLaIzquierda(60, 80), otraNube(24, 80);
  const std::vector<Paso> pasos = {
      {"the first frame: drawn and waited for", [] {}, 0, 1, {medio}, {izquierda, derecha}},
      {"nothing changed: last frame's layer", [] {}, 1, 0, {medio}, {izquierda, derecha}},
      {"the camera moved: drawn afresh, the cloud where it now is",
       [&] { cam->transform().setPosition({-0.8f, 0, -10}); }, 0, 1, {derecha}, {aLaIzquierda, izquierda}},
      {"kept again", [] {}, 1, 0, {derecha}, {aLaIzquierda}},
      {"another cloud: drawn afresh, both show", [&] { segunda = nube(world, "otra", -1.5f, 0, Color(0.1f, 0, 0, 1)); },
       0, 1, {derecha, otraNube}, {}},
      {"a cloud hidden: drawn afresh", [&] { segunda->enabled = false; }, 0, 1, {derecha}, {otraNube}},
      {"no cloud for a frame: no layer", [&] { primera->enabled = false; }, 0, 0, {}, {otraNube, aLaIzquierda, derecha}},
      {"the cloud back: the layer of two frames ago not kept", [&] { primera->enabled = true; }, 0, 1, {derecha},
       {otraNube}},
      {"the window's size changed: drawn afresh", [&] {
         lado = 128;
         Screen::setSize(lado, lado);
       },
       0, 1, {glm::ivec2(120, 64)}, {glm::ivec2(8, 64)}},
      {"kept at that size", [] {}, 1, 0, {glm::ivec2(120, 64)}, {glm::ivec2(8, 64)}},
      // Objects made or gone: a cloud made anew may take an old one's place in memory.
      {"any object made: drawn afresh", [&] { world.createObject("otro objeto"); }, 0, 1, {glm::ivec2(120, 64)},
       {glm::ivec2(8, 64)}},
      {"the cloud gone and another made elsewhere: drawn afresh", [&] {
         world.destroy(&primera->gameObject());
         segunda = nullptr;
         nube(world, "nueva", -1.5f, 0, Color(0.1f, 0, 0, 1));
       },
       0, 1, {glm::ivec2(16, 64)}, {glm::ivec2(120, 64)}},
  };
  for (const Paso& paso : pasos) {
    SCOPED_TRACE(paso.cambio);
    paso.hacer();
    world.step(1.0 / 60.0);
    renderer.render(world, lado, lado);
    EXPECT_EQ(renderer.lastFrameStats().softLayersKept, paso.kept);
    EXPECT_EQ(renderer.lastFrameStats().softLayersFresh, paso.fresh);
    const std::vector<uint8_t> px = renderer.readPixels(lado, lado);
    for (const glm::ivec2& p : paso.conNube) {
      const glm::ivec3 got = ventana_gl::pixel(px, lado, p.x, p.y);
      EXPECT_GE(got.r, 40) << "a cloud at " << p.x << "," << p.y;
      EXPECT_LE(std::max(got.g, got.b), 1) << "at " << p.x << "," << p.y;
    }
    for (const glm::ivec2& p : paso.sinNube) {
      const glm::ivec3 got = ventana_gl::pixel(px, lado, p.x, p.y);
      EXPECT_LE(got.r, 2) << "no cloud at " << p.x << "," << p.y;
    }
  }
}

// A still cloud looks the same from the layer drawn in the last frame as from one drawn
// and waited for in this frame.
TEST(SoftCloudLayer, TheKeptLayerShowsTheSamePixels) {
  GlRenderer renderer;
  if (!ventana_gl::listo("SoftCloudLayer.TheKeptLayerShowsTheSamePixels", kSize, renderer)) return;
  World world;
  ventana_gl::camara(world, kSize);
  nube(world, "nube", 0.2f, -0.1f, Color(0.12f, 0.05f, 0.02f, 1));
  world.step(1.0 / 60.0);
  renderer.render(world, kSize, kSize);
  ASSERT_EQ(renderer.lastFrameStats().softLayersFresh, 1);
  const std::vector<uint8_t> fresh = renderer.readPixels(kSize, kSize);
  world.step(1.0 / 60.0);
  renderer.render(world, kSize, kSize);
  ASSERT_EQ(renderer.lastFrameStats().softLayersKept, 1);
  const std::vector<uint8_t> kept = renderer.readPixels(kSize, kSize);
  EXPECT_EQ(fresh, kept);
  EXPECT_GE(ventana_gl::pixel(fresh, kSize, 96, 88).r, 60) << "the cloud shows";
}

// Over a view cleared to a colour, the layer's pass writes the clear colour plus the clouds at
// every pixel of its tiles; when its tiles are the whole view the view's colour is not cleared
// first, so nothing of the last frame may show through anywhere, at the tiles' edges and the
// view's corners too, while a layer over some tiles only leaves the others cleared.
TEST(SoftCloudLayer, AViewItCoversWholeShowsNothingOfTheLastFrame) {
  GlRenderer renderer;
  if (!ventana_gl::listo("SoftCloudLayer.AViewItCoversWholeShowsNothingOfTheLastFrame", kSize, renderer)) return;
  struct Caso {
    const char* que;
    float x, y, size;  // the cloud's place and size (units; the view is 2 across)
    std::vector<glm::ivec2> conNube, sinNube;  // pixels that show the cloud, and the clear colour alone
  };
  const std::vector<glm::ivec2> bordes = {{0, 0},   {63, 63},  {64, 64},  {63, 100}, {64, 100},
                                          {10, 127}, {10, 128}, {0, 159}, {79, 159}};
  const std::vector<Caso> casos = {
      {"a cloud over the whole view", 0.0f, 0.0f, 5.0f, bordes, {}},
      {"a cloud at the top right only", 0.6f, 0.6f, 1.25f, {glm::ivec2(128, 32)}, bordes},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    World world;
    GameObject* cam = ventana_gl::camara(world, kSize);
    cam->getComponent<Camera>()->backgroundColor = Color(0.2f, 0, 0.4f, 1);
    GameObject* cuadro = world.createObject("cuadro rojo");
    auto m = std::make_shared<Mesh>();
    m->setVertices({{-1, -1, 1}, {-1, 1, 1}, {0, 1, 1}, {0, -1, 1}});  // the left half, behind the cloud
    m->setNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
    m->setTriangles({0, 1, 2, 0, 2, 3});
    cuadro->addComponent<MeshFilter>()->sharedMesh = m;
    cuadro->addComponent<MeshRenderer>()->material() = Material(Color(1, 0, 0, 1), ShaderKind::Unlit);
    nube(world, "nube", c.x, c.y, Color(0, 0.15f, 0, 1))->startSize = c.size;
    world.step(1.0 / 60.0);
    renderer.render(world, kSize, kSize);
    EXPECT_EQ(renderer.lastFrameStats().softLayersFresh, 1);
    EXPECT_EQ(ventana_gl::pixel(renderer.readPixels(kSize, kSize), kSize, 40, 80), glm::ivec3(255, 0, 0));
    cuadro->setActive(false);
    for (int frame = 0; frame < 2; ++frame) {  // the layer drawn afresh, then kept
      world.step(1.0 / 60.0);
      renderer.render(world, kSize, kSize);
      EXPECT_EQ(renderer.lastFrameStats().softLayersKept + renderer.lastFrameStats().softLayersFresh, 1);
      const std::vector<uint8_t> px = renderer.readPixels(kSize, kSize);
      for (const glm::ivec2& p : c.conNube) {
        const glm::ivec3 got = ventana_gl::pixel(px, kSize, p.x, p.y);
        EXPECT_EQ(got.r, 51) << "at " << p.x << "," << p.y;
        EXPECT_GE(got.g, 1) << "at " << p.x << "," << p.y;
        EXPECT_EQ(got.b, 102) << "at " << p.x << "," << p.y;
      }
      for (const glm::ivec2& p : c.sinNube)
        EXPECT_EQ(ventana_gl::pixel(px, kSize, p.x, p.y), glm::ivec3(51, 0, 102)) << "at " << p.x << "," << p.y;
    }
  }
}
