#pragma once
// What is drawn: renderers describe it, the window backend draws it. Game
// logic only sets these fields; nothing here calls the graphics library.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

// Base of everything drawn. `enabled` is a field like any other ("enabled":
// false in a scene file hides it).
class Renderer : public Component {
 public:
  Renderer() = default;
  // A copy shares the material but owns none of its own yet.
  Renderer(const Renderer& o)
      : Component(o), enabled(o.enabled), sharedMaterial(o.sharedMaterial), sortingOrder(o.sortingOrder) {}
  bool enabled = true;
  // The material as shared with every renderer that names it.
  std::shared_ptr<Material> sharedMaterial;
  // Drawing order among transparent things and sprites (higher in front).
  int sortingOrder = 0;

  // This renderer's own material: a copy of the shared one made on first use
  // (a new white one when none), so changing it touches nothing else.
  Material& material();
  void setMaterial(std::shared_ptr<Material> m);
  // The material the backend draws with (shared, own, or a default white one).
  const Material& drawMaterial() const;

  // Enabled, on an active object, and inside the view of an enabled camera
  // whose culling mask shows the object's layer, as of the last frame. Only
  // renderers whose visibility has been asked for are culled each frame: the
  // first call works it out where things stand and signs the renderer up.
  bool isVisible() const;
  // World-space box around what is drawn.
  virtual Bounds bounds() const;

  void onAttach() override;

 private:
  friend class RenderSystem;
  std::shared_ptr<Material> own_;  // the instance material() made, while still in use
  bool visible_ = false;
  mutable bool watched_ = false;  // signed up for culling each frame
};

// Holds the mesh that a MeshRenderer on the same object draws.
class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  MeshFilter(const MeshFilter& o) : Component(o), sharedMesh(o.sharedMesh) {}
  // The mesh as shared (built-in primitives are shared by every user: never change them).
  std::shared_ptr<Mesh> sharedMesh;
  // This filter's own mesh: a copy of the shared one made on first use, safe to change.
  Mesh& mesh();
  void setMesh(std::shared_ptr<Mesh> m);

 private:
  std::shared_ptr<Mesh> own_;
};

class MeshRenderer : public Renderer {
 public:
  // The mesh of the MeshFilter on this object (null when none).
  const Mesh* drawMesh() const;
  Bounds bounds() const override;
};

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = colors::white;
  bool flipX = false;
  bool flipY = false;
  float pixelsPerUnit = 100.0f;  // sprite pixels per world unit
  // Size in world units before the transform's scale.
  glm::vec2 size() const;
  Bounds bounds() const override;
};

class LineRenderer : public Renderer {
 public:
  std::vector<glm::vec3> positions;
  bool useWorldSpace = true;  // otherwise the points are in the object's space
  bool loop = false;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = colors::white;
  Color endColor = colors::white;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void setPositionCount(int n);
  // Out-of-range indexes are ignored (with a log line) / read as the origin.
  void setPosition(int index, const glm::vec3& p);
  glm::vec3 getPosition(int index) const;
  void setPositions(std::vector<glm::vec3> p) { positions = std::move(p); }
  // The points in world space.
  std::vector<glm::vec3> worldPositions() const;
  Bounds bounds() const override;
};

// Leaves a fading ribbon behind a moving object.
class TrailRenderer : public Renderer {
 public:
  float time = 5.0f;  // seconds a point lives
  float startWidth = 1.0f;
  float endWidth = 0.0f;
  Color startColor = colors::white;
  Color endColor = Color(1, 1, 1, 0);
  float minVertexDistance = 0.1f;
  bool emitting = true;

  struct Point {
    glm::vec3 position;
    double time;  // game time when laid
  };
  // Oldest first; the head (the object's position) is not included.
  const std::vector<Point>& points() const { return points_; }
  void clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  // Lays a point at the object's position (when far enough from the last) and
  // drops points older than `time`; the render system calls it every frame.
  void record(double now);
  Bounds bounds() const override;
  void onActiveChanged(bool active) override;

 private:
  std::vector<Point> points_;
};

}  // namespace engine
