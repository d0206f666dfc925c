// Draws a scene of many copies in a window (under Xvfb when there is no
// display) and checks that drawing copies together keeps the picture: each
// copy of one mesh keeps its own colour, tiny spheres still show, and
// see-through things keep their order, also when a line lies between two copies
// that could otherwise share a draw; lone meshes of different kinds drawn
// together keep their colour, light and place; UI quads of several textures in
// one draw each read their own. The bench line of the same run says how few
// draw calls it took.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets.hpp"
#include "engine/render/gl_renderer.hpp"
#include "../captura_ventana.hpp"

namespace fs = std::filesystem;
using engine::Json;

namespace {

// The bench line's "N draw calls, M meshes" of a run's output (-1 when absent).
struct Llamadas {
  int llamadas = -1, mallas = -1;
  long long triangulos = -1;
};
Llamadas contarLlamadas(const std::string& salida) {
  Llamadas c;
  const size_t at = salida.find(" draw calls, ");
  if (at == std::string::npos) return c;
  const size_t from = salida.rfind(", ", at);
  if (from == std::string::npos) return c;
  c.llamadas = std::atoi(salida.c_str() + from + 2);
  c.mallas = std::atoi(salida.c_str() + at + 13);
  const size_t tris = salida.find(" meshes (", at);
  if (tris != std::string::npos) c.triangulos = std::atoll(salida.c_str() + tris + 9);
  return c;
}

Json cube(const std::string& name, float x, float y, float size, Json color, int sortingOrder = 0) {
  return {{"name", name},
          {"position", {x, y, 0}},
          {"scale", {size, size, size}},
          {"components",
           {{{"type", "MeshFilter"}, {"mesh", "cube"}},
            {{"type", "MeshRenderer"},
             {"sortingOrder", sortingOrder},
             {"material", {{"color", std::move(color)}, {"shader", "unlit"}}}}}}};
}

Json sphere(const std::string& name, float x, float y, float size) {
  Json o = cube(name, x, y, size, {1, 1, 1, 1});
  o["components"][0]["mesh"] = "sphere";
  return o;
}

// An orthographic camera 10 units tall: at 1280 x 720 a unit is 72 pixels and
// the world's origin is the middle of the window.
Json camaraOrto() {
  return {{"name", "Main Camera"},
          {"tag", "MainCamera"},
          {"position", {0, 0, -10}},
          {"components",
           {{{"type", "Camera"}, {"orthographic", true}, {"orthographicSize", 5}, {"backgroundColor", {0, 0, 0, 1}}}}}};
}

void escena(const fs::path& dir) {
  captura::espejar(dir, {"scenes"});
  Json objects = Json::array();
  objects.push_back(camaraOrto());
  // Five opaque copies of the cube, each its own colour.
  const Json colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}};
  for (int i = 0; i < 5; ++i) objects.push_back(cube("opaca" + std::to_string(i), -7.0f + 1.5f * i, 3, 1, colours[i]));
  // Thirty stars of 1.4 pixels' radius and one large sphere.
  for (int i = 0; i < 30; ++i) objects.push_back(sphere("estrella" + std::to_string(i), -7.5f + 0.5f * i, 1, 0.04f));
  objects.push_back(sphere("grande", 5, 3, 2.5f));
  // Half see-through: red, then a green line, then blue over both; and red then blue alone.
  objects.push_back(cube("rojaA", -4, -2.5f, 2, {1, 0, 0, 0.5}, 0));
  objects.push_back({{"name", "linea"},
                     {"components",
                      {{{"type", "LineRenderer"},
                        {"sortingOrder", 1},
                        {"positions", {{-6, -2.5, 0}, {-1, -2.5, 0}}},
                        {"startWidth", 0.6},
                        {"endWidth", 0.6},
                        {"startColor", {0, 1, 0, 0.5}},
                        {"endColor", {0, 1, 0, 0.5}},
                        {"material", {{"shader", "transparent"}}}}}}});
  objects.push_back(cube("azulB", -3.5f, -2.5f, 2, {0, 0, 1, 0.5}, 2));
  objects.push_back(cube("rojaC", 3, -2.5f, 2, {1, 0, 0, 0.5}, 3));
  objects.push_back(cube("azulD", 3.5f, -2.5f, 2, {0, 0, 1, 0.5}, 4));
  std::ofstream(dir / "scenes" / "copiasJuntas.json") << Json{{"objects", objects}}.dump(1);
}

