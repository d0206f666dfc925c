/*
 * Keeps a table of component types, flattens each type's inherited fields and operations on first
 * use, and carries components to and from JSON through those fields. References to objects travel
 * as paths, child indices or serial numbers, which the resolver turns back into pointers. Allowed
 * ranges sit in a second table keyed by type and field name, and fieldValueProblem reports on
 * values against it without changing them.
 */
#include "engine/registry.hpp"

#include "engine/field_limits.hpp"

#include <cmath>
#include <deque>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/log.hpp"
#include "engine/world.hpp"

namespace engine {

namespace {
// is_transparent lets byName be searched with a string_view without building a std::string; both
// hash alike for the same text.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct RegistryData {
  std::deque<TypeInfo> types;  // stable addresses
  std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> byName;
  std::unordered_map<std::type_index, TypeInfo*> byType;
};
RegistryData& data() {
  static RegistryData d;
  return d;
}
}  // namespace

TypeInfo& Registry::add(TypeInfo info) {
  auto& d = data();
  auto it = d.byName.find(info.name);
  if (it != d.byName.end()) {
    logWarning("type \"", info.name, "\" registered twice; the first stays");
    return *it->second;
  }
  d.types.push_back(std::move(info));
  // info has been moved from, so name and type are read from the stored entry.
  TypeInfo* t = &d.types.back();
  d.byName[t->name] = t;
  d.byType[t->type] = t;
  return *t;
}

const TypeInfo* Registry::find(std::string_view name) {
  auto& d = data();
  auto it = d.byName.find(name);
  return it == d.byName.end() ? nullptr : it->second;
}

const TypeInfo* Registry::find(std::type_index type) {
  auto& d = data();
  auto it = d.byType.find(type);
  return it == d.byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::all() {
  std::vector<const TypeInfo*> out;
  for (auto& t : data().types) out.push_back(&t);
  return out;
}

// Inherited entries come first and own ones override by name: base fields a, b with own b, c give
// a, own b, c. The base is looked up on first use, so it may be registered after this type but
// must be there by then; the result is kept from that point on.
void TypeInfo::resolve() const {
  if (resolved_) return;
  // Set before the walk up, so a chain of bases that loops back ends instead of recursing forever.
  resolved_ = true;
  allFields_.clear();
  allOperations_.clear();
  if (base) {
    if (const TypeInfo* b = Registry::find(*base)) {
      allFields_ = b->fields();
      for (auto& [k, v] : b->allOperationsFor()) allOperations_[k] = v;
    }
  }
  for (auto& f : ownFields) {
    auto it = std::find_if(allFields_.begin(), allFields_.end(), [&](auto& x) { return x.name == f.name; });
    if (it != allFields_.end())
      *it = f;
    else
      allFields_.push_back(f);
  }
  for (auto& [k, v] : ownOperations) allOperations_[k] = v;
}

const std::map<std::string, Operation, std::less<>>& TypeInfo::allOperationsFor() const {
  resolve();
  return allOperations_;
}

const std::vector<FieldInfo>& TypeInfo::fields() const {
  resolve();
  return allFields_;
}

namespace {
// Whole values print without a decimal part, 5.0 as 5. The 1e15 bound keeps the cast within long
// long and sends infinity to formatShortest.
std::string shortNumber(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  return formatShortest(v);
}
}  // namespace

// The ranges of one type's fields, by field name.
struct TypeLimits {
  struct Limit {
    double lo, hi;
  };
  std::map<std::string, Limit, std::less<>> fields;
};

namespace {
// By type name, then by field name (looked up once for each component a scene
// sets, so a type without limits costs one look-up).
using Limits = std::map<std::string, TypeLimits, std::less<>>;
Limits& limits() {
  static Limits m;
  return m;
}
}  // namespace

bool limitField(std::string_view type, std::string_view field, double lo, double hi) {
  limits()[std::string(type)].fields[std::string(field)] = {lo, hi};
  return true;
}

// Null means no limits. The pointer stays valid as limits are added, because std::map leaves its
// entries in place.
const TypeLimits* typeLimits(std::string_view type) {
  auto t = limits().find(type);
  return t == limits().end() ? nullptr : &t->second;
}

std::string fieldValueProblem(std::string_view type, std::string_view field, const Json& j) {
  return fieldValueProblem(typeLimits(type), field, j);
}

// An empty result means no problem. The entry count is checked before the limits, so it holds for
// fields without a range too. With a range of 0 to 10, [3, 12] gives "entry 1 is 12, outside 0 to
// 10".
std::string fieldValueProblem(const TypeLimits* limits, std::string_view field, const Json& j) {
  if (j.is_array() && j.size() > kMaxFieldItems)
    return "has " + std::to_string(j.size()) + " entries, more than the " + std::to_string(kMaxFieldItems) +
           " the game can use";
  if (!limits) return {};
  auto it = limits->fields.find(field);
  if (it == limits->fields.end()) return {};
  const TypeLimits::Limit l = it->second;
  auto check = [&](const Json& v, const std::string& where) -> std::string {
    // Values that are not numbers, nested arrays included, pass here unreported.
    if (!v.is_number()) return {};
    const double d = v.get<double>();
    if (d < l.lo || d > l.hi)
      return where + "is " + shortNumber(d) + ", outside " + shortNumber(l.lo) + " to " + shortNumber(l.hi);
    return {};
  };
  if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i)
      if (std::string why = check(j[i], "entry " + std::to_string(i) + " "); !why.empty()) return why;
    return {};
  }
  return check(j, "");
}

