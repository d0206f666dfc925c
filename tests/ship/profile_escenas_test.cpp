// The next-scene rule, the language code and the carrier objects.
#include <gtest/gtest.h>

#include "profile_ayuda.hpp"
#include "core/datosEnEscenas.hpp"
#include "ship/itemNave2.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

namespace {

// One row of the rule: with numeroScenaAir at antes, the call must return escena and leave despues
// in the field. The third row, {1, 2, 2, 10}, goes from state 1 to scene 2 and keeps the world at
// 10.
struct CasoEscena {
  int antes;
  int escena;
  int despues;
  int mundoDespues;  // starting from world 10
};

// The fixture joins the world set-up to the row parameter, so each row runs in a world of its own
// and no carrier of an earlier row is left.
class SiguienteEscena : public PruebaPerfil, public ::testing::WithParamInterface<CasoEscena> {};

// Both fields are set by hand before the call, so a row doesn't depend on the component's
// defaults. For {2, 3, 3, 11} the call returns 3, stores 3 and raises the world from 10 to 11.
TEST_P(SiguienteEscena, AdvancesTheStateAndTheWorldNumber) {
  const CasoEscena& c = GetParam();
  auto* d = crear("pasarObjetosParametros")->addComponent<datosEnEscenas>();
  d->numeroScenaAir = c.antes;
  d->mundoActual = 10;
  EXPECT_EQ(d->getEscenaSiguiente(), c.escena);
  EXPECT_EQ(d->numeroScenaAir, c.despues);
  EXPECT_EQ(d->MundoActual(), c.mundoDespues);
}

// The states run -1, 0, 1, 2, 3 and then back to 1, and the step from 2 to 3 is the one that adds
// a world. The values 7 and -5 lie outside that cycle: they come back unchanged, with the world
// untouched.
INSTANTIATE_TEST_SUITE_P(Tabla, SiguienteEscena,
                         ::testing::Values(CasoEscena{-1, 0, 0, 10}, CasoEscena{0, 1, 1, 10}, CasoEscena{1, 2, 2, 10},
                                           CasoEscena{2, 3, 3, 11}, CasoEscena{3, 1, 1, 10}, CasoEscena{7, 7, 7, 10},
                                           CasoEscena{-5, -5, -5, 10}),
                         [](const auto& i) {
                           // A test name may hold letters, digits and underscores but no minus
                           // sign, so -5 becomes "menos5" and 7 stays "7". Two rows with the same
                           // antes would give the same name, which gtest refuses.
                           int a = i.param.antes;
                           return (a < 0 ? "menos" + std::to_string(-a) : std::to_string(a));
                         });

// The state lives in the component between calls. From 2 the calls give 3, 1, 2, 3, and the world
// goes 11, 11, 11, 12: it rises on each arrival at 3, while the return from 3 to 1 leaves it
// alone.
TEST_F(PruebaPerfil, ASecondCallMovesOnAndLeavesTheWorldAlone) {
  auto* d = crear("pasarObjetosParametros")->addComponent<datosEnEscenas>();
  d->numeroScenaAir = 2;
  d->mundoActual = 10;
  EXPECT_EQ(d->getEscenaSiguiente(), 3);
  EXPECT_EQ(d->mundoActual, 11);
  EXPECT_EQ(d->getEscenaSiguiente(), 1);
  EXPECT_EQ(d->mundoActual, 11);
  EXPECT_EQ(d->getEscenaSiguiente(), 2);
  EXPECT_EQ(d->getEscenaSiguiente(), 3);
  EXPECT_EQ(d->mundoActual, 12);
}

// The step from 2 to 3 would add one to the largest int, which is undefined for a signed type. The
// scene must still advance to 3 while the world number stays where it is.
TEST_F(PruebaPerfil, TheWorldNumberStopsAtItsLimit) {
  auto* d = crear("pasarObjetosParametros")->addComponent<datosEnEscenas>();
  d->numeroScenaAir = 2;
  d->mundoActual = std::numeric_limits<int>::max();
  EXPECT_EQ(d->getEscenaSiguiente(), 3);
  EXPECT_EQ(d->mundoActual, std::numeric_limits<int>::max());
}

// The title scene: the title carrier first, then any other carrier.
engine::Json escenaTitulo() {
  return engine::Json::parse(R"({"name": "pasarObjetosParametrosMenuPrincipal", "tag": "pasarObjetosParametrosMenuPrincipal",
    "components": [{"type": "datosEnEscenas"}, {"type": "itemsNave"}]})");
}

