/*
 * Checks the path from a canvas's scale to what is drawn: the scale factor, the rects laid out
 * from anchors, pivot and size, the hits on them, the draw list, and the text they carry. Layout
 * fields are in canvas units, while world rects, positions and hit points are screen pixels, so
 * most expected numbers are a canvas value times the scale. A canvas with no scaler works to a
 * 1280 x 720 reference, and y grows upwards. The last test covers labels made from code, which are
 * gathered anew per frame.
 */
#include <cmath>

#include "ui_support.hpp"

using namespace engine;
using namespace engine::ui;

namespace {

// Takes the lower left corner and the size. The tolerance is there because the values went through
// float scaling.
void expectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

}  // namespace

// Match 0 takes the width ratio, 1 the height ratio, and values between blend them as powers
// rather than as an average. At 2560 x 1080 the ratios are 2 and 1.5, so a match of 0.5 gives
// sqrt(2 x 1.5), about 1.732, where an average would give 1.75.
TEST_F(UiTest, ScaleFactorFollowsTheReferenceResolution) {
  struct Case {
    int width, height;
    float match;
    float expected;
  };
  const Case cases[] = {
      {1280, 720, 0.5f, 1.0f},    {1920, 1080, 0.5f, 1.5f},  {640, 360, 0.0f, 0.5f},
      {2560, 1080, 0.0f, 2.0f},   {2560, 1080, 1.0f, 1.5f},  {2560, 1080, 0.5f, std::sqrt(3.0f)},
      {1280, 720, -3.0f, 1.0f},  // match kept in [0, 1]
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
    EXPECT_NEAR(CanvasScaler::referenceFactor({static_cast<float>(c.width), static_cast<float>(c.height)}, {1280, 720},
                                              c.match),
                c.expected, 1e-4f);
  }
  EXPECT_FLOAT_EQ(CanvasScaler::referenceFactor({1920, 1080}, {0, 0}, 0.5f), 1.0f);  // no reference: no scaling
  // Expand takes the smaller ratio (the reference always fits), Shrink the larger.
  const struct {
    // At 1024 x 768 the ratios are 0.8 and about 1.067, so Expand gives 0.8 and Shrink 768/720.
    int width, height;
    ScreenMatchMode mode;
    float expected;
  } modes[] = {
      {1280, 720, ScreenMatchMode::Expand, 1.0f},   {1024, 768, ScreenMatchMode::Expand, 0.8f},
      {2560, 1080, ScreenMatchMode::Expand, 1.5f},  {800, 1200, ScreenMatchMode::Expand, 0.625f},
      {1024, 768, ScreenMatchMode::Shrink, 768.0f / 720.0f}, {2560, 1080, ScreenMatchMode::Shrink, 2.0f},
      {0, 720, ScreenMatchMode::Expand, 1.0f},  // no screen yet: no scaling
  };
  for (const auto& m : modes) {
    SCOPED_TRACE(std::to_string(m.width) + "x" + std::to_string(m.height));
    EXPECT_NEAR(CanvasScaler::referenceFactor({static_cast<float>(m.width), static_cast<float>(m.height)}, {1280, 720},
                                              m.mode, 0.5f),
                m.expected, 1e-4f);
  }

  auto* canvasObj = build(R"({"name":"c","components":[{"type":"Canvas"},
      {"type":"CanvasScaler","uiScaleMode":"ConstantPixelSize","scaleFactor":2.2}]})");
  auto* canvas = canvasObj->getComponent<Canvas>();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.2f);
  auto* scaler = canvasObj->getComponent<CanvasScaler>();
  scaler->setScaleFactor(0.0f);  // kept above zero
  EXPECT_GT(canvas->scaleFactor(), 0.0f);
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  // The 1280 x 720 screen is twice this reference in both directions, so the result is 2 whatever
  // the match is. No frame runs in between: the factor is worked out from the fields as they now
  // stand.
  scaler->referenceResolution = {640, 360};
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);

  Screen::setSize(1920, 1080);
  auto* bare = build(R"({"name":"bare","components":[{"type":"Canvas"}]})")->getComponent<Canvas>();
  EXPECT_FLOAT_EQ(bare->scaleFactor(), 1.5f);
  expectRect(bare->pixelRect(), 0, 0, 1920, 1080);
  // The size is in canvas units, 1920 / 1.5 = 1280, whereas pixelRect above is in screen pixels.
  EXPECT_NEAR(bare->size().x, 1280.0f, 1e-3f);
}

