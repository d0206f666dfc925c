// Score and continues, the continue prompt with its interstitial wait, the
// rewarded video at game over without continues, and the prompt's buttons.
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "core/datosEnEscenas.hpp"
#include "engine/ads.hpp"
#include "engine/screen.hpp"
#include "engine/settings.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/widgets.hpp"
#include "etapa_prueba.hpp"
#include "interface/menuPausa.hpp"
#include "ship/snapshot.hpp"

namespace {

// A settings file of the test's own and a scripted ads client, both put back afterwards.
struct Entorno {
  // As a member it is built before the constructor body, so reloadConfig() there runs with the
  // test's own settings already in place. It is destroyed after the destructor body, once the
  // client is gone.
  prueba::AjustesPropios ajustes{"continuar"};
  // Observes the client that Ads owns after setClient(), so tests can script it and close its ads.
  // It must not be used once another client is set.
  engine::ScriptedAdsClient* cliente = nullptr;
  Entorno() {
    engine::Ads::reloadConfig();
    auto c = std::make_unique<engine::ScriptedAdsClient>();
    cliente = c.get();
    engine::Ads::setClient(std::move(c));
  }
  // The time scale is global and a full-screen ad or a test can leave it at 0, which would stop
  // game time in the next test.
  ~Entorno() {
    engine::Ads::setClient(nullptr);
    engine::Time::setTimeScale(1.0f);
  }
  // Scripts are keyed by ad unit id, so interstitial() and rewarded() look their ids up in the
  // loaded configuration instead of repeating them.
  static const engine::AdIds& ids() { return engine::Ads::config().publisherIds(); }
  engine::ScriptedAdsClient::Script& interstitial() { return cliente->scripts[ids().interstitial]; }
  engine::ScriptedAdsClient::Script& rewarded() { return cliente->scripts[ids().rewarded]; }
};

// A stage with the pause menu and the map carrier, whose ship has `continues` continues.
struct EtapaGameOver : Entorno, EtapaPrueba {
  // The base order matters: Entorno installs the scripted client before EtapaPrueba builds the
  // stage, and on the way out the stage is destroyed while that client is still set.
  explicit EtapaGameOver(const std::function<void(Entorno&)>& guion = {})
      : Entorno(), EtapaPrueba("etapa_nave.json", nullptr, [](engine::World& w) {
          w.instantiate(engine::Template{"pasarObjetosParametros"}, glm::vec3(0), glm::quat(1, 0, 0, 0));
        }) {
    // The script is changed before the first step, so a latency or a missing fill already holds
    // when the stage runs its first frame.
    if (guion) guion(*this);
    world.find("Main Camera")->addComponent<menuPausa>();
    pasos(1);
  }
  // The ship dies with no life left.
  void gameOver(int continues) {
    nave->continues = continues;
    // A negative count of lives is what sends the ship into game over; the continues are set first
    // because the prompt chooses its buttons and text from them.
    nave->verficiarGameOver(-1);
  }
  // The lookup includes inactive objects, so a hidden object gives false. The name must exist,
  // since the result is dereferenced without a check.
  bool activo(const char* nombre) { return world.find(nombre, true)->activeInHierarchy(); }
  void pulsarBoton(const char* nombre) {
    engine::GameObject* o = world.find(nombre, true);
    auto* b = o->getComponent<engine::ui::Button>();
    // A fatal assertion in a helper leaves only the helper: the test goes on with the button not
    // pressed.
    ASSERT_TRUE(b) << nombre;
    b->press();
  }
  // Frames of 0.02 s until the game resumes (at most `limite`); the real seconds taken.
  double esperarReanudar(double limite = 10.0) {
    // Measured on the unscaled clock so that the loop also ends when the time scale is 0.
    // Returning does not prove that the game resumed, because the limit ends it too; callers check
    // gameOver.
    double t0 = engine::Time::unscaledTime();
    while (nave->gameOver && engine::Time::unscaledTime() - t0 < limite) world.step(0.02);
    return engine::Time::unscaledTime() - t0;
  }
};

// Runs a call once, inside the next frame's update pass.
struct LlamadaEnCuadro : engine::Behaviour {
  std::function<void()> f;
  void update() override {
    if (!f) return;
    // The function is moved out and the member cleared before the call. A moved-from std::function
    // has no specified content, so without the explicit nullptr the next update could call it
    // again.
    auto g = std::move(f);
    f = nullptr;
    g();
  }
};

}  // namespace

