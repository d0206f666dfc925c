// See-through drawing of no opacity (a faded backdrop, a particle at the end of its fade, a
// mesh whose material colour has faded out) changes no pixel when it is weighted by its
// opacity, so it is not drawn: drawn in a real GL context (under Xvfb: without a display the
// test runs itself again under xvfb-run), each kind of see-through drawing is left out only
// when nothing of it can show, and drawn as before otherwise.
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

constexpr int kSize = 64;

// The whole view (-1 to 1 in x and y) as one square facing the camera, of one colour.
std::shared_ptr<Mesh> fondo(float z) {
  auto m = std::make_shared<Mesh>();
  m->setVertices({{-1, -1, z}, {-1, 1, z}, {1, 1, z}, {1, -1, z}});
  m->setNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
  m->setTriangles({0, 1, 2, 0, 2, 3});
  return m;
}

struct Caso {
  const char* que;
  // Adds the see-through thing to the world (the grey ground is there already).
  std::function<void(World&)> poner;
  glm::ivec3 izquierda, derecha;  // the pixels at (16, 32) and (48, 32)
  int llamadas;                   // draw calls: the ground's, plus the see-through draw if it is drawn
};

GameObject* sprite(World& w, ShaderKind shader, const Color& color, const Color& material) {
  GameObject* o = w.createObject("fondo de estrellas");
  o->transform().setPosition({0, 0, -1});
  o->transform().setLocalScale({50, 50, 1});  // a 4 x 4 texture at 100 pixels a unit: the whole view
  auto* sr = o->addComponent<SpriteRenderer>();
  sr->sprite = Sprite::fromTexture(std::make_shared<Texture>(4, 4, colors::white));
  sr->color = color;
  sr->material() = Material(material, shader);
  return o;
}

// A particle system of still particles of one colour at (x, 0), as big as half the view.
void particulas(World& w, float x, const Color& color, ShaderKind shader) {
  GameObject* o = w.createObject("chispas");
  o->transform().setPosition({x, 0, -1});
  auto* ps = o->addComponent<ParticleSystem>();
  ps->emissionRate = 0;
  ps->startSpeed = 0;
  ps->shapeRadius = 0;
  ps->startSize = 0.9f;
  ps->startLifetime = 100;
  ps->startColor = ps->endColor = color;
  ps->material() = Material(colors::white, shader);
  ps->emit(1);
}

// An additive line across the view from x = -1 to 1, a unit wide (its opacity at x is that of
// its ends weighed by where x lies between them).
void linea(World& w, const Color& desde, const Color& hasta) {
  auto* lr = w.createObject("rayo")->addComponent<LineRenderer>();
  lr->positions = {{-1, 0, -1}, {1, 0, -1}};
  lr->startWidth = lr->endWidth = 1;
  lr->startColor = desde;
  lr->endColor = hasta;
  lr->material() = Material(colors::white, ShaderKind::Additive);
}

}  // namespace

TEST(SeeThroughDrawing, NothingOfNoOpacityIsDrawnAndTheRestIsAsBefore) {
  const glm::ivec3 gris(128, 128, 128), blanco(255, 255, 255), mezcla(191, 191, 191);
  const std::vector<Caso> casos = {
      {"nothing see-through", [](World&) {}, gris, gris, 1},
      {"an additive sprite of no opacity", [](World& w) { sprite(w, ShaderKind::Additive, Color(1, 1, 1, 0), colors::white); },
       gris, gris, 1},
      {"an additive sprite whose colour has faded, its material's not",
       [](World& w) { sprite(w, ShaderKind::Additive, Color(1, 1, 1, 0), Color(0.65f, 0.85f, 1, 1)); }, gris, gris, 1},
      {"an additive sprite whose material has faded, its colour not",
       [](World& w) { sprite(w, ShaderKind::Additive, colors::white, Color(1, 1, 1, 0)); }, gris, gris, 1},
      {"a blended sprite of no opacity", [](World& w) { sprite(w, ShaderKind::Transparent, Color(1, 0, 0, 0), colors::white); },
       gris, gris, 1},
      {"an additive sprite just seen: drawn", [](World& w) { sprite(w, ShaderKind::Additive, colors::white, colors::white); },
       blanco, blanco, 2},
      {"a blended sprite half seen: drawn",
       [](World& w) { sprite(w, ShaderKind::Transparent, Color(1, 1, 1, 0.5f), colors::white); }, mezcla, mezcla, 2},
      {"particles of no opacity", [](World& w) {
         particulas(w, -0.5f, Color(1, 1, 1, 0), ShaderKind::Additive);
         particulas(w, 0.5f, Color(1, 1, 1, 0), ShaderKind::Transparent);
       },
       gris, gris, 1},
      {"a particle of no opacity beside one seen: the seen one drawn", [](World& w) {
         particulas(w, -0.5f, Color(1, 1, 1, 0), ShaderKind::Additive);
         particulas(w, 0.5f, colors::white, ShaderKind::Additive);
       },
       gris, blanco, 2},
      {"a line of no opacity at both ends", [](World& w) { linea(w, Color(1, 1, 1, 0), Color(1, 1, 1, 0)); }, gris, gris, 1},
      {"a line of no opacity at one end only: drawn", [](World& w) { linea(w, Color(1, 1, 1, 0), colors::white); },
       glm::ivec3(194, 194, 194), blanco, 2},
      {"a see-through mesh whose material has faded", [](World& w) {
         GameObject* o = w.createObject("brillo");
         o->addComponent<MeshFilter>()->sharedMesh = fondo(-1);
         o->addComponent<MeshRenderer>()->material() = Material(Color(1, 1, 1, 0), ShaderKind::Additive);
       },
       gris, gris, 1},
      {"a see-through mesh seen: drawn", [](World& w) {
         GameObject* o = w.createObject("brillo");
         o->addComponent<MeshFilter>()->sharedMesh = fondo(-1);
         o->addComponent<MeshRenderer>()->material() = Material(Color(1, 1, 1, 0.5f), ShaderKind::Unlit);
       },
       mezcla, mezcla, 2},
  };
  GlRenderer renderer;
  if (!ventana_gl::listo("SeeThroughDrawing.NothingOfNoOpacityIsDrawnAndTheRestIsAsBefore", kSize, renderer)) return;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    World world;
    ventana_gl::camara(world, kSize);
    GameObject* suelo = world.createObject("suelo");
    suelo->addComponent<MeshFilter>()->sharedMesh = fondo(0);
    suelo->addComponent<MeshRenderer>()->material() = Material(Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1), ShaderKind::Unlit);
    c.poner(world);
    ventana_gl::dibujarYComprobar(world, renderer, kSize, {{16, 32, c.izquierda}, {48, 32, c.derecha}}, c.llamadas);
  }
}
