/*
 * Runs an emitter's particles on the CPU. Each simulate() call first ages and moves the living
 * particles and removes the expired ones, then walks the same time step through the emission
 * cycle, where bursts and the steady rate add new particles through spawnOne(). A fractional carry
 * and a burst flag live on between calls, so emission does not depend on how time is cut into
 * steps. play(), stop(), pause() and clear() also reach child emitters, while emit(), simulate()
 * and activation touch this one alone.
 */
#include "engine/render/particles.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/registry.hpp"
#include "engine/render/enum_names.hpp"
#include "engine/render/render_system.hpp"
#include "engine/world.hpp"

namespace engine {

namespace {
// Encoding and decoding share this table, so a name written can be read back.
constexpr std::pair<const char*, EmitterShape> kShapes[] = {{"cone", EmitterShape::Cone},
                                                             {"sphere", EmitterShape::Sphere}};
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

Json Codec<EmitterShape>::encode(const EmitterShape& v, CodecContext&) { return detail::encodeEnumName(v, kShapes); }
bool Codec<EmitterShape>::decode(const Json& j, EmitterShape& v, CodecContext& c) {
  return detail::decodeEnumName(j, v, kShapes, c);
}

// Xorshift generator, seeded on the first draw; a later change of randomSeed has no effect. Zero
// marks the unseeded state, and the shifts never lead back to it from a nonzero state.
float ParticleSystem::random01() {
  if (rng_ == 0) {
    uint64_t s = randomSeed ? randomSeed : gameObject().serial() * 0x9E3779B97F4A7C15ull;
    rng_ = s ? s : 0x2545F4914F6CDD1Dull;
  }
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 7;
  rng_ ^= rng_ << 17;
  // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
  return static_cast<float>(rng_ >> 40) / static_cast<float>(1ull << 24);
}

bool ParticleSystem::isEmitting() const {
  return isPlaying() && emissionEnabled && (looping || cycleTime_ < duration);
}

void ParticleSystem::play() {
  for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true)) {
    // A paused emitter is still marked playing, so resuming keeps its cycle time and carry; one
    // already running is left alone and does not repeat its burst.
    if (p->paused_) {
      p->paused_ = false;
      continue;
    }
    if (p->playing_) continue;
    p->playing_ = true;
    p->cycleTime_ = 0.0f;
    p->emitCarry_ = 0.0f;
    p->burstDone_ = false;
  }
}

void ParticleSystem::stop(bool clearToo) {
  for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true)) {
    p->playing_ = false;
    p->paused_ = false;
    if (clearToo) p->particles_.clear();
  }
}

void ParticleSystem::pause() {
  for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true))
    if (p->playing_) p->paused_ = true;
}

void ParticleSystem::clear() {
  for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true)) p->particles_.clear();
}

void ParticleSystem::spawnOne() {
  if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
  const Transform& t = transform();
  glm::vec3 dir, offset;
  if (shape == EmitterShape::Sphere) {
    glm::vec3 d;
    // Draws points in a cube until one falls inside the unit ball, which keeps directions from
    // crowding towards the corners. Points near the centre are refused because normalize() would
    // divide by almost zero.
    do {
      d = glm::vec3(random01(), random01(), random01()) * 2.0f - 1.0f;
    } while (glm::dot(d, d) > 1.0f || glm::dot(d, d) < 1e-6f);
    dir = glm::normalize(d);
    offset = dir * (finiteOr(shapeRadius, 0.0f) * random01());
  } else {
    float half = glm::radians(std::clamp(finiteOr(shapeAngle, 0.0f), 0.0f, 90.0f));
    float around = glm::two_pi<float>() * random01();
    // The square root pushes draws outward, since wider rings of the cone have more room: with a
    // half angle of 25 degrees, a draw of 0.25 tilts by 12.5 degrees.
    float tilt = half * std::sqrt(random01());
    dir = glm::vec3(std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around), std::cos(tilt));
    float r = finiteOr(shapeRadius, 0.0f) * std::sqrt(random01());
    // Uses the same angle as the direction, so particles lean away from the cone's axis.
    offset = glm::vec3(std::cos(around) * r, std::sin(around) * r, 0.0f);
  }
  Particle p;
  p.position = t.transformPoint(offset);
  p.speed = 1.0f - std::clamp(finiteOr(speedSpread, 0.0f), 0.0f, 1.0f) * random01();
  p.velocity = t.rotation() * dir * (finiteOr(startSpeed, 0.0f) * p.speed);
  p.age = 0.0f;
  // The floor keeps age / lifetime in simulate() from dividing by zero.
  p.lifetime = std::max(finiteOr(startLifetime, 0.0f), 1e-3f);
  p.size = finiteOr(startSize, 0.0f);
  p.color = startColor;
  particles_.push_back(p);
}

void ParticleSystem::emit(int n) {
  n = std::clamp(n, 0, std::max(0, maxParticles));
  for (int i = 0; i < n; ++i) spawnOne();
}

