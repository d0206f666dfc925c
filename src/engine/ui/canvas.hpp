#pragma once
// Screen canvases and rect transforms.
//
// Coordinates: a screen canvas places its object at the centre of the screen
// with a uniform scale equal to its scale factor, so the world position of
// every object under it is in screen pixels (origin bottom-left, y up) and its
// local positions and sizes are in canvas units (pixels / scale factor).
// Moving a UI object's Transform directly is fine: its anchored position
// follows at the next layout.
//
// A RectTransform's rect is `size` = parent size x (anchorMax - anchorMin) +
// sizeDelta, placed so that its pivot sits at `anchoredPosition` from the
// anchor reference point (the point between the anchors chosen by the pivot).
// An object under a canvas without a RectTransform fills its parent. A
// RectTransform given no anchored position keeps a (non-zero) position given
// to its Transform.
//
// Layout runs when a RectTransform is created or its setters are used, and for
// every canvas at the start of each frame and after lateUpdate (UiSystem), so
// screen size and scaler changes are taken in there. That pass lays out only
// what changed since the last one: transforms placed or given a new parent,
// objects that gained or lost a component, and rects whose setters or layout()
// ran (after writing a RectTransform's fields directly, call its layout()),
// with everything below a rect whose size or pivot came out different.
#include <array>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/registry.hpp"

namespace engine::ui {

// x, y of the lower-left corner, then width and height.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  glm::vec2 size() const { return {width, height}; }
  bool contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool operator==(const Rect&) const = default;
};

class Canvas;

// The registry entry of T (null when T is not registered).
template <class T>
const TypeInfo* registryEntryOf() {
  static const TypeInfo* info = Registry::find(std::type_index(typeid(T)));
  return info;
}

// Whether c is of exactly type T (a type marked final), told by comparing
// registry entries: cheaper than a cast on hot paths.
template <class T>
bool isExactly(const Component& c) {
  const TypeInfo* info = registryEntryOf<T>();
  return info && c.typeInfo() ? c.typeInfo() == info : dynamic_cast<const T*>(&c) != nullptr;
}

// The component of exactly type T on o (types marked final), found the same way.
template <class T>
T* exactComponent(const GameObject& o) {
  const TypeInfo* info = registryEntryOf<T>();
  if (!info) return o.getComponent<T>();
  for (auto& c : o.components())
    if (c->typeInfo() == info) return static_cast<T*>(c.get());
  return nullptr;
}

class RectTransform final : public Component {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
  glm::vec2 pivot{0.5f, 0.5f};

  glm::vec2 anchoredPosition() const;
  void setAnchoredPosition(glm::vec2 p);
  void setSizeDelta(glm::vec2 s);
  void setAnchors(glm::vec2 min, glm::vec2 max);
  void setPivot(glm::vec2 p);

  // Size in canvas units (never negative).
  glm::vec2 size() const;
  // The rect in local units, relative to the pivot.
  Rect rect() const;
  // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec2, 4> worldCorners() const;
  // The screen-pixel box around the corners.
  Rect worldRect() const;
  bool containsScreenPoint(glm::vec2 screen) const;
  // A screen point in this rect's local units (relative to the pivot).
  glm::vec2 screenToLocal(glm::vec2 screen) const;

  // Places this object from its anchors; layoutTree does the same for the
  // whole subtree, parents first.
  void layout();
  void onAttach() override { layout(); }
  // layout() with the parent's layout size and pivot already known (layoutTree
  // passes them down instead of measuring the parents again for every child).
  void layoutIn(bool hasParent, glm::vec2 parentSize, glm::vec2 parentPivot);
  // size() for a parent of the given layout size (not on a root canvas).
  glm::vec2 sizeIn(glm::vec2 parentSize) const;

 private:
  glm::vec2 anchorReference() const;
  glm::vec2 anchorReferenceIn(glm::vec2 parentSize, glm::vec2 parentPivot) const;
  glm::vec2 anchored_{0.0f};
  bool anchoredSet_ = false;  // anchored_ is the truth (else the Transform is)
  bool applied_ = false;
  glm::vec2 appliedLocal_{0.0f};
  glm::vec2 appliedRef_{0.0f};
};