// The picture of scene `escena` of `dir` after 10 frames, timed (its bench line in the
// output), kept in `dir` as <escena>.png so the other cases of a table can still run.
captura::Resultado tomarCaso(const fs::path& dir, const std::string& escena, captura::Imagen& img) {
  const fs::path png = dir / (escena + ".png");
  captura::Resultado r = captura::tomar(dir, escena, 10, "--bench-frames 5", png);
  if (r.estado == captura::Estado::Hecha && !captura::leer(png, img))
    r.estado = captura::Estado::Fallida, r.mensaje = "the screenshot could not be read";
  return r;
}

// The pixel of world point x, y.
glm::ivec3 en(const captura::Imagen& img, float x, float y) {
  return img.at(static_cast<int>(640 + x * 72), static_cast<int>(360 + y * 72));
}

void cerca(glm::ivec3 p, glm::ivec3 esperado, int margen = 3) {
  EXPECT_NEAR(p.r, esperado.r, margen) << p.r << "," << p.g << "," << p.b;
  EXPECT_NEAR(p.g, esperado.g, margen) << p.r << "," << p.g << "," << p.b;
  EXPECT_NEAR(p.b, esperado.b, margen) << p.r << "," << p.g << "," << p.b;
}

}  // namespace

TEST(CopiasJuntas, CadaCopiaConservaSuColorYElOrdenDeLoTransparente) {
  const fs::path dir = captura::carpetaNueva("copias_juntas");
  escena(dir);
  captura::Imagen img;
  const captura::Resultado r = captura::tomarImagen(dir, "copiasJuntas", 10, "--bench-frames 5", img);
  CAPTURA_HECHA(r);

  const glm::ivec3 colores[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {255, 0, 255}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    cerca(en(img, -7.0f + 1.5f * i, 3), colores[i]);
  }
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE(i);
    cerca(en(img, -7.5f + 0.5f * i, 1), {255, 255, 255});
    cerca(en(img, -7.5f + 0.5f * i, 1.1f), {0, 0, 0});  // 7 pixels above: only the background
  }
  cerca(en(img, 5, 3), {255, 255, 255});
  cerca(en(img, 5, 4.4f), {0, 0, 0});
  // Red alone, red under the line, and red, line and blue: drawn in their order.
  cerca(en(img, -4.8f, -2), {128, 0, 0});
  cerca(en(img, -4.8f, -2.5f), {64, 128, 0});
  cerca(en(img, -3.5f, -2.5f), {32, 64, 128});
  cerca(en(img, -3.5f, -2), {64, 0, 128});
  // Blue over red.
  cerca(en(img, 3.2f, -2), {64, 0, 128});

  // 5 cubes + 31 spheres + 4 see-through cubes, in far fewer calls than copies.
  const Llamadas cuenta = contarLlamadas(r.salida);
  ASSERT_GE(cuenta.llamadas, 0) << r.salida;
  EXPECT_EQ(cuenta.mallas, 40);
  EXPECT_LE(cuenta.llamadas, 8) << "one call per mesh, texture and shader, plus the line and the see-through order";
}

namespace {

Json suelta(const std::string& name, const std::string& mesh, float x, float y, float size, Json color, bool lit,
            float scaleX = 1.0f) {
  Json o = cube(name, x, y, size, std::move(color));
  o["components"][0]["mesh"] = mesh;
  o["scale"] = {size * scaleX, size, size};
  o["components"][1]["material"]["shader"] = lit ? "lit" : "unlit";
  return o;
}

// Lone copies of four different meshes (two lit, two not) and a mirrored one,
// under one white light shining the way the camera looks.
void escenaSueltas(const fs::path& dir) {
  captura::espejar(dir, {"scenes"});
  Json objects = Json::array();
  objects.push_back(camaraOrto());
  objects.push_back({{"name", "luz"}, {"components", {{{"type", "Light"}, {"lightType", "directional"}, {"intensity", 1.0}}}}});
  objects.push_back(suelta("cuboIluminado", "cube", -6, 2, 2, {0.5, 0.25, 0, 1}, true));
  objects.push_back(suelta("esferaIluminada", "sphere", -2, 2, 2, {0, 0.25, 0.5, 1}, true));
  objects.push_back(suelta("capsula", "capsule", 2, 2, 1, {0, 1, 0, 1}, false));
  objects.push_back(suelta("cilindro", "cylinder", 6, 2, 1, {1, 0, 1, 1}, false));
  objects.push_back(suelta("quadVolteado", "quad", 0, -2.5f, 2, {1, 1, 0, 1}, false, -1.0f));
  std::ofstream(dir / "scenes" / "sueltas.json") << Json{{"objects", objects}}.dump(1);
}

}  // namespace

