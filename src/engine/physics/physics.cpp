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
  if (c->id_ == 0) c->id_ = nextId_++;
  colliders_.push_back(c);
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
  c->physics_ = nullptr;
  c->live_ = false;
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
  for (Collider* c : colliders_) {
    c->live_ = c->participates() && !c->gameObject().destroyPending();
    if (!c->live_) continue;
    c->measure(c->shape_);
    c->body_ = c->attachedRigidbody();
  }
}

void Physics::findPairs(std::vector<Pair>& out) {
  out.clear();
  sweep_.clear();
  // Sweep along the axis where the colliders are most spread.
  glm::vec3 sum(0.0f), sum2(0.0f);
  size_t n = 0;
  for (Collider* c : colliders_) {
    if (!c->live_) continue;
    glm::vec3 p = c->shape_.bounds.center;
    sum += p;
    sum2 += p * p;
    ++n;
  }
  if (n < 2) return;
  glm::vec3 var = sum2 / static_cast<float>(n) - (sum / static_cast<float>(n)) * (sum / static_cast<float>(n));
  int axis = var.x >= var.y && var.x >= var.z ? 0 : (var.y >= var.z ? 1 : 2);
  for (Collider* c : colliders_) {
    if (!c->live_) continue;
    const Bounds& b = c->shape_.bounds;
    glm::vec3 lo = b.min(), hi = b.max();
    sweep_.push_back({lo[axis], hi[axis], lo, hi, c, c->isTrigger, c->body_ != nullptr || c->actsAsBody()});
  }
  std::sort(sweep_.begin(), sweep_.end(), [](const Entry& x, const Entry& y) { return x.lo < y.lo; });
  const size_t count = sweep_.size();
  for (size_t i = 0; i < count; ++i) {
    const Entry& ea = sweep_[i];
    for (size_t j = i + 1; j < count && sweep_[j].lo <= ea.hi; ++j) {
      const Entry& eb = sweep_[j];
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

std::optional<RaycastHit> Physics::rayQuery(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            uint32_t layerMask, TriggerQuery triggers) {
  float len = glm::length(direction);
  if (!(len > 1e-12f) || !std::isfinite(len) || !(maxDistance >= 0.0f)) return std::nullopt;
  glm::vec3 d = direction / len;
  std::optional<RaycastHit> best;
  float limit = maxDistance;
  WorldShape s;
  for (Collider* c : colliders_) {
    if (!queryAccepts(*c, layerMask, triggers)) continue;
    c->measure(s);
    float t0, t1;
    glm::vec3 lo = s.bounds.min(), hi = s.bounds.max();
    if (!geom::slab(origin, d, lo, hi, t0, t1) || t1 < 0.0f || t0 > limit) continue;
    if (auto h = shapes::ray(*c, s, origin, d, limit)) {
      if (!best || h->distance < best->distance || (h->distance == best->distance && c->id_ < best->collider->id_)) {
        best = h;
        limit = h->distance;
      }
    }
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
  WorldShape s;
  for (Collider* c : colliders_) {
    if (c == skip || !queryAccepts(*c, layerMask, triggers)) continue;
    if (skipBody && c->attachedRigidbody() == skipBody) continue;
    c->measure(s);
    // Swept bounds of the moving capsule against the shape's bounds.
    float reach = std::isfinite(limit) ? limit : 1e6f;
    Bounds moving = Bounds::fromMinMax(glm::min(p0, p1) - glm::vec3(radius), glm::max(p0, p1) + glm::vec3(radius));
    Bounds swept = moving;
    swept.encapsulate(moving.min() + d * reach);
    swept.encapsulate(moving.max() + d * reach);
    if (!swept.intersects(s.bounds)) continue;
    if (auto h = shapes::sweep(*c, s, p0, p1, radius, d, limit)) {
      if (!best || h->distance < best->distance || (h->distance == best->distance && c->id_ < best->collider->id_)) {
        best = h;
        limit = h->distance;
      }
    }
  }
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
  WorldShape s;
  for (Collider* c : colliders_) {
    if (!queryAccepts(*c, layerMask, triggers)) continue;
    c->measure(s);
    if (shapes::overlap(probe, ps, *c, s)) out.push_back(c);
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
