#pragma once
// The physics system of a world: moves rigidbodies, finds trigger contacts and
// answers ray, sphere and overlap queries.
//
// Each fixed step (after every behaviour's fixedUpdate):
//  1. every rigidbody moves (see rigidbody.hpp);
//  2. every enabled collider on an active object is measured and overlapping
//     pairs are found (sweep and prune along the axis where the colliders are
//     most spread, the order kept from step to step, then exact shape tests);
//     a pair whose two sides both stood still since the last step (same
//     bounds, shape, trigger flag, body and layer, same layer rules) is taken
//     over from the last step's pairs instead of being looked for again;
//  3. a pair makes trigger contacts when at least one side is a trigger, at
//     least one side has a Rigidbody (on itself or a parent; a character
//     controller counts as one), the two are not on the same object or body, and
//     their layers collide;
//  4. contacts are delivered: first every enter, then every stay, then every
//     exit, each group in the order of the colliders' creation. For a pair (A,
//     B) every Behaviour on A's object gets the call with B, then every Behaviour
//     on B's object gets it with A (disabled behaviours too; inactive objects
//     none). Enter comes the first step the pair overlaps, stay every later step
//     it still does, exit the first step it does not, or when a side has been
//     switched off or deactivated (exit then arrives at the next step; switching
//     a collider off and on again in between gives exit then enter). A collider
//     that is destroyed sends exit to the other side at once, while the
//     destroyed collider can still be read.
// Objects destroyed during a step go at its end, so every contact found in a
// step is delivered even when an earlier one destroyed the object.
//
// Solid colliders do not push each other or bodies apart; only the character
// controller stops at solid colliders (it slides along them).
//
// Queries see the colliders where their objects stand at the time of the call
// (shapes are measured again only after something moved or changed: moves,
// switches and writes to shape fields all count as placement changes, so a
// query between them only walks a grid over the measured shapes).
// Colliders a query starts inside are not hit. Trigger colliders are hit unless
// the query asks to ignore them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/collider.hpp"
#include "engine/ray.hpp"
#include "engine/world.hpp"

namespace engine {

class Rigidbody;

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

enum class TriggerQuery { Collide, Ignore };

class Physics : public System {
 public:
  Physics();
  ~Physics() override;
  int order() const override { return -100; }
  void fixedStep() override;

  glm::vec3 gravity{0.0f, -9.81f, 0.0f};

