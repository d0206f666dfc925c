// The map tutorial on its own scene, stepped headless.
#include <fstream>
#include <functional>
#include <set>

#include "engine/json.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_system.hpp"
#include "galaxy_map/bienvenidoZembrio.hpp"
#include "galaxy_map/clickEnObjeto.hpp"
#include "title/iniciarJuegoPrimeraVez.hpp"
#include "galaxy_map/palancaTutorial.hpp"
#include "galaxy_map/tutorial_rules.hpp"
#include "interface/class_idiomas.hpp"
#include "mapa_prueba.hpp"

namespace {

class Tutorial : public MapaPrueba {
 public:
  using MapaPrueba::buscar;
  void SetUp() override {
    MapaPrueba::SetUp();
    cargar("tutorial_mapa_planetario");
    engine::GameObject* c = buscar("canvasTutorial");
    ASSERT_NE(c, nullptr);
    z = c->getComponent<bienvenidoZembrio>();
    ASSERT_NE(z, nullptr);
  }
  // Runs steps until the counter reaches n.
  void hastaPaso(int n) {
    while (z->operacionARealizar < n) z->realizartutorial();
  }
  bool visible(const char* nombre) {
    engine::GameObject* o = buscar(nombre);
    return o && o->activeInHierarchy();
  }
  std::string texto() { return z->tutorialTexto ? z->tutorialTexto->text : std::string("<no label>"); }
  glm::vec3 flecha() { return buscar("flechaindicadora")->transform().position(); }
  glm::vec3 encima(const char* nombre) { return buscar(nombre)->transform().position() + glm::vec3(0, 110, 0); }
  glm::vec2 tamDialogo() { return buscar("dialogo")->getComponent<engine::ui::RectTransform>()->sizeDelta; }
  glm::vec3 dialogoLocal() { return buscar("dialogo")->transform().localPosition(); }

