#pragma once
// Keyframed value curves: keys of (time, value, in tangent, out tangent)
// evaluated with cubic Hermite interpolation between neighbouring keys and
// clamped to the first / last value outside them.
//
// Scene JSON sets a curve field as
//   {"keys": [[t, v, inTangent, outTangent], [t, v], ...]}   or just   [[t, v], ...]
// A key given as [t, v] (or {"time":..,"value":..}) gets an automatic tangent:
// the slope through its two neighbours, or the slope of its one segment at
// either end (so two automatic keys make a straight line).
#include <vector>

#include "engine/registry.hpp"

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key
  float outTangent = 0.0f;  // slope leaving the key
  bool autoTangent = false; // tangents follow the neighbours (recomputed on edits)
};

class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<Keyframe> keys);

  static Curve constant(float value);
  static Curve linear(float t0, float v0, float t1, float v1);
  // Flat tangents at both ends: starts and ends smoothly.
  static Curve easeInOut(float t0, float v0, float t1, float v1);

  // Value at time t. An empty curve is 0; a single key is constant; outside
  // the keys the first / last value holds.
  float evaluate(float t) const;
  float operator()(float t) const { return evaluate(t); }

  // Inserts a key at its place in time order (an existing key at the same time
  // is replaced); returns its index. Automatic tangents are recomputed.
  size_t addKey(float time, float value);
  size_t addKey(const Keyframe& k);
  void removeKey(size_t index);
  void clear() { keys_.clear(); }

  const std::vector<Keyframe>& keys() const { return keys_; }
  size_t size() const { return keys_.size(); }
  bool empty() const { return keys_.empty(); }
  float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  // Sorts the keys and recomputes automatic tangents (after editing keys directly).
  void settle();
  std::vector<Keyframe>& mutableKeys() { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

template <>
struct Codec<Curve> {
  static Json encode(const Curve& c, CodecContext& ctx);
  static bool decode(const Json& j, Curve& c, CodecContext& ctx);
};

}  // namespace engine
