/*
 * Drives sliders, toggles, dropdowns, input fields and scroll views through scenes written as
 * JSON. Each test builds a canvas, fetches its widgets by path, then acts through simulated input
 * or direct setters and compares values, notifications and layout. Simulated input needs a frame
 * before its effect can be checked, while the setters are checked at once. The screen is 1280 x
 * 720 with y growing upwards, so a widget without an offset is centred on (640, 360), where most
 * clicks land.
 */
#include <cmath>
#include <limits>

#include "ui_support.hpp"

using namespace engine;
using namespace engine::ui;

TEST_F(UiTest, SliderValuesFromTheSceneArriveInAnyOrder) {
  // The value is listed before its limits on purpose. Clamping 50 while only the default limits
  // were known could lose it, so the limits have to be settled first. The second slider shows that
  // clamping still happens: 7 with a maximum of 5 ends as 5.
  build(R"({"name":"c","components":[{"type":"Canvas"}],"children":[
    {"name":"speed","components":[{"type":"RectTransform","sizeDelta":[200,20]},
       {"type":"Slider","value":50,"maxValue":100,"minValue":10,"wholeNumbers":true}]},
    {"name":"clamped","components":[{"type":"Slider","value":7,"maxValue":5}]}]})");
  auto* s = get<Slider>("c/speed");
  EXPECT_FLOAT_EQ(s->value(), 50.0f);
  EXPECT_FLOAT_EQ(s->minValue(), 10.0f);
  EXPECT_FLOAT_EQ(s->maxValue(), 100.0f);
  EXPECT_FLOAT_EQ(get<Slider>("c/clamped")->value(), 5.0f);
}

TEST_F(UiTest, SliderNotifiesOnlyRealChanges) {
  auto* s = build(R"({"name":"c","components":[{"type":"Canvas"}],"children":[
      {"name":"s","components":[{"type":"Slider","maxValue":100}]}]})")
                ->transform().child(0)->gameObject().getComponent<Slider>();
  std::vector<float> seen;
  s->onValueChanged.addListener([&](float v) { seen.push_back(v); });
  struct Step {
    const char* what;
    std::function<void()> act;
    float value;
    size_t notified;  // notifications so far
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The steps share one slider, so each starts from the state the last one left, and the count is
  // a running total. Clamping happens before the comparison: 250 becomes 100 and notifies once.
  // Changing a limit or the rounding notifies too when it moves the value, as with 100 to 60 and
  // 12.6 to 13. The last step works on the range 0 to 60, so 0.5 gives 30.
  const Step steps[] = {
      {"set 30", [&] { s->setValue(30); }, 30, 1},
      {"set 30 again", [&] { s->setValue(30); }, 30, 1},
      {"without notify", [&] { s->setValueWithoutNotify(40); }, 40, 1},
      {"above the maximum", [&] { s->setValue(250); }, 100, 2},
      {"maximum lowered below the value", [&] { s->setMaxValue(60); }, 60, 3},
      {"whole numbers", [&] { s->setValue(12.6f); }, 12.6f, 4},
      {"rounding switched on", [&] { s->setWholeNumbers(true); }, 13, 5},
      {"NaN goes to the minimum", [&] { s->setValue(nan); }, 0, 6},
      {"normalized", [&] { s->setNormalizedValue(0.5f); }, 30, 7},
  };
  size_t before = 0;
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    st.act();
    EXPECT_FLOAT_EQ(s->value(), st.value);
    EXPECT_EQ(seen.size(), st.notified);
    // Skipped when the step was silent: after the set without notify the value is 40, but the last
    // one heard is still 30.
    if (seen.size() > before) {
      EXPECT_FLOAT_EQ(seen.back(), s->value());  // the listener is told the new value
    }
    before = seen.size();
  }
}

