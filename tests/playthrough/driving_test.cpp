/*
 * Takes the cars through played games: getting in, driving, braking, hitting things, being wrecked
 * and getting out. Each test begins a new game of its own, puts cars and people at known places,
 * and judges by positions, speeds and the text on screen. For the player, X accelerates, B goes
 * backwards, A brakes, and Action leads in or out. Whoever is aboard hangs under the car in the
 * object tree, so IsUnder tells who rides, and what befalls the car's object can reach them.
 */
#include <gtest/gtest.h>

#include "combat/body/ragdoll_manager.h"
#include "content/vehicles/cars.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/missions/mission_data.h"
#include "interface/hud/ui_manager.h"
#include "platform/kits/car/car_controller.h"
#include "platform/kits/car/car_driver.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui.h"
#include "tests/support/playtest.h"
#include "tests/support/riding.h"
#include "tests/support/townspeople.h"
#include "vehicles/car/car_manager.h"
#include "vehicles/car/zarn_manager.h"

namespace {

using BehaviourMode = BehaviourMotor::BehaviourMode;

// Lasts as long as the car needs, up to 3 seconds, and not for a fixed time. A has to come up
// again at the end, or it would still be down in the caller's next steps.
void Brake(Playtest& game, const Object& car) {
  game.Hold("A");
  game.WaitUntil([&] { return SpeedOf(car) < 0.5f; }, 3, "the car to stop");
  game.Release("A");
}

// Takes its place from the player, 1.5 m behind, at the moment of the call, so the player has to
// be at the car already.
NpcBehaviour& ArrangeFollower(Playtest& game, int pid) {
  NpcBehaviour& npc = WaitForTownsperson(game, pid);
  ArrangeStanding(game, npc, {game.PlayerObject().PointToWorld({0, 0, -1.5f})});
  npc.BehaviourUpdate(BehaviourMotor::ActionMode::IDLE, BehaviourMode::FOLLOW);
  return npc;
}

TEST(Driving, ALapOfTheLoopWithTwoPassengers) {
  Playtest game;
  game.StartNewGame();
  ArrangeEmptyRoads();
  Object& car = game.Nearest("Hatchback");
  ArrangeOnLoop(game, car);
  const std::array passengers{&ArrangeFollower(game, 51), &ArrangeFollower(game, 52)};
  // Switches off everybody who does not follow, so that nobody else steps into the road. The two
  // passengers have to be in FOLLOW by now, or they would vanish too.
  for (const Ref<NpcBehaviour>& other : Townspeople()) {
    if (other->behaviourMode != BehaviourMode::FOLLOW) other->Owner().SetActive(false);
  }
  Board(game, car);
  game.WaitForText("(X) Accelerator ON");
  game.WaitForText("Drive a car Clear!");

  // A kerb across half of the lane.
  Object& kerb = Object::Create("Kerb");
  kerb.SetPose(plan::OuterLane()[9], LookRotation(plan::OuterLane()[10] - plan::OuterLane()[9]));
  // The box reaches from 0.1 to 3.1 m right of the lane's line and 0.15 m above it, so the wheels
  // of one side ride over it.
  kerb.Add<BoxCollider>(Vec3(3, 0.3f, 4), kRight * 1.6f);

  float worstTilt = 0;
  int frame = 0;
  SteerRoundLoop(game, car, 45, [&] {
    worstTilt = std::max(worstTilt, AngleBetween(car.Up(), kUp));
    if (++frame == 200) game.Shot("by_day");
    if (frame == 400) game.ArrangeTime(21);
    if (frame == 700) game.Shot("by_night");
  });
  // More than 2 degrees shows that the car did meet the kerb; less than 20 that it stayed on its
  // wheels.
  EXPECT_GT(worstTilt, 2);
  EXPECT_LT(worstTilt, 20);
  Brake(game, car);
  for (const NpcBehaviour* npc : passengers) EXPECT_TRUE(npc->Owner().IsUnder(car));

  game.Press("Action");
  EXPECT_LT(Distance(game.PlayerObject().Position(), car.PointToWorld({2, 0, 0})), 0.2f);
  ExpectBackOnFoot(game);
  // Going 6 m aside and 8 m ahead tells following from merely standing beside the car: the
  // passengers have to come after the player to within 3 m.
  game.WalkTo(car.PointToWorld({6, 0, 8}));
  for (const NpcBehaviour* npc : passengers) {
    EXPECT_FALSE(npc->Owner().Parent());
    EXPECT_TRUE(game.Happens(
        [&] { return Distance(npc->Owner().Position(), game.PlayerObject().Position()) < 3; }, 8));
  }
}

TEST(Driving, EveryCarGoesBacksUpAndShowsItsThreeViews) {
  Playtest game;
  game.StartNewGame();
  ArrangeEmptyRoads();
  for (const std::string name : {"Hatchback", "Saloon", "Roadster"}) {
    Object& car = game.Nearest(name);
    const CarController& controller = *car.Get<CarController>();
    car.SetPose({-50, 0, 2}, Euler(0, 90, 0));
    game.ArrangePlayerAt(car.PointToWorld({2.4f, 0, 3}), 265);
    game.Shot(name + "_parked");
    Board(game, car);

    game.Hold("B", 1.5f);
    EXPECT_LT(controller.ForwardSpeed(), -10) << name;
    game.Hold("X", 5);
    EXPECT_GT(controller.ForwardSpeed(), 40) << name;
    EXPECT_TRUE(game.Shows("km/h"));
    for (const char* view : {"_chase", "_bonnet", "_roadside"}) {
      game.Shot(name + view);
      const Vec3 eye = Camera::Main()->Owner().Position();
      // Pressed after the picture, so the picture's name belongs to the view before the change.
      game.Press("Y");
      EXPECT_GT(Distance(Camera::Main()->Owner().Position(), eye), 2) << name << view;
    }
    Brake(game, car);
    game.Press("Action");
    game.Wait(1.2f);
    // The next car is put on the same spot, so this one has to go; the wait lets the player get
    // out of it first.
    car.SetActive(false);
  }
}

/// In pixels: a text by its lines, anything else by its widget.
Rect OnScreen(const Object& object) {
  const Ref<Text> text = object.Get<Text>();
  if (!text) return Ui::PixelAreaOf(object);
  const float pixelsPerUnit = PixelsPerUnitOf(object);
  // The extent comes in canvas units. At 2 pixels per unit, lines from 10 to 60 lie at 20 to 120
  // on screen, comparable with a widget's pixel area.
  const Rect lines = text->Extent(AreaOf(object), pixelsPerUnit);
  return {lines.min * pixelsPerUnit, lines.max * pixelsPerUnit};
}

TEST(Driving, TheDashboardFitsEveryScreenClearOfTheButtonsAndTheNews) {
  Playtest game;
  game.StartNewGame();
  ArrangeEmptyRoads();
  Object& car = game.Nearest("Hatchback");
  ArrangeOnLoop(game, car);
  Board(game, car);
  game.Hold("X", 0.5f);
  game.WaitForText("Drive a car Clear!");

  const UIManager& hud = *Manager<UIManager>();
  std::vector<Ref<Object>> gauges = {hud.speedMeter->Owner()};
  for (Object* part : Object::Find("Dashboard")->Children()) gauges.push_back(*part);
  // The speed meter and five parts of the dashboard; a part more or less stops the test here.
  ASSERT_EQ(gauges.size(), 6u);
  std::vector<Ref<Object>> others = {hud.message->Owner()};
  const Object& pad = *hud.controlPanel->Child("SafeArea");
  for (const char* name : {"Stick", "X-Button", "Y-Button", "A-Button", "B-Button"}) {
    others.push_back(*pad.Child(name));
  }
  // Within cuts the first rectangle down to the second, so nothing left means no overlap, and a
  // gauge that keeps its size inside the screen is wholly on it.
  const auto overlap = [](const Rect& a, const Rect& b) { return !a.Within(b).Empty(); };

  const std::pair<const char*, glm::ivec2> screens[] = {
      {"4x3", {1024, 768}}, {"16x9", {1280, 720}}, {"20x9", {1600, 720}}};
  for (const auto& [shape, size] : screens) {
    game.ArrangeWindow(size.x, size.y);
    game.Frames(2);
    game.Shot(fmt::format("dashboard_{}", shape));
    // The news has to be up still, or there would be no text for the gauges to run into.
    ASSERT_TRUE(game.Shows("Drive a car Clear!")) << shape;
    const Rect screen{{}, Vec2(size)};
    for (size_t i = 0; i < gauges.size(); ++i) {
      const Rect gauge = OnScreen(*gauges[i]);
      EXPECT_EQ(gauge.Within(screen).Size(), gauge.Size()) << gauges[i]->Name() << shape;
      for (size_t j = i + 1; j < gauges.size(); ++j) {
        EXPECT_FALSE(overlap(gauge, OnScreen(*gauges[j])))
            << gauges[i]->Name() << " " << gauges[j]->Name() << shape;
      }
      for (const Ref<Object>& other : others) {
        EXPECT_FALSE(overlap(gauge, OnScreen(*other)))
            << gauges[i]->Name() << " " << other->Name() << shape;
      }
    }
  }
}

TEST(Driving, InAndOutTenTimesLeavesNothingBehind) {
  Playtest game({.japanese = true});
  game.StartNewGame();
  Object& car = game.Nearest("Hatchback");
  game.ArrangePlayerAt(car.PointToWorld({2, 0, 0}));
  const float height = Player<CapsuleCollider>()->Height();
  const auto parts = [&] {
    size_t count = 0;
    for (Object* root :
         {&car, &game.PlayerObject(), Object::FindComponent<ZarnManager>()->zarn.Pointer()}) {
      root->Walk([&](Object& object) { count += 1 + object.Components().size(); });
    }
    return count;
  };
  size_t afterFirst = 0;

  for (int i = 0; i < 10; ++i) {
    Board(game, car);
    ASSERT_TRUE(game.Shows("(X) アクセル"));
    game.Press("Action");
    game.Stick({0, -0.4f}, 0.4f);
    game.Press("Action");  // while it shuts down
    // A press 0.4 s after getting out must not take the player back in.
    EXPECT_FALSE(ZarnManager::vehicle);
    EXPECT_FALSE(game.Shows("アクセル"));
    game.Wait(1);
    // Counted after the first ride, so that anything set up once for good is not taken for a
    // leftover; a count that grows after that is one.
    if (i == 0) afterFirst = parts();
  }
  EXPECT_EQ(parts(), afterFirst);
  EXPECT_EQ(Player<CapsuleCollider>()->Height(), height);
  // A pair of layers left apart after a ride would let the player walk through vehicles.
  EXPECT_TRUE(Physics::LayersMeet(Layer::Zarn, Layer::Player));
  ExpectBackOnFoot(game);
}

TEST(Driving, EveryDoorOffersTheCarToAPlayerWhoStandsAtIt) {
  Playtest game;
  game.StartNewGame();
  const std::pair<const char*, CarStyle> cars[] = {{"Hatchback", CarStyle::Hatchback()},
                                                   {"Saloon", CarStyle::Saloon()},
                                                   {"Roadster", CarStyle::Roadster()}};
  for (const auto& [name, style] : cars) {
    Object& car = game.Nearest(name);
    for (const float side : {1, -1}) {
      for (const Vec3 seat : style.Seats()) {
        // An arm's length from the door, facing it.
        const Vec3 spot = car.PointToWorld({side * (style.width / 2 + 0.95f), 0, seat.z});
        // Away first, so that an offer left over from the seat before cannot pass for this one.
        game.ArrangePlayerAt(car.PointToWorld({side * 8, 0, seat.z}));
        game.Wait(0.2f);
        game.ArrangePlayerAt(spot, YawOf(car.Position() - spot));
        game.Wait(0.2f);
        EXPECT_TRUE(game.Shows("(Action)GetIn")) << name << " " << side << " " << seat.z;
      }
    }
  }
}

TEST(Driving, ACarIsOfferedFromEverySideBeforeThePlayerTouchesIt) {
  Playtest game;
  game.StartNewGame();
  const std::pair<const char*, CarStyle> cars[] = {{"Hatchback", CarStyle::Hatchback()},
                                                   {"Saloon", CarStyle::Saloon()},
                                                   {"Roadster", CarStyle::Roadster()}};
  // The middle of the body's side, bonnet and boot, and the four corners, 0.1 m clear of them.
  constexpr float kClear = 0.27f + 0.1f;
  for (const auto& [name, style] : cars) {
    Object& car = game.Nearest(name);
    const Vec2 half(style.width / 2 + kClear, style.length / 2 + kClear);
    // Each spot is given as metres to the side and metres along the car, so its y becomes z in the
    // car's space.
    const Vec2 spots[] = {{half.x, 0},       {-half.x, 0},      {0, half.y},
                          {0, -half.y},      {half.x, half.y},  {-half.x, half.y},
                          {half.x, -half.y}, {-half.x, -half.y}};
    for (const Vec2 local : spots) {
      const Vec3 spot = car.PointToWorld({local.x, 0, local.y});
      game.ArrangePlayerAt(car.PointToWorld({local.x * 4, 0, local.y * 3}));
      game.ArrangePlayerAt(spot, YawOf(car.Position() - spot));
      EXPECT_TRUE(game.Shows("(Action)GetIn")) << name << " " << local.x << ", " << local.y;
    }
  }
}

TEST(Driving, ACarStopsAtTheParkedBicycleInsteadOfPassingThroughIt) {
  Playtest game;
  game.StartNewGame();
  ArrangeEmptyRoads();
  Object& car = game.Nearest("Hatchback");
  Object& bicycle = game.Nearest("RoadBike");
  // Across the road and along it, met slowly and at full pelt, on the straight by the homes.
  const std::tuple<float, float, float> cases[] = {{90, 15, 4}, {0, 15, 4}, {30, 55, 8}};
  // Turn of the bicycle against the car, metres ahead and seconds of throttle: {30, 55, 8} stands
  // it askew 55 m off and drives at it for 8 seconds.
  for (const auto [yaw, distance, seconds] : cases) {
    car.SetPose({-50, 0, 2}, Euler(0, 90, 0));
    game.ArrangePlayerAt(car.PointToWorld({2.4f, 0, 3}), 265);
    Board(game, car);
    bicycle.SetPose(car.PointToWorld({0.3f, 0, distance}), car.Rotation() * Euler(0, yaw, 0));
    const Vec3 parked = bicycle.Position();
    game.Hold("X", seconds);
    // Measured in the car's own space: beyond half the car's length the bicycle is still in front
    // of the bumper, and a car that went right through it gives a negative number.
    const float ahead = car.PointToLocal(bicycle.Position()).z;
    EXPECT_GT(ahead, CarStyle::Hatchback().length / 2)
        << yaw << "° " << distance << " m: the car is " << -ahead << " m past it";
    EXPECT_LT(Distance(bicycle.Position(), parked), 0.5f) << "the car shoved it aside";
    game.Press("Action");
    game.Wait(1);
  }
}

TEST(Driving, APedestrianIsThrownAheadGetsUpAndFlees) {
  Playtest game;
  game.StartNewGame();
  ArrangeEmptyRoads();
  NpcBehaviour& npc = WaitForTownsperson(game, 51);
  Object& car = game.Nearest("Hatchback");
  car.SetPose({-50, 0, 2}, Euler(0, 90, 0));
  game.ArrangePlayerAt(car.PointToWorld({2.5f, 0, 0}));
  Board(game, car);
  ArrangeStanding(game, npc, {{-36, 0, 2}});

  game.Hold("X");
  game.WaitUntil([&] { return npc.actionMode == BehaviourMotor::ActionMode::DOWN; }, 6, "the blow");
  game.Release("X");
  EXPECT_GT(SpeedOf(car), 25);
  game.Wait(0.2f);
  game.Shot("pedestrian_struck");
  Brake(game, car);
  game.WaitUntil([&] { return npc.behaviourMode == BehaviourMode::ESCAPE; }, 15, "the flight");
  // The pedestrian stood at -36 with the car coming from -50, so this is more than 1 m onward in
  // the car's direction.
  EXPECT_GT(npc.Owner().Position().x, -35);
}

TEST(Driving, TheDriverOfAWreckIsLetOutClearOfTheWall) {
  Playtest game;
  game.StartNewGame();
  Object& car = game.Nearest("Hatchback");
  ArrangeOnLoop(game, car);
  Board(game, car);
  Object& wall = Object::Create("Wall");
  // The wall is 1 m thick and covers 1.2 to 2.2 m on the right, which takes in the usual way out
  // at 2 m.
  wall.SetPose(car.PointToWorld({1.7f, 0, 0}), car.Rotation());
  wall.Add<BoxCollider>(Vec3(1, 6, 9));
  // Worked out now, because the wreck takes the car away. The Ref below serves the same end: it
  // turns false when the object is gone.
  const Vec3 nearSide = car.PointToWorld({-2, 0, 0});

  const Ref<Object> wreck = car;
  car.SendUp("ApplyDamage", 9999.0f);
  game.Frames(2);
  EXPECT_FALSE(wreck);
  EXPECT_LT(Distance(game.PlayerObject().Position(), nearSide), 0.3f);
  ExpectBackOnFoot(game);
}

// In the boarding frame the player already sits below the chassis, a frame before the car's own
// exit comes on, and whatever went with a wreck then would take the player along.
TEST(Driving, AWreckOrAFallInTheBoardingFrameLeavesThePlayerOutsideTheCar) {
  Playtest game;
  game.StartNewGame();
  const Ref<Object> player = game.PlayerObject();
  const auto boardingFrame = [&](const char* name) {
    const Ref<Object> car = game.Nearest(name);
    ArrangeOnLoop(game, *car);
    WalkUpTo(game, *car);
    // Stays down on return, so that the caller's blow falls in this very frame; the caller
    // releases it.
    game.Hold("Action");
    EXPECT_TRUE(player->IsUnder(*car));
    EXPECT_FALSE(car->Get<CarManager>()->Enabled());
    return car;
  };

  const Ref<Object> wreck = boardingFrame("Hatchback");
  wreck->SendUp("ApplyDamage", 9999.0f);
  game.Release("Action");
  game.Frames(2);
  EXPECT_FALSE(wreck);
  ASSERT_TRUE(player);
  ExpectBackOnFoot(game);

  const Ref<Object> car = boardingFrame("Roadster");
  player->SendUp("ApplyDamage", 10000.0f);  // enough to wreck the car as well, were it to arrive
  game.Release("Action");
  game.Frames(2);
  ASSERT_TRUE(player);
  ASSERT_TRUE(car);
  EXPECT_FALSE(player->IsUnder(*car));
  EXPECT_FALSE(car->Get<CarManager>()->Enabled());
  game.WaitForText("GAME OVER");
}

TEST(Driving, ADriverFindsItsTargetByRoadAndArrivesAtSpeed) {
  Playtest game;
  game.StartNewGame();
  ArrangeEmptyRoads();
  const Vec3 goals[] = {{-60, 0, -30}, plan::kDockYard.Center(), {20, 0, 44}};
  for (const Vec3 goal : goals) {
    Ref<Object> car;
    Ref<Object> target;
    Construction construction;
    target = Object::Create("Target");
    target->SetPosition(goal);
    car = Object::Create("Pursuer");
    car->SetPose(plan::kPoliceCarPoints[0].position, plan::kPoliceCarPoints[0].Rotation());
    BuildCar(*car, CarStyle::Police());
    car->Add<CarDriver>().target = target;
    // Comes last, so that the driver wakes with its target already set.
    construction.Wake();

    EXPECT_TRUE(game.Happens([&] { return Distance(car->Position(), goal) < 3; }, 40))
        << goal.x << ": at " << car->Position().x << ", " << car->Position().z;
    // Read in the moment of arrival: a driver that slowed down for its target would fall short.
    EXPECT_GT(SpeedOf(*car), 30) << goal.x;
    Destroy(car);
  }
}

}  // namespace
