/*
 * Gives the widgets their behaviour: what they do with pointer events and typing, how their values
 * are checked and shown, and which fields a scene can set. Value changes go through a setter that
 * checks the value, returns early when it is unchanged, updates the visible parts and only then
 * runs the event, so listeners see the new state. Slider and Dropdown keep scene values as given
 * until onAttach, when the range or the options can be applied. An open Dropdown and a focused
 * InputField are recorded both in the widget and in UiSystem, and their open and close methods
 * keep the two in step. ScrollRect measures its content in the view's units and moves it in the
 * units of the content's parent.
 */
#include "engine/ui/widgets.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {
ENGINE_NAMED_ENUM(ui::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                  "LowerLeft", "LowerCenter", "LowerRight")
ENGINE_NAMED_ENUM(ui::FontStyle, "Normal", "Bold", "Italic", "BoldAndItalic")
ENGINE_NAMED_ENUM(ui::ImageType, "Simple", "Sliced", "Tiled", "Filled")
ENGINE_NAMED_ENUM(ui::FillMethod, "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360")
ENGINE_NAMED_ENUM(ui::SliderDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom")
}  // namespace engine

namespace engine::ui {

namespace {

// Reaches the system through the component's own world, not through World::current().
UiSystem& uiOf(const Component& c) { return c.gameObject().world().system<UiSystem>(); }

// A screen-space delta in the local units of t's parent.
glm::vec2 screenDeltaToParentLocal(const Transform& t, glm::vec2 delta) {
  if (!t.parent()) return delta;
  // With a parent scale of 2, a drag of 10 pixels becomes 5 local units, so the content stays
  // under the pointer.
  glm::vec3 d = t.parent()->inverseTransformDirection({delta.x, delta.y, 0.0f});
  glm::vec3 s = t.parent()->lossyScale();
  // inverseTransformDirection ignores scale: divide it out.
  glm::vec2 out(s.x != 0.0f ? d.x / s.x : 0.0f, s.y != 0.0f ? d.y / s.y : 0.0f);
  // A broken transform gives no movement, which keeps NaN and infinity out of anchored positions.
  return std::isfinite(out.x) && std::isfinite(out.y) ? out : glm::vec2(0.0f);
}

}  // namespace

// ---- Graphic -------------------------------------------------------------------------

RectTransform* Graphic::rectTransform() const { return exactComponent<RectTransform>(gameObject()); }

bool Graphic::isDrawn() const {
  if (!isActiveAndEnabled() || gameObject().destroyPending()) return false;
  Canvas* c = canvasOf(gameObject());
  return c && c->isShown();
}

bool Graphic::hitBy(glm::vec2 screen) const { return isDrawn() && hitInside(screen); }

// Tests only the place, not whether the graphic is shown; hitBy adds that check. Starting at the
// parent leaves out a mask on the graphic's own object, as drawList does, while a point outside an
// active mask further up is no hit.
bool Graphic::hitInside(glm::vec2 screen) const {
  if (!raycastTarget) return false;
  if (!layoutContains(transform(), screen)) return false;
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    const Mask* m = exactComponent<Mask>(t->gameObject());
    if (m && m->isActiveAndEnabled() && !layoutContains(*t, screen)) return false;
  }
  return true;
}

// Counts code points, not bytes: "año" is four bytes in UTF-8 but three characters.
size_t Text::characterCount() const { return utf8Length(text); }
std::vector<char32_t> Text::codepoints() const { return decodeUtf8(text); }

// 1.5 becomes 1, -0.2 becomes 0, and NaN or infinity becomes 0.
void Image::setFillAmount(float f) { fillAmount_ = std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.0f; }

// ---- Selectable, Button, Toggle -----------------------------------------------------

void Selectable::onPointerDown(PointerEvent&) {
  if (isInteractable()) pressed_ = true;
}
// Clears the flag without asking isInteractable, so a widget switched off during a press doesn't
// stay pressed.
void Selectable::onPointerUp(PointerEvent&) { pressed_ = false; }

// Drag types are refused, so a drag that starts on the button goes on to a parent that takes it,
// such as a ScrollRect.
bool Button::acceptsPointer(PointerEventType t) const {
  return t == PointerEventType::PointerDown || t == PointerEventType::PointerUp || t == PointerEventType::PointerClick;
}
void Button::onPointerClick(PointerEvent&) { press(); }
// Clicks and the registered "press" operation both come through here, so neither can run onClick
// on a button that isn't interactable.
void Button::press() {
  if (isInteractable()) onClick.invoke(this);
}

