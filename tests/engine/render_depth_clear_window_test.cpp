// A camera that clears only the depth, over what an earlier camera drew, clears it only where its
// own draws may touch, unless a later camera draws on that depth without clearing it. Drawn in a
// real GL context (under Xvfb: without a display the test runs itself again under xvfb-run): a
// first camera covers the view with a near grey square; things behind it that later cameras
// draw show wherever those cameras cleared the depth under them.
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

// A square from x0 to x1 (y from -1 to 1) at depth z, facing the camera.
std::shared_ptr<Mesh> franja(float x0, float x1, float z) {
  auto m = std::make_shared<Mesh>();
  m->setVertices({{x0, -1, z}, {x0, 1, z}, {x1, 1, z}, {x1, -1, z}});
  m->setNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
  m->setTriangles({0, 1, 2, 0, 2, 3});
  return m;
}

void poner(World& w, const char* name, std::shared_ptr<Mesh> mesh, const Color& color, int layer) {
  GameObject* o = w.createObject(name);
  o->setLayer(layer);
  o->addComponent<MeshFilter>()->sharedMesh = std::move(mesh);
  o->addComponent<MeshRenderer>()->material() = Material(color, ShaderKind::Unlit);
}

// A camera like the first one that sees only `layer`, drawn after it, clearing as told.
void camaraMas(World& w, int layer, int depth, CameraClear clear) {
  GameObject* o = w.createObject("camara de encima");
  o->transform().setPosition({0, 0, -10});
  Camera* c = o->addComponent<Camera>();
  c->orthographic = true;
  c->orthographicSize = 1;
  c->depth = static_cast<float>(depth);
  c->clearFlags = clear;
  c->cullingMask = static_cast<int32_t>(1u << layer);
}

struct Caso {
  const char* que;
  std::function<void(World&)> poner;
  glm::ivec3 izquierda, derecha;  // the pixels at (16, 32) and (48, 32)
};

}  // namespace

TEST(DepthOnlyClear, ClearsWhereItsCameraDrawsAndAllOfItForALaterCameraThatDoesNotClear) {
  const glm::ivec3 gris(128, 128, 128), rojo(255, 0, 0), azul(0, 0, 255);
  const std::vector<Caso> casos = {
      {"the second camera draws on the left, behind the grey", [](World& w) {
         camaraMas(w, 8, 1, CameraClear::Depth);
         poner(w, "izquierda", franja(-1, 0, 5), Color(1, 0, 0, 1), 8);
       },
       rojo, gris},
      {"the second camera draws nothing", [](World& w) { camaraMas(w, 8, 1, CameraClear::Depth); }, gris, gris},
      {"a third camera that clears nothing draws on the right: the second clears it all", [](World& w) {
         camaraMas(w, 8, 1, CameraClear::Depth);
         poner(w, "izquierda", franja(-1, 0, 5), Color(1, 0, 0, 1), 8);
         camaraMas(w, 9, 2, CameraClear::Nothing);
         poner(w, "derecha", franja(0, 1, 5), Color(0, 0, 1, 1), 9);
       },
       rojo, azul},
      {"a third camera that clears the depth draws on the right", [](World& w) {
         camaraMas(w, 8, 1, CameraClear::Depth);
         poner(w, "izquierda", franja(-1, 0, 5), Color(1, 0, 0, 1), 8);
         camaraMas(w, 9, 2, CameraClear::Depth);
         poner(w, "derecha", franja(0, 1, 5), Color(0, 0, 1, 1), 9);
       },
       rojo, azul},
  };
  GlRenderer renderer;
  if (!ventana_gl::listo("DepthOnlyClear.ClearsWhereItsCameraDrawsAndAllOfItForALaterCameraThatDoesNotClear", kSize,
                         renderer))
    return;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    World world;
    GameObject* cam = ventana_gl::camara(world, kSize);
    cam->getComponent<Camera>()->cullingMask = 1;  // the grey square's layer only
    poner(world, "gris", franja(-1, 1, -5), Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1), 0);
    c.poner(world);
    world.step(1.0 / 60.0);
    renderer.render(world, kSize, kSize);
    const std::vector<uint8_t> px = renderer.readPixels(kSize, kSize);
    EXPECT_EQ(ventana_gl::pixel(px, kSize, 16, 32), c.izquierda);
    EXPECT_EQ(ventana_gl::pixel(px, kSize, 48, 32), c.derecha);
  }
}
