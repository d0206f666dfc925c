/*
 * Turns collider components into world-space shapes and answers ray, sweep, overlap and
 * closest-point tests against them. A measure fills a WorldShape from the transform and the shape
 * fields, and the functions in shapes work from it; the collider itself is needed beside it for
 * height fields, whose grid is not in the shape, and to be named in hits. Height fields also keep
 * derived state (validity, height range, a cached box), which rebuild and measure bring up to
 * date, so measure before querying one. Changes of enabling, activity and attachment are passed on
 * to the physics system.
 */
#include "engine/physics/collider.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/log.hpp"
#include "engine/physics/measuring.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/registry.hpp"

namespace engine {

// Shape fields are stored in scene files like the plain values they hold.
template <class T>
struct Codec<ShapeField<T>> {
  static Json encode(const ShapeField<T>& v, CodecContext& ctx) { return Codec<T>::encode(v.get(), ctx); }
  static bool decode(const Json& j, ShapeField<T>& v, CodecContext& ctx) {
    // Decodes into a copy that starts from the current value, so a failed decode leaves the field
    // untouched and a good one goes through the field's own assignment.
    T tmp = v.get();
    if (!Codec<T>::decode(j, tmp, ctx)) return false;
    v = tmp;
    return true;
  }
};

ENGINE_TYPE(Collider) {
  t.field("isTrigger", &Collider::isTrigger);
  t.field("center", &Collider::center);
}

ENGINE_TYPE(SphereCollider) {
  t.base<Collider>();
  t.field("radius", &SphereCollider::radius);
}

ENGINE_TYPE(BoxCollider) {
  t.base<Collider>();
  t.field("size", &BoxCollider::size);
}

ENGINE_TYPE(CapsuleCollider) {
  t.base<Collider>();
  t.field("radius", &CapsuleCollider::radius);
  t.field("height", &CapsuleCollider::height);
  t.field("direction", &CapsuleCollider::direction);
}

ENGINE_TYPE(HeightFieldCollider) {
  t.base<Collider>();
  t.field("columns", &HeightFieldCollider::columns);
  t.field("rows", &HeightFieldCollider::rows);
  t.field("cellSize", &HeightFieldCollider::cellSize);
  t.field("heights", &HeightFieldCollider::heights);
  t.field("thickness", &HeightFieldCollider::thickness);
}

// ---- RaycastHit -----------------------------------------------------------------

Transform& RaycastHit::transform() const { return collider->transform(); }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

// ---- Collider -------------------------------------------------------------------

Collider::Collider(const Collider& o)
    : Component(o), center(o.center), isTrigger(o.isTrigger), enabled_(o.enabled_), tracked_(o.tracked_),
      kind_(o.kind_) {}

// The second argument is false here and true in onRemoved, so the system can tell destruction from
// removal.
Collider::~Collider() {
  Physics::colliderDeleted(this);
  if (physics_) physics_->removeCollider(this, false);
}

// The generation goes up only when switching off, as it does on deactivation through leaveWorld,
// so a generation noted earlier no longer matches once the collider has been off.
void Collider::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  changes::placementChanged();
  if (!e) ++generation_;
  if (physics_) physics_->noteSwitch(this);
}

// Sets the flag without the generation and placement changes that setEnabled makes, and notes the
// switch even when the value stays the same.
void Collider::restoreEnabledFlag(bool e) {
  enabled_ = e;
  if (physics_) physics_->noteSwitch(this);
}

void Collider::leaveWorld() { ++generation_; }

Rigidbody* Collider::attachedRigidbody() const {
  if (!gameObject_) return nullptr;
  // Rigidbody is final: a type compare is enough (and much cheaper than a cast).
  // Its type record is made once, beside its out-of-line destructor, so the
  // records' addresses tell (a compare of two records would compare names).
  const std::type_info* body = &typeid(Rigidbody);
  // The search starts at the collider's own object and climbs through the parents, so the nearest
  // body wins: one on the same object hides one on its parent.
  for (const Transform* t = &gameObject_->transform(); t; t = t->parent())
    for (auto& c : t->gameObject().components())
      if (&typeid(*c) == body) return static_cast<Rigidbody*>(c.get());
  return nullptr;
}

Bounds Collider::bounds() const {
  // Measured where it stands now, with its fields as they are (what lets the
  // physics step keep a shape): the kept shape's bounds are the measure's.
  if (tracked_ && measured_ && measuredFields_ == changes::shapeFields && shapeFieldsUnchanged() && pose_ &&
      pose_->worldStamp() == measuredStamp_)
    return shape_.bounds;
  // Any mismatch above falls back to a fresh measure into a local, which leaves the kept shape
  // alone.
  WorldShape s;
  measure(s);
  return s.bounds;
}

std::optional<RaycastHit> Collider::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance) const {
  float len = glm::length(direction);
  // Written as !(len > ...) so that a NaN length is refused as well. The division below makes the
  // direction unit length, so maxDistance and the hit distance are in world units.
  if (!(len > 1e-12f) || !std::isfinite(len)) return std::nullopt;
  WorldShape s;
  measure(s);
  return shapes::ray(*this, s, origin, direction / len, maxDistance);
}

glm::vec3 Collider::closestPoint(const glm::vec3& p) const {
  WorldShape s;
  measure(s);
  glm::vec3 onShape = p;
  // The point is passed as a segment with equal ends. onShape starts as p, so p comes back when
  // nothing is written, as for an invalid height field; a point inside the shape also comes back
  // as itself, up to rounding.
  shapes::segmentDistance(*this, s, p, p, &onShape, nullptr);
  return onShape;
}

