// The graphics toggles, the looping audio, the command base room's labels,
// the closing scene and the loading scene's banner, and where the title-side
// behaviours sit in the scenes so they act in play.
#include <filesystem>

#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "engine/ads.hpp"
#include "engine/audio.hpp"
#include "engine/ui/widgets.hpp"
#include "galaxy_map/cheats.hpp"
#include "title/nowLoading.hpp"
#include "interface/activarAudio.hpp"
#include "interface/cargarBanner.hpp"
#include "interface/class_idiomas.hpp"
#include "interface/menuOpciones.hpp"
#include "interface/musicas.hpp"
#include "interface/salirAplicacion.hpp"
#include "interface/sonidos.hpp"
#include "ship/itemsNave.hpp"
#include "ship/limpiezaObjetos.hpp"
#include "ship/salvarCargar.hpp"

namespace {

// Both members are built before SetUp runs and destroyed in reverse order after TearDown, so the
// world outlives ajustes_. Tests that need a world with a shorter life than the fixture's make
// their own.
class Opciones : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogQuiet(true);
  }
  void TearDown() override {
    engine::setLogQuiet(false);
  }
  std::string textoDe(const char* nombre) {
    engine::GameObject* o = world.find(nombre, true);
    auto* t = o ? o->getComponentInChildren<engine::ui::Text>(true) : nullptr;
    return t ? t->text : std::string("<none>");
  }
  engine::World world;
  prueba::AjustesPropios ajustes_{"opciones"};
};

TEST_F(Opciones, EachGraphicsToggleHidesThenShowsItsTagAndStoresNothing) {
  auto etiquetado = [&](const char* nombre, const char* tag) {
    engine::GameObject* o = world.createObject(nombre);
    o->setTag(tag);
    return o;
  };
  engine::GameObject* estrella1 = etiquetado("estrella1", "estrellas");
  engine::GameObject* estrella2 = etiquetado("estrella2", "estrellas");
  engine::GameObject* sol = etiquetado("sol", "sol");
  engine::GameObject* polvo = etiquetado("polvo", "polvoCosmico");
  engine::GameObject* niebla = etiquetado("niebla", "neblina");
  engine::GameObject* cabina = etiquetado("cabina", "cabinaInterna");
  engine::GameObject* puntero = etiquetado("puntero", "pointer");
  auto* m = world.createObject("opciones")->addComponent<menuOpciones>();
  world.step(0.02);

  // Each row pairs a menu method with the objects carrying its tag. The star row has two, which
  // proves that a press reaches every object with the tag and not just the first one found.
  const struct {
    void (menuOpciones::*op)();
    std::vector<engine::GameObject*> objetos;
  } casos[] = {{&menuOpciones::revisaEstrellas, {estrella1, estrella2}},
               {&menuOpciones::revisaSol, {sol}},
               {&menuOpciones::revisaPolvoCosmico, {polvo}},
               {&menuOpciones::revisaNeblina, {niebla}},
               {&menuOpciones::revisaCabina, {cabina}},
               {&menuOpciones::revisaPointer, {puntero}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.objetos[0]->name());
    (m->*c.op)();
    for (auto* o : c.objetos) EXPECT_FALSE(o->activeSelf()) << "the first press hides";
    // The other rows must be visible at this point, which holds because each pass ends with a
    // second press that restores its own objects. Only the first object of each other row is
    // looked at.
    for (const auto& otro : casos) {
      if (&otro != &c) {
        EXPECT_TRUE(otro.objetos[0]->activeSelf()) << "only its own tag changes";
      }
    }
    (m->*c.op)();
    for (auto* o : c.objetos) EXPECT_TRUE(o->activeSelf()) << "the next press shows them again";
  }
  // The objects were looked up once, at the first press: a later one is not touched.
  engine::GameObject* tarde = etiquetado("estrellaTarde", "estrellas");
  // This is the third press for the stars: the first hid them, the second showed them, so this one
  // hides again. estrella1 going off proves the press acted, and tarde staying on proves the tag
  // was not searched again.
  m->revisaEstrellas();
  EXPECT_TRUE(tarde->activeSelf());
  EXPECT_FALSE(estrella1->activeSelf());
  for (const char* clave : {"estrellas", "sol", "polvoCosmico", "neblina", "cabinaInterna", "pointer", "checkEstrellas"})
    EXPECT_FALSE(engine::settings().hasKey(clave)) << "nothing of the graphics toggles is stored";
  m->IrATestProcedural();  // the development scene is not shipped: nothing happens
  world.step(0.02);
  // The menu object was not marked to survive a load, so finding it after a step shows that no
  // other scene took over.
  EXPECT_NE(world.find("opciones"), nullptr);
}

