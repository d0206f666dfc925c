/*
 * Works out what renderers and lights give to drawing and culling: the material or mesh in use,
 * world-space boxes, and the points of lines and trails. On attach they register with the
 * RenderSystem of their world, which then calls record() on trails and bounds() on watched
 * renderers. A shared material or mesh is copied when a caller asks for one to edit, and own_
 * remembers that copy for as long as the shared pointer still points at it.
 */
#include "engine/render/renderers.hpp"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/render/enum_names.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_system.hpp"
#include "engine/world.hpp"

namespace engine {

// ---- Renderer -------------------------------------------------------------------

Material& Renderer::material() {
  // own_ counts only while sharedMaterial still points at it. After a direct assignment to
  // sharedMaterial the old copy is dropped and a new one is taken from the new material.
  if (own_ && sharedMaterial == own_) return *own_;
  own_ = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
  // The copy takes this flag over from its source, so it has to be reset.
  own_->fromResources = false;
  sharedMaterial = own_;
  return *own_;
}

void Renderer::setMaterial(std::shared_ptr<Material> m) {
  sharedMaterial = std::move(m);
  // Forgetting the old copy makes the next material() call copy m, so edits made through it do not
  // reach other users of m.
  own_.reset();
}

const Material& Renderer::drawMaterial() const {
  // One static instance, so the returned reference stays valid and callers need no null check.
  static const Material fallback;
  return sharedMaterial ? *sharedMaterial : fallback;
}

bool Renderer::isVisible() const {
  // Signing up writes visible_, which is not mutable, hence the const_cast. Later calls just
  // return what the last lateFrame() stored.
  if (!watched_) gameObject().world().system<RenderSystem>().watch(const_cast<Renderer&>(*this));
  return visible_;
}

// A box of no size at the object's position, for kinds that do not override this and for a
// MeshRenderer without a mesh.
Bounds Renderer::bounds() const { return Bounds(transform().position(), glm::vec3(0.0f)); }

void Renderer::onAttach() { gameObject().world().system<RenderSystem>().add(this); }

ENGINE_TYPE(Renderer) {
  t.field("enabled", &Renderer::enabled);
  t.field("material", &Renderer::sharedMaterial);
  t.field("sortingOrder", &Renderer::sortingOrder);
}

// ---- MeshFilter / MeshRenderer ----------------------------------------------------------

Mesh& MeshFilter::mesh() {
  // Same scheme as Renderer::material(): the copy is reused until sharedMesh points elsewhere.
  if (own_ && sharedMesh == own_) return *own_;
  own_ = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
  own_->name.clear();  // no longer the shared primitive
  sharedMesh = own_;
  return *own_;
}

void MeshFilter::setMesh(std::shared_ptr<Mesh> m) {
  sharedMesh = std::move(m);
  // Unlike setMaterial(), this takes m as the filter's own, so mesh() returns m itself without
  // copying it. Whoever else holds m sees the edits. After a null m, mesh() starts from an empty
  // Mesh.
  own_ = sharedMesh;
}

ENGINE_TYPE(MeshFilter) { t.field("mesh", &MeshFilter::sharedMesh); }

const Mesh* MeshRenderer::drawMesh() const {
  auto* f = gameObject().getComponent<MeshFilter>();
  return f ? f->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const Mesh* m = drawMesh();
  if (!m) return Renderer::bounds();
  return m->bounds().transformed(transform().localToWorldMatrix());
}

ENGINE_TYPE(MeshRenderer) { t.base<Renderer>(); }

// ---- SpriteRenderer -------------------------------------------------------------------

glm::vec2 SpriteRenderer::size() const {
  if (!sprite) return glm::vec2(0.0f);
  // A scale of zero or less falls back to 100, which also avoids dividing by zero. A 64 x 32 pixel
  // rect then measures 0.64 x 0.32 units.
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  return glm::vec2(sprite->rect.z, sprite->rect.w) / ppu;
}

Bounds SpriteRenderer::bounds() const {
  glm::vec2 s = size();
  glm::vec2 pivot = sprite ? sprite->pivot : glm::vec2(0.5f);
  // The object's origin lies at the pivot, a fraction of the size, so the box centre is shifted
  // from it by (0.5 - pivot) * size. Size 2 x 1 with pivot (0, 0) puts the centre at (1, 0.5).
  Bounds local(glm::vec3((0.5f - pivot.x) * s.x, (0.5f - pivot.y) * s.y, 0.0f), glm::vec3(s, 0.0f));
  return local.transformed(transform().localToWorldMatrix());
}

ENGINE_TYPE(SpriteRenderer) {
  t.base<Renderer>();
  t.field("sprite", &SpriteRenderer::sprite);
  t.field("color", &SpriteRenderer::color);
  t.field("flipX", &SpriteRenderer::flipX);
  t.field("flipY", &SpriteRenderer::flipY);
  t.field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit);
}

// ---- LineRenderer ------------------------------------------------------------------------

void LineRenderer::setPositionCount(int n) { positions.resize(static_cast<size_t>(std::clamp(n, 0, 1 << 20))); }

void LineRenderer::setPosition(int i, const glm::vec3& p) {
  if (i < 0 || i >= positionCount()) {
    logError("line on ", gameObject().name(), ": point ", i, " is outside its ", positionCount(), " points");
    return;
  }
  positions[static_cast<size_t>(i)] = p;
}

glm::vec3 LineRenderer::getPosition(int i) const {
  if (i < 0 || i >= positionCount()) return glm::vec3(0.0f);
  return positions[static_cast<size_t>(i)];
}

