// The frame's layout pass lays out only what changed; what it leaves must be
// what a full layout of every rect gives.
#include <functional>
#include <random>

#include "ui_support.hpp"

using namespace engine;
using namespace engine::ui;

namespace {

// Every transform's place under the canvas, in tree order.
void places(const Transform& t, std::vector<glm::vec3>& out) {
  out.push_back(t.localPosition());
  out.push_back(t.localScale());
  for (const Transform* c : t.children()) places(*c, out);
}

const char* kTree = R"({"name":"c","components":[{"type":"Canvas"}],"children":[
  {"name":"panel","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[-40,-40]}],
   "children":[
     {"name":"bar","components":[{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],
        "sizeDelta":[-10,30]}],"children":[
          {"name":"fill","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0.5,1],"sizeDelta":[0,0]}]}]},
     {"name":"corner","components":[{"type":"RectTransform","anchorMin":[1,0],"anchorMax":[1,0],"pivot":[1,0],
        "anchoredPosition":[-5,5],"sizeDelta":[40,40]}]},
     {"name":"plain","children":[{"name":"inPlain","components":[{"type":"RectTransform",
        "anchorMin":[0,0],"anchorMax":[1,0],"pivot":[0.5,0],"sizeDelta":[0,20]}]}]}]},
  {"name":"free","position":[100,50,0],"components":[{"type":"RectTransform","sizeDelta":[60,60]}]}
]})";

}  // namespace

TEST_F(UiTest, ChangedRectsAreLaidOutAtTheNextFrame) {
  build(kTree);
  auto* panel = get<RectTransform>("c/panel");
  auto* bar = get<RectTransform>("c/panel/bar");
  auto* fill = get<RectTransform>("c/panel/bar/fill");
  ASSERT_TRUE(panel && bar && fill);
  const float fillWidth = fill->worldRect().width;
  // A setter on the panel: the stretched children follow at the next frame.
  panel->setSizeDelta({-240, -40});
  frame();
  EXPECT_NEAR(fill->worldRect().width, fillWidth - 100.0f, 1e-3f) << "half the bar, which lost 200";
  // A new rect under a canvas laid out before.
  auto* extra = world.createObject("extra");
  extra->transform().setParent(&bar->transform(), false);
  auto* ert = extra->addComponent<RectTransform>();
  ert->anchorMin = {0, 0};
  ert->anchorMax = {1, 1};
  ert->sizeDelta = {0, 0};
  ert->layout();  // fields written directly, then laid out
  frame();
  EXPECT_NEAR(ert->worldRect().width, bar->worldRect().width, 1e-3f);
  // Fields written directly and laid out: the children follow the next frame.
  bar->sizeDelta = {-10, 60};
  bar->layout();
  frame();
  EXPECT_NEAR(ert->worldRect().height, 60.0f, 1e-3f);
  // A new screen size reaches every rect.
  Screen::setSize(1920, 1080);
  frame();
  EXPECT_NEAR(panel->worldRect().width, 1920.0f - 1.5f * 240.0f, 1e-3f);
  EXPECT_NEAR(ert->worldRect().height, 90.0f, 1e-3f);
}