void Collider::onAttach() {
  changes::placementChanged();
  if (!physics_ && gameObject_) gameObject_->world().system<Physics>().addCollider(this);
}

// A repeated call with the same state stops after the placement note, so the generation and the
// switch notice follow real changes only.
void Collider::onActiveChanged(bool active) {
  changes::placementChanged();
  if (active == activeInWorld_) return;
  activeInWorld_ = active;
  if (!active) leaveWorld();
  if (physics_) physics_->noteSwitch(this);
}

void Collider::onRemoved() {
  if (physics_) physics_->removeCollider(this, true);
}

// ---- Measuring --------------------------------------------------------------------

namespace {
// Copies raw bits and moves the cursor on by whole words, which the assert makes sure of. As bits,
// a NaN matches an identical NaN, while 0.0 and -0.0 differ.
template <class V>
void putBits(uint32_t*& at, const V& v) {
  static_assert(sizeof(V) % sizeof(uint32_t) == 0);
  std::memcpy(at, &v, sizeof(V));
  at += sizeof(V) / sizeof(uint32_t);
}
}  // namespace

// Packs the fields that decide the shape into words. They are cleared first, so those a smaller
// kind does not use stay equal between calls: a sphere writes 4 words (center and radius), a
// capsule 6. The casts rely on kind_ matching the real class.
void Collider::shapeInputs(ShapeInputs& in) const {
  in = {};
  uint32_t* at = in.w;
  putBits(at, center.get());
  switch (kind_) {
    case ShapeKind::Sphere:
      putBits(at, static_cast<const SphereCollider&>(*this).radius.get());
      break;
    case ShapeKind::Box:
      putBits(at, static_cast<const BoxCollider&>(*this).size.get());
      break;
    case ShapeKind::Capsule: {
      const auto& c = static_cast<const CapsuleCollider&>(*this);
      putBits(at, c.radius.get());
      putBits(at, c.height.get());
      putBits(at, c.direction.get());
      break;
    }
    case ShapeKind::HeightField: {
      const auto& f = static_cast<const HeightFieldCollider&>(*this);
      putBits(at, f.columns.get());
      putBits(at, f.rows.get());
      putBits(at, f.cellSize.get());
      putBits(at, f.thickness.get());
      // The heights themselves are not packed; the rebuild count stands for them, so changed
      // heights show up here only after a rebuild.
      putBits(at, f.rebuilds_);
      break;
    }
  }
}

// (refreshShape and the sphere's measures are in measuring.hpp.)

using measuring::absScale;
using measuring::centrePoint;
using measuring::finiteOr;
using measuring::segmentBounds;
using measuring::worldPoint;

void SphereCollider::measure(WorldShape& s) const { measureSphere(s, gameObject_->transform()); }

void BoxCollider::measure(WorldShape& s) const {
  const Transform& t = gameObject_->transform();
  s.kind = ShapeKind::Box;
  s.center = worldPoint(t, center);
  s.axes = glm::mat3_cast(t.rotation());
  s.half = glm::abs(size.get() * t.lossyScale()) * 0.5f;
  // A NaN or infinity in one component spoils the sum, so one test covers all three, and the box
  // then shrinks to a point at its centre.
  if (!std::isfinite(s.half.x + s.half.y + s.half.z)) s.half = glm::vec3(0.0f);
  s.a = s.b = s.center;
  s.radius = 0.0f;
  glm::vec3 ext(0.0f);
  // Each world extent is the sum of the half sizes weighted by the absolute axis parts. Half sizes
  // (1, 1, 1) turned 45 degrees about y give about (1.414, 1, 1.414).
  for (int i = 0; i < 3; ++i) ext += glm::abs(s.axes[i]) * s.half[i];
  s.bounds = Bounds::fromCenterExtents(s.center, ext);
}

void CapsuleCollider::measure(WorldShape& s) const {
  const Transform& t = gameObject_->transform();
  glm::vec3 sc = absScale(t);
  int axis = std::clamp(direction.get(), 0, 2);
  float cross = 0.0f;
  // The radius follows the larger of the two scales across the axis, the length the scale along
  // it. With direction 1 and scale (2, 3, 1) the radius doubles and the length triples.
  for (int i = 0; i < 3; ++i)
    if (i != axis) cross = std::max(cross, sc[i]);
  s.kind = ShapeKind::Capsule;
  s.center = worldPoint(t, center);
  s.axes = glm::mat3_cast(t.rotation());
  s.radius = std::fabs(finiteOr(radius, 0.0f)) * cross;
  float len = std::fabs(finiteOr(height, 0.0f)) * sc[axis];
  // The height includes the round ends, so the core is what remains past the radius: height 2 with
  // radius 0.5 gives halfCore 0.5. A height under two radii gives 0, and the capsule acts as a
  // sphere.
  float halfCore = std::max(0.0f, len * 0.5f - s.radius);
  glm::vec3 dir = s.axes[axis];
  s.a = s.center - dir * halfCore;
  s.b = s.center + dir * halfCore;
  s.bounds = segmentBounds(s.a, s.b, s.radius);
}

// ---- Height field -------------------------------------------------------------------

