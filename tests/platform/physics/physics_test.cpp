/*
 * Runs small scenes through the physics engine and checks resting places, reported contacts and
 * query results. At, Ground, Crate and Sensor place the objects; Stage or Steps lets time pass; a
 * Witness on an object notes what it touched, in order. Many expected numbers follow from the
 * default shapes: a crate is one metre wide and rests at y = 0.5 on ground whose top is at 0, and
 * spheres and capsules have a radius of 0.5.
 */
#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include "platform/physics/joint.h"
#include "platform/render/mesh.h"
#include "tests/support/stage.h"

namespace {

using Lines = std::vector<std::string>;

/// Writes down every entry and exit, as "+name" and "-name", or ">name" and "<name" for contacts.
class Witness : public Component {
 public:
  Lines lines;

  // Empties the list as it returns it, so each check covers just what happened since the one
  // before.
  Lines Take() { return std::exchange(lines, {}); }
  void OnTriggerEnter(Collider& other) override { lines.push_back("+" + other.Owner().Name()); }
  void OnTriggerExit(Collider& other) override { lines.push_back("-" + other.Owner().Name()); }
  void OnContactEnter(const Contact& c) override { lines.push_back(">" + c.Other().Name()); }
  void OnContactExit(const Contact& c) override { lines.push_back("<" + c.Other().Name()); }
};

Object& At(const char* name, Vec3 position) {
  Object& object = Object::Create(name);
  object.SetPosition(position);
  return object;
}

Object& Ground() {
  Object& ground = At("Ground", {});
  // The box is 2 m thick and shifted down by 1, which puts its top at y = 0.
  ground.Add<BoxCollider>(Vec3(300, 2, 300), Vec3(0, -1, 0));
  return ground;
}

RigidBody& Crate(Vec3 position, const char* name = "Crate") {
  Object& crate = At(name, position);
  crate.Add<BoxCollider>();
  return crate.Add<RigidBody>();
}

Object& Sensor(const char* name, Vec3 position) {
  Object& sensor = At(name, position);
  sensor.Add<SphereCollider>(1).SetTrigger(true);
  sensor.Add<RigidBody>().SetKinematic(true);
  return sensor;
}

void Steps(Stage& stage, int count) {
  // Each frame lasts exactly one physics step, so `count` is the number of steps.
  for (int i = 0; i < count; ++i) stage.engine.Frame(Time::kPhysicsStep);
}

TEST(Physics, ABodyLandsOnceSleepsAndFallsWhenTheFloorGoes) {
  Stage stage;
  Object& ground = Ground();
  RigidBody& crate = Crate({100, 3, 90});
  Witness& witness = crate.Owner().Add<Witness>();
  // Contacts are reported to a disabled component too, as the lines below show.
  witness.SetEnabled(false);
  stage.Wait(4);
  EXPECT_NEAR(crate.Owner().Position().y, 0.5f, 0.01f);
  EXPECT_TRUE(crate.IsSleeping());
  EXPECT_EQ(witness.Take(), Lines{">Ground"});

  // The crate is asleep, so the impulse also has to wake it.
  crate.AddForce(kUp * 4.0f, ForceMode::kImpulse);
  stage.Wait(4);
  EXPECT_EQ(witness.Take(), (Lines{"<Ground", ">Ground"}));

  ground.SetActive(false);
  stage.Wait(1);
  // After a second of free fall the crate is nearly 5 m lower, provided the vanishing floor woke
  // it.
  EXPECT_LT(crate.Owner().Position().y, -3);
  // Switching the ground off ends the contact without reporting an exit.
  EXPECT_EQ(witness.Take(), Lines{});
}

TEST(Physics, AForceLastsOneStepAndDragHasNoUpperBound) {
  // With 10 as the amount, a mass of 4 and a step of 0.02 s: a force gives 10 / 4 * 0.02 = 0.05,
  // an acceleration 10 * 0.02 = 0.2, an impulse 10 / 4 = 2.5, and a velocity change 10.
  const std::pair<ForceMode, float> cases[] = {{ForceMode::kForce, 0.05f},
                                               {ForceMode::kAcceleration, 0.2f},
                                               {ForceMode::kImpulse, 2.5f},
                                               {ForceMode::kVelocityChange, 10}};
  for (const auto& [mode, speed] : cases) {
    Stage stage;
    RigidBody& crate = Crate({});
    crate.mass = 4;
    crate.useGravity = false;
    crate.AddForce(kRight * 10.0f, mode);
    // Five steps, not one: a force that kept acting would give 0.25 instead of 0.05.
    Steps(stage, 5);
    EXPECT_NEAR(crate.Velocity().x, speed, 1e-4f);
    crate.drag = 7;
    Steps(stage, 10);
    // Ten steps are 0.2 s, and a drag of 7 over that time leaves exp(-7 * 0.2) of the speed.
    EXPECT_NEAR(crate.Velocity().x / speed, std::exp(-1.4f), 0.03f);
  }
}

TEST(Physics, ChildCollidersMakeOneScaledBodyThatFollowsReparenting) {
  Stage stage;
  Ground();
  Object& table = At("Table", {0, 3, 0});
  table.SetLocalScale(Vec3(2));
  table.Add<RigidBody>();
  Witness& witness = table.Add<Witness>();
  table.Add<BoxCollider>(Vec3(1, 0.2f, 1));
  Object& foot = table.AddChild("Foot", {0, -0.5f, 0});
  foot.Add<BoxCollider>(Vec3(1, 0.2f, 1));
  stage.Wait(3);
  // At scale 2 the foot hangs 1 m below the table and is 0.2 m deep beneath its centre, so the
  // table rests at 1.2.
  EXPECT_NEAR(table.Position().y, 1.2f, 0.02f);
  // Two colliders belong to one body, yet the landing is reported once.
  EXPECT_EQ(witness.Take(), Lines{">Ground"});

  // Copied before the foot is taken away, so the twin keeps its own and goes on resting at 1.2,
  // while the table sinks to 0.2.
  Object& twin = table.Copy({5, 3, 0}, {});
  foot.SetParent(nullptr);
  foot.SetPosition({-9, 0, 0});
  stage.Wait(3);
  EXPECT_NEAR(table.Position().y, 0.2f, 0.02f);
  EXPECT_NEAR(twin.Position().y, 1.2f, 0.02f);
}

TEST(Physics, BodiesStackUnlessOneExcludesTheOther) {
  Stage stage;
  Ground();
  Crate({0, 0.5f, 0}, "Lower").Owner().SetLayer(Layer::Object);
  RigidBody& upper = Crate({0.1f, 2, 0});
  Witness& witness = upper.Owner().Add<Witness>();
  stage.Wait(3);
  EXPECT_NEAR(upper.Owner().Position().y, 1.5f, 0.02f);
  EXPECT_EQ(witness.Take(), Lines{">Lower"});

  // Starts inside the lower crate. If the two collided it would be pushed out; as they don't, it
  // drops to the ground in the same place.
  RigidBody& ghost = Crate({0, 0.7f, 0.3f});
  ghost.Get<Collider>()->excludeLayers = Layer::Object;
  // The upper crate's underside is at 1.0 and the ghost reaches to 1.2, so the two would collide.
  Destroy(upper.Owner());
  stage.Wait(2);
  EXPECT_LT(Distance(ghost.Owner().Position(), {0, 0.5f, 0.3f}), 0.1f);
}

TEST(Physics, AHeapFallsTheSameWayEveryTime) {
  const auto heap = [] {
    Stage stage;
    Ground();
    constexpr int kCrates = 20;
    std::vector<RigidBody*> crates;
    crates.reserve(kCrates);
    for (int i = 0; i < kCrates; ++i)
      crates.push_back(&Crate({0.3f * (i % 3), 1 + 1.1f * i, 0.2f * (i % 4)}));
    stage.Wait(5);
    std::vector<Vec3> places;
    places.reserve(crates.size());
    for (const RigidBody* crate : crates) places.push_back(crate->Owner().Position());
    return places;
  };
  // Compared without any tolerance. Each run has its own Stage, so nothing left over from the
  // first may affect the second.
  EXPECT_TRUE(heap() == heap());
}

TEST(Physics, ALowCentreOfMassRightsABody) {
  Stage stage;
  Ground();
  Object& doll = At("Doll", {0, 0.5f, 0});
  doll.SetEulerAngles({0, 0, 70});
  doll.Add<SphereCollider>();
  RigidBody& body = doll.Add<RigidBody>();
  body.angularDrag = 7;
  // With its weight far below the middle the doll swings upright like a pendulum, and the angular
  // drag brings it to rest.
  body.SetCenterOfMass({0, -0.8f, 0});
  stage.Wait(5);
  EXPECT_LT(AngleBetween(doll.Up(), kUp), 8);
}

TEST(Physics, NothingPassesThroughAThinWall) {
  Stage stage;
  At("Wall", {0, 0, 10}).Add<BoxCollider>(Vec3(9, 9, 0.05f));
  Object& shot = At("Shot", {});
  shot.Add<SphereCollider>(0.05f);
  Witness& witness = shot.Add<Witness>();
  // At this speed the shot covers 3.4 m in a step of 0.02 s, so looking only at where each step
  // ends would miss a wall 0.05 m thick.
  shot.Add<RigidBody>().SetVelocity(kForward * 170.0f);
  stage.Wait(0.3f);
  EXPECT_LT(shot.Position().z, 10);
  EXPECT_EQ(witness.Take().at(0), ">Wall");
}

TEST(Physics, AKinematicBodyPushesASleeperButNotTheBodyItHangsUnder) {
  Stage stage;
  Ground();
  RigidBody& crate = Crate({0, 0.5f, 0});
  // Overlaps the crate it is about to hang under. If it pushed its own parent, the crate would
  // drift and never fall asleep.
  RigidBody& load = Crate({0.3f, 0.8f, 0});
  load.SetKinematic(true);
  load.Owner().SetParent(crate.Owner());
  RigidBody& pusher = Crate({-3, 0.5f, 0});
  pusher.SetKinematic(true);
  stage.Wait(2);
  ASSERT_TRUE(crate.IsSleeping());
  EXPECT_NEAR(crate.Owner().Position().x, 0, 0.01f);

  // 90 moves of 0.04 m take the pusher from -3 to 0.6. Its front is then at 1.1, which puts the
  // centre of the crate at about 1.6.
  for (int i = 0; i < 90; ++i, stage.Frames()) pusher.Owner().Move({0.04f, 0, 0});
  EXPECT_GT(crate.Owner().Position().x, 1.5f);
}

TEST(Physics, IgnoredAndExcludedLayersNeitherTouchNorSense) {
  Stage stage;
  Ground();
  Object& shelf = At("Shelf", {0, 2, 0});
  shelf.SetLayer(Layer::Zarn);
  shelf.Add<BoxCollider>(Vec3(9, 0.2f, 9));
  RigidBody& ignored = Crate({-2, 3, 0});
  ignored.Owner().SetLayer(Layer::Player);
  RigidBody& excluded = Crate({2, 3, 0});
  excluded.Get<Collider>()->excludeLayers = Layer::Zarn;
  Object& sensor = Sensor("Sensor", {0, 1.2f, 3});
  sensor.Get<Collider>()->excludeLayers = Layer::Zarn;
  Witness& witness = sensor.Add<Witness>();
  stage.Wait(2);
  // The shelf's top is at 2.1, and half a crate more makes 2.6.
  EXPECT_NEAR(ignored.Owner().Position().y, 2.6f, 0.02f);
  EXPECT_NEAR(excluded.Owner().Position().y, 0.5f, 0.02f);
  EXPECT_EQ(witness.Take(), Lines{});

  // The crate already rests on the shelf, so the new rule has to apply to a standing contact and
  // let it fall.
  Physics::IgnoreLayers(Layer::Zarn, Layer::Player);
  stage.Wait(2);
  EXPECT_NEAR(ignored.Owner().Position().y, 0.5f, 0.02f);
}

TEST(Triggers, EnablingRaisesAnEntryAndDisablingNoExit) {
  Stage stage;
  Object& carrier = At("Carrier", {});
  carrier.Add<RigidBody>().SetKinematic(true);
  Object& hand = carrier.AddChild("Hand");
  Collider& reach = hand.Add<SphereCollider>(1).SetTrigger(true);
  carrier.Add<CapsuleCollider>();
  Witness& onBody = carrier.Add<Witness>();
  Witness& onHand = hand.Add<Witness>();
  Object& first = Sensor("First", {1.8f, 0, 0});
  Object& second = Sensor("Second", {-1.8f, 0, 0});
  stage.Frames();
  EXPECT_EQ(onHand.Take(), (Lines{"+First", "+Second"}));
  // The sensors reach in to 0.8 from the middle: the hand's sphere of radius 1 touches them and
  // the body's capsule does not. The body hears of them through its child.
  EXPECT_EQ(onBody.Take(), (Lines{"+First", "+Second"}));

  reach.SetEnabled(false);
  reach.SetEnabled(true);
  stage.Frames();
  // Off and on again without a frame between gives fresh entries and no exits.
  EXPECT_EQ(onHand.Take(), (Lines{"+First", "+Second"}));

  Destroy(first);
  stage.Frames(2);
  second.Move({-1, 0, 0});
  stage.Frames();
  // Destroying a sensor reports nothing, while moving one out of reach does.
  EXPECT_EQ(onHand.Take(), Lines{"-Second"});
}

TEST(Triggers, OnlyADynamicBodySensesPlainScenery) {
  Stage stage;
  Ground();
  Object& sensor = Sensor("Sensor", {0, 0.5f, 0});
  Witness& witness = sensor.Add<Witness>();
  // Without this the sensor would start to fall once it is made dynamic.
  sensor.Get<RigidBody>()->useGravity = false;
  stage.Frames();
  EXPECT_EQ(witness.Take(), Lines{});
  sensor.Get<RigidBody>()->SetKinematic(false);
  stage.Frames();
  sensor.Get<RigidBody>()->SetKinematic(true);
  stage.Frames();
  // The entry comes from the dynamic phase; turning kinematic again reports no exit.
  EXPECT_EQ(witness.Take(), Lines{"+Ground"});
}

TEST(Queries, HitsComeNearestFirstAndSkipTriggersAndWhereTheyStart) {
  Stage stage;
  auto quad = std::make_shared<Mesh>();
  quad->vertices = {{{-1, -1, 0}}, {{0, 1, 0}}, {{1, -1, 0}}};
  quad->indices = {0, 1, 2};
  At("Mesh", {0, 0, 12}).Add<MeshCollider>(quad);
  At("Capsule", {0, 0, 9}).Add<CapsuleCollider>();
  Object& box = At("Box", {0, 9, 6});
  box.Add<BoxCollider>();
  // Encloses the point where the rays start, so the queries must leave it out.
  At("Around", {}).Add<SphereCollider>(1);
  Sensor("Trigger", {0, 0, 3});
  ASSERT_EQ(Physics::Raycast({})->Other().Name(), "Capsule");
  // Moved into the line of fire with no frame before the next query, which must find it in its new
  // place.
  box.SetPosition({0, 0, 6});

  // The near faces: the box at 6 - 0.5, the capsule at 9 - 0.5 and the flat mesh at 12. A ball of
  // radius 0.25 stops that much earlier.
  const float surfaces[] = {5.5f, 8.5f, 12};
  const std::vector<RayHit> rays = Physics::RaycastAll({});
  const std::vector<RayHit> balls = Physics::SphereCastAll({}, 0.25f, 20);
  ASSERT_EQ(rays.size(), 3u);
  ASSERT_EQ(balls.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(rays[i].distance, surfaces[i], 0.011f);
    EXPECT_NEAR(balls[i].distance, surfaces[i] - 0.25f, 0.011f);
    EXPECT_NEAR(rays[i].normal.z, -1, 0.01f);
  }
  EXPECT_EQ(Physics::Raycast({}, 20, {Layer::Default, QueryFilter::kWithTriggers})->Other().Name(),
            "Trigger");
  EXPECT_FALSE(Physics::Linecast({}, {0, 0, 20}, Layer::NPC));

  Lines near;
  for (const Ref<Collider>& each : Physics::OverlapSphere({0, 0, 10}, 3.6f)) {
    near.push_back(each->Owner().Name());
  }
  // Sorted by distance to the surface: 0.5 for the capsule, 2 for the mesh and 3.5 for the box,
  // just within the radius of 3.6.
  EXPECT_EQ(near, (Lines{"Capsule", "Mesh", "Box"}));
}

TEST(Queries, ASphereCastIsExactOnGroundTheSizeOfATown) {
  Stage stage;
  Ground();
  for (float x = -140; x < 140; x += 7.3f) {
    const auto hit = Physics::SphereCast({{x, 0.25f, x * 0.37f}, kDown}, 0.225f, 2);
    ASSERT_TRUE(hit) << x;
    // The ball's centre starts at 0.25 with a radius of 0.225, which leaves a gap of 0.025
    // anywhere on the 300 m box.
    EXPECT_NEAR(hit->distance, 0.025f, 0.003f) << x;
    EXPECT_GT(hit->normal.y, 0.99f) << x;
  }
}

TEST(Joints, ALimbSwingsToItsLimitAndGoesWithItsHolder) {
  Stage stage;
  Ref<Object> holder, limb;
  // Built in one go, so the joint has its other body and its limits before any hook runs.
  stage.Build([&] {
    holder = At("Holder", {0, 5, 0});
    holder->Add<RigidBody>().SetKinematic(true);
    limb = At("Limb", {0, 5, 0});
    limb->Add<BoxCollider>(Vec3(0.2f, 0.2f, 1), Vec3(0, 0, 0.5f));
    limb->Add<RigidBody>();
    CharacterJoint& joint = limb->Add<CharacterJoint>();
    joint.connectedBody = holder->Get<RigidBody>();
    joint.lowLimit.x = -10;
    joint.highLimit.x = 40;
  });
  stage.Wait(3);
  // The box sticks out ahead of the joint, so gravity pitches the limb down, which is a positive
  // turn about x, until the upper limit holds it.
  EXPECT_NEAR(limb->EulerAngles().x, 40, 2);
  holder->Move({0, 0.5f, 0});
  stage.Wait(2);
  EXPECT_LT(Distance(limb->Position(), holder->Position()), 0.02f);
}

}  // namespace
