/*
 * Ad objects hand their calls to one client, and the client answers by posting events into a
 * shared queue instead of calling back. A process-wide hub holds the configuration, the client,
 * the queue and a table from id to ad object; ids are the link between the two sides, so neither
 * holds a pointer to the other. A pump first advances the client's clocks, then takes queued
 * events, looks up their objects and fires the handlers. The simulated clients run ads through
 * phases by elapsed time, while their subclasses supply delays, show lengths and rewards.
 */
#include "engine/ads.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace engine {

const char* adEventName(AdEventKind k) {
  switch (k) {
    case AdEventKind::Loaded: return "loaded";
    case AdEventKind::FailedToLoad: return "failed to load";
    case AdEventKind::Opening: return "opening";
    case AdEventKind::Closed: return "closed";
    case AdEventKind::LeftApplication: return "left application";
    case AdEventKind::FailedToShow: return "failed to show";
    case AdEventKind::EarnedReward: return "earned reward";
  }
  // Reached for a value outside the enum; with no default case in the switch, compilers can warn
  // when a new kind lacks a name.
  return "?";
}

// --- Requests -------------------------------------------------------------------

AdRequestBuilder& AdRequestBuilder::addTestDevice(std::string id) {
  r_.testDevices.push_back(std::move(id));
  return *this;
}
AdRequestBuilder& AdRequestBuilder::addKeyword(std::string word) {
  r_.keywords.push_back(std::move(word));
  return *this;
}
AdRequestBuilder& AdRequestBuilder::setGender(AdRequest::Gender g) {
  r_.gender = g;
  return *this;
}
AdRequestBuilder& AdRequestBuilder::setBirthday(int year, int month, int day) {
  r_.birthday = std::array<int, 3>{year, month, day};
  return *this;
}
AdRequestBuilder& AdRequestBuilder::tagForChildDirectedTreatment(bool on) {
  r_.childDirected = on;
  return *this;
}
// Adding the same key again replaces the earlier value, unlike keywords and test devices, where
// duplicates pile up.
AdRequestBuilder& AdRequestBuilder::addExtra(std::string key, std::string value) {
  r_.extras[std::move(key)] = std::move(value);
  return *this;
}

// --- Configuration --------------------------------------------------------------

namespace {

// An absent object or member leaves the current ids as they are and counts as success. On a wrong
// type the comma expression stores the message and then yields false. Members read before the bad
// one stay written in ids, which does no harm because parse drops its whole result on failure.
bool readIds(const Json& j, const char* name, AdIds& ids, std::string& error) {
  if (!j.contains(name)) return true;
  const Json& o = j[name];
  if (!o.is_object()) return error = std::string("\"") + name + "\" must be an object", false;
  std::pair<const char*, std::string*> members[] = {{"applicationId", &ids.applicationId},
                                                    {"banner", &ids.banner},
                                                    {"interstitial", &ids.interstitial},
                                                    {"rewarded", &ids.rewarded}};
  for (auto& [key, out] : members) {
    if (!o.contains(key)) continue;
    if (!o[key].is_string()) return error = std::string(name) + "." + key + " must be a string", false;
    *out = o[key].get<std::string>();
  }
  return true;
}

bool readSeconds(const Json& o, const char* key, double& out, std::string& error) {
  if (!o.contains(key)) return true;
  // The type test must come first, since get<double>() throws on a string. Zero passes, while -1
  // or a non-finite number is rejected.
  if (!o[key].is_number() || !std::isfinite(o[key].get<double>()) || o[key].get<double>() < 0)
    return error = std::string("offline.") + key + " must be a number of seconds", false;
  out = o[key].get<double>();
  return true;
}

}  // namespace

