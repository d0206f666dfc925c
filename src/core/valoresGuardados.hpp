#pragma once
// Value types of the carrier records and how they are written in the ship
// snapshot: 32-bit colours, three-float poses written as {"x","y","z"} and
// component references written as {"instanceID": n}.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/assets.hpp"
#include "engine/registry.hpp"

// A colour of four bytes (r, g, b, a).
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  engine::Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  static Color32 fromColor(const engine::Color& c);
  bool operator==(const Color32&) const = default;
};
ENGINE_STRUCT(Color32, r, g, b, a)

// Three floats written as an object of "x", "y", "z" (an array [x, y, z] reads too).
struct Vector3Guardado : glm::vec3 {
  Vector3Guardado() : glm::vec3(0.0f) {}
  Vector3Guardado(const glm::vec3& v) : glm::vec3(v) {}
  Vector3Guardado(float x, float y, float z) : glm::vec3(x, y, z) {}
  Vector3Guardado& operator=(const glm::vec3& v) {
    glm::vec3::operator=(v);
    return *this;
  }
};

// A link to another scene object that the snapshot writes as its run-time
// identity {"instanceID": n} (0 for none). Scenes set it with {"$ref": path};
// reading an "instanceID" keeps the link as it is: identities of another run
// mean nothing.
struct RefGuardada {
  engine::Ref<engine::GameObject> ref;
  engine::GameObject* get() const { return ref.get(); }
  explicit operator bool() const { return static_cast<bool>(ref); }
  RefGuardada& operator=(engine::GameObject* o) {
    ref = o;
    return *this;
  }
};

template <>
struct engine::Codec<Vector3Guardado> {
  static Json encode(const Vector3Guardado& v, CodecContext& c) {
    Json j = Json::object();
    j["x"] = Codec<float>::encode(v.x, c);
    j["y"] = Codec<float>::encode(v.y, c);
    j["z"] = Codec<float>::encode(v.z, c);
    return j;
  }
  static bool decode(const Json& j, Vector3Guardado& v, CodecContext& c) {
    return Codec<glm::vec3>::decode(j, static_cast<glm::vec3&>(v), c);
  }
};

template <>
struct engine::Codec<RefGuardada> {
  static Json encode(const RefGuardada& r, CodecContext&) {
    Json j = Json::object();
    j["instanceID"] = r.ref ? static_cast<int64_t>(r.ref.get()->serial()) : int64_t{0};
    return j;
  }
  static bool decode(const Json& j, RefGuardada& r, CodecContext& c) {
    if (j.is_null()) return r.ref.reset(), true;
    bool esRuta = j.is_string() || (j.is_object() && (j.contains("$ref") || j.contains("$local") || j.contains("$id")));
    if (!esRuta) return true;  // an identity of a past run, or anything else: ignored
    return Codec<Ref<GameObject>>::decode(j, r.ref, c);
  }
};
