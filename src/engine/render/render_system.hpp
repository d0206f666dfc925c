#pragma once
// Keeps the lists of renderers, lights and cameras of a world, advances
// particles and trails every frame and works out what each camera sees.
#include <vector>

#include "engine/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/world.hpp"

namespace engine {

class Renderer;
class Camera;
class Light;
class ParticleSystem;
class TrailRenderer;

class RenderSystem : public System {
 public:
  int order() const override { return 100; }
  // Particles advance by the frame's game time (while they are simulated).
  void frame() override;
  // Whether particles move at all. A run that draws nothing (headless) turns
  // them off: their emitters keep their settings and play state, but no
  // particle is made or moved, so their counts and bounds stay as they were.
  // They draw from random numbers of their own, so nothing else changes.
  static inline bool simulateParticles = true;
  // Trails lay their points and visibility is worked out after lateUpdate.
  void lateFrame() override;

  void add(Renderer* r);
  void add(Camera* c);
  void add(Light* l);

  // Live ones, in the order they were made (dead ones dropped).
  const std::vector<Ref<Renderer>>& renderers();
  const std::vector<Ref<Camera>>& cameras();
  const std::vector<Ref<Light>>& lights();

  // The system of the current world (made on first use).
  static RenderSystem& get();

  // Works out r's visibility now and culls it every later frame.
  void watch(Renderer& r);

 private:
  template <class T>
  static void prune(std::vector<Ref<T>>& v);
  // Whether an enabled camera whose mask shows r's layer has r in its view.
  static bool seenByAny(const Renderer& r, const std::vector<Camera*>& cams,
                        const std::vector<Camera::Frustum>& views);
  std::vector<Ref<Renderer>> renderers_;
  // The kinds the frame passes touch, kept apart so a pass walks only its own.
  std::vector<Ref<ParticleSystem>> particles_;
  std::vector<Ref<TrailRenderer>> trails_;
  std::vector<Ref<Renderer>> watched_;
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<Light>> lights_;
};

}  // namespace engine