TEST_F(Opciones, LoopingAudioPlaysItsOwnSource) {
  engine::GameObject* o = world.createObject("musicaFinal");
  auto* a = o->addComponent<engine::AudioSource>();
  a->clip = "music";
  // Both flags start false, so the playing, looping and awake states checked below can only come
  // from activarAudio.
  a->playOnAwake = false;
  a->loop = false;
  o->addComponent<activarAudio>();
  // Adding the component is not enough to start the sound; it takes the first step of the world.
  EXPECT_FALSE(a->isPlaying());
  world.step(0.02);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(a->loop);
  EXPECT_TRUE(a->playOnAwake);
}

TEST_F(Opciones, TheClosingSceneSpeaksThePlayersLanguageAndLeadsToTheTitle) {
  ASSERT_NE(engine::World::sceneIndex("escenaJuegoTerminado"), -1) << "in the scene list";
  const struct {
    const char* idioma;
    const char* fin;
    const char* titulo;
  } casos[] = {{"es", "¿CONTINUARA? \n FIN PARTE 1", "AL TITULO"},
               {"en", "TO BE CONTINUE? \n END PART 1", "TO TITLE"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    // The language is stored before the load because the scene's labels are expected to follow the
    // setting as it opens. The second pass loads the same scene again in the same world, so it
    // also shows that no Spanish label is left over.
    engine::settings().setString("IdiomaElegido", c.idioma);
    ASSERT_TRUE(world.loadScene("escenaJuegoTerminado"));
    world.stepFixedFrames(2);
    EXPECT_EQ(textoDe("finJuegoContinuara"), c.fin);
    EXPECT_EQ(textoDe("totitle"), c.titulo);
    engine::GameObject* camara = world.find("Main Camera");
    ASSERT_NE(camara, nullptr);
    EXPECT_TRUE(camara->getComponent<engine::AudioSource>()->isPlaying()) << "its music loops";
  }
  // The sound button switches every source off and stores the shared switch.
  engine::GameObject* boton = world.find("sonido", true);
  ASSERT_NE(boton, nullptr);
  ASSERT_NE(boton->getComponent<sonidos>(), nullptr);
  boton->getComponent<engine::ui::Button>()->press();
  // The fallback of -1 keeps a switch that was never stored apart from one stored as 0, so this
  // passes only if the press wrote the value.
  EXPECT_EQ(engine::settings().getInt("CamAudiolistener", -1), 0);
  EXPECT_FALSE(world.find("Main Camera")->getComponent<engine::AudioSource>()->enabled());

  world.dontDestroyOnLoad(world.createObject("Intro"));
  // Time is stopped on purpose: the scale of 1 checked at the end then proves that the way to the
  // title sets it running again.
  engine::Time::setTimeScale(0.0f);
  // The button is bound to the title exit (pressed from outside a step, the
  // load would replace the button under its own click).
  const auto& llamadas = world.find("botonTitulo", true)->getComponent<engine::ui::Button>()->onClick.calls;
  // First the carried planet is let go of, then the title.
  ASSERT_EQ(llamadas.size(), 2u);
  EXPECT_EQ(llamadas[0].operation, "borradoGameobjectInnecesarios");
  EXPECT_EQ(llamadas[1].operation, "irMenuMain");
  ASSERT_TRUE(llamadas[1].target);
  llamadas[1].target->getComponent<salirAplicacion>()->irMenuMain();
  world.step(0.02);
  EXPECT_EQ(world.activeScene()->name(), "menuPrincipal");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Opciones, TheLoadingSceneShowsTheGamesOwnBannerUntilTheTap) {
  auto scripted = std::make_unique<engine::ScriptedAdsClient>();
  // Ownership moves to engine::Ads on the next line, so this plain pointer is kept to inspect the
  // client's records. It is valid only until setClient replaces the client at the end of the test.
  auto* cliente = scripted.get();
  engine::Ads::setClient(std::move(scripted));
  {
    // This world has its own block so that it is destroyed, with its banner, while the scripted
    // client is still installed. Resetting the client first would leave the banner's teardown
    // without the client it was created on.
    engine::World w;
    engine::GameObject* menu = w.instantiate(engine::Template{"pasarObjetosParametrosMenuPrincipal"});
    ASSERT_NE(menu, nullptr);
    menu->setName("pasarObjetosParametrosMenuPrincipal");
    w.dontDestroyOnLoad(menu);
    ASSERT_TRUE(w.loadScene("escenaCargando"));
    w.stepFixedFrames(2);
    auto* banner = w.findObjectOfType<cargarBanner>();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->bannerView);
    const auto* s = cliente->state(banner->bannerView->id());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->unitId, engine::Ads::config().publisherIds().banner);
    EXPECT_EQ(s->position, engine::AdPosition::Top);
    // The id is copied now because the tap is expected to remove the banner, and the client's
    // record still has to be looked up afterwards.
    const auto id = banner->bannerView->id();
    engine::GameObject* tira = w.find("bannerCasa", true);
    ASSERT_NE(tira, nullptr);
    // The banner does not appear at once: the ad client is pumped and the world stepped in turn
    // until the strip shows. The limit is 20 rounds of 0.1, 2.0 in total, so a banner that never
    // loads fails the check below instead of hanging the test.
    for (int i = 0; i < 20 && !tira->activeSelf(); ++i) {
      engine::Ads::pump(0.1);
      w.stepFixedFrames(1);
    }
    EXPECT_TRUE(tira->activeSelf()) << "the loaded banner shows at the top";
    auto* carga = w.findObjectOfType<nowLoading>();
    ASSERT_NE(carga, nullptr);
    // The tap is made only after the loading scene reports that it has finished, with a cap of 200
    // frames so the wait always ends.
    for (int i = 0; i < 200 && !carga->cargaTerminada; ++i) w.stepFixedFrames(1);
    carga->quitarlaPantallaCarga();
    // The tap has two effects to check: the client no longer holds a record under the id, and the
    // strip in the scene is hidden. No step runs in between, so both happen inside the call.
    EXPECT_EQ(cliente->state(id), nullptr) << "the tap takes the banner away";
    EXPECT_FALSE(tira->activeSelf());
  }
  engine::Ads::setClient(nullptr);
}