const FieldInfo* TypeInfo::field(std::string_view n) const {
  for (auto& f : fields())
    if (f.name == n) return &f;
  return nullptr;
}

const Operation* TypeInfo::operation(std::string_view n) const {
  resolve();
  auto it = allOperations_.find(n);
  return it == allOperations_.end() ? nullptr : &it->second;
}

// ---- References -----------------------------------------------------------------

GameObject* resolveObjectRef(const Json& j, CodecContext& ctx) {
  World& w = ctx.world ? *ctx.world : World::current();
  if (j.is_string()) {
    // A bare string is a path like {"$ref": ...}.
    Json wrapped = {{"$ref", j.get<std::string>()}};
    return resolveObjectRef(wrapped, ctx);
  }
  if (!j.is_object()) return nullptr;
  if (j.contains("$ref") && j["$ref"].is_string()) {
    std::string path = j["$ref"].get<std::string>();
    // Both mean the root itself, which is null when the context has none.
    if (path.empty() || path == ".") return ctx.root;
    GameObject* found = nullptr;
    if (path.front() == '/') {
      // The leading slash is dropped when a name follows it without another slash: /Door is
      // searched as Door, while /Room/Door is passed whole.
      found = w.find(path.size() > 1 && path.find('/', 1) == std::string::npos ? path.substr(1) : path, true);
    } else {
      // A relative path is tried below the root first, so an object there wins over one with the
      // same path elsewhere in the world.
      if (ctx.root)
        if (Transform* t = ctx.root->transform().find(path)) found = &t->gameObject();
      if (!found) found = w.find(path, true);
    }
    // Read by the scene loader, which names the file and the member.
    if (!found) ctx.error = "no object \"" + path + "\" to refer to";
    return found;
  }
  // Child indices are walked down from the root: [1, 0] is the first child of its second child,
  // and [] the root itself.
  if (j.contains("$local") && j["$local"].is_array() && ctx.root) {
    Transform* t = &ctx.root->transform();
    for (auto& idx : j["$local"]) {
      if (!idx.is_number_integer() || !t) return nullptr;
      t = t->child(static_cast<size_t>(idx.get<int64_t>()));
    }
    return t ? &t->gameObject() : nullptr;
  }
  if (j.contains("$id") && j["$id"].is_number_integer()) return w.objectBySerial(j["$id"].get<uint64_t>());
  return nullptr;
}

Json encodeObjectRef(const GameObject* o, CodecContext& ctx) {
  if (!o) return nullptr;
  if (ctx.encodeRoot && o->transform().isChildOf(ctx.encodeRoot->transform())) {
    std::vector<int> path;
    // Climbing from o to the root meets the indices in reverse, so each goes to the front. Being
    // relative, the path finds the matching object under a copy's root.
    for (const Transform* t = &o->transform(); t != &ctx.encodeRoot->transform(); t = t->parent())
      path.insert(path.begin(), t->siblingIndex());
    return Json{{"$local", path}};
  }
  // Outside the copied tree: the same object (by identity).
  World& w = ctx.world ? *ctx.world : World::current();
  (void)w;
  return Json{{"$id", objectSerial(*o)}};
}

// ---- JSON of components --------------------------------------------------------------

Json toJsonValue(const Component& c) {
  Json j = Json::object();
  const TypeInfo* ti = c.typeInfo();
  if (!ti) return j;
  CodecContext ctx;
  for (auto& f : ti->fields())
    if (f.stored) j[f.name] = f.get(c, ctx);
  return j;
}

std::string toJson(const Component& c, bool pretty) { return toJsonValue(c).dump(pretty ? 4 : -1); }

// Returns an empty string on success. Members with no matching field are skipped, as are unstored
// fields under storedOnly.
std::string overwriteFromJsonValue(Component& c, const Json& j, CodecContext* ctxIn, bool storedOnly) {
  const TypeInfo* ti = c.typeInfo();
  if (!ti) return "component type is not registered";
  if (!j.is_object()) return "JSON text is not an object";
  CodecContext local;
  CodecContext& ctx = ctxIn ? *ctxIn : local;
  // First check every present member, then write them all: a wrong type changes nothing.
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FieldInfo* f = ti->field(it.key());
    if (!f || (storedOnly && !f->stored)) continue;
    ctx.error.clear();
    if (!f->set(c, it.value(), ctx, false)) return "member \"" + it.key() + "\": " + ctx.error;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FieldInfo* f = ti->field(it.key());
    if (!f || (storedOnly && !f->stored)) continue;
    f->set(c, it.value(), ctx, true);
  }
  return {};
}

std::string overwriteFromJson(Component& c, std::string_view text) {
  // The false turns exceptions off, so malformed text comes back as a discarded value.
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) return "malformed JSON text";
  return overwriteFromJsonValue(c, j);
}

}  // namespace engine
namespace engine { uint64_t objectSerial(const GameObject& o) { return o.serial(); } }
