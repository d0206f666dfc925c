#pragma once
// UI widgets: graphics (text, image, raw image), masks and the controls
// (button, toggle, slider, dropdown, input field, scroll view, event trigger).
//
// Every widget is a behaviour on an object under a Canvas, sized by the
// object's RectTransform. Graphics are what the renderer draws (see
// UiSystem::drawList); controls take pointer events through PointerHandler.
//
// Notify rules for changes made from code:
//   Slider::setValue fires onValueChanged when the value changes;
//     setValueWithoutNotify never does.
//   Toggle::setIsOn(on) does not fire onValueChanged unless asked with
//     setIsOn(on, true); a click always does (when the state changes).
//   Dropdown::setValue fires when the value changes; setValueWithoutNotify never.
//   InputField::setText fires onValueChanged when the text changes.
// Scene files set values without firing anything.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/events.hpp"

namespace engine::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class RectTransform;

// Something drawn in a rect: the base of Text, Image and RawImage.
class Graphic : public Behaviour {
 public:
  Color color = colors::white;
  bool raycastTarget = true;  // takes pointer hits

  RectTransform* rectTransform() const;
  // Drawn this frame: enabled, active, under a shown canvas.
  bool isDrawn() const;
  // Under the pointer: drawn, a raycast target, inside the rect and every mask above.
  bool hitBy(glm::vec2 screen) const;
  // The same without the drawn check (for walks that know it already).
  bool hitInside(glm::vec2 screen) const;
};

class Text : public Graphic {
 public:
  Text() { color = Color(0.196f, 0.196f, 0.196f, 1.0f); }
  std::string text;  // UTF-8
  int fontSize = 14;  // canvas units
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;
  bool richText = true;
  bool wrap = true;  // wrap lines at the rect width

  void setText(std::string t) { text = std::move(t); }
  // Number of characters (code points).
  size_t characterCount() const;
  // Code points to draw (invalid bytes become U+FFFD).
  std::vector<char32_t> codepoints() const;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Kept in [0, 1] (NaN counts as 0).
  void setFillAmount(float f);

 private:
  float fillAmount_ = 1.0f;
};

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y offset then width, height in texture units
  void setUvOffset(glm::vec2 offset) {
    uvRect.x = offset.x;
    uvRect.y = offset.y;
  }
};

// Clips drawing and pointer hits of its children to its rect.
class Mask final : public Behaviour {
 public:
  bool showMaskGraphic = true;
};

// Base of the controls: interactable flag and pressed state.
class Selectable : public Behaviour, public PointerHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  bool isPressed() const { return pressed_; }
  // Interactable, enabled and on an active object.
  bool isInteractable() const { return interactable && isActiveAndEnabled(); }
  void onPointerDown(PointerEvent&) override;
  void onPointerUp(PointerEvent&) override;
  void onDisable() override { pressed_ = false; }

 protected:
  // False while the object is still being built from a scene (values set
  // then are checked once it is).
  bool isBuilt() const { return built_; }
  bool pressed_ = false;
  bool built_ = false;
};

class Button : public Selectable {
 public:
  UiEvent<> onClick;
  bool acceptsPointer(PointerEventType t) const override;
  void onPointerClick(PointerEvent&) override;
  // As a click would (does nothing while not interactable).
  void press();
};

class Toggle : public Selectable {
 public:
  Ref<Graphic> graphic;  // the check mark: shown while on
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on, bool notify = false);
  void setIsOnWithoutNotify(bool on) { setIsOn(on, false); }
  bool acceptsPointer(PointerEventType t) const override;
  void onPointerClick(PointerEvent&) override;
  void onAttach() override { showGraphic(); }

 private:
  void showGraphic();
  bool isOn_ = true;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  Ref<RectTransform> fillRect;    // stretched from the start to the value
  Ref<RectTransform> handleRect;  // placed at the value
  SliderDirection direction = SliderDirection::LeftToRight;
  UiEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return whole_; }
  float value() const { return value_; }
  // Changing the range or rounding keeps the value inside (and notifies when it moves).
  void setMinValue(float v);
  void setMaxValue(float v);
  void setWholeNumbers(bool w);
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float normalizedValue() const;
  void setNormalizedValue(float n);

  bool acceptsPointer(PointerEventType t) const override;
  void onPointerDown(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;
  void onAttach() override;

 private:
  float clampValue(float v) const;
  void set(float v, bool notify);
  void setFromPointer(glm::vec2 screen);
  void updateVisuals();
  float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
  bool whole_ = false;
};

