// The route training room, played through mouse taps: each tap on its planet
// lays one point on the room's own route line (a short hop from the last, at
// most 15), with the tracer's messages on the room's message line; CLEAN starts
// again. Reached from the command base; its way back passes the bare hand-off
// scene that brings the galaxy map in beside it and makes the map active.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../tocar_pantalla.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"
#include "engine/screen.hpp"
#include "engine/settings.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/widgets.hpp"
#include "galaxy_map/clickEnPlanetaLadoNorte.hpp"
#include "interface/class_idiomas.hpp"
#include "mapa_prueba.hpp"

namespace {

class PracticaRuta : public MapaPrueba {
 protected:
  void abrirPractica() {
    mundo.reset();
    mundo = std::make_unique<engine::World>();
    ASSERT_TRUE(mundo->loadScene("practicaRuta"));
    pasos(2);
  }
  // From the map: into the command base, then ROUTE TRAINING, as a player taps it.
  void entrarDesdeLaBase() {
    tocar("baseDeComandos");
    pulsar("entrarMundo");
    volarHastaLlegar();
    prueba::tocarEnPantalla(*mundo, buscar("botonPracticaRuta"));
    pasos(2);
  }
  // The point on the planet's near side at (x, y) from its middle, as the camera sees it.
  glm::vec3 enPlaneta(float x, float y) {
    engine::GameObject* p = buscar("planetaPractica");
    const glm::vec3 c = p->transform().position();
    const float r = 0.5f * p->transform().lossyScale().x;
    return c + glm::vec3(x, y, -std::sqrt(r * r - x * x - y * y));
  }
  // A mouse tap at a screen point (pressed for a frame, then let go).
  void tocarPixel(glm::vec2 pixel) {
    engine::Input::setMousePosition(pixel);
    engine::Input::setMouseButton(0, true);
    mundo->step(0.02);
    engine::Input::setMouseButton(0, false);
    mundo->step(0.02);
  }
  void tocarPlaneta(float x, float y) {
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    tocarPixel(glm::vec2(cam->worldToScreenPoint(enPlaneta(x, y))));
  }
  std::string mensaje() { return escena_texto("mensajeRuta"); }
  std::string escena_texto(const char* nombre) {
    engine::GameObject* o = buscar(nombre);
    auto* t = o ? o->getComponentInChildren<engine::ui::Text>(true) : nullptr;
    return t ? t->text : std::string("<none>");
  }
  engine::LineRenderer* linea() {
    engine::GameObject* o = mundo->findWithTag("trazadorRutaEntradaMapa");
    return o ? o->getComponent<engine::LineRenderer>() : nullptr;
  }
  const class_idiomas& tabla() { return *buscar("objetoIdioma")->getComponent<class_idiomas>(); }
  std::string con(const char* clave, int quedan) {
    return tabla().texto(clave) + tabla().texto("toquesRestantes") + std::to_string(quedan);
  }
};

TEST_F(PracticaRuta, TapsLayShortHopsOnTheRoomsOwnLineUpToFifteen) {
  engine::Screen::setSize(1280, 720);
  engine::settings().setString("IdiomaElegido", "en");
  abrirPractica();
  auto* trazador = buscar("Main Camera")->getComponent<clickEnPlanetaLadoNorte>();
  ASSERT_NE(trazador, nullptr);
  ASSERT_NE(linea(), nullptr);
  EXPECT_EQ(mundo->findAllWithTag("trazadorRutaEntradaMapa").size(), 1u) << "one route line: the room's";
  EXPECT_EQ(mensaje(), "Trace your route of entry");

  struct Caso {
    const char* que;
    float x, y;  // on the planet from its middle; NAN: the empty sky above it
    std::string mensaje;
    int puntos;
  } casos[] = {
      {"a tap on the sky", NAN, NAN, tabla().texto("infoPresionaPlaneta"), 0},
      {"the first point anywhere on the planet", -1.2f, 0.0f, con("infoPunto", 14), 1},
      {"the same place again: too near", -1.2f, 0.0f, con("puntocerca", 14), 1},
      {"a long hop: too far", -0.2f, 0.0f, con("puntolejos", 14), 1},
      {"a short hop", -0.8f, 0.0f, con("infoPunto", 13), 2},
      {"another", -0.4f, 0.0f, con("infoPunto", 12), 3},
  };
  engine::Camera* cam = engine::Camera::main();
  int antes = 0;
  for (const Caso& c : casos) {
    if (std::isnan(c.x))
      tocarPixel(glm::vec2(cam->worldToScreenPoint(enPlaneta(0.0f, 0.0f))) + glm::vec2(0.0f, 330.0f));
    else
      tocarPlaneta(c.x, c.y);
    EXPECT_EQ(mensaje(), c.mensaje) << c.que;
    EXPECT_EQ(trazador->indiceCoordenada, c.puntos) << c.que;
    if (c.puntos > 0) {
      EXPECT_EQ(linea()->positionCount(), c.puntos) << c.que;
    }
    if (c.puntos > antes) {
      EXPECT_LT(glm::distance(linea()->getPosition(c.puntos - 1), enPlaneta(c.x, c.y)), 0.05f) << c.que;
    }
    antes = c.puntos;
  }

  // A serpentine of short hops fills the route to 15; the 16th tap is refused.
  std::vector<glm::vec2> camino;
  for (float x = 0.0f; x <= 1.21f; x += 0.4f) camino.push_back({x, 0.0f});
  for (float x = 1.2f; x >= -1.21f; x -= 0.4f) camino.push_back({x, 0.4f});
  for (float x = -1.2f; x <= 1.21f; x += 0.4f) camino.push_back({x, 0.8f});
  for (size_t i = 0; i < camino.size() && trazador->indiceCoordenada < 15; ++i) {
    tocarPlaneta(camino[i].x, camino[i].y);
    ASSERT_EQ(trazador->indiceCoordenada, static_cast<int>(i) + 4) << mensaje();
  }
  ASSERT_EQ(trazador->indiceCoordenada, 15);
  EXPECT_EQ(mensaje(), con("infoPunto", 0));
  tocarPlaneta(camino[11].x, camino[11].y + 0.4f);
  EXPECT_EQ(mensaje(), tabla().texto("noPuntosRuta")) << "a full route takes no more";
  EXPECT_EQ(linea()->positionCount(), 15);

  // CLEAN: the line goes back to one point and the next tap starts anywhere.
  prueba::tocarEnPantalla(*mundo, buscar("botonLimpiar"));
  EXPECT_EQ(trazador->indiceCoordenada, 0);
  EXPECT_EQ(linea()->positionCount(), 1);
  tocarPlaneta(1.0f, -1.0f);
  EXPECT_EQ(mensaje(), con("infoPunto", 14));
  EXPECT_EQ(linea()->positionCount(), 1);
  EXPECT_LT(glm::distance(linea()->getPosition(0), enPlaneta(1.0f, -1.0f)), 0.05f);
}

TEST_F(PracticaRuta, TheRoomSpeaksThePlayersLanguage) {
  engine::Screen::setSize(1280, 720);
  struct Caso {
    const char* idioma;
    const char* titulo;
    const char* limpiar;
    const char* punto;
  } casos[] = {{"en", "ROUTE TRAINING", "CLEAN", "Place the next point on the route - Remaining touches: 14"},
               {"es", "ENTRENAMIENTO DE RUTA", "LIMPIAR", "Coloca el siguiente punto de la ruta - Toques Restantes: 14"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    engine::settings().setString("IdiomaElegido", c.idioma);
    abrirPractica();
    EXPECT_EQ(escena_texto("tituloPractica"), c.titulo);
    EXPECT_EQ(escena_texto("botonLimpiar"), c.limpiar);
    tocarPlaneta(0.0f, 0.0f);
    EXPECT_EQ(mensaje(), c.punto);
  }
}

// The whole way: the command base's ROUTE TRAINING saves the game and opens the
// room; its TO SPACE passes the hand-off scene, which loads the map beside it
// (activation held while it loads), lets it in and makes it the active scene.
// The map then holds the only cameras and canvases, reads the saved ship back,
// and the keys steer it.
TEST_F(PracticaRuta, TheWayBackPassesTheHandOffSceneToTheMap) {
  engine::Screen::setSize(1280, 720);
  engine::settings().setString("IdiomaElegido", "en");
  std::vector<std::string> lineas;
  engine::setLogListener([&](engine::LogLevel, std::string_view t) { lineas.emplace_back(t); });
  struct SinOyente {
    ~SinOyente() { engine::setLogListener({}); }
  } sinOyente;

  cargar();
  entrarDesdeLaBase();
  ASSERT_EQ(mundo->activeScene()->name(), "practicaRuta");
  EXPECT_TRUE(engine::settings().hasKey("dataAntesEntrarPlanetaItemsNave")) << "the game is saved on the way in";
  tocarPlaneta(0.0f, 0.0f);
  EXPECT_EQ(buscar("Main Camera")->getComponent<clickEnPlanetaLadoNorte>()->indiceCoordenada, 1);

  lineas.clear();
  prueba::tocarEnPantalla(*mundo, buscar("botonGalaxia"));
  ASSERT_NE(mundo->sceneByName("pasoAGalaxia"), nullptr);
  EXPECT_EQ(mundo->sceneByName("practicaRuta"), nullptr) << "the room is gone";
  EXPECT_EQ(engine::settings().getInt("cargarAntesEntrarPlaneta", 0), 1) << "the map is to read the save back";
  for (int i = 0; i < 30 && !(mundo->activeScene() && mundo->activeScene()->name() == "mapa_planetario"); ++i)
    mundo->step(0.02);
  ASSERT_NE(mundo->activeScene(), nullptr);
  ASSERT_EQ(mundo->activeScene()->name(), "mapa_planetario");
  pasos(2);

  // The loader's lines, in order.
  auto primera = [&](const std::string& t) {
    auto it = std::find_if(lineas.begin(), lineas.end(), [&](const std::string& l) { return l.rfind(t, 0) == 0; });
    return it == lineas.end() ? -1 : static_cast<int>(it - lineas.begin());
  };
  const int progreso = primera("Loading scene  [][] Progress: "), hecho = primera("Done Loading Scene"),
            valida = primera("Scene is Valid"), activada = primera("Scene Activated!");
  ASSERT_GE(progreso, 0);
  EXPECT_GT(hecho, progreso);
  EXPECT_GT(valida, hecho);
  EXPECT_GT(activada, valida);
  EXPECT_EQ(std::count_if(lineas.begin(), lineas.end(),
                          [](const std::string& l) { return l.rfind("Loading scene  [][] Progress: 0.9", 0) == 0; }),
            0)
      << "progress is logged only below 0.9";

  // The map holds every camera and canvas; the hand-off scene only its loader.
  engine::Scene* mapa = mundo->activeScene();
  engine::Scene* paso = mundo->sceneByName("pasoAGalaxia");
  ASSERT_NE(paso, nullptr);
  for (engine::Camera* c : mundo->findObjectsOfType<engine::Camera>(true))
    EXPECT_EQ(c->gameObject().scene(), mapa) << c->gameObject().name();
  for (engine::ui::Canvas* c : mundo->findObjectsOfType<engine::ui::Canvas>(true))
    EXPECT_EQ(c->gameObject().scene(), mapa) << c->gameObject().name();
  int activas = 0;
  for (engine::Camera* c : mundo->findObjectsOfType<engine::Camera>(true)) activas += c->isActive() ? 1 : 0;
  EXPECT_EQ(activas, 1) << "the cabin's camera alone draws";
  EXPECT_EQ(mundo->findAllWithTag("MainCamera").size(), 1u);
  EXPECT_EQ(paso->rootObjects().size(), 1u);
  EXPECT_EQ(engine::settings().getInt("cargarAntesEntrarPlaneta", 1), 0) << "the map read the save back";
  EXPECT_EQ(mundo->findAllWithTag("trazadorRutaEntradaMapa").size(), 1u) << "the close-up's line alone";

  // The keys reach the map: Escape opens its menu.
  control = FollowTargetPlaneta::buscar();
  ASSERT_TRUE(control);
  ASSERT_FALSE(buscar("canvasPausaMapa")->activeSelf());
  pulsarTecla(engine::Key::Escape);
  EXPECT_TRUE(buscar("canvasPausaMapa")->activeSelf());
  prueba::tocarEnPantalla(*mundo, buscar("botonContinuar"));
  EXPECT_EQ(mundo->loadedScenes().size(), 2u);

  // Another round: the room replaces both scenes, and the way back again leaves the map and one hand-off scene.
  alejar();
  pasos(2);
  entrarDesdeLaBase();
  ASSERT_EQ(mundo->activeScene()->name(), "practicaRuta");
  EXPECT_EQ(mundo->loadedScenes().size(), 1u);
  prueba::tocarEnPantalla(*mundo, buscar("botonGalaxia"));
  for (int i = 0; i < 30 && mundo->activeScene()->name() != "mapa_planetario"; ++i) mundo->step(0.02);
  ASSERT_EQ(mundo->activeScene()->name(), "mapa_planetario");
  EXPECT_EQ(mundo->loadedScenes().size(), 2u);
  EXPECT_EQ(mundo->findAllWithTag("MainCamera").size(), 1u);
}

// The guided map keeps its pilot on the map: its command room has no way to the training room.
TEST_F(PracticaRuta, TheTutorialsCommandRoomHasNoRouteTraining) {
  cargar("tutorial_mapa_planetario");
  EXPECT_NE(buscar("canvasMando"), nullptr);
  EXPECT_EQ(buscar("botonPracticaRuta"), nullptr);
}

}  // namespace