// The canvas is 1280 x 720 units at scale 1.5. "stretch" spans its parent less 20 units, so it is
// 1260 x 700 with a margin of 10 on each side, which makes 15, 15, 1890, 1050 in pixels. "inner"
// hangs from the top right corner of "stretch" at (1905,1065): 5 units inwards are 7.5 pixels, and
// its 40 units are 60.
TEST_F(UiTest, RectsAreLaidOutFromAnchorsPivotAndSize) {
  Screen::setSize(1920, 1080);  // scale 1.5
  build(R"({"name":"c","components":[{"type":"Canvas"}],"children":[
    {"name":"corner","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0,0],
       "pivot":[0,0],"anchoredPosition":[10,20],"sizeDelta":[100,50]}]},
    {"name":"stretch","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],
       "sizeDelta":[-20,-20]}],"children":[
         {"name":"inner","components":[{"type":"RectTransform","anchorMin":[1,1],"anchorMax":[1,1],
            "pivot":[1,1],"anchoredPosition":[-5,-5],"sizeDelta":[40,40]}]}]},
    {"name":"centre","components":[{"type":"RectTransform","sizeDelta":[200,100]}]},
    {"name":"plain","children":[{"name":"inPlain","components":[{"type":"RectTransform",
       "anchorMin":[0,0],"anchorMax":[1,0],"pivot":[0.5,0],"sizeDelta":[0,30]}]}]}
  ]})");
  struct Case {
    const char* path;
    float x, y, w, h;  // screen pixels
  };
  const Case cases[] = {
      {"c/corner", 15, 30, 150, 75},
      {"c/stretch", 15, 15, 1890, 1050},
      {"c/stretch/inner", 1905 - 7.5f - 60, 1065 - 7.5f - 60, 60, 60},
      {"c/centre", 960 - 150, 540 - 75, 300, 150},
      {"c/plain/inPlain", 0, 0, 1920, 45},  // a plain object fills its parent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto* rt = get<RectTransform>(c.path);
    ASSERT_NE(rt, nullptr);
    expectRect(rt->worldRect(), c.x, c.y, c.w, c.h);
  }
  // World positions are screen pixels: the corner's pivot sits at 1.5 x (10, 20).
  glm::vec3 p = world.find("c/corner")->transform().position();
  EXPECT_NEAR(p.x, 15.0f, 1e-3f);
  EXPECT_NEAR(p.y, 30.0f, 1e-3f);
}

