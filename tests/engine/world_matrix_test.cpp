// World matrices are kept once worked out: after every kind of change to a
// pose or a parent link, each transform of a chain still answers exactly the
// product of its parents' local poses and its own, as if worked out afresh.
#include <cmath>
#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "core_support.hpp"

using namespace engine;

namespace {

// Builds the expected matrix from local poses alone, so nothing the transform has kept can leak
// into it. A point is scaled, then turned, then moved, and the parent's full product goes on the
// left. The grouping matters as well as the order: floating-point products round differently when
// regrouped, and the results are compared exactly.
glm::mat4 fromLocals(const Transform& t) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                glm::scale(glm::mat4(1.0f), t.localScale());
  // With the root at the origin, the middle at {1, 2, 3} and the leaf at {0, 0, 2}, all unturned
  // and unscaled, the leaf's translation comes out as {1, 2, 5}.
  return t.parent() ? fromLocals(*t.parent()) * m : m;
}

// Multiplies the scales component by component up to the root and takes no account of rotation. A
// root scale of {1, 2, 0.5} over a middle scale of {2, 2, 2} gives {2, 4, 1}, even if the middle
// is turned.
glm::vec3 scaleFromLocals(const Transform& t) {
  return t.parent() ? scaleFromLocals(*t.parent()) * t.localScale() : t.localScale();
}

// Normalizes after each product below the root, while a root's rotation is returned just as it is
// stored. Both details affect the last bits, which the exact comparison sees.
glm::quat rotationFromLocals(const Transform& t) {
  return t.parent() ? glm::normalize(rotationFromLocals(*t.parent()) * t.localRotation()) : t.localRotation();
}

// Compares with ==, without a tolerance, so a value reached by another sequence of roundings fails
// even if it is very close. A NaN equals nothing, itself included, so a change must leave finite
// poses by the time this runs.
void expectFresh(const Transform& t, const std::string& step) {
  const glm::mat4 m = fromLocals(t);
  EXPECT_EQ(t.localToWorldMatrix(), m) << step << ": " << t.gameObject().name();
  // The inverse is taken of the whole world matrix, not built from the inverses of the local ones,
  // which would round differently. It needs scales without a zero component, which the cases below
  // keep to.
  EXPECT_EQ(t.worldToLocalMatrix(), glm::inverse(m)) << step << ": " << t.gameObject().name();
  EXPECT_EQ(t.rotation(), rotationFromLocals(t)) << step << ": " << t.gameObject().name();
  // The expected position is the parent's matrix applied to the local position, with w = 1 so that
  // the parent's translation counts. A root must answer its local position itself.
  const glm::vec3 p = t.parent() ? glm::vec3(fromLocals(*t.parent()) * glm::vec4(t.localPosition(), 1.0f))
                                 : t.localPosition();
  EXPECT_EQ(t.position(), p) << step << ": " << t.gameObject().name();
  EXPECT_EQ(t.lossyScale(), scaleFromLocals(t)) << step << ": " << t.gameObject().name();
  EXPECT_EQ(t.transformPoint({1, -2, 3}), glm::vec3(m * glm::vec4(1, -2, 3, 1))) << step << ": " << t.gameObject().name();
}

}  // namespace