std::vector<glm::vec3> LineRenderer::worldPositions() const {
  if (useWorldSpace) return positions;
  std::vector<glm::vec3> out;
  out.reserve(positions.size());
  glm::mat4 m = transform().localToWorldMatrix();
  // w is 1 so that the matrix's translation applies to the points too.
  for (auto& p : positions) out.push_back(glm::vec3(m * glm::vec4(p, 1.0f)));
  return out;
}

namespace {
// Box around pts, grown by pad on every axis; with no points, an empty box at fallback. Points
// (0,0,0) and (4,0,0) with pad 0.5 give (-0.5,-0.5,-0.5) to (4.5,0.5,0.5).
Bounds pointsBounds(const std::vector<glm::vec3>& pts, float pad, const glm::vec3& fallback) {
  if (pts.empty()) return Bounds(fallback, glm::vec3(0.0f));
  // Both start at the opposite extreme, so the first point replaces them. The lowest float is
  // -max(); min() would be the smallest positive one.
  glm::vec3 mn(std::numeric_limits<float>::max()), mx(-std::numeric_limits<float>::max());
  for (auto& p : pts) {
    mn = glm::min(mn, p);
    mx = glm::max(mx, p);
  }
  return Bounds::fromMinMax(mn - glm::vec3(pad), mx + glm::vec3(pad));
}
}  // namespace

Bounds LineRenderer::bounds() const {
  // A line reaches half its width to either side, and the wider end covers both.
  return pointsBounds(worldPositions(), std::max(startWidth, endWidth) * 0.5f, transform().position());
}

ENGINE_TYPE(LineRenderer) {
  t.base<Renderer>();
  t.field("positions", &LineRenderer::positions);
  t.field("useWorldSpace", &LineRenderer::useWorldSpace);
  t.field("loop", &LineRenderer::loop);
  t.field("startWidth", &LineRenderer::startWidth);
  t.field("endWidth", &LineRenderer::endWidth);
  t.field("startColor", &LineRenderer::startColor);
  t.field("endColor", &LineRenderer::endColor);
  t.op("setPositionCount", &LineRenderer::setPositionCount);
}

// ---- TrailRenderer ----------------------------------------------------------------------

void TrailRenderer::record(double now) {
  double life = time > 0 ? time : 0.0;
  // Points are stored in the order they were laid, so the expired ones form a prefix. With life 5
  // and now 12, a point laid at 7 goes and one laid at 7.1 stays.
  auto firstAlive = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.time < life; });
  points_.erase(points_.begin(), firstAlive);
  // Tested after the expiry step, so a trail that stops emitting still fades out.
  if (!emitting) return;
  glm::vec3 here = transform().position();
  // Distance is measured from the last point laid, not from the last frame, so slow movement adds
  // up until it reaches the minimum.
  if (points_.empty() || glm::distance(points_.back().position, here) >= std::max(minVertexDistance, 0.0f)) {
    // Caps the trail at 4096 points by giving up the oldest.
    if (points_.size() >= 4096) points_.erase(points_.begin());
    points_.push_back({here, now});
  }
}

Bounds TrailRenderer::bounds() const {
  std::vector<glm::vec3> pts;
  pts.reserve(points_.size() + 1);
  for (auto& p : points_) pts.push_back(p.position);
  // The ribbon reaches up to the object itself, which points_ leaves out.
  pts.push_back(transform().position());
  return pointsBounds(pts, std::max(startWidth, endWidth) * 0.5f, transform().position());
}

void TrailRenderer::onActiveChanged(bool active) {
  // Old points would otherwise join the place where the object vanished to the one where it comes
  // back.
  if (!active) points_.clear();
}

ENGINE_TYPE(TrailRenderer) {
  t.base<Renderer>();
  t.field("time", &TrailRenderer::time);
  t.field("startWidth", &TrailRenderer::startWidth);
  t.field("endWidth", &TrailRenderer::endWidth);
  t.field("startColor", &TrailRenderer::startColor);
  t.field("endColor", &TrailRenderer::endColor);
  t.field("minVertexDistance", &TrailRenderer::minVertexDistance);
  t.field("emitting", &TrailRenderer::emitting);
  t.op("clear", &TrailRenderer::clear);
}

// ---- Light ------------------------------------------------------------------------------

namespace {
// One table serves both encoding and decoding, so the names written are the names read.
constexpr std::pair<const char*, LightType> kLightTypes[] = {
    {"directional", LightType::Directional}, {"point", LightType::Point}, {"spot", LightType::Spot}};
}

Json Codec<LightType>::encode(const LightType& v, CodecContext&) { return detail::encodeEnumName(v, kLightTypes); }
bool Codec<LightType>::decode(const Json& j, LightType& v, CodecContext& c) {
  return detail::decodeEnumName(j, v, kLightTypes, c);
}

void Light::onAttach() { gameObject().world().system<RenderSystem>().add(this); }
// destroyPending() puts the light out as soon as destruction is asked for, while the object still
// exists.
bool Light::isLit() const { return enabled && gameObject().activeInHierarchy() && !gameObject().destroyPending(); }

ENGINE_TYPE(Light) {
  t.field("enabled", &Light::enabled);
  t.field("lightType", &Light::type);  // "type" names the component in scene files
  t.field("color", &Light::color);
  t.field("intensity", &Light::intensity);
  t.field("range", &Light::range);
  t.field("spotAngle", &Light::spotAngle);
}

}  // namespace engine
