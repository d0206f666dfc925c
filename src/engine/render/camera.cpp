/*
 * Turns a camera's settings and its object's transform into matrices, pixel viewports, point
 * conversions and visibility tests. The lens helper cleans up the clip planes and field of view,
 * and projection, point conversion and rays share it, so they agree even on bad input. Attaching a
 * camera puts it in the RenderSystem, whose list allCameras() filters and sorts, while main()
 * searches the world by tag instead. Nothing is cached: matrices and planes are rebuilt from the
 * current fields on every call.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/registry.hpp"
#include "engine/render/enum_names.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_system.hpp"
#include "engine/screen.hpp"
#include "engine/world.hpp"

namespace engine {

namespace {
// Names must be lower case, since decoding lowers the input before comparing. Numbers are accepted
// up to the table's length, so the table has to list the enumerators without gaps from 0.
constexpr std::pair<const char*, CameraClear> kClears[] = {
    {"solidcolor", CameraClear::SolidColor}, {"depth", CameraClear::Depth}, {"nothing", CameraClear::Nothing}};

struct Lens {
  float nearZ, farZ, halfH, halfW;  // half sizes: at distance 1 (perspective) or absolute (orthographic)
};

// Each comparison is written so that NaN falls to the minimum. A 60 degree field of view gives
// halfH = tan(30°), about 0.577, and a NaN or infinite one is treated as 60.
Lens lens(const Camera& c) {
  Lens l;
  l.nearZ = c.nearClipPlane > 1e-4f ? c.nearClipPlane : 1e-4f;
  l.farZ = c.farClipPlane > l.nearZ + 1e-3f ? c.farClipPlane : l.nearZ + 1e-3f;
  if (c.orthographic) {
    l.halfH = c.orthographicSize > 1e-6f ? c.orthographicSize : 1e-6f;
  } else {
    float fov = std::clamp(std::isfinite(c.fieldOfView) ? c.fieldOfView : 60.0f, 0.01f, 179.0f);
    l.halfH = std::tan(glm::radians(fov) * 0.5f);
  }
  l.halfW = l.halfH * c.aspect();
  return l;
}
}  // namespace

Json Codec<CameraClear>::encode(const CameraClear& v, CodecContext&) { return detail::encodeEnumName(v, kClears); }
bool Codec<CameraClear>::decode(const Json& j, CameraClear& v, CodecContext& c) {
  return detail::decodeEnumName(j, v, kClears, c);
}

// Width and height are limited to what is left beside x and y, so x 0.75 with width 0.5 on a 1000
// pixel screen starts at 750 and is 250 wide. The one pixel minimum keeps aspect() from dividing
// by zero.
glm::vec4 Camera::pixelRect() const {
  float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  glm::vec4 r = rect;
  r.x = std::clamp(std::isfinite(r.x) ? r.x : 0.0f, 0.0f, 1.0f);
  r.y = std::clamp(std::isfinite(r.y) ? r.y : 0.0f, 0.0f, 1.0f);
  r.z = std::clamp(std::isfinite(r.z) ? r.z : 1.0f, 0.0f, 1.0f - r.x);
  r.w = std::clamp(std::isfinite(r.w) ? r.w : 1.0f, 0.0f, 1.0f - r.y);
  return glm::vec4(r.x * sw, r.y * sh, std::max(1.0f, r.z * sw), std::max(1.0f, r.w * sh));
}

float Camera::aspect() const {
  glm::vec4 p = pixelRect();
  return p.z / p.w;
}

// The inverse of the object's placement: move the camera to the origin, then turn by the
// conjugate, which inverts a unit quaternion. Scale is left out, so a scaled object does not
// distort the picture.
glm::mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  return glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(glm::mat4(1.0f), -t.position());
}

glm::mat4 Camera::projectionMatrix() const {
  Lens l = lens(*this);
  if (orthographic) return glm::orthoLH_NO(-l.halfW, l.halfW, -l.halfH, l.halfH, l.nearZ, l.farZ);
  // atan undoes the tan in lens(), which gives back the clamped angle rather than the raw field.
  return glm::perspectiveLH_NO(2.0f * std::atan(l.halfH), aspect(), l.nearZ, l.farZ);
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& world) const {
  glm::vec3 c = glm::vec3(viewMatrix() * glm::vec4(world, 1.0f));
  Lens l = lens(*this);
  glm::vec2 ndc;
  if (orthographic) {
    ndc = glm::vec2(c.x / l.halfW, c.y / l.halfH);
  } else {
    // A point in the camera's own plane would divide by zero, so z is held away from it with its
    // sign kept. The true c.z is returned, and callers need its sign: points behind the camera
    // have negative z and mirrored x and y.
    float z = std::fabs(c.z) > 1e-6f ? c.z : (c.z < 0 ? -1e-6f : 1e-6f);
    ndc = glm::vec2(c.x / (z * l.halfW), c.y / (z * l.halfH));
  }
  return glm::vec3(ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, c.z);
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
  glm::vec3 v = worldToViewportPoint(world);
  glm::vec4 r = pixelRect();
  return glm::vec3(r.x + v.x * r.z, r.y + v.y * r.w, v.z);
}

// Inverse of worldToScreenPoint. In perspective the offset grows with screen.z, so at z = 0 every
// pixel gives the camera's position; pass a positive distance.
glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
  glm::vec4 r = pixelRect();
  Lens l = lens(*this);
  float nx = (screen.x - r.x) / r.z * 2.0f - 1.0f;
  float ny = (screen.y - r.y) / r.w * 2.0f - 1.0f;
  glm::vec3 local = orthographic ? glm::vec3(nx * l.halfW, ny * l.halfH, screen.z)
                                 : glm::vec3(nx * l.halfW * screen.z, ny * l.halfH * screen.z, screen.z);
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

// The z of the argument is ignored and the ray starts on the near plane. Perspective rays fan out
// from the camera's position, orthographic ones all run along its forward axis.
Ray Camera::screenPointToRay(const glm::vec3& screen) const {
  Lens l = lens(*this);
  glm::vec3 nearPoint = screenToWorldPoint(glm::vec3(screen.x, screen.y, l.nearZ));
  if (orthographic) return Ray(nearPoint, transform().forward());
  return Ray(nearPoint, nearPoint - transform().position());
}

bool Camera::isActive() const {
  return enabled && gameObject().activeInHierarchy() && !gameObject().destroyPending();
}

Camera::Frustum Camera::frustum() const {
  Frustum f;
  glm::mat4 m = projectionMatrix() * viewMatrix();
  for (int i = 0; i < 6; ++i) {
    int axis = i / 2;
    float sign = (i % 2 == 0) ? 1.0f : -1.0f;
    // Clip space keeps -w <= x, y, z <= w, so each plane is the matrix's w row plus or minus one
    // axis row; glm indexes column first, hence m[k][row]. The planes are not normalized: their
    // sign is usable, their value is not a distance.
    for (int k = 0; k < 4; ++k) f.planes[i][k] = m[k][3] + sign * m[k][axis];
  }
  return f;
}

bool Camera::Frustum::contains(const Bounds& b) const {
  for (const glm::vec4& plane : planes) {
    glm::vec3 n(plane);
    // Tests the box corner farthest along the plane's normal; if even that is outside, the whole
    // box is. A box near an edge of the view can pass without touching it, so this may keep too
    // much but does not drop a visible box.
    if (glm::dot(n, b.center) + glm::dot(glm::abs(n), b.extents) + plane.w < 0) return false;
  }
  return true;
}

bool Camera::inView(const Bounds& b) const { return frustum().contains(b); }

Camera* Camera::main() {
  if (!World::exists()) return nullptr;
  for (GameObject* o : World::current().findAllWithTag("MainCamera"))
    for (Camera* c : o->getComponents<Camera>())
      if (c->isActive()) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  if (!World::exists()) return out;
  for (auto& r : RenderSystem::get().cameras())
    if (Camera* c = r.get(); c && c->isActive()) out.push_back(c);
  // The stable sort keeps cameras of equal depth in the order of the RenderSystem's list.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

void Camera::onAttach() { gameObject().world().system<RenderSystem>().add(this); }

// The names are the JSON keys of scene files. Renaming one makes existing scenes lose that setting
// silently, because unknown members are ignored.
ENGINE_TYPE(Camera) {
  t.field("enabled", &Camera::enabled);
  t.field("orthographic", &Camera::orthographic);
  t.field("fieldOfView", &Camera::fieldOfView);
  t.field("orthographicSize", &Camera::orthographicSize);
  t.field("nearClipPlane", &Camera::nearClipPlane);
  t.field("farClipPlane", &Camera::farClipPlane);
  t.field("depth", &Camera::depth);
  t.field("cullingMask", &Camera::cullingMask);
  t.field("clearFlags", &Camera::clearFlags);
  t.field("backgroundColor", &Camera::backgroundColor);
  t.field("rect", &Camera::rect);
}

}  // namespace engine
