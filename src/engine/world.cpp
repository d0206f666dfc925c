/*
 * Runs the game world: it owns the scenes, objects and systems, moves time on, and calls the
 * behaviours. step() turns real time into whole fixed steps and then one frame, and within each
 * the starts, behaviour calls, systems and sequences run in a set order. Destruction and most
 * scene loads are queued and carried out between the passes, so that lists being walked do not
 * lose their objects. Building from a scene, a template or a copy goes through the same stages:
 * make and link the objects, apply the fields, then attach and activate them. Serial numbers rise
 * with creation, and the object list, tag index and pass lists are kept in that order and searched
 * by it.
 */
#include "engine/world.hpp"

#include "engine/field_limits.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <list>
#include <optional>
#include <utility>

#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "engine/sequence.hpp"
#include "engine/settings.hpp"

namespace engine {

namespace {
// The world that current() answers with. Each World remembers the one before it in previous_, so
// worlds made and destroyed in nested order hand this back correctly.
World* g_current = nullptr;
// The greatest depth buildNode and cloneNode accept. In buildNode it grows by one for a child and
// by one more for the step from an instance into its template, so an instance at depth 3 has its
// template's root at 4 and that root's children at 5. A template containing itself stops here
// instead of recursing without end.
constexpr int kMaxTemplateDepth = 16;
// The most entries of one object or children list, and the most objects one
// scene load or one template instance builds (the game's largest scene builds
// a few thousand): past them the rest is skipped with a warning.
constexpr size_t kMaxListedObjects = 4096;
// Counted per call of buildNode that gets past its checks, not per finished object: a template
// instance costs two, one for the instance node and one for the template's root.
constexpr size_t kMaxBuiltObjects = 12000;
}  // namespace

// What one build gathers between reading JSON and finishBuild. It cannot be copied because
// fileNames and count point at its own members by default; a copy would go on pointing into the
// original.
struct World::BuildState {
  BuildState() = default;
  BuildState(const BuildState&) = delete;
  BuildState& operator=(const BuildState&) = delete;
  // The first object the build makes. buildNode sets it before reading components, so each pending
  // entry carries a root that is not null, and applyFields hands it to the codecs as the context
  // root.
  GameObject* root = nullptr;
  std::vector<GameObject*> created;
  // A component's field values waiting to be set. The fields pointer reaches into a scene, a
  // template or a stored JSON value, which has to stay alive and in place until applyFields has
  // run.
  struct Pending {
    Component* component;
    const Json* fields;
    GameObject* root;
    const std::string* file;  // in fileNames
  };
  // Kept in reading order, which matters for template instances: the template's own values are
  // queued first and the instance's overrides after them, so the later ones win.
  std::vector<Pending> fields;
  // The files named in the pending fields' warnings, each kept once in a row
  // (shared, like the count, by the builds of one scene load).
  // (A list: it takes no memory until a name is kept, and its names stay put.)
  std::list<std::string> ownFileNames;
  std::list<std::string>* fileNames = &ownFileNames;
  // Gives a lasting pointer to the current file name. It compares with the last kept name alone,
  // so reading a scene, then a template, then the scene again keeps three entries, while a run of
  // components from one file shares one.
  const std::string* fileName() {
    if (fileNames->empty() || fileNames->back() != file) fileNames->push_back(file);
    return &fileNames->back();
  }
  // A template's own root node, read in place: its pose members are left to
  // the caller (the template's document is not copied to leave them out).
  const Json* poseless = nullptr;
  // When copying an object: the children of each original, taken before the
  // copy is linked in anywhere (it may go under the original itself).
  std::unordered_map<const GameObject*, std::vector<const GameObject*>> originalChildren;
  std::vector<Json> ownedNodes;  // keeps generated JSON alive while building
  std::string file;              // the file being read, for warnings
  size_t ownCount = 0;           // objects built so far in this load
  size_t* count = &ownCount;     // shared by the builds of one scene load
  bool toldFull = false;
};

// ---- Scene --------------------------------------------------------------------

std::vector<GameObject*> Scene::rootObjects() const {
  // Scans every object of the current world, in creation order. The exists() test comes first
  // because current() would otherwise make a fallback world just to answer with an empty list.
  std::vector<GameObject*> out;
  if (!World::exists()) return out;
  for (GameObject* o : World::current().allObjects(true))
    if (o->scene() == this && !o->transform().parent() && !o->destroyPending()) out.push_back(o);
  return out;
}

// ---- World life ---------------------------------------------------------------

World::World() {
  // A new world becomes current at once, and the one it displaces is restored by the destructor.
  previous_ = g_current;
  g_current = this;
}

// Takes the world down without calling onRemoved or telling the systems about each object. The
// lists of raw pointers are emptied before the things they point at go, and the systems outlive
// the objects, so a component's destructor still finds them there.
World::~World() {
  for (auto* r : sequences_) (void)r;
  sequences_.clear();
  for (auto& o : objects_)
    for (auto& c : o->components_)
      if (c->isBehaviour()) static_cast<Behaviour*>(c.get())->sequences_.clear();
  // Runners that ended earlier but were still kept alive; they go while the objects that owned
  // them still exist.
  retiredSequences_.clear();
  typeIndex_.clear();
  // Children first so no transform points at a deleted parent while it goes.
  while (!objects_.empty()) objects_.pop_back();
  systems_.clear();
  systemIndex_.clear();
  if (g_current == this) g_current = previous_;
}

// Never returns a dangling or null world: when there is none, the first call builds a static one,
// whose constructor makes it current. From then on exists() is true as well, and worlds made later
// fall back to it when they end.
World& World::current() {
  if (!g_current) {
    static World fallback;
    return fallback;
  }
  return *g_current;
}

bool World::exists() { return g_current != nullptr; }

// Keeps the systems sorted by order(); the sort is stable, so systems of equal order run in the
// sequence they were added. Sorting moves the owning pointers and not the systems, so the
// addresses in the index stay good. Adding a second system under one key redirects the index to
// it, while the earlier one stays in the list and keeps running.
void World::addSystem(std::type_index key, std::unique_ptr<System> s) {
  systemIndex_[key] = s.get();
  systems_.push_back(std::move(s));
  std::stable_sort(systems_.begin(), systems_.end(), [](auto& a, auto& b) { return a->order() < b->order(); });
}

// Copes with a null component and with one not on an object yet: the name then reads "?", and
// without a component the type and its dot are left out.
void World::reportException(Component* c, const char* what, const char* message) {
  std::string who = c && c->gameObject_ ? c->gameObject_->name() : std::string("?");
  std::string type = c ? c->typeName() : std::string();
  logError(who, type.empty() ? "" : ".", type, " ", what, ": ", message);
}

// ---- Time ---------------------------------------------------------------------

void World::setFixedDeltaTime(double seconds) {
  // Time is held in whole microseconds, so a step under half a microsecond rounds to 0 and is
  // refused like a negative one.
  int64_t us = static_cast<int64_t>(std::llround(seconds * 1e6));
  if (us <= 0) {
    logWarning("fixed step must be positive; kept ", fixedStepUs_, " us");
    return;
  }
  // Keep game time continuous: ticks are re-based on the new step.
  int64_t now = gameMicros();
  // The time has to be read before this assignment, as the new tick count is derived from it. The
  // division drops a remainder: at 1,000,000 us a new step of 30,000 us gives 33 ticks.
  fixedStepUs_ = us;
  ticks_ = now / us;
}

void World::setTimeScale(float s) {
  // The negated comparison also catches NaN, which fails every comparison. Infinity becomes 0 here
  // and so pauses the game; it does not reach the cap of 100 below.
  if (!(s >= 0.0f) || !std::isfinite(s)) s = 0.0f;
  if (s > 100.0f) s = 100.0f;
  timeScale_ = s;
}

// Compares whole microseconds, so no floating-point error builds up: a period of 0.5 is 500,000,
// and a game time of 1,500,000 leaves no remainder. Time 0 is a multiple of every accepted period.
// A period that rounds to 0 or less answers false, which also avoids a division by zero.
bool World::isMultipleOf(double period) const {
  int64_t p = static_cast<int64_t>(std::llround(period * 1e6));
  if (p <= 0) return false;
  return gameMicros() % p == 0;
}

// ---- Loop ---------------------------------------------------------------------

void World::step(double realSeconds) {
  // A negative, NaN or infinite duration counts as no time, but the frame still runs.
  if (!(realSeconds >= 0) || !std::isfinite(realSeconds)) realSeconds = 0;
  // While this is above zero loadScene queues its loads, and ended sequences are not freed at once
  // by retireSequence. Both would otherwise pull objects from under the calls made below.
  ++stepDepth_;
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->beginStep();
  int64_t realUs = static_cast<int64_t>(std::llround(realSeconds * 1e6));
  unscaledMicros_ += realUs;
  unscaledDelta_ = realSeconds;
  // Scaled time is saved up and spent in whole steps. With a step of 20,000 us, a real 50,000 us
  // at scale 2 adds 100,000 and pays for five fixed steps; at scale 1 it pays for two and leaves
  // 10,000 for the next frame.
  accumulatorUs_ += static_cast<int64_t>(std::llround(static_cast<double>(realUs) * timeScale_));
  int n = 0;
  while (accumulatorUs_ >= fixedStepUs_ && n < maxFixedStepsPerFrame) {
    accumulatorUs_ -= fixedStepUs_;
    fixedStep();
    ++n;
  }
  // A stall never spirals: the backlog beyond the cap is dropped.
  if (accumulatorUs_ >= fixedStepUs_) accumulatorUs_ %= fixedStepUs_;
  // Set after the fixed steps, so during them the field still holds the previous frame's value.
  deltaTime_ = realSeconds * timeScale_;
  // A running average that takes a fifth of the new value: going from a steady 0.02 to one frame
  // of 0.12 gives 0.016 + 0.024 = 0.04, so a single slow frame shows up softened.
  smoothDelta_ = smoothDelta_ * 0.8 + deltaTime_ * 0.2;
  frame();
  --stepDepth_;
  if (stepDepth_ == 0) flushLog();  // the frame's log lines, when a write is due
}

// Each frame is given one step's worth of real time. With no backlog and a scale of 1 that is one
// fixed step per frame; at 0.5 it takes two frames to earn one.
void World::stepFixedFrames(int frames) {
  for (int i = 0; i < frames; ++i) step(fixedStepUs_ * 1e-6);
}

// Runs frames until game time has advanced by the given amount, whatever the scale. The guard
// bounds the loop should the time not get there.
void World::runFor(double gameSeconds) {
  int64_t until = gameMicros() + static_cast<int64_t>(std::llround(gameSeconds * 1e6));
  int guard = 0;
  while (gameMicros() < until && guard++ < 10'000'000) {
    // A paused game would never reach the target time, so one frame is run and the wait ends.
    if (timeScale_ <= 0.0f) {
      step(fixedStepUs_ * 1e-6);
      break;
    }
    // Dividing by the scale makes a frame worth about one fixed step of game time. With a step of
    // 20,000 us and a scale of 3, the real time rounds to 6,667 us, which scales to 20,001 and
    // pays for one step. The tiny addition leans the rounding upward.
    step(fixedStepUs_ * 1e-6 / timeScale_ + 1e-9);
  }
}

// Calls start() once on each queued behaviour that is active by now. A start may create objects
// whose own starts are queued in turn, so it repeats until the queue stays empty, and those run in
// the same call.
void World::runStarts() {
  while (!pendingStarts_.empty()) {
    // The queue is taken out whole before the walk; a start that queues another behaviour would
    // otherwise grow the vector being iterated.
    auto batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& r : batch) {
      // Null when the behaviour has been destroyed since it was queued. The started_ test makes a
      // behaviour queued twice harmless.
      Behaviour* b = r.get();
      if (!b || b->started_ || !b->isActiveAndEnabled()) {
        if (b && !b->started_ && !b->gameObject().destroyPending()) {
          // Not active now: start waits until it is enabled again.
        }
        continue;
      }
      // Set before the call, so a start() that throws or runs starts again from inside is not
      // called a second time.
      b->started_ = true;
      safeCall(b, "start", [&] { b->start(); });
    }
  }
}