// Fills a local AdsConfig and hands it over at the very end, so a failure halfway leaves the
// caller with just the error text. Unknown members are ignored.
std::optional<AdsConfig> AdsConfig::parse(const Json& j, std::string& error) {
  if (!j.is_object()) return error = "the ads configuration must be an object", std::nullopt;
  AdsConfig c;
  if (!readIds(j, "publisher", c.publisher, error) || !readIds(j, "test", c.test, error)) return std::nullopt;
  if (j.contains("testDevices")) {
    if (!j["testDevices"].is_array()) return error = "\"testDevices\" must be a list of strings", std::nullopt;
    for (const Json& d : j["testDevices"]) {
      if (!d.is_string()) return error = "\"testDevices\" must be a list of strings", std::nullopt;
      c.testDevices.push_back(d.get<std::string>());
    }
  }
  if (j.contains("targeting")) {
    const Json& t = j["targeting"];
    if (!t.is_object()) return error = "\"targeting\" must be an object", std::nullopt;
    if (t.contains("keywords")) {
      if (!t["keywords"].is_array()) return error = "targeting.keywords must be a list of strings", std::nullopt;
      for (const Json& k : t["keywords"]) {
        if (!k.is_string()) return error = "targeting.keywords must be a list of strings", std::nullopt;
        c.keywords.push_back(k.get<std::string>());
      }
    }
    if (t.contains("extras")) {
      if (!t["extras"].is_object()) return error = "targeting.extras must be an object of strings", std::nullopt;
      for (auto it = t["extras"].begin(); it != t["extras"].end(); ++it) {
        if (!it->is_string()) return error = "targeting.extras must be an object of strings", std::nullopt;
        c.extras[it.key()] = it->get<std::string>();
      }
    }
  }
  if (j.contains("useTestIds")) {
    if (!j["useTestIds"].is_boolean()) return error = "\"useTestIds\" must be true or false", std::nullopt;
    c.useTestIds = j["useTestIds"].get<bool>();
  }
  if (j.contains("offline")) {
    const Json& o = j["offline"];
    if (!o.is_object()) return error = "\"offline\" must be an object", std::nullopt;
    if (!readSeconds(o, "fillSeconds", c.fillSeconds, error) ||
        !readSeconds(o, "interstitialSeconds", c.interstitialSeconds, error) ||
        !readSeconds(o, "rewardedSeconds", c.rewardedSeconds, error))
      return std::nullopt;
    if (o.contains("rewardType")) {
      if (!o["rewardType"].is_string()) return error = "offline.rewardType must be a string", std::nullopt;
      c.reward.type = o["rewardType"].get<std::string>();
    }
    if (o.contains("rewardAmount")) {
      // The finite value may be zero or fractional; unlike the durations, it has no lower bound
      // here.
      if (!o["rewardAmount"].is_number() || !std::isfinite(o["rewardAmount"].get<double>()))
        return error = "offline.rewardAmount must be a number", std::nullopt;
      c.reward.amount = o["rewardAmount"].get<double>();
    }
  }
  return c;
}

// --- Hub ------------------------------------------------------------------------

namespace {

struct QueuedEvent {
  AdId id;
  AdEventKind kind;
  std::string message;
  AdReward reward;
};

// State shared by the ad objects and clients. The object pointers are not owned: the AdObject
// constructor adds its entry and the destructor removes it. Ids count up from 1 and are not
// reused, so a late event cannot reach a newer ad.
struct Hub {
  std::optional<AdsConfig> config;
  std::unique_ptr<AdsClient> client;
  std::deque<QueuedEvent> queue;
  std::map<AdId, AdObject*> objects;
  AdId nextId = 1;
  bool pauseOnFullScreen = false;
};

// A function-local static is built on first use, so it is ready even for an ad object created
// during static initialization.
Hub& hub() {
  static Hub h;
  return h;
}

// Ties the AdsSystem to the current world so that its frame() will pump. With no world yet it does
// nothing, and the next initialize() or new ad object tries again.
void ensurePump() {
  if (!World::exists()) return;
  World& w = World::current();
  AdsSystem& s = w.system<AdsSystem>();
  s.world = &w;
}

}  // namespace

