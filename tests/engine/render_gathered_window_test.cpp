// Flat-faced copies no point light reaches go out gathered in one mesh, and lone
// copies (the ground's tiles) merged in another, each made again only when what
// it is made from changes: drawn in a real GL context (under Xvfb: without a
// display the test runs itself again under xvfb-run), each way a copy, its mesh,
// its texture, the view or the lights can change shows in the next frame, and a
// copy that cannot join (reached by a point light, reading its texture outside
// it) goes out alone.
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

// A square of two triangles facing the camera (its normal toward it), half `lado` wide around (x, y).
std::shared_ptr<Mesh> cuadro(float x, float y, float lado, const Color& color) {
  auto m = std::make_shared<Mesh>();
  m->setVertices({{x - lado, y - lado, 0}, {x - lado, y + lado, 0}, {x + lado, y + lado, 0}, {x + lado, y - lado, 0}});
  m->setNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
  m->setColors({color, color, color, color});
  m->setTriangles({0, 1, 2, 0, 2, 3});
  return m;
}

using ventana_gl::Punto;

struct Paso {
  const char* cambio;
  std::function<void()> hacer;
  std::vector<Punto> puntos;
  int llamadas;  // draw calls
};

// Each step's change, then the next frame: its pixels and its draw calls.
void recorrer(World& world, GlRenderer& renderer, const std::vector<Paso>& pasos) {
  for (const Paso& paso : pasos) {
    SCOPED_TRACE(paso.cambio);
    paso.hacer();
    ventana_gl::dibujarYComprobar(world, renderer, kSize, paso.puntos, paso.llamadas);
  }
}

// The faceted shader's colour for a face turned to a directional light of this colour
// (after the ambient light), in bytes.
glm::ivec3 iluminado(const glm::vec3& base, const glm::vec3& luz) {
  const glm::vec3 c = glm::clamp(base * (glm::vec3(0.28f, 0.28f, 0.32f) + luz), 0.0f, 1.0f) * 255.0f;
  return {static_cast<int>(c.r + 0.5f), static_cast<int>(c.g + 0.5f), static_cast<int>(c.b + 0.5f)};
}

}  // namespace

