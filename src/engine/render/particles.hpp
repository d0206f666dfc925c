#pragma once
// A simple CPU particle emitter. Particles live in world space; the render
// system advances every playing emitter once a frame by the frame's game time
// (times simulationSpeed), so time scale and pauses apply to them.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/renderers.hpp"

namespace engine {

enum class EmitterShape { Cone, Sphere };

class ParticleSystem : public Renderer {
 public:
  // Emission.
  float duration = 5.0f;  // one cycle, seconds
  bool looping = true;
  bool playOnAwake = true;
  bool emissionEnabled = true;  // off: no new particles, the living ones go on
  float emissionRate = 10.0f;   // particles per second
  int burstCount = 0;           // particles at the start of every cycle
  int maxParticles = 1000;
  // Each new particle.
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  float endSize = -1.0f;      // size at the end of its life (negative: stays startSize)
  float speedSpread = 0.0f;   // 0..1: each particle's speed is startSpeed x (1 - spread x random)
  Color startColor = colors::white;
  Color endColor = colors::white;  // colour at the end of its life
  EmitterShape shape = EmitterShape::Cone;
  float shapeAngle = 25.0f;   // cone half angle, degrees, around the object's +z
  float shapeRadius = 1.0f;   // cone base / sphere radius
  float gravityModifier = 0.0f;  // times 9.81 down
  float simulationSpeed = 1.0f;
  uint32_t randomSeed = 0;  // 0: one of its own per emitter

  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
    float size;   // current
    float speed;  // its start speed as a share of startSpeed
    Color color;  // current
  };

  // Starts (or resumes) emitting, here and in child emitters.
  void play();
  // Stops emitting, here and in children; living particles go on unless clear.
  void stop(bool clear = false);
  void pause();
  void clear();  // removes every particle (here and in children)
  // Playing: started and not stopped (a finished non-looping emitter stops
  // once its last particle dies).
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const;
  // Playing or still showing particles.
  bool isAlive() const { return isPlaying() || !particles_.empty(); }
  // Emits n particles at once (even when stopped).
  void emit(int n);
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Time into the current cycle.
  float time() const { return cycleTime_; }
  // Advances by dt seconds of simulation (already multiplied by simulationSpeed
  // when called by the render system).
  void simulate(float dt);

  Bounds bounds() const override;
  void onAttach() override;
  void onActiveChanged(bool active) override;

 private:
  float random01();
  void spawnOne();
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool paused_ = false;
  bool burstDone_ = false;
  float cycleTime_ = 0.0f;
  float emitCarry_ = 0.0f;
  uint64_t rng_ = 0;
};

template <>
struct Codec<EmitterShape> {
  static Json encode(const EmitterShape& v, CodecContext& c);
  static bool decode(const Json& j, EmitterShape& v, CodecContext& c);
};

}  // namespace engine