TEST(Continues, ElUmbralDaUnContinuePorLlamada) {
  struct Caso {
    int desde, hasta;
    // continuesGanados is the gain over the starting count, and umbral is the score the next
    // continue will need after the call.
    int continuesGanados, umbral;
  } casos[] = {
      {0, 14999, 0, 15000},      // below the threshold
      {14999, 15000, 1, 30000},  // reaching it counts
      {14999, 15001, 1, 30000},
      {14999, 31000, 1, 30000},  // two thresholds in one call: still one
  };
  for (const Caso& c : casos) {
    // Each case gets a fresh environment and stage, declared in this order so that the client
    // exists before the ship and outlives it.
    Entorno entorno;
    EtapaPrueba e;
    e.pasos(1);
    e.nave->score = c.desde;
    // The threshold is set by hand so each case starts from 15000. Score is assigned directly as
    // well, because setScore() could already award a continue.
    e.nave->puntajeContinues = 15000;
    int antes = e.nave->continues;
    e.nave->setScore(c.hasta);
    EXPECT_EQ(e.nave->score, c.hasta);
    EXPECT_EQ(e.nave->continues - antes, c.continuesGanados) << c.desde << " -> " << c.hasta;
    EXPECT_EQ(e.nave->puntajeContinues, c.umbral) << c.desde << " -> " << c.hasta;
  }
  // Past 30000 already: the next call above it wins the next one.
  Entorno entorno;
  EtapaPrueba e;
  e.pasos(1);
  e.nave->puntajeContinues = 15000;
  // This call passes both 15000 and 30000 but moves the threshold only to 30000. The later 31010
  // is therefore still above it, wins a second continue and moves it to 45000.
  e.nave->setScore(31000);
  int antes = e.nave->continues;
  e.nave->setScore(31010);
  EXPECT_EQ(e.nave->continues, antes + 1);
  EXPECT_EQ(e.nave->puntajeContinues, 45000);
}

TEST(Continues, UnInterstitialListoA1_2sSeMuestraYReanudaEnLaSiguienteConsulta) {
  // A latency of 1.2 s lies inside the 3 s wait, so the ad becomes ready while the ship is waiting
  // and not before the button is pressed.
  EtapaGameOver e([](Entorno& en) { en.interstitial().latencySeconds = 1.2; });
  ASSERT_FALSE(e.nave->interstitial->isLoaded());
  e.gameOver(2);
  double t0 = engine::Time::unscaledTime();
  e.pulsarBoton("yes");
  e.world.step(0.02);
  // One frame after YES the prompt is already hidden although the game has not resumed: waiting is
  // a state of its own between the prompt and play.
  EXPECT_TRUE(e.nave->esperandoContinue());
  EXPECT_FALSE(e.activo("GAME OVER"));
  e.esperarReanudar();
  double tomado = engine::Time::unscaledTime() - t0;
  EXPECT_GE(tomado, 1.15);
  // The upper bound separates a resume caused by the ad from one caused by the 3 s deadline; the
  // small margins around 1.2 s absorb whole frames.
  EXPECT_LT(tomado, 1.3);
  ASSERT_TRUE(e.cliente->showing());
  EXPECT_EQ(*e.cliente->showing(), e.nave->interstitial->id());
  // The wait is over even though the ad is still on screen, so the end of the wait does not depend
  // on the ad being closed.
  EXPECT_FALSE(e.nave->esperandoContinue());
}

TEST(Continues, SinInterstitialReanudaALos3SegundosDeJuego) {
  // With no fill the interstitial never becomes ready, which leaves the deadline as the only way
  // out of the wait.
  EtapaGameOver e([](Entorno& en) { en.interstitial().fill = false; });
  e.gameOver(1);
  double t0 = engine::Time::time();
  e.nave->continuarMundo();
  while (engine::Time::time() - t0 < 2.9) e.world.step(0.02);
  EXPECT_TRUE(e.nave->gameOver) << "still waiting at 2.9 s";
  // The countdown shows the seconds left with one decimal.
  EXPECT_EQ(class_nave::textoCuentaAtras(e.nave->espera_de_5Seg - engine::Time::time()).substr(0, 3), " 0.");
  while (e.nave->gameOver && engine::Time::time() - t0 < 4.0) e.world.step(0.02);
  EXPECT_FALSE(e.nave->gameOver);
  EXPECT_NEAR(engine::Time::time() - t0, 3.0, 0.05);
  EXPECT_FALSE(e.cliente->showing());
}