bool Toggle::acceptsPointer(PointerEventType t) const {
  return t == PointerEventType::PointerDown || t == PointerEventType::PointerUp || t == PointerEventType::PointerClick;
}
void Toggle::onPointerClick(PointerEvent&) {
  if (isInteractable()) setIsOn(!isOn_, true);
}
// Setting the state it already has does nothing, so a listener that writes the same value back
// causes no loop. The state and the graphic change before the event is sent.
void Toggle::setIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  showGraphic();
  if (notify) onValueChanged.invoke(this, on);
}
void Toggle::showGraphic() {
  // Switches the graphic component only; its object and the children stay active.
  if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

// ---- Slider -------------------------------------------------------------------------

float Slider::clampValue(float v) const {
  // The limits may be given in reverse, and std::clamp needs the lower one first. NaN and infinity
  // become the lower limit.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  if (!std::isfinite(v)) v = lo;
  v = std::clamp(v, lo, hi);
  // Rounding after the clamp can't leave the range, because the limits are kept whole while whole_
  // is set: in 0..10, 7.6 becomes 8.
  if (whole_) v = std::round(v);
  return v;
}

void Slider::set(float v, bool notify) {
  // Clamping now could cut a value of 50 that arrives before its maximum of 100. onAttach clamps
  // once all scene values are in.
  if (!gameObject_ || !isBuilt()) {
    // Scene values arrive in any order: kept as given until the slider is built.
    if (std::isfinite(v)) value_ = v;
    return;
  }
  float c = clampValue(v);
  if (c == value_) {
    // The handle may have to move although the value stands: a value of 5 lies at 0.5 in 0..10 but
    // at 0.25 once the maximum is 20.
    updateVisuals();
    return;
  }
  value_ = c;
  updateVisuals();
  if (notify) onValueChanged.invoke(this, value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

// A limit that passes the value takes the value along and reports it: value 2 with a new minimum
// of 5 and a maximum of 10 becomes 5 and runs onValueChanged. Before the slider is built only the
// limit changes.
void Slider::setMinValue(float v) {
  if (!std::isfinite(v)) return;
  min_ = whole_ ? std::round(v) : v;
  set(value_, true);
}
void Slider::setMaxValue(float v) {
  if (!std::isfinite(v)) return;
  max_ = whole_ ? std::round(v) : v;
  set(value_, true);
}
// The limits are rounded before the value is set again, as clampValue relies on whole limits.
void Slider::setWholeNumbers(bool w) {
  whole_ = w;
  if (w) {
    min_ = std::round(min_);
    max_ = std::round(max_);
  }
  set(value_, true);
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. Reversed limits work: minimum 10, maximum 0 and value 8
  // give (-2) / (-10) = 0.2.
  if (max_ == min_) return 0.0f;
  float n = (value_ - min_) / (max_ - min_);
  return std::isfinite(n) ? std::clamp(n, 0.0f, 1.0f) : 0.0f;
}

void Slider::setNormalizedValue(float n) {
  if (!std::isfinite(n)) return;
  n = std::clamp(n, 0.0f, 1.0f);
  // A position of 0.25 between 10 and 30 gives 15; set then rounds it if whole numbers are asked
  // for.
  setValue(min_ + (max_ - min_) * n);
}

// Accepting Drag makes the slider the drag target before any scroll view around it, so dragging
// the handle doesn't scroll the view.
bool Slider::acceptsPointer(PointerEventType t) const {
  return t == PointerEventType::PointerDown || t == PointerEventType::PointerUp || t == PointerEventType::Drag;
}

void Slider::onPointerDown(PointerEvent& e) {
  Selectable::onPointerDown(e);
  if (isInteractable()) setFromPointer(e.position);
}

void Slider::onDrag(PointerEvent& e) {
  if (isInteractable()) setFromPointer(e.position);
}

void Slider::setFromPointer(glm::vec2 screen) {
  const RectTransform* rt = exactComponent<RectTransform>(gameObject());
  if (!rt) return;
  Rect r = rt->rect();
  glm::vec2 p = rt->screenToLocal(screen);
  bool horizontalAxis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  float extent = horizontalAxis ? r.width : r.height;
  // A rect without extent along the axis has no position to read, and dividing by it would give
  // infinity or NaN.
  if (!(extent > 0.0f)) return;
  // With r.x = -50 and a width of 200, a local x of 0 gives 0.25, or 0.75 for RightToLeft. A
  // pointer past either end is clamped in setNormalizedValue.
  float n = horizontalAxis ? (p.x - r.x) / extent : (p.y - r.y) / extent;
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) n = 1.0f - n;
  setNormalizedValue(n);
}

void Slider::updateVisuals() {
  float n = normalizedValue();
  int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
  bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  if (RectTransform* f = fillRect.get()) {
    glm::vec2 lo = f->anchorMin, hi = f->anchorMax;
    // Only the anchors along the slider's axis change. At n = 0.25 the fill runs from 0 to 0.25,
    // or from 0.75 to 1 when reversed.
    lo[axis] = reversed ? 1.0f - n : 0.0f;
    hi[axis] = reversed ? 1.0f : n;
    f->anchorMin = lo;
    f->anchorMax = hi;
    f->layout();
  }
  if (RectTransform* h = handleRect.get()) {
    glm::vec2 lo = h->anchorMin, hi = h->anchorMax;
    // Both anchors take the same value, so the handle sits at a point: 0.25, or 0.75 when
    // reversed.
    lo[axis] = hi[axis] = reversed ? 1.0f - n : n;
    h->anchorMin = lo;
    h->anchorMax = hi;
    h->layout();
  }
}

// From here on set() clamps at once. The clamp done here sends no event, even if it changes the
// scene's value.
void Slider::onAttach() {
  built_ = true;
  value_ = clampValue(value_);
  updateVisuals();
}

// ---- Dropdown -----------------------------------------------------------------------

void Dropdown::set(int v, bool notify) {
  // The options may not be in yet, so the index is kept unchecked until onAttach.
  if (!isBuilt()) {
    value_ = v;
    return;
  }
  int count = static_cast<int>(options.size());
  // With three options an index of 7 becomes 2. An empty list is handled apart, because std::clamp
  // must not get an upper bound of -1.
  v = count == 0 ? 0 : std::clamp(v, 0, count - 1);
  if (v == value_) {
    // The text of the chosen option may have changed although its index didn't.
    refreshShownValue();
    return;
  }
  value_ = v;
  refreshShownValue();
  if (notify) onValueChanged.invoke(this, value_);
}

void Dropdown::setValue(int v) { set(v, true); }
void Dropdown::setValueWithoutNotify(int v) { set(v, false); }

void Dropdown::addOptions(const std::vector<std::string>& more) {
  options.insert(options.end(), more.begin(), more.end());
  refreshShownValue();
}

// Resets the choice to 0 directly, without running onValueChanged.
void Dropdown::clearOptions() {
  options.clear();
  value_ = 0;
  refreshShownValue();
}

// The range is checked because options can be changed directly, without going through set(); an
// index outside it shows an empty caption.
void Dropdown::refreshShownValue() {
  if (Text* t = captionText.get())
    t->text = value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[static_cast<size_t>(value_)] : "";
}

// UiSystem holds one open dropdown, so registering this one closes another that is open.
void Dropdown::show() {
  if (!isInteractable() || expanded_) return;
  expanded_ = true;
  uiOf(*this).setOpenDropdown(this);
}

void Dropdown::hide() {
  if (!expanded_) return;
  // Cleared first because setOpenDropdown(nullptr) calls hide() on this dropdown again, and that
  // second call has to return at once.
  expanded_ = false;
  if (gameObject_ && uiOf(*this).openDropdown() == this) uiOf(*this).setOpenDropdown(nullptr);
}

std::vector<Rect> Dropdown::optionRects() const {
  std::vector<Rect> out;
  if (!expanded_) return out;
  auto c = layoutCorners(transform());
  glm::vec2 lo = c[0], hi = c[0];
  for (auto& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Rows are as high as the dropdown's own screen box and hang below it: for a box at y 100..130,
  // row 0 covers 70..100 and row 1 covers 40..70.
  float h = hi.y - lo.y;
  for (size_t i = 0; i < options.size(); ++i)
    out.push_back({lo.x, lo.y - h * static_cast<float>(i + 1), hi.x - lo.x, h});
  return out;
}

// A closed list has no rows, so the answer is -1, as it is for a point outside them.
int Dropdown::optionAt(glm::vec2 screen) const {
  auto rows = optionRects();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].contains(screen)) return static_cast<int>(i);
  return -1;
}

bool Dropdown::acceptsPointer(PointerEventType t) const {
  return t == PointerEventType::PointerDown || t == PointerEventType::PointerUp || t == PointerEventType::PointerClick;
}

// UiSystem::pointerDown takes a press made while a list is open and gives it no click target, so
// the usual click that arrives here opens the list.
void Dropdown::onPointerClick(PointerEvent&) {
  if (!isInteractable()) return;
  if (expanded_)
    hide();
  else
    show();
}

// A disabled dropdown must not leave its rows on screen or go on taking presses.
void Dropdown::onDisable() {
  Selectable::onDisable();
  hide();
}

void Dropdown::onAttach() {
  built_ = true;
  int count = static_cast<int>(options.size());
  // The options are known now, so the index kept from the scene is brought into range, without an
  // event.
  value_ = count == 0 ? 0 : std::clamp(value_, 0, count - 1);
  refreshShownValue();
}

// ---- InputField ---------------------------------------------------------------------

void InputField::set(std::string t, bool notify) {
  // The limit counts code points, and 0 or less means no limit: with a limit of 3, "año1" becomes
  // "año".
  if (characterLimit > 0 && utf8Length(t) > static_cast<size_t>(characterLimit))
    t = utf8Substr(t, 0, static_cast<size_t>(characterLimit));
  if (t == text_) {
    // Run even for an unchanged text, so that the text component and the placeholder agree with
    // it.
    updateShown();
    return;
  }
  text_ = std::move(t);
  updateShown();
  if (notify) onValueChanged.invoke(this, text_);
}

void InputField::setText(std::string t) { set(std::move(t), true); }
void InputField::setTextWithoutNotify(std::string t) { set(std::move(t), false); }

void InputField::activate() {
  if (!isInteractable() || focused_) return;
  focused_ = true;
  uiOf(*this).setFocus(this);
}

void InputField::deactivate() {
  if (!focused_) return;
  // Cleared before the event, so a listener that calls deactivate() again doesn't send a second
  // onEndEdit. Focus is given up in UiSystem only if this field still holds it.
  focused_ = false;
  if (gameObject_ && uiOf(*this).focusedField() == this) uiOf(*this).setFocus(nullptr);
  onEndEdit.invoke(this, text_);
}

void InputField::processTyping() {
  if (!focused_) return;
  // Edits a copy and sets it once, so Backspace and typing in one frame give at most one
  // onValueChanged: "abc" with Backspace and "d" becomes "abd". Control characters are left out,
  // and set() applies the character limit.
  std::string t = text_;
  if (Input::getKeyDown(Key::Backspace) && !t.empty()) t = utf8Substr(t, 0, utf8Length(t) - 1);
  for (char32_t cp : decodeUtf8(Input::textThisFrame()))
    if (cp >= 0x20 && cp != 0x7F) appendUtf8(t, cp);
  set(std::move(t), true);
  // Comes after the text is set, so onEndEdit gets what was typed in this same frame.
  if (Input::getKeyDown(Key::Return)) deactivate();
}

bool InputField::acceptsPointer(PointerEventType t) const {
  return t == PointerEventType::PointerDown || t == PointerEventType::PointerUp || t == PointerEventType::PointerClick;
}

void InputField::onPointerClick(PointerEvent&) { activate(); }

// Gives up the focus as deactivate() does, but sends no onEndEdit.
void InputField::onDisable() {
  Selectable::onDisable();
  if (focused_) {
    focused_ = false;
    if (uiOf(*this).focusedField() == this) uiOf(*this).setFocus(nullptr);
  }
}

void InputField::updateShown() {
  if (Text* t = textComponent.get()) t->text = text_;
  // The placeholder shows only while the text is empty.
  if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

// ---- ScrollRect ---------------------------------------------------------------------

namespace {
struct Bounds {
  glm::vec2 lo, hi;
};
// The content's box in the view's local units.
Bounds boundsIn(const RectTransform& view, const RectTransform& content) {
  auto c = content.worldCorners();
  // Both corners start at a real point, so the box isn't stretched to the origin. Rotated content
  // gets the upright box around its corners.
  Bounds b{view.screenToLocal(c[0]), view.screenToLocal(c[0])};
  for (auto& p : c) {
    glm::vec2 l = view.screenToLocal(p);
    b.lo = glm::min(b.lo, l);
    b.hi = glm::max(b.hi, l);
  }
  return b;
}
}  // namespace

// The viewport if one is set, otherwise the object's own rect. It can be null, and the callers
// check for that.
RectTransform* ScrollRect::view() const {
  if (RectTransform* v = viewport.get()) return v;
  return exactComponent<RectTransform>(gameObject());
}

// On each axis 0 means the content's left or bottom edge meets the view's, and 1 means the right
// or top edges meet. For a view of 0..100 and content of -50..250, the scroll range is 300 - 100 =
// 200 and the position 50 / 200 = 0.25. Content that fits gives 0.
glm::vec2 ScrollRect::normalizedPosition() const {
  RectTransform* v = view();
  RectTransform* c = content.get();
  if (!v || !c) return {0.0f, 0.0f};
  Rect vr = v->rect();
  Bounds b = boundsIn(*v, *c);
  glm::vec2 out(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    float scroll = (b.hi[axis] - b.lo[axis]) - (axis == 0 ? vr.width : vr.height);
    if (scroll <= 0.0f) continue;
    float n = ((axis == 0 ? vr.x : vr.y) - b.lo[axis]) / scroll;
    out[axis] = std::isfinite(n) ? std::clamp(n, 0.0f, 1.0f) : 0.0f;
  }
  return out;
}

void ScrollRect::setNormalizedPosition(glm::vec2 n) {
  RectTransform* v = view();
  RectTransform* c = content.get();
  if (!v || !c || !std::isfinite(n.x) || !std::isfinite(n.y)) return;
  Rect vr = v->rect();
  Bounds b = boundsIn(*v, *c);
  glm::vec2 shift(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    float scroll = (b.hi[axis] - b.lo[axis]) - (axis == 0 ? vr.width : vr.height);
    if (scroll <= 0.0f || (axis == 0 ? !horizontal : !vertical)) continue;
    // The reverse of normalizedPosition: with the same view and content, asking for 0.5 wants the
    // low edge at -100, a shift of -50.
    float wantLo = (axis == 0 ? vr.x : vr.y) - std::clamp(n[axis], 0.0f, 1.0f) * scroll;
    shift[axis] = wantLo - b.lo[axis];
  }
  // Nothing moves, so no event is sent; a listener that writes the same position back ends here.
  if (shift == glm::vec2(0.0f)) return;
  // View-local units to screen, then to the content's parent units.
  glm::vec3 world = v->transform().localToWorldMatrix() * glm::vec4(shift.x, shift.y, 0.0f, 0.0f);
  glm::vec2 d = screenDeltaToParentLocal(c->transform(), {world.x, world.y});
  c->setAnchoredPosition(c->anchoredPosition() + d);
  onValueChanged.invoke(this, normalizedPosition());
}

// Moves the content so that no gap shows at the view's edges. It sends no event; scrollBy compares
// the positions and does that.
void ScrollRect::clampContent() {
  RectTransform* v = view();
  RectTransform* c = content.get();
  if (!v || !c) return;
  Rect vr = v->rect();
  Bounds b = boundsIn(*v, *c);
  glm::vec2 shift(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    float vlo = axis == 0 ? vr.x : vr.y;
    float vhi = vlo + (axis == 0 ? vr.width : vr.height);
    // For a view of 0..100, content at 20..320 leaves a gap at the low edge and moves by -20,
    // while content at -250..50 leaves one at the high edge and moves by 50.
    float size = b.hi[axis] - b.lo[axis];
    if (size <= vhi - vlo) {
      // Content smaller than its view: it rests at the top (or left).
      shift[axis] = axis == 0 ? vlo - b.lo[axis] : vhi - b.hi[axis];
    } else if (b.lo[axis] > vlo) {
      shift[axis] = vlo - b.lo[axis];
    } else if (b.hi[axis] < vhi) {
      shift[axis] = vhi - b.hi[axis];
    }
  }
  if (shift == glm::vec2(0.0f)) return;
  // The fourth component is 0 because this is a shift and not a point: scale and rotation apply,
  // the view's position doesn't.
  glm::vec3 world = v->transform().localToWorldMatrix() * glm::vec4(shift.x, shift.y, 0.0f, 0.0f);
  glm::vec2 d = screenDeltaToParentLocal(c->transform(), {world.x, world.y});
  c->setAnchoredPosition(c->anchoredPosition() + d);
}

// Presses and clicks are refused, so they go on to the parents, while a drag begun on a button
// inside arrives here.
bool ScrollRect::acceptsPointer(PointerEventType t) const {
  return t == PointerEventType::BeginDrag || t == PointerEventType::Drag || t == PointerEventType::EndDrag;
}

// Nothing to prepare: the Drag that follows in the same move carries the movement.
void ScrollRect::onBeginDrag(PointerEvent&) {}

void ScrollRect::onDrag(PointerEvent& e) {
  RectTransform* c = content.get();
  if (!c) return;
  scrollBy(screenDeltaToParentLocal(c->transform(), e.delta));
}

// Takes d in the units of the content's parent. A direction that is switched off is zeroed, and a
// movement that isn't finite is dropped whole.
void ScrollRect::scrollBy(glm::vec2 d) {
  RectTransform* c = content.get();
  if (!c || !std::isfinite(d.x) || !std::isfinite(d.y)) return;
  if (!horizontal) d.x = 0.0f;
  if (!vertical) d.y = 0.0f;
  if (d == glm::vec2(0.0f)) return;
  // Compared before and after the clamp, so pulling against an edge, or moving content that fits
  // its view, sends no event.
  glm::vec2 before = normalizedPosition();
  c->setAnchoredPosition(c->anchoredPosition() + d);
  clampContent();
  glm::vec2 after = normalizedPosition();
  if (after != before) onValueChanged.invoke(this, after);
}

// ---- EventTrigger -------------------------------------------------------------------

int EventTrigger::addListener(PointerEventType type, std::function<void(PointerEvent&)> fn) {
  listeners_.push_back({++nextId_, type, std::move(fn)});
  return nextId_;
}

void EventTrigger::removeListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

// Accepts just the types that have an entry or a listener, so the other events go on to the
// parents. An entry for Drag makes this object the drag target ahead of a scroll view around it.
bool EventTrigger::acceptsPointer(PointerEventType t) const {
  for (const Entry& e : triggers)
    if (e.eventID == t) return true;
  for (const Listener& l : listeners_)
    if (l.type == t) return true;
  return false;
}

void EventTrigger::fire(PointerEvent& e) {
  // Passed as the event's value to the bound calls: a pointer at (120, 40) gives [120, 40].
  Json position = Json::array({e.position.x, e.position.y});
  auto entries = triggers;
  for (const Entry& entry : entries)
    if (entry.eventID == e.type)
      for (const UiCall& call : entry.calls) invokeCall(call, position, this);
  // Works on a copy, so a listener may add or remove listeners. One removed during the loop still
  // gets this event.
  auto now = listeners_;
  for (auto& l : now)
    if (l.type == e.type && l.fn) l.fn(e);
}

// ---- Registration -------------------------------------------------------------------

ENGINE_TYPE(Graphic) {
  t.field("color", &Graphic::color);
  t.field("raycastTarget", &Graphic::raycastTarget);
}

ENGINE_TYPE(Text) {
  t.base<Graphic>();
  t.field("text", &Text::text);
  t.field("fontSize", &Text::fontSize);
  t.field("fontStyle", &Text::fontStyle);
  t.field("alignment", &Text::alignment);
  t.field("lineSpacing", &Text::lineSpacing);
  t.field("richText", &Text::richText);
  t.field("wrap", &Text::wrap);
}

ENGINE_TYPE(Image) {
  t.base<Graphic>();
  t.field("sprite", &Image::sprite);
  t.field("type", &Image::type);
  t.field("fillMethod", &Image::fillMethod);
  t.field("fillOrigin", &Image::fillOrigin);
  t.field("preserveAspect", &Image::preserveAspect);
  // Registered through its setter, so a scene value is clamped to 0..1 like a value set from code.
  t.property<float>(
      "fillAmount", [](const Image& i) { return i.fillAmount(); }, [](Image& i, const float& v) { i.setFillAmount(v); },
      Stored);
}

ENGINE_TYPE(RawImage) {
  t.base<Graphic>();
  t.field("texture", &RawImage::texture);
  t.field("uvRect", &RawImage::uvRect);
}

ENGINE_TYPE(Mask) { t.field("showMaskGraphic", &Mask::showMaskGraphic); }

ENGINE_TYPE(Selectable) {
  t.field("interactable", &Selectable::interactable);
  t.field("targetGraphic", &Selectable::targetGraphic);
}

ENGINE_TYPE(Button) {
  t.base<Selectable>();
  t.field("onClick", &Button::onClick);
  // Lets a bound call in a scene name "press" as its operation.
  t.op("press", &Button::press);
}

ENGINE_TYPE(Toggle) {
  t.base<Selectable>();
  t.field("graphic", &Toggle::graphic);
  t.property<bool>(
      "isOn", [](const Toggle& g) { return g.isOn(); }, [](Toggle& g, const bool& v) { g.setIsOnWithoutNotify(v); },
      Stored);
  t.field("onValueChanged", &Toggle::onValueChanged);
}

ENGINE_TYPE(Slider) {
  t.base<Selectable>();
  t.field("fillRect", &Slider::fillRect);
  t.field("handleRect", &Slider::handleRect);
  t.field("direction", &Slider::direction);
  // The limits go through their setters, which re-clamp the value. That may run onValueChanged on
  // a built slider, but not while a scene is still filling it in.
  t.property<float>(
      "minValue", [](const Slider& s) { return s.minValue(); }, [](Slider& s, const float& v) { s.setMinValue(v); },
      Stored);
  t.property<float>(
      "maxValue", [](const Slider& s) { return s.maxValue(); }, [](Slider& s, const float& v) { s.setMaxValue(v); },
      Stored);
  t.property<bool>(
      "wholeNumbers", [](const Slider& s) { return s.wholeNumbers(); },
      [](Slider& s, const bool& v) { s.setWholeNumbers(v); }, Stored);
  // Uses the silent setter, so a value written from scene data moves the handle without running
  // onValueChanged.
  t.property<float>(
      "value", [](const Slider& s) { return s.value(); }, [](Slider& s, const float& v) { s.setValueWithoutNotify(v); },
      Stored);
  t.field("onValueChanged", &Slider::onValueChanged);
}

ENGINE_TYPE(Dropdown) {
  t.base<Selectable>();
  t.field("options", &Dropdown::options);
  t.field("captionText", &Dropdown::captionText);
  // The silent setter again; before the dropdown is built it stores the index as it comes.
  t.property<int>(
      "value", [](const Dropdown& d) { return d.value(); }, [](Dropdown& d, const int& v) { d.setValueWithoutNotify(v); },
      Stored);
  t.field("onValueChanged", &Dropdown::onValueChanged);
}

ENGINE_TYPE(InputField) {
  t.base<Selectable>();
  t.field("textComponent", &InputField::textComponent);
  t.field("placeholder", &InputField::placeholder);
  t.field("characterLimit", &InputField::characterLimit);
  // The text is cut to the characterLimit in force when it is set. Changing the limit later leaves
  // the text alone until the next set.
  t.property<std::string>(
      "text", [](const InputField& f) { return f.text(); },
      [](InputField& f, const std::string& v) { f.setTextWithoutNotify(v); }, Stored);
  t.field("onValueChanged", &InputField::onValueChanged);
  t.field("onEndEdit", &InputField::onEndEdit);
}

ENGINE_TYPE(ScrollRect) {
  t.field("content", &ScrollRect::content);
  t.field("viewport", &ScrollRect::viewport);
  t.field("horizontal", &ScrollRect::horizontal);
  t.field("vertical", &ScrollRect::vertical);
  t.field("scrollSensitivity", &ScrollRect::scrollSensitivity);
  t.field("onValueChanged", &ScrollRect::onValueChanged);
}

// Only the scene-bound entries are registered; listeners added from C++ are not among the fields.
ENGINE_TYPE(EventTrigger) { t.field("triggers", &EventTrigger::triggers); }

}  // namespace engine::ui
