// The entry controller on the loaded map: the entry button, the close-up, the
// entry flight and its arrivals, the stage inputs and the ship snapshot.
#include <gtest/gtest.h>

#include "engine/physics/collider.hpp"
#include "engine/settings.hpp"
#include "galaxy_map/lugarMapa.hpp"
#include "mapa_prueba.hpp"
#include "core/datosEnEscenas.hpp"
#include "ship/itemsNave.hpp"
#include "ship/snapshot.hpp"

namespace {

bool hayInstantanea() { return engine::settings().hasKey(snapshot::clave); }
float radio(engine::GameObject* o) { return o->getComponent<engine::SphereCollider>()->radius; }

TEST_F(MapaPrueba, TheEntryButtonBeforeAnyPlaceDoesNothing) {
  cargar();
  pulsar("entrarMundo");
  pasos(2);
  EXPECT_FALSE(control->entrarMundo);
  EXPECT_FALSE(buscar("planetaSeleccionadoAJugar")->activeSelf());
  EXPECT_TRUE(buscar("cabinaNave")->activeSelf());
  EXPECT_FALSE(hayInstantanea());
}

TEST_F(MapaPrueba, APlanetOpensTheCloseUpAndASecondPressKeepsTheFirstRadius) {
  cargar();
  tocar("mundoFrostz");
  engine::GameObject* planeta = buscar("mundoFrostz");
  const float original = radio(planeta);
  pulsar("entrarMundo");
  EXPECT_FALSE(control->entrarMundo);
  EXPECT_TRUE(buscar("regresarAMenuPlaneta")->activeSelf());
  EXPECT_TRUE(buscar("planetaSeleccionadoAJugar")->activeSelf());
  EXPECT_FLOAT_EQ(radio(planeta), 0.5f);
  EXPECT_FLOAT_EQ(control->camaraPlaneta->orthographicSize, 6.0f);  // scale 11
  EXPECT_FALSE(hayInstantanea());
  pulsar("entrarMundo");
  EXPECT_FLOAT_EQ(control->colisionAntes, original);
  control->retornarControlMenuPlanetas();
  EXPECT_FLOAT_EQ(radio(planeta), original);
  EXPECT_FALSE(buscar("regresarAMenuPlaneta")->activeSelf());
  EXPECT_TRUE(buscar("cabinaNave")->activeSelf());
}

TEST_F(MapaPrueba, AnIncompleteRouteKeepsTheCloseUp) {
  cargar();
  TrazadorFalso* t = ponerTrazador();
  tocar("mundoCrac");
  pulsar("entrarMundo");
  control->entrarAlPlanetaTrazado();
  pasos(1);
  EXPECT_EQ(t->preguntas, 1);
  EXPECT_FALSE(control->entrarMundo);
  EXPECT_FALSE(control->entrarMundoJugarPresionado);
  EXPECT_FALSE(hayInstantanea());
}

TEST_F(MapaPrueba, APlanetArrivalWritesTheStageInputs) {
  cargar();
  TrazadorFalso* t = ponerTrazador();
  t->completa = true;
  t->distancia = 123.5f;
  t->puntos = 3;
  control->anguloCamaraX = 7.25f;
  control->renderizadoLineas->setPositions({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  datosEnEscenas* d = control->datos();
  ASSERT_NE(d, nullptr);
  engine::Ref<datosEnEscenas> datos = d;

  tocar("mundoFrostz");
  pulsar("entrarMundo");
  control->entrarAlPlanetaTrazado();
  pasos(1);
  ASSERT_TRUE(control->entrarMundo);
  EXPECT_TRUE(hayInstantanea());  // written when the flight starts
  volarHastaLlegar();

  ASSERT_TRUE(datos);
  EXPECT_EQ(datos->nombrePlanetaSeleccionado, "mundoFrostz");
  EXPECT_FLOAT_EQ(datos->getSemilla(), 100.0f);
  EXPECT_FLOAT_EQ(datos->getSemillaSumatoria(), 7.25f + 123.5f);
  EXPECT_EQ(datos->tipoMundo, (std::vector<int>{3, 0}));
  EXPECT_EQ(datos->MundoActual(), 20);
  EXPECT_EQ(datos->longitudRuta, 3);
  EXPECT_EQ(datos->color1, (Color32{0xBF, 0xE6, 0xFF, 255}));
  EXPECT_EQ(datos->color2, (Color32{0x6F, 0xA8, 0xDC, 255}));
  engine::Transform* ruta = datos->gameObject().transform().find("padreRecorridoMapa/recorridoMapa");
  ASSERT_NE(ruta, nullptr);
  auto* linea = ruta->gameObject().getComponent<engine::LineRenderer>();
  ASSERT_NE(linea, nullptr);
  ASSERT_EQ(linea->positionCount(), 3);
  EXPECT_EQ(linea->getPosition(2), glm::vec3(7, 8, 0));
  // The map goes on through the loading scene, whose next-scene rule picks the asteroid stage.
  pasos(2);
  ASSERT_NE(mundo->activeScene(), nullptr);
  EXPECT_EQ(mundo->activeScene()->name(), "escenaCargando");
  EXPECT_EQ(datos->numeroScenaAir, 2);
}

TEST_F(MapaPrueba, TheLabIsEnteredDirectlyAndLeftByItsExit) {
  cargar();
  tocar("baseArmas");
  pulsar("entrarMundo");
  EXPECT_TRUE(control->entrarMundo);
  EXPECT_TRUE(hayInstantanea());
  volarHastaLlegar();
  EXPECT_FALSE(control->entrarMundo);
  EXPECT_TRUE(buscar("baseArmasRoom")->activeSelf());
  EXPECT_TRUE(control->canvasLabweapons->enabled());
  EXPECT_TRUE(control->CameraRoomLabs->enabled);
  EXPECT_FALSE(buscar("FirstPersonCharacter")->activeSelf());
  EXPECT_FALSE(buscar("canvasPlanetario")->activeSelf());
  EXPECT_EQ(control->orientacionPantalla, "landscapeLeft");
  // Inside the room the entry key does nothing (its button is on the hidden map canvas).
  pulsar("entrarMundo");
  EXPECT_FALSE(control->entrarMundo);
  EXPECT_TRUE(buscar("baseArmasRoom")->activeSelf());

  auto* salir = buscar("salirLab")->getComponent<engine::ui::Button>();
  ASSERT_NE(salir, nullptr);
  salir->press();
  EXPECT_FALSE(buscar("baseArmasRoom")->activeSelf());
  EXPECT_FALSE(control->canvasLabweapons->enabled());
  EXPECT_TRUE(buscar("FirstPersonCharacter")->activeSelf());
  EXPECT_TRUE(buscar("canvasPlanetario")->activeSelf());
  EXPECT_TRUE(buscar("baseArmas")->activeSelf());
}

TEST_F(MapaPrueba, TheCommandBaseOpensItsRoom) {
  cargar();
  tocar("baseDeComandos");
  pulsar("entrarMundo");
  volarHastaLlegar();
  EXPECT_TRUE(buscar("CameraLoadSave")->activeSelf());
  EXPECT_FLOAT_EQ(control->CameraLoadSave->depth, 10.0f);
  EXPECT_FALSE(buscar("baseArmasRoom")->activeSelf());
}

TEST_F(MapaPrueba, OnTheTutorialMapOnlyTheWormholeWritesTheSnapshot) {
  cargar("tutorial_mapa_planetario");
  itemsNave* p = control->perfil();
  p->conteoGolpesParedesMineral = p->destruyeFloras = p->detienePlanetasGO = true;
  p->quitaClimasGO = p->nextFoes = p->usarExtincion = true;
  tocar("agujeroGusano");
  pulsar("entrarMundo");
  ASSERT_TRUE(control->entrarMundo);
  EXPECT_FALSE(hayInstantanea());
  EXPECT_EQ(control->orientacionPantalla, "portrait");
  volarHastaLlegar();
  EXPECT_TRUE(hayInstantanea());
  // The arrival goes on into the closing scene (in landscape).
  pasos(1);
  EXPECT_FALSE(control) << "the map is gone";
  EXPECT_EQ(mundo->activeScene()->name(), "escenaJuegoTerminado");
}

struct CasoRestaurar {
  const char* escena;
  bool conClave;       // "cargarAntesEntrarPlaneta" stored at 1
  bool conInstantanea;  // a snapshot stored
  int misiles;         // the profile's missiles once the map is open
  int claveDespues;
};
class RestaurarAlAbrir : public MapaPrueba, public ::testing::WithParamInterface<CasoRestaurar> {};

TEST_P(RestaurarAlAbrir, RestoresOnlyWithTheKeyAtOne) {
  const CasoRestaurar& c = GetParam();
  if (c.conInstantanea) {
    engine::settings().setString(snapshot::clave, R"({"misiles": 77, "dinero": 12.5})");
  }
  if (c.conClave) engine::settings().setInt(snapshot::claveCargar, 1);
  engine::settings().save();
  cargar(c.escena);
  itemsNave* p = control->perfil();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->misiles, c.misiles);
  EXPECT_EQ(engine::settings().getInt(snapshot::claveCargar, -5), c.claveDespues);
}

INSTANTIATE_TEST_SUITE_P(Casos, RestaurarAlAbrir,
                         // Not restored, the profile keeps a new pilot's 10 missiles (the carrier's own).
                         ::testing::Values(CasoRestaurar{"mapa_planetario", true, true, 77, 0},
                                           CasoRestaurar{"mapa_planetario", false, true, 10, -5},
                                           CasoRestaurar{"mapa_planetario", true, false, 10, 0},
                                           CasoRestaurar{"tutorial_mapa_planetario", true, true, 10, 1}),
                         [](const auto& i) {
                           return std::string(i.param.escena[0] == 't' ? "Tutorial" : "Mapa") +
                                  (i.param.conClave ? "Clave" : "SinClave") +
                                  (i.param.conInstantanea ? "Guardado" : "SinGuardado");
                         });

}  // namespace

namespace {

engine::ui::Text* etiqueta(engine::World& w, const char* nombre) {
  engine::GameObject* o = w.find(nombre, true);
  return o ? o->getComponentInChildren<engine::ui::Text>(true) : nullptr;
}

// The lab round trip a player makes: fly in, craft a skill, buy missiles, leave;
// the map's status panel then shows the new stock, money and load.
TEST_F(MapaPrueba, ALabVisitCraftsBuysAndTheProfileShowsIt) {
  engine::settings().setString(
      snapshot::clave,
      R"({"dinero": 500, "capacidad": 100, "misiles": 5, "cantElementos": [0,0,0,0,4,0,0,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})");
  engine::settings().setInt(snapshot::claveCargar, 1);
  cargar();
  itemsNave* p = control->perfil();
  ASSERT_EQ(p->misiles, 5);

  tocar("baseArmas");
  pulsar("entrarMundo");
  volarHastaLlegar();
  ASSERT_TRUE(control->canvasLabweapons->enabled());

  // Craft TURBO I (3 iron, 2 copper) from the first page.
  engine::Transform* fila = buscar("contenidoPowerupsComb1")->transform().find("TURBO I");
  ASSERT_NE(fila, nullptr);
  engine::ui::PointerEvent toque;
  toque.type = engine::ui::PointerEventType::PointerClick;
  engine::ui::sendPointerEvent(fila->gameObject(), toque);
  ASSERT_TRUE(buscar("dialogoSiNo")->activeSelf());
  buscar("si")->getComponent<engine::ui::Button>()->press();
  EXPECT_TRUE(p->encontrarHabilidad("TURBO I"));
  EXPECT_EQ(p->cantElementos[7], 2);
  EXPECT_EQ(p->cantElementos[4], 2);

  // Buy 10 missiles on page 4.
  for (int i = 0; i < 3; ++i) buscar("menuAdelante")->getComponent<engine::ui::Button>()->press();
  pasos(1);
  fila = buscar("contenidoPowerupsComb4")->transform().find("10 MISSILES");
  ASSERT_NE(fila, nullptr);
  engine::ui::sendPointerEvent(fila->gameObject(), toque);
  buscar("si")->getComponent<engine::ui::Button>()->press();
  EXPECT_EQ(p->misiles, 15);
  EXPECT_FLOAT_EQ(p->dinero, 400.0f);

  buscar("salirLab")->getComponent<engine::ui::Button>()->press();
  pasos(30);
  EXPECT_TRUE(buscar("canvasPlanetario")->activeSelf());
  ASSERT_NE(etiqueta(*mundo, "Missiles"), nullptr);
  EXPECT_EQ(etiqueta(*mundo, "Missiles")->text, "MISSILES: 15");
  EXPECT_EQ(etiqueta(*mundo, "Cash")->text, "CASH: 400");
  EXPECT_EQ(etiqueta(*mundo, "loadcapacity")->text, "CAPACITY: 15/100");
}

}  // namespace

namespace {

// A snapshot's arrays are copied only as far as both reach; the key is stored at 0.
TEST_F(MapaPrueba, ARestoreCopiesArraysAsFarAsBothReachAndSavesTheKey) {
  engine::settings().setString(snapshot::clave,
                               R"({"cantidadEspeciales": [5, 6], "cantElementos": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,)"
                               R"(15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30]})");
  engine::settings().setInt(snapshot::claveCargar, 1);
  engine::settings().save();
  cargar();
  itemsNave* p = control->perfil();
  ASSERT_EQ(p->cantidadEspeciales.size(), 10u);
  EXPECT_EQ(p->cantidadEspeciales[0], 5);
  EXPECT_EQ(p->cantidadEspeciales[1], 6);
  EXPECT_EQ(p->cantidadEspeciales[2], 0);
  ASSERT_EQ(p->cantElementos.size(), 25u);
  EXPECT_EQ(p->cantElementos[24], 25);
  ajustes.releer();  // read the file again, as the next run would
  EXPECT_EQ(engine::settings().getInt(snapshot::claveCargar, -1), 0);
}

}  // namespace

namespace {

// The timed roll: one roll step at once and one every 0.5 s of game time while
// the entry roll runs (on top of the roll's own step each frame); it ends with it.
TEST_F(MapaPrueba, TheTimedRollStepsEveryHalfSecondWhileTheRollRuns) {
  cargar();
  control->girarEntradaMundo = true;
  control->cuentaGiros = 0.0f;
  const double t0 = engine::Time::time();
  control->animar();
  ASSERT_TRUE(control->animando());
  int fotogramas = 0;
  while (engine::Time::time() - t0 < 1.2) {
    pasos(1);
    ++fotogramas;
  }
  // Frame rolls plus the timed ones at 0, 0.5 and 1.0 s.
  EXPECT_FLOAT_EQ(control->cuentaGiros, 15.0f * static_cast<float>(fotogramas + 3));
  control->girarEntradaMundo = false;
  pasos(1);
  EXPECT_FALSE(control->animando());
  control->animar();
  EXPECT_FALSE(control->animando()) << "nothing to time without the roll";
}

}  // namespace