// A rect's place is held as an anchored position in canvas units. Moving the transform must
// rewrite that value, and a new screen size must keep it and work out the pixels again.
TEST_F(UiTest, MovingTheTransformMovesTheAnchoredPositionAndResizingKeepsIt) {
  build(R"({"name":"c","components":[{"type":"Canvas"}],"children":[
    {"name":"topRight","components":[{"type":"RectTransform","anchorMin":[1,1],"anchorMax":[1,1],
       "anchoredPosition":[-50,-40],"sizeDelta":[20,20]}]},
    {"name":"stick","position":[-490,-160,0],"components":[{"type":"RectTransform","sizeDelta":[80,80]}]}
  ]})");
  auto* tr = get<RectTransform>("c/topRight");
  EXPECT_NEAR(tr->transform().position().x, 1230.0f, 1e-3f);
  EXPECT_NEAR(tr->transform().position().y, 680.0f, 1e-3f);

  // An object placed by its position keeps that place.
  auto* stick = get<RectTransform>("c/stick");
  // The description gives a local position and no anchored one, so the place counts from the
  // canvas centre: 640 - 490 = 150 and 360 - 160 = 200.
  EXPECT_NEAR(stick->transform().position().x, 150.0f, 1e-3f);
  EXPECT_NEAR(stick->transform().position().y, 200.0f, 1e-3f);
  // Game code moves it in screen pixels; the anchored position follows.
  stick->transform().setPosition({250, 230, 0});
  // Measured from the centre anchor: 250 - 640 = -390 and 230 - 360 = -130.
  EXPECT_NEAR(stick->anchoredPosition().x, -390.0f, 1e-3f);
  EXPECT_NEAR(stick->anchoredPosition().y, -130.0f, 1e-3f);

  Screen::setSize(2560, 1440);  // scale 2
  frame();
  EXPECT_NEAR(tr->anchoredPosition().x, -50.0f, 1e-3f);
  EXPECT_NEAR(tr->transform().position().x, 2560.0f - 100.0f, 1e-3f);
  EXPECT_NEAR(tr->transform().position().y, 1440.0f - 80.0f, 1e-3f);
  // The anchored -390 set by the move above is kept and doubled by the scale: 1280 - 780 = 500.
  EXPECT_NEAR(stick->transform().position().x, 1280.0f - 780.0f, 1e-3f);

  tr->setAnchoredPosition({-10, -10});
  EXPECT_NEAR(tr->transform().position().x, 2540.0f, 1e-3f);
  // With the anchored position fixed, a new pivot shifts the rect itself. Its top right corner now
  // sits at (2540,1420), where its centre was before, and its 20 units are 40 pixels.
  tr->setPivot({1, 1});  // keeps the anchored position
  EXPECT_NEAR(tr->anchoredPosition().x, -10.0f, 1e-3f);
  expectRect(tr->worldRect(), 2540 - 40, 1420 - 40, 40, 40);
}

TEST_F(UiTest, AnObjectGivenANewParentKeepsItsPlaceThroughTheNextLayouts) {
  build(R"({"name":"c","components":[{"type":"Canvas"}],"children":[
    {"name":"button","components":[{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[0,1],
       "anchoredPosition":[530,-48],"sizeDelta":[200,44]}]},
    {"name":"handle","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0,0],
       "anchoredPosition":[80,130],"sizeDelta":[120,120]}]}
  ]})");
  auto* handle = get<RectTransform>("c/handle");
  auto* button = get<RectTransform>("c/button");
  frame();
  // Anchors are measured in the parent's rect, so keeping the place means a new anchored position.
  // The button's lower left corner is at (430,650), which turns the handle's (80,130) into
  // (-350,-520). With the old value left in, the next layout would put it at (510,780).
  handle->transform().setParent(&button->transform(), true);
  frame();
  EXPECT_NEAR(handle->transform().position().x, 80.0f, 1e-3f);
  EXPECT_NEAR(handle->transform().position().y, 130.0f, 1e-3f);
  // Moved afterwards, under its new parent, it stays where it was put.
  handle->transform().setPosition({300, 120, 0});
  // Two layouts run, since a stale anchored position would pull the handle back in one of them.
  frame();
  frame();
  EXPECT_NEAR(handle->transform().position().x, 300.0f, 1e-3f);
  EXPECT_NEAR(handle->transform().position().y, 120.0f, 1e-3f);
}

