/*
 * Drives a small world step by step and compares the trigger calls written to a journal with the
 * lines expected. A ContactLog writes its own object's name first, then the other's. The journal
 * is reached through the type, not through a world, so tests that build their own World clear it
 * for every case. Changes made between steps are expected to show in the next step's calls, while
 * destroying an object or removing its collider ends the contact without waiting for a step. Where
 * the order of lines is compared, the object created first comes first within a kind of call.
 */
#include "physics_support.hpp"
#include <functional>

using namespace engine;

ENGINE_TYPE(ContactLog) { t.field("destroyOnEnter", &ContactLog::destroyOnEnter); }

// The thirteen steps divide into one before contact, one enter, nine stays, one exit and one after
// it. The first step in contact gives an enter and no stay, and the first step out of contact
// gives the exit in place of a stay.
TEST_F(PhysicsTest, EnterStayExitFollowTheStepsOfAPassingBody) {
  // A shot with a body flies along +z through a still target; 10 units/s = 0.2 per step.
  sphere("target", {0, 0, 0}, 0.5f);
  // The two flags make the shot a trigger and give it a body. Starting at -1.3 and moving by 0.2
  // puts the samples on odd tenths, so no step lands on the limit distance of 1 (radii 0.5 + 0.5),
  // where float rounding would decide the result.
  GameObject* shot = sphere("shot", {0, 0, -1.3f}, 0.5f, true, true);
  shot->getComponent<Rigidbody>()->velocity = {0, 0, 10};
  // Shot z after each step: -1.1, -0.9, ..., 0.9, 1.1; contact while the gap is below 1.
  EXPECT_EQ(step(), Journal{});
  EXPECT_EQ(step(), (Journal{"enter target-shot", "enter shot-target"}));
  // Nine steps, from z = -0.7 to z = 0.9; the one at -0.9 already went to the enter.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(step(), (Journal{"stay target-shot", "stay shot-target"})) << i;
  EXPECT_EQ(step(), (Journal{"exit target-shot", "exit shot-target"}));
  EXPECT_EQ(step(), Journal{});
  // Counts the steps taken above: 1 + 1 + 9 + 1 + 1 = 13, so the shot ends at z = 1.3. The
  // tolerance takes up the rounding of thirteen separate moves.
  EXPECT_NEAR(shot->transform().position().z, -1.3f + 13 * 0.2f, 1e-4f);
}

// Two ContactLogs on one object give two equal lines, so a is heard twice and b once. Here a
// brings both the trigger and the body, and b is a plain solid.
TEST_F(PhysicsTest, EveryBehaviourOfTheObjectHearsTheContactEvenWhenDisabled) {
  GameObject* a = sphere("a", {0, 0, 0}, 1.0f, true, true);
  auto* second = a->addComponent<ContactLog>();
  // Switching the behaviour off does not silence its trigger calls, unlike switching off a
  // collider, which ends the contact.
  second->setEnabled(false);
  sphere("b", {0, 0, 1}, 1.0f, false);
  EXPECT_EQ(step(), (Journal{"enter a-b", "enter a-b", "enter b-a"}));
}

TEST_F(PhysicsTest, ContactsNeedATriggerAndABodyOnOneSide) {
  struct Case {
    const char* what;
    bool trigA, bodyA, trigB, bodyB;
    // Expected when at least one side is a trigger and at least one side has a body; the two may
    // sit on different objects, as in the third row.
    bool contact;
  };
  const Case cases[] = {
      {"two triggers, no body", true, false, true, false, false},
      {"trigger with a body", true, true, false, false, true},
      {"trigger, body on the other side", true, false, false, true, true},
      {"two solids with bodies", false, true, false, true, false},
      {"two triggers with bodies", true, true, true, true, true},
  };
  for (const Case& c : cases) {
    // A new world leaves no colliders from the row before, but the journal outlives the world and
    // has to be emptied separately.
    World w;
    ContactLog::journal().clear();
    auto make = [&](const char* name, bool trig, bool body, float x) {
      GameObject* o = w.createObject(name);
      o->transform().setPosition({x, 0, 0});
      o->addComponent<SphereCollider>()->isTrigger = trig;
      if (body) o->addComponent<Rigidbody>();
      o->addComponent<ContactLog>();
    };
    make("a", c.trigA, c.bodyA, 0);
    // Centres 0.5 apart with the default radius of 0.5 overlap well, so a missing contact can only
    // come from the trigger and body flags.
    make("b", c.trigB, c.bodyB, 0.5f);
    w.step(0.02);
    EXPECT_EQ(!ContactLog::journal().empty(), c.contact) << c.what;
  }
}

