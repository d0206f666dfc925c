#include "engine/physics/physics.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/log.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

namespace {
uint64_t pairKey(uint32_t a, uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(a) << 32) | b;
}
bool validLayer(int l) { return l >= 0 && l < 32; }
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
  c->slot_ = colliders_.size();
  c->measured_ = false;
  if (c->id_ == 0) c->id_ = nextId_++;
  colliders_.push_back(c);
  if (c->watched()) watched_.push_back(c);
  changes::placementChanged();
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
  if (slot < colliders_.size() && colliders_[slot] == c) {
    colliders_[slot] = colliders_.back();
    colliders_[slot]->slot_ = slot;
    colliders_.pop_back();
  }
  if (c->watched()) std::erase(watched_, c);
  if (c->inSweep_)
    for (Entry& e : sweep_)
      if (e.c == c) {
        e.c = nullptr;
        break;
      }
  c->inSweep_ = false;
  std::erase(joining_, c);
  c->physics_ = nullptr;
  c->live_ = false;
  changes::placementChanged();
  gridBuilt_ = false;
  if (!notify) return;
  Ref<Collider> self(c);
  for (Collider* o : others) {
    if (!self) break;
    if (o->gameObject().destroyPending() || !o->gameObject().activeInHierarchy()) continue;
    deliver(Contact::Exit, *o, *c);
  }
}