TEST(CopiasJuntas, MallasSueltasSalenJuntasConSuColorYSuLuz) {
  const fs::path dir = captura::carpetaNueva("sueltas");
  escenaSueltas(dir);
  captura::Imagen img;
  const captura::Resultado r = captura::tomarImagen(dir, "sueltas", 10, "--bench-frames 5", img);
  CAPTURA_HECHA(r);
  const Llamadas cuenta = contarLlamadas(r.salida);
  ASSERT_GE(cuenta.llamadas, 0) << r.salida;

  // Lit faces toward the light: colour x (ambient 0.28 + light 1).
  cerca(en(img, -6, 2), {163, 82, 0});
  cerca(en(img, -2, 2), {0, 82, 163}, 6);
  cerca(en(img, -6, 3.4f), {0, 0, 0});
  // Unlit ones in their own colour, each where it stands.
  cerca(en(img, 2, 2), {0, 255, 0});
  cerca(en(img, 6, 2), {255, 0, 255});
  cerca(en(img, 4, 2), {0, 0, 0});
  // The mirrored quad still faces the camera.
  cerca(en(img, 0, -2.5f), {255, 255, 0});

  EXPECT_EQ(cuenta.mallas, 5);
  EXPECT_EQ(cuenta.llamadas, 3) << "the lit lone meshes together, the unlit ones together, the mirrored one alone";
}

namespace {

// A canvas of four pictures side by side, each a texture of one colour (and one
// plain white quad): the UI sends them in one draw, each quad reading its own texture.
void escenaCuadros(const fs::path& dir, bool panel = false) {
  captura::espejar(dir, {"scenes", "imagenes"});
  const char* nombres[] = {"rojo", "verde", "azul", "naranja"};
  const uint8_t colores[][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 128, 0}};
  Json children = Json::array();
  if (panel)
    children.push_back({{"name", "panel"},
                        {"components",
                         {{{"type", "RectTransform"}, {"sizeDelta", {1100, 500}}},
                          {{"type", "Image"}, {"color", {0.25, 0.25, 0.25, 1}}}}}});
  for (int i = 0; i < 4; ++i) {
    std::vector<uint8_t> px(4 * 4 * 4);
    for (size_t p = 0; p < px.size(); p += 4) {
      px[p] = colores[i][0];
      px[p + 1] = colores[i][1];
      px[p + 2] = colores[i][2];
      px[p + 3] = 255;
    }
    ASSERT_TRUE(engine::writePng((dir / "imagenes" / (std::string(nombres[i]) + ".png")).string(), px, 4, 4));
    children.push_back({{"name", nombres[i]},
                        {"position", {-450 + 200 * i, 0, 0}},
                        {"components",
                         {{{"type", "RectTransform"}, {"sizeDelta", {120, 120}}},
                          {{"type", "Image"}, {"sprite", std::string("imagenes/") + nombres[i]}, {"color", {1, 1, 1, 1}}}}}});
  }
  children.push_back({{"name", "blanco"},
                      {"position", {350, 0, 0}},
                      {"components",
                       {{{"type", "RectTransform"}, {"sizeDelta", {120, 120}}},
                        {{"type", "Image"}, {"color", {1, 1, 1, 1}}}}}});
  Json objects = Json::array();
  objects.push_back({{"name", "Main Camera"},
                     {"tag", "MainCamera"},
                     {"position", {0, 0, -10}},
                     {"components", {{{"type", "Camera"}, {"backgroundColor", {0, 0, 0, 1}}}}}});
  objects.push_back({{"name", "lienzo"},
                     {"components",
                      {{{"type", "Canvas"}},
                       {{"type", "CanvasScaler"}, {"referenceResolution", {1280, 720}}, {"uiScaleMode", "ConstantPixelSize"}}}},
                     {"children", children}});
  std::ofstream(dir / "scenes" / (panel ? "cuadrosSobrePanel.json" : "cuadros.json")) << Json{{"objects", objects}}.dump(1);
}

}  // namespace

