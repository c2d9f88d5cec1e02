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

TEST(FollowCamera, AWallPullsItInAtOnceThenItRisesOverTheTargetInsteadOfHidingIt) {
  Stage stage;
  kThirdPersonCamera& follow = FollowSomething();
  Object& wall = Object::Create("Wall");
  wall.Add<BoxCollider>(Vec3(9, 9, 1), Vec3(0, 0, -0.5f));
  for (const float gap : {1.5f, 0.3f}) {
    wall.SetPosition({0, 0, -gap});
    stage.Frames();
    EXPECT_NEAR(follow.Owner().Position().z, 0.2f - gap, 0.02f) << gap;
    EXPECT_EQ(follow.Get<Camera>()->hidden == follow.target, gap < 1);
  }
  stage.Wait(1);
  // Up over the target, short of the wall, and tipped down no further than shows the way ahead.
  const Vec3 above = follow.Owner().Position();
  EXPECT_GT(above.y, follow.height + 0.5f);
  EXPECT_GT(above.z, -0.3f);
  const float lookingDown = Degrees(std::asin(-follow.Owner().Forward().y));
  EXPECT_GT(lookingDown, 30);
  EXPECT_LT(lookingDown, 51);
  EXPECT_FALSE(follow.Get<Camera>()->hidden);
  Destroy(wall);
  stage.Wait(2);
  EXPECT_NEAR(follow.Owner().Position().z, -2.5f, 0.02f);
  EXPECT_NEAR(follow.Owner().Position().y, 1.4f, 0.02f);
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
  EXPECT_EQ(follow.Get<Camera>()->nearClip, 0.3f);

  const size_t entities = World::EntityCount();
  follow.Init();
  follow.target->SetPosition({});
  stage.Frames();
  EXPECT_EQ(World::EntityCount(), entities);
  EXPECT_EQ(follow.Get<Camera>()->nearClip, 0.05f);
}

}  // namespace