// Queuing does not check for duplicates or activity; runStarts sorts that out when the entry comes
// up.
void World::queueStart(Behaviour* b) { pendingStarts_.push_back(b); }

namespace {
// Serials are handed out once each by newObject, so this order is strict and equals creation
// order.
bool bySerial(const GameObject* a, const GameObject* b) { return a->serial() < b->serial(); }
// Takes o out of a list kept in serial order.
void eraseBySerial(std::vector<GameObject*>& v, GameObject& o) {
  // A binary search is enough while the list is in order. If o is not found at its place the whole
  // list is searched, and an object that is not in it at all leaves it unchanged.
  auto pos = std::lower_bound(v.begin(), v.end(), &o, bySerial);
  if (pos != v.end() && *pos == &o)
    v.erase(pos);
  else
    std::erase(v, &o);
}
// The list of a pass's objects: hooks::FixedUpdate, Update, LateUpdate, OnGui -> 0..3.
int passOf(uint16_t hook) { return std::countr_zero(hook); }
}  // namespace

// Enters the object in the list of each pass it has newly gained; before is its hook mask prior to
// the change, so passes it was already in are left alone and it is not listed twice.
void World::hooksAdded(GameObject& o, uint16_t before) {
  for (int k = 0; k < kPasses; ++k) {
    const uint16_t bit = static_cast<uint16_t>(1u << k);
    if (!(o.hooks_ & bit) || (before & bit)) continue;
    // A newly made object has the highest serial and goes at the end. An older one that gains a
    // hook later is put in its creation place, since callBehaviours stops at the first serial that
    // is too high.
    auto& v = passObjects_[k];
    if (v.empty() || v.back()->serial_ < o.serial_)
      v.push_back(&o);
    else
      v.insert(std::upper_bound(v.begin(), v.end(), &o, bySerial), &o);
    // Tells a pass that is walking this list right now that its index may no longer fit.
    ++passChanges_[k];
  }
}

// Calls one lifecycle operation on every enabled, started behaviour of the
// active objects that existed when the pass began (objects made during it wait),
// in creation order. Only the objects with a behaviour that overrides the hook
// are visited: calling the others would do nothing.
void World::callBehaviours(const char* what, void (Behaviour::*fn)(), uint16_t hook, uint64_t until) {
  // The hook is a single bit and its position is the list number: a mask of 1 << 2 selects list 2.
  const int k = passOf(hook);
  const std::vector<GameObject*>& list = passObjects_[k];
  for (size_t i = 0; i < list.size();) {
    GameObject* o = list[i];
    // Copied before the calls, because finding the way on afterwards needs the serial and not the
    // object.
    const uint64_t serial = o->serial_;
    // The list is sorted by serial, so from the first object made after the pass began onward
    // there is nothing left to visit.
    if (serial >= until) break;
    const uint64_t seen = passChanges_[k];
    if (!o->destroyPending_ && o->created_ && o->activeInHierarchy()) {
      // Walked by index with the size read anew each time, as a behaviour's call may add
      // components to its own object.
      for (size_t c = 0; c < o->behaviours_.size(); ++c) {
        if (!(o->behaviours_[c].hooks & hook)) continue;
        Behaviour* b = o->behaviours_[c].behaviour;
        // The object's activity is asked again for each behaviour: an earlier one on the same
        // object may just have switched it off, and the rest must then stay silent.
        if (!b->enabled_ || !b->started_ || !o->activeInHierarchy()) continue;
        safeCall(b, what, [&] { (b->*fn)(); });
      }
    }
    // The list moved under the call: go on after this object's place.
    if (passChanges_[k] != seen) {
      // Suppose the list is 3, 5, 9 and the call on 5 inserts 4, giving 3, 4, 5, 9. The search
      // finds the first serial above 5, at index 3; simply adding one would land on index 2 and
      // call 5 twice.
      auto after = std::upper_bound(list.begin(), list.end(), serial,
                                    [](uint64_t s, const GameObject* g) { return s < g->serial_; });
      i = static_cast<size_t>(after - list.begin());
    } else {
      ++i;
    }
  }
}

// One tick of game time. The tick count rises first, so callbacks see the time of the step they
// are computing. Starts come before fixedUpdate, because callBehaviours passes over behaviours
// that have not started. Destroyed objects are removed last, when no pass is walking the lists.
void World::fixedStep() {
  inFixedStep_ = true;
  ++ticks_;
  runStarts();
  // The limit is read after the starts have run, so objects those starts created still take part
  // in this pass.
  callBehaviours("fixedUpdate", &Behaviour::fixedUpdate, hooks::FixedUpdate, nextSerial_);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixedStep();
  resumeSequences(WaitKind::NextFixedStep);
  inFixedStep_ = false;
  flushDestroyed();
}

// The variable-rate part of a step: timers, starts, update, systems, lateUpdate, onGui, then the
// work that removes or replaces objects. That work comes last so the passes above do not meet
// objects deleted under them.
void World::frame() {
  ++frameCount_;
  processTimers();
  runStarts();
  // One limit for all three passes. An object created in update gets its start from the second
  // runStarts, yet waits for the next frame for lateUpdate and onGui too, so its first full frame
  // begins with update.
  const uint64_t n = nextSerial_;
  auto each = [&](const char* what, void (Behaviour::*fn)(), uint16_t hook) { callBehaviours(what, fn, hook, n); };
  each("update", &Behaviour::update, hooks::Update);
  resumeSequences(WaitKind::NextFrame);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->frame();
  runStarts();
  each("lateUpdate", &Behaviour::lateUpdate, hooks::LateUpdate);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->lateFrame();
  each("onGui", &Behaviour::onGui, hooks::OnGui);

  // Background loads.
  for (auto& op : asyncOps_) {
    if (op->done_) continue;
    op->framesLoading_++;
    if (op->framesLoading_ == 1) Resources::sceneJson(op->scene_);  // parse now
    // Progress follows the number of frames, not bytes read: 0.18, 0.36, 0.54, 0.72, and 0.9 in
    // the fifth frame. There it waits for as long as allowSceneActivation is false.
    op->progress_ = std::min(0.9f, 0.18f * static_cast<float>(op->framesLoading_));
    if (op->progress_ >= 0.9f && op->allowSceneActivation) {
      // The scene is queued with the other loads and is built further down in this same frame,
      // after the destroyed objects are gone.
      pendingLoads_.push_back({op->scene_, op->additive_});
      op->progress_ = 1.0f;
      op->done_ = true;
    }
  }
  flushDestroyed();
  if (!pendingLoads_.empty()) {
    // Taken out before building, because an awake may ask for another scene. The step depth is
    // still above zero here, so such a request is queued and waits for the next frame.
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& l : loads) performSceneLoad(l.name, l.additive);
  }
  std::erase_if(asyncOps_, [](auto& op) { return op->done_ && op->framesLoading_ > 1000000; });
  freeRetiredSequences();
  saveSettingsIfLoaded();
}