bool HeightFieldCollider::setHeights(int cols, int rws, const std::vector<float>& h) {
  // Both checks come before any assignment, so a refused grid leaves the old one whole. The
  // product is taken in size_t to keep large counts from overflowing int. The cell size is not
  // looked at here: rebuild checks it, and may find the field invalid even though this returns
  // true.
  if (cols < 2 || rws < 2 || static_cast<size_t>(cols) * static_cast<size_t>(rws) != h.size()) {
    logError("height field on ", gameObject_ ? gameObject_->name() : std::string("?"), ": ", h.size(),
             " heights do not make a grid of ", cols, " x ", rws, "; kept the old one");
    return false;
  }
  for (float v : h)
    if (!std::isfinite(v)) {
      logError("height field on ", gameObject_ ? gameObject_->name() : std::string("?"),
               ": a height is not a number; kept the old one");
      return false;
    }
  columns = cols;
  rows = rws;
  heights = h;
  rebuild();
  return true;
}

// Two columns and two rows are the least that make a cell; the clamps to columns - 2 and rows - 2
// further down rely on it. A NaN cell size fails the !(x > 0) tests.
bool HeightFieldCollider::check() const {
  if (columns < 2 || rows < 2) return false;
  if (static_cast<size_t>(columns) * static_cast<size_t>(rows) != heights.size()) return false;
  if (!(cellSize->x > 0.0f) || !(cellSize->y > 0.0f) || !std::isfinite(cellSize->x) || !std::isfinite(cellSize->y))
    return false;
  return true;
}

void HeightFieldCollider::rebuild() {
  changes::placementChanged();
  // The counters go up before the validity check, so shapes kept from the old grid are outdated
  // even when the new one is invalid.
  ++changes::shapeFields;
  ++rebuilds_;
  // What the grid state was built from. measure compares these to notice fields that were set
  // directly; heights edited in place with the same count do not show there and need a call to
  // rebuild.
  builtSize_ = heights.size();
  builtColumns_ = columns;
  builtRows_ = rows;
  valid_ = check();
  if (!valid_) {
    // Logs once for a run of invalid rebuilds; a valid one arms the message again.
    if (!warned_)
      logError("height field on ", gameObject_ ? gameObject_->name() : std::string("?"), ": ", heights.size(),
               " heights, ", columns, " x ", rows, " grid, cell ", cellSize->x, " x ", cellSize->y,
               "; it collides with nothing");
    warned_ = true;
    minHeight_ = maxHeight_ = 0.0f;
    return;
  }
  warned_ = false;
  minHeight_ = kInfinity;
  maxHeight_ = -kInfinity;
  for (float& v : heights) {
    // setHeights refuses such values, but heights can also arrive through the registered field.
    // They become 0 in place, which keeps the height range finite.
    if (!std::isfinite(v)) v = 0.0f;
    minHeight_ = std::min(minHeight_, v);
    maxHeight_ = std::max(maxHeight_, v);
  }
}

void HeightFieldCollider::onAttach() {
  // The grid state must stand before the base call hands the collider to the physics system.
  rebuild();
  Collider::onAttach();
}

float HeightFieldCollider::height(int column, int row) const {
  if (!valid_ || column < 0 || row < 0 || column >= columns || row >= rows) return 0.0f;
  // Rows lie one after another: with 4 columns, column 1 of row 2 is heights[9].
  return heights[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)];
}

void HeightFieldCollider::measure(WorldShape& s) const {
  // Fields set directly do not rebuild by themselves, so the grid state is caught up here, before
  // valid_ and the height range are read below. Though const for its callers, this can therefore
  // write to the collider, heights included.
  if (builtSize_ != heights.size() || builtColumns_ != columns || builtRows_ != rows)
    const_cast<HeightFieldCollider*>(this)->rebuild();
  const Transform& t = transform();
  s.kind = ShapeKind::HeightField;
  s.half = absScale(t);
  s.center = centrePoint(t, center, s.half);
  s.a = s.b = s.center;
  s.radius = 0.0f;
  // The position is left out on purpose: the cached offset is relative to s.center, so a field
  // that only moves reuses its box.
  const BoxInputs in{t.rotation(), s.half, cellSize.get(), thickness.get(), minHeight_, maxHeight_,
                     columns, rows, valid_ ? 1 : 0};
  if (!box_.known || std::memcmp(&in, &box_.inputs, sizeof(in)) != 0) {
    box_.known = true;
    box_.inputs = in;
    box_.axes = glm::mat3_cast(in.turn);
    if (valid_) {
      // The box runs from the field's corner, not its centre: 3 columns of cell size 2 at scale 1
      // span x from 0 to 4. The bottom lies thickness below the lowest height, and a negative
      // thickness counts as 0.
      glm::vec3 lo(0.0f, (minHeight_ - std::max(0.0f, thickness.get())) * s.half.y, 0.0f);
      glm::vec3 hi((columns - 1) * cellSize->x * s.half.x, maxHeight_ * s.half.y,
                   (rows - 1) * cellSize->y * s.half.z);
      glm::vec3 c = (lo + hi) * 0.5f, e = (hi - lo) * 0.5f;
      glm::vec3 ext(0.0f);
      for (int i = 0; i < 3; ++i) ext += glm::abs(box_.axes[i]) * e[i];
      box_.offset = box_.axes * c;
      box_.extents = ext;
    }
  }
  s.axes = box_.axes;
  // For an invalid field the cached offset and extents may still be those of an earlier valid
  // grid, so they are not used and the bounds shrink to a point.
  if (!valid_) {
    s.bounds = Bounds::fromCenterExtents(s.center, glm::vec3(0.0f));
    return;
  }
  s.bounds = Bounds::fromCenterExtents(s.center + box_.offset, box_.extents);
}

