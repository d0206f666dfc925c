/*
 * Works out the size and place of UI objects from the screen down through the Transform tree. A
 * root canvas in screen space is centred on the screen and scaled so that its world units are
 * pixels; each RectTransform below it takes its size from its anchors and its parent's size, and
 * writes the resulting place into its Transform's local position. layoutTree() does this for a
 * whole branch and layoutChanged() only where marks or changed sizes ask for it, while the setters
 * lay out their own object at once and mark it so its children follow. Hit tests and corner
 * queries read the same sizes and matrices.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include <glm/exponential.hpp>

#include "engine/screen.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine::ui {

namespace {

glm::vec2 screenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

bool finite2(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool canvasInfoKnown() {
  // Looked up once, at the first call, and kept: both types must be registered before the first
  // layout, or the plain walk in layoutFrom() is used from then on.
  static const bool known = Registry::find(std::type_index(typeid(Canvas))) != nullptr &&
                            Registry::find(std::type_index(typeid(RectTransform))) != nullptr;
  return known;
}

// The root canvas when t is one, else null.
const Canvas* rootCanvasOn(const Transform& t) {
  const Canvas* c = exactComponent<Canvas>(t.gameObject());
  return c && c->isRootCanvas() ? c : nullptr;
}

}  // namespace

// ---- Layout helpers ------------------------------------------------------------

glm::vec2 layoutSize(const Transform& t) {
  // An object with neither a root canvas nor a RectTransform passes on the size of its nearest
  // ancestor that has one, so plain grouping objects do not disturb the layout below them.
  // layoutPivot() does not look upwards; such an object counts as centred.
  if (const Canvas* c = rootCanvasOn(t)) return c->size();
  if (const auto* rt = exactComponent<RectTransform>(t.gameObject())) return rt->size();
  if (t.parent()) return layoutSize(*t.parent());
  return {0.0f, 0.0f};
}

glm::vec2 layoutPivot(const Transform& t) {
  if (rootCanvasOn(t)) return {0.5f, 0.5f};
  if (const auto* rt = exactComponent<RectTransform>(t.gameObject())) return rt->pivot;
  return {0.5f, 0.5f};
}

namespace {
// One step of layoutTree: lays t out from its parent's layout size and pivot,
// then its children from t's own. `canvasAbove`: a canvas sits on a parent of t.
// `all`: every child is laid out; else only the marked ones, and all of them
// when t's own layout size or pivot changed. The marks are cleared on the way back.
void layoutBranch(Transform& t, bool canvasAbove, bool hasParent, glm::vec2 parentSize, glm::vec2 parentPivot,
                  bool all) {
  static const TypeInfo* canvasInfo = Registry::find(std::type_index(typeid(Canvas)));
  static const TypeInfo* rectInfo = Registry::find(std::type_index(typeid(RectTransform)));
  Canvas* canvas = nullptr;
  RectTransform* rt = nullptr;
  for (auto& c : t.gameObject().components()) {
    if (!canvas && c->typeInfo() == canvasInfo) canvas = static_cast<Canvas*>(c.get());
    if (!rt && c->typeInfo() == rectInfo) rt = static_cast<RectTransform*>(c.get());
  }
  const bool rootCanvas = canvas && !canvasAbove;
  glm::vec2 size(0.0f), pivot(0.5f);
  if (rootCanvas) {
    canvas->placeRoot();
    size = canvas->size();
    if (rt) rt->layout();
  } else if (rt) {
    rt->layoutIn(hasParent, parentSize, parentPivot);
    // Gives what layoutSize() would, but from the parent size handed down, so the pass does not
    // climb the tree again for each object.
    size = rt->sizeIn(hasParent ? parentSize : glm::vec2(0.0f));
    pivot = rt->pivot;
  } else if (hasParent) {
    size = parentSize;
  }
  // sameLayoutGiven() stands before `all` so that it runs on full passes too; the other order
  // would skip it. Once true, childrenAll is handed down, so the whole branch below a changed size
  // is laid out.
  const bool childrenAll = !t.sameLayoutGiven(size, pivot) || all;
  for (Transform* ch : t.children())
    if (childrenAll || ch->layoutMarked()) layoutBranch(*ch, canvasAbove || canvas, true, size, pivot, childrenAll);
  // Comes after the work above because rt->layout() on a root canvas calls markLayout() during the
  // pass itself.
  t.clearLayoutMark();
}

// Finds what layoutBranch() expects from above by climbing the parents once. t itself is laid out
// in either mode; `all` only decides about its descendants.
void layoutFrom(Transform& t, bool all) {
  if (!canvasInfoKnown()) {
    // Unregistered types (never in the engine): the plain walk.
    if (Canvas* c = exactComponent<Canvas>(t.gameObject()); c && c->isRootCanvas()) c->placeRoot();
    if (auto* rt = exactComponent<RectTransform>(t.gameObject())) rt->layout();
    for (Transform* ch : t.children()) layoutTree(*ch);
    return;
  }
  bool canvasAbove = false;
  for (const Transform* p = t.parent(); p && !canvasAbove; p = p->parent())
    canvasAbove = exactComponent<Canvas>(p->gameObject()) != nullptr;
  const Transform* parent = t.parent();
  layoutBranch(t, canvasAbove, parent != nullptr, parent ? layoutSize(*parent) : glm::vec2(0.0f),
               parent ? layoutPivot(*parent) : glm::vec2(0.5f), all);
}
}  // namespace

void layoutTree(Transform& t) { layoutFrom(t, true); }

void layoutChanged(Transform& t) { layoutFrom(t, false); }

std::array<glm::vec2, 4> layoutCorners(const Transform& t) {
  if (const auto* rt = exactComponent<RectTransform>(t.gameObject()); rt && !rootCanvasOn(t)) return rt->worldCorners();
  glm::vec2 s = layoutSize(t);
  glm::vec2 p = layoutPivot(t);
  glm::mat4 m = t.localToWorldMatrix();
  // The pivot is the local origin: with size (100, 50) and pivot (0.5, 0.5) the corners run from
  // (-50, -25) to (50, 25).
  glm::vec2 lo = -p * s, hi = lo + s;
  auto at = [&](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0.0f, 1.0f)); };
  return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

bool layoutContains(const Transform& t, glm::vec2 screen) {
  if (const auto* rt = exactComponent<RectTransform>(t.gameObject()); rt && !rootCanvasOn(t))
    return rt->containsScreenPoint(screen);
  glm::vec2 s = layoutSize(t);
  if (s.x <= 0.0f || s.y <= 0.0f) return false;
  glm::vec2 p = layoutPivot(t);
  // The point is given t's own depth so that it lies level with the object before it is turned
  // into local units.
  glm::vec3 local = t.inverseTransformPoint({screen.x, screen.y, t.position().z});
  glm::vec2 lo = -p * s;
  return local.x >= lo.x && local.y >= lo.y && local.x <= lo.x + s.x && local.y <= lo.y + s.y;
}

// ---- RectTransform ------------------------------------------------------------

glm::vec2 RectTransform::size() const {
  const Transform& t = transform();
  if (const Canvas* c = rootCanvasOn(t)) return c->size();
  return sizeIn(t.parent() ? layoutSize(*t.parent()) : glm::vec2(0.0f));
}

glm::vec2 RectTransform::sizeIn(glm::vec2 parent) const {
  // Anchors are fractions of the parent and sizeDelta is added on top: in a parent of (800, 600),
  // anchors (0, 0) to (1, 1) with sizeDelta (-20, -20) give (780, 580). With equal anchors the
  // size is sizeDelta alone. Negative sizes become 0.
  glm::vec2 s = parent * (anchorMax - anchorMin) + sizeDelta;
  if (!finite2(s)) return {0.0f, 0.0f};
  return glm::max(s, glm::vec2(0.0f));
}

Rect RectTransform::rect() const {
  glm::vec2 s = size();
  glm::vec2 p = rootCanvasOn(transform()) ? glm::vec2(0.5f) : pivot;
  return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

glm::vec2 RectTransform::anchorReference() const {
  const Transform* parent = transform().parent();
  if (!parent) return {0.0f, 0.0f};
  return anchorReferenceIn(layoutSize(*parent), layoutPivot(*parent));
}

// The point, in the parent's local space, that anchored positions are measured from. Parent size
// (800, 600) with pivot (0.5, 0.5) starts at (-400, -300); both anchors at (1, 1) give (400, 300).
// When the anchors are apart, the object's own pivot picks the point between them.
glm::vec2 RectTransform::anchorReferenceIn(glm::vec2 ps, glm::vec2 pp) const {
  glm::vec2 parentMin = -pp * ps;
  glm::vec2 anchorPoint = anchorMin + (anchorMax - anchorMin) * pivot;
  glm::vec2 ref = parentMin + ps * anchorPoint;
  return finite2(ref) ? ref : glm::vec2(0.0f);
}

glm::vec2 RectTransform::anchoredPosition() const {
  glm::vec2 local(transform().localPosition());
  // After a layout, a local position other than the one written then means the Transform was moved
  // directly, so the offset is measured afresh instead of returning the old one.
  if (applied_) return local != appliedLocal_ ? local - anchorReference() : anchored_;
  if (anchoredSet_ || local == glm::vec2(0.0f)) return anchored_;
  return local - anchorReference();
}

void RectTransform::setAnchoredPosition(glm::vec2 p) {
  if (!finite2(p)) return;
  anchored_ = p;
  anchoredSet_ = true;
  // Makes layoutIn() take p as it is. Left true, a Transform moved directly since the last layout
  // would count as the new truth and overwrite p.
  applied_ = false;
  layout();
}

void RectTransform::setSizeDelta(glm::vec2 s) {
  if (!finite2(s)) return;
  sizeDelta = s;
  layout();
}

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
  if (!finite2(min) || !finite2(max)) return;
  // Read before the anchors change, since it may be measured from them. The offset is kept and the
  // object moves: at (10, 0) from the centre of a centred parent 800 wide, anchoring to the right
  // edge takes local x from 10 to 410.
  glm::vec2 keep = anchoredPosition();
  anchorMin = min;
  anchorMax = max;
  setAnchoredPosition(keep);
}

void RectTransform::setPivot(glm::vec2 p) {
  if (!finite2(p)) return;
  glm::vec2 keep = anchoredPosition();
  pivot = p;
  setAnchoredPosition(keep);
}

void RectTransform::layout() {
  if (!gameObject_) return;
  Transform& t = transform();
  t.markLayout();  // its children follow at the next pass
  // A root canvas is placed by the screen, so its anchors are not applied.
  if (Canvas* c = exactComponent<Canvas>(gameObject()); c && c->isRootCanvas()) {
    c->placeRoot();
    return;
  }
  const Transform* parent = t.parent();
  layoutIn(parent != nullptr, parent ? layoutSize(*parent) : glm::vec2(0.0f),
           parent ? layoutPivot(*parent) : glm::vec2(0.5f));
}

void RectTransform::layoutIn(bool hasParent, glm::vec2 parentSize, glm::vec2 parentPivot) {
  if (!gameObject_) return;
  Transform& t = transform();
  auto anchorRef = [&] { return hasParent ? anchorReferenceIn(parentSize, parentPivot) : glm::vec2(0.0f); };
  glm::vec3 local = t.localPosition();
  glm::vec2 local2(local);
  if (applied_ && local2 != appliedLocal_) {
    // The Transform was moved directly (or given a new parent, keeping its place): its place is
    // the new truth, measured from the anchors it has now.
    anchored_ = local2 - anchorRef();
    anchoredSet_ = true;
  } else if (!applied_ && !anchoredSet_) {
    // No anchored position given: a position given to the Transform is kept.
    anchored_ = local2 == glm::vec2(0.0f) ? glm::vec2(0.0f) : local2 - anchorRef();
    anchoredSet_ = true;
  }
  glm::vec2 ref = anchorRef();
  // With the reference at x 400 and an offset of -20 the object goes to 380; if the parent grows
  // and the reference becomes 500, the same offset puts it at 480.
  glm::vec2 placed = ref + anchored_;
  if (placed != local2) t.setLocalPosition({placed.x, placed.y, local.z});
  // Remembered so that the next layout and anchoredPosition() can tell a direct move from this
  // placement.
  appliedLocal_ = placed;
  appliedRef_ = ref;
  applied_ = true;
}

std::array<glm::vec2, 4> RectTransform::worldCorners() const {
  Rect r = rect();
  glm::mat4 m = transform().localToWorldMatrix();
  auto at = [&](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0.0f, 1.0f)); };
  return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

// The upright box around the four corners, which is larger than the rectangle itself when that is
// rotated: a square of 100 turned by 45 degrees gives about 141 each way.
Rect RectTransform::worldRect() const {
  auto c = worldCorners();
  glm::vec2 lo = c[0], hi = c[0];
  for (auto& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 RectTransform::screenToLocal(glm::vec2 screen) const {
  const Transform& t = transform();
  glm::vec3 p = t.inverseTransformPoint({screen.x, screen.y, t.position().z});
  return {p.x, p.y};
}

bool RectTransform::containsScreenPoint(glm::vec2 screen) const {
  Rect r = rect();
  if (r.width <= 0.0f || r.height <= 0.0f) return false;
  glm::vec2 p = screenToLocal(screen);
  return finite2(p) && r.contains(p);
}

// ---- CanvasScaler ------------------------------------------------------------

float CanvasScaler::referenceFactor(glm::vec2 screen, glm::vec2 reference, float match) {
  // Every canvas asks this with the same screen and reference each layout pass:
  // the last answer is kept for the very same inputs (bit for bit).
  struct Asked {
    float in[5];
    float factor;
    bool known = false;
  };
  static thread_local Asked last;
  const float in[5] = {screen.x, screen.y, reference.x, reference.y, match};
  if (last.known && std::memcmp(in, last.in, sizeof in) == 0) return last.factor;
  // The inputs are stored before match is adjusted below, so the same raw values are found again.
  // The factor is set to 1 first, so the early return for unusable sizes leaves a correct kept
  // answer.
  std::memcpy(last.in, in, sizeof in);
  last.known = true;
  last.factor = 1.0f;
  // Written as !(x > 0) so that NaN is caught along with zero and negative sizes.
  if (!(reference.x > 0.0f) || !(reference.y > 0.0f) || !(screen.x > 0.0f) || !(screen.y > 0.0f)) return 1.0f;
  if (!std::isfinite(match)) match = 0.5f;
  match = std::clamp(match, 0.0f, 1.0f);
  // Geometric blend of the width and height ratios.
  float logW = std::log2(screen.x / reference.x);
  float logH = std::log2(screen.y / reference.y);
  // For a screen of 2560x720 and a reference of 1280x720 the logs are 1 and 0: match 0 gives 2,
  // match 1 gives 1, and 0.5 gives about 1.41.
  float f = std::exp2(logW + (logH - logW) * match);
  last.factor = std::isfinite(f) && f > 0.0f ? f : 1.0f;
  return last.factor;
}

float CanvasScaler::referenceFactor(glm::vec2 screen, glm::vec2 reference, ScreenMatchMode mode, float match) {
  if (mode == ScreenMatchMode::MatchWidthOrHeight) return referenceFactor(screen, reference, match);
  if (!(reference.x > 0.0f) || !(reference.y > 0.0f) || !(screen.x > 0.0f) || !(screen.y > 0.0f)) return 1.0f;
  const float w = screen.x / reference.x, h = screen.y / reference.y;
  // Expand takes the smaller ratio, so the canvas is at least the reference size both ways;
  // otherwise the larger one keeps it within the reference. With ratios 2 and 1 the factors are 1
  // and 2.
  const float f = mode == ScreenMatchMode::Expand ? std::min(w, h) : std::max(w, h);
  return std::isfinite(f) && f > 0.0f ? f : 1.0f;
}

float CanvasScaler::scaleFactor() const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return constant_;
  return referenceFactor(screenSize(), referenceResolution, screenMatchMode, matchWidthOrHeight);
}

void CanvasScaler::setScaleFactor(float f) {
  if (!std::isfinite(f)) return;
  // The lower limit keeps Canvas::size(), which divides by the factor, away from a division by
  // zero.
  constant_ = std::max(0.01f, f);
}

// ---- Canvas ------------------------------------------------------------------------

float Canvas::scaleFactor() const {
  if (!gameObject_) return 1.0f;
  // A nested canvas takes the factor of the topmost one, so a scaler of its own has no effect
  // here.
  if (const Canvas* root = const_cast<Canvas*>(this)->rootCanvas(); root && root != this) return root->scaleFactor();
  if (const auto* s = gameObject().getComponent<CanvasScaler>()) return s->scaleFactor();
  return CanvasScaler::referenceFactor(screenSize(), {1280.0f, 720.0f}, 0.5f);
}

glm::vec2 Canvas::size() const {
  if (!isRootCanvas()) {
    if (const auto* rt = exactComponent<RectTransform>(gameObject())) return rt->size();
  }
  if (renderMode == RenderMode::WorldSpace) {
    // Reads sizeDelta directly: for a root canvas RectTransform::size() asks this method, and
    // calling it here would recurse without end.
    const auto* rt = exactComponent<RectTransform>(gameObject());
    return rt ? rt->sizeDelta : glm::vec2(0.0f);
  }
  return screenSize() / scaleFactor();
}

Rect Canvas::pixelRect() const {
  if (isRootCanvas() && isScreenSpace()) return {0.0f, 0.0f, screenSize().x, screenSize().y};
  if (const auto* rt = exactComponent<RectTransform>(gameObject())) return rt->worldRect();
  return {0.0f, 0.0f, screenSize().x, screenSize().y};
}

bool Canvas::isRootCanvas() const {
  if (!gameObject_) return true;
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (exactComponent<Canvas>(t->gameObject())) return false;
  return true;
}

// Each canvas met on the way up replaces the last, so the topmost one is returned; canvasOf()
// stops at the nearest instead.
Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  if (!gameObject_) return root;
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = exactComponent<Canvas>(t->gameObject())) root = c;
  return root;
}

bool Canvas::isShown() const {
  if (!gameObject_ || !isActiveAndEnabled()) return false;
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (const Canvas* c = exactComponent<Canvas>(t->gameObject()); c && !c->enabled()) return false;
  return true;
}

void Canvas::placeRoot() {
  if (!gameObject_ || !isRootCanvas() || !isScreenSpace()) return;
  Transform& t = transform();
  // Canvas units times s are pixels: at 1920x1080 with s 1.5 the canvas is 1280x720 units, and
  // centred at (960, 540) it covers exactly the screen. The hit tests rely on this when they use
  // screen points as world points.
  float s = scaleFactor();
  glm::vec2 half = screenSize() * 0.5f;
  t.setPosition({half.x, half.y, 0.0f});
  t.setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  t.setLocalScale({s, s, 1.0f});
}

// Tells whether the settings that place and size a root canvas are the same as at the previous
// call; the first call answers false. The component pointers are kept between calls, so lookAgain
// must be passed when components may have been added or removed.
bool Canvas::rootInputsStand(bool lookAgain) {
  if (!gameObject_) return false;
  if (lookAgain || !rootInputsKnown_) {
    rootScaler_ = gameObject().getComponent<CanvasScaler>();
    rootRect_ = exactComponent<RectTransform>(gameObject());
  }
  RootInputs now{};
  auto bits = [](auto v) { return std::bit_cast<uint32_t>(v); };
  now[0] = bits(Screen::width());
  now[1] = bits(Screen::height());
  now[2] = bits(static_cast<int>(renderMode));
  if (rootScaler_) {
    // Tells a scaler whose settings are all zero bits from no scaler at all.
    now[3] = 1;
    now[4] = bits(static_cast<int>(rootScaler_->uiScaleMode));
    now[5] = bits(rootScaler_->constantScaleFactor());
    now[6] = bits(rootScaler_->referenceResolution.x);
    now[7] = bits(rootScaler_->referenceResolution.y);
    now[8] = bits(static_cast<int>(rootScaler_->screenMatchMode));
    now[9] = bits(rootScaler_->matchWidthOrHeight);
  }
  if (rootRect_) {
    now[10] = bits(rootRect_->sizeDelta.x);
    now[11] = bits(rootRect_->sizeDelta.y);
  }
  // Compared bit for bit (a NaN setting is the same NaN setting).
  uint32_t differ = rootInputsKnown_ ? 0u : 1u;
  for (size_t i = 0; i < now.size(); ++i) differ |= now[i] ^ rootInputs_[i];
  const bool same = differ == 0;
  // Stored whatever the answer, so one change is reported by one call only.
  rootInputs_ = now;
  rootInputsKnown_ = true;
  return same;
}

void Canvas::onAttach() {
  placeRoot();
  gameObject().world().system<UiSystem>().addCanvas(this);
}

Canvas* canvasOf(const GameObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (Canvas* c = exactComponent<Canvas>(t->gameObject())) return c;
  return nullptr;
}

// ---- Registration ----------------------------------------------------------------

ENGINE_TYPE(RectTransform) {
  t.field("anchorMin", &RectTransform::anchorMin);
  t.field("anchorMax", &RectTransform::anchorMax);
  // Goes through the getter and setter because the value may have to be measured from a moved
  // Transform, and setting it must lay the object out again.
  t.property<glm::vec2>(
      "anchoredPosition", [](const RectTransform& r) { return r.anchoredPosition(); },
      [](RectTransform& r, const glm::vec2& v) { r.setAnchoredPosition(v); }, Stored);
  t.field("sizeDelta", &RectTransform::sizeDelta);
  t.field("pivot", &RectTransform::pivot);
}

ENGINE_TYPE(CanvasScaler) {
  t.field("uiScaleMode", &CanvasScaler::uiScaleMode);
  // Exposes the constant factor, not scaleFactor(), whose result depends on the screen in the
  // other modes; the setter applies its lower limit to stored values too.
  t.property<float>(
      "scaleFactor", [](const CanvasScaler& s) { return s.constantScaleFactor(); },
      [](CanvasScaler& s, const float& v) { s.setScaleFactor(v); }, Stored);
  t.field("referenceResolution", &CanvasScaler::referenceResolution);
  t.field("screenMatchMode", &CanvasScaler::screenMatchMode);
  t.field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

ENGINE_TYPE(Canvas) {
  t.field("renderMode", &Canvas::renderMode);
  t.field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace engine::ui
