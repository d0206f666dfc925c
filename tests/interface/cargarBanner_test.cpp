/*
 * Checks the banner component in two parts: first the request it builds from an ads configuration,
 * with no world or client involved, then a load in a world against a scripted client. engine::Ads
 * holds that client for the whole program, so the second test installs it before the component
 * exists and removes it once the world has gone.
 */
#include "interface/cargarBanner.hpp"

#include <gtest/gtest.h>

namespace {

TEST(BannerAds, RequestCarriesOnlyConfiguredTargeting) {
  engine::AdsConfig c;
  engine::AdRequest vacia = cargarBanner::peticion(c);
  EXPECT_TRUE(vacia.testDevices.empty());
  EXPECT_TRUE(vacia.keywords.empty());
  EXPECT_TRUE(vacia.extras.empty());
  EXPECT_EQ(vacia.gender, engine::AdRequest::Gender::Unknown);
  EXPECT_FALSE(vacia.birthday.has_value());
  // Compared with a filled optional: false has to be stated in the request, and an unset value
  // would fail here.
  EXPECT_EQ(vacia.childDirected, std::optional<bool>(false));

  std::string error;
  auto leida = engine::AdsConfig::parse(
      engine::Json::parse(R"({"testDevices": ["SIMULATOR", "ABC"],
                              "targeting": {"keywords": ["game"], "extras": {"color_bg": "9B30FF"}}})"),
      error);
  ASSERT_TRUE(leida) << error;
  engine::AdRequest r = cargarBanner::peticion(*leida);
  EXPECT_EQ(r.testDevices, (std::vector<std::string>{"SIMULATOR", "ABC"}));
  EXPECT_EQ(r.keywords, std::vector<std::string>{"game"});
  EXPECT_EQ(r.extras.at("color_bg"), "9B30FF");
  EXPECT_FALSE(r.birthday.has_value());

  // A number among the keywords, or as the value of an extra, makes the whole parse give nothing;
  // it is neither skipped nor turned into text.
  EXPECT_FALSE(engine::AdsConfig::parse(engine::Json::parse(R"({"targeting": {"keywords": [1]}})"), error));
  EXPECT_FALSE(engine::AdsConfig::parse(engine::Json::parse(R"({"targeting": {"extras": {"a": 2}}})"), error));
}

TEST(BannerAds, BannerLoadsAtTheTopWithTheTestUnitAndIsReplaced) {
  engine::setLogQuiet(true);
  auto scripted = std::make_unique<engine::ScriptedAdsClient>();
  // A plain pointer into the client that is moved into Ads below, so it may be used only while Ads
  // holds that client.
  auto* cliente = scripted.get();
  cliente->defaultScript.fill = false;
  engine::Ads::setClient(std::move(scripted));
  {
    // The inner block ends the world, and the banner with it, while the scripted client is still
    // installed.
    engine::World world;
    auto* b = world.createObject("banner")->addComponent<cargarBanner>();
    world.step(0.02);
    ASSERT_TRUE(b->bannerView);
    const auto* s = cliente->state(b->bannerView->id());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->unitId, engine::Ads::config().testIds().banner);
    EXPECT_EQ(s->size, engine::AdSize::SmartBanner);
    EXPECT_EQ(s->position, engine::AdPosition::Top);
    EXPECT_FALSE(s->lastRequest.birthday.has_value());
    // The id is kept as a value because RequestBanner replaces bannerView.
    const auto primero = b->bannerView->id();
    b->RequestBanner();
    EXPECT_EQ(cliente->state(primero), nullptr);  // the previous banner is destroyed
    engine::Ads::pump(0.1);  // a failed load only logs
    EXPECT_NE(engine::lastLogLine().find("HandleFailedToReceiveAd event received with message: "), std::string::npos);
  }
  engine::Ads::setClient(nullptr);
  engine::setLogQuiet(false);
}

}  // namespace