namespace {
// The field in "scaled local" space: rotation removed, scale applied, so
// distances are world distances.
struct FieldView {
  const HeightFieldCollider& f;
  const WorldShape& s;
  float cx, cz, sy;
  FieldView(const HeightFieldCollider& field, const WorldShape& shape)
      : f(field), s(shape), cx(field.cellSize->x * shape.half.x), cz(field.cellSize->y * shape.half.z),
        sy(shape.half.y) {}
  // The axes are a pure rotation, so the transpose is the inverse and lengths carry over
  // unchanged.
  glm::vec3 toLocal(const glm::vec3& p) const { return glm::transpose(s.axes) * (p - s.center); }
  glm::vec3 toWorld(const glm::vec3& p) const { return s.center + s.axes * p; }
  glm::vec3 vertex(int c, int r) const { return {c * cx, f.height(c, r) * sy, r * cz}; }
  float width() const { return (f.columns - 1) * cx; }
  float depth() const { return (f.rows - 1) * cz; }
  bool inFootprint(const glm::vec3& l) const { return l.x >= 0 && l.z >= 0 && l.x <= width() && l.z <= depth(); }
  // Surface height (scaled) at a local point inside the footprint.
  float surfaceY(float x, float z) const {
    // The clamp keeps the far edge in the last cell: x equal to width() gives fx = 1 there instead
    // of a cell past the grid.
    int c = std::clamp(static_cast<int>(std::floor(x / cx)), 0, f.columns - 2);
    int r = std::clamp(static_cast<int>(std::floor(z / cz)), 0, f.rows - 2);
    float fx = std::clamp(x / cx - c, 0.0f, 1.0f), fz = std::clamp(z / cz - r, 0.0f, 1.0f);
    float h00 = f.height(c, r), h10 = f.height(c + 1, r), h01 = f.height(c, r + 1), h11 = f.height(c + 1, r + 1);
    // The cell is split along the diagonal from h00 to h11, and each side is interpolated in its
    // own plane. With h00 0, h01 2, h11 4 at fx 0.25, fz 0.75 the height is 0 + 2 * 0.25 + 2 *
    // 0.75 = 2.
    float h = fz >= fx ? h00 + (h11 - h01) * fx + (h01 - h00) * fz : h00 + (h10 - h00) * fx + (h11 - h10) * fz;
    return h * sy;
  }
  // The two triangles of a cell, wound so their normals face up.
  void triangles(int c, int r, glm::vec3 (&t)[2][3]) const {
    glm::vec3 v00 = vertex(c, r), v10 = vertex(c + 1, r), v01 = vertex(c, r + 1), v11 = vertex(c + 1, r + 1);
    // The first triangle covers fz >= fx and the second the rest, the same split as in surfaceY.
    // Change both together, or the inside test and the ray test would disagree about the surface.
    t[0][0] = v00;
    t[0][1] = v01;
    t[0][2] = v11;
    t[1][0] = v00;
    t[1][1] = v11;
    t[1][2] = v10;
  }
};
}  // namespace

bool HeightFieldCollider::insideSolid(const WorldShape& s, const glm::vec3& p) const {
  if (!valid_) return false;
  FieldView v(*this, s);
  glm::vec3 l = v.toLocal(p);
  if (!v.inFootprint(l)) return false;
  // The underside is one level plane for the whole field, not a shell that follows the surface. At
  // scale 1, with heights from 0 to 5 and thickness 1, a point below a peak is inside all the way
  // down to -1.
  float bottom = (minHeight_ - std::max(0.0f, thickness.get())) * v.sy;
  return l.y >= bottom && l.y <= v.surfaceY(l.x, l.z);
}

std::optional<glm::vec3> HeightFieldCollider::nearestSurface(const WorldShape& s, const glm::vec3& p,
                                                             float reach) const {
  if (!valid_ || !(reach >= 0.0f)) return std::nullopt;
  FieldView v(*this, s);
  glm::vec3 l = v.toLocal(p);
  float lo = minHeight_ * v.sy, hi = maxHeight_ * v.sy;
  if (l.y - reach > hi || l.y + reach < lo) return std::nullopt;
  // Only cells within reach on x and z are searched: at l.x 3.5 with reach 1 and cell size 1,
  // columns 2 to 4. A point further than reach past an edge leaves an empty range.
  int c0 = std::max(0, static_cast<int>(std::floor((l.x - reach) / v.cx)));
  int c1 = std::min(columns - 2, static_cast<int>(std::floor((l.x + reach) / v.cx)));
  int r0 = std::max(0, static_cast<int>(std::floor((l.z - reach) / v.cz)));
  int r1 = std::min(rows - 2, static_cast<int>(std::floor((l.z + reach) / v.cz)));
  if (c0 > c1 || r0 > r1) return std::nullopt;
  // Starts at the squared reach and shrinks with each closer triangle. The comparison below is <=,
  // so a surface point exactly at reach still counts, and a reach of 0 can find a point on the
  // surface.
  float best = reach * reach;
  std::optional<glm::vec3> found;
  glm::vec3 tri[2][3];
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      v.triangles(c, r, tri);
      for (auto& t : tri) {
        glm::vec3 q = geom::closestOnTriangle(l, t[0], t[1], t[2]);
        glm::vec3 d = q - l;
        float d2 = glm::dot(d, d);
        if (d2 <= best) {
          best = d2;
          found = q;
        }
      }
    }
  if (!found) return std::nullopt;
  return v.toWorld(*found);
}

