/*
 * Parses animation clips and controllers from JSON into shared read-only objects, then plays them
 * on game objects through a state machine per animator. Parsing turns names into indexes, so
 * parameters and states must be read before the transitions that refer to them.
 * AnimationSystem::frame calls advance on registered animators that are active and ready; it runs
 * a pending enter hook, moves time, applies the pose, fires events, calls update hooks and last
 * looks for a transition. Hooks, events and activation can run other code, so a serial number
 * raised by enterState tells the steps in progress when to stop.
 */
#include "engine/animation.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/resources.hpp"

namespace engine {

// --- Clips ----------------------------------------------------------------------

namespace {

// Booleans count as numbers, true as 1 and false as 0, which lets active keys and parameter
// defaults use either form. Infinite and NaN values are refused, so later time arithmetic starts
// from finite input.
bool parseNumber(const Json& j, double& out) {
  if (j.is_boolean()) return out = j.get<bool>() ? 1.0 : 0.0, true;
  if (!j.is_number()) return false;
  out = j.get<double>();
  return std::isfinite(out);
}

// [[t, x, y, z], ...] -> three curves with automatic tangents.
bool parseVectorKeys(const Json& keys, std::array<std::optional<Curve>, 3>& out, std::string& error) {
  // The comma form used by the parsers here sets the error text first and then returns the value
  // after the comma.
  if (!keys.is_array()) return error = "vector keys must be an array", false;
  std::array<Curve, 3> curves;
  for (const Json& k : keys) {
    if (!k.is_array() || k.size() != 4) return error = "a vector key is [time, x, y, z]", false;
    double v[4];
    for (size_t i = 0; i < 4; ++i)
      if (!parseNumber(k[i], v[i])) return error = "a vector key holds numbers only", false;
    // One key feeds all three axes at the same time: [2, 1, 5, 0] adds (2, 1) to x, (2, 5) to y
    // and (2, 0) to z.
    for (size_t c = 0; c < 3; ++c) curves[c].addKey(static_cast<float>(v[0]), static_cast<float>(v[c + 1]));
  }
  // The output is written only after every key has parsed, so a failure leaves it as it was.
  // Success replaces all three axes, including one set earlier by a single-axis track.
  for (size_t c = 0; c < 3; ++c) out[c] = std::move(curves[c]);
  return true;
}

// Active keys: [[t, 0|1|true|false], ...], stepped.
bool parseActiveKeys(const Json& keys, Curve& out, std::string& error) {
  if (!keys.is_array()) return error = "active keys must be an array", false;
  std::vector<Keyframe> ks;
  for (const Json& k : keys) {
    double t = 0, v = 0;
    if (!k.is_array() || k.size() != 2 || !parseNumber(k[0], t) || !parseNumber(k[1], v))
      return error = "an active key is [time, on]", false;
    ks.push_back(Keyframe{static_cast<float>(t), static_cast<float>(v), 0, 0, false});
  }
  out = Curve(std::move(ks));
  return true;
}

// Latest end time over the curves that are present, and never below 0. AnimationClip::parse uses
// it to derive a length when none is given.
float trackEnd(const AnimationTrack& t) {
  float end = 0.0f;
  auto take = [&](const std::optional<Curve>& c) {
    if (c) end = std::max(end, c->endTime());
  };
  for (size_t i = 0; i < 3; ++i) {
    take(t.position[i]);
    take(t.rotation[i]);
    take(t.scale[i]);
  }
  take(t.active);
  return end;
}

}  // namespace

// Returns null with the error text set on the first problem, so a caller never receives a
// half-read clip.
std::shared_ptr<const AnimationClip> AnimationClip::parse(const Json& j, std::string name, std::string& error) {
  if (!j.is_object()) return error = "a clip must be an object", nullptr;
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) return error = "\"loop\" must be true or false", nullptr;
    clip->loop = j["loop"].get<bool>();
  }
  const Json* tracks = j.contains("tracks") ? &j["tracks"] : nullptr;
  if (tracks && !tracks->is_array()) return error = "\"tracks\" must be an array", nullptr;
  float end = 0.0f;
  if (tracks) {
    for (const Json& tj : *tracks) {
      if (!tj.is_object() || !tj.contains("property") || !tj["property"].is_string() || !tj.contains("keys"))
        return error = "a track needs \"property\" and \"keys\"", nullptr;
      // A missing or non-string path becomes the empty path, which enterState binds to the
      // animator's own transform.
      std::string path = tj.contains("path") && tj["path"].is_string() ? tj["path"].get<std::string>() : "";
      // Entries with the same path are merged into one track. Each path then gets one binding, and
      // its position, rotation, scale and active curves are applied together.
      auto it = std::find_if(clip->tracks.begin(), clip->tracks.end(), [&](auto& t) { return t.path == path; });
      if (it == clip->tracks.end()) {
        clip->tracks.push_back(AnimationTrack{});
        clip->tracks.back().path = path;
        // push_back may move the vector's storage, so the iterator is taken again before a
        // reference is made from it.
        it = clip->tracks.end() - 1;
      }
      AnimationTrack& track = *it;
      const std::string prop = tj["property"].get<std::string>();
      const Json& keys = tj["keys"];
      std::string base = prop, comp;
      // The name is split at the first dot: "position.x" gives base "position" and component "x",
      // while plain "position" leaves the component empty and means all three axes.
      if (auto dot = prop.find('.'); dot != std::string::npos) {
        base = prop.substr(0, dot);
        comp = prop.substr(dot + 1);
      }
      std::array<std::optional<Curve>, 3>* vec = nullptr;
      if (base == "position") vec = &track.position;
      else if (base == "rotation") vec = &track.rotation;
      else if (base == "scale") vec = &track.scale;
      if (base == "active" && comp.empty()) {
        Curve c;
        if (!parseActiveKeys(keys, c, error)) return nullptr;
        track.active = std::move(c);
      } else if (vec && comp.empty()) {
        if (!parseVectorKeys(keys, *vec, error)) return nullptr;
      } else if (vec && (comp == "x" || comp == "y" || comp == "z")) {
        // A single axis is read by the general curve codec instead of the [time, x, y, z] form.
        // The letter gives the slot, x to 0, y to 1 and z to 2, and the other two axes keep what
        // they had.
        Curve c;
        CodecContext ctx;
        if (!Codec<Curve>::decode(keys, c, ctx)) return error = prop + ": " + ctx.error, nullptr;
        (*vec)[static_cast<size_t>(comp[0] - 'x')] = std::move(c);
      } else {
        return error = "unknown track property \"" + prop + "\"", nullptr;
      }
    }
    for (auto& t : clip->tracks) end = std::max(end, trackEnd(t));
  }
  if (j.contains("events")) {
    if (!j["events"].is_array()) return error = "\"events\" must be an array", nullptr;
    for (const Json& ej : j["events"]) {
      double t = 0;
      if (!ej.is_object() || !ej.contains("time") || !parseNumber(ej["time"], t) || !ej.contains("function") ||
          !ej["function"].is_string())
        return error = "an event needs \"time\" and \"function\"", nullptr;
      AnimationEvent e;
      e.time = static_cast<float>(t);
      e.function = ej["function"].get<std::string>();
      if (ej.contains("argument")) e.argument = ej["argument"];
      clip->events.push_back(std::move(e));
      end = std::max(end, e.time);
    }
    // fireEvents walks this list in order, so sorting by time gives the firing order. The stable
    // sort keeps events with equal times in the order they were written.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (auto& e : clip->events) end = std::max(end, e.time);
  }
  if (j.contains("length")) {
    double len = 0;
    // Zero must be refused because applyPose and fireEvents divide by the length.
    if (!parseNumber(j["length"], len) || len <= 0) return error = "\"length\" must be a positive number", nullptr;
    clip->length = static_cast<float>(len);
  } else {
    // Without an explicit length the latest key or event decides: keys up to 1.5 and an event at 2
    // give 2. If nothing lies after time 0, the length is 1, which keeps the divisor positive.
    clip->length = end > 0.0f ? end : 1.0f;
  }
  return clip;
}