// The hull has a collider but no body of its own. One step takes it from z = 1 to z = 2, where it
// just touches the pickup at z = 3 (radii 0.5 + 0.5); exact touching counts as contact. The calls
// name the hull, the collider's object, not the ship that carries the body.
TEST_F(PhysicsTest, ABodyOnAParentMovesAndCountsForChildColliders) {
  GameObject* ship = world.createObject("ship");
  auto* rb = ship->addComponent<Rigidbody>();
  GameObject* hull = world.createObject("hull");
  hull->transform().setParent(&ship->transform());
  hull->transform().setLocalPosition({0, 0, 1});
  hull->addComponent<SphereCollider>()->radius = 0.5f;
  hull->addComponent<ContactLog>();
  sphere("pickup", {0, 0, 3}, 0.5f);
  // The body is found through the parent before any step has run.
  EXPECT_EQ(hull->getComponent<SphereCollider>()->attachedRigidbody(), rb);
  rb->velocity = {0, 0, 50};  // 1 unit per step
  EXPECT_EQ(step(), (Journal{"enter hull-pickup", "enter pickup-hull"}));
}

// Each way of ending a contact differs in when the exit comes and who hears it. A collider
// switched off leaves both objects active, so both hear it at the next step. An inactive zone
// hears nothing. Destroying the zone or removing its collider tells the ship between steps, and
// the next step must not tell it again.
TEST_F(PhysicsTest, SwitchingOffDeactivatingOrDestroyingEndsTheContact) {
  enum class How { Disable, Deactivate, DeactivateParent, Destroy, RemoveComponent };
  for (How how : {How::Disable, How::Deactivate, How::DeactivateParent, How::Destroy, How::RemoveComponent}) {
    World w;
    ContactLog::journal().clear();
    GameObject* holder = w.createObject("holder");
    GameObject* zone = w.createObject("zone");
    // The zone sits under a holder so that one case can make it inactive without touching the zone
    // itself.
    zone->transform().setParent(&holder->transform());
    zone->addComponent<SphereCollider>()->isTrigger = true;
    zone->addComponent<ContactLog>();
    GameObject* ship = w.createObject("ship");
    ship->addComponent<SphereCollider>();
    ship->addComponent<Rigidbody>();
    ship->addComponent<ContactLog>();
    w.step(0.02);
    w.step(0.02);
    // The first step gives the enters and the second the stays. The ship was created after the
    // zone, so its line is the last one; this proves a running contact exists before it is ended.
    ASSERT_EQ(ContactLog::journal().back(), "stay ship-zone");
    ContactLog::journal().clear();
    // Whatever a case does not set stays empty, and is then checked as silence.
    Journal atOnce, nextStep;
    switch (how) {
      case How::Disable:
        zone->getComponent<SphereCollider>()->setEnabled(false);
        nextStep = {"exit zone-ship", "exit ship-zone"};  // the zone's object is still active
        break;
      case How::Deactivate:
        zone->setActive(false);
        nextStep = {"exit ship-zone"};
        break;
      case How::DeactivateParent:
        holder->setActive(false);
        nextStep = {"exit ship-zone"};
        break;
      case How::Destroy:
        w.destroy(zone);
        atOnce = {"exit ship-zone"};  // the survivor hears it while the zone can still be read
        break;
      case How::RemoveComponent:
        zone->removeComponent(zone->getComponent<SphereCollider>());
        atOnce = {"exit ship-zone"};
        break;
    }
    // Carries out the pending destruction without a step, so the journal read next holds just what
    // was heard between steps.
    w.flushDestroyed();
    EXPECT_EQ(ContactLog::journal(), atOnce) << static_cast<int>(how);
    ContactLog::journal().clear();
    w.step(0.02);
    EXPECT_EQ(ContactLog::journal(), nextStep) << static_cast<int>(how);
    ContactLog::journal().clear();
    // A second step shows that the exit is not repeated and that no stay follows it.
    w.step(0.02);
    EXPECT_TRUE(ContactLog::journal().empty()) << static_cast<int>(how);
  }
}

