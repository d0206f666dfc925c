#pragma once
// The type registry: every component type registers its name, a factory, its
// scene-settable fields (with a stored-in-JSON flag) and its operations
// callable by name (scene controls and animation events bind to them).
//
//   ENGINE_TYPE(class_nave) {
//     t.field("vidas", &class_nave::vidas);                 // stored in JSON
//     t.field("rb", &class_nave::rb, engine::NotStored);    // scene-set only
//     t.op("salir", &class_nave::salir);
//   }
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/json.hpp"
#include "engine/object.hpp"
#include "engine/text.hpp"

namespace engine {

class World;

// Context of one encode / decode pass (references are resolved through it).
struct CodecContext {
  World* world = nullptr;
  GameObject* root = nullptr;             // build root: relative paths start here
  const GameObject* encodeRoot = nullptr;  // clone source: refs inside become local paths
  std::string error;
  bool allFields = false;  // encode every field, not only the stored ones
};

// Resolves {"$ref": "path"}, {"$local": [i, j]} and {"$id": n}; null when absent.
GameObject* resolveObjectRef(const Json& j, CodecContext& ctx);
Json encodeObjectRef(const GameObject* o, CodecContext& ctx);
uint64_t objectSerial(const GameObject& o);

template <class T, class Enable = void>
struct Codec;  // encode(const T&, ctx) -> Json ; decode(const Json&, T&, ctx) -> bool

template <>
struct Codec<bool> {
  static Json encode(const bool& v, CodecContext&) { return v; }
  static bool decode(const Json& j, bool& v, CodecContext& c) {
    if (!j.is_boolean()) return c.error = "expected a boolean", false;
    v = j.get<bool>();
    return true;
  }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static Json encode(const T& v, CodecContext&) { return v; }
  static bool decode(const Json& j, T& v, CodecContext& c) {
    if (j.is_number_integer()) {
      if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return c.error = "integer out of range", false;
        v = static_cast<T>(u);
        return true;
      }
      auto s = j.get<int64_t>();
      if constexpr (std::is_signed_v<T>) {
        if (s < static_cast<int64_t>(std::numeric_limits<T>::min()) || s > static_cast<int64_t>(std::numeric_limits<T>::max()))
          return c.error = "integer out of range", false;
      } else {
        if (s < 0 || static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
          return c.error = "integer out of range", false;
      }
      v = static_cast<T>(s);
      return true;
    }
    if (j.is_number_float()) {
      double d = j.get<double>();
      if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
          d > static_cast<double>(std::numeric_limits<T>::max()))
        return c.error = "expected an integer", false;
      v = static_cast<T>(d);
      return true;
    }
    return c.error = "expected an integer", false;
  }
};

// Floats are written in their shortest round-trip form (0.1, not 0.100000001).
template <>
struct Codec<float> {
  static Json encode(const float& v, CodecContext&) {
    if (!std::isfinite(v)) return 0.0;
    return *parseDouble(formatShortest(v));
  }
  static bool decode(const Json& j, float& v, CodecContext& c) {
    if (!j.is_number()) return c.error = "expected a number", false;
    return fromDouble(j.get<double>(), v, c);
  }
  // The float a number read as a double stands for.
  static bool fromDouble(double d, float& v, CodecContext& c) {
    // The largest float's shortest text ("3.4028235e+38") reads back as a double
    // just above it; everything that rounds to a finite float is accepted.
    const double limit = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
    if (!std::isfinite(d) || std::fabs(d) >= limit) return c.error = "number out of range", false;
    v = std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())
            ? (std::signbit(d) ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max())
            : static_cast<float>(d);
    return true;
  }
};

template <>
struct Codec<double> {
  static Json encode(const double& v, CodecContext&) { return std::isfinite(v) ? v : 0.0; }
  static bool decode(const Json& j, double& v, CodecContext& c) {
    if (!j.is_number()) return c.error = "expected a number", false;
    v = j.get<double>();
    return true;
  }
};

template <>
struct Codec<std::string> {
  static Json encode(const std::string& v, CodecContext&) { return v; }
  static bool decode(const Json& j, std::string& v, CodecContext& c) {
    if (!j.is_string()) return c.error = "expected a string", false;
    v = j.get<std::string>();
    return true;
  }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
  using U = std::underlying_type_t<T>;
  static Json encode(const T& v, CodecContext& c) { return Codec<U>::encode(static_cast<U>(v), c); }
  static bool decode(const Json& j, T& v, CodecContext& c) {
    U u{};
    if (!Codec<U>::decode(j, u, c)) return false;
    v = static_cast<T>(u);
    return true;
  }
};

