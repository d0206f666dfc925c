#include "engine/physics/physics.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define ENGINE_WIDE_SCAN 1
#endif

#include <glm/geometric.hpp>

#include "engine/log.hpp"
#include "engine/physics/measuring.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

namespace {
uint64_t pairKey(uint32_t a, uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(a) << 32) | b;
}
bool validLayer(int l) { return l >= 0 && l < 32; }

// The step walks bodies and colliders that live apart in memory; asking for
// the ones a few places ahead lets their loads overlap.
constexpr size_t kAhead = 8;
void prefetch(const void* p, size_t bytes) {
#if defined(__GNUC__)
  // Every cache line the bytes touch: a line from each 64 bytes on, and the
  // line of the last byte (the bytes need not start a line).
  const char* c = static_cast<const char*>(p);
  for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(c + at);
  __builtin_prefetch(c + bytes - 1);
#else
  (void)p;
  (void)bytes;
#endif
}
// The n cache lines from the one holding p on: for data that starts a line
// (or a field within one line), one request a line.
void prefetchLines(const void* p, size_t n) {
#if defined(__GNUC__)
  const char* c = static_cast<const char*>(p);
  for (size_t k = 0; k < n; ++k) __builtin_prefetch(c + 64 * k);
#else
  (void)p;
  (void)n;
#endif
}
// What the step reads of an object: its transform's first line (its switches,
// move stamp, parent link and local pose), and, while some object waits to be
// deleted, the line before it, with the object's layer and switches.
void prefetchObject(const Transform& transform, bool going) {
  const char* t = reinterpret_cast<const char*>(&transform);
  prefetchLines(going ? t - 64 : t, going ? 2 : 1);
}
// A contact's delivery reads each side's object (its hooks and behaviour
// list), then the list, then the behaviours in it: asked for in that order,
// each a few contacts ahead of the next, once the loads it needs have come.
void prefetchObjectPart(const Collider* c) {
  const char* t = reinterpret_cast<const char*>(&c->gameObject().transform());
  prefetch(t - 64, 64);
}
void prefetchBehaviourList(const Collider* c) {
  const auto& list = c->gameObject().behaviourList();
  if (!list.empty()) prefetch(list.data(), list.size() * sizeof(list[0]));
}
void prefetchFirstBehaviour(const Collider* c) {
  const auto& list = c->gameObject().behaviourList();
  if (!list.empty()) prefetch(list[0].behaviour, 64);
}
}  // namespace

Physics::Physics() { std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), kAllLayers); }

Physics::~Physics() {
  for (Collider* c : colliders_) c->physics_ = nullptr;
  for (Rigidbody* b : bodies_) b->physics_ = nullptr;
}

Physics& Physics::current() { return World::current().system<Physics>(); }

// ---- Membership ---------------------------------------------------------------------

void Physics::addCollider(Collider* c) {
  if (c->physics_) return;
  c->physics_ = this;
  c->pose_ = &c->transform();
  c->slot_ = colliders_.size();
  sweepPlace_.push_back(0);
  c->measured_ = false;
  c->bodyKnown_ = false;
  if (c->id_ == 0) c->id_ = nextId_++;
  colliders_.push_back(c);  // among the switched off until the next step looks
  noteSwitch(c);
  if (c->watched()) watched_.push_back(c);
  changes::placementChanged();
}

void Physics::noteSwitch(Collider* c) {
  if (c->physics_ != this || c->switchQueued_) return;
  c->switchQueued_ = true;
  switched_.push_back(c);
}

void Physics::swapSlots(size_t a, size_t b) {
  if (a == b) return;
  std::swap(colliders_[a], colliders_[b]);
  std::swap(sweepPlace_[a], sweepPlace_[b]);
  for (size_t s : {a, b}) {
    Collider* c = colliders_[s];
    c->slot_ = s;
    if (c->inSweep_) sweep_[sweepPlace_[s]].slot = static_cast<uint32_t>(s);
  }
}

void Physics::settleSwitches() {
  for (Collider* c : switched_) {
    c->switchQueued_ = false;
    const bool on = c->enabled_ && c->activeInWorld_;
    if (on && c->slot_ >= switchedOn_) {
      swapSlots(c->slot_, switchedOn_++);
    } else if (!on && c->slot_ < switchedOn_) {
      swapSlots(c->slot_, --switchedOn_);
      // What the pass finds of a collider switched off: it takes no part, and
      // its entry leaves the sweep.
      c->live_ = false;
      if (c->inSweep_) ++sweepGaps_;
    }
  }
  switched_.clear();
}

void Physics::removeCollider(Collider* c, bool notify) {
  if (c->physics_ != this) return;
  // Contacts of this collider end now; the other side hears of it while the
  // collider can still be read.
  std::vector<Collider*> others;
  std::erase_if(pairs_, [&](const Pair& p) {
    if (p.a != c && p.b != c) return false;
    others.push_back(p.a == c ? p.b : p.a);
    return true;
  });
  size_t slot = c->slot_;
  const bool known = slot < colliders_.size() && colliders_[slot] == c;
  if (c->inSweep_) {
    if (known && sweepPlace_[slot] < sweep_.size() && sweep_[sweepPlace_[slot]].c == c) {
      sweep_[sweepPlace_[slot]].c = nullptr;
    } else {
      for (Entry& e : sweep_)
        if (e.c == c) e.c = nullptr;
    }
    ++sweepGaps_;
  }
  c->inSweep_ = false;
  if (c->switchQueued_) {
    std::erase(switched_, c);
    c->switchQueued_ = false;
  }
  if (known) {
    // The last switched-on collider takes the slot of a switched-on one, and
    // the last collider the slot left free; each its place in the sweep with it.
    if (slot < switchedOn_) {
      swapSlots(slot, --switchedOn_);
      slot = switchedOn_;
    }
    swapSlots(slot, colliders_.size() - 1);
    colliders_.pop_back();
    sweepPlace_.pop_back();
  }
  if (c->watched()) std::erase(watched_, c);
  std::erase_if(lastFound_, [&](const Pair& p) { return p.a == c || p.b == c; });
  std::erase(joining_, c);
  c->physics_ = nullptr;
  c->live_ = false;
  changes::placementChanged();
  gridBuilt_ = false;
  if (!notify) return;
  // The others are told while this collider can still be read; one deleted
  // by an earlier call is passed over (and a deleted c ends the calls).
  Delivering scope(*this);
  for (Collider* o : others) {
    if (isGone(c)) break;
    if (isGone(o)) continue;
    if (o->gameObject().destroyPending() || !o->gameObject().activeInHierarchy()) continue;
    deliver(Contact::Exit, o, c);
  }
}

void Physics::addBody(Rigidbody* b) {
  if (b->physics_) return;
  b->physics_ = this;
  b->pose_ = &b->transform();
  b->slot_ = bodies_.size();
  bodies_.push_back(b);
  changes::hierarchyChanged();
}

void Physics::removeBody(Rigidbody* b) {
  if (b->physics_ != this) return;
  size_t slot = b->slot_;
  if (slot < bodies_.size() && bodies_[slot] == b) {
    bodies_[slot] = bodies_.back();
    bodies_[slot]->slot_ = slot;
    bodies_.pop_back();
  }
  b->physics_ = nullptr;
  changes::hierarchyChanged();
}

// ---- Layers ---------------------------------------------------------------------------

void Physics::setIgnoreLayers(int a, int b, bool ignore) {
  if (!validLayer(a) || !validLayer(b)) {
    logWarning("ignoreLayerCollision: layers are 0 to 31, not ", a, " and ", b);
    return;
  }
  ++layerRules_;
  if (ignore) {
    layerMatrix_[a] &= ~layerBit(b);
    layerMatrix_[b] &= ~layerBit(a);
  } else {
    layerMatrix_[a] |= layerBit(b);
    layerMatrix_[b] |= layerBit(a);
  }
}