// Carries out the delayed destroys and invokes that have come due. It is called once a frame, so a
// timer fires in the first frame whose game time has reached it.
void World::processTimers() {
  int64_t now = gameMicros();
  if (!delayedDestroys_.empty()) {
    // Due ones are taken out first (destroy() may add more), then destroyed in order.
    std::vector<GameObject*> due;
    size_t keep = 0;
    for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
      auto& [at, ref] = delayedDestroys_[i];
      // The object went by another way before its delay was up; the entry is dropped.
      if (!ref) continue;
      if (now >= at)
        due.push_back(ref.get());
      else
        delayedDestroys_[keep++] = std::move(delayedDestroys_[i]);
    }
    delayedDestroys_.resize(keep);
    for (GameObject* g : due) destroy(g);
  }
  if (!invokes_.empty()) {
    // Taken out first so that an operation may schedule further calls. Those land in the emptied
    // invokes_, are not looked at in this round even with a delay of zero, and are put behind the
    // waiting ones below.
    auto list = std::move(invokes_);
    invokes_.clear();
    std::vector<InvokeTimer> keep;
    for (auto& t : list) {
      if (!t.target) continue;
      if (now >= t.at) {
        // A disabled behaviour is still called as long as its object is active. When the object is
        // inactive at the due time the call is dropped and not kept for later.
        if (t.target->isActiveAndEnabled() || t.target->gameObject().activeInHierarchy()) t.target->invoke(t.op);
      } else {
        keep.push_back(std::move(t));
      }
    }
    for (auto& t : invokes_) keep.push_back(std::move(t));
    invokes_ = std::move(keep);
  }
}

// Stores the absolute game time, so pausing or slowing the game postpones the call with it.
void World::scheduleInvoke(Behaviour* b, std::string op, double seconds) {
  invokes_.push_back({gameMicros() + static_cast<int64_t>(std::llround(seconds * 1e6)), b, std::move(op)});
}

// The list holds plain pointers to runners owned elsewhere; every runner has to leave it before it
// is deleted.
void World::registerSequence(SequenceRunner* r) { sequences_.push_back(r); }
void World::unregisterSequence(SequenceRunner* r) { std::erase(sequences_, r); }
// Takes over a runner that has ended without deleting it at once. A sequence can be ended from
// inside its own poll(), and deleting it there would destroy the code that is running. Outside a
// step and outside any resume it is freed immediately.
void World::retireSequence(std::unique_ptr<SequenceRunner> r) {
  unregisterSequence(r.get());
  retiredSequences_.push_back(std::move(r));
  if (resumeDepth_ == 0 && stepDepth_ == 0) freeRetiredSequences();
}
void World::freeRetiredSequences() {
  // Waits while any resume is in progress, since a runner further out on the call stack may be
  // among the retired.
  if (resumeDepth_ == 0) retiredSequences_.clear();
}

// Gives every registered sequence a chance to go on, if it was waiting for this phase. Sequences
// started during the walk are not in the copy and wait for the next call.
void World::resumeSequences(WaitKind phase) {
  if (sequences_.empty()) return freeRetiredSequences();
  // A copy (a sequence may start or end others); the outermost call reuses one buffer.
  std::vector<SequenceRunner*> nested;
  // A nested call needs a list of its own: reusing the shared buffer would overwrite the one the
  // outer call is still walking.
  std::vector<SequenceRunner*>& list = resumeDepth_ == 0 ? resumeScratch_ : nested;
  list.assign(sequences_.begin(), sequences_.end());
  ++resumeDepth_;
  for (SequenceRunner* r : list) {
    // An earlier sequence in this walk may have ended this one. Only the address is compared until
    // it is known to be still registered.
    if (std::find(sequences_.begin(), sequences_.end(), r) == sequences_.end()) continue;
    Behaviour* b = r->owner;
    // The owner is gone or switched off. The sequence is held as it is and goes on once the owner
    // is active again.
    if (!b || !b->isActiveAndEnabled()) continue;
    // False means it has finished. Its ownership moves from the behaviour to the retired list, so
    // it is deleted after the walk and not in the middle of it.
    if (!r->poll(phase)) {
      unregisterSequence(r);
      auto& v = b->sequences_;
      for (auto it = v.begin(); it != v.end(); ++it)
        if (it->get() == r) {
          retiredSequences_.push_back(std::move(*it));
          v.erase(it);
          break;
        }
    }
  }
  --resumeDepth_;
  freeRetiredSequences();
}

// ---- Objects ------------------------------------------------------------------

GameObject* World::newObject(std::string name, Scene* scene) {
  // Without a given scene the object goes to the active one, and a world with no active scene gets
  // one named "Untitled". createScene makes that active, so later objects join it.
  if (!scene) scene = active_ ? active_ : createScene("Untitled");
  auto o = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = o.get();
  raw->world_ = this;
  raw->scene_ = scene;
  // The serial rises with each object, which is why appending to objects_ and to the tag list
  // keeps both sorted. The object is not marked created yet; that is left to createObject or
  // finishBuild.
  raw->serial_ = nextSerial_++;
  bySerial_[raw->serial_] = raw;
  tagIndex_[raw->tag_].push_back(raw);
  objects_.push_back(std::move(o));
  return raw;
}

// For objects made directly from code: there are no fields to wait for, so it counts as complete
// at once and lookups can find it.
GameObject* World::createObject(std::string name, Scene* scene) {
  GameObject* o = newObject(std::move(name), scene);
  o->created_ = true;
  return o;
}

GameObject* World::objectBySerial(uint64_t serial) const {
  auto it = bySerial_.find(serial);
  return it == bySerial_.end() ? nullptr : it->second;
}

// Leaves out objects waiting to be destroyed, even when inactive ones are asked for. The result is
// a snapshot in creation order, so the caller may create or destroy objects while walking it.
std::vector<GameObject*> World::allObjects(bool includeInactive) const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_)
    if (!o->destroyPending_ && (includeInactive || o->activeInHierarchy())) out.push_back(o.get());
  return out;
}

GameObject* World::find(std::string_view path, bool includeInactive) const {
  // Asking for inactive objects also admits those still being built; otherwise an object must be
  // complete and active.
  auto usable = [&](const GameObject* o) {
    return !o->destroyPending_ && (includeInactive || (o->created_ && o->activeInHierarchy()));
  };
  // With a slash the first part names a root object and the rest is looked up below it: "A/B/C"
  // takes a root "A" and asks its transform for "B/C", and "/A" finds "A" among roots alone. A
  // plain name matches at any depth.
  if (path.find('/') != std::string_view::npos) {
    bool rootOnly = path.front() == '/';
    if (rootOnly) path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (auto& o : objects_) {
      if (o->name_ != first || o->transform_.parent() || o->destroyPending_) continue;
      // When several roots share the name, each is tried in creation order until one has a usable
      // object at the rest of the path.
      Transform* t = rest.empty() ? &o->transform_ : o->transform_.find(rest);
      if (t && usable(&t->gameObject())) return &t->gameObject();
    }
    return nullptr;
  }
  for (auto& o : objects_)
    if (o->name_ == path && usable(o.get())) return o.get();
  return nullptr;
}

// Answers with the oldest match, since each tag's list is in creation order. Unlike find(), it
// leaves out objects still being built even when inactive ones are wanted.
GameObject* World::findWithTag(std::string_view tag, bool includeInactive) const {
  auto it = tagIndex_.find(tag);
  if (it == tagIndex_.end()) return nullptr;
  for (GameObject* o : it->second)
    if (!o->destroyPending_ && o->created_ && (includeInactive || o->activeInHierarchy())) return o;
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<GameObject*> out;
  findAllWithTag(tag, out, includeInactive);
  return out;
}

void World::findAllWithTag(std::string_view tag, std::vector<GameObject*>& into, bool includeInactive) const {
  // Emptied before the tag is looked up, so an unknown tag gives an empty result and not the
  // caller's old one. Passing the same vector each time reuses its memory.
  into.clear();
  auto it = tagIndex_.find(tag);
  if (it == tagIndex_.end()) return;
  for (GameObject* o : it->second)
    if (!o->destroyPending_ && o->created_ && (includeInactive || o->activeInHierarchy())) into.push_back(o);
}