TEST(Continues, LaEsperaTerminaAunConLaEscalaDeTiempoEnCero) {
  EtapaGameOver e([](Entorno& en) { en.interstitial().fill = false; });
  e.gameOver(1);
  e.nave->continuarMundo();
  // Stopped after the wait has begun, so the deadline in game time can no longer be reached and
  // only real time can end the wait.
  engine::Time::setTimeScale(0.0f);
  double juego = engine::Time::time();
  double real = e.esperarReanudar(10.0);
  EXPECT_FALSE(e.nave->gameOver);
  EXPECT_NEAR(real, 3.0, 0.1);
  EXPECT_EQ(engine::Time::time(), juego) << "no game time passed at scale 0";
}

TEST(Continues, TrasUnContinueDosVidasUnContinueMenosEInvencible) {
  EtapaGameOver e([](Entorno& en) { en.interstitial().fill = false; });
  // These values differ from the ones expected after the continue, so the checks below can pass
  // only if the resume really writes each of them.
  e.nave->vidas = 0;
  e.nave->energia = 3;
  e.nave->Limite.pausaControl = 1;
  e.gameOver(3);
  EXPECT_TRUE(e.activo("yes"));
  EXPECT_TRUE(e.activo("no"));
  EXPECT_TRUE(e.activo("GAME OVER"));
  EXPECT_FALSE(e.activo("dimantePadre"));
  // The stage has no interstitial to show, so the helper steps through the full 3 s before the
  // ship is back.
  e.pulsarBoton("yes");
  e.esperarReanudar();
  class_nave& n = *e.nave;
  EXPECT_EQ(n.vidas, 2);
  // Started with 3 and paid exactly one for the two lives.
  EXPECT_EQ(n.continues, 2);
  EXPECT_TRUE(n.invencible);
  EXPECT_FALSE(n.moverSolo);
  EXPECT_EQ(n.energia, n.MAXENERGIA);
  EXPECT_EQ(n.conteoShield, n.MAXSHIELD);
  EXPECT_EQ(n.conteotiempoInvencibilidad, n.tiempoInvencibilidad);
  EXPECT_EQ(n.Limite.pausaControl, 0) << "the landing approach stays stopped";
  // The parked ship must be back at the respawn point, as game over moves it far out of the stage.
  EXPECT_EQ(n.transform().position(), n.puntoRespawn());
  EXPECT_TRUE(e.activo("recuperacionInvencibilidad"));
  for (const char* o : {"GAME OVER", "yes", "no", "continuar"}) EXPECT_FALSE(e.activo(o)) << o;
  // The HUD shows the new values at once.
  EXPECT_EQ(e.world.find("Vida", true)->getComponent<engine::ui::Text>()->text, "L: 2");
}

TEST(Continues, SiDosVecesOSinContinuesNoGastaDeMasNiEsperaDosVeces) {
  struct Caso {
    const char* nombre;
    int continues;
    // toques is the number of taps, one frame apart, so every tap after the first arrives while
    // the wait is already running.
    int toques;
    int quedan;
    bool reanuda;
  } casos[] = {{"one tap", 2, 1, 1, true}, {"two taps", 2, 2, 1, true}, {"five taps", 1, 5, 0, true},
               {"no continues left", 0, 1, 0, false}};
  for (const Caso& c : casos) {
    EtapaGameOver e([](Entorno& en) { en.interstitial().fill = false; });
    e.gameOver(c.continues);
    for (int i = 0; i < c.toques; ++i) {
      e.nave->continuarMundo();
      e.world.step(0.02);
    }
    // Four seconds is longer than the 3 s wait. With no continues the loop runs to this limit,
    // which shows that the tap started no wait at all.
    e.esperarReanudar(4.0);
    // Another tap after the resume does nothing either.
    e.nave->continuarMundo();
    e.world.step(0.02);
    EXPECT_EQ(e.nave->continues, c.quedan) << c.nombre;
    EXPECT_GE(e.nave->continues, 0) << c.nombre;
    EXPECT_EQ(!e.nave->gameOver, c.reanuda) << c.nombre;
    // A continue sets two lives however many taps there were; a refused one leaves the ship at 0.
    EXPECT_EQ(e.nave->vidas, c.reanuda ? 2 : 0) << c.nombre;
  }
}