TEST_F(EngineTest, WorldMatricesFollowEveryChangeOfAPoseOrAParent) {
  GameObject* root = world.createObject("root");
  GameObject* mid = world.createObject("mid");
  GameObject* leaf = world.createObject("leaf");
  GameObject* other = world.createObject("other");
  // The links are made while all the poses are still the initial ones, and the local positions are
  // set afterwards, so keeping the world pose on linking cannot alter them.
  mid->transform().setParent(&root->transform());
  leaf->transform().setParent(&mid->transform());
  mid->transform().setLocalPosition({1, 2, 3});
  leaf->transform().setLocalPosition({0, 0, 2});
  Transform& r = root->transform();
  Transform& m = mid->transform();
  Transform& l = leaf->transform();
  // Filled in by the step that instantiates the root. The steps capture it by reference, so the
  // loop below sees the copy from that step on.
  GameObject* copy = nullptr;

  // The steps are cumulative: each starts from the poses and links the one before it left, so
  // moving or removing one changes what the later ones test.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"built", [] {}},
      {"the root moved", [&] { r.setLocalPosition({5, 0, -1}); }},
      {"the root turned", [&] { r.setLocalEulerAngles({0, 90, 0}); }},
      {"the root scaled, then moved", [&] {
         // The read between the two changes makes the world keep a matrix with the new scale, so
         // the move then acts on a kept value. Without it both changes would be taken up by a
         // single read.
         r.setLocalScale({1, 2, 0.5f});
         (void)r.localToWorldMatrix();
         r.setLocalPosition({4, 0, -1});
       }},
      {"the root moved to a point not finite, then back", [&] {
         // Here the kept matrix has a NaN in its translation. The way back must take the new
         // position afresh, as adding a difference to the old one would stay NaN.
         r.setLocalPosition({std::nanf(""), 0, 0});
         (void)r.localToWorldMatrix();
         r.setLocalPosition({4, 1, -1});
       }},
      {"the root turned, then moved", [&] {
         r.setLocalEulerAngles({0, 60, 0});
         (void)r.localToWorldMatrix();
         r.setLocalPosition({5, 0, -1});
       }},
      {"the middle scaled", [&] { m.setLocalScale({2, 2, 2}); }},
      {"the middle placed in world space", [&] { m.setPosition({-3, 1, 4}); }},
      {"the middle turned in world space", [&] { m.setRotation(eulerToQuat({10, 20, 30})); }},
      {"the root and the middle given no rotation in world space", [&] {
         // glm's quaternion constructor takes w first, so this is the identity. The root goes
         // first: turning it after the middle would turn the middle again in world space.
         r.setRotation(glm::quat(1, 0, 0, 0));
         m.setRotation(glm::quat(1, 0, 0, 0));
       }},
      {"the root turned again", [&] { r.setRotation(eulerToQuat({0, 30, 0})); }},
      {"the middle translated and rotated", [&] {
         m.translate({1, 0, 0});
         m.rotate({0, 45, 0});
       }},
      {"the middle turned around a point", [&] { m.rotateAround({0, 0, 0}, {0, 1, 0}, 30); }},
      {"the middle looking at a point", [&] { m.lookAt({10, 0, 10}); }},
      {"the leaf moved to another parent, keeping its world pose", [&] { l.setParent(&other->transform()); }},
      {"that parent moved", [&] { other->transform().setLocalPosition({0, 7, 0}); }},
      {"the leaf back under the middle, keeping its local pose", [&] { l.setParent(&m, false); }},
      {"the leaf made a root", [&] { l.setParent(nullptr); }},
      {"the leaf under the middle again", [&] { l.setParent(&m); }},
      {"the root moved, then the leaf's own scale", [&] {
         r.setLocalPosition({1, 1, 1});
         (void)l.localToWorldMatrix();
         l.setLocalScale({1, 3, 1});
       }},
      {"the leaf turned, then the middle moved", [&] {
         l.setLocalEulerAngles({0, 0, 45});
         (void)l.localToWorldMatrix();
         m.setLocalPosition({0, -2, 0});
       }},
      {"the leaf moved alone, then again", [&] {
         l.setLocalPosition({1, 0, 0});
         (void)l.localToWorldMatrix();
         l.setLocalPosition({2, 0, 1});
       }},
      {"the leaf moved, then the middle turned, then the leaf moved", [&] {
         l.setLocalPosition({0, 1, 0});
         (void)l.localToWorldMatrix();
         // Nothing is read between these two changes, so the leaf's next matrix must take in both
         // its parent's turn and its own move. Replacing only the translation would leave the old
         // turn in place.
         m.setLocalEulerAngles({0, 20, 0});
         l.setLocalPosition({0, 2, 0});
       }},
      {"the leaf scaled, then moved", [&] {
         l.setLocalScale({2, 1, 1});
         (void)l.localToWorldMatrix();
         l.setLocalPosition({1, 2, 0});
       }},
      {"a copy of the root, placed elsewhere",
       [&] { copy = world.instantiate(*root, {2, 2, 2}, eulerToQuat({0, 180, 0})); }},
      {"the original root moved after the copy", [&] { r.setLocalPosition({-5, 0, 0}); }},
  };
  for (const auto& [name, change] : steps) {
    // Read every matrix first, so that a stale one would be what is kept.
    for (const Transform* t : {&r, &m, &l}) {
      (void)t->localToWorldMatrix();
      (void)t->worldToLocalMatrix();
      (void)t->rotation();
      (void)t->position();
      (void)t->lossyScale();
    }
    change();
    // Goes from the root down, so parents have usually been read again before the leaf is. The
    // next test reads the leaf first instead.
    for (const Transform* t : {&r, &m, &l, &other->transform()}) expectFresh(*t, name);
    // Follows the first child at each level, which covers the copied root, middle and leaf. Later
    // steps check the copy again, so moving the original must not disturb it.
    if (copy)
      for (const Transform* t = &copy->transform(); t; t = t->childCount() ? t->child(0) : nullptr) expectFresh(*t, name);
  }
}

