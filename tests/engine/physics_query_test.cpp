/*
 * Puts a few shapes at round coordinates in the fixture's world and checks ray casts, sphere
 * casts, overlaps, bounds and character moves against distances worked out by hand. `solid` makes
 * most of the shapes and hands back the collider, so that a test can resize it or change its
 * flags. Nearly all queries run with no physics step since the shapes were made, so the answers
 * must come from the shapes as they stand at the call. The bounds test and the trigger contact at
 * the end do take a step, since they depend on what it measures or reports.
 */
#include <glm/gtc/epsilon.hpp>

#include "engine/physics/character_controller.hpp"
#include "physics_support.hpp"

using namespace engine;

namespace {
// Compares each axis on its own: all three differences must be below `eps`, so the bound is not on
// the length of the difference.
bool near(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) { return glm::all(glm::epsilonEqual(a, b, eps)); }
}  // namespace

class QueryTest : public PhysicsTest {
 protected:
  // No body is added, so these shapes stay where they are put. The world owns the object; the
  // pointer is only for adjusting the collider.
  template <class C>
  C* solid(const std::string& name, glm::vec3 at, int layer = 0) {
    GameObject* o = world.createObject(name);
    o->transform().setPosition(at);
    o->setLayer(layer);
    return o->addComponent<C>();
  }
};

TEST_F(QueryTest, ARayThatHitsNothingAnswersNone) {
  solid<SphereCollider>("ball", {0, 0, 10});
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {1, 0, 0}, 100));
  // The ball's near surface is at 10 - 0.5 = 9.5, just past this reach; 9.6 below is just enough,
  // even with a direction of length 5.
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, 9.4f)) << "too short";
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, -1}, 100)) << "behind the origin";
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0}, 100)) << "no direction";
  EXPECT_FALSE(Physics::raycast({0, 0, 10}, {0, 0, 1}, 100)) << "starts inside";
  EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 5}, 9.6f)) << "direction need not be unit";
}

TEST_F(QueryTest, ARayAnswersTheClosestHitWithPointNormalAndDistance) {
  struct Case {
    const char* what;
    glm::vec3 origin, dir;
    const char* hitName;
    float distance;
    glm::vec3 normal;
  };
  // Crate and ball share the z axis. From the origin the crate hides the ball, so the ball is
  // tested from z 20, where its surface at 10.5 gives 9.5.
  solid<SphereCollider>("ball", {0, 0, 10});                // radius 0.5
  solid<BoxCollider>("crate", {0, 0, 5})->size = {2, 2, 2};  // faces at z 4 and 6
  auto* cap = solid<CapsuleCollider>("post", {5, 0, 0});     // upright, radius 0.5, y -1..1
  (void)cap;
  // A unit box turned 45 degrees about y points an edge at the origin. The edge lies half a
  // diagonal, 0.70711, from the centre, so the ray travels 5 - 0.70711 = 4.29289.
  GameObject* tilted = world.createObject("tilted");
  tilted->transform().setPosition({-5, 0, 0});
  tilted->transform().setEulerAngles({0, 45, 0});
  tilted->addComponent<BoxCollider>();
  const Case cases[] = {
      {"crate in front of the ball", {0, 0, 0}, {0, 0, 1}, "crate", 4.0f, {0, 0, -1}},
      {"ball from behind", {0, 0, 20}, {0, 0, -1}, "ball", 9.5f, {0, 0, 1}},
      {"capsule side", {0, 0.5f, 0}, {1, 0, 0}, "post", 4.5f, {-1, 0, 0}},
      {"capsule cap from above", {5, 10, 0}, {0, -1, 0}, "post", 9.0f, {0, 1, 0}},
      {"rotated box edge", {0, 0, 0}, {-1, 0, 0}, "tilted", 5.0f - 0.70711f, {0.70711f, 0, 0.70711f}},
  };
  for (const Case& c : cases) {
    auto hit = Physics::raycast(c.origin, c.dir, 100);
    ASSERT_TRUE(hit) << c.what;
    EXPECT_EQ(hit->collider->gameObject().name(), c.hitName) << c.what;
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.what;
    EXPECT_TRUE(near(hit->point, c.origin + glm::normalize(c.dir) * c.distance)) << c.what;
    if (std::string(c.what) != "rotated box edge") {  // an edge: either face will do
      EXPECT_TRUE(near(hit->normal, c.normal)) << c.what;
    }
  }
}

