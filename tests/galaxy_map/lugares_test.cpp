// Map places: the hologram and its timeout, the wormhole's relic gate, the
// place table and the close-up rotation.
#include <filesystem>

#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "engine/input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/settings.hpp"
#include "engine/ui/widgets.hpp"
#include "galaxy_map/MoverPlanetasMenu.hpp"
#include "galaxy_map/lugares_rules.hpp"
#include "galaxy_map/textoInfoPlaneta.hpp"
#include "galaxy_map/traducirMenuPlanetas.hpp"
#include "interface/class_idiomas.hpp"
#include "ship/itemsNave.hpp"

namespace {

// Each row pairs a scene tag with its text key and numeric id. The id need not follow the tag's
// own number: planetaDesconocido3 is place 10. A tag outside the table must give an empty result,
// not a default place.
TEST(LugaresReglas, TablaDeLugares) {
  struct {
    const char* tag;
    const char* clave;
    int id;
  } casos[] = {{"planetaCrac", "planeta1", 1},           {"planetaIncand", "planeta6", 6},
               {"planetaDesconocido3", "planeta10", 10}, {"baseDeComandos", "baseDeComandos", 11},
               {"baseArmas", "baseDeArmas", 12},         {"agujeroGusano", "agujeroGusano", 13},
               {"planetaTutorial", "planeta20", 20}};
  for (const auto& c : casos) {
    auto l = lugares::lugarDeTag(c.tag);
    ASSERT_TRUE(l) << c.tag;
    EXPECT_EQ(l->clave, c.clave);
    EXPECT_EQ(l->id, c.id);
  }
  EXPECT_FALSE(lugares::lugarDeTag("planetaAsteroideFondo"));
}

// The cabin (tagged "navecapsula") and places with their holograms.
class Lugares : public ::testing::Test {
 protected:
  // Builds what a place works with before any place exists: the text table, the profile on its
  // tagged carrier, the tagged cabin and the rotator. Tests add their places afterwards through
  // lugar().
  void SetUp() override {
    engine::setLogQuiet(true);
    world.createScene("mapa");
    tabla = world.createObject("objetoIdioma")->addComponent<class_idiomas>();
    engine::GameObject* portador = world.createObject("pasarObjetosParametros");
    portador->setTag("pasarObjetosParametros");
    perfil = portador->addComponent<itemsNave>();
    cabina = world.createObject("FPSController");
    cabina->setTag("navecapsula");
    cabina->addComponent<engine::CharacterController>();
    // Places are put at the origin, so the cabin starts 100 units away and contact begins only
    // when a test moves it.
    cabina->transform().setPosition({0, 0, -100});
    engine::GameObject* rot = world.createObject("dualCruzGirarPlaneta");
    mover = world.createObject("moverPlaneta")->addComponent<MoverPlanetasMenu>();
    // lugar() hands this parent to each place as moverCamara2, so the rotator must be its child
    // before the first place is made.
    mover->gameObject().transform().setParent(&rot->transform());
  }
  void TearDown() override {
    // Input state is shared by the whole process. A test that stops early with a button or axis
    // held would otherwise pass it on to the next one.
    engine::Input::resetAll();
  }
  engine::GameObject* hijo(const char* nombre) { return world.createObject(nombre); }
  // Makes a place with a trigger sphere and its own text, window, hologram and arrow. Links a test
  // sets on the result come after the awake() here, so such a test has to call awake() again.
  textoInfoPlaneta* lugar(const char* nombre, const char* tag, glm::vec3 pos) {
    engine::GameObject* o = world.createObject(nombre);
    o->setTag(tag);
    o->transform().setPosition(pos);
    o->addComponent<engine::SphereCollider>()->isTrigger = true;
    auto* t = o->addComponent<textoInfoPlaneta>();
    t->textPlaneta = hijo("texto")->addComponent<engine::ui::Text>();
    t->infoPlanetaVentana = hijo("ventana");
    t->holograma = hijo("holograma");
    t->entradaPlanetaSeleccionado = hijo("flecha");
    t->moverCamara2 = &mover->transform().parent()->gameObject();
    t->awake();  // the links above were set after creation
    return t;
  }
  void pasos(int n) { world.stepFixedFrames(n); }