// Called with the new tag already on the object; the old one is needed to find the list it must
// leave.
void World::tagChanged(GameObject& o, const std::string& oldTag) {
  auto it = tagIndex_.find(oldTag);
  if (it != tagIndex_.end()) eraseBySerial(it->second, o);
  auto& v = tagIndex_[o.tag_];
  // Keep creation order so lookups answer the same object every time.
  v.insert(std::lower_bound(v.begin(), v.end(), &o, bySerial), &o);
}

void World::removeFromTagIndex(GameObject& o) {
  auto it = tagIndex_.find(o.tag_);
  if (it != tagIndex_.end()) eraseBySerial(it->second, o);
}

// Marks the object and everything under it now and leaves the deletion to flushDestroyed. Lookups
// skip it from this moment, while pointers to it stay valid until the flush. Null, an object of
// another world and one already marked are ignored.
void World::destroy(GameObject* obj, double delay) {
  if (!obj || obj->world_ != this) return;
  if (delay > 0) {
    // With a delay nothing is marked yet: the object stays in full use until processTimers finds
    // the time reached.
    delayedDestroys_.push_back({gameMicros() + static_cast<int64_t>(std::llround(delay * 1e6)), obj});
    return;
  }
  if (obj->destroyPending_) return;
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    // Counted once per object; a child that had been destroyed on its own before its parent is
    // already in the count.
    if (!g->destroyPending_) ++destroysPending_;
    g->destroyPending_ = true;
    for (auto* c : g->transform_.children_) stack.push_back(&c->gameObject());
  }
  // The top object alone is queued, because the flush walks down to its children itself.
  destroyQueue_.push_back(obj);
}

// Queues a single component for the next flush. Until then it stays on its object, but serialize()
// and the copying code leave it out.
void World::destroy(Component* c) {
  if (!c) return;
  if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), c) == componentDestroyQueue_.end())
    componentDestroyQueue_.push_back(c);
}

// Carries out the queued destroys. Removal handlers may destroy more things, so it works in rounds
// until both queues are empty, at most 64; what is left then waits for the next flush.
void World::flushDestroyed() {
  int rounds = 0;
  while ((!destroyQueue_.empty() || !componentDestroyQueue_.empty()) && rounds++ < 64) {
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : comps) {
      GameObject& o = c->gameObject();
      if (o.destroyPending_) continue;  // goes with its object
      auto it = std::find_if(o.components_.begin(), o.components_.end(), [&](auto& p) { return p.get() == c; });
      if (it == o.components_.end()) continue;
      safeCall(c, "destroy", [&] { c->onRemoved(); });
      for (auto& s : systems_) s->componentDestroyed(*c);
      // Searched again, because onRemoved and the systems ran in between and may have changed the
      // component list, which would leave the first iterator invalid.
      auto it2 = std::find_if(o.components_.begin(), o.components_.end(), [&](auto& p) { return p.get() == c; });
      if (it2 != o.components_.end()) {
        typeIndex_.remove(*c);
        o.componentsChanged();
        std::erase_if(o.behaviours_, [&](const GameObject::Listed& l) { return l.behaviour == c; });
        o.components_.erase(it2);
        o.componentsChanged();
        o.transform_.markLayoutUp();
      }
    }
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    // The tree is walked again here and not remembered from destroy(), so children attached after
    // that call are included.
    std::vector<GameObject*> doomed;
    for (GameObject* root : queue) {
      std::vector<GameObject*> stack{root};
      while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        doomed.push_back(g);
        for (auto* c : g->transform_.children_) stack.push_back(&c->gameObject());
      }
    }
    // All handlers run before anything is unlinked or deleted, so each still finds its parents,
    // children and sibling components. Objects whose build was not finished get no call, as they
    // were never attached.
    for (GameObject* g : doomed) {
      for (size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (g->created_) safeCall(c, "destroy", [&] { c->onRemoved(); });
      }
    }
    // Few go at once among many: a sorted list answers "is it going" in a compare or two.
    std::vector<GameObject*> dead(doomed.begin(), doomed.end());
    // Sorted by address just for the membership test; the order of removal stays that of doomed.
    std::sort(dead.begin(), dead.end());
    auto isDead = [&dead](GameObject* g) { return std::binary_search(dead.begin(), dead.end(), g); };
    for (GameObject* g : doomed) {
      for (auto& c : g->components_) {
        // The systems and indexes drop their pointers while the component and its object still
        // exist, so they can read both to find their entries.
        for (auto& s : systems_) s->componentDestroyed(*c);
        typeIndex_.remove(*c);
      }
      for (auto& s : systems_) s->objectDestroyed(*g);
      removeFromTagIndex(*g);
      for (int k = 0; k < kPasses; ++k)
        if (g->hooks_ & (1u << k)) {
          eraseBySerial(passObjects_[k], *g);
          ++passChanges_[k];
        }
      bySerial_.erase(g->serial_);
      Transform* p = g->transform_.parent_;
      // Only a surviving parent needs its child list corrected; the lists of parents that go too
      // are cleared whole in the next loop.
      if (p && !isDead(&p->gameObject())) std::erase(p->children_, &g->transform_);
    }
    // Children of a doomed parent: unlink before deleting so no dangling parent pointers remain.
    for (GameObject* g : doomed) {
      g->transform_.children_.clear();
      g->transform_.parent_ = nullptr;
      changes::placementChanged();
    }
    eraseObjects(doomed);
    // Deleting the objects turned their references null; those entries are dropped so the queue
    // does not fill up with them.
    std::erase_if(pendingStarts_, [](auto& r) { return !r; });
  }
}

// Takes the doomed out of the object list, keeping the order of the others.
// The list is in creation (serial) order, so each doomed one is found by a
// search and only the places from the first doomed one on are moved up (as
// std::remove_if would, in the same order).
void World::eraseObjects(const std::vector<GameObject*>& doomed) {
  // The positions of the doomed ones. With six objects and 2 and 4 doomed, the sweep moves 3 to
  // place 2 and 5 to place 3, then cuts the list off at 4.
  std::vector<size_t> at;
  at.reserve(doomed.size());
  auto bySerialOf = [](const std::unique_ptr<GameObject>& p, uint64_t s) { return p->serial_ < s; };
  for (GameObject* g : doomed) {
    auto it = std::lower_bound(objects_.begin(), objects_.end(), g->serial_, bySerialOf);
    // Falls back to a full search when the object is not at its sorted place.
    if (it == objects_.end() || it->get() != g) it = std::find_if(objects_.begin(), objects_.end(), [g](auto& p) { return p.get() == g; });
    if (it != objects_.end()) at.push_back(static_cast<size_t>(it - objects_.begin()));
  }
  if (at.empty()) return;
  std::sort(at.begin(), at.end());
  // One object can be named twice, by its own destroy() and again under its parent. The sweep
  // steps through rising positions and would get stuck on a repeated one.
  at.erase(std::unique(at.begin(), at.end()), at.end());
  size_t write = at.front(), k = 0;
  for (size_t read = at.front(); read < objects_.size(); ++read) {
    if (k < at.size() && at[k] == read) {
      ++k;
      // Tested because an object attached to a doomed parent after the marking goes too without
      // ever having been counted. The slot is only skipped here; the object is deleted when its
      // slot is overwritten or cut off at the end.
      if (objects_[read]->destroyPending_) --destroysPending_;
      continue;
    }
    objects_[write++] = std::move(objects_[read]);
  }
  objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(write), objects_.end());
}

namespace {
// Puts an object and every object under it into a scene.
void setSceneOfTree(GameObject* obj, Scene* scene, auto&& setScene) {
  // The setter is passed in because scene_ is out of reach for a free function; the callers'
  // lambdas are written inside World's methods and may touch it.
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    setScene(*g, scene);
    for (Transform* c : g->transform().children()) stack.push_back(&c->gameObject());
  }
}
}  // namespace

// Moves the whole tree to a scene that loading a new one does not unload. Scenes are kept per
// tree, so a child cannot stay behind alone, and its root is moved in its place.
void World::dontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  if (obj->transform_.parent()) {
    logWarning("dontDestroyOnLoad works on root objects; keeping the root of ", obj->name());
    obj = &obj->transform_.root()->gameObject();
  }
  setSceneOfTree(obj, persistentScene(), [](GameObject& g, Scene* s) { g.scene_ = s; });
}

// Refuses a scene that is being unloaded: its roots have been queued for destruction already, and
// an object moved in now would be left pointing at a deleted scene.
bool World::moveToScene(GameObject* obj, Scene* scene) {
  if (!obj || !scene || !scene->loaded_ || scene->unloading_) return false;
  if (obj->transform_.parent()) {
    logWarning("moveToScene works on root objects; ", obj->name(), " stays where it is");
    return false;
  }
  setSceneOfTree(obj, scene, [](GameObject& g, Scene* s) { g.scene_ = s; });
  return true;
}

// Made on first use. It is added without becoming the active scene, so new objects do not land in
// it by default.
Scene* World::persistentScene() {
  for (auto& s : scenes_)
    if (s->persistent_) return s.get();
  auto s = std::make_unique<Scene>();
  s->name_ = "DontDestroyOnLoad";
  s->persistent_ = true;
  s->loaded_ = true;
  scenes_.push_back(std::move(s));
  return scenes_.back().get();
}