// A failed read is cached too, as a default AdsConfig, so the error is logged once and not on each
// call. The returned reference must not be kept across reloadConfig(), which destroys the value it
// points to.
const AdsConfig& Ads::config() {
  Hub& h = hub();
  if (!h.config) {
    const Json* j = Resources::json("config/ads");
    std::string error;
    std::optional<AdsConfig> c;
    if (!j) error = "resources/config/ads.json is missing or malformed";
    else c = AdsConfig::parse(*j, error);
    if (!c) {
      logError("ads: ", error, "; ads run with empty identifiers");
      c = AdsConfig{};
    }
    h.config = std::move(c);
  }
  return *h.config;
}

// The next config() call asks Resources again. An offline client that already exists keeps the
// copy it was built with.
void Ads::reloadConfig() { hub().config.reset(); }

// Creates the client on first need, so a call to setClient() made before that avoids building the
// offline one.
AdsClient& Ads::client() {
  Hub& h = hub();
  if (!h.client) h.client = std::make_unique<OfflineAdsClient>(config());
  return *h.client;
}

OfflineAdsClient* Ads::offlineClient() { return dynamic_cast<OfflineAdsClient*>(&client()); }

// Queued events came from the old client and are dropped. Existing ad objects are not created
// again in the new client, and the simulated clients ignore loads and shows for unknown ids, so
// set the client before making ad objects.
void Ads::setClient(std::unique_ptr<AdsClient> c) {
  Hub& h = hub();
  h.client = std::move(c);
  h.queue.clear();
}

void Ads::initialize(const std::string& applicationId) {
  ensurePump();
  client().initialize(applicationId);
}

void Ads::setAppPauseOnFullScreenAd(bool on) { hub().pauseOnFullScreen = on; }
bool Ads::appPauseOnFullScreenAd() { return hub().pauseOnFullScreen; }

size_t Ads::pendingEvents() { return hub().queue.size(); }

void Ads::pump(double realSeconds) {
  Hub& h = hub();
  // The negated comparison also catches NaN, which fails every comparison; a bad time step then
  // counts as zero and events still go out.
  if (!(realSeconds >= 0) || !std::isfinite(realSeconds)) realSeconds = 0;
  // Runs before the queue is measured, so a load that fills during this update is announced in the
  // same pump.
  if (h.client) h.client->update(realSeconds);
  // Only what was queued before delivery started goes out now.
  size_t n = h.queue.size();
  // With three events queued, n is 3; a fourth posted by the first handler stays for the next
  // pump. The empty test is needed because a handler may call setClient(), which clears the queue.
  for (size_t i = 0; i < n && !h.queue.empty(); ++i) {
    // Moved out and popped before delivery, since a handler may change the queue.
    QueuedEvent e = std::move(h.queue.front());
    h.queue.pop_front();
    // Looked up afresh for each event, because an earlier handler may have deleted this object. An
    // object that is destroyed but not yet deleted is still in the table, hence the second test.
    auto it = h.objects.find(e.id);
    if (it == h.objects.end() || it->second->destroyed()) continue;
    // An exception skips the remaining handlers of this event, but later events are still
    // delivered.
    try {
      it->second->deliver(e.kind, e.message, e.reward);
    } catch (const std::exception& ex) {
      logError("ads: handler of the ", adEventName(e.kind), " event failed: ", ex.what());
    }
  }
}

// Does not check the id; pump() discards events whose object is gone by then.
void AdsClient::post(AdId id, AdEventKind kind, std::string message, AdReward reward) {
  hub().queue.push_back(QueuedEvent{id, kind, std::move(message), std::move(reward)});
}

void AdsSystem::frame() {
  // One pump a frame, by the world that is current (tests may keep two).
  if (!world || !World::exists() || &World::current() != world) return;
  Ads::pump(world->unscaledDeltaTime());
}

// --- Ad objects -----------------------------------------------------------------

AdObject::AdObject(AdFormat f, std::string unitId, AdSize size, AdPosition pos)
    : id_(hub().nextId++), unitId_(std::move(unitId)), format_(f) {
  // The object enters the table before the client hears of it, so an event posted from create()
  // would find its target.
  ensurePump();
  hub().objects[id_] = this;
  Ads::client().create(id_, f, unitId_, size, pos);
}

