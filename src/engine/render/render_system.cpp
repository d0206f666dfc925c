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

void RenderSystem::add(Renderer* r) { renderers_.emplace_back(r); }
void RenderSystem::add(Camera* c) { cameras_.emplace_back(c); }
void RenderSystem::add(Light* l) { lights_.emplace_back(l); }

RenderSystem& RenderSystem::get() { return World::current().system<RenderSystem>(); }

void RenderSystem::frame() {
  float dt = static_cast<float>(World::current().deltaTime());
  for (auto& r : renderers()) {
    auto* p = dynamic_cast<ParticleSystem*>(r.get());
    if (!p || !p->gameObject().activeInHierarchy()) continue;
    p->simulate(dt * (std::isfinite(p->simulationSpeed) ? std::max(p->simulationSpeed, 0.0f) : 1.0f));
  }
}

void RenderSystem::lateFrame() {
  double now = World::current().time();
  std::vector<Camera*> cams = Camera::allCameras();
  std::vector<Camera::Frustum> views;
  for (Camera* c : cams) views.push_back(c->frustum());
  for (auto& ref : renderers()) {
    Renderer* r = ref.get();
    GameObject& o = r->gameObject();
    bool active = o.activeInHierarchy() && !o.destroyPending();
    if (auto* t = dynamic_cast<TrailRenderer*>(r); t && active) t->record(now);
    bool seen = false;
    if (r->enabled && active) {
      Bounds b = r->bounds();
      for (size_t i = 0; i < cams.size(); ++i)
        if (LayerMask::contains(cams[i]->cullingMask, o.layer()) && views[i].contains(b)) {
          seen = true;
          break;
        }
    }
    r->visible_ = seen;
  }
}

}  // namespace engine
