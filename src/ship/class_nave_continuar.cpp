// The two ways out of game over: the continue prompt's "yes" (an interstitial
// ad, then the stage resumes with two lives and one continue fewer), and, with
// no continues left, the rewarded video whose reward is one life and a return
// to the galaxy map keeping the stage's items. Also the prompt's buttons, the
// countdown label and the pause of the game under a shown full-screen ad.
#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdio>

#include "engine/log.hpp"
#include "core/escena.hpp"
#include "engine/screen.hpp"
#include "engine/sequence.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/widgets.hpp"
#include "engine/world.hpp"
#include "interface/menuPausa.hpp"
#include "ship/class_nave.hpp"
#include "ship/class_nave_apoyo.hpp"
#include "ship/portadores.hpp"
#include "ship/ajustesNave.hpp"

using engine::GameObject;
using engine::Time;
using nave_apoyo::activar;

namespace {

// The button of a prompt object: on the object itself or on its first child that has one.
engine::ui::Button* botonDe(GameObject* o) {
  if (!o) return nullptr;
  if (auto* b = o->getComponent<engine::ui::Button>()) return b;
  return o->getComponentInChildren<engine::ui::Button>(true);
}

}  // namespace

std::string class_nave::textoCuentaAtras(double restante) {
  if (!(restante >= 0.0)) return {};
  char b[32];
  std::snprintf(b, sizeof b, " %.1f", restante);
  return b;
}

// ---- The game-over prompt's buttons ------------------------------------------------------

void class_nave::conectarBotonesGameOver() {
  if (auto* b = botonDe(yes.get())) b->onClick.addListener([this] { continuarMundo(); });
  if (auto* b = botonDe(no.get())) b->onClick.addListener([this] { rechazarContinuar(); });
  if (auto* b = botonDe(dimantePadre.get())) b->onClick.addListener([this] { mostrarVideoPremio(); });
}

void class_nave::rechazarContinuar() {
  if (!gameOver || anuncioEnPantalla_) return;
  // Back to the galaxy map through the loading scene; the map restores the
  // profile stored before the world was entered.
  engine::logInfo("class_nave: no continue; back to space");
  if (menuPausa* menu = menuPausa::deCamara()) {
    menu->salirAlEspacio();
    return;
  }
  engine::logWarning("class_nave: no pause menu on \"Main Camera\" to leave the stage by");
}

// ---- The continue ---------------------------------------------------------------------------

void class_nave::continuarMundo() {
  // One wait at a time, and only with a continue to spend.
  if (!gameOver || esperandoContinue_ || continues <= 0) return;
  esperandoContinue_ = true;
  activar(gameOverTexto, false);
  ShowInterstitial();
}

void class_nave::ShowInterstitial() { startSequence(esperaInterstitial()); }

engine::Sequence class_nave::esperaInterstitial() {
  co_await engine::waitRealtime(0.01);
  salirEspera_ = false;
  espera_de_5Seg = Time::timef() + CONST_ESPERA_DE_5SEG;
  // The deadline is game time; a game held at time scale 0 (or slowed down)
  // still resumes once as many real seconds have passed.
  const double limiteReal = Time::unscaledTime() + CONST_ESPERA_DE_5SEG;
  for (;;) {
    if (interstitial && interstitial->isLoaded()) {
      mostrarPantallaCompleta([this] { interstitial->show(); });
      continuarMundoII();
      co_return;
    }
    if (Time::timef() >= espera_de_5Seg || Time::unscaledTime() >= limiteReal) {
      continuarMundoII();
      salirEspera_ = true;
    }
    co_await engine::waitRealtime(0.01);
    if (salirEspera_) co_return;
  }
}

