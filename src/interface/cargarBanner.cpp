/*
 * Requests a top banner and keeps an optional strip object in step with it. start settles the
 * identifiers, starts the ads client and calls RequestBanner, which hides the strip, has
 * pedirBanner build and load the view, and shows the strip again once a banner is loaded.
 * quitarBanner undoes this, on demand or from onDestroy.
 */
#include "interface/cargarBanner.hpp"

engine::AdRequest cargarBanner::peticion(const engine::AdsConfig& config) {
  engine::AdRequestBuilder b;
  for (const auto& d : config.testDevices) b.addTestDevice(d);
  for (const auto& k : config.keywords) b.addKeyword(k);
  b.tagForChildDirectedTreatment(false);
  for (const auto& [clave, valor] : config.extras) b.addExtra(clave, valor);
  return b.build();
}

void cargarBanner::pedirBanner(std::unique_ptr<engine::BannerView>& banner, const std::string& unitId) {
  // The old view is told to destroy itself before the assignment below frees it, so a repeated
  // request replaces the banner.
  if (banner) banner->destroy();
  banner = std::make_unique<engine::BannerView>(unitId, engine::AdSize::SmartBanner, engine::AdPosition::Top);
  banner->onAdLoaded += [] { engine::logInfo("HandleAdLoaded event received"); };
  banner->onAdFailedToLoad += [](const engine::AdError& e) {
    engine::logInfo("HandleFailedToReceiveAd event received with message: ", e.message);
  };
  banner->onAdOpening += [] { engine::logInfo("HandleAdOpened event received"); };
  banner->onAdClosed += [] { engine::logInfo("HandleAdClosed event received"); };
  banner->onAdLeftApplication += [] { engine::logInfo("HandleAdLeftApplication event received"); };
  banner->loadAd(peticion(engine::Ads::config()));
}

void cargarBanner::start() {
  // Only empty identifiers are filled from the chosen set, so values given beforehand win. Both
  // must be settled before initialize and RequestBanner read them.
  const auto& ids = idsPublicador ? engine::Ads::config().publisherIds() : engine::Ads::config().testIds();
  if (appId.empty()) appId = ids.applicationId;
  if (adUnitId.empty()) adUnitId = ids.banner;
  engine::Ads::initialize(appId);
  RequestBanner();
}

void cargarBanner::RequestBanner() {
  // The strip goes dark before the new load, so after a failed load it stays hidden.
  if (engine::GameObject* v = vistaBanner.get()) v->setActive(false);
  pedirBanner(bannerView, adUnitId);
  // The handler keeps its own copy of the reference instead of this, and checks it for null at
  // each call.
  engine::Ref<engine::GameObject> vista = vistaBanner;
  if (bannerView && vista)
    bannerView->onAdLoaded += [vista] {
      if (engine::GameObject* v = vista.get()) v->setActive(true);
    };
}

void cargarBanner::quitarBanner() {
  if (bannerView) bannerView->destroy();
  // Leaves a null pointer, so onDestroy can run this again after an earlier removal without
  // destroying the banner twice.
  bannerView.reset();
  if (engine::GameObject* v = vistaBanner.get()) v->setActive(false);
}

void cargarBanner::onDestroy() { quitarBanner(); }

ENGINE_TYPE(cargarBanner) {
  t.field("appId", &cargarBanner::appId);
  t.field("adUnitId", &cargarBanner::adUnitId);
  t.field("idsPublicador", &cargarBanner::idsPublicador);
  t.field("vistaBanner", &cargarBanner::vistaBanner, engine::NotStored);
  t.op("RequestBanner", &cargarBanner::RequestBanner);
  t.op("quitarBanner", &cargarBanner::quitarBanner);
}