// ---- Building from JSON -----------------------------------------------------
//
// A scene or template member of the wrong JSON type is a warning naming the file
// and the object; the member is ignored (or the object skipped) and loading goes on.

namespace {
enum class Kind { String, Integer, Boolean, Array, Object };

// Equal text, the length and first letter compared before the rest.
bool sameKey(const std::string& a, std::string_view b) {
  return a.size() == b.size() &&
         (b.empty() || (a[0] == b[0] && std::char_traits<char>::compare(a.data(), b.data(), b.size()) == 0));
}

// The type's field of that name, looked for from `from` on (and round): members
// given in declaration order are each found at the first look. Leaves `from`
// after the one found.
const FieldInfo* fieldFrom(const TypeInfo& ti, std::string_view name, size_t& from) {
  // With three fields and keys in the same order, from goes 0, 1, 2, 3 and each is found at the
  // first look; 3 wraps round to 0 on the next call. A key that matches nothing leaves from
  // unchanged, so one unknown name does not disturb the others.
  const std::vector<FieldInfo>& all = ti.fields();
  const size_t count = all.size();
  if (from >= count) from = 0;
  for (size_t k = 0; k < count; ++k) {
    size_t i = from + k;
    if (i >= count) i -= count;
    if (sameKey(all[i].name, name)) {
      from = i + 1;
      return &all[i];
    }
  }
  return nullptr;
}

bool hasKind(const Json& v, Kind k) {
  switch (k) {
    case Kind::String: return v.is_string();
    // A number written with a decimal point, such as 3.0, is held as floating point and does not
    // count as whole.
    case Kind::Integer: return v.is_number_integer();
    case Kind::Boolean: return v.is_boolean();
    case Kind::Array: return v.is_array();
    case Kind::Object: return v.is_object();
  }
  return false;
}

const char* kindName(Kind k) {
  switch (k) {
    case Kind::String: return "a string";
    case Kind::Integer: return "a whole number";
    case Kind::Boolean: return "true or false";
    case Kind::Array: return "an array";
    case Kind::Object: return "an object";
  }
  return "?";
}
}  // namespace

// Where the object being built comes from, for warnings: file and object name.
// The members the builder reads are found in one pass over the node.
struct World::NodeSource {
  // The order must match kKeys, since a slot number picks both the key text and the place in at.
  enum Slot { Name, Tag, Layer, Active, TemplatePath, Components, Children, Position, RotationQuat, Rotation, Scale, Slots };
  static constexpr std::string_view kKeys[Slots] = {"name",       "tag",      "layer",    "active",
                                                    "template",   "components", "children", "position",
                                                    "rotationQuat", "rotation", "scale"};
  // A reference to the build's current file name, not a copy: it changes while a template is being
  // read and has to be put back before this node warns again.
  const std::string& file;
  const Json& node;
  bool poseless = false;  // its position and rotation members are not read
  const Json* at[Slots] = {};

  NodeSource(const std::string& f, const Json& n, bool noPose) : file(f), node(n), poseless(noPose) {
    if (!node.is_object()) return;
    for (auto it = node.begin(); it != node.end(); ++it) {
      const std::string& k = it.key();
      for (int s = 0; s < Slots; ++s)
        if (!at[s] && sameKey(k, kKeys[s])) {
          // A slot is filled once, so the first member of a name is the one used.
          at[s] = &it.value();
          break;
        }
    }
  }
  std::string object() const {
    const Json* n = at[Name];
    return n && n->is_string() ? n->get<std::string>() : std::string("(unnamed)");
  }
  template <class... A>
  void warn(const A&... parts) const {
    logWarning(file, ", object \"", object(), "\": ", parts...);
  }
  // The member when present with the wanted type; null (with a warning when it
  // is present with another type) otherwise.
  const Json* member(Slot slot, Kind kind) const {
    const Json* v = at[slot];
    if (!v) return nullptr;
    if (!hasKind(*v, kind)) {
      warn("member \"", kKeys[slot], "\" is not ", kindName(kind), "; ignored");
      return nullptr;
    }
    return v;
  }
  // A missing member gives no value silently, while one that does not decode warns as well. In
  // both cases the caller keeps what it had, which for an instance is the template's value.
  std::optional<glm::vec3> vec(Slot slot) const {
    const Json* it = at[slot];
    if (!it) return std::nullopt;
    CodecContext c;
    glm::vec3 v(0.0f);
    if (Codec<glm::vec3>::decode(*it, v, c)) return v;
    warn("member \"", kKeys[slot], "\": ", c.error, "; ignored");
    return std::nullopt;
  }
};

// Builds one node and all below it, and returns null when the node is skipped, which leaves its
// siblings unaffected. A template node first gets the template's complete object; the node's own
// header, place and components are then laid over it, and its children are added after the
// template's. Nothing is attached or activated yet.
GameObject* World::buildNode(const Json& node, Transform* parent, Scene* scene, BuildState& st, int depth) {
  if (!node.is_object()) {
    logWarning(st.file, ": an object description is not a JSON object; skipped");
    return nullptr;
  }
  if (depth > kMaxTemplateDepth) {
    logError(st.file, ": templates nest too deep (a template that contains itself?)");
    return nullptr;
  }
  // The address is compared, so just the template's own root at depth 0 loses its pose; the same
  // template used deeper down is read in full.
  NodeSource src{st.file, node, depth == 0 && &node == st.poseless};
  if (*st.count >= kMaxBuiltObjects) {
    // The flag lets the warning through once; each further node over the limit is dropped quietly.
    if (!std::exchange(st.toldFull, true))
      src.warn("more than ", kMaxBuiltObjects, " objects in one load; this one and the rest are skipped");
    return nullptr;
  }
  ++*st.count;
  const Json* templatePath = src.member(NodeSource::TemplatePath, Kind::String);
  GameObject* o = templatePath ? buildTemplateNode(src, templatePath->get<std::string>(), parent, scene, st, depth)
                               : newNodeObject(parent, scene, st);
  if (!o) return nullptr;
  // When a template was built the inner call has set this already, to the same object.
  if (!st.root) st.root = o;
  readNodeHeader(src, *o);
  readNodeTransform(src, o->transform_);
  if (const Json* comps = src.member(NodeSource::Components, Kind::Array))
    readNodeComponents(src, *comps, *o, templatePath != nullptr, st);
  if (const Json* children = src.member(NodeSource::Children, Kind::Array)) {
    if (children->size() > kMaxListedObjects)
      src.warn("member \"children\" lists ", children->size(), " objects; only the first ", kMaxListedObjects,
               " are built");
    size_t n = 0;
    for (const Json& cn : *children)
      if (n++ < kMaxListedObjects) buildNode(cn, &o->transform_, o->scene_, st, depth + 1);
  }
  return o;
}

// A template instance: the template is built first, its own file named in its warnings.
GameObject* World::buildTemplateNode(const NodeSource& src, const std::string& path, Transform* parent, Scene* scene,
                                     BuildState& st, int depth) {
  const Json* t = Resources::templateJson(path);
  if (!t) {
    src.warn("template \"", path, "\" not found; object skipped");
    return nullptr;
  }
  // Warnings inside the template name its own file. The outer name must be restored before
  // returning, because the calling node's source refers to this very string.
  std::string outer = std::exchange(st.file, path + ".json");
  GameObject* o = buildNode(*t, parent, scene, st, depth + 1);
  st.file = std::move(outer);
  return o;
}

// Makes an object and links it to its parent directly. The parent's scene wins over the one passed
// in, so a tree does not get split between scenes.
GameObject* World::newNodeObject(Transform* parent, Scene* scene, BuildState& st) {
  GameObject* o = newObject("GameObject", scene);
  if (parent) {
    o->transform_.parent_ = parent;
    parent->children_.push_back(&o->transform_);
    o->transform_.markLayoutUp();
    changes::placementChanged();
    o->transform_.poseChanged();
    o->scene_ = parent->gameObject().scene_;
  }
  st.created.push_back(o);
  return o;
}

// Reads name, tag, layer and the active switch; each absent member leaves the object as it is. The
// switch is written directly, so no activation runs during the build, while the tag goes through
// setTag to keep the tag index right.
void World::readNodeHeader(const NodeSource& src, GameObject& o) {
  if (const Json* v = src.member(NodeSource::Name, Kind::String)) o.name_ = v->get<std::string>();
  if (const Json* v = src.member(NodeSource::Tag, Kind::String)) o.setTag(v->get<std::string>());
  if (const Json* v = src.member(NodeSource::Layer, Kind::Integer)) {
    // Read in 64 bits so the range test sees the number as written; narrowing first could turn a
    // huge one into a valid layer.
    auto layer = v->get<int64_t>();
    if (layer >= 0 && layer < 32)
      o.setLayer(static_cast<int>(layer));
    else
      src.warn("layer ", layer, " is outside 0 to 31; ignored");
  }
  if (const Json* v = src.member(NodeSource::Active, Kind::Boolean)) o.activeSelf_ = v->get<bool>();
}