bool Physics::layersCollide(int a, int b) const {
  if (!validLayer(a) || !validLayer(b)) return true;
  return (layerMatrix_[a] & layerBit(b)) != 0;
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) { current().setIgnoreLayers(a, b, ignore); }
bool Physics::getIgnoreLayerCollision(int a, int b) { return !current().layersCollide(a, b); }

// ---- The step ---------------------------------------------------------------------------

Rigidbody* Physics::bodyOf(const Collider& c) {
  if (!c.gameObject_) return nullptr;
  Collider& m = const_cast<Collider&>(c);
  if (c.bodyKnown_ && c.bodyLinks_ == bodyLinks) {
    // No parent link changed anywhere, or none on the way up from this collider.
    if (c.bodyParents_ == changes::parents) return c.body_;
    if (!c.transform().relinkedSince(c.bodyParents_)) {
      m.bodyParents_ = changes::parents;
      return c.body_;
    }
  }
  m.body_ = c.attachedRigidbody();
  m.bodyLike_ = m.body_ != nullptr || c.actsAsBody();
  m.bodyKnown_ = true;
  m.bodyLinks_ = bodyLinks;
  m.bodyParents_ = changes::parents;
  return c.body_;
}

void Physics::forgetBodiesBelow(GameObject& root) {
  std::vector<Transform*> stack{&root.transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    for (auto& comp : t->gameObject().components())
      if (auto* c = dynamic_cast<Collider*>(comp.get())) c->bodyKnown_ = false;
    for (Transform* ch : t->children()) stack.push_back(ch);
  }
}

ENGINE_INLINE void Physics::place(Collider& c, Entry& e, bool layerKept, [[maybe_unused]] const MeasuredBox* box) {
  const uint32_t flags = (c.isTrigger ? kTrigger : 0u) | (c.bodyLike_ ? kBody : 0u);
  const int layer = layerKept ? e.layer : c.layer();
  const bool same = (e.flags & ~kStill) == flags && e.layer == layer && e.body == c.body_;
  e.layer = layer;
  e.body = c.body_;
  c.still_ = same && e.version == c.shapeVersion_;
  e.flags = flags | (c.still_ ? kStill : 0u);
  if (c.still_) return;
  if (e.version == c.shapeVersion_) return;
  e.version = c.shapeVersion_;
#if defined(ENGINE_VECTOR_MEASURE)
  if (box && box->set) {
    // The same values, from the registers the measure left them in: the low
    // and high ends of each axis side by side, then in sweep order.
    static_assert(offsetof(Entry, hi) == offsetof(Entry, lo) + 4 && offsetof(Entry, lo1) == offsetof(Entry, lo) + 8 &&
                      offsetof(Entry, hi1) == offsetof(Entry, lo) + 12 && offsetof(Entry, lo2) == offsetof(Entry, lo) + 16 &&
                      offsetof(Entry, hi2) == offsetof(Entry, lo) + 20,
                  "an entry's bounds are one run, in sweep order");
    const __m128 mn = _mm_sub_ps(box->center, box->extents), mx = _mm_add_ps(box->center, box->extents);
    const __m128 xy = _mm_unpacklo_ps(mn, mx);  // (min x, max x, min y, max y)
    const __m128 z = _mm_unpackhi_ps(mn, mx);   // (min z, max z, -, -)
    float* to = &e.lo;
    switch (sweepAxes_[0]) {
      case 0:
        _mm_storeu_ps(to, xy);
        _mm_storel_pi(reinterpret_cast<__m64*>(to + 4), z);
        break;
      case 1:
        _mm_storeu_ps(to, _mm_shuffle_ps(xy, z, _MM_SHUFFLE(1, 0, 3, 2)));
        _mm_storel_pi(reinterpret_cast<__m64*>(to + 4), xy);
        break;
      default:
        _mm_storeu_ps(to, _mm_movelh_ps(z, xy));
        _mm_storeh_pi(reinterpret_cast<__m64*>(to + 4), xy);
        break;
    }
    return;
  }
#endif
  const Bounds& b = c.shape_.bounds;
  const glm::vec3 mn = b.min(), mx = b.max();
  // The axes in sweep order (the sweep axis, the next one, the one after),
  // each case written out so that the bounds stay in registers.
  auto put = [&e](float lo, float hi, float lo1, float hi1, float lo2, float hi2) {
    e.lo = lo;
    e.hi = hi;
    e.lo1 = lo1;
    e.hi1 = hi1;
    e.lo2 = lo2;
    e.hi2 = hi2;
  };
  switch (sweepAxes_[0]) {
    case 0:
      put(mn.x, mx.x, mn.y, mx.y, mn.z, mx.z);
      break;
    case 1:
      put(mn.y, mx.y, mn.z, mx.z, mn.x, mx.x);
      break;
    default:
      put(mn.z, mx.z, mn.x, mx.x, mn.y, mx.y);
      break;
  }
}

// What a pair's test reads of a collider: its id and generation, and the
// part of its shape every shape has.
inline void Physics::prefetchShape(const Collider* c) {
  prefetchLines(&c->id_, 1);
  prefetchLines(&c->generation_, 1);
  prefetchLines(&c->shape_.kind, 1);  // (what every shape has starts a line)
}

void Physics::measureAll(bool going) {
  static_assert(sizeof(Entry) == 64 && alignof(Entry) == 64, "a sweep entry is one cache line");
  static_assert(offsetof(WorldShape, kind) == 64 && sizeof(WorldShape) <= 128 && alignof(WorldShape) <= 64,
                "what every shape has lies in the shape's second line, which the collider's own fields continue");
  // The spread of the centres picks the sweep axis; colliders new to the sweep
  // are noted on the way, the others' entries brought up to date.
  // The spread is worked out every eighth step (and while the sweep is empty):
  // colliders spread out or gather slowly, and the axis changes which pairs
  // the sweep looks at first, not which it finds.
  const bool spread = (++measures_ % 8) == 1 || sweep_.empty();
  glm::vec3 sum(0.0f), sum2(0.0f);
  size_t n = 0;
  joining_.clear();
  settleSwitches();
  // (The colliders after these are switched off: none takes part.)
  const size_t count = switchedOn_;
  const size_t sweepSize = sweep_.size();
  // No object changed its layer since the last step: the layers in the sweep
  // entries (each placed in every step it takes part in) still hold.
  const bool layersKept = objectLayersAt_ == changes::layers;
  objectLayersAt_ = changes::layers;
  // No body came or went and no parent link changed since the last step: the
  // body of a collider in the sweep (found or checked in that step) holds.
  const bool bodiesKept = bodyLinksAt_ == bodyLinks && parentsAt_ == changes::parents;
  bodyLinksAt_ = bodyLinks;
  parentsAt_ = changes::parents;
  // Colliders below one parent come one after the other (they were made
  // together): the parent is read once for them.
  ParentPose pose;
  for (size_t i = 0; i < count; ++i) {
    if (i + 2 * kAhead < count) {
      // What a sphere's step reads of it (see Collider).
      const Collider* ahead = colliders_[i + 2 * kAhead];
      prefetchLines(&ahead->measuredStamp_, 1);
      prefetchLines(&ahead->shape_.kind, 1);
      // Its sweep entry (the sweep is in another order than the colliders).
      if (sweepPlace_[i + 2 * kAhead] < sweepSize) prefetchLines(&sweep_[sweepPlace_[i + 2 * kAhead]], 1);
    }
    if (i + kAhead < count) prefetchObject(*colliders_[i + kAhead]->pose_, going);
    Collider* c = colliders_[i];
    // (Every collider listed here is this system's: participates() without the link.)
    c->live_ = c->enabled_ && c->activeInWorld_ && !(going && c->gameObject().destroyPending());
    if (!c->live_) {
      if (c->inSweep_) ++sweepGaps_;
      continue;
    }
    MeasuredBox box;
    if (const Transform* p = c->pose_->parent()) {
      pose.use(*p);
      c->refreshShape(&pose, &box);
    } else {
      c->refreshShape(nullptr, &box);
    }
    // The body is known and no parent link changed anywhere since (the first
    // test bodyOf makes, without the call).
    if (!(c->bodyKnown_ &&
          ((bodiesKept && c->inSweep_) || (c->bodyLinks_ == bodyLinks && c->bodyParents_ == changes::parents))))
      bodyOf(*c);
    if (spread) {
      const glm::vec3 p = c->shape_.bounds.center;
      sum += p;
      sum2 += p * p;
    }
    ++n;
    if (!c->inSweep_)
      joining_.push_back(c);
    else
      place(*c, sweep_[sweepPlace_[i]], layersKept, &box);
  }
  liveCount_ = n;
  if (spread) {
    const glm::vec3 var = n ? sum2 / static_cast<float>(n) - (sum / static_cast<float>(n)) * (sum / static_cast<float>(n))
                            : glm::vec3(0.0f);
    liveAxis_ = var.x >= var.y && var.x >= var.z ? 0 : (var.y >= var.z ? 1 : 2);
  }
  // Every collider that takes part has just been measured where it stands.
  shapesAt_ = changes::placement;
  gridBuilt_ = false;
}

