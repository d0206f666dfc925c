#pragma once
// Cameras. Left-handed, y up: a camera looks along its object's +z with +x to
// the right of the picture. Screen points are pixels from the bottom-left
// corner of the screen (Screen::width() x Screen::height()); their z is the
// distance in world units in front of the camera.
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/ray.hpp"
#include "engine/render/layers.hpp"

namespace engine {

struct Bounds;

enum class CameraClear { SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  bool enabled = true;
  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, degrees (perspective)
  float orthographicSize = 5.0f;  // half the view height in world units (orthographic)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;             // cameras draw in increasing depth
  int32_t cullingMask = LayerMask::everything;
  CameraClear clearFlags = CameraClear::SolidColor;
  Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 1.0f);
  glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport: x, y, width, height as parts of the screen

  // Viewport in pixels (x, y, width, height), at least 1 x 1.
  glm::vec4 pixelRect() const;
  float aspect() const;
  glm::mat4 viewMatrix() const;        // world -> camera (x right, y up, z forward)
  glm::mat4 projectionMatrix() const;  // camera -> clip space (depth -1..1)

  glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 worldToViewportPoint(const glm::vec3& world) const;  // x, y in 0..1 over the viewport
  Ray screenPointToRay(const glm::vec3& screen) const;

  // Shows the layer (culling mask) and the camera is enabled on an active object.
  bool sees(int layer) const { return isActive() && LayerMask::contains(cullingMask, layer); }
  bool isActive() const;
  // The world-space box is at least partly inside the view.
  bool inView(const Bounds& b) const;
  // The six planes of the view (a x + b y + c z + d >= 0 inside), for testing many boxes.
  struct Frustum {
    glm::vec4 planes[6];
    bool contains(const Bounds& b) const;
  };
  Frustum frustum() const;

  // The first enabled camera on an active object tagged "MainCamera" (null when none).
  static Camera* main();
  // Enabled cameras on active objects, in drawing order (increasing depth).
  static std::vector<Camera*> allCameras();

  void onAttach() override;
};

template <>
struct Codec<CameraClear> {
  static Json encode(const CameraClear& v, CodecContext& c);
  static bool decode(const Json& j, CameraClear& v, CodecContext& c);
};

}  // namespace engine
