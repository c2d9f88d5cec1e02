/*
 * Puts a third-person camera behind a target, closes walls in on it and checks where the lens
 * goes, how steeply it looks down and when the target is hidden. The tests declare a Stage first,
 * let FollowSomething build the camera and its target there, then change walls or settings and let
 * frames pass before reading the owner's position. In the wall tests the target stays at the
 * origin, so coordinates can be read as distances: negative z is behind it, and x is to the side.
 */
#include <gtest/gtest.h>

#include "foundation/records/launch_app.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "player/camera/k_third_person_camera.h"
#include "tests/support/stage.h"

namespace {

kThirdPersonCamera& FollowSomething() {
  Object& eye = Object::Create("MainCamera");
  eye.Add<Camera>().nearClip = 0.05f;
  auto& follow = eye.Add<kThirdPersonCamera>();
  follow.SetMainTarget(Object::Create("Target"));
  return follow;
}

TEST(FollowCamera, NewcomersCannotLookUpAsFar) {
  const struct {
    // Five launches or twenty unlocks, either one alone, lower the limit from -20 to -40. The
    // first row stays one short of both. The drag of 50 overshoots both limits, so mouseY shows
    // the limit itself.
    int launches, unlocks;
    float lowestPitch;
  } cases[] = {{4, 19, -20}, {5, 0, -40}, {1, 20, -40}};
  for (const auto& [launches, unlocks, lowestPitch] : cases) {
    Stage stage;
    LaunchApp::counter = launches;
    LaunchApp::counterAd = unlocks;
    kThirdPersonCamera& follow = FollowSomething();
    follow.RotateCamera(0, 50);
    EXPECT_EQ(follow.mouseY, lowestPitch) << launches;
  }
}

TEST(FollowCamera, AWallPullsItInAtOnceThenItStepsOutBesideTheHeadWithTheStickAsItWas) {
  Stage stage;
  kThirdPersonCamera& follow = FollowSomething();
  const Camera& camera = *follow.Get<Camera>();
  Object& wall = Object::Create("Wall");
  // The box is 1 deep and its centre sits 0.5 behind the object, so its front face lies exactly at
  // the object's position. At a gap of 1.5 it fills z from -2.5 to -1.5.
  wall.Add<BoxCollider>(Vec3(9, 9, 1), Vec3(0, 0, -0.5f));
  // Held behind the target, as while aiming.
  follow.mayLookPastShoulder = false;
  for (const float gap : {1.5f, 0.3f}) {
    wall.SetPosition({0, 0, -gap});
    stage.Frames();
    // The lens stops 0.2 in front of the face: gap 1.5 gives z = -1.3, and gap 0.3 gives -0.1,
    // which is so near that the target is hidden. No time is allowed for gliding in.
    EXPECT_NEAR(follow.Owner().Position().z, 0.2f - gap, 0.02f) << gap;
    EXPECT_EQ(camera.hidden == follow.target, gap < 1);
  }
  follow.mayLookPastShoulder = true;
  float steepest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    stage.Frames();
    // Forward().y is the sine of the upward tilt, so the minus sign makes looking down positive.
    // The steepest frame of the whole move is kept, not just the last.
    steepest = std::max(steepest, Degrees(std::asin(-follow.Owner().Forward().y)));
  }
  // Beside the head, short of the wall, little higher, and looking past the head.
  const Vec3 eye = follow.Owner().Position();
  EXPECT_GT(std::abs(eye.x), 0.4f);
  EXPECT_GT(eye.z, -0.1f - 0.02f);
  EXPECT_LT(eye.y, follow.height + 0.4f);
  EXPECT_LE(steepest, 30);
  EXPECT_FALSE(camera.hidden);
  const Vec3 head = camera.WorldToViewport(kUp * follow.height);
  // A positive z means the head is in front of the lens. The viewport's middle is x = 0.5, so the
  // next check keeps the head between 0.1 and 0.9 of the width.
  EXPECT_GT(head.z, 0);
  EXPECT_LT(std::abs(head.x - 0.5f), 0.4f);
  // The stick still steers by the player's own view, straight on from the wall.
  EXPECT_NEAR(Dot3(Normalized(Flat(follow.Heading().Forward())), kForward), 1, 1e-3f);
  Destroy(wall);
  // With the wall gone the camera has to return to its usual place, with nothing of the sidestep
  // left in x or in height.
  stage.Wait(2);
  EXPECT_NEAR(follow.Owner().Position().z, -2.5f, 0.02f);
  EXPECT_NEAR(follow.Owner().Position().x, 0, 0.02f);
  EXPECT_NEAR(follow.Owner().Position().y, 1.4f, 0.02f);
}