template <int N>
struct VecCodec {
  template <class V>
  static Json encode(const V& v, CodecContext& c) {
    Json a = Json::array();
    for (int i = 0; i < N; ++i) a.push_back(Codec<float>::encode(v[i], c));
    return a;
  }
  // Accepts [x, y, z] or {"x":.., "y":.., "z":..}; missing members keep their value.
  template <class V>
  static bool decode(const Json& j, V& v, CodecContext& c) {
    static const char* names[] = {"x", "y", "z", "w"};
    V tmp = v;
    if (j.is_array()) {
      if (j.size() != static_cast<size_t>(N)) return c.error = "wrong vector size", false;
      for (int i = 0; i < N; ++i)
        if (!Codec<float>::decode(j[static_cast<size_t>(i)], tmp[i], c)) return false;
    } else if (j.is_object()) {
      for (int i = 0; i < N; ++i)
        if (j.contains(names[i]) && !Codec<float>::decode(j[names[i]], tmp[i], c)) return false;
    } else {
      return c.error = "expected a vector", false;
    }
    v = tmp;
    return true;
  }
};
template <>
struct Codec<glm::vec2> : VecCodec<2> {};
template <>
struct Codec<glm::vec3> : VecCodec<3> {};
// "#RRGGBB" / "#RRGGBBAA" (the '#' optional) -> colour; false when malformed.
bool parseHexColor(std::string_view text, glm::vec4& out);

// Vectors of four are colours too: "#RRGGBB" or "#RRGGBBAA" as well as [r, g, b, a].
template <>
struct Codec<glm::vec4> : VecCodec<4> {
  static bool decode(const Json& j, glm::vec4& v, CodecContext& c) {
    if (j.is_string()) {
      const auto& s = j.get_ref<const std::string&>();
      glm::vec4 tmp(0.0f);
      if (s.empty() || s.front() != '#' || !parseHexColor(s, tmp))
        return c.error = "bad colour \"" + s + "\" (expected \"#RRGGBB\" or \"#RRGGBBAA\")", false;
      v = tmp;
      return true;
    }
    return VecCodec<4>::decode(j, v, c);
  }
};

// Rotations are written as Euler angles in degrees.
template <>
struct Codec<glm::quat> {
  static Json encode(const glm::quat& q, CodecContext& c) { return Codec<glm::vec3>::encode(quatToEuler(q), c); }
  static bool decode(const Json& j, glm::quat& q, CodecContext& c) {
    glm::vec3 e(0.0f);
    if (!Codec<glm::vec3>::decode(j, e, c)) return false;
    q = eulerToQuat(e);
    return true;
  }
};

// Free-form values (arguments of bindings) are kept as they stand.
template <>
struct Codec<Json> {
  static Json encode(const Json& v, CodecContext&) { return v; }
  static bool decode(const Json& j, Json& v, CodecContext&) {
    v = j;
    return true;
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static Json encode(const std::vector<T>& v, CodecContext& c) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(Codec<T>::encode(e, c));
    return a;
  }
  static bool decode(const Json& j, std::vector<T>& v, CodecContext& c) {
    if (!j.is_array()) return c.error = "expected an array", false;
    std::vector<T> tmp;
    tmp.reserve(j.size());
    for (const auto& e : j) {
      T x{};
      if (!Codec<T>::decode(e, x, c)) return false;
      tmp.push_back(std::move(x));
    }
    v = std::move(tmp);
    return true;
  }
};

// Fixed arrays copy as far as both reach; the rest keeps its value.
template <class T, size_t N>
struct Codec<std::array<T, N>> {
  static Json encode(const std::array<T, N>& v, CodecContext& c) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(Codec<T>::encode(e, c));
    return a;
  }
  static bool decode(const Json& j, std::array<T, N>& v, CodecContext& c) {
    if (!j.is_array()) return c.error = "expected an array", false;
    std::array<T, N> tmp = v;
    for (size_t i = 0; i < N && i < j.size(); ++i)
      if (!Codec<T>::decode(j[i], tmp[i], c)) return false;
    v = std::move(tmp);
    return true;
  }
};

template <>
struct Codec<Template> {
  static Json encode(const Template& t, CodecContext&) { return t.path; }
  static bool decode(const Json& j, Template& t, CodecContext& c) {
    if (j.is_null()) return t.path.clear(), true;
    if (j.is_string()) return t.path = j.get<std::string>(), true;
    if (j.is_object() && j.contains("$template") && j["$template"].is_string())
      return t.path = j["$template"].get<std::string>(), true;
    return c.error = "expected a template path", false;
  }
};