  engine::World world;
  prueba::AjustesPropios ajustes_{"lugares"};
  // These point at objects owned by the world. GoogleTest builds a new fixture for each test, so
  // SetUp fills them afresh.
  class_idiomas* tabla = nullptr;
  itemsNave* perfil = nullptr;
  engine::GameObject* cabina = nullptr;
  MoverPlanetasMenu* mover = nullptr;
};

// Checks both sides of the timeout: 119 steps after the cabin leaves, the hologram still shows,
// and one step later the hologram, text and arrow are all hidden. An off-by-one in the counter
// fails one of the two halves.
TEST_F(Lugares, ElHologramaSeOcultaEnElPaso120TrasElUltimoContacto) {
  textoInfoPlaneta* p = lugar("mundoFrostz", "planetaFrostz", {0, 0, 0});
  pasos(1);
  EXPECT_FALSE(p->holograma->activeSelf());
  cabina->transform().setPosition({0, 0, 0});
  pasos(3);
  EXPECT_TRUE(p->holograma->activeSelf());
  EXPECT_TRUE(p->entradaPlanetaSeleccionado->activeSelf());
  EXPECT_EQ(p->textPlaneta->text, tabla->planeta2);
  EXPECT_EQ(p->mundoSeleccionado, 2);
  // Contact also hands the place to the rotator, which the close-up rotation test depends on.
  EXPECT_EQ(mover->planetaActual.get(), &p->gameObject());
  cabina->transform().setPosition({0, 0, -100});  // the last contact was the step before
  pasos(119);
  EXPECT_TRUE(p->holograma->activeSelf());
  EXPECT_TRUE(p->activarTexto);
  pasos(1);
  EXPECT_FALSE(p->holograma->activeSelf());
  EXPECT_FALSE(p->textPlaneta->gameObject().activeSelf());
  EXPECT_FALSE(p->entradaPlanetaSeleccionado->activeSelf());
  EXPECT_FALSE(p->activarTexto);
}

// The six profile flags gate only the entry arrow; the hologram and the name appear on contact
// without them. The gate is read again while contact lasts, so setting the sixth flag shows the
// arrow one step later.
TEST_F(Lugares, ElAgujeroDeGusanoPideLasSeisReliquias) {
  textoInfoPlaneta* p = lugar("agujero", "agujeroGusano", {0, 0, 0});
  pasos(1);
  perfil->conteoGolpesParedesMineral = perfil->destruyeFloras = perfil->detienePlanetasGO = true;
  perfil->quitaClimasGO = perfil->nextFoes = true;  // five of six
  cabina->transform().setPosition({0, 0, 0});
  pasos(3);
  EXPECT_TRUE(p->holograma->activeSelf());
  EXPECT_EQ(p->textPlaneta->text, tabla->agujeroGusano);
  EXPECT_FALSE(p->entradaPlanetaSeleccionado->activeSelf());
  perfil->usarExtincion = true;
  pasos(1);
  EXPECT_TRUE(p->entradaPlanetaSeleccionado->activeSelf());
  perfil->usarExtincion = false;  // tested again when the cabin leaves
  cabina->transform().setPosition({0, 0, -100});
  // Two steps are far short of the 120-step timeout, so it is the failed gate that hides the arrow
  // here.
  pasos(2);
  EXPECT_FALSE(p->entradaPlanetaSeleccionado->activeSelf());
}

// Contact with a listed place leaves the profile's value at -1. Once the tag is no longer in the
// table, the next contact step stores the last world that was recognised, here 3 for planetaSand.
TEST_F(Lugares, UnTagFueraDeLaTablaGuardaElMundoAnterior) {
  textoInfoPlaneta* p = lugar("mundoSand", "planetaSand", {0, 0, 0});
  cabina->transform().setPosition({0, 0, 0});
  pasos(2);
  EXPECT_EQ(perfil->mundoSeleccionadoAEntrar, -1);
  // Changed while the cabin is still inside the trigger, so the same place keeps its earlier
  // selection.
  p->gameObject().setTag("planetaAsteroideFondo");
  pasos(1);
  EXPECT_EQ(perfil->mundoSeleccionadoAEntrar, 3);
}

TEST_F(Lugares, ElBotonDeEntradaSeHundeYEscondeLaFlecha) {
  textoInfoPlaneta* p = lugar("mundoCrac", "planetaCrac", {0, 0, 0});
  engine::GameObject* boton = hijo("botonEntrar");
  boton->transform().setLocalPosition({1, 2, 3});
  p->botonEntrarMundo = boton;
  p->infoNavePantalla = hijo("lectura")->addComponent<engine::ui::Text>();
  // The button and the readout were linked after lugar() had already run awake(), so it runs once
  // more.
  p->awake();
  cabina->transform().setPosition({0, 0, 0});
  pasos(3);
  EXPECT_NE(p->infoNavePantalla->text.find("\n# ID: 1"), std::string::npos);
  // The first and last match being the same shows that repeated contact steps do not append the id
  // line again.
  EXPECT_EQ(p->infoNavePantalla->text.find("# ID"), p->infoNavePantalla->text.rfind("# ID"));  // once
  engine::Input::setButton("entrarMundo", true);
  pasos(1);
  // Only y changes while the button is held, from 2 to 0.7; release must bring back the exact
  // resting position.
  EXPECT_EQ(boton->transform().localPosition(), glm::vec3(1, 0.7f, 3));
  EXPECT_FALSE(p->entradaPlanetaSeleccionado->activeSelf());
  engine::Input::setButton("entrarMundo", false);
  pasos(1);
  EXPECT_EQ(boton->transform().localPosition(), glm::vec3(1, 2, 3));
}

// The turn is added to the angles the place had at contact: 5 x 0.02 x 30 = 3 degrees, so y goes
// from 10 to 13 while z stays at 5.
TEST_F(Lugares, LaRotacionDelPrimerPlanoGiraDesdeLosAngulosDelContacto) {
  textoInfoPlaneta* p = lugar("mundoTorm", "planetaTorm", {0, 0, 0});
  p->velocidadGiro = 0.0f;  // no spin of its own here
  // Set before contact, since these are the angles the rotation starts from.
  p->gameObject().transform().setLocalEulerAngles({0, 10, 5});
  cabina->transform().setPosition({0, 0, 0});
  pasos(2);
  // The cabin leaves before the axis is pushed, so the turn is measured without contact going on.
  cabina->transform().setPosition({0, 0, -100});
  engine::GameObject* cam = hijo("camaraPlaneta");
  mover->camaraPlaneta = cam;
  engine::Input::setAxis("Horizontal4", 1.0f);
  pasos(5);  // 5 steps x 0.02 s x 30 degrees per second
  engine::Input::setAxis("Horizontal4", 0.0f);
  EXPECT_NEAR(mover->vectorCalculadoRotacion.y, 3.0f, 1e-4f);
  const glm::vec3 e = p->gameObject().transform().localEulerAngles();
  EXPECT_NEAR(e.y, 13.0f, 1e-3f);
  EXPECT_NEAR(e.z, 5.0f, 1e-3f);
  // The place is at the origin, so the camera stands 50 units from it along negative z.
  EXPECT_EQ(cam->transform().position(), glm::vec3(0, 0, -50));
}

}  // namespace

