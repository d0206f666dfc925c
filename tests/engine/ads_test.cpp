/*
 * Drives ad objects against two interchangeable clients, a scripted one whose answers the test
 * controls and an offline one that shows timed house panels. Calls on an ad go to the client
 * installed in Ads, and the resulting events reach the ad's handlers when the world is stepped.
 * Tests therefore follow a load, step, show, step pattern and compare a journal of events with the
 * expected order. The remaining tests cover parsing and loading the ads configuration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core_support.hpp"
#include "engine/ads.hpp"

using namespace engine;

namespace {

// Fixture that installs a fresh scripted client for each test and collects handler calls as text
// in journal, so that both content and order can be compared at once.
class AdsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Ads::reloadConfig();
    auto c = std::make_unique<ScriptedAdsClient>();
    // Taken before the move, because Ads owns the client afterwards and this plain pointer is the
    // test's only way to control it.
    scripted = c.get();
    Ads::setClient(std::move(c));
  }
  void TearDown() override {
    Ads::setClient(nullptr);
    // Drops the configuration read during this test, which may have come from another resource
    // root.
    Ads::reloadConfig();
    EngineTest::TearDown();
  }
  // Swaps the scripted client for the offline one. The returned reference stays valid after the
  // move, which hands over ownership without moving the object. scripted is cleared because its
  // client is no longer installed, so tests that call this must not use it.
  OfflineAdsClient& useOffline() {
    auto c = std::make_unique<OfflineAdsClient>(Ads::config());
    OfflineAdsClient& ref = *c;
    Ads::setClient(std::move(c));
    scripted = nullptr;
    return ref;
  }
  template <class Ad>
  void record(Ad& ad) {
    ad.onAdLoaded += [this] { journal.push_back("loaded"); };
    ad.onAdFailedToLoad += [this](const AdError& e) { journal.push_back("failed: " + e.message); };
    ad.onAdOpening += [this] { journal.push_back("opening"); };
    ad.onAdClosed += [this] { journal.push_back("closed"); };
    // Only rewarded ads have the reward and failed-to-show events, and only the other types report
    // leaving the application. The compile-time branch lets one template serve all of them, since
    // the branch not taken is never instantiated.
    if constexpr (std::is_same_v<Ad, RewardedAd>) {
      ad.onAdFailedToShow += [this](const AdError& e) { journal.push_back("failed to show: " + e.message); };
      ad.onUserEarnedReward += [this](const AdReward& r) {
        journal.push_back("reward " + formatShortest(static_cast<float>(r.amount)) + " " + r.type);
      };
    } else {
      ad.onAdLeftApplication += [this] { journal.push_back("left"); };
    }
  }
  // Returns the number of 0.02 s steps taken until the ad is loaded: 0 if it already is, or limit
  // if it never loads.
  int stepsUntilLoaded(const InterstitialAd& ad, int limit = 1000) {
    int n = 0;
    while (!ad.isLoaded() && n < limit) {
      world.step(0.02);
      ++n;
    }
    return n;
  }
  ScriptedAdsClient* scripted = nullptr;
  std::vector<std::string> journal;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(AdsTest, EventsArriveOnTheLoopInOrder) {
  InterstitialAd ad("unit-i");
  record(ad);
  ad.loadAd(AdRequestBuilder().build());
  EXPECT_TRUE(journal.empty());  // never inside the call
  EXPECT_FALSE(ad.isLoaded());
  world.step(0.02);
  EXPECT_EQ(journal, Log{"loaded"});
  ASSERT_TRUE(ad.isLoaded());

  ad.show();
  EXPECT_EQ(journal, Log{"loaded"});
  world.step(0.02);
  EXPECT_EQ(journal, (Log{"loaded", "opening"}));
  scripted->leaveApplication();
  scripted->finishShowing(true);
  // Both scripted actions have only queued their events so far; the next step delivers the two
  // together, in the order they were made.
  EXPECT_EQ(journal.size(), 2u);
  world.step(0.02);
  EXPECT_EQ(journal, (Log{"loaded", "opening", "left", "closed"}));
  EXPECT_FALSE(ad.isLoaded());  // a shown ad needs a new load
}

TEST_F(AdsTest, AHandlerThatLoadsAgainIsAnsweredOnALaterPump) {
  InterstitialAd ad("unit-i");
  int loadedCalls = 0;
  ad.onAdLoaded += [&] {
    // Only the first call loads again, otherwise each answer would trigger another request.
    if (++loadedCalls == 1) ad.loadAd(AdRequest{});
  };
  ad.loadAd(AdRequest{});
  world.step(0.02);
  EXPECT_EQ(loadedCalls, 1);
  // The client has already received the second request, but its answer waits for the next step, so
  // loadedCalls is still 1 here.
  EXPECT_EQ(scripted->loadsOf("unit-i"), 2);
  world.step(0.02);
  EXPECT_EQ(loadedCalls, 2);
}

TEST_F(AdsTest, LatencyInFramesOrSeconds) {
  struct Case {
    int frames;
    double seconds;
    // The longer of the two delays decides, with a minimum of one step. 1.2 s is 60 steps of 0.02
    // s; with 5 frames and 0.05 s the frames win, while with 2 frames and 0.1 s the time wins at 5
    // steps.
    int expectedSteps;
  } cases[] = {{0, 0, 1}, {3, 0, 3}, {0, 1.2, 60}, {5, 0.05, 5}, {2, 0.1, 5}};
  for (const auto& c : cases) {
    scripted->defaultScript.latencyFrames = c.frames;
    scripted->defaultScript.latencySeconds = c.seconds;
    InterstitialAd ad("unit");
    ad.loadAd(AdRequest{});
    EXPECT_EQ(stepsUntilLoaded(ad), c.expectedSteps) << c.frames << " frames, " << c.seconds << " s";
  }
}

TEST_F(AdsTest, FailuresReachTheHandlers) {
  // Scripts are looked up by unit id, so the interstitial and the rewarded ad below share this
  // failure.
  scripted->scripts["broken"] = ScriptedAdsClient::Script{false, "Network error", 2, 0, 0, {}};
  InterstitialAd bad("broken");
  RewardedAd video("broken");
  record(bad);
  record(video);
  bad.loadAd(AdRequest{});
  video.loadAd(AdRequest{});
  for (int i = 0; i < 3; ++i) world.step(0.02);
  EXPECT_EQ(journal, (Log{"failed: Network error", "failed: Network error"}));
  EXPECT_FALSE(bad.isLoaded());
  journal.clear();
  bad.show();  // nothing to show: no event, one log line
  video.show();
  world.step(0.02);
  // Only the rewarded ad has an event for a failed show, so the interstitial adds nothing to the
  // journal.
  EXPECT_EQ(journal, Log{"failed to show: the ad is not ready"});
}

TEST_F(AdsTest, RewardOnlyWhenWatchedToTheEnd) {
  for (bool watched : {true, false}) {
    journal.clear();
    RewardedAd video("unit-r");
    record(video);
    video.loadAd(AdRequest{});
    world.step(0.02);
    video.show();
    world.step(0.02);
    // The flag tells whether the video was watched to its end. When it was, the reward must arrive
    // before the close event.
    scripted->finishShowing(watched);
    world.step(0.02);
    if (watched) EXPECT_EQ(journal, (Log{"loaded", "opening", "reward 10 coins", "closed"}));
    else EXPECT_EQ(journal, (Log{"loaded", "opening", "closed"}));
  }
}

TEST_F(AdsTest, DestroyedAdsHearNothingMore) {
  auto ad = std::make_unique<InterstitialAd>("unit");
  record(*ad);
  ad->loadAd(AdRequest{});
  // Destroyed before any step, so the answer to the load must be dropped rather than delivered.
  ad->destroy();
  ad->destroy();  // twice is fine
  world.step(0.02);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(ad->isLoaded());
  ad->loadAd(AdRequest{});  // ignored with a line
  ad.reset();
  world.step(0.02);
  // Neither the destroyed ad nor its ignored second load may leave an event in the queue.
  EXPECT_EQ(Ads::pendingEvents(), 0u);
}

TEST_F(AdsTest, OfflineHousePanelClosesByItselfInRealTime) {
  EXPECT_FALSE(Ads::offlineClient());  // the scripted client is in use
  OfflineAdsClient& offline = useOffline();
  EXPECT_EQ(Ads::offlineClient(), &offline);
  std::vector<std::string> panels;
  // The listener gets the panel when one appears and null when it goes away.
  offline.setPanelListener([&](const OfflineAdsClient::HousePanel* p) {
    panels.push_back(p ? (p->format == AdFormat::Rewarded ? "rewarded panel" : "interstitial panel") : "gone");
  });
  Ads::initialize(Ads::config().publisherIds().applicationId);
  EXPECT_EQ(offline.applicationId(), "fixture-app");

  InterstitialAd ad(Ads::config().publisherIds().interstitial);
  record(ad);
  ad.loadAd(AdRequest{});
  EXPECT_EQ(stepsUntilLoaded(ad), 5);  // fillSeconds 0.1
  ad.show();
  world.setTimeScale(0.0f);  // a paused game still sees the panel close
  world.step(0.02);
  ASSERT_TRUE(offline.activePanel());
  EXPECT_EQ(offline.activePanel()->unitId, "fixture-interstitial");
  // With the step above this makes 99 steps, or 1.98 s of a 2 s panel, leaving 0.02 s. The
  // hundredth step closes it.
  for (int i = 0; i < 98; ++i) world.step(0.02);
  EXPECT_TRUE(offline.activePanel());
  EXPECT_NEAR(offline.activePanel()->secondsLeft, 0.02, 1e-6);
  world.step(0.02);
  EXPECT_FALSE(offline.activePanel());
  world.step(0.02);
  EXPECT_EQ(journal, (Log{"loaded", "opening", "closed"}));
  EXPECT_EQ(panels, (Log{"interstitial panel", "gone"}));
}

TEST_F(AdsTest, OfflineRewardedPanel) {
  OfflineAdsClient& offline = useOffline();
  for (bool closeEarly : {false, true}) {
    journal.clear();
    RewardedAd video(Ads::config().publisherIds().rewarded);
    record(video);
    video.loadAd(AdRequest{});
    for (int i = 0; i < 5; ++i) world.step(0.02);
    ASSERT_TRUE(video.isLoaded());
    video.show();
    // 100 steps are 2 s, short of the 3 s a rewarded panel runs in the fixture configuration.
    // Closing now forfeits the reward, while 2.5 s more takes the panel past its end and earns it.
    for (int i = 0; i < 100; ++i) world.step(0.02);
    if (closeEarly) offline.closePanel();
    else world.runFor(2.5);
    world.step(0.02);
    EXPECT_FALSE(offline.activePanel());
    if (closeEarly) EXPECT_EQ(journal, (Log{"loaded", "opening", "closed"}));
    else EXPECT_EQ(journal, (Log{"loaded", "opening", "reward 1 life", "closed"}));
  }
}

TEST_F(AdsTest, OfflineBanners) {
  OfflineAdsClient& offline = useOffline();
  const AdsConfig& cfg = Ads::config();
  BannerView banner(cfg.testIds().banner, AdSize::SmartBanner, AdPosition::Top);
  record(banner);
  AdRequest request = AdRequestBuilder()
                          .addTestDevice(cfg.testDevices.at(0))
                          .addTestDevice(cfg.testDevices.at(1))
                          .addKeyword("game")
                          .setGender(AdRequest::Gender::Male)
                          .setBirthday(1985, 1, 1)
                          .tagForChildDirectedTreatment(false)
                          .addExtra("color_bg", "9B30FF")
                          .build();
  banner.loadAd(request);
  EXPECT_TRUE(offline.visibleBanners().empty());
  for (int i = 0; i < 5; ++i) world.step(0.02);
  EXPECT_EQ(journal, Log{"loaded"});
  // A loaded banner is visible without a call to show(). The later hide, show and destroy calls
  // change this list at once, with no step in between.
  EXPECT_EQ(offline.visibleBanners(), std::vector<AdId>{banner.id()});
  const auto* st = offline.state(banner.id());
  ASSERT_TRUE(st);
  EXPECT_EQ(st->lastRequest.testDevices.size(), 2u);
  EXPECT_EQ(st->lastRequest.extras.at("color_bg"), "9B30FF");
  EXPECT_EQ(st->size, AdSize::SmartBanner);
  banner.hide();
  EXPECT_TRUE(offline.visibleBanners().empty());
  banner.show();
  EXPECT_EQ(offline.visibleBanners().size(), 1u);
  banner.destroy();
  EXPECT_TRUE(offline.visibleBanners().empty());
}

TEST_F(AdsTest, ConfigurationComesFromTheResourceFile) {
  const AdsConfig& c = Ads::config();
  EXPECT_EQ(c.publisher.applicationId, "fixture-app");
  EXPECT_EQ(c.publisher.banner, "");  // absent members stay empty
  EXPECT_EQ(c.test.banner, "fixture-test-banner");
  EXPECT_EQ(c.testDevices, (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
  EXPECT_DOUBLE_EQ(c.fillSeconds, 0.1);
  EXPECT_DOUBLE_EQ(c.rewardedSeconds, 3.0);
  EXPECT_EQ(c.reward.type, "life");
  // Compares addresses: without useTestIds, publisherIds() returns the publisher member itself.
  // The parse below shows the flag switching it to the test set.
  EXPECT_EQ(&c.publisherIds(), &c.publisher);

  std::string error;
  auto dev = AdsConfig::parse(Json::parse(R"({"useTestIds": true, "test": {"rewarded": "t"}})"), error);
  ASSERT_TRUE(dev);
  EXPECT_EQ(dev->publisherIds().rewarded, "t");

  // Each text breaks one rule: a root or section that is not an object, a value of the wrong type,
  // or a negative time.
  const char* bad[] = {
      R"([])",
      R"({"publisher": "x"})",
      R"({"publisher": {"banner": 3}})",
      R"({"testDevices": ["a", 1]})",
      R"({"useTestIds": "yes"})",
      R"({"offline": {"fillSeconds": -1}})",
      R"({"offline": {"rewardAmount": "many"}})",
  };
  for (const char* text : bad) {
    // Cleared so that a message from the previous text cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(AdsConfig::parse(Json::parse(text), error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }

  // No file at all: one error line, empty identifiers, the game goes on.
  Resources::setRoot(std::string(ASTRO_FIXTURE_DIR) + "/engine/scenes");
  Ads::reloadConfig();
  // Counted after reloadConfig() and before config(), because the file is read, and the error
  // logged, on that next access.
  int errors = logCount(LogLevel::Error);
  EXPECT_EQ(Ads::config().publisher.interstitial, "");
  EXPECT_EQ(logCount(LogLevel::Error) - errors, 1);
}

// Runs without the fixture, so it must save and restore the resource root itself. The checks are
// EXPECT rather than ASSERT, so a failed one does not skip the restore, and the final reload keeps
// the shipped values from reaching later tests.
TEST(AdsResources, ShippedConfigurationIsComplete) {
  std::string saved = Resources::root();
  Resources::setRoot(ASTRO_RESOURCE_DIR);
  Ads::reloadConfig();
  const AdsConfig& c = Ads::config();
  for (const AdIds* ids : {&c.publisher, &c.test})
    for (const std::string* s : {&ids->applicationId, &ids->banner, &ids->interstitial, &ids->rewarded})
      EXPECT_FALSE(s->empty());
  EXPECT_EQ(c.testDevices.size(), 2u);
  Resources::setRoot(saved);
  Ads::reloadConfig();
}