TEST_F(Opciones, TheRoomLabelsSpeakTheTextTable) {
  engine::GameObject* tabla = world.instantiate(engine::Template{"interfaz/objetoIdioma"});
  ASSERT_NE(tabla, nullptr);
  tabla->setName("objetoIdioma");
  auto* idiomas = tabla->getComponent<class_idiomas>();
  // The table is set to Spanish before salvarCargar exists, since that component copies the texts
  // and the language from it during the step.
  idiomas->ajustarIdioma("es");
  for (const char* n : {"vender", "libreria", "nombreLibreria", "salvar"})  // no "cargar": skipped
    world.createObject(n)->addComponent<engine::ui::Text>()->setText("?");
  auto* s = world.createObject("sala")->addComponent<salvarCargar>();
  world.step(0.02);
  EXPECT_EQ(textoDe("vender"), idiomas->sell);
  EXPECT_EQ(textoDe("libreria"), idiomas->libreria);
  EXPECT_EQ(textoDe("nombreLibreria"), idiomas->libreria);
  EXPECT_EQ(textoDe("salvar"), idiomas->salvar);
  EXPECT_EQ(s->idiomaSeleccionado, "es");
  // Guards the comparisons above: if the table itself held the placeholder, an untouched label
  // would match it.
  EXPECT_NE(idiomas->salvar, "?");
}

