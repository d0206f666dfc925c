// The UI's quads of the white texture (plain panels, bars, frames) take their colour as it
// stands inside a draw that mixes textures: they name no texture unit of it, so the draw
// samples one texture fewer at every pixel. Drawn in a real GL context (under Xvfb: without a
// display the test runs itself again under xvfb-run), each mix of plain and textured quads
// comes out in its colours and in the order it was given, in as few draws as the samples it
// wastes allow.
#include <functional>
#include <string>
#include <vector>

#include "core_support.hpp"
#include "engine/render.hpp"
#include "engine/render/gl_renderer.hpp"
#include "engine/ui/ui.hpp"
#include "ventana_gl.hpp"

using namespace engine;

namespace {

constexpr int kSize = 400;  // big enough for a quad to waste more samples than a draw costs

struct Quad {
  glm::vec2 at, size;  // centre from the view's centre, and size, in pixels
  Color color;
  Color texel;  // the colour of the quad's texture; white: the white texture (an Image without sprite)
};

struct Caso {
  const char* que;
  std::vector<Quad> quads;  // in drawing order
  std::vector<ventana_gl::Punto> puntos;
  int llamadas;
};

void poner(World& w, GameObject* canvas, const Quad& q) {
  const bool plain = q.texel == colors::white;
  Json node = Json::parse(R"({"name":"quad","components":[{"type":"RectTransform"}]})");
  node["components"][0]["anchoredPosition"] = Json::array({q.at.x, q.at.y});
  node["components"][0]["sizeDelta"] = Json::array({q.size.x, q.size.y});
  node["components"].push_back(
      Json{{"type", plain ? "Image" : "RawImage"}, {"color", Json::array({q.color.r, q.color.g, q.color.b, q.color.a})}});
  GameObject* o = w.build(node, &canvas->transform());
  if (!plain) o->getComponent<ui::RawImage>()->texture = std::make_shared<Texture>(2, 2, q.texel);
}

}  // namespace

TEST(UiPlainQuads, TakeTheirColourAsItStandsAmongTexturedOnes) {
  const Color rojo(1, 0, 0, 1), azul(0, 0, 1, 1), verde(0, 1, 0, 1), medioBlanco(1, 1, 1, 0.5f);
  const glm::ivec3 negro(0, 0, 0), r(255, 0, 0), a(0, 0, 255), v(0, 255, 0);
  const std::vector<Caso> casos = {
      {"a plain panel alone", {{{-100, 0}, {200, 400}, rojo, colors::white}}, {{100, 200, r}, {300, 200, negro}}, 1},
      {"a plain panel beside a textured quad: one draw",
       {{{-100, 0}, {200, 400}, rojo, colors::white}, {{100, 0}, {200, 400}, colors::white, azul}},
       {{100, 200, r}, {300, 200, a}},
       1},
      {"a tinted textured quad beside a tinted plain one",
       {{{100, 0}, {200, 400}, Color(0, 1, 1, 1), Color(0, 1, 1, 1)}, {{-100, 0}, {200, 400}, verde, colors::white}},
       {{100, 200, v}, {300, 200, glm::ivec3(0, 255, 255)}},
       1},
      {"a half see-through plain quad over a textured one: blended over it",
       {{{0, 0}, {400, 400}, colors::white, azul}, {{-100, 0}, {200, 400}, medioBlanco, colors::white}},
       {{100, 200, glm::ivec3(128, 128, 255)}, {300, 200, a}},
       1},
      // The plain quad samples no texture, so it wastes nothing joining the big textured quad's
      // draw (it wasted its pixels on the white texture the draw had to add for it).
      {"a small plain quad after a big textured one: the same draw",
       {{{0, 0}, {400, 400}, colors::white, azul}, {{0, 0}, {40, 40}, rojo, colors::white}},
       {{200, 200, r}, {50, 200, a}},
       1},
      // A textured quad after a big plain one still has the plain one's pixels sample its texture.
      {"a small textured quad after a big plain one: a draw of its own",
       {{{0, 0}, {400, 400}, rojo, colors::white}, {{0, 0}, {40, 40}, colors::white, azul}},
       {{200, 200, a}, {50, 200, r}},
       2},
  };
  GlRenderer renderer;
  if (!ventana_gl::listo("UiPlainQuads.TakeTheirColourAsItStandsAmongTexturedOnes", kSize, renderer)) return;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    World world;
    ventana_gl::camara(world, kSize);
    // One canvas unit a pixel.
    GameObject* canvas = world.build(Json::parse(R"({"name":"canvas","components":[{"type":"Canvas"},
        {"type":"CanvasScaler","uiScaleMode":"ConstantPixelSize","scaleFactor":1}]})"));
    for (const Quad& q : c.quads) poner(world, canvas, q);
    ventana_gl::dibujarYComprobar(world, renderer, kSize, c.puntos, c.llamadas);
  }
}