void World::readNodeTransform(const NodeSource& src, Transform& t) {
  if (!src.poseless) {
    if (auto p = src.vec(NodeSource::Position)) t.localPosition_ = *p;
    // When present this decides the rotation alone: if it is malformed the "rotation" member is
    // not tried in its stead.
    if (const Json* rq = src.at[NodeSource::RotationQuat]) {
      const Json& q = *rq;
      CodecContext c;
      float x = 0, y = 0, z = 0, w = 0;
      bool ok = q.is_array() && q.size() == 4 && Codec<float>::decode(q[0], x, c) &&
                Codec<float>::decode(q[1], y, c) && Codec<float>::decode(q[2], z, c) &&
                Codec<float>::decode(q[3], w, c);
      // The file lists x, y, z, w, but the constructor takes w first.
      glm::quat r(w, x, y, z);
      float len = glm::length(r);
      if (ok && std::isfinite(len) && len > 1e-6f)
        t.localRotation_ = r / len;
      else
        src.warn("member \"rotationQuat\" is not four numbers of a rotation; ignored");
    } else if (auto e = src.vec(NodeSource::Rotation)) {
      t.localRotation_ = eulerToQuat(*e);
    }
  }
  if (auto s = src.vec(NodeSource::Scale)) t.localScale_ = *s;
  changes::placementChanged();
  t.poseChanged();
}

// Each component entry: its type from the registry (a template instance
// overrides the template's component of that type), its enabled flag, and its
// fields, applied once every object of the build exists.
void World::readNodeComponents(const NodeSource& src, const Json& comps, GameObject& o, bool isInstance,
                               BuildState& st) {
  for (const Json& cj : comps) {
    // "type", "enabled" and "fields", found in one pass over the entry.
    const Json* typeAt = nullptr;
    const Json* enabledAt = nullptr;
    const Json* fieldsAt = nullptr;
    if (cj.is_object())
      for (auto it = cj.begin(); it != cj.end(); ++it) {
        const std::string& k = it.key();
        if (!typeAt && sameKey(k, "type"))
          typeAt = &it.value();
        else if (!enabledAt && sameKey(k, "enabled"))
          enabledAt = &it.value();
        else if (!fieldsAt && sameKey(k, "fields"))
          fieldsAt = &it.value();
      }
    if (!typeAt || !typeAt->is_string()) {
      src.warn("a component has no type; skipped");
      continue;
    }
    const std::string& type = typeAt->get_ref<const std::string&>();
    const TypeInfo* ti = Registry::find(type);
    if (!ti || !ti->create) {
      src.warn("unknown component type \"", type, "\"; skipped");
      continue;
    }
    Component* c = nullptr;
    // An instance's entry goes to the first component of its type. Two entries of one type
    // therefore both land on the same component, where a plain object would get two.
    if (isInstance)
      for (auto& existing : o.components_)
        if (existing->typeInfo_ == ti) {
          c = existing.get();
          break;
        }
    if (!c) {
      auto made = ti->create();
      made->typeInfo_ = ti;
      c = made.get();
      o.attach(std::move(made), false);
    }
    if (const Json* en = enabledAt; en && en->is_boolean()) {
      // Written straight into the flag, so enabling or disabling runs no callbacks on a component
      // that is not attached yet.
      if (c->isBehaviour())
        static_cast<Behaviour*>(c)->enabled_ = en->get<bool>();
      else if (c->hasEnabledFlag())
        c->restoreEnabledFlag(en->get<bool>());
    }
    // Values may also stand beside "type" in the entry itself; a "fields" object takes their place
    // when there is one.
    const Json* fields = &cj;
    if (const Json* fj = fieldsAt) {
      if (fj->is_object())
        fields = fj;
      else
        src.warn("\"fields\" of component \"", type, "\" is not an object; ignored");
    }
    st.fields.push_back({c, fields, st.root, st.fileName()});
  }
}

// Sets the queued values. By now every object of the build exists, so a reference can name one
// that comes later in the file. A bad value costs a warning and that field alone; the rest of the
// component is still read.
void World::applyFields(BuildState& st) {
  for (auto& p : st.fields) {
    const TypeInfo* ti = p.component->typeInfo();
    if (!ti) continue;
    CodecContext ctx;
    ctx.world = this;
    ctx.root = p.root;
    // Looked up once per component and then used to check each of its values before they are set.
    const TypeLimits* limits = typeLimits(ti->name);
    size_t next = 0;  // where the next member's field is looked for first
    for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
      const std::string& key = it.key();
      if (key == "type" || key == "fields") continue;
      // "enabled" belongs to behaviours, or is a field of components that declare one.
      const FieldInfo* f = fieldFrom(*ti, key, next);
      if (key == "enabled" && (p.component->isBehaviour() || !f)) continue;
      if (!f) {
        logWarning(*p.file, ", object \"", p.component->gameObject().name(), "\": \"", ti->name, "\" has no field \"",
                   key, "\"");
        continue;
      }
      if (std::string why = fieldValueProblem(limits, key, it.value()); !why.empty()) {
        logWarning(*p.file, ", object \"", p.component->gameObject().name(), "\": field ", ti->name, ".", key, " ",
                   why, "; the default is kept");
        continue;
      }
      ctx.error.clear();
      // False means the value was refused. Success with an error text means it was taken with
      // something missing, which is worded differently in the warning.
      if (!f->set(*p.component, it.value(), ctx, true))
        logWarning(*p.file, ", object \"", p.component->gameObject().name(), "\": field ", ti->name, ".", key, ": ",
                   ctx.error, "; ignored");
      else if (!ctx.error.empty())
        logWarning(*p.file, ", object \"", p.component->gameObject().name(), "\": field ", ti->name, ".", key, ": ",
                   ctx.error, "; left empty");
    }
  }
}

// Fields (references may point forward), then every attach, then every
// awake / onEnable in creation order; starts run before the next step.
void World::finishBuild(BuildState& st) {
  // The awakes below may ask for a scene load: it waits for the end of the
  // step (or frame) instead of unloading the objects being finished here.
  ++stepDepth_;
  // Lowers the depth on every way out, an exception included; a depth left too high would queue
  // every later load.
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{stepDepth_};
  changes::activityChanged();  // the build set switches and parents directly
  applyFields(st);
  // All are marked complete before any callback runs, so an onAttach or awake can find every
  // object of the build by tag or name, later ones too.
  for (GameObject* g : st.created) g->created_ = true;
  for (GameObject* g : st.created) {
    if (g->destroyPending_) continue;
    // Walked by index because onAttach may add components to the object; these are then attached
    // in the same loop.
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      safeCall(c, "attach", [&] { c->onAttach(); });
    }
  }
  for (GameObject* g : st.created) {
    // Asked when the object's turn comes, so one that an earlier awake switched off or destroyed
    // is passed over.
    if (g->destroyPending_ || !g->activeInHierarchy()) continue;
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      safeCall(c, "activation", [&] { c->onActiveChanged(true); });
    }
  }
}

// Builds from JSON made in code. The scene is the given one, or else the parent's, or else the
// active one. The JSON needs to live just until this returns, as finishBuild has used up the
// pending fields by then.
GameObject* World::build(const Json& node, Transform* parent, Scene* scene) {
  BuildState st;
  st.file = "(built in code)";
  ++stepDepth_;
  GameObject* root = buildNode(node, parent, scene ? scene : (parent ? parent->gameObject().scene_ : nullptr), st, 0);
  --stepDepth_;
  if (!root) {
    for (GameObject* g : st.created) destroy(g);
    flushDestroyed();
    return nullptr;
  }
  finishBuild(st);
  return root;
}

namespace {

// The template's JSON object, or null with a log line when there is none.
const Json* templateOf(const Template& t) {
  const Json* j = Resources::templateJson(t.path);
  if (!j)
    logError("instantiate: template \"", t.path, "\" not found");
  else if (!j->is_object())
    logWarning(t.path, ".json: the template is not a JSON object; not instantiated");
  return j && j->is_object() ? j : nullptr;
}

// The pose a template file gives its root (the origin, unrotated, when it gives
// none or gives one that is not three numbers).
std::pair<glm::vec3, glm::quat> templatePose(const Json& j) {
  // A value that fails to decode is replaced by the default explicitly, so a half-read vector
  // cannot become the pose.
  CodecContext c;
  glm::vec3 pos(0.0f), euler(0.0f);
  if (auto it = j.find("position"); it == j.end() || !Codec<glm::vec3>::decode(*it, pos, c)) pos = glm::vec3(0.0f);
  if (auto it = j.find("rotation"); it == j.end() || !Codec<glm::vec3>::decode(*it, euler, c))
    return {pos, glm::quat(1, 0, 0, 0)};
  return {pos, eulerToQuat(euler)};
}

}  // namespace

// Uses the pose in the template's file as the place in the world, with no parent.
GameObject* World::instantiate(const Template& t) {
  const Json* j = templateOf(t);
  if (!j) return nullptr;
  auto [pos, rot] = templatePose(*j);
  return instantiateTemplate(t, *j, pos, rot, nullptr);
}

GameObject* World::instantiate(const Template& t, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
  const Json* j = templateOf(t);
  return j ? instantiateTemplate(t, *j, position, rotation, parent) : nullptr;
}