void Physics::orderSweep(int axis) {
  if (axis != sweepAxis_) {
    for (Entry& e : sweep_)
      if (e.c) e.c->inSweep_ = false;
    sweep_.clear();
    sweepGaps_ = 0;
    sweepAxis_ = axis;
    sweepAxes_ = {axis, (axis + 1) % 3, (axis + 2) % 3};
    joining_.clear();
    for (Collider* c : colliders_)
      if (c->live_) joining_.push_back(c);
  }
  // Keep the order of the colliders still taking part; then add the new ones.
  if (sweepGaps_) {
    size_t w = 0;
    for (size_t r = 0; r < sweep_.size(); ++r) {
      Collider* c = sweep_[r].c;
      if (!c) continue;
      if (!c->live_) {
        c->inSweep_ = false;
        continue;
      }
      if (w != r) {
        sweep_[w] = sweep_[r];
        sweepPlace_[sweep_[w].slot] = static_cast<uint32_t>(w);
      }
      ++w;
    }
    sweep_.resize(w);
    sweepGaps_ = 0;
  }
  for (Collider* c : joining_) {
    c->inSweep_ = true;
    const uint32_t slot = static_cast<uint32_t>(c->slot_);
    sweepPlace_[slot] = static_cast<uint32_t>(sweep_.size());
    sweep_.push_back({0, 0, 0, 0, 0, 0, 0, c->shapeVersion_ - 1, 0, slot, c, &c->gameObject(), nullptr});
    place(*c, sweep_.back(), false);
  }
  // Insertion sort on the nearly sorted order; a full sort when it is far off.
  const size_t count = sweep_.size();
  Entry* entries = sweep_.data();
  uint32_t* places = sweepPlace_.data();
  size_t budget = 8 * count + 64;
  bool sorted = true;
  for (size_t i = 1; i < count && sorted; ++i) {
    if (!(entries[i - 1].lo > entries[i].lo)) continue;
    Entry x = entries[i];
    size_t j = i;
    while (j > 0 && entries[j - 1].lo > x.lo) {
      entries[j] = entries[j - 1];
      places[entries[j].slot] = static_cast<uint32_t>(j);
      --j;
      if (--budget == 0) {
        sorted = false;
        break;
      }
    }
    entries[j] = x;
    places[x.slot] = static_cast<uint32_t>(j);
  }
  if (!sorted) {
    std::sort(sweep_.begin(), sweep_.end(), [](const Entry& x, const Entry& y) { return x.lo < y.lo; });
    for (size_t i = 0; i < count; ++i) places[entries[i].slot] = static_cast<uint32_t>(i);
  }
}

void Physics::Columns::start(size_t count) {
  // Each column has room for every entry and the sixteen past the end.
  stride = count + 16;
  data.resize(6 * stride);
  flags.resize(stride);
  place.resize(stride);
  size = 0;
  lo = data.data();
  hi = lo + stride;
  lo1 = hi + stride;
  hi1 = lo1 + stride;
  lo2 = hi1 + stride;
  hi2 = lo2 + stride;
}

namespace {
// Where the next entry of a column set goes (the pointers kept apart from the
// set, so that writes through them are not taken for writes to it).
struct ColumnWriter {
  float *lo, *hi, *lo1, *hi1, *lo2, *hi2;
  uint32_t *flags, *place;
  size_t size = 0;
  template <class E>
  void add(const E& e, uint32_t at) {
    lo[size] = e.lo;
    hi[size] = e.hi;
    lo1[size] = e.lo1;
    hi1[size] = e.hi1;
    lo2[size] = e.lo2;
    hi2[size] = e.hi2;
    flags[size] = e.flags;
    place[size] = at;
    ++size;
  }
};
}  // namespace

void Physics::Columns::finish() {
  // The sixteen entries past the end have bounds that stop every scan (NaN
  // compares false).
  const float stop = std::numeric_limits<float>::quiet_NaN();
  for (size_t k = size; k < size + 16; ++k) {
    lo[k] = hi[k] = lo1[k] = hi1[k] = lo2[k] = hi2[k] = stop;
    flags[k] = 0;
    place[k] = 0;
  }
}

