#pragma once
// A banner ad at the top of the screen, with the ad service's test
// identifiers from the ads configuration (or, for the loading scene, the
// game's own). Before its first frame it starts
// the ads client and requests the banner; the banner stays until the object
// goes. A banner that fails to load only logs why.
#include <memory>
#include <string>

#include "engine/ads.hpp"
#include "engine/engine.hpp"

class cargarBanner : public engine::Behaviour {
 public:
  std::string appId;     // empty: the configuration's test application id
  std::string adUnitId;  // empty: the configuration's test banner unit
  // The loading scene's banner takes the game's own identifiers instead.
  bool idsPublicador = false;
  // The strip that stands for the banner on screen (a house ad on the
  // desktop): shown while a banner is loaded, hidden when it goes. Optional.
  engine::Ref<engine::GameObject> vistaBanner;
  std::unique_ptr<engine::BannerView> bannerView;

  void start() override;
  void onDestroy() override;
  void RequestBanner();
  // Takes the banner off the screen now (the loading scene's continue tap).
  void quitarBanner();

  // The request every banner of the game sends: the configured test devices,
  // keywords and extras, not tagged for child-directed treatment.
  static engine::AdRequest peticion(const engine::AdsConfig& config);
  // Destroys `banner` if there is one, then creates, wires and loads a new
  // top smart banner for `unitId` (also used by the loading scene).
  static void pedirBanner(std::unique_ptr<engine::BannerView>& banner, const std::string& unitId);
};