  bienvenidoZembrio* z = nullptr;
};

TEST_F(Tutorial, StartsWithTheWelcomeAndTheHelpersHidden) {
  EXPECT_EQ(z->operacionARealizar, 0);
  const class_idiomas* tabla = z->CI.get();
  ASSERT_NE(tabla, nullptr);
  EXPECT_EQ(texto(), tabla->tutorial0);
  for (const char* n : {"manoplaArriba", "zonapresion", "flechaApuntaCamara", "flechaindicadora",
                        "SeleccionarCamara (1)", "menu", "CameraTop", "baseDeComandos", "mundoTutorial"})
    EXPECT_FALSE(visible(n)) << n;
  EXPECT_TRUE(visible("tutorialok"));
  EXPECT_TRUE(visible("baseArmas"));
}

// One row per step: after the step's script, its text, its OK and what it
// visibly did.
struct Efecto {
  int paso;
  const char* que;
  std::function<bool(Tutorial&)> comprobar;
};

TEST_F(Tutorial, EachStepShowsItsTextOkAndEffect) {
  const class_idiomas* tabla = z->CI.get();
  ASSERT_NE(tabla, nullptr);
  using T = Tutorial;
  const std::vector<Efecto> efectos = {
      {1, "arrow over the stick", [](T& t) { return t.visible("flechaindicadora") && t.flecha() == t.encima("moverJoystickTutorial"); }},
      {2, "arrow hidden, dialog low", [](T& t) { return !t.visible("flechaindicadora") && t.dialogoLocal().y == -190; }},
      {3, "camera arrow over the lab, look pad clear", [](T& t) {
         return t.visible("flechaApuntaCamara") &&
                t.buscar("flechaApuntaCamara")->transform().position() ==
                    t.buscar("baseArmas")->transform().position() + glm::vec3(0, 10, 0) &&
                t.z->TurnAndLookTouchpad->color.a == 0.0f && t.tamDialogo() == glm::vec2(830, 100);
       }},
      {4, "arrow at the hologram", [](T& t) { return t.visible("flechaindicadora") && t.tamDialogo().y == 200; }},
      {5, "arrow at the entry arrow", [](T& t) { return t.flecha() == t.encima("botonEntrar"); }},
      {6, "lab back button and page arrows hidden", [](T& t) {
         return !t.visible("salirLab") && !t.buscar("menuAtras")->activeSelf() &&
                !t.buscar("menuAdelante")->activeSelf() && t.buscar("topeTapadoInventarios")->transform().siblingIndex() >
                                                              t.buscar("Scroll View")->transform().siblingIndex();
       }},
      {7, "arrow at the element box", [](T& t) { return t.flecha() == t.encima("cajaelementosquimicos"); }},
      {8, "arrow at the power-ups menu, TURBO I shown", [](T& t) {
         engine::GameObject* turbo = t.z->TURBOI();
         return t.flecha() == t.encima("irMenuLabPowerups") && turbo && turbo->activeSelf();
       }},
      {9, "arrow on TURBO I", [](T& t) {
         return t.buscar("flechaindicadora")->transform().parent() == &t.z->TURBOI()->transform();
       }},
      {10, "arrow back under the tutorial, at the toolbox", [](T& t) {
         return t.buscar("flechaindicadora")->transform().parent() == &t.z->gameObject().transform() &&
                t.flecha() == t.encima("cajadeherramientas");
       }},
      {11, "back button shown with the arrow on it", [](T& t) {
         return t.buscar("salirLab")->activeSelf() && t.flecha() == t.encima("salirLab") &&
                !t.buscar("atras")->activeSelf();
       }},
      {12, "the tutorial planet replaces the lab and base", [](T& t) {
         return t.buscar("mundoTutorial")->activeSelf() && !t.buscar("baseArmas")->activeSelf() &&
                !t.buscar("baseDeComandos")->activeSelf() && t.visible("flechaApuntaCamara") &&
                !t.buscar("salirLab")->activeSelf();
       }},
      {13, "dialog low", [](T& t) { return t.dialogoLocal().y == -200 && t.tamDialogo().y == 80; }},
      {14, "OK moved beside the text", [](T& t) {
         return t.buscar("tutorialok")->transform().localPosition() == glm::vec3(325, -23, 0);
       }},
      {15, "the hand shows the south pole", [](T& t) {
         glm::vec3 mano = t.buscar("manoplaArriba")->transform().position();
         glm::vec3 polo = t.buscar("poloSurPlanetaGuia")->transform().position();
         return t.visible("manoplaArriba") && std::abs(mano.y - polo.y) < 2.2f && mano.z == polo.z;
       }},
      {16, "hand gone, press zone shown", [](T& t) {
         return !t.visible("manoplaArriba") && t.visible("zonapresion") && t.dialogoLocal().y == -245;
       }},
      {25, "arrow turned at the points counter", [](T& t) {
         auto* rt = t.buscar("flechaindicadora")->getComponent<engine::ui::RectTransform>();
         return std::abs(t.buscar("flechaindicadora")->transform().localEulerAngles().z - 270) < 0.01f &&
                rt->sizeDelta == glm::vec2(50, 50);
       }},
      {27, "press zone done, arrow at the planet turn", [](T& t) {
         return !t.visible("zonapresion") && t.flecha() == t.encima("moverCamara (2)");
       }},
      {30, "map canvas back on", [](T& t) { return t.z->canvasPlanetario->enabled(); }},
      {31, "the tutorial ends and the map controls return", [](T& t) {
         return !t.z->gameObject().activeSelf() && t.buscar("menu")->activeSelf() &&
                t.buscar("SeleccionarCamara (1)")->activeSelf() && t.buscar("CameraTop")->activeSelf() &&
                t.buscar("salirLab")->activeSelf() && t.buscar("menuAtras")->activeSelf();
       }},
  };
  size_t e = 0;
  float zonaY = 0;
  for (int paso = 0; paso < tutorial::pasos; ++paso) {
    ASSERT_EQ(z->operacionARealizar, paso);
    z->realizartutorial();
    EXPECT_EQ(z->operacionARealizar, paso + 1);
    const tutorial::Paso& fila = tutorial::tabla()[static_cast<size_t>(paso)];
    EXPECT_EQ(texto(), fila.clave.empty() ? std::string() : tabla->texto(fila.clave)) << "step " << paso;
    if (fila.ok == tutorial::Ok::Mostrado) {
      EXPECT_TRUE(visible("tutorialok")) << "step " << paso;
    } else if (fila.ok == tutorial::Ok::Oculto) {
      EXPECT_FALSE(buscar("tutorialok")->activeSelf()) << "step " << paso;
    }
    // The press zone climbs 30 a step from 17 to 27.
    const float y = buscar("zonapresion")->transform().localPosition().y;
    if (paso >= 17 && paso <= 27) {
      EXPECT_FLOAT_EQ(y - zonaY, 30.0f) << "step " << paso;
    }
    zonaY = y;
    if (e < efectos.size() && efectos[e].paso == paso) {
      EXPECT_TRUE(efectos[e].comprobar(*this)) << "step " << paso << ": " << efectos[e].que;
      ++e;
    }
  }
  EXPECT_EQ(e, efectos.size());
}

TEST_F(Tutorial, PastStep31NothingChangesButTheEmptiedText) {
  hastaPaso(tutorial::pasos);
  ASSERT_EQ(z->operacionARealizar, 32);
  z->tutorialTexto->setText("left over");
  std::vector<std::pair<engine::GameObject*, bool>> antes;
  for (engine::GameObject* o : mundo->allObjects(true)) antes.emplace_back(o, o->activeSelf());
  const glm::vec3 flechaAntes = flecha();
  for (int i = 0; i < 3; ++i) z->realizartutorial();
  EXPECT_EQ(z->operacionARealizar, 32);
  EXPECT_EQ(texto(), "");
  for (auto& [o, activo] : antes) EXPECT_EQ(o->activeSelf(), activo) << o->name();
  EXPECT_EQ(flecha(), flechaAntes);
}

// Moves the stick handle by (dx, dy) a watcher run at a time.
TEST_F(Tutorial, SlowStickMovesCountAndThreeDirectionsNeverOfferOk) {
  hastaPaso(2);
  engine::Transform& mango = buscar("moverJoystickTutorial")->transform();
  // Keep the tutorial's own stick from snapping the handle back.
  buscar("moverJoystickTutorial")->getComponent<palancaTutorial>()->setEnabled(false);
  const glm::vec3 centro = mango.position();
  auto mover = [&](glm::vec2 paso, int veces) {
    for (int i = 0; i < veces; ++i) {
      mango.setPosition(mango.position() + glm::vec3(paso, 0));
      pasos(1);
    }
  };
  // One unit a run, far below the 5 of a single run: right, back, up, back.
  mover({1, 0}, 20);
  mover({-1, 0}, 20);
  mover({0, 1}, 20);
  EXPECT_TRUE(z->derecha && z->izquierda && z->abajo);
  EXPECT_FALSE(z->arriba);
  EXPECT_FALSE(visible("tutorialok"));  // three directions: no OK
  mover({0, -1}, 20);
  EXPECT_TRUE(z->arriba);
  EXPECT_TRUE(visible("tutorialok"));
  EXPECT_EQ(mango.position(), centro);
}

TEST(TutorialRules, StickDirectionsFromTheLastStill) {
  tutorial::Direcciones d;
  d = tutorial::verDirecciones(d, {3, 0});
  EXPECT_FALSE(d.izquierda);  // 3 is not past 5
  d = tutorial::verDirecciones(d, {6, 0});
  EXPECT_TRUE(d.izquierda);  // 6 from the start: a slow move adds up
  EXPECT_EQ(d.referencia.x, 6);
  d = tutorial::verDirecciones(d, {0, 0});
  EXPECT_TRUE(d.derecha);
  d = tutorial::verDirecciones(d, {0, -5});
  EXPECT_FALSE(d.arriba);  // exactly 5 is not past 5
  d = tutorial::verDirecciones(d, {0, -5.5f});
  EXPECT_TRUE(d.arriba);
  d = tutorial::verDirecciones(d, {0, 1});
  EXPECT_TRUE(d.abajo);
  EXPECT_TRUE(d.todas());
}

TEST(TutorialRules, LookPadPulse) {
  struct Caso {
    float alfa;
    int dir;
    float alfaDespues;
    int dirDespues;
  };
  const Caso casos[] = {{0, -1, 0.01f, 1}, {-0.5f, -1, -0.49f, 1}, {0.2f, 1, 0.19f, -1}, {0.1f, 1, 0.11f, 1},
                        {0.1f, -1, 0.09f, -1}};
  for (const Caso& c : casos) {
    const auto p = tutorial::pulsoAlfa({c.alfa, c.dir});
    EXPECT_NEAR(p.alfa, c.alfaDespues, 1e-6f) << c.alfa;
    EXPECT_EQ(p.direccion, c.dirDespues) << c.alfa;
  }
}

TEST_F(Tutorial, InStepsFourAndFiveTheEntryArrowCannotBeUsed) {
  hastaPaso(4);
  engine::GameObject* entrada = buscar("botonEntrar");
  entrada->setActive(true);  // the cabin touches the lab
  pasos(1);
  EXPECT_FALSE(entrada->activeSelf());
  EXPECT_FALSE(entrada->getComponent<engine::ui::Image>()->enabled());
  EXPECT_TRUE(visible("tutorialok"));
  EXPECT_FALSE(visible("flechaApuntaCamara"));
  z->realizartutorial();  // step 4
  entrada->setActive(true);
  pasos(1);
  EXPECT_FALSE(entrada->activeSelf());
  z->realizartutorial();  // step 5 switches its image back on
  EXPECT_TRUE(entrada->getComponent<engine::ui::Image>()->enabled());
  entrada->setActive(true);
  pasos(1);
  EXPECT_TRUE(entrada->activeSelf());  // the counter left 5: usable
}

TEST_F(Tutorial, InStep13TheArrowGoesOverTheEntryArrowOnlyTheFirstTime) {
  hastaPaso(13);
  engine::GameObject* entrada = buscar("botonEntrar");
  entrada->setActive(true);
  pasos(1);
  EXPECT_EQ(flecha(), encima("botonEntrar"));
  EXPECT_FALSE(z->operacion13);
  buscar("flechaindicadora")->transform().setPosition({5, 5, 0});
  entrada->setActive(false);
  pasos(1);
  entrada->setActive(true);
  pasos(1);
  EXPECT_EQ(flecha(), glm::vec3(5, 5, 0));
}

TEST_F(Tutorial, ObjectsAreFoundWhileHidden) {
  // The lab canvas is hidden while the cabin flies; its controls are still found.
  hastaPaso(7);
  buscar("cajaelementosquimicos")->setActive(false);
  z->realizartutorial();  // step 7: arrow at the element box
  EXPECT_EQ(flecha(), encima("cajaelementosquimicos"));
  buscar("irMenuLabPowerups")->setActive(false);
  z->realizartutorial();  // step 8
  EXPECT_EQ(flecha(), encima("irMenuLabPowerups"));
}

// Every step that hides OK and has no watcher ends through a scene control
// that is bound to exactly that step.
TEST(TutorialScene, EveryStepWithoutOkHasAControl) {
  std::ifstream f(std::string(ASTRO_RESOURCE_DIR) + "/scenes/tutorial_mapa_planetario.json");
  ASSERT_TRUE(f);
  engine::Json escena = engine::Json::parse(f);
  std::set<int> atados;
  std::function<void(const engine::Json&)> recorrer = [&](const engine::Json& j) {
    if (j.is_object()) {
      if (j.value("operation", "") == "realizartutorialEn" && j.contains("argument"))
        atados.insert(j["argument"].get<int>());
      for (auto& [k, v] : j.items()) recorrer(v);
    } else if (j.is_array()) {
      for (auto& v : j) recorrer(v);
    }
  };
  recorrer(escena);
  // The counter values whose step waits for the player's action: after
  // script 5 (enter the lab), 7 to 11 (lab controls) and 12 (the entry arrow
  // at the tutorial planet, after the watcher of 13 points it out).
  for (int n : {6, 8, 9, 10, 11, 12, 13}) EXPECT_TRUE(atados.count(n)) << "step " << n;
}

}  // namespace