namespace {
// A column set's pointers as locals of the scan, so that its stores of
// candidates are not taken for writes to them.
struct ColumnView {
  const float *lo, *hi, *lo1, *hi1, *lo2, *hi2;
  const uint32_t *flags, *place;
  size_t size;
};
// Where the scan writes the pairs it finds: room taken from a vector, grown
// when full.
struct CandidateSink {
  std::vector<std::pair<uint32_t, uint32_t>>& store;
  std::pair<uint32_t, uint32_t>* at;
  size_t size, room;
  explicit CandidateSink(std::vector<std::pair<uint32_t, uint32_t>>& v)
      : store(v), at(nullptr), size(0), room(0) {
    if (store.size() < 256) store.resize(256);
    at = store.data();
    room = store.size();
  }
  void add(uint32_t i, uint32_t j) {
    if (size == room) grow();
    at[size++] = {i, j};
  }
#if defined(__GNUC__)
  __attribute__((noinline))
#endif
  void grow() {
    store.resize(2 * room);
    at = store.data();
    room = store.size();
  }
  void finish() { store.resize(size); }
};

// Entry i of `a` against the entries of `b` from j on, while they start
// before it ends: the pairs whose boxes touch and that have a trigger and a
// body among their sides.
ENGINE_INLINE void scanFrom(const ColumnView& a, size_t i, const ColumnView& b, size_t j, uint32_t both,
                            CandidateSink& out) {
  // Most entries end before the next one starts: nothing to set up then (the
  // test the scan's first step makes of its first entry).
  if (!(b.lo[j] <= a.hi[i])) return;
  const uint32_t at = a.place[i];
#if defined(__SSE2__)
  // Four entries a test.
  const __m128i bothV = _mm_set1_epi32(static_cast<int>(both));
  const __m128 loI = _mm_set1_ps(a.lo[i]), hiI = _mm_set1_ps(a.hi[i]);
  const __m128 lo1I = _mm_set1_ps(a.lo1[i]), hi1I = _mm_set1_ps(a.hi1[i]);
  const __m128 lo2I = _mm_set1_ps(a.lo2[i]), hi2I = _mm_set1_ps(a.hi2[i]);
  const __m128i flI = _mm_set1_epi32(static_cast<int>(a.flags[i]));
  for (;; j += 4) {
    // The scan goes on while the next entry starts before this one ends.
    const int starts = _mm_movemask_ps(_mm_cmple_ps(_mm_loadu_ps(b.lo + j), hiI));
    const int past = ~starts & 0xF;
    const int run = past ? (1 << std::countr_zero(static_cast<unsigned>(past))) - 1 : 0xF;
    if (!run) break;
    __m128 outside = _mm_cmpgt_ps(loI, _mm_loadu_ps(b.hi + j));
    outside = _mm_or_ps(outside, _mm_cmpgt_ps(lo1I, _mm_loadu_ps(b.hi1 + j)));
    outside = _mm_or_ps(outside, _mm_cmpgt_ps(_mm_loadu_ps(b.lo1 + j), hi1I));
    outside = _mm_or_ps(outside, _mm_cmpgt_ps(lo2I, _mm_loadu_ps(b.hi2 + j)));
    outside = _mm_or_ps(outside, _mm_cmpgt_ps(_mm_loadu_ps(b.lo2 + j), hi2I));
    const __m128i flJ = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b.flags + j));
    const __m128i able = _mm_cmpeq_epi32(_mm_and_si128(_mm_or_si128(flI, flJ), bothV), bothV);
    unsigned hit = static_cast<unsigned>(run & ~_mm_movemask_ps(outside) & _mm_movemask_ps(_mm_castsi128_ps(able)));
    while (hit) {
      out.add(at, b.place[j + std::countr_zero(hit)]);
      hit &= hit - 1;
    }
    if (run != 0xF) break;
  }
#else
  for (; j < b.size && b.lo[j] <= a.hi[i]; ++j) {
    const bool far = (a.lo[i] > b.hi[j]) | (a.lo1[i] > b.hi1[j]) | (b.lo1[j] > a.hi1[i]) | (a.lo2[i] > b.hi2[j]) |
                     (b.lo2[j] > a.hi2[i]) | (((a.flags[i] | b.flags[j]) & both) != both);
    if (!far) out.add(at, b.place[j]);
  }
#endif
}

// Each entry of `a` against the entries of `b` that come after it in the sweep.
void scanAcross(const ColumnView& a, const ColumnView& b, uint32_t both, CandidateSink& out) {
  size_t j = 0;
  for (size_t i = 0; i < a.size; ++i) {
    while (j < b.size && b.place[j] < a.place[i]) ++j;
    if (j == b.size) break;
    scanFrom(a, i, b, j, both, out);
  }
}
}  // namespace

#if defined(ENGINE_WIDE_SCAN)
namespace {
// The same scan eight entries a test, for processors that have the wider
// registers (the same comparisons, so the same pairs in the same order).
// Entry i's bounds and flags, each in every lane.
struct WideEntry {
  __m256 lo, hi, lo1, hi1, lo2, hi2;
  __m256i flags, both;
};
// Of the eight entries of `b` from k: those whose boxes touch the entry's
// and that have a trigger and a body among the two.
__attribute__((target("avx2"), always_inline)) inline unsigned touchingWide(const WideEntry& e, const ColumnView& b,
                                                                             size_t k) {
  __m256 outside = _mm256_cmp_ps(e.lo, _mm256_loadu_ps(b.hi + k), _CMP_GT_OS);
  outside = _mm256_or_ps(outside, _mm256_cmp_ps(e.lo1, _mm256_loadu_ps(b.hi1 + k), _CMP_GT_OS));
  outside = _mm256_or_ps(outside, _mm256_cmp_ps(_mm256_loadu_ps(b.lo1 + k), e.hi1, _CMP_GT_OS));
  outside = _mm256_or_ps(outside, _mm256_cmp_ps(e.lo2, _mm256_loadu_ps(b.hi2 + k), _CMP_GT_OS));
  outside = _mm256_or_ps(outside, _mm256_cmp_ps(_mm256_loadu_ps(b.lo2 + k), e.hi2, _CMP_GT_OS));
  const __m256i flJ = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b.flags + k));
  const __m256i able = _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_or_si256(e.flags, flJ), e.both), e.both);
  return static_cast<unsigned>(~_mm256_movemask_ps(outside) & _mm256_movemask_ps(_mm256_castsi256_ps(able))) & 0xFFu;
}
// Of the sixteen entries of `b` from k: those that start before the entry ends.
__attribute__((target("avx2"), always_inline)) inline unsigned startingWide(const WideEntry& e, const ColumnView& b,
                                                                             size_t k) {
  return static_cast<unsigned>(_mm256_movemask_ps(_mm256_cmp_ps(_mm256_loadu_ps(b.lo + k), e.hi, _CMP_LE_OS))) |
         static_cast<unsigned>(_mm256_movemask_ps(_mm256_cmp_ps(_mm256_loadu_ps(b.lo + k + 8), e.hi, _CMP_LE_OS)))
             << 8;
}

// Sixteen entries go a round: most runs of entries that start before one ends
// are shorter than that, so the round's end is seldom a branch guessed wrong.
// The columns and the sink are read into locals first, so that the sink's
// stores are not taken for writes to them.
__attribute__((target("avx2"))) inline void scanFromWide(const ColumnView& a, size_t i, const ColumnView& bView,
                                                           size_t j, uint32_t both, CandidateSink& out) {
  const ColumnView b = bView;
  if (!(b.lo[j] <= a.hi[i])) return;
  const uint32_t at = a.place[i];
  const WideEntry e{_mm256_set1_ps(a.lo[i]),  _mm256_set1_ps(a.hi[i]),
                    _mm256_set1_ps(a.lo1[i]), _mm256_set1_ps(a.hi1[i]),
                    _mm256_set1_ps(a.lo2[i]), _mm256_set1_ps(a.hi2[i]),
                    _mm256_set1_epi32(static_cast<int>(a.flags[i])), _mm256_set1_epi32(static_cast<int>(both))};
  std::pair<uint32_t, uint32_t>* store = out.at;
  size_t size = out.size;
  for (;; j += 16) {
    // The scan goes on while the next entry starts before this one ends.
    const unsigned past = ~startingWide(e, b, j) & 0xFFFFu;
    const unsigned run = past ? (1u << std::countr_zero(past)) - 1 : 0xFFFFu;
    unsigned hit = run & (touchingWide(e, b, j) | touchingWide(e, b, j + 8) << 8);
    while (hit) {
      if (size == out.room) {
        out.size = size;
        out.grow();
        store = out.at;
      }
      store[size++] = {at, b.place[j + std::countr_zero(hit)]};
      hit &= hit - 1;
    }
    if (run != 0xFFFFu) break;
  }
  out.size = size;
}

__attribute__((target("avx2"))) void scanAllWide(const ColumnView& changedView, const ColumnView& stillView,
                                                 uint32_t both, CandidateSink& out) {
  // (Copies no store can reach: the views are read once for the whole scan.)
  const ColumnView changed = changedView, still = stillView;
  for (size_t i = 0; i + 1 < changed.size; ++i) scanFromWide(changed, i, changed, i + 1, both, out);
  for (int side = 0; side < 2; ++side) {
    const ColumnView& a = side == 0 ? still : changed;
    const ColumnView& b = side == 0 ? changed : still;
    size_t j = 0;
    for (size_t i = 0; i < a.size; ++i) {
      while (j < b.size && b.place[j] < a.place[i]) ++j;
      if (j == b.size) break;
      scanFromWide(a, i, b, j, both, out);
    }
  }
}