void ParticleSystem::simulate(float dt) {
  // Written as a negation so that NaN is refused too.
  if (!(dt > 0.0f) || !std::isfinite(dt) || paused_) return;
  // Living particles age and move.
  glm::vec3 gravity(0.0f, -9.81f * finiteOr(gravityModifier, 0.0f), 0.0f);
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    float k = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // Reads the emitter's current colours, so changing them also recolours living particles.
    p.color = startColor + (endColor - startColor) * k;
    if (endSize >= 0.0f) p.size = finiteOr(startSize, 0.0f) + (finiteOr(endSize, 0.0f) - finiteOr(startSize, 0.0f)) * k;
  }
  // Removal comes before emission, so expired particles free room under maxParticles.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!playing_) return;
  // New ones, cycle by cycle.
  float dur = std::max(finiteOr(duration, 0.0f), 0.05f);
  float left = dt;
  // A step may cross cycles: with a duration of 1, a cycle time of 0.9 and a step of 0.25, it runs
  // 0.1, wraps with a new burst, then runs 0.15.
  while (left > 0.0f && playing_) {
    if (!burstDone_) {
      if (emissionEnabled) emit(burstCount);
      // Set even with emission off, so switching it on mid-cycle brings no late burst.
      burstDone_ = true;
    }
    float chunk = std::min(left, dur - cycleTime_);
    if (emissionEnabled) {
      emitCarry_ += std::max(finiteOr(emissionRate, 0.0f), 0.0f) * chunk;
      if (emitCarry_ > static_cast<float>(maxParticles)) emitCarry_ = static_cast<float>(std::max(0, maxParticles));
      // At 10 per second and steps of 0.016, the carry reaches 1.12 on the seventh step: one
      // particle spawns and 0.12 remains.
      int n = static_cast<int>(emitCarry_);
      emitCarry_ -= static_cast<float>(n);
      for (int i = 0; i < n; ++i) spawnOne();
    }
    cycleTime_ += chunk;
    left -= chunk;
    if (cycleTime_ >= dur) {
      if (looping) {
        cycleTime_ = 0.0f;
        burstDone_ = false;
      } else {
        // Holds at the end of the cycle, still playing until the last particle dies.
        cycleTime_ = dur;
        if (particles_.empty()) playing_ = false;
        break;
      }
    }
  }
  if (!looping && cycleTime_ >= dur && particles_.empty()) playing_ = false;
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return Renderer::bounds();
  glm::vec3 mn(std::numeric_limits<float>::max()), mx(-std::numeric_limits<float>::max());
  float pad = 0.0f;
  for (auto& p : particles_) {
    mn = glm::min(mn, p.position);
    mx = glm::max(mx, p.position);
    // Positions are centres, so the box grows by half the largest size.
    pad = std::max(pad, p.size * 0.5f);
  }
  return Bounds::fromMinMax(mn - glm::vec3(pad), mx + glm::vec3(pad));
}

void ParticleSystem::onAttach() { Renderer::onAttach(); }

void ParticleSystem::onActiveChanged(bool active) {
  if (active) {
    if (playOnAwake) {
      playing_ = true;
      paused_ = false;
      cycleTime_ = 0.0f;
      emitCarry_ = 0.0f;
      burstDone_ = false;
    }
  } else {
    playing_ = false;
    paused_ = false;
    particles_.clear();
  }
}

ENGINE_TYPE(ParticleSystem) {
  t.base<Renderer>();
  t.field("duration", &ParticleSystem::duration);
  t.field("looping", &ParticleSystem::looping);
  t.field("playOnAwake", &ParticleSystem::playOnAwake);
  t.field("emissionEnabled", &ParticleSystem::emissionEnabled);
  t.field("emissionRate", &ParticleSystem::emissionRate);
  t.field("burstCount", &ParticleSystem::burstCount);
  t.field("maxParticles", &ParticleSystem::maxParticles);
  t.field("startLifetime", &ParticleSystem::startLifetime);
  t.field("startSpeed", &ParticleSystem::startSpeed);
  t.field("startSize", &ParticleSystem::startSize);
  t.field("endSize", &ParticleSystem::endSize);
  t.field("speedSpread", &ParticleSystem::speedSpread);
  t.field("startColor", &ParticleSystem::startColor);
  t.field("endColor", &ParticleSystem::endColor);
  t.field("shape", &ParticleSystem::shape);
  t.field("shapeAngle", &ParticleSystem::shapeAngle);
  t.field("shapeRadius", &ParticleSystem::shapeRadius);
  t.field("gravityModifier", &ParticleSystem::gravityModifier);
  t.field("simulationSpeed", &ParticleSystem::simulationSpeed);
  t.field("randomSeed", &ParticleSystem::randomSeed);
  t.op("play", &ParticleSystem::play);
  // The wrapper supplies the default argument, so living particles go on.
  t.op("stop", [](ParticleSystem& p, const Json&) { p.stop(); });
  t.op("pause", &ParticleSystem::pause);
  t.op("clear", &ParticleSystem::clear);
  t.op("emit", &ParticleSystem::emit);
}

}  // namespace engine