// The topmost graphic is found by canvas sorting order first and by sibling order within a canvas.
// A graphic can still be passed over for its raycastTarget flag, for a mask above it, or for an
// inactive object or disabled canvas.
TEST_F(UiTest, HitsGoToTheTopmostGraphic) {
  build(R"({"name":"low","components":[{"type":"Canvas","sortingOrder":5}],"children":[
    {"name":"under","components":[{"type":"RectTransform","sizeDelta":[400,400]},{"type":"Image"}]},
    {"name":"over","components":[{"type":"RectTransform","sizeDelta":[200,200]},{"type":"Image"}]},
    {"name":"ghost","components":[{"type":"RectTransform","sizeDelta":[100,100]},
       {"type":"Image","raycastTarget":false}]},
    {"name":"masked","components":[{"type":"RectTransform","anchoredPosition":[300,0],"sizeDelta":[50,50]},
       {"type":"Mask"}],"children":[
         {"name":"big","components":[{"type":"RectTransform","sizeDelta":[300,300]},{"type":"Image"}]}]}
  ]})");
  build(R"({"name":"high","components":[{"type":"Canvas","sortingOrder":10}],"children":[
    {"name":"corner","components":[{"type":"RectTransform","anchoredPosition":[-150,-150],"sizeDelta":[60,60]},
       {"type":"Image"}]}]})");
  // This cover spans the whole screen on the highest canvas, so if a disabled canvas took hits it
  // would win at all the points below.
  build(R"({"name":"hidden","components":[{"type":"Canvas","sortingOrder":20,"enabled":false}],"children":[
    {"name":"cover","components":[{"type":"RectTransform","sizeDelta":[2000,2000]},{"type":"Image"}]}]})");

  struct Case {
    glm::vec2 point;
    const char* expected;  // null: nothing
  };
  const Case cases[] = {
      {{640, 360}, "over"},     // the later sibling; "ghost" lets hits through
      {{640 - 150, 360}, "under"},
      {{490, 210}, "corner"},   // the higher canvas, made later but drawn above
      {{640 + 300, 360}, "big"},
      {{640 + 300, 360 + 100}, nullptr},  // inside "big" but outside its mask
      {{5, 5}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    Graphic* g = ui().raycast(c.point);
    // A miss where a hit was expected is reported as "(none)", so the check fails with a readable
    // name instead of reading through a null pointer.
    if (!c.expected)
      EXPECT_EQ(g, nullptr);
    else
      EXPECT_EQ(g ? g->gameObject().name() : "(none)", c.expected);
  }

  // Sibling order is draw order: moving "under" last puts it on top.
  world.find("low/under")->transform().setAsLastSibling();
  EXPECT_EQ(ui().raycast({640, 360})->gameObject().name(), "under");
  world.find("low/under")->setActive(false);
  EXPECT_EQ(ui().raycast({640, 360})->gameObject().name(), "over");
  EXPECT_EQ(ui().raycast({490, 210})->gameObject().name(), "corner");
  world.find("high")->getComponent<Canvas>()->setEnabled(false);
  // "under" is inactive and "over" starts at x = 540, so with the high canvas off nothing is left
  // at this point.
  EXPECT_EQ(ui().raycast({490, 210}), nullptr);

  std::vector<std::string> order;
  for (Graphic* g : ui().graphicsInDrawOrder()) order.push_back(g->gameObject().name());
  // "ghost" is listed although it takes no hits, because drawing does not depend on raycastTarget.
  // "under" is inactive, and the graphics of the two disabled canvases are left out.
  EXPECT_EQ(order, (std::vector<std::string>{"over", "ghost", "big"}));
}