// A value kept below a parent is dropped when the parent changes, whichever of
// the values were read before (a root answers its rotation without keeping it),
// and whatever was read between the change and the next read of the leaf.
TEST_F(EngineTest, AParentChangeDropsWhatItsChildrenKept) {
  // One pairing of what the leaf has kept with what then changes above it. Reading one kind of
  // value at a time shows whether its being dropped depends on another having been read.
  struct Case {
    const char* what;
    std::function<void(const Transform&)> read;  // read on the leaf before the change
    std::function<void(Transform& root, Transform& mid, Transform& other)> change;
  };
  const Case cases[] = {
      {"rotation read, the root turned", [](const Transform& t) { (void)t.rotation(); },
       [](Transform& r, Transform&, Transform&) { r.setLocalEulerAngles({0, 90, 0}); }},
      {"position read, the root moved", [](const Transform& t) { (void)t.position(); },
       [](Transform& r, Transform&, Transform&) { r.setLocalPosition({4, 0, 0}); }},
      {"matrix read, the middle scaled", [](const Transform& t) { (void)t.localToWorldMatrix(); },
       [](Transform&, Transform& m, Transform&) { m.setLocalScale({3, 1, 2}); }},
      {"inverse read, the root scaled", [](const Transform& t) { (void)t.worldToLocalMatrix(); },
       [](Transform& r, Transform&, Transform&) { r.setLocalScale({0.5f, 0.5f, 0.5f}); }},
      {"matrix read, the middle moved under another root",
       [](const Transform& t) { (void)t.localToWorldMatrix(); },
       [](Transform&, Transform& m, Transform& o) { m.setParent(&o, false); }},
      {"rotation read, the middle's new root turned",
       [](const Transform& t) { (void)t.rotation(); },
       [](Transform&, Transform& m, Transform& o) {
         // The second read makes the leaf keep a rotation worked out under its new root, so the
         // turn that follows must reach it through the new link.
         m.setParent(&o, false);
         (void)m.gameObject().transform().child(0)->rotation();
         o.setLocalEulerAngles({30, 0, 0});
       }},
      {"matrix read, the root moved, then the middle read again before the leaf",
       [](const Transform& t) { (void)t.localToWorldMatrix(); },
       [](Transform& r, Transform& m, Transform&) {
         // Reading the middle brings it up to date while the leaf is still stale, so an up-to-date
         // parent must not be taken as a sign that the leaf is too.
         r.setLocalPosition({0, 9, 0});
         (void)m.localToWorldMatrix();
         (void)m.rotation();
       }},
      {"rotation read, the middle turned, then the root read again",
       [](const Transform& t) { (void)t.rotation(); },
       [](Transform& r, Transform& m, Transform&) {
         m.setLocalEulerAngles({0, 45, 0});
         (void)r.localToWorldMatrix();
       }},
      {"inverse read, an object elsewhere moved, then the middle moved",
       [](const Transform& t) { (void)t.worldToLocalMatrix(); },
       [](Transform&, Transform& m, Transform& o) {
         // The leaf does not hang from this object, so its inverse is the same when read again.
         // That newly kept value must still be dropped when the middle moves.
         o.setLocalPosition({1, 1, 1});
         (void)m.gameObject().transform().child(0)->worldToLocalMatrix();
         m.setLocalPosition({-2, 0, 0});
       }},
      {"scale read, the root scaled", [](const Transform& t) { (void)t.lossyScale(); },
       [](Transform& r, Transform&, Transform&) { r.setLocalScale({2, 3, 4}); }},
      {"scale read, the middle moved under a scaled root",
       [](const Transform& t) { (void)t.lossyScale(); },
       [](Transform&, Transform& m, Transform& o) {
         o.setLocalScale({0.5f, 2, 1});
         m.setParent(&o, false);
       }},
      {"position read, the middle moved under another root, keeping its world pose",
       [](const Transform& t) { (void)t.position(); },
       [](Transform&, Transform& m, Transform& o) { m.setParent(&o); }},
      {"position and scale read, the middle read, then the middle scaled",
       [](const Transform& t) {
         (void)t.position();
         (void)t.lossyScale();
       },
       [](Transform&, Transform& m, Transform&) {
         (void)m.position();
         (void)m.lossyScale();
         // The leaf's z goes from 3 + 2 = 5 to 3 + 5 * 2 = 13, so both its position and its scale
         // must change.
         m.setLocalScale({1, 1, 5});
       }},
      {"rotation read, the root moved and the leaf read again, then the root turned",
       [](const Transform& t) { (void)t.rotation(); },
       [](Transform& r, Transform& m, Transform&) {
         // A move leaves the leaf's rotation as it was, so the value read next may rightly be
         // kept, but the turn after it must drop it.
         r.setLocalPosition({0, 4, 0});
         (void)m.gameObject().transform().child(0)->rotation();
         r.setLocalEulerAngles({0, 60, 0});
       }},
      {"scale read, the middle moved and turned and the leaf read again, then the root scaled",
       [](const Transform& t) { (void)t.lossyScale(); },
       [](Transform& r, Transform& m, Transform&) {
         m.setPosition({2, 0, 0});
         m.setLocalEulerAngles({15, 0, 0});
         (void)m.gameObject().transform().child(0)->lossyScale();
         r.setLocalScale({1, 4, 1});
       }},
      {"rotation read, the middle turned around a point",
       [](const Transform& t) { (void)t.rotation(); },
       [](Transform&, Transform& m, Transform&) { m.rotateAround({1, 0, 0}, {0, 0, 1}, 50); }},
      {"rotation and scale read, the middle rebuilt from the root's copy",
       [](const Transform& t) {
         (void)t.rotation();
         (void)t.lossyScale();
       },
       [](Transform& r, Transform& m, Transform&) {
         r.setLocalScale({2, 1, 1});
         r.setLocalEulerAngles({0, 0, 70});
         // The copy is placed without rotation although the original root is turned by 70 degrees,
         // so the leaf's rotation must follow the copy and not the root it came from.
         GameObject* copy = m.gameObject().world().instantiate(r.gameObject(), {0, 0, 0}, glm::quat(1, 0, 0, 0));
         m.setParent(&copy->transform(), false);
       }},
      {"matrix read, the root moved and moved back to the same bits",
       [](const Transform& t) { (void)t.localToWorldMatrix(); },
       [](Transform& r, Transform&, Transform&) {
         // The pose ends as it began and nothing is read in between, so the leaf must still answer
         // {1, 2, 5}, whether its matrix was kept or worked out again.
         r.setLocalPosition({3, 0, 0});
         r.setLocalPosition({0, 0, 0});
       }},
  };
  for (const Case& c : cases) {
    GameObject* root = world.createObject("root");
    GameObject* mid = world.createObject("mid");
    GameObject* leaf = world.createObject("leaf");
    GameObject* other = world.createObject("other");
    other->transform().setLocalPosition({0, -2, 5});
    mid->transform().setParent(&root->transform());
    leaf->transform().setParent(&mid->transform());
    mid->transform().setLocalPosition({1, 2, 3});
    mid->transform().setLocalEulerAngles({0, 0, 20});
    leaf->transform().setLocalPosition({0, 0, 2});
    c.read(leaf->transform());
    c.change(root->transform(), mid->transform(), other->transform());
    // The leaf comes before the middle on purpose: reading the middle first would refresh it and
    // could hide a leaf that fails to notice a change above it.
    expectFresh(leaf->transform(), c.what);
    expectFresh(mid->transform(), c.what);
    // Found before anything is destroyed, since a change may have hung the middle from the other
    // object or from a copy of the root.
    GameObject* midRoot = &mid->transform().root()->gameObject();
    for (GameObject* g : {root, other}) world.destroy(g);
    // Only a copy made by the case gets here, as the loop above does not know it. The fixture's
    // world is shared by all cases, so each one clears away what it made.
    if (midRoot != root && midRoot != other) world.destroy(midRoot);
    world.flushDestroyed();
  }
}
