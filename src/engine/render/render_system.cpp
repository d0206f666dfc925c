/*
 * Keeps lists of references to the render components of a world and runs two passes over them:
 * frame() moves particles, lateFrame() extends trails and then refreshes the visibility of watched
 * renderers. Renderers and lights come in through add() when they are attached. Nothing takes them
 * out by hand: a reference whose target is gone tests false and is pruned before its list is
 * walked or handed out.
 */
#include "engine/render/render_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/renderers.hpp"

namespace engine {

template <class T>
void RenderSystem::prune(std::vector<Ref<T>>& v) {
  // remove_if keeps the survivors in order, so the lists stay in the order of adding.
  v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<T>& r) { return !r; }), v.end());
}

const std::vector<Ref<Renderer>>& RenderSystem::renderers() {
  prune(renderers_);
  return renderers_;
}
const std::vector<Ref<Camera>>& RenderSystem::cameras() {
  prune(cameras_);
  return cameras_;
}
const std::vector<Ref<Light>>& RenderSystem::lights() {
  prune(lights_);
  return lights_;
}

void RenderSystem::add(Renderer* r) {
  renderers_.emplace_back(r);
  if (auto* p = dynamic_cast<ParticleSystem*>(r)) particles_.emplace_back(p);
  if (auto* t = dynamic_cast<TrailRenderer*>(r)) trails_.emplace_back(t);
}
void RenderSystem::add(Camera* c) { cameras_.emplace_back(c); }
void RenderSystem::add(Light* l) { lights_.emplace_back(l); }

RenderSystem& RenderSystem::get() { return World::current().system<RenderSystem>(); }

void RenderSystem::watch(Renderer& r) {
  // The flag keeps a renderer from being listed, and culled, twice.
  if (r.watched_) return;
  r.watched_ = true;
  watched_.emplace_back(&r);
  std::vector<Camera*> cams = Camera::allCameras();
  std::vector<Camera::Frustum> views;
  for (Camera* c : cams) views.push_back(c->frustum());
  // Computed at once, since the next lateFrame() may be a whole frame away.
  r.visible_ = seenByAny(r, cams, views);
}

bool RenderSystem::seenByAny(const Renderer& r, const std::vector<Camera*>& cams,
                             const std::vector<Camera::Frustum>& views) {
  // cams and views run in parallel: views[i] is the frustum of cams[i].
  const GameObject& o = r.gameObject();
  if (!r.enabled || !o.activeInHierarchy() || o.destroyPending()) return false;
  if (cams.empty()) return false;
  Bounds b = r.bounds();
  for (size_t i = 0; i < cams.size(); ++i)
    if (LayerMask::contains(cams[i]->cullingMask, o.layer()) && views[i].contains(b)) return true;
  return false;
}

void RenderSystem::frame() {
  float dt = static_cast<float>(World::current().deltaTime());
  prune(particles_);
  if (!simulateParticles) return;
  for (auto& ref : particles_) {
    ParticleSystem* p = ref.get();
    if (!p->gameObject().activeInHierarchy()) continue;
    // A negative speed counts as 0 and a non-finite one as 1: with dt 0.02, speed -2 gives 0 and
    // NaN gives 0.02.
    p->simulate(dt * (std::isfinite(p->simulationSpeed) ? std::max(p->simulationSpeed, 0.0f) : 1.0f));
  }
}

void RenderSystem::lateFrame() {
  double now = World::current().time();
  prune(trails_);
  for (auto& ref : trails_) {
    TrailRenderer* t = ref.get();
    GameObject& o = t->gameObject();
    if (o.activeInHierarchy() && !o.destroyPending()) t->record(now);
  }
  // Culling comes after the trails, whose bounds take in the points just laid.
  prune(watched_);
  if (watched_.empty()) return;
  std::vector<Camera*> cams = Camera::allCameras();
  std::vector<Camera::Frustum> views;
  for (Camera* c : cams) views.push_back(c->frustum());
  for (auto& ref : watched_) ref->visible_ = seenByAny(*ref, cams, views);
}

}  // namespace engine
