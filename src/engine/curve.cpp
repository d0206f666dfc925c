/*
 * Keeps keyframes in time order and evaluates a cubic Hermite curve through them, holding the
 * first and last values outside their range. The constructor, addKey() and removeKey() finish in
 * settle(), which sorts the keys and derives the automatic tangents, so evaluate() can binary
 * search at once. The JSON decoder builds its result through the constructor, so keys may be
 * listed in any order.
 */
#include "engine/curve.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { settle(); }

Curve Curve::constant(float value) { return Curve({Keyframe{0.0f, value, 0.0f, 0.0f, false}}); }

Curve Curve::linear(float t0, float v0, float t1, float v1) {
  // With both tangents equal to the chord's slope the cubic becomes a straight line: (0, 0) to (2,
  // 6) gives 3. Equal times would divide by zero, so they get 0.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return Curve({Keyframe{t0, v0, slope, slope, false}, Keyframe{t1, v1, slope, slope, false}});
}

Curve Curve::easeInOut(float t0, float v0, float t1, float v1) {
  return Curve({Keyframe{t0, v0, 0.0f, 0.0f, false}, Keyframe{t1, v1, 0.0f, 0.0f, false}});
}

// The stable sort keeps keys of equal time in their given order, which matters because such a pair
// forms a step. An automatic key between two others takes the slope from its previous to its next
// neighbour: for (0, 0), (1, 4), (2, 2) the middle tangent is 1, the ends 4 and -2. A lone key
// gets 0.
void Curve::settle() {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  const size_t n = keys_.size();
  auto slope = [&](size_t a, size_t b) {
    float dt = keys_[b].time - keys_[a].time;
    return dt > 0.0f ? (keys_[b].value - keys_[a].value) / dt : 0.0f;
  };
  for (size_t i = 0; i < n; ++i) {
    Keyframe& k = keys_[i];
    if (!k.autoTangent) continue;
    float s = 0.0f;
    if (n >= 2) {
      if (i == 0) s = slope(0, 1);
      else if (i + 1 == n) s = slope(n - 2, n - 1);
      else s = slope(i - 1, i + 1);
    }
    k.inTangent = k.outTangent = s;
  }
}

float Curve::evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  // NaN fails both range checks below, and the search would then return end(), which must not be
  // dereferenced.
  if (std::isnan(t)) return keys_.front().value;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // First key strictly after t (exists: t < last time).
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  const double dt = static_cast<double>(b.time) - a.time;
  if (dt <= 0.0) return b.value;
  const double s = (t - a.time) / dt;
  const double s2 = s * s, s3 = s2 * s;
  const double h00 = 2 * s3 - 3 * s2 + 1;
  const double h10 = s3 - 2 * s2 + s;
  const double h01 = -2 * s3 + 3 * s2;
  const double h11 = s3 - s2;
  // Tangents are value per unit of time, so they are scaled by dt to fit s, which runs from 0 to
  // 1. Between (0, 0) and (2, 4) with flat tangents, t = 0.5 gives s = 0.25, h01 = 0.15625 and a
  // result of 0.625.
  const double v = h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
  return static_cast<float>(v);
}

size_t Curve::addKey(float time, float value) { return addKey(Keyframe{time, value, 0.0f, 0.0f, true}); }

// A key at exactly the same time is replaced. The index stays right after settle() because the key
// already went in at its sorted place.
size_t Curve::addKey(const Keyframe& k) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), k.time, [](const Keyframe& a, float t) { return a.time < t; });
  size_t index = static_cast<size_t>(it - keys_.begin());
  if (it != keys_.end() && it->time == k.time) *it = k;
  else keys_.insert(it, k);
  settle();
  return index;
}

void Curve::removeKey(size_t index) {
  if (index >= keys_.size()) return;
  keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
  settle();
}

// --- JSON ---------------------------------------------------------------------

Json Codec<Curve>::encode(const Curve& c, CodecContext& ctx) {
  Json keys = Json::array();
  for (const Keyframe& k : c.keys()) {
    Json a = Json::array();
    a.push_back(Codec<float>::encode(k.time, ctx));
    a.push_back(Codec<float>::encode(k.value, ctx));
    // Automatic tangents are left out, and the two-element form makes decodeKey() mark the key
    // automatic again.
    if (!k.autoTangent) {
      a.push_back(Codec<float>::encode(k.inTangent, ctx));
      a.push_back(Codec<float>::encode(k.outTangent, ctx));
    }
    keys.push_back(std::move(a));
  }
  Json out = Json::object();
  out["keys"] = std::move(keys);
  return out;
}

static bool decodeKey(const Json& j, Keyframe& k, CodecContext& ctx) {
  k = Keyframe{};
  if (j.is_array()) {
    if (j.size() != 2 && j.size() != 4) return ctx.error = "a curve key is [time, value] or [time, value, in, out]", false;
    if (!Codec<float>::decode(j[0], k.time, ctx) || !Codec<float>::decode(j[1], k.value, ctx)) return false;
    if (j.size() == 4) {
      if (!Codec<float>::decode(j[2], k.inTangent, ctx) || !Codec<float>::decode(j[3], k.outTangent, ctx)) return false;
    } else {
      k.autoTangent = true;
    }
    return true;
  }
  if (j.is_object()) {
    if (!j.contains("time") || !j.contains("value")) return ctx.error = "a curve key needs time and value", false;
    if (!Codec<float>::decode(j["time"], k.time, ctx) || !Codec<float>::decode(j["value"], k.value, ctx)) return false;
    bool hasIn = j.contains("inTangent"), hasOut = j.contains("outTangent");
    if (hasIn && !Codec<float>::decode(j["inTangent"], k.inTangent, ctx)) return false;
    if (hasOut && !Codec<float>::decode(j["outTangent"], k.outTangent, ctx)) return false;
    // A single given tangent serves both sides, so the curve stays smooth at the key.
    if (hasIn && !hasOut) k.outTangent = k.inTangent;
    if (hasOut && !hasIn) k.inTangent = k.outTangent;
    k.autoTangent = !hasIn && !hasOut;
    return true;
  }
  return ctx.error = "a curve key is an array or an object", false;
}

bool Codec<Curve>::decode(const Json& j, Curve& c, CodecContext& ctx) {
  const Json* keys = &j;
  if (j.is_object()) {
    if (!j.contains("keys")) return ctx.error = "a curve needs \"keys\"", false;
    keys = &j["keys"];
  }
  if (!keys->is_array()) return ctx.error = "expected a curve (an array of keys)", false;
  std::vector<Keyframe> out;
  out.reserve(keys->size());
  for (const Json& e : *keys) {
    Keyframe k;
    if (!decodeKey(e, k, ctx)) return false;
    out.push_back(k);
  }
  // Assigned only once every key has decoded, so a failure leaves c as it was.
  c = Curve(std::move(out));
  return true;
}

}  // namespace engine
