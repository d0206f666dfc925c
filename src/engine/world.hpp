#pragma once
// The world: every loaded scene and object, the fixed-step loop, time, finds,
// instantiate / destroy and scene loading.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/component_index.hpp"
#include "engine/json.hpp"
#include "engine/object.hpp"
#include "engine/sequence.hpp"

namespace engine {

struct CodecContext;

class Scene {
 public:
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  // True while the scene is being torn down (its objects' onDestroy runs then).
  bool isUnloading() const { return unloading_; }
  // Root objects in scene-file / creation order.
  std::vector<GameObject*> rootObjects() const;

 private:
  friend class World;
  std::string name_;
  int buildIndex_ = -1;
  bool loaded_ = false;
  bool persistent_ = false;
  bool unloading_ = false;
};

// A background scene load: progress stops at 0.9 until activation is allowed.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return scene_; }

 private:
  friend class World;
  std::string scene_;
  bool additive_ = false;
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
  int framesLoading_ = 0;
};

// Services (physics, animation, audio, ...) hook into the loop through this.
class System {
 public:
  virtual ~System() = default;
  // Order among systems: lower runs first.
  virtual int order() const { return 0; }
  // At the start of every frame, before its fixed steps (input is taken in here).
  virtual void beginStep() {}
  // After every behaviour's fixedUpdate (physics integrates and reports contacts here).
  virtual void fixedStep() {}
  // After update and the frame sequences, before lateUpdate.
  virtual void frame() {}
  // After lateUpdate.
  virtual void lateFrame() {}
  // An object is about to be deleted.
  virtual void objectDestroyed(GameObject&) {}
  // A component is about to be deleted.
  virtual void componentDestroyed(Component&) {}
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // The world that free functions and Time refer to (the last one created).
  static World& current();
  static bool exists();

  // --- Loop ---------------------------------------------------------------
  // One frame: as many fixed steps as the elapsed game time allows (at most
  // maxFixedStepsPerFrame), then the frame callbacks. Real seconds in.
  void step(double realSeconds);
  // Steps frames of exactly one fixed step each.
  void stepFixedFrames(int frames);
  // Runs frames until the given game seconds have passed (tests).
  void runFor(double gameSeconds);
  int maxFixedStepsPerFrame = 8;