TEST_F(UiTest, TheChangedLayoutMatchesAFullLayout) {
  // Seeded moves, setters, new parents, new and removed rects and screen sizes;
  // after each frame a full layout must find nothing left to move.
  GameObject* root = build(kTree);
  std::mt19937 rng(7);
  auto any = [&]() -> Transform* {
    std::vector<Transform*> all;
    std::vector<Transform*> stack{&root->transform()};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      if (t->gameObject().destroyPending()) continue;
      all.push_back(t);
      for (Transform* c : t->children()) stack.push_back(c);
    }
    return all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(rng)];
  };
  auto coin = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  for (int move = 0; move < 300; ++move) {
    Transform* t = any();
    auto* rt = t->gameObject().getComponent<RectTransform>();
    switch (std::uniform_int_distribution<int>(0, 7)(rng)) {
      case 0:
        if (rt) rt->setSizeDelta({coin(-50, 80), coin(-50, 80)});
        break;
      case 1:
        if (rt) rt->setAnchoredPosition({coin(-30, 30), coin(-30, 30)});
        break;
      case 2:
        if (rt) {
          const float a = coin(0, 0.5f), b = coin(0.5f, 1);
          rt->setAnchors({a, a}, {b, b});
        }
        break;
      case 3:
        if (t != &root->transform()) t->setLocalPosition(t->localPosition() + glm::vec3(coin(-9, 9), coin(-9, 9), 0));
        break;
      case 4: {
        Transform* p = any();
        if (t != &root->transform() && !p->isChildOf(*t) && p != t) t->setParent(p, move % 2 == 0);
        break;
      }
      case 5: {
        auto* o = world.createObject("n" + std::to_string(move));
        o->transform().setParent(t, false);
        if (move % 3) o->addComponent<RectTransform>()->setSizeDelta({coin(0, 50), coin(0, 50)});
        break;
      }
      case 6:
        if (t != &root->transform() && rt && move % 4 == 0) world.destroy(rt);
        break;
      default:
        Screen::setSize(move % 2 ? 1920 : 1280, move % 2 ? 1080 : 720);
        break;
    }
    frame();
    std::vector<glm::vec3> after, full;
    places(root->transform(), after);
    layoutTree(root->transform());
    places(root->transform(), full);
    ASSERT_EQ(after, full) << "move " << move;
  }
}

// A root canvas with nothing changed below it is not laid out again, so every input of its
// own place and size must still bring a new layout: after each change one frame must leave
// what a full layout gives, and the change must show.
TEST_F(UiTest, EveryInputOfARootCanvasBringsItsLayoutAtTheNextFrame) {
  GameObject* root = build(R"({"name":"c","components":[{"type":"Canvas"},{"type":"CanvasScaler"},
    {"type":"RectTransform","sizeDelta":[400,300]}],"children":[
    {"name":"corner","components":[{"type":"RectTransform","anchorMin":[1,1],"anchorMax":[1,1],"pivot":[1,1],
       "sizeDelta":[40,40]}]}]})");
  auto* canvas = root->getComponent<Canvas>();
  auto* scaler = root->getComponent<CanvasScaler>();
  auto* rect = root->getComponent<RectTransform>();
  ASSERT_TRUE(canvas && scaler && rect);
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"the screen size", [] { Screen::setSize(1920, 1080); }},
      {"the reference resolution", [&] { scaler->referenceResolution = {800, 600}; }},
      {"the match between width and height", [&] { scaler->matchWidthOrHeight = 1.0f; }},
      {"the match mode", [&] { scaler->screenMatchMode = ScreenMatchMode::Shrink; }},
      {"a constant scale", [&] { scaler->uiScaleMode = ScaleMode::ConstantPixelSize; }},
      {"the constant factor", [&] { scaler->setScaleFactor(2.0f); }},
      {"the scaler removed", [&] { world.destroy(scaler); }},
      {"a world canvas", [&] { canvas->renderMode = RenderMode::WorldSpace; }},
      {"the world canvas's rect size", [&] { rect->sizeDelta = {600, 200}; }},
      {"a screen canvas again", [&] { canvas->renderMode = RenderMode::ScreenSpaceOverlay; }},
  };
  frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<glm::vec3> before, after, full;
    places(root->transform(), before);
    c.change();
    frame();
    places(root->transform(), after);
    layoutTree(root->transform());
    places(root->transform(), full);
    EXPECT_EQ(after, full);
    EXPECT_NE(after, before) << "the change shows";
    frame();
    std::vector<glm::vec3> still;
    places(root->transform(), still);
    EXPECT_EQ(still, full) << "and stays";
  }
}