// With worldPositionStays the file's pose is meant in world space; without it, relative to the
// parent. For a parent at (10, 0, 0), unrotated and unscaled, a template at (1, 0, 0) ends up at x
// = 1 in the first case and x = 11 in the second.
GameObject* World::instantiateUnder(const Template& t, Transform* parent, bool worldPositionStays) {
  const Json* j = templateOf(t);
  if (!j) return nullptr;
  auto [pos, rot] = templatePose(*j);
  if (!worldPositionStays && parent) {
    // Turned into world space because instantiateTemplate sets a world pose in either case.
    pos = parent->transformPoint(pos);
    rot = parent->rotation() * rot;
  }
  return instantiateTemplate(t, *j, pos, rot, parent);
}

// The file's root pose is passed over and the given one set instead, while its scale is kept. The
// pose and the name are in place before finishBuild, so the first awake sees the object where it
// will stand.
GameObject* World::instantiateTemplate(const Template& t, const Json& j, const glm::vec3& position,
                                       const glm::quat& rotation, Transform* parent) {
  BuildState st;
  st.file = t.path + ".json";
  st.poseless = &j;
  GameObject* root = nullptr;
  {
    ++stepDepth_;
    root = buildNode(j, parent, parent ? parent->gameObject().scene_ : nullptr, st, 0);
    --stepDepth_;
  }
  if (!root) return nullptr;
  root->name_ += "(Clone)";
  root->transform_.setPosition(position);
  root->transform_.setRotation(rotation);
  finishBuild(st);
  return root;
}

// Writes an object and its tree in the form buildNode reads. Objects and components waiting to be
// destroyed are left out, so a copy does not bring them back.
Json World::serialize(const GameObject& root) const {
  CodecContext ctx;
  ctx.world = const_cast<World*>(this);
  // Tells the field encoders which tree is being written, so they can treat references within it
  // apart from others.
  ctx.encodeRoot = &root;
  ctx.allFields = true;
  std::function<Json(const GameObject&)> rec = [&](const GameObject& g) {
    Json n = Json::object();
    n["name"] = g.name_;
    n["tag"] = g.tag_;
    n["layer"] = g.layer_;
    n["active"] = g.activeSelf_;
    const Transform& t = g.transform_;
    n["position"] = {t.localPosition_.x, t.localPosition_.y, t.localPosition_.z};
    // The rotation is written as a quaternion, which readNodeTransform takes directly without a
    // conversion through angles.
    n["rotationQuat"] = {t.localRotation_.x, t.localRotation_.y, t.localRotation_.z, t.localRotation_.w};
    n["scale"] = {t.localScale_.x, t.localScale_.y, t.localScale_.z};
    Json comps = Json::array();
    for (auto& c : g.components_) {
      const TypeInfo* ti = c->typeInfo();
      if (!ti) continue;
      if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), c.get()) != componentDestroyQueue_.end())
        continue;
      Json cj = Json::object();
      cj["type"] = ti->name;
      if (c->isBehaviour())
        cj["enabled"] = static_cast<const Behaviour&>(*c).enabled();
      else if (c->hasEnabledFlag())
        cj["enabled"] = c->enabledFlag();
      Json fields = Json::object();
      for (auto& f : ti->fields()) fields[f.name] = f.get(*c, ctx);
      cj["fields"] = std::move(fields);
      comps.push_back(std::move(cj));
    }
    n["components"] = std::move(comps);
    Json ch = Json::array();
    for (auto* c : t.children_)
      if (!c->gameObject().destroyPending_) ch.push_back(rec(c->gameObject()));
    n["children"] = std::move(ch);
    return n;
  };
  return rec(root);
}

GameObject* World::instantiate(const GameObject& original) {
  return instantiate(original, original.transform().position(), original.transform().rotation(), nullptr);
}

namespace {
bool finiteVec(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Every transform of the tree reads back from numbers (no NaN or infinity).
bool finitePlaces(const GameObject& g) {
  // Stops at the first number that does not fit. Children waiting to be destroyed are not looked
  // at, since they are not copied.
  const Transform& t = g.transform();
  glm::quat q = t.localRotation();
  if (!finiteVec(t.localPosition()) || !finiteVec(t.localScale()) ||
      !(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w)))
    return false;
  for (const Transform* c : t.children())
    if (!c->gameObject().destroyPending() && !finitePlaces(c->gameObject())) return false;
  return true;
}
}  // namespace

GameObject* World::cloneNode(const GameObject& g, Transform* parent, Scene* scene, BuildState& st,
                             CodecContext& ctx, std::deque<Json>& fieldStore, int depth) {
  // The same steps as building the object from what serialize() writes, without the text.
  if (depth > kMaxTemplateDepth) {
    logError("templates nest too deep (a template that contains itself?)");
    return nullptr;
  }
  GameObject* o = newObject(g.name_, scene);
  if (parent) {
    o->transform_.parent_ = parent;
    parent->children_.push_back(&o->transform_);
    o->transform_.markLayoutUp();
    changes::placementChanged();
    o->transform_.poseChanged();
    o->scene_ = parent->gameObject().scene_;
  }
  st.created.push_back(o);
  if (!st.root) st.root = o;
  o->setTag(g.tag_);
  o->setLayer(g.layer_);
  o->activeSelf_ = g.activeSelf_;
  o->transform_.localPosition_ = g.transform_.localPosition_;
  o->transform_.localRotation_ = g.transform_.localRotation_;
  o->transform_.localScale_ = g.transform_.localScale_;
  changes::placementChanged();
  o->transform_.poseChanged();
  for (auto& src : g.components_) {
    const TypeInfo* ti = src->typeInfo();
    if (!ti) continue;
    if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), src.get()) != componentDestroyQueue_.end())
      continue;
    if (!ti->create) {
      logError("unknown component type \"", ti->name, "\" on ", o->name_);
      continue;
    }
    auto made = ti->create();
    made->typeInfo_ = ti;
    Component* c = made.get();
    o->attach(std::move(made), false);
    if (src->isBehaviour())
      static_cast<Behaviour*>(c)->enabled_ = static_cast<const Behaviour&>(*src).enabled();
    else if (src->hasEnabledFlag())
      c->restoreEnabledFlag(src->enabledFlag());
    // A deque keeps its elements in place as it grows at the end; the pending entry below stores
    // this address, which a growing vector would invalidate.
    Json& fields = fieldStore.emplace_back(Json::object());
    for (auto& f : ti->fields()) fields[f.name] = f.get(*src, ctx);
    st.fields.push_back({c, &fields, st.root, st.fileName()});
  }
  // Uses the children recorded beforehand and not the original's live list, which may hold the
  // copy itself by now.
  for (const GameObject* ch : st.originalChildren[&g]) cloneNode(*ch, &o->transform_, o->scene_, st, ctx, fieldStore, depth + 1);
  return o;
}

GameObject* World::instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
  // Copies an object by one of two roads, directly or through serialize(), and both leave their
  // field values pending for finishBuild. References inside the tree are encoded relative to the
  // original and resolved against the copy's root.
  BuildState st;
  st.file = "copy of " + original.name_;
  GameObject* root = nullptr;
  std::deque<Json> fieldStore;  // the field values, until finishBuild has set them
  // Declared out here because the pending fields point into it until finishBuild is done.
  Json node;
  ++stepDepth_;
  if (finitePlaces(original)) {
    CodecContext ctx;
    ctx.world = this;
    ctx.encodeRoot = &original;
    ctx.allFields = true;
    // Notes the children of the whole tree before the first copy is linked. Read live, a copy
    // placed under its own original would meet itself as a child and be copied again, level after
    // level.
    std::vector<const GameObject*> stack{&original};
    while (!stack.empty()) {
      const GameObject* g = stack.back();
      stack.pop_back();
      auto& kids = st.originalChildren[g];
      for (const Transform* ch : g->transform_.children_)
        if (!ch->gameObject().destroyPending_) {
          kids.push_back(&ch->gameObject());
          stack.push_back(&ch->gameObject());
        }
    }
    root = cloneNode(original, parent, parent ? parent->gameObject().scene_ : original.scene_, st, ctx, fieldStore, 0);
  } else {
    // Places that do not read back take the road through the text, warnings included.
    node = serialize(original);
    root = buildNode(node, parent, parent ? parent->gameObject().scene_ : original.scene_, st, 0);
  }
  --stepDepth_;
  if (!root) return nullptr;
  root->name_ = original.name_ + "(Clone)";
  root->transform_.setPosition(position);
  root->transform_.setRotation(rotation);
  finishBuild(st);
  return root;
}

// ---- Scenes ------------------------------------------------------------------

std::vector<std::string> World::sceneList() {
  // Accepts a plain array or an object with a "scenes" array. Entries that are not strings are
  // skipped, so a scene's number is its place among the strings.
  std::vector<std::string> out;
  const Json* j = Resources::json("scenes/list");
  if (!j) return out;
  const Json& arr = j->is_object() && j->contains("scenes") ? (*j)["scenes"] : *j;
  if (!arr.is_array()) return out;
  for (auto& e : arr)
    if (e.is_string()) out.push_back(e.get<std::string>());
  return out;
}

int World::sceneIndex(std::string_view name) {
  auto list = sceneList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == name) return static_cast<int>(i);
  return -1;
}