std::optional<RaycastHit> HeightFieldCollider::rayTest(const WorldShape& s, const glm::vec3& o, const glm::vec3& d,
                                                      float maxDistance) const {
  if (!valid_) return std::nullopt;
  FieldView v(*this, s);
  glm::vec3 lo = v.toLocal(o);
  glm::vec3 ld = glm::transpose(s.axes) * d;
  // The padding gives a flat field, whose lowest and highest heights are equal, a box with some
  // depth for the slab test.
  glm::vec3 boxLo(0.0f, minHeight_ * v.sy - 1e-4f, 0.0f), boxHi(v.width(), maxHeight_ * v.sy + 1e-4f, v.depth());
  float t0, t1;
  if (!geom::slab(lo, ld, boxLo, boxHi, t0, t1)) return std::nullopt;
  t0 = std::max(t0, 0.0f);
  t1 = std::min(t1, maxDistance);
  if (t0 > t1) return std::nullopt;
  // Walk the cells under the ray in order (2D grid traversal on x-z).
  glm::vec3 p = lo + ld * t0;
  int c = std::clamp(static_cast<int>(std::floor(p.x / v.cx)), 0, columns - 2);
  int r = std::clamp(static_cast<int>(std::floor(p.z / v.cz)), 0, rows - 2);
  int stepC = ld.x > 0 ? 1 : (ld.x < 0 ? -1 : 0);
  int stepR = ld.z > 0 ? 1 : (ld.z < 0 ? -1 : 0);
  // Ray distance from pos to the next cell edge on one axis: going up from 2.3 in cell 2 of size 1
  // with dir 0.5, it is (3 - 2.3) / 0.5 = 1.4. An axis the ray does not move along gets infinity
  // and so is not stepped.
  auto nextBoundary = [&](float pos, float dir, int cell, float size, int step) {
    if (step == 0) return kInfinity;
    float edge = (step > 0 ? cell + 1 : cell) * size;
    return (edge - pos) / dir;
  };
  float tNextC = stepC ? t0 + nextBoundary(p.x, ld.x, c, v.cx, stepC) : kInfinity;
  float tNextR = stepR ? t0 + nextBoundary(p.z, ld.z, r, v.cz, stepR) : kInfinity;
  // Past the first edge the spacing is constant: a cell of size 1 at a direction part of 0.5 takes
  // 2 units of ray.
  float dtC = stepC ? v.cx / std::fabs(ld.x) : kInfinity;
  float dtR = stepR ? v.cz / std::fabs(ld.z) : kInfinity;
  glm::vec3 tri[2][3];
  // A straight line crosses fewer than columns + rows cells, so this limit leaves room to spare
  // and only makes sure that the loop ends.
  int guard = (columns + rows) * 2 + 4;
  while (guard-- > 0) {
    v.triangles(c, r, tri);
    float best = kInfinity;
    int which = -1;
    // Keeps the nearer hit of the two triangles. The small tolerance below t0 stops rounding at
    // the box face from losing a hit.
    for (int i = 0; i < 2; ++i)
      if (auto t = geom::rayTriangle(lo, ld, tri[i][0], tri[i][1], tri[i][2]))
        if (*t >= t0 - 1e-4f && *t <= t1 && *t < best) {
          best = *t;
          which = i;
        }
    // Cells come in ray order, so the first one with a hit has the nearest hit and the walk can
    // stop.
    if (which >= 0) {
      RaycastHit h;
      // The tolerance can let through a hit just behind the origin, hence the clamp to 0.
      h.distance = std::max(0.0f, best);
      h.point = o + d * h.distance;
      glm::vec3 n = glm::cross(tri[which][1] - tri[which][0], tri[which][2] - tri[which][0]);
      // The winding from triangles makes this point to the field's upper side, whichever side the
      // ray came from.
      h.normal = glm::normalize(s.axes * n);
      h.collider = const_cast<HeightFieldCollider*>(this);
      return h;
    }
    float tNext = std::min(tNextC, tNextR);
    if (tNext > t1) break;
    if (tNextC <= tNextR) {
      c += stepC;
      tNextC += dtC;
    } else {
      r += stepR;
      tNextR += dtR;
    }
    if (c < 0 || r < 0 || c > columns - 2 || r > rows - 2) break;
  }
  return std::nullopt;
}

// Moves p to the surface along the field's own up axis, not the world's, since local x and z are
// kept. measure has to come before the valid_ test because it may rebuild the grid.
std::optional<glm::vec3> HeightFieldCollider::surfacePoint(const glm::vec3& p) const {
  WorldShape s;
  measure(s);
  if (!valid_) return std::nullopt;
  FieldView v(*this, s);
  glm::vec3 l = v.toLocal(p);
  if (!v.inFootprint(l)) return std::nullopt;
  return v.toWorld({l.x, v.surfaceY(l.x, l.z), l.z});
}

// ---- Shape tests ----------------------------------------------------------------------