TEST_F(QueryTest, LayerMasksTriggersAndSwitchedOffCollidersAreLeftOut) {
  // Three balls on one line, each behind the last: whichever name comes back shows which nearer
  // ones were left out.
  solid<SphereCollider>("near", {0, 0, 3}, 5)->isTrigger = true;
  solid<SphereCollider>("mid", {0, 0, 6}, 6)->setEnabled(false);
  solid<SphereCollider>("far", {0, 0, 9}, 6);
  // A miss becomes "-", so hits and misses go through the same comparison.
  auto name = [](const std::optional<RaycastHit>& h) { return h ? h->collider->gameObject().name() : "-"; };
  EXPECT_EQ(name(Physics::raycast({0, 0, 0}, {0, 0, 1})), "near");
  EXPECT_EQ(name(Physics::raycast({0, 0, 0}, {0, 0, 1}, kInfinity, kAllLayers, TriggerQuery::Ignore)), "far");
  EXPECT_EQ(name(Physics::raycast({0, 0, 0}, {0, 0, 1}, kInfinity, layerBit(6))), "far");
  EXPECT_EQ(name(Physics::raycast({0, 0, 0}, {0, 0, 1}, kInfinity, ~layerBit(5) & ~layerBit(6))), "-");
  world.find("far")->setActive(false);
  EXPECT_EQ(name(Physics::raycast({0, 0, 0}, {0, 0, 1}, kInfinity, layerBit(6))), "-");
}

TEST_F(QueryTest, SphereCastTravelsUntilTheSphereTouches) {
  solid<BoxCollider>("wall", {0, 0, 10})->size = {10, 10, 1};  // face at z 9.5
  solid<SphereCollider>("ball", {3, 0, 5});                    // radius 0.5
  // The centre stops one radius before the face: 9.5 - 1 = 8.5. The ball is 3 off the path, more
  // than 1 + 0.5, so it is passed by.
  auto hit = Physics::sphereCast({0, 0, 0}, 1.0f, {0, 0, 1}, 50);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "wall");
  EXPECT_NEAR(hit->distance, 8.5f, 2e-3f);
  EXPECT_TRUE(near(hit->normal, {0, 0, -1}));
  EXPECT_NEAR(hit->point.z, 9.5f, 2e-3f);
  // Wider: now the ball at x 3 is in the way (gap of centres 3 = 2.5 + 0.5 at z 5).
  auto wide = Physics::sphereCast({0, 0, 0}, 2.5f, {0, 0, 1}, 50);
  // The wall would stop this sphere at 9.5 - 2.5 = 7, so the grazing touch at 5 has to win.
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->collider->gameObject().name(), "ball");
  EXPECT_NEAR(wide->distance, 5.0f, 2e-3f);
  EXPECT_FALSE(Physics::sphereCast({0, 0, 0}, 1.0f, {0, 0, -1}, 50)) << "open space behind";
  EXPECT_FALSE(Physics::sphereCast({0, 0, 9}, 1.0f, {0, 0, 1}, 50)) << "starts touching the wall: left out";
}

TEST_F(QueryTest, OverlapSphereListsWhatItTouches) {
  solid<SphereCollider>("a", {0, 0, 1});
  solid<BoxCollider>("b", {1.9f, 0, 0});  // face at x 1.4
  solid<CapsuleCollider>("c", {0, 3, 0}); // lower end at y 2
  solid<SphereCollider>("d", {5, 0, 0});
  std::vector<std::string> names;
  for (Collider* c : Physics::overlapSphere({0, 0, 0}, 1.5f)) names.push_back(c->gameObject().name());
  // The vector comparison also fixes the order: here the order in which the colliders were made.
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  // The capsule's lower end is exactly 2 away, so a bare touch counts as an overlap.
  EXPECT_EQ(Physics::overlapSphere({0, 0, 0}, 2.0f).size(), 3u);
  EXPECT_TRUE(Physics::overlapSphere({0, 0, 0}, -1.0f).empty());
}