bool World::sceneExists(std::string_view name) {
  // The name is checked as a path first, so a refused one is not looked up on disk.
  return Resources::isSafePath(name) && Resources::fileExists(std::string("scenes/") + std::string(name) + ".json");
}

// During a step the load is only queued, because unloading would delete objects the passes are
// walking; true then means accepted, and the scene appears at the end of a frame. Outside a step
// it is loaded before this returns.
bool World::loadScene(std::string_view name, bool additive) {
  if (!sceneExists(name)) {
    logError("no scene named \"", name, "\"");
    return false;
  }
  if (stepDepth_ > 0) {
    pendingLoads_.push_back({std::string(name), additive});
    return true;
  }
  performSceneLoad(std::string(name), additive);
  return true;
}

bool World::loadScene(int index, bool additive) {
  auto list = sceneList();
  if (index < 0 || index >= static_cast<int>(list.size())) {
    logError("no scene number ", index, " in the scene list");
    return false;
  }
  return loadScene(list[static_cast<size_t>(index)], additive);
}

// Starts a load that frame() carries forward. The returned operation belongs to the world, so the
// caller must not delete it; an unknown scene gives null.
AsyncOperation* World::loadSceneAsync(std::string_view name, bool additive) {
  if (!sceneExists(name)) {
    logError("no scene named \"", name, "\"");
    return nullptr;
  }
  auto op = std::make_unique<AsyncOperation>();
  op->scene_ = std::string(name);
  op->additive_ = additive;
  asyncOps_.push_back(std::move(op));
  return asyncOps_.back().get();
}

AsyncOperation* World::loadSceneAsync(int index, bool additive) {
  auto list = sceneList();
  if (index < 0 || index >= static_cast<int>(list.size())) {
    logError("no scene number ", index, " in the scene list");
    return nullptr;
  }
  return loadSceneAsync(list[static_cast<size_t>(index)], additive);
}

// The new scene becomes active at once; buildScene puts the former one back for additive loads. A
// name not in the scene list gets the build index -1.
Scene* World::createScene(std::string name) {
  auto s = std::make_unique<Scene>();
  s->name_ = std::move(name);
  s->loaded_ = true;
  s->buildIndex_ = sceneIndex(s->name_);
  scenes_.push_back(std::move(s));
  active_ = scenes_.back().get();
  return active_;
}

Scene* World::sceneByName(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name_ == name && s->loaded_) return s.get();
  return nullptr;
}

Scene* World::sceneByBuildIndex(int index) const {
  // The test for a negative index matters because unlisted scenes all carry -1, and asking for -1
  // would otherwise find one of them.
  for (auto& s : scenes_)
    if (s->buildIndex_ == index && index >= 0 && s->loaded_ && !s->persistent_) return s.get();
  return nullptr;
}

// The persistent scene cannot be active, and the pointer must also be one of this world's scenes.
bool World::setActiveScene(Scene* scene) {
  if (!scene || !scene->loaded_ || scene->persistent_ || scene->unloading_) return false;
  for (auto& s : scenes_)
    if (s.get() == scene) {
      active_ = scene;
      return true;
    }
  return false;
}

std::vector<Scene*> World::loadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s->loaded_ && !s->persistent_) out.push_back(s.get());
  return out;
}

// Destroys a scene's objects and then the scene itself, before returning; pointers to either are
// invalid afterwards. The persistent scene is left alone.
void World::unloadScene(Scene* scene) {
  if (!scene || scene->persistent_) return;
  // Set before the handlers run, so none of them can move objects into this scene or make it
  // active.
  scene->unloading_ = true;
  for (auto& o : objects_)
    if (o->scene_ == scene && !o->transform_.parent()) destroy(o.get());
  flushDestroyed();
  scene->loaded_ = false;
  if (active_ == scene) {
    active_ = nullptr;
    // Each match overwrites the one before, so the most recently added of the remaining scenes
    // becomes active, or none when there is no other.
    for (auto& s : scenes_)
      if (s->loaded_ && !s->persistent_) active_ = s.get();
  }
  std::erase_if(scenes_, [&](auto& s) { return s.get() == scene; });
}

void World::performSceneLoad(const std::string& name, bool additive) {
  if (!additive) {
    // Collected first, because unloadScene takes entries out of the list being walked.
    std::vector<Scene*> old;
    for (auto& s : scenes_)
      if (!s->persistent_) old.push_back(s.get());
    for (Scene* s : old) unloadScene(s);
  }
  buildScene(name, additive);
}

bool World::buildScene(const std::string& name, bool additive) {
  const Json* j = Resources::sceneJson(name);
  // Remembered because createScene makes the new scene active. An additive load restores it; with
  // no active scene before, the new one stays active.
  Scene* prevActive = active_;
  Scene* scene = createScene(name);
  if (additive && prevActive) active_ = prevActive;
  const std::string file = "scenes/" + name + ".json";
  if (!j) {
    logError("scene \"", name, "\" could not be read");
    return false;
  }
  const Json* objects = sceneObjectList(file, *j);
  if (!objects) return false;
  // Read before the objects, so their awakes already run with the scene's own fixed step.
  readSceneSettings(file, *j);
  buildSceneObjects(file, *objects, scene);
  return true;
}

// The object list: the document itself, or its "objects" member.
const Json* World::sceneObjectList(const std::string& file, const Json& scene) {
  if (scene.is_array()) return &scene;
  if (scene.is_object()) {
    auto it = scene.find("objects");
    if (it != scene.end() && it->is_array()) return &*it;
  }
  logError(file, ": the scene has no object list (an \"objects\" array)");
  return nullptr;
}

void World::readSceneSettings(const std::string& file, const Json& scene) {
  if (!scene.is_object()) return;
  auto it = scene.find("fixedDeltaTime");
  if (it == scene.end()) return;
  if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() > 0 && it->get<double>() <= 1)
    setFixedDeltaTime(it->get<double>());
  else
    logWarning(file, ": \"fixedDeltaTime\" is not a number of seconds between 0 and 1; ignored");
}

// All objects first, then all fields (references may point forward), then
// every awake in file order; starts run before the first step.
void World::buildSceneObjects(const std::string& file, const Json& objects, Scene* scene) {
  // Gathers the results of one build per listed object. Each has its own state so that references
  // resolve from its own root, while the object count and file names are shared through this one.
  // The names must live here, as the pending fields outlast the single builds.
  BuildState all;
  ++stepDepth_;
  if (objects.size() > kMaxListedObjects)
    logWarning(file, ": member \"objects\" lists ", objects.size(), " objects; only the first ", kMaxListedObjects,
               " are built");
  size_t listed = 0;
  bool toldFull = false;
  for (const Json& node : objects) {
    if (listed++ >= kMaxListedObjects) break;
    BuildState st;
    st.file = file;
    st.count = &all.ownCount;
    st.fileNames = all.fileNames;
    st.toldFull = toldFull;
    GameObject* root = buildNode(node, nullptr, scene, st, 0);
    // Carried from one object to the next, so the warning about too many objects comes once per
    // scene.
    toldFull = st.toldFull;
    if (!root) continue;
    all.created.insert(all.created.end(), st.created.begin(), st.created.end());
    all.fields.insert(all.fields.end(), st.fields.begin(), st.fields.end());
  }
  --stepDepth_;
  // Finished together and not one by one, so fields can refer to any object of the scene and the
  // first awake finds them all.
  finishBuild(all);
}

// ---- Shorthands -----------------------------------------------------------------

GameObject* find(std::string_view p) { return World::current().find(p); }
// These shorthands act on whichever world is current at the call, and the first use without one
// creates the fallback world.
GameObject* findWithTag(std::string_view t) { return World::current().findWithTag(t); }
std::vector<GameObject*> findAllWithTag(std::string_view t) { return World::current().findAllWithTag(t); }
GameObject* instantiate(const Template& t, const glm::vec3& p, const glm::quat& r, Transform* parent) {
  return World::current().instantiate(t, p, r, parent);
}
GameObject* instantiate(const GameObject& o, const glm::vec3& p, const glm::quat& r, Transform* parent) {
  return World::current().instantiate(o, p, r, parent);
}
void destroy(GameObject* o, double d) { World::current().destroy(o, d); }
void destroy(Component* c) { World::current().destroy(c); }

double Time::time() { return World::current().time(); }
double Time::deltaTime() { return World::current().deltaTime(); }
// Converted from the whole microseconds the world counts in, so 20,000 gives 0.02.
double Time::fixedDeltaTime() { return World::current().fixedStepMicros() * 1e-6; }
double Time::unscaledTime() { return World::current().unscaledTime(); }
double Time::unscaledDeltaTime() { return World::current().unscaledDeltaTime(); }
double Time::smoothDeltaTime() { return World::current().smoothDeltaTime(); }
float Time::timeScale() { return World::current().timeScale(); }
void Time::setTimeScale(float s) { World::current().setTimeScale(s); }
int64_t Time::ticks() { return World::current().ticks(); }
uint64_t Time::frameCount() { return World::current().frameCount(); }
bool Time::isMultipleOf(double p) { return World::current().isMultipleOf(p); }

}  // namespace engine