void class_nave::continuarMundoII() {
  esperandoContinue_ = false;
  if (!gameOver) return;  // resumed already
  moverSolo = false;
  activar(panelGameOver, false);
  activar(gameOverTexto, false);
  activar(continuar, false);
  activar(yes, false);
  activar(no, false);
  activar(dimantePadre, false);
  gameOver = false;
  colocarCuerpo(puntoRespawn());
  conteoShield = MAXSHIELD;
  conteoTurbo = static_cast<float>(MAXTURBO);
  energia = MAXENERGIA;
  conteotiempoInvencibilidadTexto = 1.0f;
  conteotiempoInvencibilidad = tiempoInvencibilidad;
  topetiempoInvencibilidadTexto = tiempoInvencibilidad * ajustesNave::PASOS_VENTANA_POR_SEGUNDO;
  activar(recuperacionInvencibilidad, true);
  invencible = true;
  vidas = 2;
  if (continues > 0) --continues;
  if (turboEncendido()) {
    sonarTurbo(false);
    desestirarTurbo();
    inabilitarTurbo = false;
  }
  // Limite.pausaControl stays 0: the landing approach stopped by the game over stays stopped.
  pintarEstatus();
}

// ---- The full-screen ad pause -----------------------------------------------------------

void class_nave::mostrarPantallaCompleta(const std::function<void()>& mostrar) {
  if (!anuncioEnPantalla_) {
    escalaAntesDelAnuncio_ = Time::timeScale();
    anuncioEnPantalla_ = true;
  }
  // The game waits under the ad: no physics step runs until it closes.
  Time::setTimeScale(0.0f);
  mostrar();
}

void class_nave::terminarPantallaCompleta() {
  if (!anuncioEnPantalla_) return;
  anuncioEnPantalla_ = false;
  Time::setTimeScale(escalaAntesDelAnuncio_);
}

void class_nave::HandleOnAdFailedToLoad(const engine::AdError& e) {
  engine::logInfo("HandleFailedToReceiveAd event received with message: ", e.message);
}

void class_nave::HandleInterstitialClosed() {
  engine::logInfo("HandleInterstitialClosed event received");
  terminarPantallaCompleta();
  // A new one, so that one is ready for the next continue.
  RequestInterstitial();
}

// ---- The rewarded video -------------------------------------------------------------------

void class_nave::mostrarVideoPremio() {
  if (!gameOver || anuncioEnPantalla_) return;
  ShowRewardedAd();
  activar(dimantePadre, false);
}

void class_nave::ShowRewardedAd() {
  if (rewardedAd && rewardedAd->isLoaded()) {
    videoVisto = false;
    mostrarPantallaCompleta([this] { rewardedAd->show(); });
  } else {
    engine::logInfo("Rewarded ad is not ready yet");
  }
}

void class_nave::HandleUserEarnedReward(const engine::AdReward& r) {
  videoVisto = true;
  engine::logInfo("HandleRewardedAdRewarded event received for ", r.amount, " ", r.type);
}

void class_nave::HandleRewardedAdFailedToShow(const engine::AdError& e) {
  engine::logInfo("HandleRewardedAdFailedToShow event received with message: ", e.message);
  terminarPantallaCompleta();
  videoVisto = false;
}

void class_nave::HandleRewardedAdClosed() {
  engine::logInfo("HandleRewardedAdClosed event received");
  activar(dimantePadre, false);
  terminarPantallaCompleta();
  const bool premio = videoVisto && !premioEntregado_;
  videoVisto = false;
  // Closed before its end: nothing changes, and the offer stays hidden (one
  // rewarded video per stage start).
  if (!premio) return;
  premioEntregado_ = true;
  vidas = 1;
  continues = 0;
  if (!escena::buscarTag(portadores::finalNivel)) portadores::crearFinalNivel();
  pasarValoresNaveAlsiguienteMenuPrincipal();
  regresarAEspacioConTodosLosItems();
}

void class_nave::HandleRewardedAdLoaded() { engine::logInfo("HandleRewardedAdLoaded event received"); }

void class_nave::regresarAEspacioConTodosLosItems() {
  if (menuPausa* menu = menuPausa::deCamara()) {
    menu->salirAlEspacioTodosLosItems();
    return;
  }
  engine::logWarning("class_nave: no pause menu on \"Main Camera\" to leave the stage by");
}