// (Asked while the program starts, so the processor is looked at first.)
const bool kWideScan = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();
}  // namespace
#endif

void Physics::sortByKey(std::vector<Pair>& pairs, std::vector<Pair>& room) {
  const size_t n = pairs.size();
  // A few: compares. Many: a sort by the keys' digits, eight bits a round from
  // the lowest, which guesses no compare wrong. The keys hold two ids, the
  // smaller above; the rounds take both ids' bits that are used (a key's order
  // is the order of the number the two make side by side, and no key is there
  // twice, so this is the order the compares give).
  if (n < 64) {
    std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    return;
  }
  uint32_t used = 0;
  for (const Pair& p : pairs) used |= static_cast<uint32_t>(p.key >> 32) | static_cast<uint32_t>(p.key);
  const int bits = std::bit_width(used);
  auto joined = [bits](uint64_t key) { return ((key >> 32) << bits) | (key & 0xFFFFFFFFu); };
  room.resize(n);
  Pair* from = pairs.data();
  Pair* to = room.data();
  for (int shift = 0; shift < 2 * bits; shift += 8) {
    size_t at[256] = {};
    for (size_t k = 0; k < n; ++k) ++at[(joined(from[k].key) >> shift) & 0xFFu];
    // A round where every key has the same digit leaves the order as it is.
    if (at[(joined(from[0].key) >> shift) & 0xFFu] == n) continue;
    size_t sum = 0;
    for (size_t& c : at) {
      const size_t here = c;
      c = sum;
      sum += here;
    }
    for (size_t k = 0; k < n; ++k) to[at[(joined(from[k].key) >> shift) & 0xFFu]++] = from[k];
    std::swap(from, to);
  }
  if (from != pairs.data()) std::copy(from, from + n, pairs.data());
}

void Physics::findPairs(std::vector<Pair>& out) {
  out.clear();
  // Sweep along the axis where the colliders are most spread.
  orderSweep(liveAxis_);
  if (liveCount_ < 2) {
    lastFound_.clear();
    return;
  }
  const size_t count = sweep_.size();
  const Entry* entries = sweep_.data();
  // The pair's boxes touch and it has a trigger and a body among its sides:
  // the rest of the rules, then the shapes.
  // What the entries tell: not on one object or one body, and layers that collide.
  auto apart = [&](const Entry& ea, const Entry& eb) {
    return ea.object == eb.object || (ea.body && ea.body == eb.body) || !layersCollide(ea.layer, eb.layer);
  };
  auto consider = [&](const Entry& ea, const Entry& eb) {
    Collider* a = ea.c;
    Collider* b = eb.c;
    if (!shapes::overlap(*a, a->shape_, *b, b->shape_)) return;
    Collider* first = a->id_ < b->id_ ? a : b;
    Collider* second = first == a ? b : a;
    out.push_back({pairKey(a->id_, b->id_), first, second, first->generation_, second->generation_});
  };
  // A pair of colliders that were both still since the last step (the same
  // bounds, shape, flags, layer and body, and the same layer rules) is found
  // again from the last step's pairs; only pairs with a side that moved or
  // changed are looked for in the sweep: the changed ones against each other,
  // and each pair across the two sets by the side that comes first in the
  // sweep. The pairs are sorted by key below, so the order they are found in
  // does not matter.
  const bool carry = layersAt_ == layerRules_;
  layersAt_ = layerRules_;
  changedCols_.start(count);
  stillCols_.start(carry ? count : 0);
  {
    auto writer = [](Columns& c) {
      return ColumnWriter{c.lo, c.hi, c.lo1, c.hi1, c.lo2, c.hi2, c.flags.data(), c.place.data()};
    };
    ColumnWriter changed = writer(changedCols_), still = writer(stillCols_);
    for (size_t k = 0; k < count; ++k) {
      const Entry& e = entries[k];
      if (carry && (e.flags & kStill))
        still.add(e, static_cast<uint32_t>(k));
      else
        changed.add(e, static_cast<uint32_t>(k));
    }
    changedCols_.size = changed.size;
    stillCols_.size = still.size;
  }
  changedCols_.finish();
  stillCols_.finish();
  {
    auto view = [](const Columns& c) {
      return ColumnView{c.lo, c.hi, c.lo1, c.hi1, c.lo2, c.hi2, c.flags.data(), c.place.data(), c.size};
    };
    const ColumnView changed = view(changedCols_), still = view(stillCols_);
    const uint32_t both = kTrigger | kBody;
    CandidateSink sink(candidates_);
#if defined(ENGINE_WIDE_SCAN)
    if (kWideScan && wideScan) {
      scanAllWide(changed, still, both, sink);
    } else
#endif
    {
      for (size_t i = 0; i + 1 < changed.size; ++i) scanFrom(changed, i, changed, i + 1, both, sink);
      scanAcross(still, changed, both, sink);
      scanAcross(changed, still, both, sink);
    }
    sink.finish();
  }
  // The candidates' shapes are tested in the order found, those of the
  // candidates eight places on asked for meanwhile.
  size_t kept = 0;
  for (const auto& [i, j] : candidates_)
    if (!apart(entries[i], entries[j])) candidates_[kept++] = {i, j};
  candidates_.resize(kept);
  auto ask = [&](size_t k) {
    prefetchShape(entries[candidates_[k].first].c);
    prefetchShape(entries[candidates_[k].second].c);
  };
  for (size_t k = 0; k < std::min(kept, kAhead); ++k) ask(k);
  for (size_t k = 0; k < kept; ++k) {
    if (k + kAhead < kept) ask(k + kAhead);
    consider(entries[candidates_[k].first], entries[candidates_[k].second]);
  }
  if (carry && stillCols_.size >= 2)
    for (const Pair& p : lastFound_)
      if (p.a->live_ && p.b->live_ && p.a->still_ && p.b->still_)
        out.push_back({p.key, p.a, p.b, p.a->generation_, p.b->generation_});
  sortByKey(out, sorting_);
  lastFound_ = out;
}

void Physics::deliver(Contact kind, Collider* self, Collider* otherCollider) {
  GameObject& o = self->gameObject();
  // No behaviour on the object has ever had this kind of trigger call.
  const uint16_t hook = hookOf(kind);
  if (!(o.behaviourHooks() & hook)) return;
  Collider& other = *otherCollider;
  World& w = o.world();
  const char* what = kind == Contact::Enter ? "onTriggerEnter" : kind == Contact::Stay ? "onTriggerStay" : "onTriggerExit";
  // The behaviours in component order (a call may add one: it is called too).
  const std::vector<GameObject::Listed>& list = o.behaviourList();
  for (size_t i = 0;; ++i) {
    // A behaviour may have deleted either side (its object too) at once.
    if (isGone(self) || isGone(otherCollider) || i >= list.size() || !o.activeInHierarchy()) return;
    if (!(list[i].hooks & hook)) continue;
    Behaviour* b = list[i].behaviour;
    w.safeCall(b, what, [&] {
      switch (kind) {
        case Contact::Enter:
          b->onTriggerEnter(other);
          break;
        case Contact::Stay:
          b->onTriggerStay(other);
          break;
        case Contact::Exit:
          b->onTriggerExit(other);
          break;
      }
    });
  }
}

