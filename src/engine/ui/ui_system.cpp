/*
 * Keeps a world's canvases laid out, turns queued pointer samples into events on objects, and
 * describes what is to be drawn. A frame starts with layout, so that hit tests read current
 * places, then replays the samples and the wheel; the focused field reads its typing next, and a
 * last layout takes in what changed during the frame. Each pressed pointer has a state in
 * pointers_ from press to release, which fixes at the press the objects that may take its click
 * and drag. Handlers can remove objects, so targets are held as Ref and tested for null before an
 * event is sent. Drawing and hit testing share one tree walk: drawList reads it forwards, raycast
 * backwards.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/render/camera.hpp"
#include "engine/ui/dropdown_style.hpp"

namespace engine::ui {

namespace {

// Parents are added before their children and earlier siblings before later ones, so a later entry
// lies on top. An inactive object, or one with a disabled Canvas, drops its whole subtree; a
// disabled graphic drops only itself.
void collectGraphics(Transform& t, std::vector<Graphic*>& out) {
  GameObject& o = t.gameObject();
  if (!o.activeSelf() || o.destroyPending()) return;
  if (const Canvas* c = exactComponent<Canvas>(o); c && !c->enabled()) return;
  for (auto& comp : o.components())
    if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->enabled()) out.push_back(g);
  for (Transform* ch : t.children()) collectGraphics(*ch, out);
}

// Screen-pixel corners of a graphic under a world-space canvas, seen by the main
// camera; false when there is no main camera or a corner lies behind it.
bool worldSpaceCorners(const Transform& t, std::array<glm::vec2, 4>& out) {
  const Camera* cam = Camera::main();
  if (!cam) return false;
  glm::vec2 lo, hi;
  if (const auto* rt = t.gameObject().getComponent<RectTransform>()) {
    Rect r = rt->rect();
    lo = r.min();
    hi = r.max();
  } else {
    // Without a RectTransform the box is built around the pivot: size (100, 40) with pivot (0.5,
    // 0.5) runs from (-50, -20) to (50, 20).
    glm::vec2 s = layoutSize(t);
    lo = -layoutPivot(t) * s;
    hi = lo + s;
  }
  const glm::mat4 m = t.localToWorldMatrix();
  const glm::vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
  for (int i = 0; i < 4; ++i) {
    glm::vec3 screen = cam->worldToScreenPoint(glm::vec3(m * glm::vec4(local[i], 0.0f, 1.0f)));
    // Written as a negated test so that a NaN depth is refused too. The corners written so far
    // stay in out, so a caller must not use it after false.
    if (!(screen.z > 0.0f)) return false;
    out[static_cast<size_t>(i)] = {screen.x, screen.y};
  }
  return true;
}

// Screen pixels covered by one local unit up the object, seen by the main camera.
float worldSpacePixelsPerUnit(const Transform& t) {
  const Camera* cam = Camera::main();
  if (!cam) return 0.0f;
  // Measures the distance in pixels between the object's origin and the point one unit up, so
  // scale, rotation and camera distance all count.
  glm::vec3 a = cam->worldToScreenPoint(t.transformPoint({0.0f, 0.0f, 0.0f}));
  glm::vec3 b = cam->worldToScreenPoint(t.transformPoint({0.0f, 1.0f, 0.0f}));
  return glm::length(glm::vec2(b - a));
}

// The upright box around the four corners. For a rotated mask this is larger than the mask itself,
// and drawList clips to this box.
Rect boundsOf(const std::array<glm::vec2, 4>& c) {
  glm::vec2 lo = c[0], hi = c[0];
  for (auto& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Boxes that don't meet give a zero size, not a negative one: x 0..10 with x 20..30 gives x0 =
  // 20, x1 = 10 and width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// ---- Gui --------------------------------------------------------------------------------

void Gui::label(Rect rect, std::string text, const GuiStyle& style) {
  World::current().system<UiSystem>().labels_.push_back({rect, std::move(text), style});
}

const std::vector<GuiLabel>& Gui::labels() { return World::current().system<UiSystem>().labels_; }

// ---- UiSystem ---------------------------------------------------------------------------

void UiSystem::addCanvas(Canvas* c) {
  // Adding a canvas twice must not list it twice, or its graphics would be drawn twice.
  for (auto& r : canvases_)
    if (r.get() == c) return;
  canvases_.push_back(c);
}

void UiSystem::componentDestroyed(Component& c) {
  // Every component that goes comes here: a canvas is told without a cast.
  if (isExactly<Canvas>(c)) std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return !r || r.get() == &c; });
}

void UiSystem::layoutAll() {
  std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
  // A root canvas with nothing marked below it and the same inputs of its own
  // place and size would be laid out to what it is. (Laying out calls no
  // behaviour, so no canvas comes or goes during the pass; the list is read
  // by place all the same.)
  for (size_t i = 0; i < canvases_.size(); ++i)
    if (Canvas* c = canvases_[i].get(); c && c->isRootCanvas()) {
      // rootInputsStand stands first in the condition so that it is called for a marked canvas
      // too; with the order swapped, the short circuit would skip it.
      const bool marked = c->transform().layoutMarked();
      if (!c->rootInputsStand(marked) || marked) layoutChanged(c->transform());
    }
}

void UiSystem::beginStep() {
  layoutAll();
  if (auto* input = World::current().findSystem<InputSystem>()) {
    auto samples = input->pendingPointerSamples();
    for (const PointerSample& s : samples) processPointer(s);
    // The wheel scrolls the scroll view under the mouse.
    if (float wheel = input->pendingWheel(); wheel != 0.0f)
      if (Graphic* g = raycast(Input::mousePosition()))
        for (Transform* t = &g->transform(); t; t = t->parent())
          if (auto* sr = t->gameObject().getComponent<ScrollRect>(); sr && sr->isActiveAndEnabled()) {
            // The nearest enabled scroll view takes the wheel. Without the break, an outer one
            // around it would scroll as well.
            sr->onScroll(wheel);
            break;
          }
  }
}

void UiSystem::frame() {
  if (InputField* f = focused_.get()) f->processTyping();
}

void UiSystem::lateFrame() {
  layoutAll();
  labels_.clear();  // the onGui pass that follows draws this frame's labels
}

std::vector<Canvas*> UiSystem::rootCanvases() const {
  std::vector<Canvas*> out;
  for (auto& r : canvases_)
    if (Canvas* c = r.get(); c && c->isRootCanvas() && c->isScreenSpace() && c->isShown() &&
                             !c->gameObject().destroyPending())
      out.push_back(c);
  // The stable sort keeps canvases of equal sortingOrder in the order they were added: A, B, C
  // with orders 1, 0, 1 come out as B, A, C.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

std::vector<Graphic*> UiSystem::graphicsInDrawOrder() const {
  std::vector<Graphic*> out;
  // World-space canvases first: they belong to the scene, under every screen canvas.
  std::vector<Canvas*> inWorld;
  for (auto& r : canvases_)
    if (Canvas* c = r.get();
        c && c->isRootCanvas() && !c->isScreenSpace() && c->isShown() && !c->gameObject().destroyPending())
      inWorld.push_back(c);
  std::stable_sort(inWorld.begin(), inWorld.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : inWorld) collectGraphics(c->transform(), out);
  for (Canvas* c : rootCanvases()) collectGraphics(c->transform(), out);
  return out;
}

std::vector<UiDrawItem> UiSystem::drawList() const {
  std::vector<UiDrawItem> out;
  for (Graphic* g : graphicsInDrawOrder()) {
    UiDrawItem item;
    item.source = g;
    item.color = g->color;
    // The root canvas decides between screen and world space for everything below it. A graphic
    // with no canvas is treated as screen space.
    Canvas* canvas = canvasOf(g->gameObject());
    if (canvas) canvas = canvas->rootCanvas();
    const bool worldSpace = canvas && !canvas->isScreenSpace();
    if (worldSpace) {
      // World-space canvases are drawn where the main camera sees them (masks are not applied).
      if (!worldSpaceCorners(g->transform(), item.corners)) continue;
    } else {
      item.corners = layoutCorners(g->transform());
    }
    bool hidden = false;
    // Walks from the graphic to the top of its tree. A mask on the graphic's own object doesn't
    // clip it but may hide it; each mask further up narrows the clip. In world space the loop ends
    // at once, so nothing is clipped or hidden.
    for (const Transform* t = &g->transform(); t && !worldSpace; t = t->parent()) {
      const Mask* m = exactComponent<Mask>(t->gameObject());
      if (!m || !m->isActiveAndEnabled()) continue;
      if (t == &g->transform()) {
        hidden = !m->showMaskGraphic;
        continue;
      }
      Rect r = boundsOf(layoutCorners(*t));
      // The first mask sets the clip and the next ones cut it down: x 0..100 and then x 50..200
      // leave x 50..100.
      item.clip = item.clipped ? intersect(item.clip, r) : r;
      item.clipped = true;
    }
    if (hidden) continue;
    if (auto* img = dynamic_cast<const Image*>(g)) {
      item.kind = UiDrawItem::Kind::Image;
      item.sprite = img->sprite;
      item.imageType = img->type;
      item.fillMethod = img->fillMethod;
      item.fillOrigin = img->fillOrigin;
      item.fillAmount = img->fillAmount();
      item.preserveAspect = img->preserveAspect;
    } else if (auto* raw = dynamic_cast<const RawImage*>(g)) {
      item.kind = UiDrawItem::Kind::RawImage;
      item.texture = raw->texture;
      item.uvRect = raw->uvRect;
    } else if (auto* txt = dynamic_cast<const Text*>(g)) {
      item.kind = UiDrawItem::Kind::Text;
      item.text = txt->text;
      // A font size of 14 under a vertical scale of 2 gives 28 pixels. The absolute value keeps
      // the size positive on a mirrored object.
      item.fontSize = static_cast<float>(txt->fontSize) *
                      (worldSpace ? worldSpacePixelsPerUnit(g->transform()) : std::fabs(g->transform().lossyScale().y));
      item.fontStyle = txt->fontStyle;
      item.alignment = txt->alignment;
      item.lineSpacing = txt->lineSpacing;
      item.wrap = txt->wrap;
    } else {
      continue;  // a bare Graphic draws nothing
    }
    out.push_back(std::move(item));
  }
  // An open dropdown's rows go on top of everything.
  if (Dropdown* d = openDropdown_.get()) {
    auto rows = d->optionRects();
    float scale = std::fabs(d->transform().lossyScale().y);
    // Default colours and sizes for a dropdown without a DropdownStyle. It is declared out here
    // because style may point to it through the whole loop.
    const DropdownStyle plain;
    const DropdownStyle* style = d->gameObject().getComponent<DropdownStyle>();
    if (!style) style = &plain;
    for (size_t i = 0; i < rows.size(); ++i) {
      const Rect& r = rows[i];
      std::array<glm::vec2, 4> corners{glm::vec2(r.x, r.y), glm::vec2(r.x, r.y + r.height),
                                       glm::vec2(r.x + r.width, r.y + r.height), glm::vec2(r.x + r.width, r.y)};
      UiDrawItem bg;
      bg.kind = UiDrawItem::Kind::Image;
      bg.corners = corners;
      bg.color = static_cast<int>(i) == d->value() ? style->selectedItemColor : style->itemColor;
      // The background goes in before its label, since the list is drawn in order and the text has
      // to end up on top.
      out.push_back(bg);
      UiDrawItem label;
      label.kind = UiDrawItem::Kind::Text;
      label.corners = corners;
      label.color = style->itemTextColor;
      label.text = d->options[i];
      label.fontSize = style->itemFontSize * scale;
      label.alignment = style->centred ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft;
      label.wrap = false;
      out.push_back(std::move(label));
    }
  }
  return out;
}

// Goes through canvases and graphics from last drawn to first, so the first hit is the topmost.
// hitInside is enough here, because rootCanvases and collectGraphics have already left out what
// isn't shown.
Graphic* UiSystem::raycast(glm::vec2 screen) const {
  auto canvases = rootCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    std::vector<Graphic*> gs;
    collectGraphics((*it)->transform(), gs);
    for (auto g = gs.rbegin(); g != gs.rend(); ++g)
      if ((*g)->hitInside(screen)) return *g;
  }
  return nullptr;
}

GameObject* UiSystem::hitObject(glm::vec2 pos) const {
  Graphic* g = raycast(pos);
  return g ? &g->gameObject() : nullptr;
}

void UiSystem::setFocus(InputField* f) { focused_ = f; }
void UiSystem::setOpenDropdown(Dropdown* d) {
  if (Dropdown* old = openDropdown_.get(); old && old != d) {
    // Cleared before hide(), which would otherwise find itself still the open dropdown and call
    // back into this method.
    openDropdown_ = nullptr;
    old->hide();
  }
  openDropdown_ = d;
}

PointerEvent UiSystem::makeEvent(PointerEventType type, int id, const PointerState& st, glm::vec2 pos,
                                 GameObject* hit) const {
  PointerEvent e;
  e.type = type;
  e.pointerId = id;
  e.position = pos;
  // The delta is taken from lastPosition, so events must be made before that field moves on to
  // pos.
  e.delta = pos - st.lastPosition;
  e.pressPosition = st.pressPosition;
  e.dragging = st.dragging;
  e.hit = hit;
  e.pressTarget = st.pressTarget;
  return e;
}

void UiSystem::processPointer(const PointerSample& s) {
  switch (s.action) {
    case PointerAction::Down: pointerDown(s.pointerId, s.position); break;
    case PointerAction::Move: pointerMove(s.pointerId, s.position); break;
    case PointerAction::Up: pointerUp(s.pointerId, s.position); break;
  }
}

void UiSystem::pointerDown(int id, glm::vec2 pos) {
  PointerState st;
  st.down = true;
  st.pressPosition = st.lastPosition = pos;
  if (Dropdown* d = openDropdown_.get()) {
    // An open list takes the press: a row chooses, anywhere else closes.
    int row = d->optionAt(pos);
    if (row >= 0) d->setValue(row);
    d->hide();
    // Stored without targets, so the later moves and release of this press send nothing to what
    // lies under the list.
    pointers_[id] = st;
    return;
  }
  GameObject* hit = hitObject(pos);
  GameObject* press = findPointerTarget(hit, PointerEventType::PointerDown);
  GameObject* click = findPointerTarget(hit, PointerEventType::PointerClick);
  GameObject* drag = findPointerTarget(hit, PointerEventType::Drag);
  // An object that accepts only BeginDrag can still become the drag target.
  if (!drag) drag = findPointerTarget(hit, PointerEventType::BeginDrag);
  st.pressTarget = press ? press : click;
  st.clickTarget = click;
  st.dragTarget = drag;
  // Stored before any handler runs, so a handler that replays pointers finds this press.
  pointers_[id] = st;
  // A press anywhere but on the focused field, empty space included, ends its editing. Its
  // onEndEdit therefore runs before the pressed object gets PointerDown.
  if (InputField* f = focused_.get(); f && st.pressTarget.get() != &f->gameObject()) f->deactivate();
  if (GameObject* t = st.pressTarget.get()) {
    PointerEvent e = makeEvent(PointerEventType::PointerDown, id, st, pos, hit);
    sendPointerEvent(*t, e);
  }
}

void UiSystem::pointerMove(int id, glm::vec2 pos) {
  auto it = pointers_.find(id);
  if (it == pointers_.end() || !it->second.down) return;
  PointerState& st = it->second;
  if (pos == st.lastPosition) return;
  GameObject* drag = st.dragTarget.get();
  // Measured from the press and not from the last sample, so slow moves add up: with a threshold
  // of 5, steps to 2, 4 and 6 pixels start the drag at 6. The small minimum keeps a threshold of 0
  // from starting a drag at the press point.
  if (!st.dragging && drag && glm::length(pos - st.pressPosition) >= std::max(dragThreshold, 1e-6f)) {
    st.dragging = true;
    PointerEvent begin = makeEvent(PointerEventType::BeginDrag, id, st, pos, hitObject(pos));
    sendPointerEvent(*drag, begin);
  }
  // The target is read again because the BeginDrag handler may have removed it. The first Drag
  // follows in the same move, and its delta covers only the last step: 2 in the example above, not
  // 6.
  if (st.dragging && (drag = st.dragTarget.get())) {
    PointerEvent e = makeEvent(PointerEventType::Drag, id, st, pos, hitObject(pos));
    sendPointerEvent(*drag, e);
  }
  // The state may have gone if a handler replayed pointers; look it up again.
  if (auto again = pointers_.find(id); again != pointers_.end()) again->second.lastPosition = pos;
}

void UiSystem::pointerUp(int id, glm::vec2 pos) {
  auto it = pointers_.find(id);
  if (it == pointers_.end() || !it->second.down) return;
  // A release at a new place counts as a move first, so the drag gets its last step, or may even
  // begin here. The release events that follow then carry a zero delta.
  if (pos != it->second.lastPosition) pointerMove(id, pos);
  it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // Copied and erased before the handlers run, so they find the pointer already released.
  PointerState st = it->second;
  pointers_.erase(it);
  GameObject* hit = hitObject(pos);
  if (GameObject* t = st.pressTarget.get()) {
    PointerEvent e = makeEvent(PointerEventType::PointerUp, id, st, pos, hit);
    sendPointerEvent(*t, e);
  }
  // A drag taken by another object (a scroll view around a button) is no click.
  bool dragElsewhere = st.dragging && st.dragTarget.get() != st.clickTarget.get();
  // The click target is looked up again at the release point and must be the object chosen at the
  // press; sliding off a button before letting go gives PointerUp but no click.
  if (GameObject* c = st.clickTarget.get();
      c && !dragElsewhere && findPointerTarget(hit, PointerEventType::PointerClick) == c) {
    PointerEvent e = makeEvent(PointerEventType::PointerClick, id, st, pos, hit);
    sendPointerEvent(*c, e);
  }
  if (GameObject* d = st.dragTarget.get(); d && st.dragging) {
    PointerEvent e = makeEvent(PointerEventType::EndDrag, id, st, pos, hit);
    sendPointerEvent(*d, e);
  }
}

}  // namespace engine::ui
