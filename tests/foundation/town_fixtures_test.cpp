/*
 * Builds small pieces of the town in code, such as a clock with its weather, a porch with doors, a
 * map area and moving props, and runs them frame by frame on a Stage. The tests change a time, a
 * setting or a position, let frames pass and then read the state of the components. Doors and map
 * areas tell visitors apart by tag, so the same helper makes people, items and cars. The Clock
 * fixture holds the weather still through a static flag, which the storm test sets again.
 */
#include <gtest/gtest.h>

#include "foundation/clock/time_manager.h"
#include "foundation/debug/samples.h"
#include "foundation/doors/door.h"
#include "foundation/map/culling_manager.h"
#include "foundation/map/map_manager.h"
#include "foundation/props/animated_props.h"
#include "foundation/records/setup_data.h"
#include "foundation/weather/weather_manager.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/graphic.h"
#include "tests/support/stage.h"

namespace {

/// A clock that ticks every frame, under a sky that stays as it is told.
class Clock : public testing::Test {
 protected:
  Clock() {
    // The flag is static, so it is set before the scene is built and holds from the first frame.
    WeatherManager::weatherChange = false;
    stage.Build([&] {
      Object& manager = Object::Create("GameManager");
      clock = manager.Add<TimeManager>();
      // With no time between ticks, a whole day passes within the waits of the tests.
      clock->interval = 0;
      clock->timerText = manager.Add<Text>();
      clock->timerTextB = manager.Add<Text>();
      clock->sun = Object::Create("Sun").Add<Light>().Owner();
      // Each sky gets a material of its own, so that a test can tell by identity which one is in
      // use.
      for (auto& sky : clock->skybox) sky = Material::Make(Shader::kSky);
      weather = manager.Add<WeatherManager>();
      weather->rainPer = 0;
      weather->skybox = {Material::Make(Shader::kSky)};
      for (auto* effect : {&weather->rainObj, &weather->snowObj, &weather->lightningObj}) {
        *effect = Object::Create("Effect");
      }
      neon = Object::Create("Neon");
      manager.Add<MapManager>().neonObject = {neon};
    });
    stage.Frames();
  }