TEST(FollowCamera, BesideHerHeadOrCrossingBehindItTheLensKeepsItsGapFromTheWalls) {
  Stage stage;
  kThirdPersonCamera& follow = FollowSomething();
  Object& back = Object::Create("Back");
  back.Add<BoxCollider>(Vec3(9, 9, 1), Vec3(0, 0, -0.5f));
  back.SetPosition({0, 0, -0.4f});
  // A wall at her right, then moved in close, which sends the lens over to her left.
  Object& side = Object::Create("Side");
  side.Add<BoxCollider>(Vec3(1, 9, 9), Vec3(0.5f, 0, 0));
  float nearest = 9;
  for (const float gap : {0.9f, 0.35f}) {
    side.SetPosition({gap, 0, 0});
    for (int frame = 0; frame < 60; ++frame) {
      stage.Frames();
      const Vec3 eye = follow.Owner().Position();
      // The back wall's face is at z = -0.4 and the side wall's at x = gap, so these are the
      // lens's distances from both. Taking the minimum over all frames also catches a brief dip
      // while the lens crosses behind the head; 9 is merely a large start.
      nearest = std::min({nearest, eye.z + 0.4f, gap - eye.x});
    }
  }
  EXPECT_LT(follow.Owner().Position().x, -0.3f);
  EXPECT_GT(nearest, 0.19f);
}

TEST(FollowCamera, SeatedWithHerBackToAWallItGoesRoundHerLevelToWhereThereIsRoom) {
  Stage stage;
  kThirdPersonCamera& follow = FollowSomething();
  follow.mayTurnAside = true;
  Object& wall = Object::Create("Wall");
  wall.Add<BoxCollider>(Vec3(9, 9, 1), Vec3(0, 0, -0.5f));
  wall.SetPosition({0, 0, -0.4f});
  // A second wall to her left leaves only the right, and the front, open.
  Object& side = Object::Create("Side");
  // Here the centre is offset to the negative side, so the open face is at x = -0.6 and the box
  // reaches away from the target to -1.6.
  side.Add<BoxCollider>(Vec3(1, 9, 9), Vec3(-0.5f, 0, 0));
  side.SetPosition({-0.6f, 0, 0});
  float steepest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    stage.Frames();
    steepest = std::max(steepest, Degrees(std::asin(-follow.Owner().Forward().y)));
  }
  const Vec3 eye = follow.Owner().Position();
  EXPECT_GT(eye.x, 1);
  EXPECT_GT(eye.z, -0.2f);
  EXPECT_GT(Length(Flat(eye)), 1.2f);
  // Staying under one degree shows that the camera went round at a level height instead of rising
  // and looking down.
  EXPECT_LT(steepest, 1);
  EXPECT_FALSE(follow.Get<Camera>()->hidden);
  // Free again, it comes back behind her.
  follow.mayTurnAside = false;
  Destroy(wall);
  Destroy(side);
  stage.Wait(3);
  EXPECT_NEAR(follow.Owner().Position().z, -2.5f, 0.02f);
  EXPECT_NEAR(follow.Owner().Position().x, 0, 0.02f);
}

TEST(FollowCamera, StartingAgainHighUpLeavesNothingBehind) {
  Stage stage;
  kThirdPersonCamera& follow = FollowSomething();
  follow.target->SetPosition(kUp * 16.0f);
  stage.Frames();
  // High up the near plane moves out to 0.3. Init then runs while that value is in force, and must
  // not adopt it as the normal one: back on the ground, 0.05 is expected.
  EXPECT_EQ(follow.Get<Camera>()->nearClip, 0.3f);

  const size_t entities = World::EntityCount();
  follow.Init();
  follow.target->SetPosition({});
  stage.Frames();
  // An equal count shows that a second Init leaves no additional entities in the world.
  EXPECT_EQ(World::EntityCount(), entities);
  EXPECT_EQ(follow.Get<Camera>()->nearClip, 0.05f);
}

}  // namespace