TEST(GatheredFaceted, EachChangeShowsInTheNextFrameAndPointLitCopiesGoOutAlone) {
  GlRenderer renderer;
  if (!ventana_gl::listo("GatheredFaceted.EachChangeShowsInTheNextFrameAndPointLitCopiesGoOutAlone", kSize, renderer)) return;

  World world;
  GameObject* cam = ventana_gl::camara(world, kSize);
  GameObject* sol = world.createObject("sol");
  Light* luz = sol->addComponent<Light>();
  luz->type = LightType::Directional;  // shining along +z, onto the squares' faces
  luz->intensity = 0.5f;
  // Left: an unlit red square; right: a lit white one (another mesh).
  GameObject* izq = world.createObject("izquierdo");
  auto* filtroIzq = izq->addComponent<MeshFilter>();
  filtroIzq->sharedMesh = cuadro(-0.5f, 0, 0.3f, Color(1, 0, 0, 1));
  MeshRenderer* rIzq = izq->addComponent<MeshRenderer>();
  rIzq->material() = Material(colors::white, ShaderKind::Unlit);
  GameObject* der = world.createObject("derecho");
  der->addComponent<MeshFilter>()->sharedMesh = cuadro(0.5f, 0, 0.3f, Color(1, 1, 1, 1));
  der->addComponent<MeshRenderer>()->material() = Material(colors::white, ShaderKind::Lit);
  GameObject* otro = nullptr;
  GameObject* foco = nullptr;

  const glm::ivec3 negro(0, 0, 0), rojo(255, 0, 0), azul(0, 0, 255);
  const glm::ivec3 blancoAlSol = iluminado(glm::vec3(1), glm::vec3(0.5f));
  const int izqX = 16, derX = 48, medio = 32;
  const std::vector<Paso> pasos = {
      {"as made: both in one draw", [] {}, {{izqX, medio, rojo}, {derX, medio, blancoAlSol}, {medio, medio, negro}}, 1},
      {"the same again (the gathered mesh kept)", [] {}, {{izqX, medio, rojo}, {derX, medio, blancoAlSol}}, 1},
      {"a copy moved", [&] { izq->transform().setPosition({0, 0.5f, 0}); },
       {{izqX, medio, negro}, {izqX, 8, rojo}, {derX, medio, blancoAlSol}}, 1},
      {"its material's colour", [&] { rIzq->material().color = Color(0.5f, 1, 1, 1); }, {{izqX, 8, glm::ivec3(128, 0, 0)}}, 1},
      {"its material's glow", [&] { rIzq->material().setColor("_EmissionColor", Color(0, 0, 1, 1)); },
       {{izqX, 8, glm::ivec3(128, 0, 255)}}, 1},
      {"its mesh's colours", [&] {
         rIzq->material().setColor("_EmissionColor", Color(0, 0, 0, 1));
         rIzq->material().color = colors::white;
         filtroIzq->sharedMesh->setColors({Color(0, 0, 1, 1), Color(0, 0, 1, 1), Color(0, 0, 1, 1), Color(0, 0, 1, 1)});
       },
       {{izqX, 8, azul}}, 1},
      {"its mesh turned around: a back face, not drawn", [&] { filtroIzq->sharedMesh->setTriangles({0, 2, 1, 0, 3, 2}); },
       {{izqX, 8, negro}, {derX, medio, blancoAlSol}}, 1},
      {"another mesh", [&] { filtroIzq->sharedMesh = cuadro(-0.5f, 0, 0.3f, Color(1, 0, 0, 1)); },
       {{izqX, 8, rojo}}, 1},
      {"the light's colour", [&] { luz->color = Color(1, 0, 0, 1); },
       {{derX, medio, iluminado(glm::vec3(1), glm::vec3(0.5f, 0, 0))}, {izqX, 8, rojo}}, 1},
      {"the light turned away", [&] { sol->transform().setEulerAngles({0, 180, 0}); },
       {{derX, medio, iluminado(glm::vec3(1), glm::vec3(0))}}, 1},
      {"the light back, and a second light", [&] {
         sol->transform().setEulerAngles({0, 0, 0});
         luz->color = colors::white;
         Light* otra = world.createObject("otro sol")->addComponent<Light>();
         otra->type = LightType::Directional;
         otra->intensity = 0.1f;
       },
       {{derX, medio, iluminado(glm::vec3(1), glm::vec3(0.6f))}}, 1},
      {"the camera moved", [&] { cam->transform().setPosition({0.5f, 0, -10}); },
       {{medio, medio, iluminado(glm::vec3(1), glm::vec3(0.6f))}, {derX, medio, negro}}, 1},
      {"a copy hidden", [&] {
         cam->transform().setPosition({0, 0, -10});
         rIzq->enabled = false;
       },
       {{izqX, 8, negro}, {derX, medio, iluminado(glm::vec3(1), glm::vec3(0.6f))}}, 1},
      {"a copy added", [&] {
         rIzq->enabled = true;
         otro = world.createObject("otro");
         otro->addComponent<MeshFilter>()->sharedMesh = filtroIzq->sharedMesh;
         otro->addComponent<MeshRenderer>()->material() = Material(colors::white, ShaderKind::Unlit);
         otro->transform().setPosition({0, -1, 0});
       },
       {{izqX, 8, rojo}, {izqX, 56, rojo}}, 1},
      {"a point light reaching the lit copy: drawn alone, in its light", [&] {
         foco = world.createObject("foco");
         foco->transform().setPosition({0.5f, 0, -1});
         Light* p = foco->addComponent<Light>();
         p->type = LightType::Point;
         p->range = 5;
       },
       {{derX, medio, glm::ivec3(255, 255, 255)}, {izqX, 8, rojo}, {izqX, 56, rojo}}, 2},
      {"the point light gone: gathered again", [&] { foco->setActive(false); },
       {{derX, medio, iluminado(glm::vec3(1), glm::vec3(0.6f))}, {izqX, 8, rojo}}, 1},
  };
  recorrer(world, renderer, pasos);
}

namespace {

// A square of two triangles facing the camera, half `lado` wide around (x, y), its texture
// read from corner to corner, its corners of one colour.
std::shared_ptr<Mesh> teja(float x, float y, float lado, const Color& color) {
  auto m = cuadro(x, y, lado, color);
  m->setUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  return m;
}

}  // namespace