TEST_F(UiTest, SlidersFollowThePointerAndMoveTheirFill) {
  build(R"({"name":"c","components":[{"type":"Canvas"}],"children":[
    {"name":"s","components":[{"type":"RectTransform","sizeDelta":[200,20]},{"type":"Image"},
       {"type":"Slider","minValue":0,"maxValue":10,"fillRect":{"$ref":"/c/s/fill"}}],
     "children":[{"name":"fill","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0,1],
        "sizeDelta":[0,0]},{"type":"Image"}]}]}]})");
  auto* s = get<Slider>("c/s");  // 540..740 on x
  std::vector<float> seen;
  s->onValueChanged.addListener([&](float v) { seen.push_back(v); });
  // The value is the pointer's share of the width: (590 - 540) / 200 of the range 0 to 10 is 2.5,
  // and x = 690 gives 7.5.
  press({590, 360});
  frame();
  EXPECT_FLOAT_EQ(s->value(), 2.5f);
  moveTo({690, 360});
  frame();
  EXPECT_FLOAT_EQ(s->value(), 7.5f);
  moveTo({900, 360});  // past the end
  release({900, 360});
  frame();
  EXPECT_FLOAT_EQ(s->value(), 10.0f);
  // The last move and the release fall in one frame and give a single notification, already
  // clamped to 10.
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 7.5f, 10.0f}));
  // The fill starts with both x anchors at 0 and no width of its own, so this width comes from the
  // slider: the full 200 at the maximum.
  EXPECT_NEAR(get<RectTransform>("c/s/fill")->worldRect().width, 200.0f, 1e-3f);
  // The fill follows a set from code without waiting for a frame: 5 of 10 is half of 200.
  s->setValue(5);
  EXPECT_NEAR(get<RectTransform>("c/s/fill")->worldRect().width, 100.0f, 1e-3f);
  s->interactable = false;
  // On an interactable slider this click would give 0.5, so a value still at 5 shows that the
  // press was ignored.
  click({550, 360});
  EXPECT_FLOAT_EQ(s->value(), 5.0f);
}

TEST_F(UiTest, TogglesNotifyOnClicksAndOnlyWhenAskedFromCode) {
  build(R"({"name":"c","components":[{"type":"Canvas"}],"children":[
    {"name":"target","components":[{"type":"UiProbe"}]},
    {"name":"checkunmano","components":[{"type":"RectTransform"},{"type":"Image"},
       {"type":"Toggle","isOn":false,"graphic":{"$ref":"/c/checkunmano/mark"},
        "onValueChanged":[{"target":{"$ref":"/c/target"},"operation":"hit"}]}],
     "children":[{"name":"mark","components":[{"type":"RectTransform"},{"type":"Image"}]}]}]})");
  auto* toggle = get<Toggle>("c/checkunmano");
  auto* target = get<UiProbe>("c/target");
  auto* mark = get<Image>("c/checkunmano/mark");
  std::vector<bool> seen;
  toggle->onValueChanged.addListener([&](bool on) { seen.push_back(on); });
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(mark->enabled());
  EXPECT_EQ(target->hits, 0);  // the scene value fired nothing

  // Without the second argument the state and the mark change, but listeners are not called.
  toggle->setIsOn(true);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(mark->enabled());
  EXPECT_TRUE(seen.empty());
  toggle->setIsOn(false, true);
  EXPECT_EQ(seen, (std::vector<bool>{false}));
  toggle->setIsOn(false, true);  // no change, no call
  EXPECT_EQ(seen.size(), 1u);

  click({640, 360});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  // One hit from the notifying set and one from the click: the operation bound in the scene runs
  // alongside the listener added in code.
  EXPECT_EQ(target->hits, 2);
  toggle->setIsOnWithoutNotify(false);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(UiTest, DropdownsOpenAListAndChooseARow) {
  build(R"({"name":"c","components":[{"type":"Canvas"}],"children":[
    {"name":"lang","components":[{"type":"RectTransform","sizeDelta":[160,30]},{"type":"Image"},
       {"type":"Dropdown","value":1,"options":["English","Español","Deutsch"],
        "captionText":{"$ref":"/c/lang/caption"}}],
     "children":[{"name":"caption","components":[{"type":"Text"}]}]},
    {"name":"under","components":[{"type":"RectTransform","anchoredPosition":[0,-60],"sizeDelta":[160,30]},
       {"type":"Image"},{"type":"UiProbe"}]}]})");
  auto* d = get<Dropdown>("c/lang");
  auto* caption = get<Text>("c/lang/caption");
  auto* under = get<UiProbe>("c/under");
  EXPECT_EQ(d->value(), 1);
  // The scene gives the caption no text, so this comes from option 1 of the dropdown.
  EXPECT_EQ(caption->text, "Español");
  std::vector<int> seen;
  d->onValueChanged.addListener([&](int v) { seen.push_back(v); });

  click({640, 360});
  ASSERT_TRUE(d->isExpanded());
  EXPECT_EQ(ui().openDropdown(), d);
  auto rows = d->optionRects();
  ASSERT_EQ(rows.size(), 3u);
  // Rows are 30 high and hang below the dropdown, whose centre is at 360: row 0 is centred on 330
  // and row 1 on 300, exactly where "under" sits.
  EXPECT_NEAR(rows[1].center().y, 360.0f - 60.0f, 1e-3f);
  size_t drawn = ui().drawList().size();
  EXPECT_EQ(drawn, 3u + 2u * 3u);  // dropdown, caption, under, then a box and a label per row

  click(rows[1].center());  // the row lies over "under": the list takes the press
  EXPECT_FALSE(d->isExpanded());
  EXPECT_EQ(d->value(), 1);
  EXPECT_TRUE(seen.empty());  // the same row again
  EXPECT_TRUE(under->events.empty());

  click({640, 360});
  // The rows are asked for again because choosing one closed the list.
  click(d->optionRects()[2].center());
  EXPECT_EQ(d->value(), 2);
  EXPECT_EQ(caption->text, "Deutsch");
  EXPECT_EQ(seen, (std::vector<int>{2}));

  click({640, 360});
  click({100, 100});  // anywhere else closes it
  EXPECT_FALSE(d->isExpanded());
  EXPECT_EQ(d->value(), 2);

  d->setValue(99);  // kept within the options
  EXPECT_EQ(d->value(), 2);
  // With no options left the value falls back to 0 and the caption is emptied, rather than keeping
  // "Deutsch".
  d->clearOptions();
  EXPECT_EQ(d->value(), 0);
  EXPECT_EQ(caption->text, "");
}