// The colliders overlap at both steps, yet the pair is not carried over: the old contact exits and
// a new one enters. The enters come before the exits within the step, so code that counts contacts
// goes up to two before it returns to one.
TEST_F(PhysicsTest, SwitchingAColliderOffAndOnBetweenStepsStartsANewContact) {
  GameObject* zone = sphere("zone", {0, 0, 0}, 1.0f);
  sphere("ship", {0, 0, 0.5f}, 0.5f, false, true);
  step();
  auto* c = zone->getComponent<SphereCollider>();
  c->setEnabled(false);
  c->setEnabled(true);
  EXPECT_EQ(step(), (Journal{"enter zone-ship", "enter ship-zone", "exit zone-ship", "exit ship-zone"}));
  EXPECT_EQ(step(), (Journal{"stay zone-ship", "stay ship-zone"}));
}

// An enemy that asks for its own destruction at the first enter must still hear the second hit of
// that step. The lines are counted, not compared as a list, so the order of the two shots is left
// open. The shots are 1 apart with radii of 0.2 and never meet each other.
TEST_F(PhysicsTest, TwoHitsInOneStepReachAnObjectThatDestroysItselfAtTheFirst) {
  GameObject* enemy = sphere("enemy", {0, 0, 0}, 1.0f);
  enemy->getComponent<ContactLog>()->destroyOnEnter = true;
  // The Ref turns false once the object is gone, so the check after the step does not touch the
  // raw pointer.
  Ref<GameObject> enemyRef(enemy);
  sphere("shot1", {0.5f, 0, 0}, 0.2f, true, true);
  sphere("shot2", {-0.5f, 0, 0}, 0.2f, true, true);
  Journal got = step();
  EXPECT_EQ(std::count(got.begin(), got.end(), "enter enemy-shot1"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "enter enemy-shot2"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "enter shot1-enemy"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "enter shot2-enemy"), 1);
  // The enemy went at the end of the step; both shots heard it leave.
  EXPECT_FALSE(enemyRef);
  EXPECT_EQ(std::count(got.begin(), got.end(), "exit shot1-enemy"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "exit shot2-enemy"), 1);
  // The exits were heard when the enemy went; a further step must not report them again.
  EXPECT_EQ(step(), Journal{});
}

// The rock at 1.5 with radius 0.25 is met once the aura's reach plus 0.25 covers 1.5: a radius of
// 1 gives 1.25 and misses, 2 gives 2.25 and touches.
TEST_F(PhysicsTest, ARadiusChangedAtRunTimeTakesEffectAtTheNextStep) {
  GameObject* aura = sphere("aura", {0, 0, 0}, 1.0f, true, true);
  sphere("rock", {0, 0, 1.5f}, 0.25f, false);
  EXPECT_EQ(step(), Journal{});
  aura->getComponent<SphereCollider>()->radius = 2.0f;
  EXPECT_EQ(step(), (Journal{"enter aura-rock", "enter rock-aura"}));
  aura->getComponent<SphereCollider>()->radius = 1.0f;
  EXPECT_EQ(step(), (Journal{"exit aura-rock", "exit rock-aura"}));
  // Scale grows the radius as well.
  aura->transform().setLocalScale({2, 2, 2});
  // The field is still 1; scaled by 2 it reaches 2 + 0.25 = 2.25, past the rock's 1.5.
  EXPECT_EQ(step(), (Journal{"enter aura-rock", "enter rock-aura"}));
}

TEST_F(PhysicsTest, ShapesOfEveryKindMeetTheirNeighbours) {
  // Box 2x2x2 at the origin, rotated 45 degrees about y, so its corner reaches x = 1.414.
  GameObject* box = world.createObject("box");
  box->transform().setEulerAngles({0, 45, 0});
  auto* bc = box->addComponent<BoxCollider>();
  bc->isTrigger = true;
  bc->size = {2, 2, 2};
  // The box carries the one body, the one trigger and the one log of the scene, so every pair
  // checked has the box on one side and its lines begin with "box".
  box->addComponent<Rigidbody>()->isKinematic = true;
  box->addComponent<ContactLog>();
  struct Case {
    const char* name;
    glm::vec3 at;
    bool touching;
  };
  // The near sphere reaches down to 1.6 - 0.25 = 1.35, inside the corner at 1.414; the far one
  // stops at 1.45. Without the rotation the box would end at x = 1 and miss both.
  const Case spheres[] = {{"nearCorner", {1.6f, 0, 0}, true}, {"pastCorner", {1.7f, 0, 0}, false}};
  for (const Case& c : spheres) {
    GameObject* o = world.createObject(c.name);
    o->transform().setPosition(c.at);
    o->addComponent<SphereCollider>()->radius = 0.25f;
  }
  GameObject* cap = world.createObject("capsule");
  cap->transform().setPosition({0, 0, 2.2f});
  auto* cc = cap->addComponent<CapsuleCollider>();
  cc->radius = 0.5f;
  // The height includes the round ends: half of 3 taken from 2.2 gives 0.7.
  cc->height = 3.0f;
  cc->direction = 2;  // along z: reaches down to z = 0.7
  // A second box, axis-aligned, touching the rotated one's corner at -x.
  GameObject* box2 = world.createObject("box2");
  box2->transform().setPosition({-1.9f, 0, 0});
  // Its right face is at -1.9 + 0.5 = -1.4, just past the corner at -1.414. Moved to -2.0 below,
  // the face is at -1.5 and the contact ends.
  box2->addComponent<BoxCollider>()->size = {1, 1, 1};
  Journal got = step();
  // Captures got by reference, so after the second step it looks in the new journal.
  auto has = [&](const std::string& s) { return std::count(got.begin(), got.end(), s) == 1; };
  EXPECT_TRUE(has("enter box-nearCorner"));
  EXPECT_FALSE(has("enter box-pastCorner"));
  EXPECT_TRUE(has("enter box-capsule"));
  EXPECT_TRUE(has("enter box-box2"));
  box2->transform().setPosition({-2.0f, 0, 0});
  got = step();
  EXPECT_TRUE(has("exit box-box2"));
}