TEST(CopiasJuntas, CadaCuadroDeLaInterfazLeeSuPropiaTextura) {
  const fs::path dir = captura::carpetaNueva("cuadros");
  escenaCuadros(dir);
  captura::Imagen img;
  const captura::Resultado r = captura::tomarImagen(dir, "cuadros", 10, "--bench-frames 5", img);
  CAPTURA_HECHA(r);
  const Llamadas cuenta = contarLlamadas(r.salida);
  ASSERT_GE(cuenta.llamadas, 0) << r.salida;

  const glm::ivec3 esperados[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 128, 0}, {255, 255, 255}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    cerca(img.at(640 - 450 + 200 * i, 360), esperados[i]);
    cerca(img.at(640 - 450 + 200 * i + 100, 360), {0, 0, 0});  // the gap between two
  }
  EXPECT_EQ(cuenta.llamadas, 1) << "five textures, one UI draw";
}

namespace {

// A still soft cloud in the middle of the view: four dots of the soft dot, one over the
// other, `size` units across (72 pixels a unit), red-orange at an eighth of alpha, with
// the shader given; a green opaque cube in front of its left side; and, when asked, a
// half see-through blue sheet behind it.
Json nube(float size, const std::string& shader) {
  const Json colour = {1, 0.5, 0.25, 0.125};
  return {{"name", "nube"},
          {"components",
           {{{"type", "ParticleSystem"},
             {"emissionRate", 0},
             {"burstCount", 4},
             {"maxParticles", 4},
             {"duration", 1000},
             {"startLifetime", 1000},
             {"startSpeed", 0},
             {"startSize", size},
             {"shapeRadius", 0},
             {"startColor", colour},
             {"endColor", colour},
             {"material", {{"shader", shader}}}}}}};
}

// What lies under the cloud: the black of its camera's clear, another colour it clears
// to, or a picture an earlier camera drew (the cloud's camera clears only the depth).
enum class Fondo { Negro, Color, DeOtraCamara };

void escenaNube(const fs::path& dir, const std::string& name, float size, const std::string& shader, bool sheet,
                Fondo fondo = Fondo::Negro) {
  Json objects = Json::array();
  const Json colour = {0.2, 0.4, 0.6, 1};
  Json camera = camaraOrto();
  if (fondo == Fondo::Color) camera["components"][0]["backgroundColor"] = colour;
  if (fondo == Fondo::DeOtraCamara) {
    // The first camera sees nothing and clears to the colour; the cloud's camera comes after it.
    Json first = camaraOrto();
    first["name"] = "Fondo";
    first["tag"] = "Untagged";
    first["components"][0]["backgroundColor"] = colour;
    first["components"][0]["cullingMask"] = 0;
    objects.push_back(first);
    camera["components"][0]["depth"] = 1;
    camera["components"][0]["clearFlags"] = "depth";
    camera["components"][0]["backgroundColor"] = {1, 0, 0, 1};
  }
  objects.push_back(camera);
  objects.push_back(nube(size, shader));
  Json front = cube("delante", -0.5f * size, 0, 0.2f * size, {0, 1, 0, 1});
  front["position"] = {-0.5f * size, 0, -2};
  objects.push_back(front);
  if (sheet) {
    Json back = cube("detras", 0, 0, 12, {0, 0, 1, 0.5});
    back["position"] = {0, 0, 2};
    back["scale"] = {12, 12, 0.1};
    objects.push_back(back);
  }
  std::ofstream(dir / "scenes" / (name + ".json")) << Json{{"objects", objects}}.dump(1);
}

}  // namespace