namespace shapes {
namespace {

// Segment against a box (in world space); golden-section search on the
// segment parameter of the (convex) distance to the box.
float segmentBox(const WorldShape& s, const glm::vec3& p0, const glm::vec3& p1, glm::vec3* onShape,
                 glm::vec3* onSegment) {
  glm::mat3 inv = glm::transpose(s.axes);
  glm::vec3 a = inv * (p0 - s.center), b = inv * (p1 - s.center);
  auto clampBox = [&](const glm::vec3& p) { return glm::clamp(p, -s.half, s.half); };
  // Squared distance orders points the same way and needs no square root.
  auto dist = [&](float t) {
    glm::vec3 p = a + (b - a) * t;
    glm::vec3 d = p - clampBox(p);
    return glm::dot(d, d);
  };
  float t = 0.0f;
  glm::vec3 ab = b - a;
  float te, tx;
  // A segment this short has no usable direction for the slab test, so its first end stands for
  // it.
  if (glm::dot(ab, ab) < 1e-12f) {
    t = 0.0f;
  } else if (geom::slab(a, ab, -s.half, s.half, te, tx) && te <= 1.0f && tx >= 0.0f) {
    // te is negative when the segment starts inside the box; the clamp then picks its first end.
    t = std::clamp(te, 0.0f, 1.0f);  // the segment crosses the box
  } else {
    float lo = 0.0f, hi = 1.0f;
    // With this ratio one of the two inner points carries over to the next step, so each step
    // needs one new distance. Forty steps shrink the range to about 4e-9 of the segment, below
    // what a float t near 1 can tell apart.
    const float g = 0.61803398875f;
    float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    float f1 = dist(x1), f2 = dist(x2);
    for (int i = 0; i < 40; ++i) {
      if (f1 <= f2) {
        hi = x2;
        x2 = x1;
        f2 = f1;
        x1 = hi - g * (hi - lo);
        f1 = dist(x1);
      } else {
        lo = x1;
        x1 = x2;
        f1 = f2;
        x2 = lo + g * (hi - lo);
        f2 = dist(x2);
      }
    }
    t = (lo + hi) * 0.5f;
    // The search only closes in on the ends, so they are tried exactly. On a tie the first end
    // wins.
    if (dist(0.0f) <= dist(t)) t = 0.0f;
    if (dist(1.0f) < dist(t)) t = 1.0f;
  }
  glm::vec3 p = a + ab * t;
  glm::vec3 q = clampBox(p);
  if (onShape) *onShape = s.center + s.axes * q;
  if (onSegment) *onSegment = s.center + s.axes * p;
  return glm::length(p - q);
}

float segmentField(const HeightFieldCollider& f, const WorldShape& s, const glm::vec3& p0, const glm::vec3& p1,
                   glm::vec3* onShape, glm::vec3* onSegment, float reach) {
  // Samples along the segment, each a point test; close enough for contacts.
  float len = glm::length(p1 - p0);
  float cell = std::min(f.cellSize->x * s.half.x, f.cellSize->y * s.half.z);
  // Half the smaller of reach and cell size, with a floor of 0.05: reach 0.4 and cell 1 give
  // samples at most 0.2 apart. The cap of 64 steps widens this on long segments, to about 0.31 for
  // a length of 20. A single point gives n = 0 and one sample.
  float spacing = std::max(0.05f, 0.5f * std::min(std::max(reach, 0.05f), std::max(cell, 0.05f)));
  int n = std::clamp(static_cast<int>(std::ceil(len / spacing)), 0, 64);
  float best = kInfinity;
  for (int i = 0; i <= n; ++i) {
    glm::vec3 p = n ? p0 + (p1 - p0) * (static_cast<float>(i) / n) : p0;
    // A sample in the solid ends the search with distance 0 and both outputs at the sample, so no
    // depth is reported.
    if (f.insideSolid(s, p)) {
      if (onShape) *onShape = p;
      if (onSegment) *onSegment = p;
      return 0.0f;
    }
    // The reach shrinks to the best distance so far, so later samples look through fewer cells. If
    // no sample finds a surface, the result is infinity and the outputs stay unwritten.
    if (auto q = f.nearestSurface(s, p, std::min(best, reach))) {
      float d = glm::length(*q - p);
      if (d < best) {
        best = d;
        if (onShape) *onShape = *q;
        if (onSegment) *onSegment = p;
      }
    }
  }
  return best;
}

float fieldReach(const WorldShape& s, const glm::vec3& p0, const glm::vec3& p1) {
  // Far enough to find the surface from anywhere inside the field's bounds.
  glm::vec3 lo = glm::min(p0, p1), hi = glm::max(p0, p1);
  // The gap to the bounds on each axis, 0 where they overlap. A gap of 3 and extents (1, 2, 2),
  // whose length is 3, give a reach of 3 + 6 + 1 = 10.
  glm::vec3 d = glm::max(glm::max(s.bounds.min() - hi, lo - s.bounds.max()), glm::vec3(0.0f));
  return glm::length(d) + glm::length(s.bounds.extents) * 2.0f + 1.0f;
}

// Separating-axis test between two boxes.
bool boxBox(const WorldShape& A, const WorldShape& B) {
  glm::mat3 R, AbsR;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = glm::dot(A.axes[i], B.axes[j]);
      // Nearly parallel edges have a cross product close to zero, where rounding could show a gap
      // that is not there; the small addition covers that.
      AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;
    }
  glm::vec3 tw = B.center - A.center;
  glm::vec3 t(glm::dot(tw, A.axes[0]), glm::dot(tw, A.axes[1]), glm::dot(tw, A.axes[2]));
  const glm::vec3& a = A.half;
  const glm::vec3& b = B.half;
  // One axis with a gap proves the boxes apart. Fifteen are tried: three face axes of A, three of
  // B, then the nine cross products of their edges.
  for (int i = 0; i < 3; ++i) {
    float ra = a[i], rb = b[0] * AbsR[i][0] + b[1] * AbsR[i][1] + b[2] * AbsR[i][2];
    if (std::fabs(t[i]) > ra + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = a[0] * AbsR[0][j] + a[1] * AbsR[1][j] + a[2] * AbsR[2][j], rb = b[j];
    if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
  }
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      // Along the cross product of A's axis i and B's axis j those two axes themselves add
      // nothing, so each radius uses the other two. The axis is not unit length, but both sides of
      // the comparison scale alike.
      float ra = a[i1] * AbsR[i2][j] + a[i2] * AbsR[i1][j];
      float rb = b[j1] * AbsR[i][j2] + b[j2] * AbsR[i][j1];
      float dist = std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]);
      if (dist > ra + rb) return false;
    }
  }
  return true;
}