TEST(MergedCopies, EachChangeOfALoneCopyShowsInTheNextFrame) {
  GlRenderer renderer;
  if (!ventana_gl::listo("MergedCopies.EachChangeOfALoneCopyShowsInTheNextFrame", kSize, renderer)) return;

  World world;
  GameObject* cam = ventana_gl::camara(world, kSize);
  // Two tiles, each a mesh drawn once (as the ground's are): the left one with a small
  // texture of its own, the right one of white corners, untextured.
  auto textura = std::make_shared<Texture>(2, 2, Color(1, 0, 0, 1));
  textura->repeat = false;
  GameObject* izq = world.createObject("izquierda");
  auto* filtroIzq = izq->addComponent<MeshFilter>();
  filtroIzq->sharedMesh = teja(-0.5f, 0, 0.3f, colors::white);
  MeshRenderer* rIzq = izq->addComponent<MeshRenderer>();
  rIzq->material() = Material(colors::white, ShaderKind::Unlit);
  rIzq->material().mainTexture = textura;
  GameObject* der = world.createObject("derecha");
  auto* filtroDer = der->addComponent<MeshFilter>();
  filtroDer->sharedMesh = teja(0.5f, 0, 0.3f, Color(0, 1, 0, 1));
  MeshRenderer* rDer = der->addComponent<MeshRenderer>();
  rDer->material() = Material(colors::white, ShaderKind::Unlit);

  const glm::ivec3 negro(0, 0, 0), rojo(255, 0, 0), verde(0, 255, 0), azul(0, 0, 255), amarillo(255, 255, 0);
  const int izqX = 16, derX = 48, medio = 32;
  const std::vector<Paso> pasos = {
      {"as made: both in one draw", [] {}, {{izqX, medio, rojo}, {derX, medio, verde}, {medio, medio, negro}}, 1},
      {"the same again (the merged mesh kept)", [] {}, {{izqX, medio, rojo}, {derX, medio, verde}}, 1},
      {"a tile moved", [&] { izq->transform().setPosition({0, 0.5f, 0}); },
       {{izqX, medio, negro}, {izqX, 8, rojo}, {derX, medio, verde}}, 1},
      {"a tile's heights (its vertices)", [&] {
         filtroDer->sharedMesh->setVertices({{0.2f, 0.2f, 0}, {0.2f, 0.8f, 0}, {0.8f, 0.8f, 0}, {0.8f, 0.2f, 0}});
       },
       {{derX, medio, negro}, {derX, 8, verde}}, 1},
      {"a tile's colours", [&] { const Color b(0, 0, 1, 1);
         filtroDer->sharedMesh->setColors({b, b, b, b}); }, {{derX, 8, azul}}, 1},
      {"its texture's texels", [&] {
         for (int y = 0; y < 2; ++y)
           for (int x = 0; x < 2; ++x) textura->setPixel(x, y, Color(1, 1, 0, 1));
         textura->apply();
       },
       {{izqX, 8, amarillo}, {derX, 8, azul}}, 1},
      {"another texture", [&] {
         auto otra = std::make_shared<Texture>(2, 2, Color(0, 1, 0, 1));
         otra->repeat = false;
         rIzq->material().mainTexture = otra;
       },
       {{izqX, 8, verde}}, 1},
      {"its material's colour", [&] { rIzq->material().color = Color(0.5f, 1, 1, 1); }, {{izqX, 8, glm::ivec3(0, 255, 0)}}, 1},
      {"its material's colour, seen", [&] { rIzq->material().color = Color(1, 0, 1, 1); }, {{izqX, 8, negro}}, 1},
      {"another mesh", [&] {
         rIzq->material().color = colors::white;
         filtroIzq->sharedMesh = teja(-0.3f, 0, 0.3f, colors::white);
       },
       {{30, 16, verde}, {8, 16, negro}}, 1},
      {"the camera moved", [&] { cam->transform().setPosition({0.5f, 0, -10}); },
       {{medio, 8, azul}, {derX, 8, negro}}, 1},
      {"a tile hidden: the other drawn alone", [&] {
         cam->transform().setPosition({0, 0, -10});
         rDer->enabled = false;
       },
       {{derX, 8, negro}, {izqX, 8, verde}}, 1},
      {"a tile added: merged again", [&] {
         rDer->enabled = true;
         GameObject* otra = world.createObject("otra");
         otra->addComponent<MeshFilter>()->sharedMesh = teja(0, -0.6f, 0.3f, Color(1, 1, 0, 1));
         otra->addComponent<MeshRenderer>()->material() = Material(colors::white, ShaderKind::Unlit);
       },
       {{derX, 8, azul}, {izqX, 8, verde}, {medio, 52, amarillo}}, 1},
      {"a texture read outside itself: that tile drawn alone", [&] {
         rIzq->material().mainTextureScale = {2, 2};
       },
       {{derX, 8, azul}, {izqX + 2, 12, verde}, {medio, 52, amarillo}}, 2},
  };
  recorrer(world, renderer, pasos);
}