TEST(Continues, ElJuegoNoCorreBajoUnAnuncioDePantallaCompleta) {
  EtapaGameOver e;  // the interstitial fills at once
  e.world.step(0.02);
  ASSERT_TRUE(e.nave->interstitial->isLoaded());
  e.gameOver(1);
  e.nave->continuarMundo();
  // Two frames are enough for the wait to find the loaded ad and put it on screen.
  e.world.step(0.02);
  e.world.step(0.02);
  ASSERT_TRUE(e.cliente->showing());
  EXPECT_FALSE(e.nave->gameOver) << "resumed at the poll that showed the ad";
  EXPECT_TRUE(e.nave->anuncioEnPantalla());
  // The game has left game over but stands still: the ad holds the time scale at 0 until it is
  // closed.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  double t = engine::Time::time();
  // P does nothing under the ad.
  engine::Input::setKey(engine::Key::P, true);
  // Fifty frames are one real second. Updates still run at scale 0, so the pause key is really
  // polled, yet the clock must not move at all, hence the exact comparison below.
  for (int i = 0; i < 50; ++i) e.world.step(0.02);
  engine::Input::setKey(engine::Key::P, false);
  EXPECT_EQ(engine::Time::time(), t);
  EXPECT_FALSE(e.nave->pausaMenu);
  // Copied before the ad closes, because closing replaces the ship's interstitial and its id with
  // it.
  engine::AdId mostrado = *e.cliente->showing();
  e.cliente->finishShowing(false);
  e.world.step(0.02);
  EXPECT_FALSE(e.nave->anuncioEnPantalla());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  for (int i = 0; i < 5; ++i) e.world.step(0.02);
  EXPECT_GT(engine::Time::time(), t);
  // The closed interstitial is replaced by a new one, loaded for the next continue.
  EXPECT_NE(e.nave->interstitial->id(), mostrado);
  EXPECT_TRUE(e.nave->interstitial->isLoaded());
}

TEST(Continues, SinContinuesSeOfreceElVideo) {
  EtapaGameOver e;
  e.gameOver(0);
  EXPECT_TRUE(e.activo("dimantePadre"));
  EXPECT_FALSE(e.activo("yes"));
  EXPECT_TRUE(e.activo("no"));
  // The layout depends on the offer: when the video takes the place of YES, NO moves to this local
  // position.
  EXPECT_EQ(e.world.find("no", true)->transform().localPosition(), glm::vec3(20.0f, -50.0f, 0.0f));
}

TEST(VideoPremio, CerradoAntesDeTiempoNoCambiaNadaYLaOfertaNoVuelve) {
  EtapaGameOver e;
  e.world.step(0.02);
  ASSERT_TRUE(e.nave->rewardedAd->isLoaded());
  // Kept to show later that the same ad object stays in place, meaning no second video was
  // requested.
  engine::AdId primero = e.nave->rewardedAd->id();
  e.gameOver(0);
  e.pulsarBoton("diamantazo");
  e.world.step(0.02);
  EXPECT_FALSE(e.activo("dimantePadre"));
  ASSERT_TRUE(e.cliente->showing());
  // The rewarded video stops the game in the same way as the interstitial does.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  e.cliente->finishShowing(false);  // closed early: no reward
  e.world.step(0.02);
  EXPECT_EQ(e.nave->vidas, 0);
  EXPECT_EQ(e.nave->continues, 0);
  EXPECT_TRUE(e.nave->gameOver);
  EXPECT_EQ(e.world.activeScene()->name(), "etapa");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // No snapshot may be written without the reward, or an abandoned video would change what the map
  // restores.
  EXPECT_FALSE(engine::settings().hasKey(snapshot::clave));
  // One rewarded video per stage start: none is loaded after it, the offer stays
  // hidden, and the prompt's NO is still there to leave by.
  for (int i = 0; i < 50; ++i) e.world.step(0.02);
  EXPECT_EQ(e.nave->rewardedAd->id(), primero);
  EXPECT_FALSE(e.activo("dimantePadre"));
  EXPECT_TRUE(e.activo("no"));
}