template <>
struct Codec<Ref<GameObject>> {
  static Json encode(const Ref<GameObject>& r, CodecContext& c) { return encodeObjectRef(r.get(), c); }
  static bool decode(const Json& j, Ref<GameObject>& r, CodecContext& c) {
    if (j.is_null()) return r.reset(), true;
    r = resolveObjectRef(j, c);
    return true;
  }
};

template <class T>
struct Codec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static Json encode(const Ref<T>& r, CodecContext& c) {
    return encodeObjectRef(r ? &r.get()->gameObject() : nullptr, c);
  }
  static bool decode(const Json& j, Ref<T>& r, CodecContext& c) {
    if (j.is_null()) return r.reset(), true;
    GameObject* o = resolveObjectRef(j, c);
    r = o ? o->getComponent<T>() : nullptr;
    return true;
  }
};

// Plain records: ENGINE_STRUCT(cuadrado, xMin, xMax, zMin, zMax, pausaControl)
// at namespace scope (outside any namespace) after the struct.
template <class S>
struct StructFields;

template <class S>
struct Codec<S, std::void_t<decltype(StructFields<S>::encode)>> {
  static Json encode(const S& s, CodecContext& c) { return StructFields<S>::encode(s, c); }
  static bool decode(const Json& j, S& s, CodecContext& c) {
    if (!j.is_object()) return c.error = "expected an object", false;
    S tmp = s;
    if (!StructFields<S>::decode(j, tmp, c)) return false;
    s = std::move(tmp);
    return true;
  }
};

#define ENGINE_STRUCT_ENC(m) j[#m] = ::engine::Codec<decltype(s.m)>::encode(s.m, c);
#define ENGINE_STRUCT_DEC(m) \
  if (j.contains(#m) && !::engine::Codec<decltype(s.m)>::decode(j[#m], s.m, c)) return false;
#define ENGINE_STRUCT_VISIT(m) v(#m, &Self::m);
#define ENGINE_STRUCT(S, ...)                                                           \
  template <>                                                                           \
  struct engine::StructFields<S> {                                                      \
    using Self = S;                                                                     \
    /* Calls v(name, member pointer) for each member, in order. */                      \
    template <class V>                                                                  \
    static void visit(V&& v) {                                                          \
      NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_STRUCT_VISIT, __VA_ARGS__))       \
    }                                                                                   \
    static ::engine::Json encode(const S& s, ::engine::CodecContext& c) {               \
      ::engine::Json j = ::engine::Json::object();                                      \
      NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_STRUCT_ENC, __VA_ARGS__))         \
      return j;                                                                         \
    }                                                                                   \
    static bool decode(const ::engine::Json& j, S& s, ::engine::CodecContext& c) {      \
      NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_STRUCT_DEC, __VA_ARGS__))         \
      return true;                                                                      \
    }                                                                                   \
  };

inline constexpr bool Stored = true;
inline constexpr bool NotStored = false;

struct FieldInfo {
  std::string name;
  bool stored = true;
  std::function<Json(const Component&, CodecContext&)> get;
  // Decodes the value; only writes it when apply is true. False on a wrong type.
  std::function<bool(Component&, const Json&, CodecContext&, bool apply)> set;
};

struct Operation {
  // Called with the argument of the binding (null when none).
  std::function<void(Component&, const Json&)> call;
};

struct TypeInfo {
  std::string name;
  std::type_index type = std::type_index(typeid(void));
  std::optional<std::type_index> base;
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> copy;
  std::vector<FieldInfo> ownFields;
  std::map<std::string, Operation, std::less<>> ownOperations;

  // Fields of the base types first, then this type's, in declaration order.
  const std::vector<FieldInfo>& fields() const;
  const FieldInfo* field(std::string_view name) const;
  const Operation* operation(std::string_view name) const;
  const std::map<std::string, Operation, std::less<>>& allOperationsFor() const;

 private:
  mutable bool resolved_ = false;
  mutable std::vector<FieldInfo> allFields_;
  mutable std::map<std::string, Operation, std::less<>> allOperations_;
  void resolve() const;
};