// A merged copy keeps only the triangles GL may draw a pixel of in this view: one wholly out of
// it (its copy still in view by its other triangle, so nothing but the view changed), or turned
// away, sends none, and each comes back in the next frame once it may show.
TEST(MergedCopies, OnlyTrianglesThatMayShowGoOutAndTheyFollowTheView) {
  GlRenderer renderer;
  if (!ventana_gl::listo("MergedCopies.OnlyTrianglesThatMayShowGoOutAndTheyFollowTheView", kSize, renderer)) return;

  World world;
  GameObject* cam = ventana_gl::camara(world, kSize);
  // Two triangles apart, facing the camera: one left, one right of the copy's middle.
  auto pareja = std::make_shared<Mesh>();
  pareja->setVertices({{-0.8f, -0.3f, 0}, {-0.8f, 0.3f, 0}, {-0.2f, 0.3f, 0}, {0.4f, -0.3f, 0}, {0.4f, 0.3f, 0}, {0.8f, 0.3f, 0}});
  pareja->setNormals(std::vector<glm::vec3>(6, glm::vec3(0, 0, -1)));
  pareja->setColors(std::vector<Color>(6, Color(0, 1, 0, 1)));
  pareja->setUV(std::vector<glm::vec2>(6, glm::vec2(0.5f)));
  pareja->setTriangles({0, 1, 2, 3, 4, 5});
  pareja->recalculateBounds();  // (the view's test of the copies uses them)
  GameObject* dos = world.createObject("dos");
  dos->addComponent<MeshFilter>()->sharedMesh = pareja;
  dos->addComponent<MeshRenderer>()->material() = Material(colors::white, ShaderKind::Unlit);
  GameObject* otra = world.createObject("otra");
  otra->addComponent<MeshFilter>()->sharedMesh = teja(0.5f, -0.6f, 0.3f, Color(0, 0, 1, 1));
  otra->getComponent<MeshFilter>()->sharedMesh->recalculateBounds();
  otra->addComponent<MeshRenderer>()->material() = Material(colors::white, ShaderKind::Unlit);

  const glm::ivec3 negro(0, 0, 0), verde(0, 255, 0), azul(0, 0, 255);
  struct Caso {
    const char* cambio;
    std::function<void()> hacer;
    std::vector<Punto> puntos;
    long long triangulos;
  };
  const std::vector<Caso> casos = {
      {"as made: every triangle", [] {}, {{8, 24, verde}, {46, 24, verde}, {48, 51, azul}, {32, 24, negro}}, 4},
      {"the view moved right: the left triangle wholly out of it",
       [&] { cam->transform().setPosition({1.3f, 0, -10}); }, {{4, 24, verde}, {6, 51, azul}, {40, 24, negro}}, 3},
      {"the view back: the left triangle again", [&] { cam->transform().setPosition({0, 0, -10}); },
       {{8, 24, verde}, {46, 24, verde}, {48, 51, azul}}, 4},
      {"the copy turned away", [&] { dos->transform().setEulerAngles({0, 180, 0}); },
       {{8, 24, negro}, {46, 24, negro}, {48, 51, azul}}, 2},
      {"and turned back", [&] { dos->transform().setEulerAngles({0, 0, 0}); }, {{8, 24, verde}, {48, 51, azul}}, 4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cambio);
    c.hacer();
    ventana_gl::dibujarYComprobar(world, renderer, kSize, c.puntos, 1);
    EXPECT_EQ(renderer.lastFrameStats().triangles, c.triangulos);
  }
}