TEST(VideoPremio, VistoEntregaUnaVidaUnaSolaVezYVuelveAlEspacioConTodo) {
  EtapaGameOver e;
  e.world.step(0.02);
  e.gameOver(0);
  // Set after game over so that the snapshot can hold 4321 only if it is taken at the reward.
  e.nave->score = 4321;
  e.nave->mostrarVideoPremio();
  e.world.step(0.02);
  ASSERT_TRUE(e.cliente->showing());
  e.cliente->finishShowing(true);  // watched to the end: reward, then closed
  e.world.step(0.02);
  // The closing frame hands over and leaves; the stage-end carrier was made for it.
  EXPECT_EQ(engine::settings().getInt(snapshot::claveCargar, 0), 1);
  std::string guardado = engine::settings().getString(snapshot::clave);
  ASSERT_FALSE(guardado.empty());
  engine::Json j = engine::Json::parse(guardado);
  // The ship had 0 lives at game over and the reward adds one; continues stay at 0 because the
  // video gives a life, not a continue.
  EXPECT_EQ(j["vidas"], 1);
  EXPECT_EQ(j["continues"], 0);
  EXPECT_EQ(j["score"], 4321);
  EXPECT_EQ(e.world.activeScene()->name(), "escenaCargando");
  engine::GameObject* fin = e.world.findWithTag("pasarObjetosParametrosFinalNivel", true);
  ASSERT_TRUE(fin) << "the stage-end carrier survives the scene load";
  EXPECT_EQ(e.world.findAllWithTag("pasarObjetosParametrosFinalNivel", true).size(), 1u);
}

TEST(VideoPremio, UnCierreRepetidoNoEntregaDosVeces) {
  EtapaGameOver e;
  e.world.step(0.02);
  e.gameOver(0);
  // Both closes within one frame, as the ads client delivers its events (the
  // stage is left at the end of that frame).
  int trasPrimero = -1, trasSegundo = -1;
  auto* llamada = e.world.createObject("llamada")->addComponent<LlamadaEnCuadro>();
  // Capturing by reference works because the step below runs the call while these locals are still
  // in scope.
  llamada->f = [&] {
    e.nave->HandleUserEarnedReward({"vida", 1});
    e.nave->HandleRewardedAdClosed();
    trasPrimero = e.nave->vidas;
    // A value the reward would not produce by itself: if the second close delivered again, 7 would
    // be overwritten or raised.
    e.nave->vidas = 7;  // anything the stage did since
    e.nave->HandleUserEarnedReward({"vida", 1});
    e.nave->HandleRewardedAdClosed();
    trasSegundo = e.nave->vidas;
  };
  e.world.step(0.02);
  EXPECT_EQ(trasPrimero, 1);
  EXPECT_EQ(trasSegundo, 7);
  EXPECT_EQ(e.world.findAllWithTag("pasarObjetosParametrosFinalNivel", true).size(), 1u);
}