TEST_F(QueryTest, CollidersAnswerForThemselves) {
  auto* box = solid<BoxCollider>("box", {1, 2, 3});
  box->size = {2, 4, 6};
  // The offset moves the shape, not the object: the centre is at x 1 + 1 = 2 and the faces at x 1
  // and 3. That gives the closest point at x 3 and a ray length of 10 - 3 = 7.
  box->center = {1, 0, 0};
  Bounds b = box->bounds();
  EXPECT_TRUE(near(b.center, {2, 2, 3}));
  EXPECT_TRUE(near(b.extents, {1, 2, 3}));
  EXPECT_TRUE(near(box->closestPoint({10, 2, 3}), {3, 2, 3}));
  EXPECT_TRUE(near(box->closestPoint({2, 2, 3}), {2, 2, 3})) << "inside: the point itself";
  auto hit = box->raycast({10, 2, 3}, {-1, 0, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 7.0f, 1e-4f);
}

// A collider's bounds after a step measured it, then after each change made
// before the next step (its object moved, its parent moved or scaled, its
// radius written, switched off): where the shape stands now.
TEST_F(QueryTest, ACollidersBoundsFollowEachChangeSinceTheStepMeasuredIt) {
  struct Case {
    const char* what;
    void (*change)(GameObject& ball, GameObject& parent, SphereCollider& c);
    glm::vec3 center;
    float extent;
  };
  // The ball starts 3 along z from a parent at {1, 2, 0}. Scaling the parent by 2 stretches that
  // offset to 6 and the radius from 0.5 to 1.
  const Case cases[] = {
      {"nothing changed", [](GameObject&, GameObject&, SphereCollider&) {}, {1, 2, 3}, 0.5f},
      {"the object moved", [](GameObject& b, GameObject&, SphereCollider&) { b.transform().setLocalPosition({0, 0, 1}); },
       {1, 2, 1}, 0.5f},
      {"the parent moved", [](GameObject&, GameObject& p, SphereCollider&) { p.transform().setPosition({2, 2, 2}); },
       {2, 2, 5}, 0.5f},
      {"the parent scaled", [](GameObject&, GameObject& p, SphereCollider&) { p.transform().setLocalScale(glm::vec3(2)); },
       {1, 2, 6}, 1.0f},
      {"the radius written", [](GameObject&, GameObject&, SphereCollider& c) { c.radius = 1.5f; }, {1, 2, 3}, 1.5f},
      {"switched off", [](GameObject&, GameObject&, SphereCollider& c) { c.setEnabled(false); }, {1, 2, 3}, 0.5f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    GameObject* parent = world.createObject("parent");
    parent->transform().setPosition({1, 2, 0});
    GameObject* ball = world.createObject("ball");
    ball->transform().setParent(&parent->transform());
    ball->transform().setLocalPosition({0, 0, 3});
    auto* c = ball->addComponent<SphereCollider>();
    // Kinematic, so gravity does not pull the ball away from its expected place during the step.
    ball->addComponent<Rigidbody>()->isKinematic = true;
    // The step has to come before the change: only then are there measured bounds that the change
    // can make stale.
    step();
    k.change(*ball, *parent, *c);
    const Bounds b = c->bounds();
    EXPECT_TRUE(near(b.center, k.center)) << b.center.x << " " << b.center.y << " " << b.center.z;
    EXPECT_TRUE(near(b.extents, glm::vec3(k.extent)));
    // All cases share one world, so the parent and the ball below it are cleared away before the
    // next pair is made.
    world.destroy(parent);
    world.flushDestroyed();
  }
}

TEST_F(QueryTest, CharacterControllerSlidesAlongWallsAndStandsOnFloors) {
  solid<BoxCollider>("floor", {0, -0.5f, 0})->size = {100, 1, 100};  // top at y 0
  solid<BoxCollider>("wall", {0, 5, 5.5f})->size = {100, 10, 1};      // face at z 5
  // The zone spans z 1.5 to 2.5, across the path of both the diagonal move and the last one.
  auto* trigger = solid<BoxCollider>("zone", {0, 1, 2});
  trigger->isTrigger = true;
  GameObject* cab = world.createObject("cabin");
  cab->transform().setPosition({0, 1.5f, 0});
  auto* cc = cab->addComponent<CharacterController>();  // radius 0.5, height 2: feet at y 0.5
  cab->addComponent<ContactLog>();
  world.find("zone")->addComponent<ContactLog>();

  // Diagonal into the wall: z stops at the wall, x keeps going.
  cc->move({3, 0, 10});
  glm::vec3 p = cab->transform().position();
  // The centre stays a radius and a skin width short of the face at z 5.
  EXPECT_NEAR(p.z, 5.0f - 0.5f - cc->skinWidth, 0.02f);
  EXPECT_GT(p.x, 2.0f) << "slid along the wall";
  EXPECT_TRUE(cc->collisionFlags() & CollidedSides);
  // The feet are still 0.5 above the floor; touching a wall does not count as ground.
  EXPECT_FALSE(cc->isGrounded());

  // Falling: stops on the floor and is grounded.
  cc->move({0, -5, 0});
  // Half the height of 2 plus the skin above the floor, though the full move would have ended at y
  // -3.5.
  EXPECT_NEAR(cab->transform().position().y, 1.0f + cc->skinWidth, 0.02f);
  EXPECT_TRUE(cc->isGrounded());
  cc->move({0, 0, -1});
  EXPECT_FALSE(cc->isGrounded()) << "a level move touches nothing";

  // Triggers do not stop it, and it makes contacts without a body.
  cab->transform().setPosition({0, 1.5f, 0});
  cc->move({0, 0, 2});
  EXPECT_NEAR(cab->transform().position().z, 2.0f, 1e-4f);
  EXPECT_EQ(step(), (Journal{"enter zone-cabin", "enter cabin-zone"}));
}

TEST_F(QueryTest, CharacterControllerInOpenSpaceMovesFreely) {
  GameObject* cab = world.createObject("cabin");
  auto* cc = cab->addComponent<CharacterController>();
  cc->move({1, 2, 3});
  EXPECT_TRUE(near(cab->transform().position(), {1, 2, 3}));
  EXPECT_EQ(cc->collisionFlags(), CollidedNone);
  // Velocity is the distance moved over a step of 0.02 s: {50, 100, 150}.
  EXPECT_TRUE(near(cc->velocity(), glm::vec3(1, 2, 3) / 0.02f));
  // The cast starts where the controller stands, so it must not report the controller itself.
  EXPECT_FALSE(Physics::sphereCast(cab->transform().position(), 0.5f, {0, -1, 0}, 100)) << "no ground below";
}