// Big additive clouds of the soft dot are drawn into a reduced layer and added to the
// view; the rest keep their full-size draw. Either way the cloud keeps its colour and its
// fall-off, stays hidden behind what is opaque in front, and keeps its place in the
// see-through order. Over a view just cleared to a colour the layer is written with that
// colour added (nothing read back); over what another camera drew it is blended: both
// give the same sum, and past the cloud the view keeps its colour to the level.
TEST(NubesSuaves, LasGrandesVanALaCapaReducidaYSeVenIgual) {
  struct Caso {
    const char* escena;
    float size;  // units across
    const char* shader;
    bool sheet;
    int llamadas;  // the cube, then the cloud (layer and its sum, or one full-size draw), the sheet
    glm::ivec3 centro, mitad;  // at the centre and half way out (alpha (1 - 0.5)^1.5 of the centre's)
    Fondo fondo = Fondo::Negro;
    glm::ivec3 fuera{0, 0, 0};  // past the rim
  };
  const Caso casos[] = {
      // 576 pixels across: into the layer (its draw and the sum over the view).
      {"nubeGrande", 8, "additive", false, 3, {123, 62, 31}, {45, 22, 11}},
      // 86 pixels across, under the layer's least size: drawn at full size.
      {"nubePequena", 1.2f, "additive", false, 2, {123, 62, 31}, {45, 22, 11}},
      // Behind it a see-through sheet: the cloud cannot be added before it, so full size, over the sheet.
      {"nubeSobreLamina", 8, "additive", true, 3, {123, 62, 159}, {45, 22, 139}},
      // Blended by its alpha, not added: full size (four layers of alpha 0.121 and 0.044).
      {"nubeTransparente", 8, "transparent", false, 2, {103, 51, 26}, {42, 21, 11}},
      // Into the layer over a view cleared to (51, 102, 153), and over that colour drawn by an earlier camera.
      {"nubeSobreColor", 8, "additive", false, 3, {174, 164, 184}, {96, 124, 164}, Fondo::Color, {51, 102, 153}},
      {"nubeSobreOtraCamara", 8, "additive", false, 3, {174, 164, 184}, {96, 124, 164}, Fondo::DeOtraCamara, {51, 102, 153}},
      // Small, over the colour: full size, the same sum.
      {"nubePequenaSobreColor", 1.2f, "additive", false, 2, {174, 164, 184}, {96, 124, 164}, Fondo::Color, {51, 102, 153}},
  };
  const fs::path dir = captura::carpetaNueva("nubes");
  captura::espejar(dir, {"scenes"});
  for (const Caso& c : casos) escenaNube(dir, c.escena, c.size, c.shader, c.sheet, c.fondo);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escena);
    captura::Imagen img;
    const captura::Resultado r = tomarCaso(dir, c.escena, img);
    CAPTURA_HECHA(r);
    const Llamadas cuenta = contarLlamadas(r.salida);
    EXPECT_EQ(cuenta.llamadas, c.llamadas) << r.salida;
    const float radius = c.size * 0.5f;
    // The centre, half way out, and past the rim.
    cerca(en(img, 0, 0), c.centro, 4);
    cerca(en(img, 0, 0.5f * radius), c.mitad, 4);
    if (!c.sheet) cerca(en(img, std::min(radius * 1.1f, 8.5f), 0.4f), c.fuera, 0);
    if (!c.sheet) cerca(img.at(5, 5), c.fuera, 0);  // a corner of the view
    // The opaque cube in front hides the cloud.
    cerca(en(img, -radius, 0), {0, 255, 0}, 0);
  }
  fs::remove_all(dir);
}

// Behind the pictures a big plain panel: a draw's shader samples all its textures at
// every pixel, so the pictures start a draw of their own instead of making each of the
// panel's pixels sample five textures; each still reads its own.
TEST(CopiasJuntas, UnPanelGrandeNoMuestreaLasTexturasDeLoQueVaEncima) {
  const fs::path dir = captura::carpetaNueva("cuadros_panel");
  escenaCuadros(dir, true);
  captura::Imagen img;
  const captura::Resultado r = captura::tomarImagen(dir, "cuadrosSobrePanel", 10, "--bench-frames 5", img);
  CAPTURA_HECHA(r);
  const Llamadas cuenta = contarLlamadas(r.salida);
  ASSERT_GE(cuenta.llamadas, 0) << r.salida;

  const glm::ivec3 esperados[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 128, 0}, {255, 255, 255}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    cerca(img.at(640 - 450 + 200 * i, 360), esperados[i]);
    cerca(img.at(640 - 450 + 200 * i + 100, 360), {64, 64, 64});  // the panel between two
  }
  cerca(img.at(640, 360 + 300), {0, 0, 0});  // above the panel
  EXPECT_EQ(cuenta.llamadas, 2) << "the panel alone, then the five pictures together";
}