  // --- Time -----------------------------------------------------------------
  int64_t ticks() const { return ticks_; }
  int64_t fixedStepMicros() const { return fixedStepUs_; }
  void setFixedDeltaTime(double seconds);
  double time() const { return static_cast<double>(gameMicros()) * 1e-6; }
  int64_t gameMicros() const { return ticks_ * fixedStepUs_; }
  double deltaTime() const { return inFixedStep_ ? fixedStepUs_ * 1e-6 : deltaTime_; }
  double unscaledTime() const { return unscaledMicros_ * 1e-6; }
  int64_t unscaledMicros() const { return unscaledMicros_; }
  double unscaledDeltaTime() const { return unscaledDelta_; }
  double smoothDeltaTime() const { return smoothDelta_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s);
  uint64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }
  bool isMultipleOf(double periodSeconds) const;

  // --- Objects --------------------------------------------------------------
  GameObject* createObject(std::string name = "GameObject", Scene* scene = nullptr);
  // Active objects only unless asked; a name with '/' is a path from a root.
  GameObject* find(std::string_view nameOrPath, bool includeInactive = false) const;
  GameObject* findWithTag(std::string_view tag, bool includeInactive = false) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag, bool includeInactive = false) const;
  // The same answer written into `into` (emptied first), which keeps its room from call to call.
  void findAllWithTag(std::string_view tag, std::vector<GameObject*>& into, bool includeInactive = false) const;
  std::vector<GameObject*> allObjects(bool includeInactive = true) const;
  // The first / every component that converts to T on the objects (active
  // ones unless asked), in creation order: by object, then by component. They
  // walk only the components of the types that match.
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    const ComponentIndex::Entry* best = nullptr;
    for (const ComponentIndex::Bucket* b : typeIndex_.bucketsFor<T>())
      for (const ComponentIndex::Entry& e : b->entries) {
        if (best && !(e < *best)) break;
        if (e.object && findable(*e.object, includeInactive)) {
          best = &e;
          break;
        }
      }
    return best ? castFound<T>(best->component) : nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    const auto& buckets = typeIndex_.bucketsFor<T>();
    if (buckets.size() == 1) {
      for (const ComponentIndex::Entry& e : buckets.front()->entries)
        if (e.object && findable(*e.object, includeInactive)) out.push_back(castFound<T>(e.component));
      return out;
    }
    std::vector<const ComponentIndex::Entry*> found;
    for (const ComponentIndex::Bucket* b : buckets)
      for (const ComponentIndex::Entry& e : b->entries)
        if (e.object && findable(*e.object, includeInactive)) found.push_back(&e);
    std::sort(found.begin(), found.end(), [](const auto* a, const auto* b) { return *a < *b; });
    out.reserve(found.size());
    for (const auto* e : found) out.push_back(castFound<T>(e->component));
    return out;
  }
  // The index behind the finds by type (tests).
  const ComponentIndex& typeIndex() const { return typeIndex_; }
  size_t objectCount() const { return objects_.size(); }

  // Creates a copy of a template or of a live object; awake runs at once.
  // The copy is named "<name>(Clone)". Null (with a log line) when the
  // template does not exist.
  GameObject* instantiate(const Template& t);
  GameObject* instantiate(const Template& t, const glm::vec3& position, const glm::quat& rotation,
                          Transform* parent = nullptr);
  GameObject* instantiate(const GameObject& original);
  GameObject* instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                          Transform* parent = nullptr);
  GameObject* instantiateUnder(const Template& t, Transform* parent, bool worldPositionStays = false);
  // Builds objects from a JSON node (one object with its children).
  GameObject* build(const Json& node, Transform* parent = nullptr, Scene* scene = nullptr);

  // Takes effect at the end of the current step or frame (or after the delay,
  // in game seconds). May be called again; the object still answers reads.
  void destroy(GameObject* obj, double delaySeconds = 0);
  void destroy(Component* c);
  // The objects marked for deletion and not deleted yet: while none is, no
  // object's destroyPending() is true.
  size_t destroysPending() const { return destroysPending_; }
  void dontDestroyOnLoad(GameObject* obj);
  // Deletes everything pending now (the loop calls it; tests may too).
  void flushDestroyed();

  // --- Scenes ---------------------------------------------------------------
  // Scene list: number -> name, from resources/scenes/list.json.
  static std::vector<std::string> sceneList();
  static int sceneIndex(std::string_view name);
  // Loads a scene by name or number; replace (default) or additive. When called
  // inside a step the load happens at the end of that frame. False when the
  // scene does not exist (with a log line).
  bool loadScene(std::string_view name, bool additive = false);
  bool loadScene(int buildIndex, bool additive = false);
  static bool sceneExists(std::string_view name);
  AsyncOperation* loadSceneAsync(std::string_view name, bool additive = false);
  AsyncOperation* loadSceneAsync(int buildIndex, bool additive = false);
  Scene* activeScene() const { return active_; }
  // Makes a loaded scene the active one (objects made later go there); false,
  // and nothing changes, for no scene, one not loaded or the keep-alive scene.
  bool setActiveScene(Scene* scene);
  Scene* sceneByName(std::string_view name) const;
  // The loaded scene with this number of the scene list (null when none is).
  Scene* sceneByBuildIndex(int buildIndex) const;
  // Moves a root object and its children into a loaded scene, so they go when
  // that scene is unloaded; false, and nothing moves, for a child object, no
  // object or a scene not loaded.
  bool moveToScene(GameObject* obj, Scene* scene);
  std::vector<Scene*> loadedScenes() const;
  void unloadScene(Scene* scene);
  // A fresh empty scene made active (tests and tools).
  Scene* createScene(std::string name);

  // --- Systems --------------------------------------------------------------
  template <class S>
  S& system() {
    auto key = std::type_index(typeid(S));
    auto it = systemIndex_.find(key);
    if (it != systemIndex_.end()) return *static_cast<S*>(it->second);
    auto s = std::make_unique<S>();
    S* raw = s.get();
    addSystem(key, std::move(s));
    return *raw;
  }
  template <class S>
  S* findSystem() const {
    auto it = systemIndex_.find(std::type_index(typeid(S)));
    return it == systemIndex_.end() ? nullptr : static_cast<S*>(it->second);
  }

  // --- Internal hooks used by objects ----------------------------------------
  void tagChanged(GameObject& o, const std::string& oldTag);
  void componentAttached(Component& c) { typeIndex_.add(c); }
  // An object's behaviours now take part in more passes (hooks::*) than `before`.
  void hooksAdded(GameObject& o, uint16_t before);
  void queueStart(Behaviour* b);
  void scheduleInvoke(Behaviour* b, std::string op, double seconds);
  // Runs a callback on a behaviour, logging (never propagating) its exceptions.
  template <class F>
  void safeCall(Component* c, const char* what, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      reportException(c, what, e.what());
    } catch (...) {
      reportException(c, what, "unknown exception");
    }
  }
  void reportException(Component* c, const char* what, const char* message);
  void registerSequence(SequenceRunner* r);
  void unregisterSequence(SequenceRunner* r);
  void retireSequence(std::unique_ptr<SequenceRunner> r);
  GameObject* objectBySerial(uint64_t serial) const;

 private:
  struct BuildState;
  void addSystem(std::type_index key, std::unique_ptr<System> s);
  static bool findable(const GameObject& o, bool includeInactive) {
    return !o.destroyPending() && (includeInactive || o.activeInHierarchy());
  }
  // A found component as T: its type is known to convert.
  template <class T>
  static T* castFound(Component* c) {
    if constexpr (requires { static_cast<T*>(c); })
      return static_cast<T*>(c);
    else
      return dynamic_cast<T*>(c);
  }
  void fixedStep();
  // Calls fn on the behaviours taking part in one pass, on the objects made
  // before the object with serial `until`.
  void callBehaviours(const char* what, void (Behaviour::*fn)(), uint16_t hook, uint64_t until);
  void frame();
  void runStarts();
  void resumeSequences(WaitKind phase);
  void performSceneLoad(const std::string& name, bool additive);
  bool buildScene(const std::string& name, bool additive);
  void processTimers();
  void finishBuild(BuildState& st);
  GameObject* cloneNode(const GameObject& g, Transform* parent, Scene* scene, BuildState& st, CodecContext& ctx,
                        std::deque<Json>& fieldStore, int depth);
  void destroyNow(GameObject* obj);
  void removeFromTagIndex(GameObject& o);
  GameObject* newObject(std::string name, Scene* scene);
  // Building from scene and template JSON, one step each.
  struct NodeSource;
  GameObject* buildNode(const Json& node, Transform* parent, Scene* scene, BuildState& st, int depth);
  GameObject* buildTemplateNode(const NodeSource& src, const std::string& path, Transform* parent, Scene* scene,
                                BuildState& st, int depth);
  GameObject* newNodeObject(Transform* parent, Scene* scene, BuildState& st);
  void readNodeHeader(const NodeSource& src, GameObject& o);
  void readNodeTransform(const NodeSource& src, Transform& t);
  void readNodeComponents(const NodeSource& src, const Json& comps, GameObject& o, bool isInstance, BuildState& st);
  static const Json* sceneObjectList(const std::string& file, const Json& scene);
  void readSceneSettings(const std::string& file, const Json& scene);
  void buildSceneObjects(const std::string& file, const Json& objects, Scene* scene);
  // A copy of a template's JSON at the pose given, named "<name>(Clone)".
  GameObject* instantiateTemplate(const Template& t, const Json& j, const glm::vec3& position,
                                  const glm::quat& rotation, Transform* parent);
  void applyFields(BuildState& st);
  Json serialize(const GameObject& root) const;
  Scene* persistentScene();

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::unordered_map<uint64_t, GameObject*> bySerial_;
  // Objects by tag, each list in creation (serial) order.
  // Tags are short: eight bytes at a time, the last word read where it ends
  // (the table is never walked in order, so only the spread matters).
  struct TagHash {
    using is_transparent = void;
    static uint64_t word(const char* p) {
      uint64_t w;
      std::memcpy(&w, p, sizeof w);
      return w;
    }
    static uint64_t mix(uint64_t h, uint64_t w) {
      h = (h ^ w) * 0x9E3779B97F4A7C15ull;
      return h ^ (h >> 29);
    }
    size_t operator()(std::string_view s) const {
      const char* p = s.data();
      size_t n = s.size();
      uint64_t h = mix(0x243F6A8885A308D3ull, n);
      if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8) h = mix(h, word(p + i));
        h = mix(h, word(p + n - 8));
      } else {
        uint64_t w = 0;
        for (size_t i = 0; i < n; ++i) w |= uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
        h = mix(h, w);
      }
      return static_cast<size_t>(h);
    }
  };
  std::unordered_map<std::string, std::vector<GameObject*>, TagHash, std::equal_to<>> tagIndex_;
  mutable ComponentIndex typeIndex_;
  // The objects some behaviour of which takes part in each pass (fixedUpdate,
  // update, lateUpdate, onGui), in creation order, and a count of the changes
  // to each list (a pass that sees it move finds its place again).
  static constexpr int kPasses = 4;
  std::vector<GameObject*> passObjects_[kPasses];
  uint64_t passChanges_[kPasses] = {};
  std::vector<SequenceRunner*> resumeScratch_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  std::vector<Ref<Behaviour>> pendingStarts_;
  std::vector<std::pair<int64_t, Ref<GameObject>>> delayedDestroys_;  // game micros
  struct InvokeTimer {
    int64_t at;
    Ref<Behaviour> target;
    std::string op;
  };
  std::vector<InvokeTimer> invokes_;
  std::vector<GameObject*> destroyQueue_;
  size_t destroysPending_ = 0;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<SequenceRunner*> sequences_;
  std::vector<std::unique_ptr<SequenceRunner>> retiredSequences_;
  int resumeDepth_ = 0;
  void freeRetiredSequences();
  std::vector<std::unique_ptr<AsyncOperation>> asyncOps_;
  struct PendingLoad {
    std::string name;
    bool additive;
  };
  std::vector<PendingLoad> pendingLoads_;
  std::vector<std::unique_ptr<System>> systems_;
  std::unordered_map<std::type_index, System*> systemIndex_;

  int64_t ticks_ = 0;
  int64_t fixedStepUs_ = 20000;
  int64_t accumulatorUs_ = 0;
  int64_t unscaledMicros_ = 0;
  double deltaTime_ = 0;
  double unscaledDelta_ = 0;
  double smoothDelta_ = 0.02;
  float timeScale_ = 1.0f;
  uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
  void eraseObjects(const std::vector<GameObject*>& doomed);
  int stepDepth_ = 0;  // >0 while a step or frame runs
  uint64_t nextSerial_ = 1;
  World* previous_ = nullptr;
};

// Shorthands on the current world.
GameObject* find(std::string_view nameOrPath);
GameObject* findWithTag(std::string_view tag);
std::vector<GameObject*> findAllWithTag(std::string_view tag);
GameObject* instantiate(const Template& t, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
GameObject* instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
void destroy(GameObject* obj, double delaySeconds = 0);
void destroy(Component* c);

// Game time and the clock of the current world.
struct Time {
  static double time();
  static float timef() { return static_cast<float>(time()); }
  static double deltaTime();
  static float deltaTimef() { return static_cast<float>(deltaTime()); }
  static double fixedDeltaTime();
  static double unscaledTime();
  static double unscaledDeltaTime();
  static double smoothDeltaTime();
  static double realtimeSinceStartup() { return unscaledTime(); }
  static float timeScale();
  static void setTimeScale(float s);
  static int64_t ticks();
  static uint64_t frameCount();
  // True at a fixed step whose game time is an exact multiple of the period.
  static bool isMultipleOf(double periodSeconds);
};

}  // namespace engine