void Physics::fixedStep() {
  // Every body and collider is of this system's world: one step length serves
  // them all, and whether an object of it waits to be deleted (else none of
  // their objects is asked).
  const size_t bodyCount = bodies_.size();
  const World* world = bodyCount       ? &bodies_.front()->gameObject().world()
                       : colliders_.empty() ? nullptr
                                            : &colliders_.front()->gameObject().world();
  const float dt = bodyCount ? static_cast<float>(world->fixedStepMicros() * 1e-6) : 0.0f;
  const bool going = world && world->destroysPending() != 0;
  for (size_t i = 0; i < bodyCount; ++i) {
    // (The step reads a body's second line; see Rigidbody.)
    if (i + 2 * kAhead < bodyCount) prefetchLines(&bodies_[i + 2 * kAhead]->activeInWorld_, 1);
    if (i + kAhead < bodyCount) prefetchObject(*bodies_[i + kAhead]->pose_, going);
    Rigidbody* b = bodies_[i];
    // (Every body listed here is this system's: participates() without the link.)
    if (!b->activeInWorld_ || (going && b->gameObject().destroyPending())) continue;
    b->integrate(dt, gravity);
  }
  measureAll(going);
  findPairs(found_);

  // Compare with the contacts of the last step.
  enters_.clear();
  stays_.clear();
  exits_.clear();
  size_t i = 0, j = 0;
  while (i < pairs_.size() || j < found_.size()) {
    if (j >= found_.size() || (i < pairs_.size() && pairs_[i].key < found_[j].key)) {
      exits_.push_back({pairs_[i].key, pairs_[i].a, pairs_[i].b});
      ++i;
    } else if (i >= pairs_.size() || found_[j].key < pairs_[i].key) {
      enters_.push_back({found_[j].key, found_[j].a, found_[j].b});
      ++j;
    } else {
      const Pair& old = pairs_[i];
      const Pair& now = found_[j];
      if (old.genA == now.genA && old.genB == now.genB) {
        stays_.push_back({now.key, now.a, now.b});
      } else {
        // A side went away and came back since the last step.
        exits_.push_back({old.key, old.a, old.b});
        enters_.push_back({now.key, now.a, now.b});
      }
      ++i;
      ++j;
    }
  }
  pairs_.swap(found_);

  // The contacts' colliders are told apart from those deleted by an earlier
  // contact of this step through the list of those (see gone_), not by
  // holding a reference to each.
  Delivering scope(*this);
  dropped_.clear();
  auto run = [&](const std::vector<Event>& list, Contact kind) {
    const size_t count = list.size();
    // Most stays are of objects that have no behaviour for them (two rocks
    // of the ground side by side): such a stay or exit comes to nothing, and
    // is passed over on the object's hooks as they are when its turn comes (a
    // call before may have added a behaviour). Their behaviours are asked for
    // ahead only for enters, where nearly every contact has one.
    const uint16_t hook = hookOf(kind);
    const bool passable = kind != Contact::Enter;
    for (size_t k = 0; k < count; ++k) {
      // (Only for contacts whose sides are still there: an earlier call may
      // have deleted one.)
      auto ahead = [&](size_t at, void (*ask)(const Collider*)) {
        if (at >= count || isGone(list[at].a) || isGone(list[at].b)) return;
        ask(list[at].a);
        ask(list[at].b);
      };
      ahead(k + 8, prefetchObjectPart);
      if (!passable) {
        ahead(k + 4, prefetchBehaviourList);
        ahead(k + 2, prefetchFirstBehaviour);
      }
      const Event& e = list[k];
      if (isGone(e.a) || isGone(e.b)) continue;
      if (passable && !((e.a->gameObject().behaviourHooks() | e.b->gameObject().behaviourHooks()) & hook)) continue;
      if (kind != Contact::Exit && (!e.a->participates() || !e.b->participates())) {
        // Switched off by an earlier contact of this step: an enter that was
        // never delivered leaves no contact behind; a stay ends next step.
        if (kind == Contact::Enter) dropped_.push_back(e.key);
        continue;
      }
      deliver(kind, e.a, e.b);
      if (!isGone(e.a) && !isGone(e.b)) deliver(kind, e.b, e.a);
    }
  };
  run(enters_, Contact::Enter);
  run(stays_, Contact::Stay);
  run(exits_, Contact::Exit);
  if (!dropped_.empty())
    std::erase_if(pairs_, [&](const Pair& p) { return std::find(dropped_.begin(), dropped_.end(), p.key) != dropped_.end(); });
}

void Physics::colliderDeleted(const Collider* c) {
  // One never known to a system (a query's probe) is in no contact.
  if (c->physicsId() == 0) return;
  for (Physics* p = delivering_; p; p = p->outerDelivering_) p->gone_.push_back(c);
}

Physics::Delivering::Delivering(Physics& p) : physics(p) {
  if (p.deliveryDepth_++ > 0) return;
  p.outerDelivering_ = delivering_;
  delivering_ = &p;
}

Physics::Delivering::~Delivering() {
  if (--physics.deliveryDepth_ > 0) return;
  delivering_ = physics.outerDelivering_;
  physics.outerDelivering_ = nullptr;
  physics.gone_.clear();
}

// ---- Queries ------------------------------------------------------------------------------

bool Physics::queryAccepts(const Collider& c, uint32_t layerMask, TriggerQuery triggers) const {
  if (!c.participates() || c.gameObject().destroyPending()) return false;
  if (triggers == TriggerQuery::Ignore && c.isTrigger) return false;
  return (layerMask & layerBit(c.layer())) != 0;
}

bool Physics::refreshShapes() {
  if (shapesAt_ == changes::placement) {
    // Writes to shape fields count as placement changes; only the colliders
    // that cannot tell (see Collider::watched) are asked.
    bool same = true;
    for (Collider* c : watched_)
      if (c->participates() && !c->shapeFieldsUnchanged()) {
        same = false;
        break;
      }
    if (same) return true;
  }
  for (Collider* c : colliders_) {
    if (!c->participates() || c->gameObject().destroyPending()) continue;
    c->refreshShape();
  }
  shapesAt_ = changes::placement;
  gridBuilt_ = false;
  return false;
}

namespace {
constexpr size_t kGridMinColliders = 32;
constexpr int kLargeCells = 64;  // colliders over more cells than this are tested by every query
constexpr int kMaxCellsPerSide = 1024;
}  // namespace