// Box against a height field: a box corner inside the solid, or a field vertex
// inside the box (edges crossing between them are not examined).
bool boxField(const WorldShape& box, const HeightFieldCollider& f, const WorldShape& s) {
  // The bits of i pick the signs: i = 5 is the corner at +x, -y, +z.
  for (int i = 0; i < 8; ++i) {
    glm::vec3 corner(i & 1 ? box.half.x : -box.half.x, i & 2 ? box.half.y : -box.half.y,
                     i & 4 ? box.half.z : -box.half.z);
    if (f.insideSolid(s, box.center + box.axes * corner)) return true;
  }
  // Catches a box whose corners all lie outside the solid, for instance past the field's edges,
  // while its middle is in it.
  if (f.insideSolid(s, box.center)) return true;
  FieldView v(f, s);
  Bounds local;
  {
    glm::vec3 lc = v.toLocal(box.center);
    glm::mat3 rel = glm::transpose(s.axes) * box.axes;
    glm::vec3 ext(0.0f);
    for (int i = 0; i < 3; ++i) ext += glm::abs(rel[i]) * box.half[i];
    local = Bounds::fromCenterExtents(lc, ext);
  }
  // Vertices are walked here, not cells, so the last index is columns - 1 and the upper end is
  // rounded up. A box well off the grid leaves an empty range.
  int c0 = std::max(0, static_cast<int>(std::floor(local.min().x / v.cx)));
  int c1 = std::min(f.columns - 1, static_cast<int>(std::ceil(local.max().x / v.cx)));
  int r0 = std::max(0, static_cast<int>(std::floor(local.min().z / v.cz)));
  int r1 = std::min(f.rows - 1, static_cast<int>(std::ceil(local.max().z / v.cz)));
  glm::mat3 inv = glm::transpose(box.axes);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      glm::vec3 q = inv * (v.toWorld(v.vertex(c, r)) - box.center);
      if (std::fabs(q.x) <= box.half.x && std::fabs(q.y) <= box.half.y && std::fabs(q.z) <= box.half.z) return true;
    }
  return false;
}

bool isRound(ShapeKind k) { return k == ShapeKind::Sphere || k == ShapeKind::Capsule; }

}  // namespace

float segmentDistance(const Collider& c, const WorldShape& s, const glm::vec3& p0, const glm::vec3& p1,
                      glm::vec3* onShape, glm::vec3* onSegment) {
  switch (s.kind) {
    case ShapeKind::Sphere:
    case ShapeKind::Capsule: {
      // A sphere is a segment with equal ends, so both round kinds share this path.
      glm::vec3 c1, c2;
      geom::closestSegmentSegment(p0, p1, s.a, s.b, c1, c2);
      glm::vec3 d = c1 - c2;
      float len = glm::length(d);
      if (onSegment) *onSegment = c1;
      // Within the radius the distance is 0 and the segment's own point is the contact. Returning
      // here also keeps a zero len out of the division below.
      if (len <= s.radius) {
        if (onShape) *onShape = c1;
        return 0.0f;
      }
      if (onShape) *onShape = c2 + d * (s.radius / len);
      return len - s.radius;
    }
    case ShapeKind::Box:
      return segmentBox(s, p0, p1, onShape, onSegment);
    case ShapeKind::HeightField: {
      const auto& f = static_cast<const HeightFieldCollider&>(c);
      if (!f.valid()) return kInfinity;
      return segmentField(f, s, p0, p1, onShape, onSegment, fieldReach(s, p0, p1));
    }
  }
  return kInfinity;
}

bool overlap(const Collider& a, const WorldShape& sa, const Collider& b, const WorldShape& sb) {
  if (!sa.bounds.intersects(sb.bounds)) return false;
  if (sa.kind == ShapeKind::Sphere && sb.kind == ShapeKind::Sphere) {
    // Two spheres (whose boxes touch, so their centres are finite): what the
    // segment test below works out for two one-point segments, the distance
    // of the centres past b's radius against a's.
    const float len = glm::length(sa.a - sb.a);
    return (len <= sb.radius ? 0.0f : len - sb.radius) <= sa.radius;
  }
  if (isRound(sa.kind)) {
    if (sb.kind == ShapeKind::HeightField) {
      const auto& f = static_cast<const HeightFieldCollider&>(b);
      // Only a surface within the radius matters, so the search stops there, where segmentDistance
      // would reach across the whole field.
      return f.valid() && segmentField(f, sb, sa.a, sa.b, nullptr, nullptr, sa.radius) <= sa.radius;
    }
    return segmentDistance(b, sb, sa.a, sa.b, nullptr, nullptr) <= sa.radius;
  }
  // Swapping puts the round shape first, where the branch above handles it, so the recursion goes
  // one level deep.
  if (isRound(sb.kind)) return overlap(b, sb, a, sa);
  if (sa.kind == ShapeKind::Box && sb.kind == ShapeKind::Box) return boxBox(sa, sb);
  if (sa.kind == ShapeKind::Box && sb.kind == ShapeKind::HeightField) {
    const auto& f = static_cast<const HeightFieldCollider&>(b);
    return f.valid() && boxField(sa, f, sb);
  }
  if (sb.kind == ShapeKind::Box && sa.kind == ShapeKind::HeightField) return overlap(b, sb, a, sa);
  return false;  // two height fields never touch
}