void Physics::addBody(Rigidbody* b) {
  if (b->physics_) return;
  b->physics_ = this;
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

void Physics::measureAll() {
  const uint64_t hierarchy = changes::hierarchy;
  // The spread of the centres picks the sweep axis; colliders new to the sweep
  // are noted on the way.
  glm::vec3 sum(0.0f), sum2(0.0f);
  size_t n = 0;
  joining_.clear();
  for (Collider* c : colliders_) {
    c->live_ = c->participates() && !c->gameObject().destroyPending();
    if (!c->live_) continue;
    c->refreshShape();
    // The body only changes with the hierarchy or the components.
    if (c->bodyCount_ != hierarchy) {
      c->body_ = c->attachedRigidbody();
      c->bodyCount_ = hierarchy;
    }
    const glm::vec3 p = c->shape_.bounds.center;
    sum += p;
    sum2 += p * p;
    ++n;
    if (!c->inSweep_) joining_.push_back(c);
  }
  liveCount_ = n;
  const glm::vec3 var = n ? sum2 / static_cast<float>(n) - (sum / static_cast<float>(n)) * (sum / static_cast<float>(n))
                          : glm::vec3(0.0f);
  liveAxis_ = var.x >= var.y && var.x >= var.z ? 0 : (var.y >= var.z ? 1 : 2);
  // Every collider that takes part has just been measured where it stands.
  shapesAt_ = changes::placement;
  gridBuilt_ = false;
}

void Physics::orderSweep(int axis) {
  if (axis != sweepAxis_) {
    for (Entry& e : sweep_)
      if (e.c) e.c->inSweep_ = false;
    sweep_.clear();
    sweepAxis_ = axis;
    joining_.clear();
    for (Collider* c : colliders_)
      if (c->live_) joining_.push_back(c);
  }
  // Keep the order of the colliders still taking part, refreshed; then add the new ones.
  auto refresh = [axis](Entry& e) {
    const Collider* c = e.c;
    const Bounds& b = c->shape_.bounds;
    e.min = b.min();
    e.max = b.max();
    e.lo = e.min[axis];
    e.hi = e.max[axis];
    e.trigger = c->isTrigger;
    e.body = c->body_ != nullptr || c->actsAsBody();
  };
  size_t w = 0;
  for (size_t r = 0; r < sweep_.size(); ++r) {
    Entry e = sweep_[r];
    if (!e.c) continue;
    if (!e.c->live_) {
      e.c->inSweep_ = false;
      continue;
    }
    refresh(e);
    sweep_[w++] = e;
  }
  sweep_.resize(w);
  for (Collider* c : joining_) {
    c->inSweep_ = true;
    sweep_.push_back({0, 0, {}, {}, c, false, false});
    refresh(sweep_.back());
  }
  // Insertion sort on the nearly sorted order; a full sort when it is far off.
  const size_t count = sweep_.size();
  size_t budget = 8 * count + 64;
  bool sorted = true;
  for (size_t i = 1; i < count && sorted; ++i) {
    Entry x = sweep_[i];
    size_t j = i;
    while (j > 0 && sweep_[j - 1].lo > x.lo) {
      sweep_[j] = sweep_[j - 1];
      --j;
      if (--budget == 0) {
        sorted = false;
        break;
      }
    }
    sweep_[j] = x;
  }
  if (!sorted)
    std::sort(sweep_.begin(), sweep_.end(), [](const Entry& x, const Entry& y) { return x.lo < y.lo; });
}

void Physics::findPairs(std::vector<Pair>& out) {
  out.clear();
  // Sweep along the axis where the colliders are most spread.
  orderSweep(liveAxis_);
  if (liveCount_ < 2) return;
  const size_t count = sweep_.size();
  const Entry* entries = sweep_.data();
  for (size_t i = 0; i < count; ++i) {
    const Entry& ea = entries[i];
    for (size_t j = i + 1; j < count && entries[j].lo <= ea.hi; ++j) {
      const Entry& eb = entries[j];
      if (!(ea.trigger || eb.trigger) || !(ea.body || eb.body)) continue;
      if (ea.min.x > eb.max.x || eb.min.x > ea.max.x || ea.min.y > eb.max.y || eb.min.y > ea.max.y ||
          ea.min.z > eb.max.z || eb.min.z > ea.max.z)
        continue;
      Collider* a = ea.c;
      Collider* b = eb.c;
      if (&a->gameObject() == &b->gameObject()) continue;
      if (a->body_ && a->body_ == b->body_) continue;
      if (!layersCollide(a->layer(), b->layer())) continue;
      if (!shapes::overlap(*a, a->shape_, *b, b->shape_)) continue;
      Collider* first = a->id_ < b->id_ ? a : b;
      Collider* second = first == a ? b : a;
      out.push_back({pairKey(a->id_, b->id_), first, second, first->generation_, second->generation_});
    }
  }
  std::sort(out.begin(), out.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

void Physics::deliver(Contact kind, Collider& self, Collider& other) {
  GameObject& o = self.gameObject();
  World& w = o.world();
  const char* what = kind == Contact::Enter ? "onTriggerEnter" : kind == Contact::Stay ? "onTriggerStay" : "onTriggerExit";
  Ref<Collider> selfRef(&self), otherRef(&other);
  for (size_t i = 0; i < o.components().size(); ++i) {
    if (!selfRef || !otherRef || !o.activeInHierarchy()) return;
    Component* c = o.components()[i].get();
    if (!c->isBehaviour()) continue;
    auto* b = static_cast<Behaviour*>(c);
    if (!(b->hooks() & hooks::Triggers)) continue;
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
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody* b = bodies_[i];
    if (!b->participates() || b->gameObject().destroyPending()) continue;
    float dt = static_cast<float>(b->gameObject().world().fixedStepMicros() * 1e-6);
    b->integrate(dt, gravity);
  }
  measureAll();
  findPairs(found_);

  // Compare with the contacts of the last step.
  struct Event {
    Contact kind;
    uint64_t key;
    Ref<Collider> a, b;
  };
  std::vector<Event> enters, stays, exits;
  size_t i = 0, j = 0;
  while (i < pairs_.size() || j < found_.size()) {
    if (j >= found_.size() || (i < pairs_.size() && pairs_[i].key < found_[j].key)) {
      exits.push_back({Contact::Exit, pairs_[i].key, pairs_[i].a, pairs_[i].b});
      ++i;
    } else if (i >= pairs_.size() || found_[j].key < pairs_[i].key) {
      enters.push_back({Contact::Enter, found_[j].key, found_[j].a, found_[j].b});
      ++j;
    } else {
      const Pair& old = pairs_[i];
      const Pair& now = found_[j];
      if (old.genA == now.genA && old.genB == now.genB) {
        stays.push_back({Contact::Stay, now.key, now.a, now.b});
      } else {
        // A side went away and came back since the last step.
        exits.push_back({Contact::Exit, old.key, old.a, old.b});
        enters.push_back({Contact::Enter, now.key, now.a, now.b});
      }
      ++i;
      ++j;
    }
  }
  pairs_.swap(found_);

  std::vector<uint64_t> dropped;
  auto run = [&](std::vector<Event>& list) {
    for (Event& e : list) {
      Collider* a = e.a.get();
      Collider* b = e.b.get();
      if (!a || !b) continue;
      if (e.kind != Contact::Exit && (!a->participates() || !b->participates())) {
        // Switched off by an earlier contact of this step: an enter that was
        // never delivered leaves no contact behind; a stay ends next step.
        if (e.kind == Contact::Enter) dropped.push_back(e.key);
        continue;
      }
      deliver(e.kind, *a, *b);
      if (e.a && e.b) deliver(e.kind, *b, *a);
    }
  };
  run(enters);
  run(stays);
  run(exits);
  if (!dropped.empty())
    std::erase_if(pairs_, [&](const Pair& p) { return std::find(dropped.begin(), dropped.end(), p.key) != dropped.end(); });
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
  std::vector<uint8_t> inCells(n, 0);
  for (uint32_t i = 0; i < n; ++i) {
    const GridEntry& e = gridEntries_[i];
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
    inCells[i] = 1;
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) ++cellStart_[static_cast<size_t>(z) * nx_ + x + 1];
  }
  for (size_t k = 1; k < cellStart_.size(); ++k) cellStart_[k] += cellStart_[k - 1];
  cellItems_.resize(cellStart_.back());
  std::vector<uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (uint32_t i = 0; i < n; ++i) {
    if (!inCells[i]) continue;
    int x0, x1, z0, z1;
    range(gridEntries_[i], x0, x1, z0, z1);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) cellItems_[fill[static_cast<size_t>(z) * nx_ + x]++] = i;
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

std::optional<RaycastHit> Physics::sweepQuery(const glm::vec3& p0, const glm::vec3& p1, float radius,
                                              const glm::vec3& direction, float maxDistance, uint32_t layerMask,
                                              TriggerQuery triggers, const Collider* skip) {
  float len = glm::length(direction);
  if (!(len > 1e-12f) || !std::isfinite(len) || !(maxDistance >= 0.0f) || !(radius >= 0.0f)) return std::nullopt;
  glm::vec3 d = direction / len;
  const Rigidbody* skipBody = skip ? skip->attachedRigidbody() : nullptr;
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
    if (skipBody && c->attachedRigidbody() == skipBody) return;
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

std::optional<RaycastHit> Physics::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                              float maxDistance, uint32_t layerMask, TriggerQuery triggers) {
  return current().sweepQuery(origin, origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::overlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                              TriggerQuery triggers) {
  return current().overlapQuery(center, radius, layerMask, triggers);
}

}  // namespace engine
