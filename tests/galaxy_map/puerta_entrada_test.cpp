// The map's entry gate through the loaded map scene and its real inputs: a
// place is entered only by a press while its entry arrow shows, the turbo and
// the entry have keys of their own, the wormhole waits for all six relics and
// the turbo waits for the skill TURBO I.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/physics/collider.hpp"
#include "engine/settings.hpp"
#include "engine/text.hpp"
#include "engine/ui/ui.hpp"
#include "galaxy_map/FirstPersonController.hpp"
#include "galaxy_map/bienvenidoZembrio.hpp"
#include "galaxy_map/textoInfoPlaneta.hpp"
#include "lab/activarTurboConSkill.hpp"
#include "lab/habilidades_rules.hpp"
#include "mapa_prueba.hpp"
#include "ship/itemsNave.hpp"
#include "ship/snapshot.hpp"

namespace {

using engine::Key;
bool hayInstantanea() { return engine::settings().hasKey(snapshot::clave); }

void darReliquias(itemsNave& p, bool valor) {
  p.conteoGolpesParedesMineral = p.destruyeFloras = p.detienePlanetasGO = valor;
  p.quitaClimasGO = p.nextFoes = p.usarExtincion = valor;
}

class PuertaEntrada;
struct CasoEntrada {
  const char* nombre;
  std::function<void(PuertaEntrada&)> antes;  // where the cabin is, what the ship holds
  std::function<void(PuertaEntrada&)> entrada;
  bool entra;  // an entry starts (the close-up or the entry flight)
};

class PuertaEntrada : public MapaPrueba, public ::testing::WithParamInterface<CasoEntrada> {
 public:
  using MapaPrueba::alejar;
  using MapaPrueba::buscar;
  using MapaPrueba::control;
  using MapaPrueba::mundo;
  using MapaPrueba::pasos;
  using MapaPrueba::pulsarTecla;
  using MapaPrueba::tocar;
  void pad(engine::ControllerButton b) {
    engine::Input::setControllerButton(b, true);
    pasos(1);
    engine::Input::setControllerButton(b, false);
    pasos(1);
  }
};

TEST_P(PuertaEntrada, EntersOnlyByAPressWhileTheArrowShows) {
  const CasoEntrada& c = GetParam();
  cargar();
  ASSERT_FALSE(hayInstantanea());
  c.antes(*this);
  c.entrada(*this);
  pasos(2);
  // A planet opens its close-up; a direct entry starts its flight, which
  // writes the snapshot first.
  const bool cerca = buscar("planetaSeleccionadoAJugar")->activeSelf();
  EXPECT_EQ(cerca || hayInstantanea(), c.entra) << c.nombre;
  if (!c.entra) {
    EXPECT_EQ(mundo->activeScene()->name(), "mapa_planetario");
    EXPECT_TRUE(buscar("cabinaNave")->activeSelf()) << c.nombre << ": the cockpit stays";
  }
}

const auto enLab = [](PuertaEntrada& t) { t.tocar("baseArmas"); };
const auto enPlaneta = [](PuertaEntrada& t) { t.tocar("mundoFrostz"); };
const auto enAgujero = [](int reliquias) {
  return [reliquias](PuertaEntrada& t) {
    itemsNave* p = t.control->perfil();
    darReliquias(*p, false);
    bool* r[] = {&p->conteoGolpesParedesMineral, &p->destruyeFloras, &p->detienePlanetasGO,
                 &p->quitaClimasGO, &p->nextFoes, &p->usarExtincion};
    for (int i = 0; i < reliquias; ++i) *r[i] = true;
    t.tocar("agujeroGusano");
  };
};
// Touched, then left: after `pasosFuera` fixed steps away from the place.
const auto dejar = [](const char* lugar, int pasosFuera) {
  return [=](PuertaEntrada& t) {
    t.tocar(lugar);
    t.alejar();
    t.pasos(pasosFuera);
  };
};
const auto tecla = [](Key k) { return [k](PuertaEntrada& t) { t.pulsarTecla(k); }; };
const auto clicEntrar = [](PuertaEntrada& t) {
  // A click where the ENTER arrow stands (the arrow itself when it shows).
  auto* uis = t.mundo->findSystem<engine::ui::UiSystem>();
  uis->layoutAll();
  const glm::vec2 p = t.buscar("botonEntrar")->getComponent<engine::ui::RectTransform>()->worldRect().center();
  engine::Input::setMousePosition(p);
  engine::Input::setMouseButton(0, true);
  t.pasos(1);
  engine::Input::setMouseButton(0, false);
  t.pasos(1);
};

INSTANTIATE_TEST_SUITE_P(
    Casos, PuertaEntrada,
    ::testing::Values(
        CasoEntrada{"ReturnAtAPlanet", enPlaneta, tecla(Key::Return), true},
        CasoEntrada{"ReturnAtTheLab", enLab, tecla(Key::Return), true},
        CasoEntrada{"ClickOnTheArrowAtTheLab", enLab, clicEntrar, true},
        CasoEntrada{"PadAAtTheLab", enLab, [](PuertaEntrada& t) {
                      t.pad(engine::ControllerButton::A);
                    }, true},
        CasoEntrada{"ReturnSoonAfterLeaving", dejar("baseArmas", 100), tecla(Key::Return), true},
        CasoEntrada{"ReturnOnceTheArrowHid", dejar("baseArmas", 125), tecla(Key::Return), false},
        CasoEntrada{"PadALongAfterLeaving", dejar("mundoFrostz", 200), [](PuertaEntrada& t) {
                      t.pad(engine::ControllerButton::A);
                    }, false},
        CasoEntrada{"ClickWhereTheHiddenArrowWas", dejar("baseArmas", 200), clicEntrar, false},
        CasoEntrada{"SpaceAtTheLab", enLab, tecla(Key::Space), false},
        CasoEntrada{"ShiftAtTheLab", enLab, tecla(Key::LeftShift), false},
        CasoEntrada{"TAtTheLab", enLab, tecla(Key::T), false},
        CasoEntrada{"ReturnAtTheWormholeWithFiveRelics", enAgujero(5), tecla(Key::Return), false},
        CasoEntrada{"ClickAtTheWormholeWithFiveRelics", enAgujero(5), clicEntrar, false},
        CasoEntrada{"ReturnAtTheWormholeWithSixRelics", enAgujero(6), tecla(Key::Return), true}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The wormhole's gate with each relic missing in turn, through the map and
// its Return key: the hologram shows, the arrow does not, nothing is entered.
struct CasoReliquia {
  const char* nombre;
  bool itemsNave::*reliquia;
};
class PuertaAgujero : public MapaPrueba, public ::testing::WithParamInterface<CasoReliquia> {};

TEST_P(PuertaAgujero, StaysShutWithOneRelicMissing) {
  cargar();
  itemsNave* p = control->perfil();
  ASSERT_NE(p, nullptr);
  darReliquias(*p, true);
  p->*(GetParam().reliquia) = false;
  tocar("agujeroGusano");
  EXPECT_TRUE(buscar("infoPlanetaVentana")->activeSelf()) << "the hologram still shows";
  EXPECT_FALSE(buscar("botonEntrar")->activeSelf());
  pulsarTecla(Key::Return);
  pasos(2);
  EXPECT_FALSE(control->entrarMundo);
  EXPECT_FALSE(hayInstantanea());
  EXPECT_EQ(mundo->activeScene()->name(), "mapa_planetario");
  // The missing relic found, the same press opens it.
  p->*(GetParam().reliquia) = true;
  pasos(2);
  EXPECT_TRUE(buscar("botonEntrar")->activeSelf());
  pulsarTecla(Key::Return);
  EXPECT_TRUE(control->entrarMundo);
}

INSTANTIATE_TEST_SUITE_P(Reliquias, PuertaAgujero,
                         ::testing::Values(CasoReliquia{"Mineral", &itemsNave::conteoGolpesParedesMineral},
                                           CasoReliquia{"Flora", &itemsNave::destruyeFloras},
                                           CasoReliquia{"Planets", &itemsNave::detienePlanetasGO},
                                           CasoReliquia{"Climates", &itemsNave::quitaClimasGO},
                                           CasoReliquia{"NextFoes", &itemsNave::nextFoes},
                                           CasoReliquia{"Extinction", &itemsNave::usarExtincion}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// A turbo press far from every place, after a place was touched long ago:
// no entry, no snapshot overwritten.
TEST_F(MapaPrueba, ATurboPressFarFromEveryPlaceEntersNothing) {
  cargar();
  engine::settings().setString(snapshot::clave, R"({"misiles": 33})");
  engine::settings().save();
  tocar("mundoCrac");
  alejar();
  pasos(300);
  EXPECT_EQ(control->planetaSeleccionadoAEntrar.get(), nullptr) << "the selection goes with the arrow";
  for (Key k : {Key::Space, Key::LeftShift, Key::T, Key::Return}) pulsarTecla(k);
  pasos(5);
  EXPECT_FALSE(control->entrarMundo);
  EXPECT_FALSE(buscar("planetaSeleccionadoAJugar")->activeSelf());
  EXPECT_EQ(engine::settings().getString(snapshot::clave, ""), R"({"misiles": 33})");
}

// No two places can be touched at once: their triggers stay apart on both maps.
TEST_F(MapaPrueba, PlaceTriggersDoNotOverlap) {
  for (const char* escena : {"mapa_planetario", "tutorial_mapa_planetario"}) {
    cargar(escena);
    struct Lugar {
      std::string nombre;
      glm::vec3 centro;
      float radio;
    };
    std::vector<Lugar> lugares;
    for (auto* l : mundo->findObjectsOfType<textoInfoPlaneta>(true)) {
      if (!l->textPlaneta) continue;  // a backdrop or the skill-gate zone
      auto* s = l->gameObject().getComponent<engine::SphereCollider>();
      ASSERT_NE(s, nullptr) << l->gameObject().name();
      const glm::vec3 e = l->gameObject().transform().lossyScale();
      lugares.push_back({l->gameObject().name(), l->gameObject().transform().position(),
                         s->radius * std::max({std::fabs(e.x), std::fabs(e.y), std::fabs(e.z)})});
    }
    ASSERT_GE(lugares.size(), 4u) << escena;
    for (size_t i = 0; i < lugares.size(); ++i)
      for (size_t j = i + 1; j < lugares.size(); ++j)
        EXPECT_GT(glm::length(lugares[i].centro - lugares[j].centro), lugares[i].radio + lugares[j].radio)
            << escena << ": " << lugares[i].nombre << " and " << lugares[j].nombre << " overlap";
  }
}

// A new game's map has no turbo until TURBO I is made; then its button comes
// back to its place and Shift toggles it.
TEST_F(MapaPrueba, TheTurboWaitsForTurboI) {
  cargar();
  auto* cabina = buscar("FPSController")->getComponent<FirstPersonController>();
  engine::GameObject* boton = buscar("imagenTurbo");
  ASSERT_NE(boton->getComponent<activarTurboConSkill>(), nullptr);
  const glm::vec3 sitio = boton->getComponent<activarTurboConSkill>()->posicionInicial;
  pasos(5);
  auto* uis = mundo->findSystem<engine::ui::UiSystem>();
  uis->layoutAll();
  const engine::ui::Rect r = boton->getComponent<engine::ui::RectTransform>()->worldRect();
  EXPECT_GT(r.x, 5000.0f) << "the button waits off screen";
  pulsarTecla(Key::LeftShift);
  EXPECT_FALSE(cabina->presionTurbo);

  itemsNave* p = control->perfil();
  const int ranura = habilidades::ranuraHabilidad(*p, "TURBO I");
  ASSERT_GE(ranura, 0);
  p->cantidadHabilidades[static_cast<size_t>(ranura)] = 1;  // as the lab's craft does
  pasos(80);  // the button looks again every second
  EXPECT_EQ(boton->transform().position(), sitio);
  pulsarTecla(Key::LeftShift);
  EXPECT_TRUE(cabina->presionTurbo);
  pulsarTecla(Key::T);
  EXPECT_FALSE(cabina->presionTurbo);
}

// The help line at the bottom of the map names the turbo keys only once the
// turbo is there, in either language.
TEST_F(MapaPrueba, TheHelpLineNamesTheTurboOnlyOnceTurboIIsOwned) {
  struct Caso {
    const char* idioma;
    const char* teclas;
  } casos[] = {{"en", "Shift / T: turbo"}, {"es", "Mayús / T: turbo"}};
  for (const Caso& c : casos) {
    engine::settings().setString("IdiomaElegido", c.idioma);
    cargar();
    auto ayuda = [&] {
      std::string vista;
      for (const char* n : {"ayudaMapa", "ayudaMapaTurbo"}) {
        engine::GameObject* o = buscar(n);
        if (o && o->activeInHierarchy()) vista += o->getComponent<engine::ui::Text>()->text;
      }
      return vista;
    };
    pasos(80);
    const std::string sin = ayuda();
    EXPECT_FALSE(sin.empty()) << c.idioma;
    EXPECT_EQ(sin.find("turbo"), std::string::npos) << c.idioma << ": " << sin;
    itemsNave* p = control->perfil();
    const int ranura = habilidades::ranuraHabilidad(*p, "TURBO I");
    ASSERT_GE(ranura, 0);
    p->cantidadHabilidades[static_cast<size_t>(ranura)] = 1;
    pasos(80);
    const std::string con = ayuda();
    EXPECT_NE(con.find(c.teclas), std::string::npos) << c.idioma << ": " << con;
    EXPECT_EQ(con.find("Esc"), sin.find("Esc") + std::string(c.teclas).size() + 3) << "the same line, with the turbo";
  }
}

// The cockpit's turbo button dips along z and keeps its own x and y.
TEST_F(MapaPrueba, TheCockpitTurboButtonDipsInPlace) {
  cargar();
  auto* cabina = buscar("FPSController")->getComponent<FirstPersonController>();
  engine::GameObject* boton = buscar("botonTurbo");
  const glm::vec3 suelto = boton->transform().localPosition();
  buscar("imagenTurbo")->getComponent<activarTurboConSkill>()->activado = true;
  pulsarTecla(Key::LeftShift);
  ASSERT_TRUE(cabina->presionTurbo);
  EXPECT_EQ(boton->transform().localPosition(), glm::vec3(suelto.x, suelto.y, 0.9f));
  pulsarTecla(Key::LeftShift);
  EXPECT_EQ(boton->transform().localPosition(), suelto);
}

}  // namespace

namespace {

// The tutorial's steps 4 and 5 keep the entry arrow unusable for every input;
// once step 5's script has run, the same press enters the lab.
TEST_F(MapaPrueba, TheTutorialKeepsTheArrowUnusableInStepsFourAndFive) {
  cargar("tutorial_mapa_planetario");
  auto* z = mundo->findObjectsOfType<bienvenidoZembrio>(true).front();
  while (z->operacionARealizar < 4) z->realizartutorial();
  tocar("baseArmas");
  for (int paso : {4, 5}) {
    ASSERT_EQ(z->operacionARealizar, paso);
    for (Key k : {Key::Return, Key::Space}) pulsarTecla(k);
    engine::Input::setControllerButton(engine::ControllerButton::A, true);
    pasos(1);
    engine::Input::setControllerButton(engine::ControllerButton::A, false);
    pasos(1);
    EXPECT_FALSE(control->entrarMundo || buscar("baseArmasRoom")->activeSelf()) << "step " << paso;
    z->realizartutorial();
    tocar("baseArmas");
  }
  ASSERT_EQ(z->operacionARealizar, 6);
  pulsarTecla(Key::Return);
  EXPECT_TRUE(control->entrarMundo || buscar("baseArmasRoom")->activeSelf());
}

}  // namespace

namespace {

// The close-up's messages as it opens and as the player acts: the route line
// is blank until something is touched, TRACE AND ENTER with nothing drawn names
// the missing pole, and the angle line reads 0.0 until the stick (IJKL) turns
// the planet, then the planet's own angle.
TEST_F(MapaPrueba, TheCloseUpNamesTheMissingPoleAndShowsTheAngleOnceTurned) {
  cargar();
  tocar("mundoFrostz");
  pasos(90);  // the planet turns while the cabin waits
  engine::GameObject* planeta = buscar("mundoFrostz");
  pulsarTecla(Key::Return);
  pasos(2);
  ASSERT_TRUE(buscar("planetaSeleccionadoAJugar")->activeSelf());
  const class_idiomas* tabla = buscar("objetoIdioma")->getComponent<class_idiomas>();
  auto texto = [&](const char* n) { return buscar(n)->getComponent<engine::ui::Text>()->text; };
  EXPECT_EQ(texto("mensajeRuta"), "");
  ASSERT_GT(std::fabs(planeta->transform().eulerAngles().y), 0.5f) << "the planet has not turned";
  EXPECT_EQ(texto("anguloEntradaPlaneta"), tabla->anguloEntradaPlaneta + ": 0.0");
  // TRACE AND ENTER with nothing drawn: the south pole is missing (both are).
  pulsarBoton("botonJugar");
  EXPECT_FALSE(control->entrarMundo);
  EXPECT_EQ(texto("mensajeRuta"), tabla->noConectadoSur);
  // The stick turns the planet: now the line follows its angle.
  engine::Input::setKey(Key::L, true);
  pasos(20);
  engine::Input::setKey(Key::L, false);
  pasos(1);
  EXPECT_EQ(texto("anguloEntradaPlaneta"),
            tabla->anguloEntradaPlaneta + ": " + engine::formatNumber(planeta->transform().eulerAngles().y, "F1"));
  EXPECT_NE(texto("anguloEntradaPlaneta"), tabla->anguloEntradaPlaneta + ": 0.0");
}

}  // namespace