  Stage stage;
  Ref<TimeManager> clock;
  Ref<WeatherManager> weather;
  Ref<Object> neon;
};

TEST_F(Clock, RunsThroughEveryPhaseIntoTheNextDay) {
  using enum TimeManager::TIMES;
  // Each row gives a displayed time, its phase and whether the neon is lit. The pairs around a
  // change pin it down: 09:59 is still Morning and 10:00 is Noon; 16:59 is unlit and 17:00 is lit.
  const std::tuple<const char*, TimeManager::TIMES, bool> moments[] = {
      {"AM 09:59", Morning, false},  {"AM 10:00", Noon, false},     {"PM 12:00", Noon, false},
      {"PM 15:00", EveningA, false}, {"PM 16:59", EveningA, false}, {"PM 17:00", EveningB, true},
      {"PM 19:00", Night, true},     {"AM 00:00", Midnight, true},  {"AM 05:00", Morning, false}};
  SetupData::setupData.shadow = true;
  for (const auto& [text, phase, lit] : moments) {
    const std::string wanted = text;
    ASSERT_TRUE(stage.WaitUntil([&] { return clock->timerTextB->text == wanted; }, 20)) << text;
    EXPECT_EQ(clock->times, phase) << text;
    EXPECT_EQ(neon->Active(), lit) << text;
    // This relies on the order of the enumerators: phases before Night have shadows, Night and
    // Midnight have none. Morning is left out.
    if (phase != Morning) EXPECT_EQ(Lighting::shadows, phase < Night) << text;
  }
  // The run from one morning to the next crosses midnight once.
  EXPECT_EQ(clock->theDay, System::Today().PlusDays(1));
  EXPECT_EQ(TimeManager::setWeek, 1);
}

TEST_F(Clock, WrapsWhenItIsAdjustedAndStandsStillWhenStopped) {
  clock->TimeStop();
  clock->SetClock(23, 59);
  // On the display this takes the minute from 59 to 00 and leaves the hour at 23. ResetMinute
  // below takes the hour from 23 to 00 and with it the date to the next day.
  clock->ResetSeconds();
  EXPECT_EQ(clock->timerText->text, "PM 23:00");
  clock->ResetMinute();
  // A running clock would tick in each of these frames, so an unchanged display shows that it
  // stands still.
  stage.Frames(5);
  EXPECT_EQ(clock->timerText->text, "AM 00:00");
  EXPECT_EQ(clock->theDay, System::Today().PlusDays(1));
}

TEST_F(Clock, AStormDimsTheLightUntilItHasBlownOver) {
  WeatherManager::weatherChange = true;
  weather->interval = weather->endTime = 1;
  weather->rainPer = 100;
  ASSERT_TRUE(stage.WaitUntil([&] { return weather->lightning; }, 2));
  // Once the storm has begun the chance goes back to 0, so that no second one follows before the
  // light is checked again.
  weather->rainPer = 0;
  stage.Frames(2);
  EXPECT_TRUE(weather->rainObj->Active() && weather->lightningObj->Active());
  EXPECT_EQ(Lighting::sky->GetColor("_Tint"), Color::Grey(60.0f / 255));
  EXPECT_EQ(Lighting::ambientIntensity, 0.5f);

  // Slightly longer than the endTime of 1, so that the storm is over.
  stage.Wait(1.2f);
  EXPECT_FALSE(weather->rainObj->Active() || weather->lightningObj->Active());
  EXPECT_EQ(Lighting::sky, clock->skybox[0]);
  EXPECT_EQ(Lighting::ambientIntensity, 1);
}

Object& MakeVisitor(const char* tag, Vec3 position) {
  Object& visitor = Object::Create(tag);
  visitor.SetTag(tag);
  visitor.SetPosition(position);
  // A kinematic body stays where SetPosition puts it instead of falling, and still sets off the
  // triggers.
  visitor.Add<RigidBody>().SetKinematic(true);
  visitor.Add<SphereCollider>(0.3f);
  return visitor;
}

TEST(Doors, OpenForPeopleOnlyAndShutBehindThem) {
  Stage stage;
  Ref<Door> hinged;
  Ref<AutoDoor> sliding;
  stage.Build([&] {
    Object& porch = Object::Create("Porch");
    porch.Add<BoxCollider>(Vec3(2)).SetTrigger(true);
    hinged = Object::Create("Leaf").Add<BoxCollider>().Owner().Add<Door>();
    sliding = porch.Add<AutoDoor>();
    sliding->doorR = Object::Create("Pane");
    sliding->openR = true;
    sliding->speed = 2;
    // Both doors share one collider component, so a single visitor in the porch moves them
    // together.
    hinged->doorCollider = sliding->doorCollider = porch.Add<DoorCollider>();
    auto& manager = porch.Add<DoorManager>();
    manager.doors = {hinged};
    manager.autoDoors = {sliding};
  });
  // A share of 1 means fully open, 90 degrees for the leaf and 2 units for the pane; 0 means shut.
  // The leaf's own collider is on only when shut, so that an open door blocks nobody.
  const auto expectOpenBy = [&](float share) {
    stage.Wait(3);
    EXPECT_NEAR(YawOf(hinged->Owner().Forward()), 90 * share, 1);
    EXPECT_NEAR(sliding->doorR->Position().x, 2 * share, 0.02f);
    EXPECT_EQ(hinged->col->Enabled(), share == 0);
  };
  // The item stays in the porch to the end, so the doors later shut although something is still
  // inside.
  MakeVisitor("Item", {});
  expectOpenBy(0);
  Object& person = MakeVisitor("NPC", {});
  expectOpenBy(1);
  person.SetPosition({9, 0, 0});
  expectOpenBy(0);
  hinged->DoorAllTimeClose();
  sliding->DoorAllTimeClose();
  // The person is back in the porch, but doors that were told to stay closed ignore it.
  person.SetPosition({});
  expectOpenBy(0);
}

TEST(MapAreas, ShowTheirDecorationAndFreeTheirPropsWhileThePlayerIsInside) {
  Stage stage;
  Ref<Object> decoration;
  stage.Build([&] {
    Object& area = Object::Create("Area");
    area.SetTag("MapTrigger");
    area.Add<BoxCollider>(Vec3(20)).SetTrigger(true);
    decoration = Object::Create("Flowers");
    area.Add<CullingManager>().map = {decoration};
  });
  RigidBody& prop = *MakeVisitor("Item", {5, 0, 0}).Add<MapTriggerObject>().Get<RigidBody>();
  // Without this the prop would fall as soon as the area sets it free.
  prop.useGravity = false;
  // The helper made it kinematic; undoing that proves that the first "frozen" comes from the area.
  prop.SetKinematic(false);
  Object& player = MakeVisitor("Player", {30, 0, 0});
  Object& car = MakeVisitor("AICar", {-30, 0, 0});
  // Each row holds the x of the player and of the car, then whether the decoration shows and the
  // prop is frozen. In the third row the car alone keeps the decoration visible, but the prop is
  // frozen again because the player has left.
  const std::tuple<float, float, bool, bool> steps[] = {
      {30, -30, false, true}, {0, -5, true, false}, {30, -5, true, true}, {30, -30, false, true}};
  for (const auto& [playerX, carX, shown, frozen] : steps) {
    player.SetPosition(kRight * playerX);
    car.SetPosition(kRight * carX);
    stage.Frames(3);
    EXPECT_EQ(decoration->Active(), shown) << playerX << " " << carX;
    EXPECT_EQ(prop.IsKinematic(), frozen) << playerX << " " << carX;
  }
}

TEST(Props, AMoverStartsOverAndAFlipBookRunsFromTheTopLeft) {
  Stage stage;
  auto& mover = Object::Create("Smoke").Add<SimpleMover>();
  // The scale grows from 1 to 3 along the curve, so it has passed 2.5 near the end of the move.
  mover.curve = {{0, 1}, {1, 3}};
  mover.MoveTime = 0.99f;
  auto& picture = Object::Create("Sign").Add<MeshRenderer>(nullptr, Material::Make(Shader::kUnlit));
  picture.Owner().Add<anm_tex_01>().framesPerSecond = 10;
  stage.Frames();
  // The sheet is 8 by 8 and offsets count from the bottom, so the top row starts at 1 - 1/8 =
  // 0.875.
  EXPECT_EQ(picture.SharedMaterial()->textureOffset, Vec2(0, 0.875f));
  stage.Frames(28);
  // After 29 frames picture 9 is due: one full row of 8 and one more, hence column 1 at 0.125 and
  // the second row at 1 - 2/8 = 0.75.
  EXPECT_EQ(picture.SharedMaterial()->textureOffset, Vec2(0.125f, 0.75f));
  EXPECT_NEAR(mover.Owner().Position().z, 29 * mover.speed, 1e-3f);
  EXPECT_GT(mover.Owner().LocalScale().x, 2.5f);
  // The thirtieth frame passes MoveTime, which sends the mover back to its start.
  stage.Frames();
  EXPECT_EQ(mover.Owner().Position(), Vec3());
}

TEST(Props, AnEffectGoesOnReplayingAfterItHasBeenHiddenInMidPeriod) {
  Stage stage;
  int periods = 0;
  const auto listening = Log::Listen(
      [&](Log::Level, const std::string& line) { periods += line.starts_with("Checkit"); });
  Object& splash = Object::Create("Splash");
  // A duration of 2 at double speed makes a period of one second, so the 15 frames below end in
  // the middle of one.
  splash.Add<ParticleSystem>(ParticleSettings{.duration = 2, .simulationSpeed = 2});
  splash.Add<ParticlePeriod>();
  stage.Frames(15);
  splash.SetActive(false);
  splash.SetActive(true);
  stage.Frames(75);
  EXPECT_EQ(periods, 4);
}

TEST(Samples, SelectTheNearestItemCountSecondsAndTellBearings) {
  Stage stage;
  std::string heard;
  // Declared after the string it writes to, so that listening ends before the string is destroyed.
  const auto listening =
      Log::Listen([&](Log::Level, const std::string& line) { heard += line + " "; });
  Object& sensor = Object::Create("Sensor");
  sensor.Add<SphereCollider>(3).SetTrigger(true);
  const auto& trigger = sensor.Add<Trigger>();
  auto& counter = sensor.Add<TimeCounter>();
  const Object& far = MakeVisitor("Item", {-2, 0, 0});
  Object& near = MakeVisitor("Item", {0, 0, 1});
  stage.Wait(2.1f);
  // Both items are within the radius of 3, at distances 2 and 1.
  EXPECT_EQ(trigger.ob, Ref(near));
  counter.SetEnabled(false);
  counter.SetEnabled(true);
  EXPECT_FALSE(ViewTest::Visibility(far, sensor, 60));
  // The counter logs 0, 1 and 2, and starts again at 0 when it is enabled anew. The far item lies
  // to the left of the sensor's forward direction, at -90 degrees, beyond the limit of 60.
  EXPECT_EQ(heard, "0 1 2 0 Over_angle-90 ");
  near.SetPosition({0, 0, 9});
  stage.Frames(2);
  // The selection is empty although the other item is still within range.
  EXPECT_FALSE(trigger.ob);
}

}  // namespace