namespace {

// The real close-up of the tutorial planet: the press zone starts on the south
// pole and, touched where it stands after each step, traces a route that
// reaches the north pole.
TEST_F(Tutorial, PressZoneLeadsTheRouteFromPoleToPoleOnTheCloseUp) {
  hastaPaso(13);
  engine::GameObject* planeta = buscar("mundoTutorial");
  ASSERT_TRUE(planeta->activeSelf());
  buscar("FPSController")->transform().setPosition(planeta->transform().position() + glm::vec3(0, -2, -5));
  pasos(3);  // the cabin touches the planet: the entry arrow shows
  EXPECT_EQ(flecha(), encima("botonEntrar"));
  // The entry arrow is bound to step 13 and opens the close-up.
  engine::GameObject* entrada = buscar("botonEntrar");
  ASSERT_TRUE(entrada->activeInHierarchy());
  ASSERT_TRUE(entrada->getComponent<engine::ui::Button>()->isInteractable());
  entrada->getComponent<engine::ui::Button>()->press();
  EXPECT_EQ(z->operacionARealizar, 14);
  pasos(3);
  EXPECT_TRUE(visible("tutorialok"));  // the watcher saw the close-up open
  EXPECT_FALSE(z->canvasPlanetario->enabled());
  hastaPaso(17);  // the zone is on the south pole
  auto* tracer = control->camaraPlaneta->gameObject().getComponent<clickEnObjeto>();
  ASSERT_NE(tracer, nullptr);
  auto tocarZona = [&] {
    const glm::vec3 p = buscar("zonapresion")->transform().position();
    tracer->trazar({p.x, p.y});
    pasos(1);
  };
  tocarZona();
  EXPECT_TRUE(tracer->getColisionoPoloSur()) << tracer->mensaje();
  for (int paso = 17; paso <= 26; ++paso) {
    z->realizartutorial();  // the zone climbs 30
    tocarZona();
  }
  engine::Camera* cam = control->camaraPlaneta.get();
  const glm::vec3 norte = cam->worldToScreenPoint(buscar("poloNortePlanetaGuia")->transform().position());
  EXPECT_TRUE(tracer->getColisionoPoloNorte())
      << tracer->mensaje() << ": zone at y " << buscar("zonapresion")->transform().position().y << ", north pole at "
      << norte.y;
}

}  // namespace

