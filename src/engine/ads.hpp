#pragma once
// Ads: banners, interstitials and rewarded videos behind one client interface.
//
// Game code creates ad objects (BannerView, InterstitialAd, RewardedAd) and
// subscribes to their events; the ad client behind them does the work:
//
//   OfflineAdsClient   the desktop build's client (the default): no network;
//                      every load fills after a short delay and "showing" puts
//                      up a house panel that the front end draws
//                      (activePanel / visibleBanners). A full-screen panel
//                      closes by closePanel() or by itself after a few real
//                      seconds; a rewarded one grants its reward only when it
//                      ran to its end.
//   ScriptedAdsClient  tests: fills, failures and latencies (frames or real
//                      seconds) set per ad unit; shows end when the test says.
//
// Events are queued and delivered by Ads::pump(), which the AdsSystem calls
// once a frame (after update) with real seconds: never from inside the call
// that caused them, and an event posted while events are delivered waits for
// the next pump. Events of a destroyed ad object are dropped.
//
// Identifiers (application and ad unit ids, test devices) come from
// resources/config/ads.json through Ads::config(); code holds none.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/world.hpp"

namespace engine {

using AdId = uint64_t;

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class AdSize { Banner, SmartBanner, LargeBanner, MediumRectangle, FullBanner, Leaderboard };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdError {
  std::string message;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

struct AdRequest {
  enum class Gender { Unknown, Male, Female };
  std::vector<std::string> testDevices;
  std::vector<std::string> keywords;
  Gender gender = Gender::Unknown;
  std::optional<std::array<int, 3>> birthday;  // year, month, day
  std::optional<bool> childDirected;
  std::map<std::string, std::string> extras;
};

class AdRequestBuilder {
 public:
  AdRequestBuilder& addTestDevice(std::string id);
  AdRequestBuilder& addKeyword(std::string word);
  AdRequestBuilder& setGender(AdRequest::Gender g);
  AdRequestBuilder& setBirthday(int year, int month, int day);
  AdRequestBuilder& tagForChildDirectedTreatment(bool on);
  AdRequestBuilder& addExtra(std::string key, std::string value);
  AdRequest build() const { return r_; }

 private:
  AdRequest r_;
};

// A list of handlers; `ad.onAdLoaded += [](){...};`
template <class... A>
class AdEvent {
 public:
  using Handler = std::function<void(const A&...)>;
  AdEvent& operator+=(Handler h) {
    if (h) handlers_.push_back(std::move(h));
    return *this;
  }
  void clear() { handlers_.clear(); }
  size_t size() const { return handlers_.size(); }
  void fire(const A&... a) const {
    auto copy = handlers_;  // a handler may subscribe more
    for (auto& h : copy) h(a...);
  }

 private:
  std::vector<Handler> handlers_;
};

enum class AdEventKind { Loaded, FailedToLoad, Opening, Closed, LeftApplication, FailedToShow, EarnedReward };
const char* adEventName(AdEventKind k);

// --- Configuration --------------------------------------------------------------

struct AdIds {
  std::string applicationId, banner, interstitial, rewarded;
};

struct AdsConfig {
  AdIds publisher;  // the game's own ids
  AdIds test;       // the ad service's test ids
  std::vector<std::string> testDevices;
  // Targeting added to banner requests ("targeting": {"keywords": [...],
  // "extras": {"key": "value"}}); empty by default, and never personal data.
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;
  bool useTestIds = false;  // development builds: publisherIds() answers the test ids
  // Offline client.
  double fillSeconds = 0.5;
  double interstitialSeconds = 5;
  double rewardedSeconds = 5;
  AdReward reward{"reward", 1};

  const AdIds& publisherIds() const { return useTestIds ? test : publisher; }
  const AdIds& testIds() const { return test; }
  // Missing members keep their defaults; a wrong type is an error (nothing taken).
  static std::optional<AdsConfig> parse(const Json& j, std::string& error);
};

// --- The client interface ---------------------------------------------------------

class AdsClient {
 public:
  virtual ~AdsClient() = default;
  virtual const char* name() const = 0;
  virtual void initialize(const std::string& applicationId) = 0;
  virtual void create(AdId id, AdFormat format, const std::string& unitId, AdSize size, AdPosition position) = 0;
  virtual void load(AdId id, const AdRequest& request) = 0;
  virtual bool isLoaded(AdId id) const = 0;
  virtual void show(AdId id) = 0;
  virtual void hide(AdId id) = 0;  // banners
  virtual void destroy(AdId id) = 0;
  // Once a pump, before the events are delivered.
  virtual void update(double realSeconds) = 0;

 protected:
  // Queues an event for delivery at the next pump.
  static void post(AdId id, AdEventKind kind, std::string message = {}, AdReward reward = {});
};

// State kept by the two built-in clients.
class SimulatedAdsClient : public AdsClient {
 public:
  enum class Phase { Idle, Loading, Loaded, Showing, Shown };
  struct AdState {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    AdSize size = AdSize::Banner;
    AdPosition position = AdPosition::Top;
    Phase phase = Phase::Idle;
    bool fills = true;
    std::string error;
    double secondsLeft = 0;
    int framesLeft = 0;
    bool bannerHidden = false;
    double showSeconds = 0;  // time shown so far
    double showLength = 0;   // 0: until ended by a call
    int loads = 0;
    AdRequest lastRequest;
  };

  void initialize(const std::string& applicationId) override;
  void create(AdId id, AdFormat format, const std::string& unitId, AdSize size, AdPosition position) override;
  void load(AdId id, const AdRequest& request) override;
  bool isLoaded(AdId id) const override;
  void show(AdId id) override;
  void hide(AdId id) override;
  void destroy(AdId id) override;
  void update(double realSeconds) override;

  // The full-screen ad being shown, if any.
  std::optional<AdId> showing() const { return showing_; }
  // Ends the full-screen ad: watched to the end grants a rewarded ad's reward.
  void finishShowing(bool watchedToEnd);
  // The viewer taps the ad and leaves for its page.
  void leaveApplication();
  const AdState* state(AdId id) const;
  const std::string& applicationId() const { return applicationId_; }
  bool initialized() const { return initialized_; }
  // Banners loaded and not hidden, in creation order.
  std::vector<AdId> visibleBanners() const;

 protected:
  struct LoadPlan {
    bool fills = true;
    std::string error;
    double seconds = 0;
    int frames = 0;
  };
  virtual LoadPlan planLoad(const AdState& ad) = 0;
  virtual double showLength(const AdState& ad) = 0;
  virtual AdReward rewardFor(const AdState& ad) = 0;
  virtual void shownChanged() {}

  std::map<AdId, AdState> ads_;
  std::optional<AdId> showing_;
  std::string applicationId_;
  bool initialized_ = false;
};

// The desktop client: house panels instead of network ads.
class OfflineAdsClient : public SimulatedAdsClient {
 public:
  struct HousePanel {
    AdId id = 0;
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    double secondsLeft = 0;  // until it closes by itself
    double length = 0;
  };
  explicit OfflineAdsClient(AdsConfig config);
  const char* name() const override { return "offline"; }
  std::optional<HousePanel> activePanel() const;
  // The viewer's close button.
  void closePanel() { finishShowing(false); }
  // Called whenever a full-screen panel opens (with it) or closes (with null).
  void setPanelListener(std::function<void(const HousePanel*)> f) { listener_ = std::move(f); }
  const AdsConfig& config() const { return config_; }

 protected:
  LoadPlan planLoad(const AdState& ad) override;
  double showLength(const AdState& ad) override;
  AdReward rewardFor(const AdState& ad) override;
  void shownChanged() override;

 private:
  AdsConfig config_;
  std::function<void(const HousePanel*)> listener_;
};

// Tests: every load follows the script of its ad unit (or the default one).
class ScriptedAdsClient : public SimulatedAdsClient {
 public:
  struct Script {
    bool fill = true;
    std::string error = "No fill";
    int latencyFrames = 0;       // pumps before the answer (0: the next pump)
    double latencySeconds = 0;   // and real seconds
    double showSeconds = 0;      // a show ends by itself after this, watched; 0: by finishShowing
    AdReward reward{"coins", 10};
  };
  const char* name() const override { return "scripted"; }
  Script defaultScript;
  std::map<std::string, Script> scripts;  // by ad unit id
  int loadsOf(const std::string& unitId) const;

 protected:
  LoadPlan planLoad(const AdState& ad) override;
  double showLength(const AdState& ad) override;
  AdReward rewardFor(const AdState& ad) override;

 private:
  const Script& scriptFor(const std::string& unit) const;
};

// --- The hub ----------------------------------------------------------------------

class AdObject;

class Ads {
 public:
  // resources/config/ads.json (read once; defaults with a log line when missing or malformed).
  static const AdsConfig& config();
  static void reloadConfig();
  // The client in use; an OfflineAdsClient from the configuration unless set.
  static AdsClient& client();
  static void setClient(std::unique_ptr<AdsClient> c);  // drops queued events
  // The client as the offline one (for the front end to draw its panels); null otherwise.
  static OfflineAdsClient* offlineClient();
  static void initialize(const std::string& applicationId);
  // iOS option kept for the game's set-up call; no effect on the desktop.
  static void setAppPauseOnFullScreenAd(bool on);
  static bool appPauseOnFullScreenAd();
  // Advances the client and delivers the events queued before this call.
  static void pump(double realSeconds);
  static size_t pendingEvents();

 private:
  friend class AdObject;
  friend class AdsClient;
};

// Base of the three ad objects: registers with the hub, drops events once destroyed.
class AdObject {
 public:
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;
  virtual ~AdObject();
  AdId id() const { return id_; }
  const std::string& unitId() const { return unitId_; }
  AdFormat format() const { return format_; }
  bool destroyed() const { return destroyed_; }
  void loadAd(const AdRequest& request);
  void destroy();
  virtual void deliver(AdEventKind kind, const std::string& message, const AdReward& reward) = 0;

 protected:
  AdObject(AdFormat f, std::string unitId, AdSize size = AdSize::Banner, AdPosition pos = AdPosition::Top);

 private:
  AdId id_;
  std::string unitId_;
  AdFormat format_;
  bool destroyed_ = false;
};

// The events every ad format shares, and their delivery.
struct AdLifecycleEvents {
  AdEvent<> onAdLoaded;
  AdEvent<AdError> onAdFailedToLoad;
  AdEvent<> onAdOpening;
  AdEvent<> onAdClosed;
  AdEvent<> onAdLeftApplication;
  // Fires the shared event of this kind; false for kinds it does not know.
  bool deliverLifecycle(AdEventKind kind, const std::string& message);
};

class BannerView : public AdObject, public AdLifecycleEvents {
 public:
  BannerView(std::string unitId, AdSize size, AdPosition position);
  void show();
  void hide();
  void deliver(AdEventKind kind, const std::string& message, const AdReward& reward) override;
};

class InterstitialAd : public AdObject, public AdLifecycleEvents {
 public:
  explicit InterstitialAd(std::string unitId);
  bool isLoaded() const;
  void show();
  void deliver(AdEventKind kind, const std::string& message, const AdReward& reward) override;
};

class RewardedAd : public AdObject {
 public:
  explicit RewardedAd(std::string unitId);
  bool isLoaded() const;
  void show();
  AdEvent<> onAdLoaded;
  AdEvent<AdError> onAdFailedToLoad;
  AdEvent<> onAdOpening;
  AdEvent<AdError> onAdFailedToShow;
  AdEvent<AdReward> onUserEarnedReward;
  AdEvent<> onAdClosed;
  void deliver(AdEventKind kind, const std::string& message, const AdReward& reward) override;
};

// Pumps the ads hub once a frame with real seconds.
class AdsSystem : public System {
 public:
  void frame() override;
  World* world = nullptr;
};

}  // namespace engine