// The pair of layers has no order: it is set as (8, 9), read as (9, 8) and cleared as (9, 8). Once
// cleared, the spheres that overlapped all along give an enter, not a stay.
TEST_F(PhysicsTest, IgnoredLayerPairsMakeNoContacts) {
  GameObject* a = sphere("a", {0, 0, 0}, 1.0f, true, true);
  GameObject* b = sphere("b", {0, 0, 1}, 1.0f);
  a->setLayer(8);
  b->setLayer(9);
  Physics::ignoreLayerCollision(8, 9);
  EXPECT_TRUE(Physics::getIgnoreLayerCollision(9, 8));
  EXPECT_EQ(step(), Journal{});
  Physics::ignoreLayerCollision(9, 8, false);
  EXPECT_EQ(step(), (Journal{"enter a-b", "enter b-a"}));
  Physics::ignoreLayerCollision(40, 1);  // out of range: logged, nothing changes
  EXPECT_FALSE(Physics::getIgnoreLayerCollision(40, 1));
}

TEST_F(PhysicsTest, ABodyAddedAtRunTimeStartsContactsAndMovesTheObject) {
  GameObject* shot = sphere("shot", {0, 0, -3}, 0.5f);
  sphere("target", {0, 0, 0}, 0.5f);
  EXPECT_EQ(step(), Journal{}) << "two triggers without a body";
  // The body comes after a step in which the collider had none. At 1 unit per step the shot goes
  // from -3 to -2, still clear of the target, then to -1.
  auto* rb = shot->addComponent<Rigidbody>();
  rb->velocity = {0, 0, 50};
  step();
  EXPECT_NEAR(shot->transform().position().z, -2.0f, 1e-4f);
  Journal got = step();  // at z = -1: touching
  EXPECT_EQ(got, (Journal{"enter shot-target", "enter target-shot"}));
}

TEST_F(PhysicsTest, KinematicBodiesIgnoreVelocityAndFollowMovePosition) {
  GameObject* o = world.createObject("o");
  auto* rb = o->addComponent<Rigidbody>();
  rb->isKinematic = true;
  rb->velocity = {5, 0, 0};
  world.step(0.02);
  EXPECT_EQ(o->transform().position(), glm::vec3(0.0f));
  rb->movePosition({1, 2, 3});
  // The position must not change inside movePosition itself, so code reading it before the step
  // still sees the old place.
  EXPECT_EQ(o->transform().position(), glm::vec3(0.0f)) << "applied at the next step";
  world.step(0.02);
  EXPECT_EQ(o->transform().position(), glm::vec3(1, 2, 3));
  rb->isKinematic = false;
  rb->useGravity = true;
  // The 5 along x was ignored while kinematic but is still stored; it would move the body as soon
  // as it stops being kinematic.
  rb->velocity = glm::vec3(0.0f);
  world.step(0.02);
  EXPECT_NEAR(rb->velocity.y, -9.81f * 0.02f, 1e-5f);
  // The velocity was zero when the step began, so a lower y shows that the step moves the body by
  // the velocity gravity has just changed.
  EXPECT_LT(o->transform().position().y, 2.0f);
}