AdObject::~AdObject() {
  destroy();
  hub().objects.erase(id_);
}

void AdObject::loadAd(const AdRequest& request) {
  if (destroyed_) {
    logWarning("ads: load of a destroyed ad (", unitId_, ") ignored");
    return;
  }
  Ads::client().load(id_, request);
}

// Runs once, whether called by hand or by the destructor. The flag is set before the client call,
// which may run a panel listener. The hub's client is used directly because Ads::client() would
// build one just to destroy an ad.
void AdObject::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (hub().client) hub().client->destroy(id_);
}

// FailedToShow and EarnedReward give false; banners and interstitials ignore that result, so such
// events end there without a handler.
bool AdLifecycleEvents::deliverLifecycle(AdEventKind kind, const std::string& message) {
  switch (kind) {
    case AdEventKind::Loaded: onAdLoaded.fire(); return true;
    case AdEventKind::FailedToLoad: onAdFailedToLoad.fire(AdError{message}); return true;
    case AdEventKind::Opening: onAdOpening.fire(); return true;
    case AdEventKind::Closed: onAdClosed.fire(); return true;
    case AdEventKind::LeftApplication: onAdLeftApplication.fire(); return true;
    default: return false;
  }
}

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : AdObject(AdFormat::Banner, std::move(unitId), size, position) {}
void BannerView::show() {
  if (!destroyed()) Ads::client().show(id());
}
void BannerView::hide() {
  if (!destroyed()) Ads::client().hide(id());
}
void BannerView::deliver(AdEventKind kind, const std::string& message, const AdReward&) {
  deliverLifecycle(kind, message);
}

InterstitialAd::InterstitialAd(std::string unitId) : AdObject(AdFormat::Interstitial, std::move(unitId)) {}
bool InterstitialAd::isLoaded() const { return !destroyed() && Ads::client().isLoaded(id()); }
void InterstitialAd::show() {
  if (!destroyed()) Ads::client().show(id());
}
void InterstitialAd::deliver(AdEventKind kind, const std::string& message, const AdReward&) {
  deliverLifecycle(kind, message);
}

RewardedAd::RewardedAd(std::string unitId) : AdObject(AdFormat::Rewarded, std::move(unitId)) {}
bool RewardedAd::isLoaded() const { return !destroyed() && Ads::client().isLoaded(id()); }
void RewardedAd::show() {
  if (!destroyed()) Ads::client().show(id());
}
void RewardedAd::deliver(AdEventKind kind, const std::string& message, const AdReward& reward) {
  switch (kind) {
    case AdEventKind::Loaded: onAdLoaded.fire(); break;
    case AdEventKind::FailedToLoad: onAdFailedToLoad.fire(AdError{message}); break;
    case AdEventKind::Opening: onAdOpening.fire(); break;
    case AdEventKind::FailedToShow: onAdFailedToShow.fire(AdError{message}); break;
    case AdEventKind::EarnedReward: onUserEarnedReward.fire(reward); break;
    case AdEventKind::Closed: onAdClosed.fire(); break;
    // LeftApplication lands here, as a rewarded ad has no handler list for it.
    default: break;
  }
}

// --- Simulated clients ------------------------------------------------------------

void SimulatedAdsClient::initialize(const std::string& applicationId) {
  applicationId_ = applicationId;
  initialized_ = true;
  logInfo("ads: ", name(), " client ready");
}

void SimulatedAdsClient::create(AdId id, AdFormat format, const std::string& unitId, AdSize size,
                                AdPosition position) {
  AdState s;
  s.format = format;
  s.unitId = unitId;
  s.size = size;
  s.position = position;
  ads_[id] = std::move(s);
}