// Size and pivot of any transform for layout: a RectTransform's own, a root
// canvas's screen size, or (for a plain object under a canvas) its parent's.
glm::vec2 layoutSize(const Transform& t);
glm::vec2 layoutPivot(const Transform& t);
// Lays out every RectTransform below (and on) t, parents first.
void layoutTree(Transform& t);
// The same for what changed below t since the last pass (see above); t itself
// is always laid out.
void layoutChanged(Transform& t);
// The layout rect of any transform under a canvas, in screen pixels
// (bottom-left, top-left, top-right, bottom-right), and a hit test on it.
std::array<glm::vec2, 4> layoutCorners(const Transform& t);
bool layoutContains(const Transform& t, glm::vec2 screen);

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
// How ScaleWithScreenSize turns the width and height ratios into one factor:
// their geometric blend, the smaller one (the canvas is never smaller than the
// reference resolution, so a layout made for it always fits) or the larger one.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// How a canvas on the same object scales to the screen.
class CanvasScaler : public Behaviour {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{1280.0f, 720.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.5f;  // 0: follow the width, 1: the height (MatchWidthOrHeight)

  // The factor in use: the constant one, or the one the screen size gives.
  float scaleFactor() const;
  // The factor used in ConstantPixelSize mode (kept above 0.01).
  void setScaleFactor(float f);
  float constantScaleFactor() const { return constant_; }
  // The factor for a screen of this size with the reference-resolution rule.
  static float referenceFactor(glm::vec2 screen, glm::vec2 reference, float match);
  static float referenceFactor(glm::vec2 screen, glm::vec2 reference, ScreenMatchMode mode, float match);

 private:
  float constant_ = 1.0f;
};

class Canvas final : public Behaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;  // root canvases draw in ascending order (hit tests the reverse)

  // From the CanvasScaler on this object; without one, the reference rule at
  // 1280 x 720 with width and height matched half and half.
  float scaleFactor() const;
  // The screen pixels covered: the whole screen for a root screen canvas, the
  // rect of a nested canvas.
  Rect pixelRect() const;
  // The root canvas's size in canvas units (pixel size / scale factor).
  glm::vec2 size() const;
  bool isRootCanvas() const;
  Canvas* rootCanvas();
  bool isScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
  // Shown: enabled on an active object, under enabled canvases.
  bool isShown() const;
  // Puts a root screen canvas's object at the screen centre with its scale.
  void placeRoot();
  // Whether what a root canvas's own place and size come from (the screen size,
  // the render mode, its scaler's settings, its rect's size) is as at the last
  // call, which keeps what it finds; false at the first call. `lookAgain`: the
  // object's components may have changed since (its transform is marked), so
  // the scaler and the rect are looked up again.
  bool rootInputsStand(bool lookAgain);

  void onAttach() override;

 private:
  // The inputs as bits: screen width and height, render mode, scaler or none,
  // its mode, constant factor, reference width and height, match mode and
  // match, the rect's width and height.
  using RootInputs = std::array<uint32_t, 12>;
  RootInputs rootInputs_{};
  bool rootInputsKnown_ = false;
  const CanvasScaler* rootScaler_ = nullptr;
  const RectTransform* rootRect_ = nullptr;
};

// The canvas an object belongs to (nearest one up its parents), or null.
Canvas* canvasOf(const GameObject& o);

}  // namespace engine::ui

namespace engine {

// Enums of the UI in scene files: by name ("MiddleCenter") or by number.
template <class E, size_t N>
struct NamedEnumCodec {
  static Json encode(const E& v, const std::array<const char*, N>& names) {
    auto i = static_cast<size_t>(v);
    return i < N ? Json(names[i]) : Json(static_cast<int>(i));
  }
  static bool decode(const Json& j, E& v, CodecContext& c, const std::array<const char*, N>& names) {
    if (j.is_string()) {
      for (size_t i = 0; i < N; ++i)
        if (j.get<std::string>() == names[i]) return v = static_cast<E>(i), true;
      return c.error = "unknown value \"" + j.get<std::string>() + "\"", false;
    }
    int i = 0;
    if (!Codec<int>::decode(j, i, c)) return false;
    if (i < 0 || static_cast<size_t>(i) >= N) return c.error = "value out of range", false;
    v = static_cast<E>(i);
    return true;
  }
};

#define ENGINE_NAMED_ENUM(E, ...)                                                                  \
  template <>                                                                                      \
  struct Codec<E> {                                                                                \
    static constexpr std::array names{__VA_ARGS__};                                                \
    static Json encode(const E& v, CodecContext&) { return NamedEnumCodec<E, names.size()>::encode(v, names); } \
    static bool decode(const Json& j, E& v, CodecContext& c) {                                     \
      return NamedEnumCodec<E, names.size()>::decode(j, v, c, names);                              \
    }                                                                                              \
  };

ENGINE_NAMED_ENUM(ui::RenderMode, "ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace")
ENGINE_NAMED_ENUM(ui::ScaleMode, "ConstantPixelSize", "ScaleWithScreenSize")
ENGINE_NAMED_ENUM(ui::ScreenMatchMode, "MatchWidthOrHeight", "Expand", "Shrink")

}  // namespace engine