namespace {

TEST_F(MapaPrueba, TheTitlesTutorialButtonOpensTheGuidedMap) {
  mundo = std::make_unique<engine::World>();
  // Past the intro already (its object stays across loads).
  mundo->dontDestroyOnLoad(mundo->createObject("Intro"));
  ASSERT_TRUE(mundo->loadScene("menuPrincipal"));
  pasos(2);
  iniciarJuegoPrimeraVez* titulo = nullptr;
  for (engine::GameObject* o : mundo->allObjects(true))
    if (auto* i = o->getComponent<iniciarJuegoPrimeraVez>()) titulo = i;
  ASSERT_NE(titulo, nullptr);
  titulo->irAltutorial();
  pasos(2);
  engine::GameObject* t = mundo->find("canvasTutorial", true);
  ASSERT_NE(t, nullptr);
  EXPECT_NE(t->getComponent<bienvenidoZembrio>(), nullptr);
  EXPECT_EQ(t->getComponent<bienvenidoZembrio>()->operacionARealizar, 0);
}

// The guided map's stick looks like the map's own (ring and knob), and its look
// pad leaves the cabin's speed readout clear, at both window sizes a player
// plays at.
TEST_F(Tutorial, TheStickLooksLikeTheMapsAndTheLookPadClearsTheReadout) {
  auto sprite = [&](const char* nombre) {
    engine::GameObject* o = buscar(nombre);
    auto* i = o ? o->getComponent<engine::ui::Image>() : nullptr;
    return i && i->sprite ? i->sprite->name : std::string("<no sprite>");
  };
  EXPECT_EQ(sprite("baseJoystickTutorial"), "imagenes/fondoStick");
  EXPECT_EQ(sprite("moverJoystickTutorial"), "imagenes/stick");

  const struct {
    int w, h;
  } ventanas[] = {{1280, 720}, {1920, 1080}};
  for (const auto& v : ventanas) {
    SCOPED_TRACE(std::to_string(v.w) + "x" + std::to_string(v.h));
    // The scene opens in a window of that size, as the game opens it: the
    // tutorial canvas fits itself once, when it is made, unlike the map canvas.
    engine::Screen::setSize(v.w, v.h);
    cargar("tutorial_mapa_planetario");
    z = buscar("canvasTutorial")->getComponent<bienvenidoZembrio>();
    pasos(2);
    // The pad shows until step 3's script clears its tint (its tint pulses
    // just before).
    for (int paso = 0; paso <= 3; ++paso) {
      SCOPED_TRACE("step " + std::to_string(paso));
      hastaPaso(paso);
      pasos(1);
      mundo->findSystem<engine::ui::UiSystem>()->layoutAll();
      auto rect = [&](const char* nombre) {
        engine::GameObject* o = buscar(nombre);
        auto* rt = o ? o->getComponent<engine::ui::RectTransform>() : nullptr;
        EXPECT_TRUE(rt && o->activeInHierarchy()) << nombre;
        return rt ? rt->worldRect() : engine::ui::Rect{};
      };
      const engine::ui::Rect pad = rect("TurnAndLookTouchpad"), lectura = rect("infoNavePantalla");
      EXPECT_FALSE(pad.x < lectura.x + lectura.width && lectura.x < pad.x + pad.width &&
                   pad.y < lectura.y + lectura.height && lectura.y < pad.y + pad.height)
          << "the look pad lies over the speed readout";
      EXPECT_GE(pad.x, 0.0f);
      EXPECT_LE(pad.x + pad.width, static_cast<float>(v.w));
    }
  }
  engine::Screen::setSize(1280, 720);
}

}  // namespace
namespace {

// The arrow that points at the stick stands clear of the status panel above
// it, at the window sizes a player plays at.
TEST_F(Tutorial, TheArrowAtTheStickLeavesTheStatusPanelClear) {
  for (glm::ivec2 tam : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080)}) {
    engine::Screen::setSize(tam.x, tam.y);
    cargar("tutorial_mapa_planetario");
    z = buscar("canvasTutorial")->getComponent<bienvenidoZembrio>();
    pasos(2);
    hastaPaso(2);  // step 1 has shown the arrow at the stick
    pasos(1);
    ASSERT_TRUE(visible("flechaindicadora"));
    ASSERT_TRUE(visible("panelEstado"));
    mundo->findSystem<engine::ui::UiSystem>()->layoutAll();
    auto rect = [&](const char* n) { return buscar(n)->getComponent<engine::ui::RectTransform>()->worldRect(); };
    const engine::ui::Rect f = rect("flechaindicadora"), p = rect("panelEstado");
    EXPECT_LT(f.y + f.height, p.y) << tam.x << "x" << tam.y << ": the arrow runs onto the status panel";
    EXPECT_GE(f.x, 0.0f);
  }
  engine::Screen::setSize(1280, 720);
}

}  // namespace
namespace {

// In the guided lab the tutorial's own buttons (the page-one arrow, POWER-UPS,
// ELEMENTS, TOOLBOX) each stand clear of the others and of the lab's controls,
// while the lab steps show them.
TEST_F(Tutorial, TheLabsTutorialButtonsStandClearOfEachOther) {
  tocar("baseArmas");
  pulsar("entrarMundo");
  volarHastaLlegar();
  ASSERT_TRUE(control->canvasLabweapons->enabled());
  hastaPaso(7);
  pasos(1);
  mundo->findSystem<engine::ui::UiSystem>()->layoutAll();
  const char* nombres[] = {"atras", "irMenuLabPowerups", "cajaelementosquimicos", "cajadeherramientas",
                           "botonStatusLab", "tituloSkillsLab", "salirLab"};
  std::vector<std::pair<std::string, engine::ui::Rect>> vistos;
  for (const char* n : nombres) {
    engine::GameObject* o = buscar(n);
    ASSERT_NE(o, nullptr) << n;
    if (o->activeInHierarchy()) vistos.emplace_back(n, o->getComponent<engine::ui::RectTransform>()->worldRect());
  }
  EXPECT_GE(vistos.size(), 5u);
  for (size_t i = 0; i < vistos.size(); ++i)
    for (size_t j = i + 1; j < vistos.size(); ++j) {
      const engine::ui::Rect &a = vistos[i].second, &b = vistos[j].second;
      EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
          << vistos[i].first << " lies over " << vistos[j].first;
    }
}

}  // namespace