// --- Controllers ----------------------------------------------------------------

int AnimatorController::stateIndex(std::string_view n) const {
  // The returned position is what transitions and the animator store, so states must not be
  // reordered once transitions have been parsed. An unknown name gives -1.
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::parameterIndex(std::string_view n) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == n) return static_cast<int>(i);
  return -1;
}

namespace {

bool parseParamType(const std::string& s, AnimatorParameterType& t) {
  if (s == "float") t = AnimatorParameterType::Float;
  else if (s == "int" || s == "integer") t = AnimatorParameterType::Int;
  else if (s == "bool") t = AnimatorParameterType::Bool;
  else if (s == "trigger") t = AnimatorParameterType::Trigger;
  else return false;
  return true;
}

// Accepts an array such as ["speed", ">", 0.5], the short form ["grounded"], or an object with
// "parameter", "mode" and "value". The name is resolved to an index here, so the controller's
// parameters must already be filled.
bool parseCondition(const Json& j, const AnimatorController& c, AnimatorCondition& out, std::string& error) {
  using Mode = AnimatorCondition::Mode;
  std::string name, mode;
  const Json* value = nullptr;
  if (j.is_array() && !j.empty() && j.size() <= 3 && j[0].is_string()) {
    name = j[0].get<std::string>();
    if (j.size() >= 2) {
      if (!j[1].is_string()) return error = "a condition's mode is a word", false;
      mode = j[1].get<std::string>();
    }
    if (j.size() == 3) value = &j[2];
  } else if (j.is_object() && j.contains("parameter") && j["parameter"].is_string()) {
    name = j["parameter"].get<std::string>();
    if (j.contains("mode") && j["mode"].is_string()) mode = j["mode"].get<std::string>();
    if (j.contains("value")) value = &j["value"];
  } else {
    return error = "a condition is [parameter, mode, value]", false;
  }
  out.parameter = c.parameterIndex(name);
  if (out.parameter < 0) return error = "condition on unknown parameter \"" + name + "\"", false;
  const auto type = c.parameters[static_cast<size_t>(out.parameter)].type;
  // A condition without a mode means that the parameter must be set.
  if (mode.empty() || mode == "true" || mode == "if") out.mode = Mode::If;
  else if (mode == "false" || mode == "ifNot") out.mode = Mode::IfNot;
  else if (mode == "equals" || mode == "==") out.mode = Mode::Equals;
  else if (mode == "notEquals" || mode == "!=") out.mode = Mode::NotEquals;
  else if (mode == "greater" || mode == ">") out.mode = Mode::Greater;
  else if (mode == "less" || mode == "<") out.mode = Mode::Less;
  else return error = "unknown condition mode \"" + mode + "\"", false;
  // The parameter's type limits the modes: a trigger takes only If, a bool takes If or IfNot, and
  // float and int need one of the four comparisons. Checking here lets conditionsHold evaluate
  // without looking at types.
  const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
  if (flag && out.mode != Mode::If && !(type == AnimatorParameterType::Bool && out.mode == Mode::IfNot))
    return error = "\"" + name + "\" takes no comparison", false;
  if (!flag && (out.mode == Mode::If || out.mode == Mode::IfNot))
    return error = "\"" + name + "\" needs a comparison and a number", false;
  // A value given for a bool or trigger is ignored; for numbers it is required and becomes the
  // threshold.
  if (!flag) {
    if (!value || !parseNumber(*value, out.threshold)) return error = "\"" + name + "\" needs a number", false;
  }
  return true;
}

// Guards the map below, not the parsing. Two threads may therefore parse the same controller at
// once, and the later store stays in the map.
std::mutex cacheMutex;
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;

}  // namespace