void Physics::buildGrid() {
  gridBuilt_ = true;
  gridEntries_.clear();
  large_.clear();
  cellStart_.clear();
  cellItems_.clear();
  nx_ = nz_ = 0;
  glm::vec2 lo(kInfinity), hi(-kInfinity);
  double footprint = 0.0;
  for (Collider* c : colliders_) {
    if (!c->participates() || c->gameObject().destroyPending()) continue;
    const Bounds& b = c->shape_.bounds;
    glm::vec3 mn = b.min(), mx = b.max();
    gridEntries_.push_back({mn, mx, c});
    if (!std::isfinite(mn.x + mn.y + mn.z + mx.x + mx.y + mx.z)) continue;
    lo = glm::min(lo, glm::vec2(mn.x, mn.z));
    hi = glm::max(hi, glm::vec2(mx.x, mx.z));
    footprint += std::max(mx.x - mn.x, mx.z - mn.z);
  }
  marks_.assign(gridEntries_.size(), mark_);
  const size_t n = gridEntries_.size();
  if (n < kGridMinColliders || !(hi.x >= lo.x) || !(hi.y >= lo.y)) {
    for (uint32_t i = 0; i < n; ++i) large_.push_back(i);
    return;
  }
  // Cells about twice the typical collider, at most about four per collider.
  glm::vec2 span = hi - lo;
  float cell = std::max(2.0f * static_cast<float>(footprint / static_cast<double>(n)), 1e-3f);
  cell = std::max({cell, span.x / kMaxCellsPerSide, span.y / kMaxCellsPerSide});
  float cells = (span.x / cell + 1.0f) * (span.y / cell + 1.0f);
  float most = 4.0f * static_cast<float>(n);
  if (cells > most) cell *= std::sqrt(cells / most);
  cell_ = cell;
  invCell_ = 1.0f / cell;
  gridLo_ = lo;
  nx_ = std::max(1, static_cast<int>(span.x * invCell_) + 1);
  nz_ = std::max(1, static_cast<int>(span.y * invCell_) + 1);
  cellStart_.assign(static_cast<size_t>(nx_) * nz_ + 1, 0);
  // Cell ranges of each entry (a hair wider, so shapes on a cell line sit in both).
  auto range = [&](const GridEntry& e, int& x0, int& x1, int& z0, int& z1) {
    float pad = cell_ * 1e-4f;
    x0 = std::clamp(static_cast<int>(std::floor((e.min.x - pad - gridLo_.x) * invCell_)), 0, nx_ - 1);
    x1 = std::clamp(static_cast<int>(std::floor((e.max.x + pad - gridLo_.x) * invCell_)), 0, nx_ - 1);
    z0 = std::clamp(static_cast<int>(std::floor((e.min.z - pad - gridLo_.y) * invCell_)), 0, nz_ - 1);
    z1 = std::clamp(static_cast<int>(std::floor((e.max.z + pad - gridLo_.y) * invCell_)), 0, nz_ - 1);
  };
  // Each entry's cell range, worked out once (x0 < 0: not in the cells).
  gridRanges_.resize(n);
  for (uint32_t i = 0; i < n; ++i) {
    const GridEntry& e = gridEntries_[i];
    auto& r = gridRanges_[i];
    r[0] = -1;
    if (!std::isfinite(e.min.x + e.min.y + e.min.z + e.max.x + e.max.y + e.max.z)) {
      large_.push_back(i);
      continue;
    }
    int x0, x1, z0, z1;
    range(e, x0, x1, z0, z1);
    if ((x1 - x0 + 1) * (z1 - z0 + 1) > kLargeCells) {
      large_.push_back(i);
      continue;
    }
    r = {x0, x1, z0, z1};
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) ++cellStart_[static_cast<size_t>(z) * nx_ + x + 1];
  }
  for (size_t k = 1; k < cellStart_.size(); ++k) cellStart_[k] += cellStart_[k - 1];
  cellItems_.resize(cellStart_.back());
  gridFill_.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (uint32_t i = 0; i < n; ++i) {
    const auto& r = gridRanges_[i];
    if (r[0] < 0) continue;
    for (int z = r[2]; z <= r[3]; ++z)
      for (int x = r[0]; x <= r[1]; ++x) cellItems_[gridFill_[static_cast<size_t>(z) * nx_ + x]++] = i;
  }
}

template <class F>
void Physics::forCandidates(const glm::vec3& lo, const glm::vec3& hi, F&& f) {
  if (++mark_ == 0) {
    std::fill(marks_.begin(), marks_.end(), 0u);
    mark_ = 1;
  }
  for (uint32_t i : large_) f(gridEntries_[i]);
  if (nx_ == 0) return;
  auto cx = [&](float x) { return std::clamp(static_cast<int>(std::floor((x - gridLo_.x) * invCell_)), 0, nx_ - 1); };
  auto cz = [&](float z) { return std::clamp(static_cast<int>(std::floor((z - gridLo_.y) * invCell_)), 0, nz_ - 1); };
  if (!(hi.x >= gridLo_.x && hi.z >= gridLo_.y && lo.x <= gridLo_.x + nx_ * cell_ && lo.z <= gridLo_.y + nz_ * cell_))
    return;
  int x0 = std::isfinite(lo.x) ? cx(lo.x) : 0, x1 = std::isfinite(hi.x) ? cx(hi.x) : nx_ - 1;
  int z0 = std::isfinite(lo.z) ? cz(lo.z) : 0, z1 = std::isfinite(hi.z) ? cz(hi.z) : nz_ - 1;
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) {
      size_t k = static_cast<size_t>(z) * nx_ + x;
      for (uint32_t p = cellStart_[k]; p < cellStart_[k + 1]; ++p) {
        uint32_t i = cellItems_[p];
        if (marks_[i] == mark_) continue;
        marks_[i] = mark_;
        f(gridEntries_[i]);
      }
    }
}

std::optional<RaycastHit> Physics::rayQuery(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            uint32_t layerMask, TriggerQuery triggers) {
  float len = glm::length(direction);
  if (!(len > 1e-12f) || !std::isfinite(len) || !(maxDistance >= 0.0f)) return std::nullopt;
  glm::vec3 d = direction / len;
  std::optional<RaycastHit> best;
  float limit = maxDistance;
  // Shapes are tested in any order: the nearest hit wins, ties go to the older collider.
  auto test = [&](Collider* c, const glm::vec3& lo, const glm::vec3& hi) {
    if (!queryAccepts(*c, layerMask, triggers)) return;
    float t0, t1;
    if (!geom::slab(origin, d, lo, hi, t0, t1) || t1 < 0.0f || t0 > limit) return;
    if (auto h = shapes::ray(*c, c->shape_, origin, d, limit)) {
      if (!best || h->distance < best->distance || (h->distance == best->distance && c->id_ < best->collider->id_)) {
        best = h;
        limit = h->distance;
      }
    }
  };
  if (!refreshShapes() || colliders_.size() < kGridMinColliders) {
    for (Collider* c : colliders_) test(c, c->shape_.bounds.min(), c->shape_.bounds.max());
    return best;
  }
  if (!gridBuilt_) buildGrid();
  if (++mark_ == 0) {
    std::fill(marks_.begin(), marks_.end(), 0u);
    mark_ = 1;
  }
  for (uint32_t i : large_) test(gridEntries_[i].c, gridEntries_[i].min, gridEntries_[i].max);
  if (nx_ == 0) return best;
  // Walk the cells the ray crosses in the x-z plane, nearest first, until the
  // next cell starts beyond the nearest hit.
  glm::vec3 glo(gridLo_.x, -kInfinity, gridLo_.y), ghi(gridLo_.x + nx_ * cell_, kInfinity, gridLo_.y + nz_ * cell_);
  float tIn = 0.0f, tOut = limit;
  for (int a : {0, 2}) {
    if (std::fabs(d[a]) < 1e-30f) {
      if (origin[a] < glo[a] || origin[a] > ghi[a]) return best;
      continue;
    }
    float inv = 1.0f / d[a];
    float ta = (glo[a] - origin[a]) * inv, tb = (ghi[a] - origin[a]) * inv;
    if (ta > tb) std::swap(ta, tb);
    tIn = std::max(tIn, ta);
    tOut = std::min(tOut, tb);
  }
  if (!(tIn <= tOut)) return best;
  glm::vec3 p = origin + d * tIn;
  int ix = std::clamp(static_cast<int>(std::floor((p.x - gridLo_.x) * invCell_)), 0, nx_ - 1);
  int iz = std::clamp(static_cast<int>(std::floor((p.z - gridLo_.y) * invCell_)), 0, nz_ - 1);
  int sx = d.x > 0 ? 1 : -1, sz = d.z > 0 ? 1 : -1;
  auto nextT = [&](float o, float dir, int i, int step, float base) {
    if (std::fabs(dir) < 1e-30f) return kInfinity;
    float edge = base + static_cast<float>(step > 0 ? i + 1 : i) * cell_;
    return (edge - o) / dir;
  };
  float tx = nextT(origin.x, d.x, ix, sx, gridLo_.x), tz = nextT(origin.z, d.z, iz, sz, gridLo_.y);
  float dtx = std::fabs(d.x) < 1e-30f ? kInfinity : cell_ / std::fabs(d.x);
  float dtz = std::fabs(d.z) < 1e-30f ? kInfinity : cell_ / std::fabs(d.z);
  float tEnter = tIn;
  for (;;) {
    if (best && tEnter > limit) break;
    size_t k = static_cast<size_t>(iz) * nx_ + ix;
    for (uint32_t q = cellStart_[k]; q < cellStart_[k + 1]; ++q) {
      uint32_t i = cellItems_[q];
      if (marks_[i] == mark_) continue;
      marks_[i] = mark_;
      test(gridEntries_[i].c, gridEntries_[i].min, gridEntries_[i].max);
    }
    if (tx < tz) {
      tEnter = tx;
      tx += dtx;
      ix += sx;
      if (ix < 0 || ix >= nx_) break;
    } else {
      tEnter = tz;
      tz += dtz;
      iz += sz;
      if (iz < 0 || iz >= nz_) break;
    }
    if (tEnter > tOut) break;
  }
  return best;
}