TEST_F(UiTest, InputFieldsEditFromTypedText) {
  build(R"({"name":"c","components":[{"type":"Canvas"}],"children":[
    {"name":"target","components":[{"type":"UiProbe"}]},
    {"name":"cheat","components":[{"type":"RectTransform","sizeDelta":[300,40]},{"type":"Image"},
       {"type":"InputField","characterLimit":8,"textComponent":{"$ref":"/c/cheat/shown"},
        "placeholder":{"$ref":"/c/cheat/hint"},
        "onEndEdit":[{"target":{"$ref":"/c/target"},"operation":"hit"}]}],
     "children":[{"name":"shown","components":[{"type":"Text"}]},
                 {"name":"hint","components":[{"type":"Text","text":"código"}]}]}]})");
  auto* field = get<InputField>("c/cheat");
  auto* shown = get<Text>("c/cheat/shown");
  auto* hint = get<Text>("c/cheat/hint");
  auto* target = get<UiProbe>("c/target");
  std::vector<std::string> ended;
  field->onEndEdit.addListener([&](std::string t) { ended.push_back(t); });
  EXPECT_TRUE(hint->enabled());

  // This text must be thrown away, not held until the field gains focus: the later check expects
  // "ñandú" alone.
  Input::addText("ignored");  // not focused yet
  frame();
  EXPECT_EQ(field->text(), "");

  click({640, 360});
  EXPECT_TRUE(field->isFocused());
  Input::addText("ñandú");
  frame();
  EXPECT_EQ(field->text(), "ñandú");
  EXPECT_EQ(shown->text, "ñandú");
  EXPECT_FALSE(hint->enabled());
  // Key down and key up come before the same frame, and the press must still count as one
  // deletion.
  Input::setKey(Key::Backspace, true);
  Input::setKey(Key::Backspace, false);
  frame();
  EXPECT_EQ(field->text(), "ñand");  // one character, two bytes
  Input::addText("\t12345678");  // control characters are dropped; 8 characters at most
  frame();
  // The limit counts characters, not bytes: the 4 in "ñand" leave room for 4 digits, though the
  // result takes 9 bytes.
  EXPECT_EQ(field->text(), "ñand1234");
  Input::setKey(Key::Return, true);
  frame();
  Input::setKey(Key::Return, false);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"ñand1234"}));
  // The bound operation runs once for the finished edit, not once for each change of the text.
  EXPECT_EQ(target->hits, 1);

  click({640, 360});
  click({50, 50});  // a press elsewhere ends the edit too
  EXPECT_FALSE(field->isFocused());
  // The end is reported even though the text did not change during this second focus.
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(UiTest, ScrollViewsDragTheirContentWithinBounds) {
  // A 200 x 100 view (540..740, 310..410) over a 200 x 400 list.
  build(R"({"name":"c","components":[{"type":"Canvas"}],"children":[
    {"name":"view","components":[{"type":"RectTransform","sizeDelta":[200,100]},{"type":"Image"},{"type":"Mask"},
       {"type":"ScrollRect","horizontal":false,"content":{"$ref":"/c/view/list"}}],
     "children":[{"name":"list","components":[{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],
        "pivot":[0.5,1],"sizeDelta":[0,400]}],"children":[
          {"name":"row","components":[{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],
             "sizeDelta":[0,50]},{"type":"Image"}]}]}]}]})");
  auto* scroll = get<ScrollRect>("c/view");
  auto* list = get<RectTransform>("c/view/list");
  EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-4f);  // at the top
  // The row is the top 50 units of the list, so it covers y from 360 to 410 here.
  EXPECT_EQ(ui().raycast({640, 380})->gameObject().name(), "row");
  // This point is below the row, so the drag begins on the view's own image.
  press({640, 350});
  frame();
  moveTo({700, 450});  // up 100 (and sideways, which is ignored)
  frame();
  release({700, 450});
  frame();
  // Dragging up by 100 after the 5-pixel threshold moves the list by the
  // drag events' deltas.
  EXPECT_NEAR(list->worldRect().max().y, 410.0f + 100.0f, 1e-3f);
  EXPECT_NEAR(list->worldRect().x, 540.0f, 1e-3f);
  // The list is 400 high in a view of 100, which leaves 300 to scroll. Moving up by 100 uses a
  // third of that, and 1 means the top, so 1 - 100/300 is left.
  EXPECT_NEAR(scroll->normalizedPosition().y, 2.0f / 3.0f, 1e-4f);
  press({640, 350});
  moveTo({640, 2000});  // far past the end: held at the bottom
  release({640, 2000});
  frame();
  EXPECT_NEAR(list->worldRect().y, 310.0f, 1e-3f);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-4f);
  // Half of the 300 units puts the top of the list 150 above the view's top edge, at 560.
  scroll->setNormalizedPosition({0, 0.5f});
  EXPECT_NEAR(list->worldRect().max().y, 410.0f + 150.0f, 1e-3f);
  // The row, now above the view (510..560), is clipped and takes no hits.
  EXPECT_EQ(ui().raycast({640, 530}), nullptr);
  auto items = ui().drawList();
  // The view's image and the row. The row stays in the draw list though it lies fully outside the
  // mask; its clip rectangle, the view's own, is what hides it.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[1].clipped);
  EXPECT_NEAR(items[1].clip.y, 310.0f, 1e-3f);
  EXPECT_NEAR(items[1].clip.height, 100.0f, 1e-3f);

  // The wheel over the view: up shows what lies above, and stops at the top.
  moveTo({640, 360});
  Input::addMouseWheel(1);
  frame();
  // The list stood 150 up, so one wheel step moves it 20 back down.
  EXPECT_NEAR(list->worldRect().max().y, 410.0f + 130.0f, 1e-3f);
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 1.0f);
  // At 20 units a step this asks for 1000 with only 130 left, so it checks the clamp.
  Input::addMouseWheel(50);
  frame();
  EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-4f);
  moveTo({100, 100});  // not over the view: nothing moves
  // Over the view, this would scroll the list down by 60.
  Input::addMouseWheel(-3);
  frame();
  EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-4f);
}