// The title carrier is built first because the other one looks it up in awake() and takes its
// language. A stored "es" is kept, while nothing stored, "NOEXISTE" and "fr" all end as "en".
TEST_F(PruebaPerfil, TheStoredLanguageReachesEveryCarrierOfTheTitleScene) {
  struct Caso {
    const char* guardado;  // null: nothing stored
    const char* esperado;
  };
  for (Caso c : {Caso{"es", "es"}, Caso{nullptr, "en"}, Caso{"NOEXISTE", "en"}, Caso{"fr", "en"}}) {
    SCOPED_TRACE(c.guardado ? c.guardado : "(none)");
    // The key is deleted on each round, so the null row doesn't read the "es" stored by the row
    // before it.
    engine::settings().deleteKey("IdiomaElegido");
    if (c.guardado) engine::settings().setString("IdiomaElegido", c.guardado);
    engine::GameObject* titulo = mundo().build(escenaTitulo());
    ASSERT_NE(titulo, nullptr);
    auto* otro = crear("otro")->addComponent<datosEnEscenas>();
    otro->IdiomaElegido = "xx";  // the scene value is replaced
    // Called by hand once the field holds "xx", so the check shows awake() overwriting a value
    // that was already there.
    otro->awake();
    EXPECT_EQ(titulo->getComponent<datosEnEscenas>()->IdiomaElegido, c.esperado);
    EXPECT_EQ(otro->IdiomaElegido, c.esperado);
    EXPECT_EQ(otro->pasarObjetosParametrosMenuPrincipal.get(), titulo);
    // Both carriers must be gone before the next round. A title left alive could be the one that
    // the next carrier finds, and the check against titulo would fail.
    mundo().destroy(titulo);
    mundo().destroy(&otro->gameObject());
    mundo().flushDestroyed();
  }
}

// The setting says "es" and the scene says "en", so the result tells which one won. With no title
// object to find, the reference stays empty and the stored setting isn't applied.
TEST_F(PruebaPerfil, WithoutATitleCarrierTheSceneLanguageStays) {
  engine::settings().setString("IdiomaElegido", "es");
  engine::GameObject* o = mundo().build(engine::Json::parse(
      R"({"name": "pasarObjetosParametros", "components": [{"type": "datosEnEscenas", "IdiomaElegido": "en"}]})"));
  EXPECT_EQ(o->getComponent<datosEnEscenas>()->IdiomaElegido, "en");
  EXPECT_FALSE(o->getComponent<datosEnEscenas>()->pasarObjetosParametrosMenuPrincipal);
}

// Each row gives a template, whether it carries itemsNave, datosEnEscenas and itemNave2, and its
// first scene state. The map starts at 1, so its next scene is 2; the other two start at 0.
TEST_F(PruebaPerfil, CarrierTemplatesHoldTheirComponentsAndTags) {
  struct Caso {
    const char* plantilla;
    bool perfil, datos, registro;
    int numeroScenaAir;
  };
  for (Caso c : {Caso{portadores::mapa, true, true, false, 1}, Caso{portadores::menuPrincipal, true, true, false, 0},
                 Caso{portadores::finalNivel, false, true, true, 0}}) {
    SCOPED_TRACE(c.plantilla);
    engine::GameObject* o = mundo().instantiate(engine::Template{c.plantilla});
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->tag(), c.plantilla);
    EXPECT_EQ(o->getComponent<itemsNave>() != nullptr, c.perfil);
    EXPECT_EQ(o->getComponent<itemNave2>() != nullptr, c.registro);
    // An assertion rather than an expectation, because the next line reads through the pointer.
    ASSERT_EQ(o->getComponent<datosEnEscenas>() != nullptr, c.datos);
    EXPECT_EQ(o->getComponent<datosEnEscenas>()->numeroScenaAir, c.numeroScenaAir);
    mundo().destroy(o);
    mundo().flushDestroyed();
  }
  // The route object hangs two levels below the map carrier and is found by its path, so renaming
  // either level in the template breaks the lookup.
  engine::GameObject* mapa = mundo().instantiate(engine::Template{portadores::mapa});
  EXPECT_NE(mapa->transform().find("padreRecorridoMapa/recorridoMapa"), nullptr);
}