std::optional<RaycastHit> ray(const Collider& c, const WorldShape& s, const glm::vec3& o, const glm::vec3& d,
                              float maxDistance) {
  std::optional<RaycastHit> out;
  // The round and box tests are not given maxDistance, so hits past it are dropped here; rayTest
  // applies the limit itself.
  auto make = [&](float t, const glm::vec3& n) {
    if (t > maxDistance) return;
    RaycastHit h;
    h.distance = t;
    h.point = o + d * t;
    h.normal = n;
    h.collider = const_cast<Collider*>(&c);
    out = h;
  };
  switch (s.kind) {
    case ShapeKind::Sphere:
    case ShapeKind::Capsule: {
      auto t = s.kind == ShapeKind::Sphere ? geom::raySphere(o, d, s.a, s.radius)
                                           : geom::rayCapsule(o, d, s.a, s.b, s.radius);
      if (t) {
        glm::vec3 p = o + d * *t;
        glm::vec3 n = p - geom::closestOnSegment(p, s.a, s.b);
        float len = glm::length(n);
        // A hit on the core itself has no outward direction, so the normal points back along the
        // ray.
        make(*t, len > 1e-9f ? n / len : -d);
      }
      break;
    }
    case ShapeKind::Box: {
      glm::mat3 inv = glm::transpose(s.axes);
      glm::vec3 n;
      // The test runs in the box's own frame. Rotation keeps lengths, so t is still a world
      // distance, and only the normal has to be turned back.
      if (auto t = geom::rayAabb(inv * (o - s.center), inv * d, -s.half, s.half, &n)) make(*t, s.axes * n);
      break;
    }
    case ShapeKind::HeightField: {
      const auto& f = static_cast<const HeightFieldCollider&>(c);
      out = f.rayTest(s, o, d, maxDistance);
      break;
    }
  }
  return out;
}

std::optional<RaycastHit> sweep(const Collider& c, const WorldShape& s, const glm::vec3& p0, const glm::vec3& p1,
                                float radius, const glm::vec3& dir, float maxDistance) {
  if (isRound(s.kind) && p0 == p1) {
    // A sphere against a sphere or capsule: a ray against the grown shape.
    float grown = s.radius + radius;
    auto t = s.kind == ShapeKind::Sphere ? geom::raySphere(p0, dir, s.a, grown)
                                         : geom::rayCapsule(p0, dir, s.a, s.b, grown);
    if (!t || *t > maxDistance) return std::nullopt;
    glm::vec3 at = p0 + dir * *t;
    glm::vec3 core = geom::closestOnSegment(at, s.a, s.b);
    glm::vec3 n = at - core;
    float len = glm::length(n);
    n = len > 1e-9f ? n / len : -dir;
    RaycastHit h;
    h.distance = *t;
    h.normal = n;
    // The contact lies on the target's surface, so its own radius is used and not the grown one: a
    // target of radius 1 met by a sphere of 0.5 has centres 1.5 apart and the contact 1 from its
    // core.
    h.point = core + n * s.radius;
    h.collider = const_cast<Collider*>(&c);
    return h;
  }
  // Conservative advancement: move by the current gap until it closes.
  const float eps = 1e-4f + radius * 1e-4f;
  // For round targets the gap is signed down to minus both radii, so a deep start can be told from
  // a touch. segmentDistance stops at 0, so for the other kinds the gap goes no lower than
  // -radius.
  auto gap = [&](const glm::vec3& off, glm::vec3& onShape, glm::vec3& onSeg) {
    if (isRound(s.kind)) {
      glm::vec3 c1, c2;
      geom::closestSegmentSegment(p0 + off, p1 + off, s.a, s.b, c1, c2);
      glm::vec3 d = c1 - c2;
      float len = glm::length(d);
      onSeg = c1;
      onShape = len > 1e-9f ? c2 + d * (s.radius / len) : c2;
      return len - s.radius - radius;
    }
    return segmentDistance(c, s, p0 + off, p1 + off, &onShape, &onSeg) - radius;
  };
  float t = 0.0f;
  for (int i = 0; i < 256; ++i) {
    glm::vec3 onShape, onSeg;
    float d = gap(dir * t, onShape, onSeg);
    // Infinity means there is nothing to meet, as with an invalid height field.
    if (!std::isfinite(d)) return std::nullopt;
    if (i == 0 && d < -eps) return std::nullopt;  // starts inside
    if (d <= eps) {
      glm::vec3 n = onSeg - onShape;
      float len = glm::length(n);
      // With the two points together there is no direction between them: a height field then gives
      // its own up axis, other shapes the reverse of the motion.
      if (len > 1e-6f)
        n /= len;
      else
        n = s.kind == ShapeKind::HeightField ? s.axes[1] : -dir;
      // Motion along the surface (dot 0) passes too, so a shape resting on a floor can slide over
      // it. Only the start is tested, since a later contact was reached by moving closer.
      if (i == 0 && glm::dot(n, dir) >= 0.0f) return std::nullopt;  // touching, moving away
      RaycastHit h;
      h.distance = t;
      h.normal = n;
      h.point = onShape;
      h.collider = const_cast<Collider*>(&c);
      return h;
    }
    // Moving by d closes at most d of the gap, so a step does not jump past the surface where the
    // gap is exact. Straight at a wall 3 away one step is enough; at 60 degrees off that line the
    // gap goes 3, 1.5, 0.75 and so on.
    t += d;
    if (t > maxDistance) return std::nullopt;
  }
  // Running out of steps before the gap closes counts as no hit.
  return std::nullopt;
}

}  // namespace shapes
}  // namespace engine