// Loading again while a load is pending restarts the wait, and loading a ready ad makes isLoaded()
// false until the new load fills. A load during a show is refused because it would overwrite the
// Showing phase.
void SimulatedAdsClient::load(AdId id, const AdRequest& request) {
  auto it = ads_.find(id);
  if (it == ads_.end()) return;
  AdState& s = it->second;
  if (s.phase == Phase::Showing) {
    logWarning("ads: load of ", s.unitId, " while it is showing ignored");
    return;
  }
  LoadPlan p = planLoad(s);
  s.phase = Phase::Loading;
  s.fills = p.fills;
  s.error = p.error;
  // Negative delays from a plan become zero, which means an answer at the next update.
  s.secondsLeft = std::max(0.0, p.seconds);
  s.framesLeft = std::max(0, p.frames);
  s.lastRequest = request;
  s.showSeconds = 0;
  ++s.loads;
}

bool SimulatedAdsClient::isLoaded(AdId id) const {
  auto it = ads_.find(id);
  return it != ads_.end() && it->second.phase == Phase::Loaded;
}

void SimulatedAdsClient::show(AdId id) {
  auto it = ads_.find(id);
  if (it == ads_.end()) return;
  AdState& s = it->second;
  // A banner just drops its hidden flag and keeps its phase, so it does not occupy showing_ and
  // can be visible beside a full-screen ad. It appears once loaded even without this call, since
  // the flag starts false.
  if (s.format == AdFormat::Banner) {
    s.bannerHidden = false;
    return;
  }
  // A full-screen ad needs a finished load and no other one on screen. A rewarded ad reports
  // refusal as an event; an interstitial has no such event, so it is logged.
  if (s.phase != Phase::Loaded || showing_) {
    const char* why = showing_ ? "another ad is showing" : "the ad is not ready";
    if (s.format == AdFormat::Rewarded) post(id, AdEventKind::FailedToShow, why);
    else logWarning("ads: interstitial ", s.unitId, " not shown: ", why);
    return;
  }
  s.phase = Phase::Showing;
  s.showSeconds = 0;
  s.showLength = showLength(s);
  showing_ = id;
  // The Opening handlers run at a later delivery, whereas shownChanged() tells the panel listener
  // at once.
  post(id, AdEventKind::Opening);
  shownChanged();
}

void SimulatedAdsClient::hide(AdId id) {
  auto it = ads_.find(id);
  if (it != ads_.end() && it->second.format == AdFormat::Banner) it->second.bannerHidden = true;
}

void SimulatedAdsClient::destroy(AdId id) {
  // Clearing showing_ and the state before shownChanged() makes the listener see no active panel.
  // No Closed event is posted.
  if (showing_ == id) {
    showing_.reset();
    ads_.erase(id);
    shownChanged();
    return;
  }
  ads_.erase(id);
}

// Ends the current show, either from update() when the time is up or from outside; without a show
// it does nothing. The id is copied before showing_ is reset, and the reset precedes
// shownChanged() so that listeners see the ad as gone.
void SimulatedAdsClient::finishShowing(bool watchedToEnd) {
  if (!showing_) return;
  AdId id = *showing_;
  auto it = ads_.find(id);
  showing_.reset();
  if (it != ads_.end()) {
    AdState& s = it->second;
    s.phase = Phase::Shown;  // a shown ad needs a new load
    // EarnedReward is queued before Closed, so the game has the reward when its closing handler
    // runs. Closing early posts Closed alone.
    if (watchedToEnd && s.format == AdFormat::Rewarded) {
      AdReward r = rewardFor(s);
      post(id, AdEventKind::EarnedReward, {}, r);
    }
    post(id, AdEventKind::Closed);
  }
  shownChanged();
}

// Posts the event and leaves the ad showing; its time keeps running.
void SimulatedAdsClient::leaveApplication() {
  if (showing_) post(*showing_, AdEventKind::LeftApplication);
}

const SimulatedAdsClient::AdState* SimulatedAdsClient::state(AdId id) const {
  auto it = ads_.find(id);
  return it == ads_.end() ? nullptr : &it->second;
}

// The map is sorted by id and ids grow, which gives creation order. A banner being reloaded drops
// out until the load fills.
std::vector<AdId> SimulatedAdsClient::visibleBanners() const {
  std::vector<AdId> out;
  for (const auto& [id, s] : ads_)
    if (s.format == AdFormat::Banner && s.phase == Phase::Loaded && !s.bannerHidden) out.push_back(id);
  return out;
}

