// class_nave: the interstitial and rewarded ads of the continue screen.
#include "ship/class_nave.hpp"

#include "engine/log.hpp"
#include "ship/class_nave_apoyo.hpp"

using engine::GameObject;
using engine::Ref;
using engine::Time;
using namespace nave_apoyo;

engine::AdRequest class_nave::CreateAdRequest() { return engine::AdRequestBuilder().build(); }

// Called again by HandleInterstitialClosed, so the replacement is made while the old ad's
// onAdClosed is still being raised. The handlers belong to one ad object, which is why each new ad
// gets the full set.
void class_nave::RequestInterstitial() {
  const std::string& unidad = engine::Ads::config().publisherIds().interstitial;
  engine::logInfo("adUnitId: ", unidad);
  interstitial.reemplazar(std::make_unique<engine::InterstitialAd>(unidad));
  auto& ad = *interstitial.ad;
  ad.onAdLoaded += [] { engine::logInfo("HandleInterstitialLoaded event received"); };
  // A failed load is only logged, with no retry here. The continue still goes through, because
  // esperaInterstitial stops waiting at its deadline.
  ad.onAdFailedToLoad += [](const engine::AdError& e) {
    engine::logInfo("HandleInterstitialFailedToLoad event received with message: ", e.message);
  };
  ad.onAdOpening += [] { engine::logInfo("HandleInterstitialOpened event received"); };
  // A closed interstitial is replaced at once, so one is ready for the next continue.
  ad.onAdClosed += [this] { HandleInterstitialClosed(); };
  ad.onAdLeftApplication += [] { engine::logInfo("HandleInterstitialLeftApplication event received"); };
  // Loading comes last so that no event can fire before its handler is attached.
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
  // An ad that could not be shown must still end the pause: the handler restores the time scale
  // and clears videoVisto.
  ad.onAdFailedToShow += [this](const engine::AdError& e) { HandleRewardedAdFailedToShow(e); };
  // Only records the reward in videoVisto; HandleRewardedAdClosed reads that flag and pays out.
  ad.onUserEarnedReward += [this](const engine::AdReward& r) { HandleUserEarnedReward(r); };
  ad.onAdClosed += [this] { HandleRewardedAdClosed(); };
  ad.loadAd(CreateAdRequest());
}