// ---- The house ad's panel ------------------------------------------------------------------

void class_nave::pintarPanelAnuncio() {
  // The desktop's house panel stands in for a full-screen ad while one is shown.
  std::optional<engine::OfflineAdsClient::HousePanel> panel;
  if (anuncioEnPantalla_)
    if (engine::OfflineAdsClient* offline = engine::Ads::offlineClient()) panel = offline->activePanel();
  if (!panelAnuncio) return;
  if (panelAnuncio->activeSelf() != panel.has_value()) panelAnuncio->setActive(panel.has_value());
  if (!panel) return;
  if (engine::Transform* premio = panelAnuncio->transform().find("marcoAnuncio/premioAnuncio"))
    premio->gameObject().setActive(panel->format == engine::AdFormat::Rewarded);
  if (engine::Transform* cuenta = panelAnuncio->transform().find("marcoAnuncio/cuentaAnuncio"))
    escena::ponerTexto(&cuenta->gameObject(),
                       std::to_string(static_cast<int>(std::ceil(std::max(0.0, panel->secondsLeft)))));
}

// ---- The countdown label -----------------------------------------------------------------

void class_nave::onGui() {
  const float ancho = static_cast<float>(engine::Screen::width());
  const float alto = static_cast<float>(engine::Screen::height());
  if (espera_de_5Seg <= 0.0f) return;  // no continue asked yet
  std::string texto = textoCuentaAtras(static_cast<double>(espera_de_5Seg) - Time::time());
  if (texto.empty()) return;
  engine::ui::GuiStyle estilo;
  estilo.alignment = engine::ui::TextAnchor::LowerRight;
  estilo.color = {0.0f, 0.0f, 0.5f, 1.0f};
  estilo.fontSize = static_cast<int>(alto * 0.03f);
  engine::ui::Gui::label({0.0f, 0.0f, ancho, alto}, texto, estilo);
}

// ---- The ads: made at start, each replaced when it closes ----------------------------

engine::AdRequest class_nave::CreateAdRequest() { return engine::AdRequestBuilder().build(); }

void class_nave::RequestInterstitial() {
  const std::string& unidad = engine::Ads::config().publisherIds().interstitial;
  engine::logInfo("adUnitId: ", unidad);
  interstitial.reemplazar(std::make_unique<engine::InterstitialAd>(unidad));
  auto& ad = *interstitial.ad;
  ad.onAdLoaded += [] { engine::logInfo("HandleInterstitialLoaded event received"); };
  ad.onAdFailedToLoad += [](const engine::AdError& e) {
    engine::logInfo("HandleInterstitialFailedToLoad event received with message: ", e.message);
  };
  ad.onAdOpening += [] { engine::logInfo("HandleInterstitialOpened event received"); };
  // A closed interstitial is replaced at once, so one is ready for the next continue.
  ad.onAdClosed += [this] { HandleInterstitialClosed(); };
  ad.onAdLeftApplication += [] { engine::logInfo("HandleInterstitialLeftApplication event received"); };
  ad.loadAd(CreateAdRequest());
}

void class_nave::CreateAndLoadRewardedAd() {
  rewardedAd.reemplazar(std::make_unique<engine::RewardedAd>(engine::Ads::config().publisherIds().rewarded));
  auto& ad = *rewardedAd.ad;
  ad.onAdLoaded += [this] { HandleRewardedAdLoaded(); };
  ad.onAdFailedToLoad += [](const engine::AdError& e) {
    engine::logInfo("HandleRewardedAdFailedToLoad event received with message: ", e.message);
  };
  ad.onAdOpening += [] { engine::logInfo("HandleRewardedAdOpening event received"); };
  ad.onAdFailedToShow += [this](const engine::AdError& e) { HandleRewardedAdFailedToShow(e); };
  ad.onUserEarnedReward += [this](const engine::AdReward& r) { HandleUserEarnedReward(r); };
  ad.onAdClosed += [this] { HandleRewardedAdClosed(); };
  ad.loadAd(CreateAdRequest());
}