void SimulatedAdsClient::update(double realSeconds) {
  for (auto& [id, s] : ads_) {
    if (s.phase != Phase::Loading) continue;
    s.secondsLeft -= realSeconds;
    if (s.framesLeft > 0) --s.framesLeft;
    // Both waits must be over. With framesLeft 2, the first update leaves 1 and waits, the second
    // reaches 0 and answers; 0 and 1 both answer at the first update. The small tolerance absorbs
    // rounding: taking 0.1 from 0.5 five times can leave a tiny positive rest.
    if (s.framesLeft > 0 || s.secondsLeft > 1e-9) continue;
    if (s.fills) {
      s.phase = Phase::Loaded;
      post(id, AdEventKind::Loaded);
    } else {
      s.phase = Phase::Idle;
      post(id, AdEventKind::FailedToLoad, s.error);
    }
  }
  if (showing_) {
    auto it = ads_.find(*showing_);
    // A length of 0 means the show has no time limit and waits for finishShowing(). With length 5
    // and steps of 0.5, the tenth update ends it as watched to the end, which is what earns the
    // reward.
    if (it != ads_.end() && it->second.showLength > 0) {
      it->second.showSeconds += realSeconds;
      if (it->second.showSeconds >= it->second.showLength - 1e-9) finishShowing(true);
    }
  }
}

OfflineAdsClient::OfflineAdsClient(AdsConfig config) : config_(std::move(config)) {}

// Every load succeeds after fillSeconds, with no extra frames to wait.
SimulatedAdsClient::LoadPlan OfflineAdsClient::planLoad(const AdState&) {
  return LoadPlan{true, {}, config_.fillSeconds, 0};
}

double OfflineAdsClient::showLength(const AdState& ad) {
  double len = ad.format == AdFormat::Rewarded ? config_.rewardedSeconds : config_.interstitialSeconds;
  // The configuration accepts 0 seconds, but a length of 0 would switch off the timed end in
  // update(), so 1 second is used.
  return len > 0 ? len : 1.0;  // a house panel always closes by itself in the end
}

AdReward OfflineAdsClient::rewardFor(const AdState&) { return config_.reward; }

// Built from the current state on each call, so a front end must ask again to see secondsLeft
// fall.
std::optional<OfflineAdsClient::HousePanel> OfflineAdsClient::activePanel() const {
  if (!showing_) return std::nullopt;
  const AdState* s = state(*showing_);
  if (!s) return std::nullopt;
  return HousePanel{*showing_, s->format, s->unitId, std::max(0.0, s->showLength - s->showSeconds), s->showLength};
}

void OfflineAdsClient::shownChanged() {
  if (!listener_) return;
  auto p = activePanel();
  // The pointer refers to a local copy and is valid during the call; a listener that needs the
  // panel later must copy it.
  listener_(p ? &*p : nullptr);
}

// Looked up at each use, so a script changed between load and show still affects the show length
// and the reward.
const ScriptedAdsClient::Script& ScriptedAdsClient::scriptFor(const std::string& unit) const {
  auto it = scripts.find(unit);
  return it == scripts.end() ? defaultScript : it->second;
}

SimulatedAdsClient::LoadPlan ScriptedAdsClient::planLoad(const AdState& ad) {
  const Script& s = scriptFor(ad.unitId);
  return LoadPlan{s.fill, s.error, s.latencySeconds, s.latencyFrames};
}

double ScriptedAdsClient::showLength(const AdState& ad) { return scriptFor(ad.unitId).showSeconds; }

AdReward ScriptedAdsClient::rewardFor(const AdState& ad) { return scriptFor(ad.unitId).reward; }

// Sums accepted loads over ads sharing the unit id. Loads refused during a show are not counted,
// and destroying an ad takes its count away.
int ScriptedAdsClient::loadsOf(const std::string& unitId) const {
  int n = 0;
  for (const auto& [id, s] : ads_)
    if (s.unitId == unitId) n += s.loads;
  return n;
}

}  // namespace engine