void Physics::rayQueries(std::span<const Ray> rays, std::span<std::optional<RaycastHit>> hits, float maxDistance,
                         uint32_t layerMask, TriggerQuery triggers) {
  const size_t n = std::min(rays.size(), hits.size());
  batch_.resize(n);
  // The box every ray's reach lies in (a hair wider), so that a collider away
  // from all of them is passed over with one test.
  glm::vec3 lo(kInfinity), hi(-kInfinity);
  bool any = false;
  for (size_t i = 0; i < n; ++i) {
    hits[i].reset();
    BatchRay& r = batch_[i];
    const float len = glm::length(rays[i].direction);
    r.live = len > 1e-12f && std::isfinite(len) && maxDistance >= 0.0f;
    if (!r.live) continue;
    any = true;
    r.origin = rays[i].origin;
    r.d = rays[i].direction / len;
    r.limit = maxDistance;
    const glm::vec3 end = r.origin + r.d * maxDistance;
    lo = glm::min(lo, glm::min(r.origin, end));
    hi = glm::max(hi, glm::max(r.origin, end));
  }
  if (!any) return;
  if (std::isfinite(lo.x + lo.y + lo.z + hi.x + hi.y + hi.z)) {
    const float reach = std::max({1.0f, std::fabs(lo.x), std::fabs(lo.y), std::fabs(lo.z), std::fabs(hi.x),
                                  std::fabs(hi.y), std::fabs(hi.z)});
    lo -= glm::vec3(1e-3f * reach);
    hi += glm::vec3(1e-3f * reach);
  } else {
    lo = glm::vec3(-kInfinity);
    hi = glm::vec3(kInfinity);
  }
  refreshShapes();
  // The same test as rayQuery's, ray by ray; the nearest hit wins, ties go to
  // the older collider, whatever order the colliders come in.
  for (Collider* c : colliders_) {
    if (!queryAccepts(*c, layerMask, triggers)) continue;
    const glm::vec3 bmin = c->shape_.bounds.min(), bmax = c->shape_.bounds.max();
    if (bmax.x < lo.x || bmax.y < lo.y || bmax.z < lo.z || bmin.x > hi.x || bmin.y > hi.y || bmin.z > hi.z) continue;
    for (size_t i = 0; i < n; ++i) {
      BatchRay& r = batch_[i];
      if (!r.live) continue;
      float t0, t1;
      if (!geom::slab(r.origin, r.d, bmin, bmax, t0, t1) || t1 < 0.0f || t0 > r.limit) continue;
      std::optional<RaycastHit>& best = hits[i];
      if (auto h = shapes::ray(*c, c->shape_, r.origin, r.d, r.limit)) {
        if (!best || h->distance < best->distance || (h->distance == best->distance && c->id_ < best->collider->id_)) {
          best = h;
          r.limit = h->distance;
        }
      }
    }
  }
}

std::optional<RaycastHit> Physics::sweepQuery(const glm::vec3& p0, const glm::vec3& p1, float radius,
                                              const glm::vec3& direction, float maxDistance, uint32_t layerMask,
                                              TriggerQuery triggers, const Collider* skip) {
  float len = glm::length(direction);
  if (!(len > 1e-12f) || !std::isfinite(len) || !(maxDistance >= 0.0f) || !(radius >= 0.0f)) return std::nullopt;
  glm::vec3 d = direction / len;
  const Rigidbody* skipBody = skip ? bodyOf(*skip) : nullptr;
  std::optional<RaycastHit> best;
  float limit = maxDistance;
  const Bounds moving = Bounds::fromMinMax(glm::min(p0, p1) - glm::vec3(radius), glm::max(p0, p1) + glm::vec3(radius));
  auto swept = [&](float reach) {
    Bounds b = moving;
    b.encapsulate(moving.min() + d * reach);
    b.encapsulate(moving.max() + d * reach);
    return b;
  };
  auto test = [&](Collider* c) {
    if (c == skip || !queryAccepts(*c, layerMask, triggers)) return;
    if (skipBody && bodyOf(*c) == skipBody) return;
    const WorldShape& s = c->shape_;
    // Swept bounds of the moving capsule against the shape's bounds.
    if (!swept(std::isfinite(limit) ? limit : 1e6f).intersects(s.bounds)) return;
    if (auto h = shapes::sweep(*c, s, p0, p1, radius, d, limit)) {
      if (!best || h->distance < best->distance || (h->distance == best->distance && c->id_ < best->collider->id_)) {
        best = h;
        limit = h->distance;
      }
    }
  };
  if (!refreshShapes() || colliders_.size() < kGridMinColliders) {
    for (Collider* c : colliders_) test(c);
    return best;
  }
  if (!gridBuilt_) buildGrid();
  Bounds all = swept(std::isfinite(limit) ? limit : 1e6f);
  forCandidates(all.min(), all.max(), [&](const GridEntry& e) { test(e.c); });
  return best;
}

std::vector<Collider*> Physics::overlapQuery(const glm::vec3& center, float radius, uint32_t layerMask,
                                             TriggerQuery triggers) {
  std::vector<Collider*> out;
  if (!(radius >= 0.0f) || !std::isfinite(radius)) return out;
  // A probe sphere measured like any other shape.
  SphereCollider probe;
  WorldShape ps;
  ps.kind = ShapeKind::Sphere;
  ps.a = ps.b = ps.center = center;
  ps.radius = radius;
  ps.bounds = Bounds::fromCenterExtents(center, glm::vec3(radius));
  auto test = [&](Collider* c) {
    if (!queryAccepts(*c, layerMask, triggers)) return;
    if (shapes::overlap(probe, ps, *c, c->shape_)) out.push_back(c);
  };
  if (!refreshShapes() || colliders_.size() < kGridMinColliders) {
    for (Collider* c : colliders_) test(c);
  } else {
    if (!gridBuilt_) buildGrid();
    forCandidates(ps.bounds.min(), ps.bounds.max(), [&](const GridEntry& e) { test(e.c); });
  }
  std::sort(out.begin(), out.end(), [](Collider* x, Collider* y) { return x->id_ < y->id_; });
  return out;
}

std::optional<RaycastHit> Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           uint32_t layerMask, TriggerQuery triggers) {
  return current().rayQuery(origin, direction, maxDistance, layerMask, triggers);
}

void Physics::raycastAll(std::span<const Ray> rays, std::span<std::optional<RaycastHit>> hits, float maxDistance,
                         uint32_t layerMask, TriggerQuery triggers) {
  current().rayQueries(rays, hits, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                              float maxDistance, uint32_t layerMask, TriggerQuery triggers) {
  return current().sweepQuery(origin, origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::overlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                              TriggerQuery triggers) {
  return current().overlapQuery(center, radius, layerMask, triggers);
}

}  // namespace engine
