// See-through meshes are drawn back to front; one joins an earlier draw of its mesh, texture
// and shader only when no draw started after that one may touch a pixel it may touch, so
// drawing it earlier changes no pixel. Drawn in a real GL context (under Xvfb: without a
// display the test runs itself again under xvfb-run): the picture is the one the order gives,
// and the draws are fewer only where the copies lie apart.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "core_support.hpp"
#include "engine/render.hpp"
#include "engine/render/gl_internal.hpp"
#include "engine/render/gl_renderer.hpp"
#include "ventana_gl.hpp"

using namespace engine;

namespace {

constexpr int kSize = 64;

// A square facing the camera, `half` wide each way from its centre.
std::shared_ptr<Mesh> cuadro(float half) {
  auto m = std::make_shared<Mesh>();
  m->setVertices({{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}});
  m->setNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
  m->setTriangles({0, 1, 2, 0, 2, 3});
  return m;
}

// A square from x0 to x1 across and `half` up and down from its centre, its bounds never
// worked out (as a mesh whose vertices were set and no more).
std::shared_ptr<Mesh> tira(float x0, float x1, float half) {
  auto m = std::make_shared<Mesh>();
  m->setVertices({{x0, -half, 0}, {x0, half, 0}, {x1, half, 0}, {x1, -half, 0}});
  m->setNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
  m->setTriangles({0, 1, 2, 0, 2, 3});
  return m;
}

// A see-through copy of `mesh` at (x, 0, z): the farther (greater z) is drawn first.
void copia(World& w, const std::shared_ptr<Mesh>& mesh, float x, float z, const Color& color, ShaderKind shader) {
  GameObject* o = w.createObject("brillo");
  o->transform().setPosition({x, 0, z});
  o->addComponent<MeshFilter>()->sharedMesh = mesh;
  o->addComponent<MeshRenderer>()->material() = Material(color, shader);
}

// Red added, and a half see-through blue over it.
void rojo(World& w, const std::shared_ptr<Mesh>& m, float x, float z) { copia(w, m, x, z, Color(1, 0, 0, 1), ShaderKind::Additive); }
void azul(World& w, const std::shared_ptr<Mesh>& m, float x, float z) {
  copia(w, m, x, z, Color(0, 0, 1, 0.5f), ShaderKind::Unlit);
}

struct Caso {
  const char* que;
  // Adds the see-through copies (the grey ground is there already), given a small square.
  std::function<void(World&, const std::shared_ptr<Mesh>&)> poner;
  glm::ivec3 izquierda, derecha;  // the pixels at (16, 32) and (48, 32)
  int llamadas;                   // draw calls, the ground's among them
};

}  // namespace