namespace {

// One small sphere of one colour (evenly scaled, squashed, or a red body inside an
// additive white shell a little larger) in the middle of an orthographic view.
void escenaEsfera(const fs::path& dir, const std::string& name) {
  Json objects = Json::array();
  objects.push_back(camaraOrto());
  if (name == "esferaPequena") {
    objects.push_back(sphere("estrella", 0, 0, 0.08f));
  } else if (name == "esferaAchatada") {
    Json o = sphere("estrella", 0, 0, 0.08f);
    o["scale"] = {0.08, 0.04, 0.08};
    objects.push_back(o);
  } else {
    Json body = cube("cuerpo", 0, 0, 0.06f, {1, 0, 0, 1});
    body["components"][0]["mesh"] = "sphere";
    Json shell = sphere("halo", 0, 0, 1.35f);
    shell["position"] = {0, 0, 0};
    shell["components"][1]["material"] = {{"color", {1, 1, 1, 0.25}}, {"shader", "additive"}};
    body["children"] = Json::array({shell});
    objects.push_back(body);
  }
  std::ofstream(dir / "scenes" / (name + ".json")) << Json{{"objects", objects}}.dump(1);
}

}  // namespace

// A small evenly scaled sphere of one colour is drawn as a flat disc facing the camera
// (a fan of a few triangles, not hundreds): it still shows, round and of its size; a
// squashed one keeps its sphere; a see-through shell drawn as a disc still covers the
// body inside it.
TEST(CopiasJuntas, LasEsferasPequenasSonDiscosQueSeVenIgual) {
  struct Caso {
    const char* escena;
    long long menos, mas;  // the triangles drawn lie in [menos, mas]
    glm::ivec3 centro;
    float radioX, radioY;  // units: inside them the sphere's colour, a pixel and a half past them the background
  };
  const Caso casos[] = {
      {"esferaPequena", 8, 48, {255, 255, 255}, 0.04f, 0.04f},
      {"esferaAchatada", 100, 800, {255, 255, 255}, 0.04f, 0.02f},
      {"esferaConHalo", 16, 96, {255, 64, 64}, 0.04f, 0.04f},
  };
  const fs::path dir = captura::carpetaNueva("esferas");
  captura::espejar(dir, {"scenes"});
  for (const Caso& c : casos) escenaEsfera(dir, c.escena);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escena);
    captura::Imagen img;
    const captura::Resultado r = tomarCaso(dir, c.escena, img);
    CAPTURA_HECHA(r);
    const Llamadas cuenta = contarLlamadas(r.salida);
    EXPECT_GE(cuenta.triangulos, c.menos) << r.salida;
    EXPECT_LE(cuenta.triangulos, c.mas) << r.salida;
    cerca(en(img, 0, 0), c.centro, 4);
    cerca(en(img, c.radioX - 0.015f, 0), c.centro, 4);
    cerca(en(img, 0, c.radioY - 0.015f), c.centro, 4);
    cerca(en(img, c.radioX + 1.5f / 72, 0), {0, 0, 0}, 0);
    cerca(en(img, 0, -c.radioY - 1.5f / 72), {0, 0, 0}, 0);
  }
  fs::remove_all(dir);
}

// A small lit sphere is drawn at the coarsest level of 12 segments or more whose outline
// keeps within a third of a pixel of the circle (its light is spread between its corners,
// so it has no disc): 4 and 18 pixels across, 12 segments around; 36 pixels across, 18;
// 144 pixels across, the full sphere. Each shows its light at its middle, its colour out to
// near its edge, and nothing a pixel and a half past it.
TEST(CopiasJuntas, LasEsferasIluminadasPequenasSeDibujanConMenosTriangulos) {
  struct Caso {
    const char* escena;
    float tamano;  // units across
    long long triangulos;
  };
  const Caso casos[] = {
      {"iluminadaDiminuta", 0.06f, 12 * 8 * 2},
      {"iluminadaPequena", 0.25f, 12 * 8 * 2},
      {"iluminadaMediana", 0.5f, 18 * 12 * 2},
      {"iluminadaGrande", 2.0f, 24 * 16 * 2},
  };
  const fs::path dir = captura::carpetaNueva("esferasIluminadas");
  captura::espejar(dir, {"scenes"});
  for (const Caso& c : casos) {
    Json objects = Json::array();
    objects.push_back(camaraOrto());
    objects.push_back({{"name", "luz"}, {"components", {{{"type", "Light"}, {"lightType", "directional"}, {"intensity", 1.0}}}}});
    objects.push_back(suelta("esfera", "sphere", 0, 0, c.tamano, {0, 0.25, 0.5, 1}, true));
    std::ofstream(dir / "scenes" / (std::string(c.escena) + ".json")) << Json{{"objects", objects}}.dump(1);
  }
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escena);
    captura::Imagen img;
    const captura::Resultado r = tomarCaso(dir, c.escena, img);
    CAPTURA_HECHA(r);
    EXPECT_EQ(contarLlamadas(r.salida).triangulos, c.triangulos) << r.salida;
    const float radio = c.tamano * 0.5f;
    // (The pixel at the middle of the smallest lies half a pixel off it, where its light is less.)
    cerca(en(img, 0, 0), {0, 82, 163}, c.tamano < 0.1f ? 10 : 6);
    for (const glm::vec2 hacia : {glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(-0.7071f, -0.7071f)}) {
      const glm::ivec3 dentro = en(img, hacia.x * radio * 0.6f, hacia.y * radio * 0.6f);
      EXPECT_GT(dentro.b, 100) << dentro.r << "," << dentro.g << "," << dentro.b;
      cerca(en(img, hacia.x * (radio + 1.5f / 72), hacia.y * (radio + 1.5f / 72)), {0, 0, 0}, 0);
    }
  }
  fs::remove_all(dir);
}

