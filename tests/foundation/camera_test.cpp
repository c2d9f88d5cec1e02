/*
 * Runs a staged scene frame by frame and checks what the camera code leaves behind: image sizes,
 * active objects, effects, shader globals and light settings. Most tests share a fixture whose
 * constructor builds one game camera with an under-water view; they change a setting or a
 * position, usually let frames pass, then read the result. The sun test needs no camera and builds
 * its own stage. Screen and SetupData are reached through static members, so the tests set them
 * directly rather than through the camera.
 */
#include <gtest/gtest.h>

#include "content/scenes/game_camera.h"
#include "foundation/camera/camera_manager.h"
#include "foundation/camera/render_target_scaler.h"
#include "foundation/camera/under_water.h"
#include "foundation/clock/sun_controller.h"
#include "foundation/map/culling_group_sample.h"
#include "foundation/records/setup_data.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/precipitation.h"
#include "platform/render/render_target.h"
#include "platform/render/screen.h"
#include "platform/render/view.h"
#include "tests/support/stage.h"

namespace {

class GameCamera : public testing::Test, public Stage {
 protected:
  GameCamera() {
    Build([&] {
      camera = AddGameCamera(Object::Create("Camera"));
      AddUnderWaterView(*camera);
    });
  }

  Ref<Camera> camera;
};

TEST_F(GameCamera, DrawsIntoOneImageThatFollowsTheScaleAndTheWindow) {
  // The odd height pins the rounding: half of 1081 is 540.5, and the image must have 540 rows.
  Screen::Resize(1920, 1081);
  Frames();
  EXPECT_EQ(camera->target->Size(), glm::ivec2(960, 540));

  // Held weakly on purpose: a shared pointer here would itself keep the old image alive, and
  // expired() could not become true.
  const std::weak_ptr<RenderTarget> first = camera->target;
  camera->Get<RenderTargetScaler>()->Setup(0.3f);
  EXPECT_TRUE(first.expired());
  // 0.3 of 1920 x 1081 is 576 x 324.3, again cut down to whole pixels.
  EXPECT_EQ(glm::ivec2(RenderTargetScaler::width, RenderTargetScaler::height),
            glm::ivec2(576, 324));
  // No frame runs before the check, so the image must already have its new size when Resize
  // returns, still at the 0.3 set above.
  Screen::Resize(1000, 500);
  EXPECT_EQ(camera->target->Size(), glm::ivec2(300, 150));

  // Switching off and on returns to half scale instead of 0.3, so 1000 x 500 gives 500 x 250. The
  // single afterEverything entry shows that the restart did not leave a second one behind.
  camera->Owner().SetActive(false);
  camera->Owner().SetActive(true);
  EXPECT_EQ(camera->target->Size(), glm::ivec2(500, 250));
  ASSERT_EQ(Camera::All().size(), 2u);
  EXPECT_EQ(Camera::All().back()->afterEverything.size(), 1u);
}

TEST_F(GameCamera, TheManagerReachesCamerasThatHaveNeverBeenOn) {
  SetupData::setupData.visibility = 150;
  SetupData::setupData.renderFrameRate = 2;
  Ref<CameraManager> manager;
  Build([&] {
    // The spare is inactive before its camera is added and is not switched on later, so the
    // manager has to set up a camera that never ran.
    Object& spare = Object::Create("Rig").AddChild("Spare");
    spare.SetActive(false);
    manager = Object::Create("Manager").Add<CameraManager>();
    manager->cameras = {camera, AddGameCamera(spare)};
  });
  Frames();
  manager->SetResolution(1);
  EXPECT_EQ(Screen::renderInterval, 2);
  for (const Ref<Camera>& listed : manager->cameras) {
    EXPECT_EQ(listed->farClip, 150);
    EXPECT_EQ(listed->target->Size().x, Screen::Width());
  }
}

TEST_F(GameCamera, OnlyWaterBringsItsEffectsAndHalfResolution) {
  SetupData::setupData.resolution = 1;
  // The two triggers have the same size and differ only in name and place, so being inside a
  // trigger is not enough to count as under water.
  Object::Create("Water").Add<BoxCollider>(Vec3(4), Vec3(10, 0, 0)).SetTrigger(true);
  Object::Create("Mist").Add<BoxCollider>(Vec3(4), Vec3(20, 0, 0)).SetTrigger(true);
  // The water is visited twice: leaving it must undo the effects, and returning must bring them
  // back. The last stop is inside the mist.
  for (const float x : {10, 0, 10, 20}) {
    camera->Owner().SetPosition({x, 0, 0});
    Frames(3);
    const bool under = x == 10;
    EXPECT_EQ(camera->Get<RenderTargetScaler>()->Scale(), under ? 0.5f : 1) << x;
    EXPECT_EQ(camera->Get<FogEffect>()->Enabled(), under) << x;
    EXPECT_EQ(camera->Get<UnderWaterEffect>()->Enabled(), under) << x;
    // The second visit must again give one projector; a leftover from the first would make it two.
    EXPECT_EQ(Projector::All().size(), under ? 1u : 0u) << x;
  }
}

TEST_F(GameCamera, CausticsCountRenderedFramesOverThreeSheets) {
  Screen::renderInterval = 2;
  // Of these 300 frames every second one is rendered, and half speed leaves 75 steps. A round of
  // three 16-step sheets takes 48, so 27 remain: one whole sheet (x = 1) and 11 steps into the
  // next, which is two rows of four (z = 2/4) and three columns (y = 3/4).
  Frames(2 * 2 * (48 + 16 + 8 + 3));  // the content runs them at half speed
  EXPECT_EQ(ShaderProperties::Global().GetVector("_CausticFrameVar"), Vec4(1, 0.75f, 0.5f, 0));
}

TEST_F(GameCamera, TheCullingSampleShowsWhatIsNearAndInSight) {
  Object& target = Object::Create("Target");
  Object::Create("Sample").Add<CullingGroupSample>().targets = {target};
  // At -8 the target is near but behind the camera. 9.9 against 10 shows that the limit itself is
  // already too far, and the final 3 that a hidden target comes back.
  const std::pair<float, bool> cases[] = {{-8, false}, {9.9f, true}, {10, false}, {3, true}};
  for (const auto& [z, shown] : cases) {
    target.SetPosition({0, 0, z});
    Frames();
    EXPECT_EQ(target.ActiveSelf(), shown) << z;
  }
}

TEST_F(GameCamera, NoRainFallsUnderARoof) {
  Object::Create("Roof").Add<BoxCollider>(Vec3(30, 1, 60), Vec3(-15, 3, 0));
  std::vector<Vertex> corners;
  Object::Create("Rain").Add<Precipitation>().AddQuads(camera->CurrentView(), corners);
  // Counts corners below the roof's height on one side of x = 0; the 0.1 margin leaves out those
  // right at the roof's edge.
  const auto dropsBelowIt = [&](float side) {
    return std::ranges::count_if(
        corners, [&](const Vertex& v) { return v.position.x * side > 0.1f && v.position.y < 3; });
  };
  EXPECT_EQ(dropsBelowIt(-1), 0);
  // The open side must have plenty of drops, otherwise an empty list would satisfy the check
  // above.
  EXPECT_GT(dropsBelowIt(1), 100);
}

TEST(SunController, LampsAndGlowAreOnFromDuskToDawn) {
  Stage stage;
  Ref<SunController> cycle;
  stage.Build([&] {
    cycle = Object::Create("Sun").Add<SunController>();
    cycle->sun = cycle->Owner().Add<Light>();
    cycle->toChange = Material::Make(Shader::kScenery);
    cycle->nightlights = {Object::Create("Lamp")};
  });
  // The hours must rise, because the wait is over at once when the clock has already passed the
  // hour asked for.
  const std::pair<float, bool> hours[] = {{5, true}, {6, false}, {17.5f, false}, {19, true}};
  for (const auto& [hour, night] : hours) {
    ASSERT_TRUE(stage.WaitUntil([&, hour = hour] { return cycle->time >= hour; }));
    EXPECT_EQ(cycle->nightlights[0]->ActiveSelf(), night) << hour;
    EXPECT_EQ(cycle->toChange->HasKeyword("_EMISSION"), night) << hour;
    EXPECT_EQ(cycle->sun->intensity, night ? 0.5f : 1) << hour;
  }
}

}  // namespace