namespace {

using ClipTable = std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>;

// Accepts the short form, where the value is just the type name, or an object with "type" and an
// optional "default".
bool parseParameter(const std::string& name, const Json& v, AnimatorParameter& p, std::string& error) {
  p.name = name;
  std::string type;
  if (v.is_string()) {
    type = v.get<std::string>();
  } else if (v.is_object() && v.contains("type") && v["type"].is_string()) {
    type = v["type"].get<std::string>();
    if (v.contains("default") && !parseNumber(v["default"], p.defaultValue))
      return error = "parameter \"" + p.name + "\": default must be a number", false;
  } else {
    return error = "parameter \"" + p.name + "\" needs a type", false;
  }
  if (!parseParamType(type, p.type)) return error = "parameter \"" + p.name + "\": unknown type " + type, false;
  // Values of every type are kept as doubles, so the default is brought into its type's range
  // here: an int of 2.9 becomes 2 and -2.9 becomes -2, while any non-zero bool or trigger becomes
  // 1.
  if (p.type == AnimatorParameterType::Int) p.defaultValue = std::trunc(p.defaultValue);
  if (p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger)
    p.defaultValue = p.defaultValue != 0 ? 1 : 0;
  return true;
}

bool parseParameters(const Json& j, AnimatorController& c, std::string& error) {
  if (!j.contains("parameters")) return true;
  const Json& ps = j["parameters"];
  if (!ps.is_object()) return error = "\"parameters\" must be an object", false;
  for (auto it = ps.begin(); it != ps.end(); ++it) {
    AnimatorParameter p;
    if (!parseParameter(it.key(), it.value(), p, error)) return false;
    // The position in this vector is the parameter's index, shared by the conditions and by each
    // animator's own array of values.
    c.parameters.push_back(std::move(p));
  }
  return true;
}

// The clips written inside the controller, by name.
bool parseClips(const Json& j, ClipTable& clips, std::string& error) {
  if (!j.contains("clips")) return true;
  if (!j["clips"].is_object()) return error = "\"clips\" must be an object", false;
  for (auto it = j["clips"].begin(); it != j["clips"].end(); ++it) {
    auto clip = AnimationClip::parse(it.value(), it.key(), error);
    // The clip's name is put in front of the inner message, so a nested error still tells where it
    // arose.
    if (!clip) return error = "clip \"" + it.key() + "\": " + error, false;
    clips[it.key()] = std::move(clip);
  }
  return true;
}

// A state's clip: a name of the controller's clips or of a clip file, or a clip written in place.
bool parseStateClip(const Json& cj, const ClipTable& clips, AnimatorState& s, std::string& error) {
  if (cj.is_string()) {
    const std::string cname = cj.get<std::string>();
    // A clip defined inside the controller wins over a clip file of the same name, and states
    // naming it share one object.
    if (auto f = clips.find(cname); f != clips.end()) {
      s.clip = f->second;
      return true;
    }
    // The path check comes before the read, so an unsafe name is never opened and is reported as a
    // missing clip. The name is used as it stands, without the "animations/" prefix that load adds
    // for controllers.
    const Json* file = Resources::isSafePath(cname) ? Resources::json(cname) : nullptr;
    if (!file) return error = "state \"" + s.name + "\": no clip \"" + cname + "\"", false;
    // A clip file is parsed again for each state that names it, so those states hold separate clip
    // objects.
    s.clip = AnimationClip::parse(*file, cname, error);
    if (!s.clip) return error = "clip \"" + cname + "\": " + error, false;
    return true;
  }
  if (cj.is_object()) {
    s.clip = AnimationClip::parse(cj, s.name, error);
    if (!s.clip) return error = "state \"" + s.name + "\": " + error, false;
    return true;
  }
  return error = "state \"" + s.name + "\": \"clip\" is a name or a clip", false;
}

bool parseStates(const Json& j, const ClipTable& clips, AnimatorController& c, std::string& error) {
  // An animator always enters some state of its controller, so an empty set is an error. A state
  // without a clip is allowed; it has no pose and no events, only hooks and transitions.
  if (!j.contains("states") || !j["states"].is_object() || j["states"].empty())
    return error = "\"states\" must name at least one state", false;
  for (auto it = j["states"].begin(); it != j["states"].end(); ++it) {
    AnimatorState s;
    s.name = it.key();
    const Json& sj = it.value();
    if (!sj.is_object()) return error = "state \"" + s.name + "\" must be an object", false;
    if (sj.contains("clip") && !parseStateClip(sj["clip"], clips, s, error)) return false;
    if (sj.contains("speed")) {
      double sp = 1;
      if (!parseNumber(sj["speed"], sp)) return error = "state \"" + s.name + "\": speed must be a number", false;
      s.speed = static_cast<float>(sp);
    }
    c.states.push_back(std::move(s));
  }
  return true;
}

bool parseDefaultState(const Json& j, AnimatorController& c, std::string& error) {
  if (!j.contains("defaultState")) return true;
  if (!j["defaultState"].is_string()) return error = "\"defaultState\" must be a state name", false;
  // The name is looked up among states already parsed, so this must run after parseStates.
  c.defaultState = c.stateIndex(j["defaultState"].get<std::string>());
  if (c.defaultState < 0) return error = "no default state \"" + j["defaultState"].get<std::string>() + "\"", false;
  return true;
}

// One transition; false on an error, true with keep = false for one that could never fire.
bool parseTransition(const Json& tj, const AnimatorController& c, AnimatorTransition& t, bool& keep,
                     std::string& error) {
  if (!tj.is_object() || !tj.contains("from") || !tj.contains("to") || !tj["from"].is_string() || !tj["to"].is_string())
    return error = "a transition needs \"from\" and \"to\"", false;
  const std::string from = tj["from"].get<std::string>(), to = tj["to"].get<std::string>();
  // "any" and "*" are tested before the state names and stored as -1, so a state with one of these
  // names cannot be used as a source.
  t.from = (from == "any" || from == "*") ? -1 : c.stateIndex(from);
  if (t.from < 0 && from != "any" && from != "*") return error = "transition from unknown state \"" + from + "\"", false;
  t.to = c.stateIndex(to);
  if (t.to < 0) return error = "transition to unknown state \"" + to + "\"", false;
  if (tj.contains("conditions")) {
    if (!tj["conditions"].is_array()) return error = "\"conditions\" must be an array", false;
    for (const Json& cj : tj["conditions"]) {
      AnimatorCondition cond;
      if (!parseCondition(cj, c, cond, error)) return error = from + " -> " + to + ": " + error, false;
      t.conditions.push_back(cond);
    }
  }
  if (tj.contains("exitTime")) {
    double e = 0;
    if (!parseNumber(tj["exitTime"], e) || e < 0) return error = from + " -> " + to + ": bad exitTime", false;
    t.exitTime = static_cast<float>(e);
  }
  if (tj.contains("canTransitionToSelf") && tj["canTransitionToSelf"].is_boolean())
    t.canTransitionToSelf = tj["canTransitionToSelf"].get<bool>();
  // exitTime is tested for presence, not for value, so an exit time of 0 is enough to keep the
  // transition.
  keep = !t.conditions.empty() || t.exitTime;
  if (!keep)
    logWarning("animation ", c.name, ": transition ", from, " -> ", to, " has no condition and no exit time; ignored");
  return true;
}

bool parseTransitions(const Json& j, AnimatorController& c, std::string& error) {
  if (!j.contains("transitions")) return true;
  if (!j["transitions"].is_array()) return error = "\"transitions\" must be an array", false;
  for (const Json& tj : j["transitions"]) {
    AnimatorTransition t;
    bool keep = false;
    if (!parseTransition(tj, c, t, keep, error)) return false;
    if (!keep) continue;
    // The index is taken just before the push and so equals the slot the transition will get.
    // Dropped ones use no slot: if the second of three is dropped, the third gets index 1. The
    // order of these lists is the order in which takeTransition tries them.
    int index = static_cast<int>(c.transitions.size());
    if (t.from < 0) c.anyStateTransitions.push_back(index);
    else c.states[static_cast<size_t>(t.from)].transitions.push_back(index);
    c.transitions.push_back(std::move(t));
  }
  return true;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::parse(const Json& j, std::string name,
                                                                    std::string& error) {
  if (!j.is_object()) return error = "a controller must be an object", nullptr;
  auto c = std::make_shared<AnimatorController>();
  c->name = std::move(name);
  ClipTable clips;
  // The order matters and the || chain stops at the first failure: states look up clips, the
  // default state looks up states, and transitions look up both states and parameters.
  if (!parseParameters(j, *c, error) || !parseClips(j, clips, error) || !parseStates(j, clips, *c, error) ||
      !parseDefaultState(j, *c, error) || !parseTransitions(j, *c, error))
    return nullptr;
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::load(std::string_view name) {
  // The resource root is part of the key, so the same name under another root is a separate entry.
  const std::string key = Resources::root() + "|" + std::string(name);
  {
    // The lock is held only for the lookup and taken again for the store, which leaves file
    // reading and parsing outside it.
    std::lock_guard lock(cacheMutex);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
  }
  std::shared_ptr<const AnimatorController> result;
  std::string path = "animations/" + std::string(name);
  if (!Resources::isSafePath(path)) {
    logError("animation controller \"", name, "\": not a valid resource name");
  } else if (const Json* j = Resources::json(path)) {
    std::string error;
    result = parse(*j, std::string(name), error);
    if (!result) logError("animation controller \"", name, "\": ", error);
  } else {
    logError("animation controller \"", name, "\": resources/", path, ".json is missing or malformed");
  }
  std::lock_guard lock(cacheMutex);
  // Failures are stored too, as null. A missing or broken controller is reported once and then
  // returns null quickly until clearCache is called.
  cache[key] = result;
  return result;
}

void AnimatorController::clearCache() {
  std::lock_guard lock(cacheMutex);
  // Only the map's references are dropped. Animators that already hold a controller share its
  // ownership and keep playing it.
  cache.clear();
}

// --- Animator -------------------------------------------------------------------

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
  ctrl_ = std::move(c);
  // Keeps the name field in step with the object. A null controller leaves the name alone, and
  // restart then loads by that name if it is not empty.
  if (ctrl_) controller = ctrl_->name;
  restart();
}

void Animator::onAttach() {
  if (!ctrl_ && !controller.empty()) ctrl_ = AnimatorController::load(controller);
  // Registration makes AnimationSystem::frame drive this animator. No state is entered here; that
  // is left to restart.
  gameObject().world().system<AnimationSystem>().add(this);
}

void Animator::onActiveChanged(bool active) {
  Behaviour::onActiveChanged(active);
  // Becoming active again starts from the default state with default parameters; the earlier state
  // and time are not resumed.
  if (active) restart();
}

void Animator::resetParameters() {
  rt_.v.params.clear();
  if (!ctrl_) return;
  // Values are pushed in the controller's order, because conditions index this array with the
  // controller's parameter indexes.
  for (const auto& p : ctrl_->parameters) rt_.v.params.push_back(p.defaultValue);
}

void Animator::restart() {
  if (!ctrl_ && !controller.empty()) ctrl_ = AnimatorController::load(controller);
  resetParameters();
  if (!ctrl_) {
    rt_.v.state = -1;
    return;
  }
  // No exit hook runs for the state being left, and the enter hook is put off until the next
  // advance.
  enterState(ctrl_->defaultState, 0.0f, false);
}

// Makes a state current and prepares what the next advance needs. Exit hooks are the caller's job
// and must run before this, while the old state is still current.
void Animator::enterState(int index, float normalizedTime, bool runHooksNow) {
  Runtime& r = rt_.v;
  const AnimatorState& s = ctrl_->states[static_cast<size_t>(index)];
  r.state = index;
  // The start is given as a fraction of the state's length: 0.5 in a 2-second state starts at 1
  // second. A non-finite value starts at 0.
  r.time = std::isfinite(normalizedTime) ? static_cast<double>(normalizedTime) * s.length() : 0.0;
  r.firstAdvance = true;
  // Every entry gets a new number, even into the same state, so loops that remembered the old one
  // can tell that they are out of date.
  ++r.serial;
  r.bindings.clear();
  if (s.clip) {
    for (const auto& track : s.clip->tracks) {
      Binding b;
      Transform* t = track.path.empty() ? &transform() : transform().find(track.path);
      if (t) {
        b.target = &t->gameObject();
        // The pose at entry is kept so that an axis without a curve holds this value. With only
        // position.x animated, y and z stay as they were when the state began.
        b.basePosition = t->localPosition();
        b.baseEuler = t->localEulerAngles();
        b.baseScale = t->localScale();
      } else if (!r.missingPathLogged.contains(track.path)) {
        // Remembering the path limits the warning to once per missing child, however often the
        // state is entered.
        r.missingPathLogged.insert(track.path);
        logWarning("animation ", ctrl_->name, " on ", gameObject().name(), ": no child \"", track.path, "\"");
      }
      // A binding is added even when no target was found, because applyPose pairs tracks and
      // bindings by index.
      r.bindings.push_back(std::move(b));
    }
  }
  if (runHooksNow) {
    // Cleared before the hooks run, so a hook that calls play sees a state whose enter has already
    // been announced.
    r.pendingEnter = -1;
    callHooks(index, 0);
  } else {
    r.pendingEnter = index;
  }
}

bool Animator::play(std::string_view state, float normalizedTime) {
  if (!ctrl_ && !controller.empty()) restart();
  int index = ctrl_ ? ctrl_->stateIndex(state) : -1;
  if (index < 0) {
    logWarning("animator on ", gameObject().name(), ": no state \"", state, "\"");
    return false;
  }
  Runtime& r = rt_.v;
  // While an enter hook is still pending, nobody has been told about the current state. Its exit
  // hook is therefore skipped and the new state's enter is deferred as well: restart followed by
  // play("run") announces only "run".
  const bool pending = r.pendingEnter >= 0;
  if (r.state >= 0 && !pending) callHooks(r.state, 2);
  enterState(index, normalizedTime, !pending);
  return true;
}

// Shared lookup for the setters and getters. It returns the index only if the name exists and the
// type matches, otherwise -1 with a warning; without a controller it fails silently.
int Animator::param(std::string_view name, AnimatorParameterType type, const char* what) const {
  int i = ctrl_ ? ctrl_->parameterIndex(name) : -1;
  // The size test covers a controller that is loaded while resetParameters has not yet filled the
  // values.
  if (i < 0 || static_cast<size_t>(i) >= rt_.v.params.size()) {
    if (ctrl_) logWarning("animator on ", gameObject().name(), ": ", what, " of unknown parameter \"", name, "\"");
    return -1;
  }
  if (ctrl_->parameters[static_cast<size_t>(i)].type != type) {
    logWarning("animator on ", gameObject().name(), ": \"", name, "\" is not a ", what, " parameter");
    return -1;
  }
  return i;
}

void Animator::setTrigger(std::string_view name) {
  // The trigger stays set across frames until a transition using it is taken, resetTrigger clears
  // it or a restart resets the parameters.
  if (int i = param(name, AnimatorParameterType::Trigger, "trigger"); i >= 0) rt_.v.params[static_cast<size_t>(i)] = 1;
}
void Animator::resetTrigger(std::string_view name) {
  if (int i = param(name, AnimatorParameterType::Trigger, "trigger"); i >= 0) rt_.v.params[static_cast<size_t>(i)] = 0;
}
void Animator::setBool(std::string_view name, bool v) {
  if (int i = param(name, AnimatorParameterType::Bool, "bool"); i >= 0) rt_.v.params[static_cast<size_t>(i)] = v ? 1 : 0;
}
void Animator::setInteger(std::string_view name, int v) {
  if (int i = param(name, AnimatorParameterType::Int, "int"); i >= 0) rt_.v.params[static_cast<size_t>(i)] = v;
}
void Animator::setFloat(std::string_view name, float v) {
  // NaN would fail Greater, Less and Equals but satisfy NotEquals, so non-finite values are kept
  // out of the conditions.
  if (!std::isfinite(v)) {
    logWarning("animator on ", gameObject().name(), ": ", name, " set to a non-finite value; ignored");
    return;
  }
  if (int i = param(name, AnimatorParameterType::Float, "float"); i >= 0) rt_.v.params[static_cast<size_t>(i)] = v;
}
bool Animator::getBool(std::string_view name) const {
  int i = param(name, AnimatorParameterType::Bool, "bool");
  return i >= 0 && rt_.v.params[static_cast<size_t>(i)] != 0;
}
int Animator::getInteger(std::string_view name) const {
  int i = param(name, AnimatorParameterType::Int, "int");
  return i >= 0 ? static_cast<int>(rt_.v.params[static_cast<size_t>(i)]) : 0;
}
float Animator::getFloat(std::string_view name) const {
  int i = param(name, AnimatorParameterType::Float, "float");
  return i >= 0 ? static_cast<float>(rt_.v.params[static_cast<size_t>(i)]) : 0.0f;
}
bool Animator::hasParameter(std::string_view name) const { return ctrl_ && ctrl_->parameterIndex(name) >= 0; }

bool Animator::isInState(std::string_view state) const {
  return ctrl_ && rt_.v.state >= 0 && ctrl_->states[static_cast<size_t>(rt_.v.state)].name == state;
}

const std::string& Animator::currentStateName() const {
  // The function returns a reference, so the empty result needs a string that outlives the call.
  static const std::string none;
  return ctrl_ && rt_.v.state >= 0 ? ctrl_->states[static_cast<size_t>(rt_.v.state)].name : none;
}

float Animator::normalizedTime() const {
  if (!ctrl_ || rt_.v.state < 0) return 0.0f;
  // The result is not wrapped at 1: 5 seconds into a looping 2-second state gives 2.5, halfway
  // through the third loop.
  return static_cast<float>(rt_.v.time / ctrl_->states[static_cast<size_t>(rt_.v.state)].length());
}

void Animator::addStateHooks(std::string state, StateHooks hooks, Component* owner) {
  Runtime::Hook h;
  h.state = std::move(state);
  h.hooks = std::move(hooks);
  h.owner = owner;
  // Records that an owner was given, so callHooks can tell a hook that never had one from a hook
  // whose owner is gone, and skip only the latter.
  h.owned = owner != nullptr;
  rt_.v.hooks.push_back(std::move(h));
}

void Animator::clearStateHooks(Component* owner) {
  // Hooks added without an owner are never removed here.
  std::erase_if(rt_.v.hooks, [&](const Runtime::Hook& h) { return h.owned && h.owner == owner; });
}

// Runs the matching hooks of one state; which is 0 for enter, 1 for update and 2 for exit.
void Animator::callHooks(int state, int which) {
  if (!ctrl_ || state < 0) return;
  // Copied, because a hook may replace the controller that owns the string.
  const std::string name = ctrl_->states[static_cast<size_t>(state)].name;
  const uint64_t serial = rt_.v.serial;
  // Hooks added during the calls wait for the next round. The second bound in the loop covers
  // hooks being removed meanwhile.
  const size_t n = rt_.v.hooks.size();
  for (size_t i = 0; i < n && i < rt_.v.hooks.size(); ++i) {
    auto& h = rt_.v.hooks[i];
    if (h.state != name || (h.owned && !h.owner)) continue;
    // The function is copied before the call, since a hook that adds another can move the vector
    // and leave h dangling.
    std::function<void(Animator&)> fn = which == 0 ? h.hooks.enter : which == 1 ? h.hooks.update : h.hooks.exit;
    if (!fn) continue;
    gameObject().world().safeCall(this, "animation state hook", [&] { fn(*this); });
    // An exit hook always lets the switch go on; the others stop at a state change.
    if (which != 2 && !stillRunning(serial)) return;
  }
}

// True while the state entry identified by serial is still current and the animator can go on. It
// is asked after each step that may run outside code, because indexes, references and bindings may
// be stale if it is false.
bool Animator::stillRunning(uint64_t serial) const {
  return rt_.v.serial == serial && enabled() && gameObject().activeInHierarchy() && !gameObject().destroyPending();
}

void Animator::callOperation(const AnimationEvent& e) {
  GameObject& o = gameObject();
  int n = 0;
  // The called operation may add or remove components, so the list is read again on each step, and
  // ones added meanwhile are not called for this event.
  const size_t count = o.components().size();
  for (size_t i = 0; i < count && i < o.components().size(); ++i) {
    Component* c = o.components()[i].get();
    if (!c->isBehaviour()) continue;
    const TypeInfo* ti = c->typeInfo();
    const Operation* op = ti ? ti->operation(e.function) : nullptr;
    if (!op) continue;
    // Every behaviour on the object that has the operation is called, not just the first one.
    ++n;
    o.world().safeCall(c, "animation event", [&] { op->call(*c, e.argument); });
  }
  if (n == 0 && !rt_.v.missingEventLogged.contains(e.function)) {
    rt_.v.missingEventLogged.insert(e.function);
    logWarning("animation event \"", e.function, "\" of ", ctrl_ ? ctrl_->name : std::string("?"), " on ", o.name(),
               ": no behaviour has this operation");
  }
}

void Animator::fireEvents(double from, double to, uint64_t serial) {
  const AnimatorState& s = ctrl_->states[static_cast<size_t>(rt_.v.state)];
  if (!s.clip || s.clip->events.empty() || to < from) return;
  const double len = s.clip->length;
  // The window is open at the start and closed at the end, so an event on a frame boundary fires
  // once: steps 0.4 to 0.5 and 0.5 to 0.6 fire an event at 0.5 only in the first.
  const bool inclusive = from <= 0.0;  // the very start of a state fires time-0 events
  auto passed = [&](double t) { return (inclusive ? t >= from : t > from) && t <= to; };
  if (!s.clip->loop) {
    for (const auto& e : s.clip->events) {
      // With an explicit length shorter than the last event, events beyond it do not fire in a
      // clip that does not loop.
      if (!passed(e.time) || e.time > len) continue;
      callOperation(e);
      if (!stillRunning(serial)) return;
    }
    return;
  }
  // Looping: each event once per loop passed (at most 64 loops in one frame).
  double firstLoop = std::floor(std::max(from, 0.0) / len);
  double lastLoop = std::floor(to / len);
  // Example with length 2 and a step from 1.5 to 4.5: loops 0 to 2 are visited, and an event at
  // 0.5 fires for 2.5 and 4.5. When more than 64 loops were passed, the oldest are skipped.
  firstLoop = std::max(firstLoop, lastLoop - 63);
  for (double k = firstLoop; k <= lastLoop; ++k) {
    for (const auto& e : s.clip->events) {
      // An event later than an explicit length is also pulled back to the loop's end: with length
      // 2, an event at 3 fires at 2, 4 and 6.
      if (e.time >= len && e.time > 0) {
        // An event at the clip's end belongs to the end of each loop.
        if (!passed((k + 1) * len)) continue;
      } else if (!passed(k * len + e.time)) {
        continue;
      }
      callOperation(e);
      if (!stillRunning(serial)) return;
    }
  }
}

void Animator::applyPose(double clipTime) {
  const AnimatorState& s = ctrl_->states[static_cast<size_t>(rt_.v.state)];
  if (!s.clip) return;
  const AnimationClip& clip = *s.clip;
  const double len = clip.length;
  double loops = 0;
  double t = clipTime;
  if (clip.loop) {
    // Splits the time into whole loops and a remainder: 5 seconds of a 2-second clip gives 2 loops
    // and time 1. At exactly 4 the time is 0, so a looping clip shows its start there, while other
    // clips hold their last pose.
    loops = std::floor(clipTime / len);
    t = clipTime - loops * len;
  } else {
    t = std::clamp(clipTime, 0.0, len);
  }
  const float tf = static_cast<float>(t);
  const uint64_t serial = rt_.v.serial;
  for (size_t i = 0; i < clip.tracks.size() && i < rt_.v.bindings.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    Binding& b = rt_.v.bindings[i];
    GameObject* target = b.target.get();
    // The child was missing at entry or has gone since; its track is skipped and the others go on.
    if (!target) continue;
    Transform& tr = target->transform();
    const bool root = track.path.empty();
    // Replaces only the axes that have a curve and keeps the base for the rest. The flag tells
    // whether any curve exists, so untouched properties are not written at all.
    auto eval = [&](const std::array<std::optional<Curve>, 3>& curves, glm::vec3 base, float at, bool& any) {
      for (size_t c = 0; c < 3; ++c)
        if (curves[c]) {
          base[static_cast<int>(c)] = curves[c]->evaluate(at);
          any = true;
        }
      return base;
    };
    bool hasPos = false, hasRot = false, hasScale = false;
    glm::vec3 pos = eval(track.position, b.basePosition, tf, hasPos);
    glm::vec3 euler = eval(track.rotation, b.baseEuler, tf, hasRot);
    glm::vec3 scale = eval(track.scale, b.baseScale, tf, hasScale);
    // With root motion the animator's own object moves by the change since the last pose instead
    // of jumping to the curve's value, so movement from other code is kept. Children are still set
    // directly.
    if (root && applyRootMotion && (hasPos || hasRot)) {
      bool unused = false;
      // The first pose only records a reference point, as there is no earlier one to measure from,
      // and so produces no motion.
      const int wraps = b.rootStarted ? static_cast<int>(loops - b.lastLoop) : 0;
      if (hasPos) {
        glm::vec3 delta(0.0f);
        if (wraps > 0) {
          glm::vec3 end = eval(track.position, b.basePosition, static_cast<float>(len), unused);
          glm::vec3 start = eval(track.position, b.basePosition, 0.0f, unused);
          // Adds the rest of the old loop, the full loops between and the part of the new one. If
          // x runs from 0 to 4, was 3 and is now 1, one wrap gives (4 - 3) + 0 + (1 - 0) = 2,
          // where a plain difference would give -2.
          delta = (end - b.lastRootPosition) + (end - start) * static_cast<float>(wraps - 1) + (pos - start);
        } else if (b.rootStarted) {
          delta = pos - b.lastRootPosition;
        }
        tr.setLocalPosition(tr.localPosition() + delta);
        b.lastRootPosition = pos;
      }
      if (hasRot) {
        glm::quat q = eulerToQuat(euler);
        glm::quat delta(1.0f, 0.0f, 0.0f, 0.0f);
        if (wraps > 0) {
          glm::quat end = eulerToQuat(eval(track.rotation, b.baseEuler, static_cast<float>(len), unused));
          glm::quat start = eulerToQuat(eval(track.rotation, b.baseEuler, 0.0f, unused));
          // The right factor acts first: it turns from the last rotation to the clip's end, then
          // the left one turns from the clip's start to the current rotation.
          delta = (q * glm::inverse(start)) * (end * glm::inverse(b.lastRootRotation));
        } else if (b.rootStarted) {
          delta = q * glm::inverse(b.lastRootRotation);
        }
        // Normalizing on every step stops rounding errors from building up in the accumulated
        // rotation.
        tr.setLocalRotation(glm::normalize(delta * tr.localRotation()));
        b.lastRootRotation = q;
      }
      b.rootStarted = true;
      b.lastLoop = loops;
    } else {
      if (hasPos) tr.setLocalPosition(pos);
      if (hasRot) tr.setLocalEulerAngles(euler);
    }
    if (hasScale) tr.setLocalScale(scale);
    if (track.active) {
      bool on = track.active->evaluate(tf) >= 0.5f;
      // Stepped: the value of the last key at or before t.
      const auto& keys = track.active->keys();
      if (!keys.empty()) {
        // Before the first key, the first key's value applies. With keys on at 0, off at 1 and on
        // at 2, time 1.5 gives off.
        on = keys.front().value >= 0.5f;
        for (const auto& k : keys)
          if (k.time <= tf) on = k.value >= 0.5f;
      }
      // Called only on a change. setActive may run code that leaves this state, hence the check
      // right after it.
      if (target->activeSelf() != on) {
        target->setActive(on);
        if (!stillRunning(serial)) return;
      }
    }
  }
}

bool Animator::conditionsHold(const AnimatorTransition& t, double prevNorm, double norm) const {
  using Mode = AnimatorCondition::Mode;
  for (const auto& c : t.conditions) {
    double v = rt_.v.params[static_cast<size_t>(c.parameter)];
    bool ok = false;
    switch (c.mode) {
      case Mode::If: ok = v != 0; break;
      case Mode::IfNot: ok = v == 0; break;
      case Mode::Greater: ok = v > c.threshold; break;
      case Mode::Less: ok = v < c.threshold; break;
      // Equality is exact and done in double: a float parameter set to 0.5 equals a threshold of
      // 0.5, but 0.1 widened from float does not equal the double 0.1.
      case Mode::Equals: ok = v == c.threshold; break;
      case Mode::NotEquals: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  if (t.exitTime) {
    const double e = *t.exitTime;
    const AnimatorState& s = ctrl_->states[static_cast<size_t>(rt_.v.state)];
    // With e = 0.75, a step from 1.7 to 1.8 passes 1.75 and holds; a step from 0.8 to 0.9 passes
    // nothing and waits for the next loop. The other conditions must hold in the very frame of the
    // passing.
    if (s.loop() && e < 1.0) {
      // Reached once per loop: some k + e lies in (prevNorm, norm].
      double k = std::ceil(prevNorm - e);
      // Handles a previous time exactly on the point, which was already counted: from 1.75 with e
      // = 0.75, the next point is 2.75.
      if (k + e <= prevNorm) k += 1;
      if (!(k + e <= norm)) return false;
    } else if (norm < e) {
      return false;
    }
  }
  return true;
}

bool Animator::takeTransition() {
  Runtime& r = rt_.v;
  const AnimatorState& s = ctrl_->states[static_cast<size_t>(r.state)];
  const double len = s.length();
  const double norm = r.time / len, prev = r.prevCheckTime / len;
  auto tryOne = [&](int index) {
    const AnimatorTransition& t = ctrl_->transitions[static_cast<size_t>(index)];
    // Without this test an any-state transition whose conditions stay true would enter its own
    // target again each frame. A state's own transition to itself is not restricted.
    if (t.from < 0 && t.to == r.state && !t.canTransitionToSelf) return false;
    if (!conditionsHold(t, prev, norm)) return false;
    // Only the taken transition's triggers are cleared, and before the exit hooks, so a trigger
    // set by a hook survives for a later check.
    for (const auto& c : t.conditions)
      if (ctrl_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
        r.params[static_cast<size_t>(c.parameter)] = 0;  // consumed
    const uint64_t serial = r.serial;
    callHooks(r.state, 2);
    if (r.serial != serial || !ctrl_) return true;  // an exit hook switched state itself
    enterState(t.to, 0.0f, true);
    return true;
  };
  // Any-state transitions come first and the first that holds wins. The loop must end on true,
  // since hooks may have replaced the controller whose list is being walked.
  for (int i : ctrl_->anyStateTransitions)
    if (tryOne(i)) return true;
  for (int i : s.transitions)
    if (tryOne(i)) return true;
  return false;
}

void Animator::advance(double dt) {
  if (!ctrl_ && !controller.empty() && !rt_.v.loadTried) {
    // The automatic load is tried once, so a bad name does not cost an attempt on every frame.
    rt_.v.loadTried = true;
    restart();
  }
  if (!ctrl_ || rt_.v.state < 0) return;
  Runtime& r = rt_.v;
  if (r.pendingEnter >= 0) {
    // Announces a state entered by restart, or by play before the first frame, ahead of its first
    // pose. A hook that switches state ends this frame's work.
    int s = r.pendingEnter;
    r.pendingEnter = -1;
    const uint64_t serial = r.serial;
    callHooks(s, 0);
    if (!stillRunning(serial)) return;
  }
  const uint64_t serial = r.serial;
  const AnimatorState& s = ctrl_->states[static_cast<size_t>(r.state)];
  double step = dt * static_cast<double>(speed) * static_cast<double>(s.speed);
  // Negative and non-finite steps count as 0, so time never runs backwards and the event window
  // stays ordered.
  if (!std::isfinite(step) || step < 0) step = 0;
  // The first window starts no later than 0, even if play began further in: entering a 2-second
  // state at 0.5 and stepping 0.1 covers 0 to 1.1.
  const double from = r.firstAdvance ? std::min(r.time, 0.0) : r.time;
  // The tiny step back lets an exit time equal to the starting time count as passed. Without it,
  // an exit time of 0 in a looping state would wait a whole loop.
  r.prevCheckTime = r.firstAdvance ? r.time - 1e-9 : r.time;
  r.firstAdvance = false;
  r.time += step;
  // The pose comes before events and update hooks, so both see the object where this frame puts
  // it.
  applyPose(r.time);
  if (!stillRunning(serial)) return;
  fireEvents(from, r.time, serial);
  if (!stillRunning(serial)) return;
  callHooks(r.state, 1);
  if (!stillRunning(serial)) return;
  // The new state's pose is applied in the same frame, so the old state's last pose is not left
  // standing until the next one.
  if (takeTransition() && stillRunning(r.serial)) applyPose(r.time);
}

// --- System ---------------------------------------------------------------------

void AnimationSystem::add(Animator* a) {
  if (!world) world = &a->gameObject().world();
  // Attaching again must not list the animator twice, or it would advance twice per frame.
  for (auto& r : animators_)
    if (r == a) return;
  animators_.push_back(a);
}

void AnimationSystem::componentDestroyed(Component& c) {
  // Also sweeps out references that have already gone null.
  std::erase_if(animators_, [&](const Ref<Animator>& r) { return !r || r.get() == &c; });
}

void AnimationSystem::frame() {
  // Animators added while others advance wait until the next frame. The list can shrink during the
  // loop too, so its size is tested on each step.
  const size_t n = animators_.size();
  for (size_t i = 0; i < n && i < animators_.size(); ++i) {
    Animator* a = animators_[i].get();
    if (!a || !a->isActiveAndEnabled() || !a->ready()) continue;
    World& w = a->gameObject().world();
    const double dt = a->unscaledTime ? w.unscaledDeltaTime() : w.deltaTime();
    // Goes through safeCall with the animator as the component concerned, as hooks and event
    // operations do.
    w.safeCall(a, "animation", [&] { a->advance(dt); });
  }
  // Dead references are removed after the loop, so the indexes in it do not shift.
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
}

void StateBehaviour::start() {
  // An animator on the same object is preferred over one on a child.
  Animator* a = gameObject().getComponent<Animator>();
  if (!a) a = gameObject().getComponentInChildren<Animator>();
  if (!a) {
    logWarning(gameObject().name(), ": a state behaviour without an animator on its object or children");
    return;
  }
  StateHooks h;
  h.enter = [this](Animator& an) { onStateEnter(an); };
  h.exit = [this](Animator& an) { onStateExit(an); };
  // The hooks capture this, so the behaviour is passed as their owner; callHooks then skips them
  // once it is gone. The state name is compared only when hooks run, so a name the controller
  // lacks gives no warning here.
  a->addStateHooks(state, std::move(h), this);
}

ENGINE_TYPE(StateBehaviour) {
  t.base<Behaviour>();
  t.field("state", &StateBehaviour::state);
}

ENGINE_TYPE(Animator) {
  t.field("controller", &Animator::controller);
  t.field("speed", &Animator::speed);
  t.field("applyRootMotion", &Animator::applyRootMotion);
  t.field("unscaledTime", &Animator::unscaledTime);
  // An argument that is not a string becomes an empty name and is looked up like any other,
  // instead of causing a JSON type error.
  auto name = [](const Json& arg) { return arg.is_string() ? arg.get<std::string>() : std::string(); };
  t.op("play", [name](Animator& a, const Json& arg) { a.play(name(arg)); });
  t.op("setTrigger", [name](Animator& a, const Json& arg) { a.setTrigger(name(arg)); });
  t.op("resetTrigger", [name](Animator& a, const Json& arg) { a.resetTrigger(name(arg)); });
  t.op("restart", [](Animator& a, const Json&) { a.restart(); });
}

}  // namespace engine