TEST(BlendedRuns, ACopyJoinsAnEarlierDrawOnlyWhereNothingBetweenTouchesItsPixels) {
  const glm::ivec3 gris(128, 128, 128), rojizo(255, 128, 128), tapado(128, 64, 191), encima(255, 64, 191);
  const std::vector<Caso> casos = {
      {"red on the left, blue over it, red on the right: the right red joins the first",
       [](World& w, const std::shared_ptr<Mesh>& m) {
         rojo(w, m, -0.5f, 5);
         azul(w, m, -0.5f, 4);
         rojo(w, m, 0.5f, 3);
       },
       tapado, rojizo, 3},
      {"red, blue over it, red again over both: the last red is drawn last",
       [](World& w, const std::shared_ptr<Mesh>& m) {
         rojo(w, m, -0.5f, 5);
         azul(w, m, -0.5f, 4);
         rojo(w, m, -0.5f, 3);
       },
       encima, gris, 4},
      {"a red that comes within a pixel of the blue (a pixel is 1/32 here): drawn after it",
       [](World& w, const std::shared_ptr<Mesh>& m) {
         rojo(w, m, -0.5f, 5);
         azul(w, m, -0.5f, 4);
         rojo(w, m, 0.04f, 3);  // its left edge at -0.21, the blue's right edge at -0.25
       },
       tapado, gris, 4},
      {"a red whose vertices reach from the right over the blue: drawn after it",
       [](World& w, const std::shared_ptr<Mesh>& m) {
         rojo(w, m, -0.5f, 5);
         azul(w, m, -0.5f, 4);
         static const std::shared_ptr<Mesh> ancha = tira(-1.1f, 0.1f, 0.25f);
         copia(w, ancha, 0.5f, 3, Color(1, 0, 0, 1), ShaderKind::Additive);
       },
       encima, rojizo, 4},
      {"blue on the right between two reds on the left: the reds go out together",
       [](World& w, const std::shared_ptr<Mesh>& m) {
         rojo(w, m, -0.5f, 5);
         azul(w, m, 0.5f, 4);
         rojo(w, m, -0.5f, 3);
       },
       rojizo, glm::ivec3(64, 64, 191), 3},
      {"two reds one after the other: one draw, as before",
       [](World& w, const std::shared_ptr<Mesh>& m) {
         rojo(w, m, -0.5f, 5);
         rojo(w, m, 0.5f, 4);
       },
       rojizo, rojizo, 2},
      {"a sprite between two reds apart: nothing joins across it",
       [](World& w, const std::shared_ptr<Mesh>& m) {
         rojo(w, m, -0.5f, 5);
         GameObject* o = w.createObject("chispa");
         o->transform().setPosition({0, 0.8f, 4});
         auto* sr = o->addComponent<SpriteRenderer>();
         sr->sprite = Sprite::fromTexture(std::make_shared<Texture>(4, 4, colors::white));
         sr->material() = Material(colors::white, ShaderKind::Additive);
         rojo(w, m, 0.5f, 3);
       },
       rojizo, rojizo, 4},
  };
  GlRenderer renderer;
  if (!ventana_gl::listo("BlendedRuns.ACopyJoinsAnEarlierDrawOnlyWhereNothingBetweenTouchesItsPixels", kSize, renderer)) return;
  const std::shared_ptr<Mesh> pequeno = cuadro(0.25f);
  const std::shared_ptr<Mesh> suelo = cuadro(1.0f);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    World world;
    ventana_gl::camara(world, kSize);
    GameObject* g = world.createObject("suelo");
    g->transform().setPosition({0, 0, 10});
    g->addComponent<MeshFilter>()->sharedMesh = suelo;
    g->addComponent<MeshRenderer>()->material() = Material(Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1), ShaderKind::Unlit);
    c.poner(world, pequeno);
    ventana_gl::dibujarYComprobar(world, renderer, kSize, {{16, 32, c.izquierda}, {48, 32, c.derecha}}, c.llamadas);
  }
}

TEST(BlendedRuns, PixelBoxHoldsTheProjectedCornersAndAPixelMore) {
  gl::ViewPixels view;
  view.x = 10;
  view.y = 20;
  view.w = 100;
  view.h = 50;
  // Clip space is the world's here: x and y from -1 to 1 span the view.
  const gl::PixelBox flat = gl::pixelBoxOf({-0.5f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.5f}, glm::mat4(1.0f), view);
  EXPECT_FLOAT_EQ(flat.x0, 10 + 25 - 1);
  EXPECT_FLOAT_EQ(flat.x1, 10 + 75 + 1);
  EXPECT_FLOAT_EQ(flat.y0, 20 + 25 - 1);
  EXPECT_FLOAT_EQ(flat.y1, 20 + 50 + 1);
  // The copy's own place and size carry the box: half as big, moved half a view to the left.
  const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), {-0.5f, 0, 0}), glm::vec3(0.5f));
  const gl::PixelBox moved = gl::pixelBoxOf({-0.5f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.5f}, model, view);
  EXPECT_FLOAT_EQ(moved.x0, 10 + 12.5f - 1);
  EXPECT_FLOAT_EQ(moved.x1, 10 + 37.5f + 1);
  EXPECT_FLOAT_EQ(moved.y1, 20 + 37.5f + 1);
  EXPECT_FALSE(moved.overlaps(gl::pixelBoxOf({0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.0f}, glm::mat4(1.0f), view)));
  // Seen in perspective from the origin along -z: a box wholly in front is a finite box; one
  // reaching behind the eye may touch any pixel.
  view.viewProj = glm::perspective(glm::radians(90.0f), 2.0f, 0.1f, 100.0f);
  const gl::PixelBox ahead = gl::pixelBoxOf({-1, -1, -11}, {1, 1, -9}, glm::mat4(1.0f), view);
  EXPECT_GT(ahead.x0, 10.0f);
  EXPECT_LT(ahead.x1, 110.0f);
  const gl::PixelBox around = gl::pixelBoxOf({-1, -1, -1}, {1, 1, 1}, glm::mat4(1.0f), view);
  EXPECT_LE(around.x0, -1e6f);
  EXPECT_GE(around.x1, 1e6f);
  EXPECT_LE(around.y0, -1e6f);
  EXPECT_GE(around.y1, 1e6f);
  EXPECT_TRUE(around.overlaps(ahead));
}