TEST_F(PhysicsTest, SceneFilesAndClonesCarryColliderFieldsAndTheSwitch) {
  Json node = Json::parse(R"({"name":"tile","layer":3,"components":[
      {"type":"SphereCollider","enabled":false,"isTrigger":true,"radius":2.5,"center":[0,1,0]},
      {"type":"Rigidbody","isKinematic":true,"velocity":[0,0,4]}]})");
  GameObject* o = world.build(node);
  ASSERT_NE(o, nullptr);
  auto* c = o->getComponent<SphereCollider>();
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->enabled());
  EXPECT_TRUE(c->isTrigger);
  EXPECT_FLOAT_EQ(c->radius, 2.5f);
  EXPECT_EQ(c->center, glm::vec3(0, 1, 0));
  // The collider answers with its object's layer, which the scene node sets, not its component
  // entry.
  EXPECT_EQ(c->layer(), 3);
  EXPECT_TRUE(o->getComponent<Rigidbody>()->isKinematic);
  EXPECT_EQ(o->getComponent("Collider"), c) << "found by its base type name";
  GameObject* copy = world.instantiate(*o);
  auto* cc = copy->getComponent<SphereCollider>();
  EXPECT_FALSE(cc->enabled());
  EXPECT_FLOAT_EQ(cc->radius, 2.5f);
  cc->setEnabled(true);
  // Switching the copy on makes it take part in contacts while the original stays off: the switch
  // is copied, not shared.
  EXPECT_TRUE(cc->participates());
  EXPECT_FALSE(c->participates());
}

// Colliders that did not move keep their measured shape from step to step;
// every kind of change to a collider, its object or a parent is seen.
TEST_F(PhysicsTest, AMovedOrReshapedColliderFindsItsPairAtTheNextStep) {
  struct Case {
    const char* what;
    // Gets both objects, since a change to the holder alone has to reach the shot's collider. The
    // centres start 5.5 apart; a change either brings the shot to x = 2.5 or 3, or gives it a
    // radius of 6, enough with the target's 0.5.
    std::function<void(GameObject& holder, GameObject& shot)> change;
  };
  // The shot (a body, radius 0.5) sits under a holder at the origin, at x =
  // -2.5; the target (a trigger, radius 0.5) waits at x = 3.
  const Case cases[] = {
      {"the shot moved", [](GameObject&, GameObject& s) { s.transform().setLocalPosition({2.5f, 0, 0}); }},
      {"its holder moved", [](GameObject& h, GameObject&) { h.transform().setPosition({5.5f, 0, 0}); }},
      {"its holder turned", [](GameObject& h, GameObject&) { h.transform().setEulerAngles({0, 180, 0}); }},
      {"it grew", [](GameObject&, GameObject& s) { s.transform().setLocalScale({12, 12, 12}); }},
      {"its radius grew", [](GameObject&, GameObject& s) { s.getComponent<SphereCollider>()->radius = 6.0f; }},
      {"its centre moved", [](GameObject&, GameObject& s) { s.getComponent<SphereCollider>()->center = {5.5f, 0, 0}; }},
      {"it moved to another holder", [](GameObject&, GameObject& s) {
         GameObject* near = s.world().createObject("near");
         near->transform().setPosition({5.5f, 0, 0});
         // The false keeps the local place of -2.5, so under the new holder at 5.5 the shot lands
         // at x = 3. Keeping its world place would leave it far from the target.
         s.transform().setParent(&near->transform(), false);
       }},
  };
  for (const Case& c : cases) {
    World w;
    ContactLog::journal().clear();
    GameObject* holder = w.createObject("holder");
    holder->transform().setPosition({0, 0, 0});
    GameObject* shot = w.createObject("shot");
    shot->transform().setParent(&holder->transform());
    shot->transform().setLocalPosition({-2.5f, 0, 0});
    shot->addComponent<SphereCollider>()->radius = 0.5f;
    shot->addComponent<Rigidbody>();
    shot->addComponent<ContactLog>();
    GameObject* target = w.createObject("target");
    target->transform().setPosition({3, 0, 0});
    target->addComponent<SphereCollider>()->isTrigger = true;
    target->addComponent<ContactLog>();
    // Several still steps come first, so a shape kept from an earlier step is in use when the
    // change is made.
    for (int i = 0; i < 3; ++i) w.step(0.02);
    EXPECT_EQ(ContactLog::journal(), Journal{}) << c.what;
    c.change(*holder, *shot);
    w.step(0.02);
    EXPECT_EQ(ContactLog::journal(), (Journal{"enter shot-target", "enter target-shot"})) << c.what;
  }
}