TEST(VideoPremio, SinVideoCargadoSoloSeEscondeLaOferta) {
  // An offer can be accepted without a loaded video. Nothing is shown then, so the time scale must
  // stay at 1, as no closing event would come to restore it.
  EtapaGameOver e([](Entorno& en) { en.rewarded().fill = false; });
  e.world.step(0.02);
  e.gameOver(0);
  e.nave->mostrarVideoPremio();
  e.world.step(0.02);
  EXPECT_FALSE(e.cliente->showing());
  EXPECT_FALSE(e.activo("dimantePadre"));
  EXPECT_TRUE(e.nave->gameOver);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(GameOver, NoVuelveAlMapaPorLaEscenaDeCarga) {
  EtapaGameOver e;
  e.gameOver(0);
  // NO takes the same loading scene and restore flag as the rewarded video, but without making the
  // stage-end carrier, which is how the two exits differ.
  e.pulsarBoton("no");
  e.world.step(0.02);
  EXPECT_EQ(e.world.activeScene()->name(), "escenaCargando");
  EXPECT_EQ(engine::settings().getInt(snapshot::claveCargar, 0), 1) << "the map restores the snapshot";
  EXPECT_FALSE(e.world.findWithTag("pasarObjetosParametrosFinalNivel", true)) << "the stage's pickups are lost";
}

TEST(GameOver, ElGameOverRepintaElHud) {
  EtapaGameOver e;
  e.nave->score = 987;
  e.gameOver(2);
  // Reads labels whether visible or not, because the test is about their text and not about which
  // ones are shown.
  auto texto = [&](const char* n) { return e.world.find(n, true)->getComponent<engine::ui::Text>()->text; };
  EXPECT_EQ(texto("Vida"), "L: 0");
  EXPECT_EQ(texto("Score"), "S: 987");
  EXPECT_EQ(texto("continuar"), class_nave::textoIdioma("continues") + " 2");
}

TEST(Continues, LaCuentaAtrasSeDibujaHastaElPlazo) {
  EtapaGameOver e([](Entorno& en) { en.interstitial().fill = false; });
  // Recognises the countdown by its alignment among the labels drawn. The pointer refers to an
  // element of Gui's list, so the test asks again after stepping instead of keeping it.
  auto cuenta = [&]() -> const engine::ui::GuiLabel* {
    for (const auto& l : engine::ui::Gui::labels())
      if (l.style.alignment == engine::ui::TextAnchor::LowerRight) return &l;
    return nullptr;
  };
  EXPECT_FALSE(cuenta()) << "nothing before a continue is asked";
  e.gameOver(1);
  e.nave->continuarMundo();
  e.world.step(0.02);
  e.world.step(0.02);
  const engine::ui::GuiLabel* l = cuenta();
  ASSERT_TRUE(l);
  // Two frames in, slightly less than 3 s are left, such as 2.96, so the text is rounded to one
  // decimal and not cut, which would give 2.9.
  EXPECT_EQ(l->text, " 3.0");
  EXPECT_EQ(l->style.color, (engine::Color{0.0f, 0.0f, 0.5f, 1.0f}));
  // The size follows the screen height and drops the fraction: a height of 720 gives 21.6 and so
  // 21.
  EXPECT_EQ(l->style.fontSize, static_cast<int>(static_cast<float>(engine::Screen::height()) * 0.03f));
  for (int i = 0; i < 60; ++i) e.world.step(0.02);
  ASSERT_TRUE(cuenta());
  // Sixty frames are 1.2 s, leaving about 1.78 s, shown as 1.8.
  EXPECT_EQ(cuenta()->text, " 1.8");
  // Another 2 s brings the total past 3.2 s, clearly beyond the deadline.
  for (int i = 0; i < 100; ++i) e.world.step(0.02);
  EXPECT_FALSE(cuenta()) << "nothing once the deadline has passed";
}

// The game-over prompt stands on its panel: the question always (its count
// only while continues are left), YES only with a continue to spend, NO
// always, the video offer without continues, every part inside the panel.
TEST(GameOver, ElAvisoSobreSuPanelConLaPreguntaSiempre) {
  struct Caso {
    int continues;
    bool si, video;
    // The text after the caption. With no continues it is a single space and no number, so the
    // caption keeps its trailing space.
    std::string pregunta;
  } casos[] = {{2, true, false, " 2"}, {1, true, false, " 1"}, {0, false, true, " "}};
  for (const Caso& c : casos) {
    // The size is fixed before the stage is built, so the rectangles compared below come from a
    // known screen.
    engine::Screen::setSize(1280, 720);
    EtapaGameOver e;
    e.gameOver(c.continues);
    e.world.step(0.02);
    ASSERT_TRUE(e.world.find("panelGameOver", true)) << c.continues;
    EXPECT_TRUE(e.activo("panelGameOver")) << c.continues;
    EXPECT_TRUE(e.activo("continuar")) << c.continues;
    EXPECT_EQ(e.world.find("continuar", true)->getComponent<engine::ui::Text>()->text, class_nave::textoIdioma("continues") + c.pregunta) << c.continues;
    EXPECT_EQ(e.activo("yes"), c.si) << c.continues;
    EXPECT_TRUE(e.activo("no")) << c.continues;
    EXPECT_EQ(e.activo("dimantePadre"), c.video) << c.continues;
    auto rect = [&](const char* n) {
      return e.world.find(n, true)->getComponent<engine::ui::RectTransform>()->worldRect();
    };
    const engine::ui::Rect panel = rect("panelGameOver");
    for (const char* n : {"GAME OVER", "continuar", "yes", "no", "infoVideo", "diamantazo"}) {
      // Hidden parts are skipped: each case shows a different set, and only what is visible has to
      // fit the panel.
      if (!e.world.find(n, true)->activeInHierarchy()) continue;
      const engine::ui::Rect r = rect(n);
      // Both rectangles are aligned to the axes, so holding the two opposite corners means holding
      // the whole part.
      EXPECT_TRUE(panel.contains(r.min()) && panel.contains(r.max())) << n << " with " << c.continues;
    }
    // Back in play the panel goes with the prompt.
    if (c.continues > 0) {
      e.pulsarBoton("yes");
      e.esperarReanudar();
      EXPECT_FALSE(e.activo("panelGameOver")) << c.continues;
    }
  }
}

// On the desktop the interstitial is a house ad on a canvas of its own, drawn
// over every other one, with its seconds left; the rewarded one says what it gives.
TEST(GameOver, ElAnuncioDeLaCasaTienePanelPropio) {
  struct Caso {
    const char* nombre;
    int continues;
    bool premio;
  } casos[] = {{"interstitial", 2, false}, {"rewarded video", 0, true}};
  for (const Caso& c : casos) {
    // This test sets up its own settings and client instead of using EtapaGameOver, whose scripted
    // client would draw no panel.
    prueba::AjustesPropios ajustes{"anuncio_casa"};
    engine::Ads::reloadConfig();
    engine::Ads::setClient(std::make_unique<engine::OfflineAdsClient>(engine::Ads::config()));
    EtapaPrueba e("etapa_nave.json", nullptr, [](engine::World& w) {
      w.instantiate(engine::Template{"pasarObjetosParametros"}, glm::vec3(0), glm::quat(1, 0, 0, 0));
    });
    e.world.find("Main Camera")->addComponent<menuPausa>();
    e.pasos(1);
    // The ads load in real seconds.
    for (int i = 0; i < 400 && !(e.nave->interstitial->isLoaded() && e.nave->rewardedAd->isLoaded()); ++i) {
      ::usleep(10000);
      e.world.step(0.02);
    }
    ASSERT_TRUE(e.nave->interstitial->isLoaded() && e.nave->rewardedAd->isLoaded()) << c.nombre;
    e.nave->continues = c.continues;
    e.nave->verficiarGameOver(-1);
    if (c.continues > 0) {
      e.nave->continuarMundo();
    } else {
      e.nave->mostrarVideoPremio();
    }
    for (int i = 0; i < 5; ++i) e.world.step(0.02);
    engine::GameObject* panel = e.world.find("panelAnuncio", true);
    ASSERT_TRUE(panel) << c.nombre;
    EXPECT_TRUE(panel->activeInHierarchy()) << c.nombre;
    // Returns a marker instead of an empty string for a missing label; its letters then fail the
    // digits check below.
    auto texto = [&](const char* ruta) {
      engine::Transform* t = panel->transform().find(ruta);
      auto* x = t ? t->gameObject().getComponent<engine::ui::Text>() : nullptr;
      return x ? x->text : std::string("<none>");
    };
    const std::string cuenta = texto("marcoAnuncio/cuentaAnuncio");
    // Needed beside the next check, because an empty text contains no character outside the digits
    // and would pass it.
    EXPECT_FALSE(cuenta.empty()) << c.nombre;
    EXPECT_EQ(cuenta.find_first_not_of("0123456789"), std::string::npos) << cuenta;
    EXPECT_EQ(panel->transform().find("marcoAnuncio/premioAnuncio")->gameObject().activeInHierarchy(), c.premio)
        << c.nombre;
    auto lienzos = e.world.system<engine::ui::UiSystem>().rootCanvases();
    ASSERT_FALSE(lienzos.empty());
    // rfind() with position 0 matches only at the start, so this is a prefix test. The last canvas
    // in the list is the one drawn on top.
    EXPECT_EQ(lienzos.back()->gameObject().name().rfind("CanvasAnuncio", 0), 0u) << c.nombre << ": drawn over every canvas";
    // Closed, the panel goes.
    engine::Ads::offlineClient()->closePanel();
    for (int i = 0; i < 5; ++i) e.world.step(0.02);
    // The same object is asked again: closing deactivates the panel and does not destroy it.
    EXPECT_FALSE(panel->activeInHierarchy()) << c.nombre;
    engine::Ads::setClient(nullptr);
    engine::Time::setTimeScale(1.0f);
  }
}