TEST_F(UiTest, TheDrawListDescribesWhatToDraw) {
  Screen::setSize(1920, 1080);
  build(R"({"name":"c","components":[{"type":"Canvas"}],"children":[
    {"name":"title","components":[{"type":"RectTransform","sizeDelta":[400,60]},
       {"type":"Text","text":"¿Cómo estás, señor?","fontSize":20,"alignment":"MiddleCenter","color":[1,0,0,1]}]},
    {"name":"bar","components":[{"type":"RectTransform","sizeDelta":[100,10]},
       {"type":"Image","fillAmount":0.25}]},
    {"name":"sky","components":[{"type":"RectTransform","sizeDelta":[100,10]},
       {"type":"RawImage","uvRect":[0.5,0.25,1,1]}]},
    {"name":"off","components":[{"type":"RectTransform"},{"type":"Text","enabled":false,"text":"x"}]}
  ]})");
  auto items = ui().drawList();
  // The disabled Text gives no item, and the others come in sibling order, which the indices below
  // rely on.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].kind, UiDrawItem::Kind::Text);
  EXPECT_EQ(items[0].text, "¿Cómo estás, señor?");
  // Items are in screen pixels, so the font size is scaled like the rects: 20 x 1.5 = 30.
  EXPECT_FLOAT_EQ(items[0].fontSize, 30.0f);
  EXPECT_EQ(items[0].alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(items[0].color, Color(1, 0, 0, 1));
  // Corner 0 has the left edge and corner 2 the upper one: half of 400 x 1.5 is 300, half of 60 x
  // 1.5 is 45.
  EXPECT_NEAR(items[0].corners[0].x, 960 - 300, 1e-3f);
  EXPECT_NEAR(items[0].corners[2].y, 540 + 45, 1e-3f);
  EXPECT_EQ(items[1].kind, UiDrawItem::Kind::Image);
  EXPECT_FLOAT_EQ(items[1].fillAmount, 0.25f);
  EXPECT_EQ(items[2].kind, UiDrawItem::Kind::RawImage);
  EXPECT_EQ(items[2].uvRect, glm::vec4(0.5f, 0.25f, 1, 1));
}

TEST_F(UiTest, TextKeepsUtf8AsGiven) {
  auto* text = build(R"({"name":"c","components":[{"type":"Canvas"}],"children":[
      {"name":"t","components":[{"type":"Text","text":"ñandú ¡sí!"}]}]})")
                   ->transform().child(0)->gameObject().getComponent<Text>();
  EXPECT_EQ(text->text, "ñandú ¡sí!");
  // Characters are counted, not bytes: four of the ten take two bytes in UTF-8, so the string is
  // 14 bytes long.
  EXPECT_EQ(text->characterCount(), 10u);
  auto cps = text->codepoints();
  ASSERT_EQ(cps.size(), 10u);
  EXPECT_EQ(cps[0], U'ñ');
  EXPECT_EQ(cps[6], U'¡');
  EXPECT_EQ(toJsonValue(*text)["text"], "ñandú ¡sí!");
  // The accented letters must change case too, while the signs that have no case stay as they are.
  text->setText(toUpper(text->text));
  EXPECT_EQ(text->text, "ÑANDÚ ¡SÍ!");
  // 0xFF can't occur in UTF-8, so it decodes to the replacement character at index 4, after "bad"
  // and a space. The space after the escape matters: a "b" straight after it would be read as
  // another hex digit.
  text->setText("bad \xff byte");
  EXPECT_EQ(text->codepoints()[4], U'\uFFFD');
}

namespace {
class LabelMaker : public Behaviour {
 public:
  int shown = 0;
  // Adds one label per call and counts the calls, so the test can tell how often it ran from how
  // many labels were kept.
  void onGui() override {
    Gui::label({0, 0, 200, 30}, " 2.4", GuiStyle{21, Color(0, 0, 0.5f, 1), TextAnchor::LowerRight});
    ++shown;
  }
};
}  // namespace

TEST_F(UiTest, GuiLabelsAreCollectedPerFrame) {
  auto* maker = world.createObject("m")->addComponent<LabelMaker>();
  frame();
  frame();
  // Two calls but one label left: the list holds the last frame's labels and does not pile up.
  // Once the maker is disabled, the next frame leaves it empty.
  EXPECT_EQ(maker->shown, 2);
  ASSERT_EQ(Gui::labels().size(), 1u);
  EXPECT_EQ(Gui::labels()[0].text, " 2.4");
  EXPECT_EQ(Gui::labels()[0].style.fontSize, 21);
  EXPECT_EQ(Gui::labels()[0].style.alignment, TextAnchor::LowerRight);
  maker->setEnabled(false);
  frame();
  EXPECT_TRUE(Gui::labels().empty());
}