class Dropdown : public Selectable {
 public:
  std::vector<std::string> options;
  Ref<Text> captionText;  // shows the chosen option
  UiEvent<int> onValueChanged;

  int value() const { return value_; }
  // Kept within the options (0 when there are none).
  void setValue(int v);
  void setValueWithoutNotify(int v);
  void addOptions(const std::vector<std::string>& more);
  void clearOptions();
  void refreshShownValue();
  // The option list opened by a click; a click on a row chooses it.
  bool isExpanded() const { return expanded_; }
  void show();
  void hide();
  // Screen rects of the option rows while expanded (one row per option, below the control).
  std::vector<Rect> optionRects() const;
  // The row under a screen point, or -1.
  int optionAt(glm::vec2 screen) const;

  bool acceptsPointer(PointerEventType t) const override;
  void onPointerClick(PointerEvent&) override;
  void onDisable() override;
  void onAttach() override;

 private:
  void set(int v, bool notify);
  int value_ = 0;
  bool expanded_ = false;
};

class InputField : public Selectable {
 public:
  Ref<Text> textComponent;  // shows the text
  Ref<Graphic> placeholder;   // shown while the text is empty
  int characterLimit = 0;     // 0: no limit (in characters)
  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  void setText(std::string t);
  void setTextWithoutNotify(std::string t);
  bool isFocused() const { return focused_; }
  // Focus starts editing: typed text is appended, Backspace drops the last
  // character, Return (or a press elsewhere) ends the edit.
  void activate();
  void deactivate();  // ends the edit and fires onEndEdit
  // Takes this frame's typed text and editing keys (the UI system calls it).
  void processTyping();

  bool acceptsPointer(PointerEventType t) const override;
  void onPointerClick(PointerEvent&) override;
  void onDisable() override;
  void onAttach() override { updateShown(); }

 private:
  void set(std::string t, bool notify);
  void updateShown();
  std::string text_;
  bool focused_ = false;
};

class ScrollRect : public Behaviour, public PointerHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // null: this object's rect
  bool horizontal = true;
  bool vertical = true;
  float scrollSensitivity = 20.0f;  // canvas units per wheel notch
  UiEvent<glm::vec2> onValueChanged;

  // Moves the content by a delta in its parent's units, kept within bounds.
  void scrollBy(glm::vec2 delta);
  // A wheel turn over the view: positive notches show what lies above.
  void onScroll(float notches) { scrollBy({0.0f, -notches * scrollSensitivity}); }

  // (0, 0) shows the content's bottom-left, (1, 1) its top-right; an axis on
  // which the content fits its view reads 0.
  glm::vec2 normalizedPosition() const;
  void setNormalizedPosition(glm::vec2 n);

  bool acceptsPointer(PointerEventType t) const override;
  void onBeginDrag(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;

 private:
  RectTransform* view() const;
  void clampContent();
};

// Pointer events bound to operations by name (or to C++ callbacks).
class EventTrigger : public Behaviour, public PointerHandler {
 public:
  struct Entry {
    PointerEventType eventID = PointerEventType::PointerClick;
    // Bound calls receive the pointer position [x, y] when they carry no argument.
    std::vector<UiCall> calls;
  };
  std::vector<Entry> triggers;

  int addListener(PointerEventType type, std::function<void(PointerEvent&)> fn);
  void removeListener(int id);

  bool acceptsPointer(PointerEventType t) const override;
  void onPointerDown(PointerEvent& e) override { fire(e); }
  void onPointerUp(PointerEvent& e) override { fire(e); }
  void onPointerClick(PointerEvent& e) override { fire(e); }
  void onBeginDrag(PointerEvent& e) override { fire(e); }
  void onDrag(PointerEvent& e) override { fire(e); }
  void onEndDrag(PointerEvent& e) override { fire(e); }

 private:
  void fire(PointerEvent& e);
  struct Listener {
    int id;
    PointerEventType type;
    std::function<void(PointerEvent&)> fn;
  };
  std::vector<Listener> listeners_;
  int nextId_ = 0;
};

}  // namespace engine::ui

ENGINE_STRUCT(engine::ui::EventTrigger::Entry, eventID, calls)