// Follows one world through stages 10, 11 and 12. Destruction takes effect at flushDestroyed(), so
// each count of live carriers comes after a flush.
TEST_F(PruebaPerfil, StageEndCarrierRuleOfAsteroidAndPlanetStages) {
  // The asteroid stage (world 10) leaves none alive, even one left from before.
  portadores::crearFinalNivel();
  mundo().flushDestroyed();
  ASSERT_EQ(mundo().findAllWithTag(portadores::finalNivel, true).size(), 1u);
  EXPECT_EQ(portadores::prepararFinalNivel(10), nullptr);
  mundo().flushDestroyed();
  EXPECT_TRUE(mundo().findAllWithTag(portadores::finalNivel, true).empty());

  // The planet stage (world 11) makes exactly one, at the origin, kept across scene loads.
  engine::GameObject* nuevo = portadores::prepararFinalNivel(11);
  mundo().flushDestroyed();
  ASSERT_NE(nuevo, nullptr);
  EXPECT_EQ(mundo().findAllWithTag(portadores::finalNivel, true).size(), 1u);
  EXPECT_EQ(portadores::buscarFinalNivel(), nuevo);
  EXPECT_EQ(nuevo->transform().position(), glm::vec3(0.0f));
  EXPECT_NE(portadores::registroFinalNivel(), nullptr);
  // The new scene exists before the old one is unloaded. The carrier was made while "prueba" was
  // the scene, so finding it afterwards shows that it doesn't die with that scene.
  mundo().createScene("siguiente");
  mundo().unloadScene(mundo().sceneByName("prueba"));
  mundo().flushDestroyed();
  EXPECT_EQ(portadores::buscarFinalNivel(), nuevo);

  // A second planet segment replaces it: still exactly one alive.
  engine::GameObject* otro = portadores::prepararFinalNivel(12);
  mundo().flushDestroyed();
  EXPECT_EQ(mundo().findAllWithTag(portadores::finalNivel, true).size(), 1u);
  EXPECT_EQ(portadores::buscarFinalNivel(), otro);
}

// The stage-end carrier has to exist before the map carrier, since the references are filled in
// when the map's components are created. No frame is stepped here, so the links can't come from
// later start work.
TEST_F(PruebaPerfil, CarrierComponentsLookUpTheOtherCarriersWhenCreated) {
  engine::GameObject* fin = portadores::crearFinalNivel();
  engine::GameObject* mapa = mundo().instantiate(engine::Template{portadores::mapa});
  auto* d = mapa->getComponent<datosEnEscenas>();
  EXPECT_EQ(d->pasarObjetosParametrosFinalNivel.get(), fin);
  EXPECT_EQ(mapa->getComponent<itemsNave>()->pasarObjetosParametrosFinalNivel.get(), fin);
  EXPECT_EQ(portadores::perfilMapa(), mapa->getComponent<itemsNave>());
  EXPECT_EQ(portadores::datosMapa(), d);
}

// The two objects are reached in different ways: "mundoCrac" through the name in
// nombrePlanetaSeleccionado, "fondo" through the planetaObjeto reference. The carrier goes with
// them.
TEST_F(PruebaPerfil, BorrarTodosRemovesTheCarrierAndItsPlanet) {
  engine::GameObject* mapa = mundo().instantiate(engine::Template{portadores::mapa});
  auto* d = mapa->getComponent<datosEnEscenas>();
  engine::GameObject* planeta = crear("mundoCrac");
  engine::GameObject* fondo = crear("fondo");
  d->nombrePlanetaSeleccionado = "mundoCrac";
  d->planetaObjeto = fondo;
  // These references turn false once their object is destroyed, which a raw pointer can't show.
  // After the flush d is dangling too, since its own object has been removed.
  engine::Ref<engine::GameObject> quedaPlaneta = planeta, quedaFondo = fondo, quedaMapa = mapa;
  d->borrarTodos();
  mundo().flushDestroyed();
  EXPECT_FALSE(quedaPlaneta);
  EXPECT_FALSE(quedaFondo);
  EXPECT_FALSE(quedaMapa);
}

}  // namespace