namespace {

// The labels are found by object name, so they are created before the menu component. Most
// captions keep the table's case or are upper-cased one by one, which is why each is compared in
// its own way.
TEST_F(Lugares, ElMenuDelMapaTraduceSusEtiquetasYAbreEnEstado) {
  engine::settings().setString("IdiomaElegido", "es");
  tabla->ajustarIdioma("es");
  auto etiqueta = [&](const char* nombre) { return hijo(nombre)->addComponent<engine::ui::Text>(); };
  engine::ui::Text* continuar = etiqueta("continuar");
  engine::ui::Text* vidas = etiqueta("Lives");
  engine::ui::Text* limpiar = etiqueta("limpiarRutaTexto");
  engine::GameObject* graficos = hijo("opcionesGraficas");
  engine::GameObject* estado = hijo("opcionesStatus");
  // The two pages start the opposite way round from the expected result, so both final checks
  // prove that the menu switched them.
  estado->setActive(false);
  world.createObject("menu")->addComponent<traducirMenuPlanetas>();
  pasos(1);
  EXPECT_EQ(continuar->text, engine::toUpper(tabla->continuar));
  EXPECT_EQ(vidas->text, tabla->vidas);  // not upper-cased
  EXPECT_EQ(limpiar->text, tabla->limpiar);
  EXPECT_FALSE(graficos->activeSelf());
  EXPECT_TRUE(estado->activeSelf());
}

}  // namespace