namespace {

// Four lit copies of the cube under a white light shining the way the camera
// looks, a point light right in front of the last one, and two lit spheres.
void escenaFacetas(const fs::path& dir) {
  captura::espejar(dir, {"scenes"});
  Json objects = Json::array();
  objects.push_back(camaraOrto());
  objects.push_back({{"name", "luz"}, {"components", {{{"type", "Light"}, {"lightType", "directional"}, {"intensity", 1.0}}}}});
  objects.push_back({{"name", "foco"},
                     {"position", {6, 2, -1.5}},
                     {"components", {{{"type", "Light"}, {"lightType", "point"}, {"range", 3}, {"intensity", 1.0}}}}});
  for (int i = 0; i < 3; ++i)
    objects.push_back(suelta("cubo" + std::to_string(i), "cube", -6.0f + 3.0f * i, 2, 1.5f, {0.5, 0.25, 0, 1}, true));
  objects.push_back(suelta("cuboAlFoco", "cube", 6, 2, 1.5f, {0.5, 0.25, 0, 1}, true));
  objects.push_back(suelta("esferaA", "sphere", -4, -2.5f, 2, {0, 0.25, 0.5, 1}, true));
  objects.push_back(suelta("esferaB", "sphere", 4, -2.5f, 2, {0, 0.25, 0.5, 1}, true));
  std::ofstream(dir / "scenes" / "facetas.json") << Json{{"objects", objects}}.dump(1);
}

}  // namespace

TEST(CopiasJuntas, LasCopiasDeCarasPlanasConservanSuLuzYLaDelFocoQueLasAlcanza) {
  const fs::path dir = captura::carpetaNueva("facetas");
  escenaFacetas(dir);
  captura::Imagen img;
  const captura::Resultado r = captura::tomarImagen(dir, "facetas", 10, "--bench-frames 5", img);
  CAPTURA_HECHA(r);
  const Llamadas cuenta = contarLlamadas(r.salida);
  ASSERT_GE(cuenta.llamadas, 0) << r.salida;

  // The copies no point light reaches: colour x (ambient 0.28 + light 1), all over their face.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const float x = -6.0f + 3.0f * i;
    cerca(en(img, x, 2), {163, 82, 0});
    cerca(en(img, x - 0.6f, 2.6f), {163, 82, 0});
    cerca(en(img, x + 0.6f, 1.4f), {163, 82, 0});
    cerca(en(img, x + 1.0f, 2), {0, 0, 0});
  }
  // The copy the point light reaches is brighter all over its face (its corners are as near the light).
  for (const glm::vec2 p : {glm::vec2(6, 2), glm::vec2(6.6f, 2.6f), glm::vec2(5.4f, 1.4f)}) {
    const glm::ivec3 alFoco = en(img, p.x, p.y);
    EXPECT_GT(alFoco.r, 163 + 40) << alFoco.r;
    EXPECT_GT(alFoco.g, 82 + 20) << alFoco.g;
  }
  // The spheres (smooth, not drawn from flat faces) keep their light.
  cerca(en(img, -4, -2.5f), {0, 82, 163}, 6);
  cerca(en(img, 4, -2.5f), {0, 82, 163}, 6);

  EXPECT_EQ(cuenta.mallas, 6);
  EXPECT_EQ(cuenta.llamadas, 3) << "the flat copies, the one the point light reaches, the spheres";
}