  // --- Queries on the current world --------------------------------------------
  static Physics& current();
  // Closest hit along the ray (direction need not be unit; zero: no hit).
  static std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
                                           TriggerQuery triggers = TriggerQuery::Collide);
  // The closest hit of every ray, hits[i] for rays[i] (as many as both hold;
  // the rest of hits is left as it was), each the very answer
  // raycast(origin, direction, ...) gives it with
  // nothing moving in between, found in one walk over the colliders: for many
  // short rays over a small area, such as looks down at the ground around a point.
  static void raycastAll(std::span<const Ray> rays, std::span<std::optional<RaycastHit>> hits,
                         float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
                         TriggerQuery triggers = TriggerQuery::Collide);
  // Closest hit of a sphere moved along the ray; `distance` is how far the
  // centre travelled, `point` the contact point.
  static std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                              float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
                                              TriggerQuery triggers = TriggerQuery::Collide);
  // Colliders touching the sphere, in creation order.
  static std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                              TriggerQuery triggers = TriggerQuery::Collide);
  // Layer collision matrix (all pairs collide at first). Layers 0..31.
  static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool getIgnoreLayerCollision(int layerA, int layerB);

  // --- The same on this world ---------------------------------------------------
  std::optional<RaycastHit> rayQuery(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                     uint32_t layerMask, TriggerQuery triggers);
  void rayQueries(std::span<const Ray> rays, std::span<std::optional<RaycastHit>> hits, float maxDistance,
                  uint32_t layerMask, TriggerQuery triggers);
  // Sweeps a capsule (segment p0-p1 grown by radius) along a unit direction;
  // `skip` (when set) and colliders of the same body as `skip` are not hit.
  std::optional<RaycastHit> sweepQuery(const glm::vec3& p0, const glm::vec3& p1, float radius,
                                       const glm::vec3& direction, float maxDistance, uint32_t layerMask,
                                       TriggerQuery triggers, const Collider* skip = nullptr);
  std::vector<Collider*> overlapQuery(const glm::vec3& center, float radius, uint32_t layerMask,
                                      TriggerQuery triggers);
  void setIgnoreLayers(int layerA, int layerB, bool ignore);
  bool layersCollide(int layerA, int layerB) const;

  // The step's pair scan tests eight sweep entries at a time (sixteen a
  // round) where the processor can, four otherwise; the same pairs either way
  // (tests switch the wide one off to try the other).
  static inline bool wideScan = true;

  // Number of pairs in contact after the last step (tests and tools).
  size_t contactCount() const { return pairs_.size(); }
  size_t colliderCount() const { return colliders_.size(); }

  // --- Used by colliders and bodies ---------------------------------------------
  // The collider's attachedRigidbody(), found again only after a parent link
  // on its way up changed (see changes::parents), a body came or went on its
  // object or above (forgetBodiesBelow), or a body was deleted unannounced
  // (bodyLinks).
  static Rigidbody* bodyOf(const Collider& c);
  // Every collider on this object or below finds its body again.
  static void forgetBodiesBelow(GameObject& root);
  static inline uint64_t bodyLinks = 1;
  void addCollider(Collider* c);
  void removeCollider(Collider* c, bool notify);
  // The collider's switch or its object's activity changed: the next step
  // looks at whether it takes part (see switchedOn_).
  void noteSwitch(Collider* c);
  void addBody(Rigidbody* b);
  void removeBody(Rigidbody* b);
  // Called as a collider is deleted: contacts still to be delivered in this
  // step (or in a removal's exits) pass it over.
  static void colliderDeleted(const Collider* c);

 private:
  struct Pair {
    uint64_t key;
    Collider* a;
    Collider* b;
    uint32_t genA, genB;
  };
  enum class Contact { Enter, Stay, Exit };
  // The behaviour hook a contact of that kind calls.
  static constexpr uint16_t hookOf(Contact kind) {
    return kind == Contact::Enter  ? hooks::TriggerEnter
           : kind == Contact::Stay ? hooks::TriggerStay
                                   : hooks::TriggerExit;
  }
  // `going`: some object of the world waits to be deleted (see World::destroysPending).
  void measureAll(bool going);
  static void prefetchShape(const Collider* c);
  struct Entry;
  // Writes the collider's measured bounds and flags into its sweep entry
  // (`layerKept`: the entry's layer is the object's still; `box`: the bounds
  // as just measured, when the measure gave them).
  void place(Collider& c, Entry& e, bool layerKept, const MeasuredBox* box = nullptr);
  bool queryAccepts(const Collider& c, uint32_t layerMask, TriggerQuery triggers) const;
  void findPairs(std::vector<Pair>& out);
  // Pairs in the order of their keys (room: work space kept from call to call).
  static void sortByKey(std::vector<Pair>& pairs, std::vector<Pair>& room);
  void orderSweep(int axis);
  // Both sides are alive when called; the calls stop once either is deleted.
  void deliver(Contact kind, Collider* self, Collider* other);
  // Contacts are delivered from the lists below while a Delivering is in
  // scope; colliders deleted meanwhile are noted in gone_ (of every system
  // delivering at the time, innermost first) and passed over.
  struct Delivering {
    explicit Delivering(Physics& p);
    ~Delivering();
    Delivering(const Delivering&) = delete;
    Delivering& operator=(const Delivering&) = delete;
    Physics& physics;
  };
  bool isGone(const Collider* c) const {
    return !gone_.empty() && std::find(gone_.begin(), gone_.end(), c) != gone_.end();
  }
  static inline Physics* delivering_ = nullptr;  // the innermost system delivering
  Physics* outerDelivering_ = nullptr;
  int deliveryDepth_ = 0;
  std::vector<const Collider*> gone_;
  struct Event {
    uint64_t key;
    Collider* a;
    Collider* b;
  };
  // The step's contacts, kept from step to step for their room.
  std::vector<Event> enters_, stays_, exits_;
  std::vector<uint64_t> dropped_;
  // Brings every taking-part collider's measured shape up to date for a query;
  // true when nothing had changed since the last measure (the grid still holds).
  bool refreshShapes();
  void buildGrid();
  // The colliders a query over the box [lo, hi] may touch, each once (the grid's
  // cells under the box and the colliders too large for cells), or every
  // collider when there is no grid.
  template <class F>
  void forCandidates(const glm::vec3& lo, const glm::vec3& hi, F&& f);

  // The colliders switched on (enabled, on an active object) as the last step
  // found them come first in colliders_, the others after them: the step
  // measures the first switchedOn_ and does not read the others. Those whose
  // switch or activity changed since wait in switched_ and cross the line as
  // the next step starts (settleSwitches).
  std::vector<Collider*> colliders_;
  size_t switchedOn_ = 0;
  std::vector<Collider*> switched_;
  void settleSwitches();
  // Colliders a and b trade places in colliders_ (and their sweep places with them).
  void swapSlots(size_t a, size_t b);
  std::vector<Collider*> watched_;  // the few whose shape may change unseen (Collider::watched)
  std::vector<Rigidbody*> bodies_;
  std::vector<Pair> pairs_;  // pairs in contact after the last step, sorted by key
  uint32_t nextId_ = 1;
  uint32_t layerMatrix_[32];  // bit j of entry i: layers i and j collide
  // The sweep order, kept between steps: colliders move little from one step
  // to the next, so the order is nearly sorted and an insertion sort mends it.
  // Each entry is the collider's bounds along the sweep axis and the two
  // others, written when the collider was measured again, and its flags,
  // layer and body, written every step; the step's sweep reads nothing else
  // until a pair passes all of them and its shapes are tested.
  enum : uint32_t { kTrigger = 1, kBody = 2, kStill = 4 };
  // (One cache line each.)
  struct alignas(64) Entry {
    float lo, hi;    // along the sweep axis
    float lo1, hi1;  // along the next axis
    float lo2, hi2;  // along the one after
    uint32_t flags;  // kTrigger, kBody; kStill: bounds, flags, layer and body as in the last step
    uint32_t version;  // the collider's shape version the bounds come from
    int layer;       // the object's layer, read every step
    uint32_t slot;   // the collider's place in colliders_
    Collider* c;     // null once the collider has gone
    const GameObject* object;
    const Rigidbody* body;  // the collider's body (Collider::body_)
  };
  std::vector<Entry> sweep_;
  // Where each collider's entry stands in the sweep, by its place in
  // colliders_ (while it is in the sweep): kept here rather than in the
  // colliders, so that the sort moving entries writes to this array only.
  std::vector<uint32_t> sweepPlace_;
  int sweepAxis_ = -1;
  std::array<int, 3> sweepAxes_{0, 1, 2};  // the sweep axis, the next one and the one after
  size_t sweepGaps_ = 0;  // entries of colliders gone or no longer taking part
  // Part of the sweep's bounds column by column, for the scan, with each
  // entry's place in the sweep.
  struct Columns {
    std::vector<float> data;
    std::vector<uint32_t> flags, place;
    size_t size = 0, stride = 0;
    float *lo = nullptr, *hi = nullptr, *lo1 = nullptr, *hi1 = nullptr, *lo2 = nullptr, *hi2 = nullptr;
    void start(size_t count);  // room for up to count entries
    void finish();             // after the entries are written
  };
  Columns changedCols_, stillCols_;
  // The pairs findPairs found in the last step (whatever was delivered of them).
  std::vector<Pair> lastFound_;
  uint64_t layerRules_ = 1;  // moves on with every change of the layer rules
  uint64_t layersAt_ = 0;    // layerRules_ when lastFound_ was found
  std::vector<std::pair<uint32_t, uint32_t>> candidates_;  // sweep places of pairs whose boxes touch
  // Worked out by measureAll for the sweep of the same step.
  std::vector<Collider*> joining_;  // taking part and not yet in the sweep
  size_t liveCount_ = 0;
  int liveAxis_ = 0;
  uint64_t measures_ = 0;  // steps measured (the spread is worked out every eighth)
  uint64_t objectLayersAt_ = 0;  // changes::layers when the sweep entries were last placed
  uint64_t bodyLinksAt_ = 0;     // bodyLinks and changes::parents when the colliders' bodies
  uint64_t parentsAt_ = 0;       // were last checked
  std::vector<Pair> found_;
  std::vector<Pair> sorting_;  // sortByKey's room
  // rayQueries' rays, kept from call to call.
  struct BatchRay {
    glm::vec3 origin, d;
    float limit;
    bool live;
  };
  std::vector<BatchRay> batch_;
  // Query acceleration: a grid in the x-z plane over the measured bounds,
  // valid while nothing moved or changed (see refreshShapes).
  uint64_t shapesAt_ = 0;  // placement change count when the shapes were measured
  bool gridBuilt_ = false;
  struct GridEntry {
    glm::vec3 min, max;
    Collider* c;
  };
  std::vector<GridEntry> gridEntries_;
  std::vector<uint32_t> cellStart_, cellItems_, large_, marks_;
  std::vector<std::array<int, 4>> gridRanges_;  // buildGrid's work space
  std::vector<uint32_t> gridFill_;
  uint32_t mark_ = 0;
  glm::vec2 gridLo_{0.0f};
  float cell_ = 1.0f, invCell_ = 1.0f;
  int nx_ = 0, nz_ = 0;
};

}  // namespace engine