// Where the Parts put them: the cleaner on the title, and on the galaxy map the
// cheat field, the music button, the graphics toggles, save and load.
TEST_F(Opciones, TitleSideBehavioursActInTheirScenes) {
  // A stale map carrier left by an earlier run is cleaned when the title opens.
  engine::GameObject* viejo = world.instantiate(engine::Template{"pasarObjetosParametros"});
  ASSERT_NE(viejo, nullptr);
  viejo->setName("pasarObjetosParametros");
  // Surviving the load matters here: otherwise the scene change alone would remove the carrier and
  // the check would say nothing about the cleaner.
  world.dontDestroyOnLoad(viejo);
  engine::Ref<engine::GameObject> ref(viejo);
  world.dontDestroyOnLoad(world.createObject("Intro"));
  ASSERT_TRUE(world.loadScene("menuPrincipal"));
  world.stepFixedFrames(1);
  EXPECT_NE(world.findObjectOfType<limpiezaObjetos>(true), nullptr);
  // The Ref turns false once its object is destroyed, which the plain pointer viejo could not
  // tell.
  EXPECT_FALSE(ref) << "no stale carrier routes a new game";

  ASSERT_TRUE(world.loadScene("mapa_planetario"));
  world.stepFixedFrames(2);
  // This is a different object from the stale carrier above, which is already gone; it holds the
  // profile that the cheat must change.
  itemsNave* perfil = world.find("pasarObjetosParametros")->getComponent<itemsNave>();
  ASSERT_NE(perfil, nullptr);
  // The music switch started on and stored it.
  engine::GameObject* sonido = world.find("sonido", true);
  ASSERT_NE(sonido, nullptr);
  EXPECT_NE(sonido->getComponent<musicas>(), nullptr);
  EXPECT_EQ(engine::settings().getInt("CamAudiolistener", -1), 1);
  // The cheat field of the pause menu grants to the map's profile.
  auto* truco = world.findObjectOfType<cheats>(true);
  ASSERT_NE(truco, nullptr);
  // The pause canvas has to be active first, because the graphics panel counts as active in the
  // hierarchy only when all its parents are too.
  world.find("canvasPausaMapa", true)->setActive(true);
  world.find("botonGraficos", true)->getComponent<engine::ui::Button>()->press();
  world.stepFixedFrames(1);
  ASSERT_TRUE(world.find("opcionesGraficas", true)->activeInHierarchy());
  auto* campo = world.find("InputFieldCheat", true)->getComponent<engine::ui::InputField>();
  ASSERT_NE(campo, nullptr);
  // The count is taken just before the code is entered, so the check measures the change and does
  // not depend on how many missiles the map gives at the start.
  const int misiles = perfil->Misiles();
  campo->setText("381_Tablas");
  world.find("botonTruco", true)->getComponent<engine::ui::Button>()->press();
#ifdef NDEBUG
  EXPECT_EQ(perfil->Misiles(), misiles) << "a release build keeps the codes off";
#else
  // An accepted code adds exactly 200 missiles and empties the field.
  EXPECT_EQ(perfil->Misiles(), misiles + 200);
  EXPECT_EQ(campo->text(), "");
#endif
  // A graphics toggle hides the map's stars.
  engine::GameObject* estrellas = world.find("fondoEstrellas", true);
  ASSERT_NE(estrellas, nullptr);
  // The change goes through the toggle widget, not through menuOpciones directly, so it also tests
  // the scene's binding. The stars are hidden within the call, with no step needed.
  world.find("toggle_stars", true)->getComponent<engine::ui::Toggle>()->setIsOn(false, true);
  EXPECT_FALSE(estrellas->activeSelf());
  // Save in the command base room writes the snapshot.
  world.find("CameraLoadSave", true)->setActive(true);
  // One frame runs after the room is switched on, so its components can start before the button is
  // pressed.
  world.stepFixedFrames(1);
  world.find("botonSalvar", true)->getComponent<engine::ui::Button>()->press();
  EXPECT_TRUE(engine::settings().hasKey("dataAntesEntrarPlanetaItemsNave"));
}

TEST_F(Opciones, EveryStageCarriesTheMusicButtonFromItsStart) {
  for (const char* escena : {"asteroides", "planeta"}) {
    SCOPED_TRACE(escena);
    // Set on every pass, because the press at the end of the previous one leaves the switch at 1.
    // Each stage therefore opens with sound off, and one press must take the stored value from 0
    // to 1.
    engine::settings().setInt("CamAudiolistener", 0);
    ASSERT_TRUE(world.loadScene(escena));
    world.stepFixedFrames(1);
    engine::GameObject* boton = world.find("sonido", true);
    ASSERT_NE(boton, nullptr);
    auto* m = boton->getComponent<musicas>();
    ASSERT_NE(m, nullptr);
    // The field tells what the next press will do, not whether sound is playing now: with 0 stored
    // it reads true.
    EXPECT_TRUE(m->sonido) << "started off, so the next press switches the sound on";
    boton->getComponent<engine::ui::Button>()->press();
    EXPECT_EQ(engine::settings().getInt("CamAudiolistener", -1), 1);
  }
}

}  // namespace