class Registry {
 public:
  static const TypeInfo* find(std::string_view name);
  static const TypeInfo* find(std::type_index type);
  static std::vector<const TypeInfo*> all();
  static TypeInfo& add(TypeInfo info);
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class B>
  TypeBuilder& base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.base = std::type_index(typeid(B));
    return *this;
  }

  template <class M, class C>
  TypeBuilder& field(std::string name, M C::*member, bool stored = Stored) {
    static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
    FieldInfo f;
    f.name = std::move(name);
    f.stored = stored;
    f.get = [member](const Component& c, CodecContext& ctx) {
      return Codec<M>::encode(static_cast<const T&>(c).*member, ctx);
    };
    f.set = [member](Component& c, const Json& j, CodecContext& ctx, bool apply) {
      M tmp = static_cast<T&>(c).*member;
      if (!Codec<M>::decode(j, tmp, ctx)) return false;
      if (apply) static_cast<T&>(c).*member = std::move(tmp);
      return true;
    };
    info_.ownFields.push_back(std::move(f));
    return *this;
  }

  // The members of a plain record S that T derives from (declared with
  // ENGINE_STRUCT), registered flat as fields of T under their own names in the
  // record's order; only those from `first` to `last` when given.
  template <class S>
  TypeBuilder& flat(const char* first = nullptr, const char* last = nullptr, bool stored = Stored) {
    static_assert(std::is_base_of_v<S, T>);
    bool inside = first == nullptr, done = false;
    StructFields<S>::visit([&](const char* name, auto member) {
      if (done) return;
      if (!inside && std::string_view(name) == first) inside = true;
      if (!inside) return;
      field(name, member, stored);
      if (last && std::string_view(name) == last) done = true;
    });
    return *this;
  }

  // A field read and written through accessors (not stored unless asked).
  template <class V>
  TypeBuilder& property(std::string name, std::function<V(const T&)> get, std::function<void(T&, const V&)> set,
                        bool stored = NotStored) {
    FieldInfo f;
    f.name = std::move(name);
    f.stored = stored;
    f.get = [get](const Component& c, CodecContext& ctx) { return Codec<V>::encode(get(static_cast<const T&>(c)), ctx); };
    f.set = [get, set](Component& c, const Json& j, CodecContext& ctx, bool apply) {
      V tmp = get(static_cast<const T&>(c));
      if (!Codec<V>::decode(j, tmp, ctx)) return false;
      if (apply) set(static_cast<T&>(c), tmp);
      return true;
    };
    info_.ownFields.push_back(std::move(f));
    return *this;
  }

  template <class C>
  TypeBuilder& op(std::string name, void (C::*fn)()) {
    info_.ownOperations[std::move(name)] = Operation{[fn](Component& c, const Json&) { (static_cast<T&>(c).*fn)(); }};
    return *this;
  }
  template <class C, class A>
  TypeBuilder& op(std::string name, void (C::*fn)(A)) {
    using V = std::decay_t<A>;
    info_.ownOperations[std::move(name)] = Operation{[fn](Component& c, const Json& arg) {
      V v{};
      CodecContext ctx;
      if (!arg.is_null()) Codec<V>::decode(arg, v, ctx);
      (static_cast<T&>(c).*fn)(v);
    }};
    return *this;
  }
  TypeBuilder& op(std::string name, std::function<void(T&, const Json&)> fn) {
    info_.ownOperations[std::move(name)] =
        Operation{[fn](Component& c, const Json& arg) { fn(static_cast<T&>(c), arg); }};
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class T>
bool registerType(const char* name, void (*describe)(TypeBuilder<T>&)) {
  TypeInfo info;
  info.name = name;
  info.type = std::type_index(typeid(T));
  if constexpr (std::is_default_constructible_v<T>)
    info.create = [] {
      auto c = std::make_unique<T>();
      if constexpr (std::is_base_of_v<Behaviour, T>) c->setHooks(Behaviour::template hooksOf<T>());
      return c;
    };
  if constexpr (std::is_copy_constructible_v<T>)
    info.copy = [](const Component& c) { return std::make_unique<T>(static_cast<const T&>(c)); };
  TypeInfo& stored = Registry::add(std::move(info));
  TypeBuilder<T> b(stored);
  describe(b);
  return true;
}

#define ENGINE_TYPE_NAMED(Type, Name)                                                                   \
  static void engineDescribe_##Type(::engine::TypeBuilder<Type>& t);                                   \
  [[maybe_unused]] static const bool engineRegistered_##Type = ::engine::registerType<Type>(Name, &engineDescribe_##Type); \
  static void engineDescribe_##Type([[maybe_unused]] ::engine::TypeBuilder<Type>& t)
#define ENGINE_TYPE(Type) ENGINE_TYPE_NAMED(Type, #Type)

// --- JSON of a component ------------------------------------------------------
// The stored fields in declaration order under their own names.
Json toJsonValue(const Component& c);
std::string toJson(const Component& c, bool pretty = false);
// Sets each field whose member is present, keeps the others, ignores unknown
// members. On malformed text or a wrong type nothing changes and the error is
// returned (empty on success).
std::string overwriteFromJson(Component& c, std::string_view text);
std::string overwriteFromJsonValue(Component& c, const Json& j, CodecContext* ctx = nullptr, bool storedOnly = true);

}  // namespace engine
