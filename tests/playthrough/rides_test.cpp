/*
 * Boards the town's rides as a player would, travels on them and checks the state she is in
 * afterwards. A table of Ride entries drives the main test, which goes from boarding through the
 * journey and getting off to a check on foot, with a companion following throughout. The per-model
 * test looks up entries of the same table by name and boards them with a pose struck. The rest
 * cover getting off in tight places, flying, the Ferris wheel's rail and the trains.
 */
#include <gtest/gtest.h>

#include "content/people/figure.h"
#include "content/town/town_plan.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/item_data.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "interface/hud/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/kits/railroad/track_follower.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/ui/graphic.h"
#include "player/actions/action_handler.h"
#include "player/camera/k_third_person_camera.h"
#include "player/items/item.h"
#include "player/items/pick_up_handler.h"
#include "player/movement/k_third_person_controller.h"
#include "player/stats/status_manager.h"
#include "tests/support/playtest.h"
#include "tests/support/riding.h"
#include "tests/support/townspeople.h"
#include "vehicles/bicycle/road_bike.h"
#include "vehicles/traffic/ai_car_manager.h"

namespace {

using InputMode = kThirdPersonInput::InputMode;

// The mode decides how the ride is set going: a VEHICLE by holding X, another steered one by the
// stick, the rest by themselves. A shared seat or a mission is checked where the entry asks for
// it; the defaults leave both unchecked.
struct Ride {
  const char* name;
  const char* boardedAt;  // the object to walk up to
  Vec3 approach;          // from that, in its own space
  InputMode mode;
  float travel;  // metres that the rider moves at least
  bool steered = false;
  bool takesFollower = false;
  std::optional<Mission> mission;
};

// GoogleTest finds this function by its name and prints the entry with it. The test names are made
// from the same text, so a ride's name has to be unique and consist of letters, digits or
// underscores.
void PrintTo(const Ride& ride, std::ostream* out) { *out << ride.name; }

// Travel is the straight distance from the boarding place, not the length of the path, so rides
// that go to and fro have small figures: 0.8 metres for the swing against 30 for the bus.
const Ride kRides[] = {
    {"Car", "Hatchback", {-1.25f, 0, 0}, InputMode::VEHICLE, 5, true, true, Mission::kDriveCar},
    {"Bicycle",
     "RoadBike",
     {0.4f, 0, 0},
     InputMode::ROAD_BIKE,
     8,
     true,
     false,
     Mission::kRideBicycle},
    {"Motorbike",
     "AutoBike",
     {0.5f, 0, 0},
     InputMode::VEHICLE,
     12,
     true,
     false,
     Mission::kRideMotorbike},
    {"Bus", "CityBus", {-1.8f, 0, 0.5f}, InputMode::GETIN, 30},
    {"Taxi", "Taxi", {-1.5f, 0, -0.3f}, InputMode::GETIN, 30},
    {"Swing", "Branko", {0, 0, 0.6f}, InputMode::GETIN, 0.8f, false, true, Mission::kSwing},
    {"Seesaw", "Seesaw", {0.8f, 0, 0}, InputMode::GETIN, 0.3f, false, true, Mission::kSeesaw},
    {"Roundabout", "RoundaboutBase", {0, 0, 3.2f}, InputMode::GETIN, 3, false, true},
    {"FerrisWheel", "FerrisWheel", {0, 0, 2.0f}, InputMode::GETIN, 15, false, true},
    {"Horse",
     "My_Horse02",
     {-1.1f, 0, 0},
     InputMode::HORSE_RIDE,
     12,
     true,
     false,
     Mission::kRideHorse},
    {"Dragon", "My_Dragon", {-1.3f, 0, 0}, InputMode::HORSE_RIDE, 8, true},
};

// Y asks the person along and B sends them back to their default behaviour; the prompt has to be
// up before either is pressed.
void Order(Playtest& game, NpcBehaviour& npc, const char* button) {
  Approach(game, npc);
  game.WaitForText("(Y)Follow Me");
  game.Press(button);
  game.Wait(1.2f);
}

// Relies on the bat having been drawn before the ride, since the item and the motion type checked
// here belong to it. She has to be on the ground first, or the jump at the end would be measured
// from the wrong height.
void ExpectOnFootAsBefore(Playtest& game) {
  Object& player = game.PlayerObject();
  const kThirdPersonInput& input = *Player<kThirdPersonInput>();
  game.WaitUntil([&] { return input.inputMode == InputMode::NORMAL && input.cc->isGrounded; }, 8,
                 "being on foot");
  game.Wait(0.5f);
  EXPECT_FALSE(player.Parent() || input.tpCamera->Owner().Parent());
  EXPECT_EQ(input.tpCamera->target, Ref(player));
  EXPECT_EQ(input.focusSelectedValue.Value(), FocusList::FocusType::DEFAULT);
  EXPECT_EQ(player.LocalScale(), Vec3(1));
  EXPECT_TRUE(Player<PickUpHandler>()->itemC_R->Owner().Active());
  EXPECT_EQ(input.motionSelectedValue.Value(), ItemData::MotionType::TOWHAND_ATK_1);

  const float ground = player.Position().y;
  // Rising by more than half a metre proves that the controls answer again; the wait afterwards
  // gives her time to land.
  game.Press("Y");
  EXPECT_TRUE(game.Happens([&] { return player.Position().y > ground + 0.5f; }, 1));
  game.Wait(1.5f);
}

// The motorbike test uses this fixture through TEST_F and so has no parameter: it must not call
// GetParam.
class Rides : public testing::TestWithParam<Ride> {};

TEST_P(Rides, CarryThePlayerAndHandThemBackAsTheyWere) {
  const Ride& ride = GetParam();
  Playtest game;
  ArrangeStudentCap(1);
  game.StartNewGame();
  InventoryData::inventoryData.weapon[0] = "Bat";
  game.Press("R1");
  NpcBehaviour& companion = WaitForTownsperson(game, 1);
  ArrangeStanding(game, companion, {plan::kSpawn.ToWorld(kForward * 3.5f)});
  Order(game, companion, "Y");

  Object& goal = game.Nearest(ride.boardedAt);
  const bool motor = ride.mode == InputMode::VEHICLE;
  if (motor || ride.mode == InputMode::ROAD_BIKE) {
    ArrangeEmptyRoads();
    ArrangeOnLoop(game, goal);
  }
  // A ride already at its stop might leave at any moment, so the test lets it depart and catches
  // the next arrival, with the whole halt ahead.
  if (const auto route = goal.Get<TrackFollower>()) {
    game.WaitUntil([&] { return !route->AtStop(); }, 30);
    game.WaitUntil([&] { return route->AtStop(); }, 60, "its stop");
  }
  const Vec3 door = goal.PointToWorld(ride.approach);
  const Vec3 outwards = Normalized(Flat(door - goal.Position()));
  // The start lies 2.5 metres beyond the door, seen from the ride's origin. The car's door is 1.25
  // metres to its left, which makes 3.75 metres in all. The height is that of the root object, for
  // rides that stand above the ground.
  const Vec3 start = Flat(door) + outwards * 2.5f + kUp * goal.Root().Position().y;
  game.ArrangePlayerAt(start, YawOf(-outwards));
  // Brought along to two metres behind the player, so that the follower is at hand when she
  // boards.
  companion.agent->Warp(start + outwards * 2.0f);
  game.WalkTo(Vec3(door.x, start.y, door.z), 0.35f);
  game.WaitForText("(Action)GetIn");
  game.Press("Action");
  game.Wait(1);

  Object& player = game.PlayerObject();
  ASSERT_EQ(Player<kThirdPersonInput>()->inputMode, ride.mode);
  if (ride.takesFollower) EXPECT_EQ(companion.Owner().Parent(), player.Parent());
  if (ride.mission) EXPECT_TRUE(MissionData::Of(*ride.mission).clear);
  const Vec3 boarded = player.Position();
  if (motor) {
    game.Hold("X");
  } else if (ride.steered) {
    game.StickTowards(goal.Forward());
  }
  game.WaitUntil([&] { return Distance(player.Position(), boarded) > ride.travel; }, 40,
                 "the journey");
  game.Shot(ride.name);
  if (ride.takesFollower) {
    // Riders who sit side by side or face each other leave room for two knees and the hems over
    // them.
    const auto knees = [](const Object& body) {
      Animator& animator = *body.Get<Animator>();
      return std::array{animator.BoneObject(Bone::LeftLowerLeg)->Position(),
                        animator.BoneObject(Bone::RightLowerLeg)->Position()};
    };
    // Left and right knees of both riders are paired, and all four gaps have to exceed 30
    // centimetres.
    for (const Vec3 own : knees(player)) {
      for (const Vec3 theirs : knees(companion.Owner())) {
        EXPECT_GT(Distance(own, theirs), 0.3f);
      }
    }
  }
  game.Stick({});
  if (motor) game.Release("X");
  game.Wait(1);
  game.Press("Action");
  if (motor || ride.mode == InputMode::ROAD_BIKE) {
    // At once: physics would shove her out of it in the next few steps.
    EXPECT_FALSE(Physics::CheckCapsule(
        player.Position() + kUp * 0.3f, player.Position() + kUp * 1.3f, 0.25f,
        QueryFilter({Layer::Default, Layer::Object, Layer::Zarn}).Ignoring(player)))
        << "she stands clear of what she got off";
  }

  ExpectOnFootAsBefore(game);
  EXPECT_EQ(companion.behaviourMode, BehaviourMotor::BehaviourMode::FOLLOW);
  EXPECT_TRUE(game.Happens(
      [&] { return Distance(companion.Owner().Position(), player.Position()) < 4; }, 40));
  Order(game, companion, "B");
  EXPECT_EQ(companion.behaviourMode, BehaviourMotor::BehaviourMode::DEFAULT);
}

/// The foot of the town's street lamp whose post stands nearest `point`.
Vec3 NearestLampPost(Vec3 point) {
  // Starting at infinity lets the first post found win. If no box matches, the result stays
  // infinite.
  Vec3 nearest(kInfinity);
  Object::Find("Town")->Walk([&](Object& object) {
    for (const Ref<BoxCollider>& box : object.GetAll<BoxCollider>()) {
      const Vec3 size = box->Size();
      // Posts are told by the shape of their box, about four metres tall and at most half a metre
      // thick. Half the height is then taken off the centre to reach the foot.
      if (size.y < 3.5f || size.y > 4.5f || size.x > 0.5f || size.z > 0.5f) continue;
      const Vec3 foot = object.PointToWorld(box->Center()) - kUp * (size.y / 2);
      if (Distance(foot, point) < Distance(nearest, point)) nearest = foot;
    }
  });
  return nearest;
}

// Wherever the bike is stopped, beside a pole, along a wall or next to a parked car.
TEST_F(Rides, GettingOffTheMotorbikeSetsHerClearOfEverySolidBesideIt) {
  struct Block {
    Vec3 at;  // in the bike's space
    Vec3 size;
  };
  // Blocks are given by centre and size, with x to the bike's right. A pole four metres tall is
  // centred at 2 to stand on the ground, and the alley's walls, centred 1.1 metres out and 0.3
  // thick, leave 0.95 metres on either side.
  const struct {
    const char* where;
    std::vector<Block> blocks;
    bool carAlongside = false;
    bool atStreetLamp = false;  // one of the town's own, with the bike pulled up beside it
  } places[] = {
      {"a pole where she would stand", {{{2, 2, 0}, {0.34f, 4, 0.34f}}}},
      {"a pole just short of it", {{{1.6f, 2, 0.2f}, {0.34f, 4, 0.34f}}}},
      {"a pole that she would brush", {{{2.42f, 2, 0}, {0.34f, 4, 0.34f}}}},
      {"a low garden wall", {{{2, 0.25f, 0}, {0.3f, 0.5f, 8}}}},
      {"a wall on the right", {{{1.1f, 1.5f, 0}, {0.3f, 3, 8}}}},
      {"an alley", {{{1.1f, 1.5f, 0}, {0.3f, 3, 8}}, {{-1.1f, 1.5f, 0}, {0.3f, 3, 8}}}},
      {"a parked car and a pole", {{{-2, 2, 0.3f}, {0.34f, 4, 0.34f}}}, true},
      {"a street lamp", {}, false, true},
  };
  Playtest game;
  game.StartNewGame();
  ArrangeEmptyRoads();
  Object& bike = game.Nearest("AutoBike");
  Object& car = game.Nearest("Saloon");
  const Vec3 parkedAt = car.Position();
  Object& player = game.PlayerObject();
  const Vec3 lamp = NearestLampPost(plan::OuterLane()[0]);
  for (const auto& [where, blocks, carAlongside, atStreetLamp] : places) {
    SCOPED_TRACE(where);
    // Boarding comes first, then the move to the lamp, then the building of the blocks, so that
    // none of them is in the way when she gets on.
    ArrangeOnLoop(game, bike);
    Board(game, bike);
    if (atStreetLamp) {
      bike.SetPose(Flat(lamp) - bike.Right() * 2.3f, bike.Rotation());
    }
    game.Wait(0.5f);
    std::vector<Ref<Object>> built;
    for (const Block& block : blocks) {
      Object& solid = Object::Create("Block");
      solid.SetPose(bike.PointToWorld(block.at), bike.Rotation());
      solid.Add<BoxCollider>(block.size);
      built.push_back(solid);
    }
    if (carAlongside) car.SetPose(bike.PointToWorld({2.2f, 0, 0}), bike.Rotation());
    game.Press("Action");
    // Kept short, so that she is judged where she was set down and not where physics pushes her
    // later.
    game.Wait(0.1f);
    ASSERT_FALSE(player.Parent());
    const Vec3 feet = player.Position();
    // The capsule starts 0.3 metres up with a radius of 0.29, so it ends a centimetre above her
    // feet and level ground is no hit.
    EXPECT_FALSE(Physics::CheckCapsule(
        feet + kUp * 0.3f, feet + kUp * 1.4f, 0.29f,
        QueryFilter({Layer::Default, Layer::Object, Layer::Zarn}).Ignoring(player)))
        << "she stands against something at " << bike.PointToLocal(feet).x << ", "
        << bike.PointToLocal(feet).z;
    EXPECT_LT(Distance(Flat(feet), Flat(bike.Position())), 3.5f);
    EXPECT_NEAR(feet.y, bike.Position().y, 0.3f);
    if (atStreetLamp) {
      game.ArrangeView(bike.PointToWorld({1, 3, -5}), bike.PointToWorld({1, 0.6f, 0}));
      game.Shot("off_beside_a_street_lamp");
    }
    // The blocks and the car are put away before the bike returns to the loop, or the next place
    // would inherit them.
    for (const Ref<Object>& solid : built) Destroy(solid);
    car.SetPose(parkedAt, car.Rotation());
    game.Wait(0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(, Rides, testing::ValuesIn(kRides), testing::PrintToStringParamName());

const Ride& RideNamed(std::string_view name) {
  // Comparing as string_view matches the text and not the pointer. The name has to be in the
  // table, since the entry found is returned by reference.
  return *std::ranges::find(kRides, name,
                            [](const Ride& ride) { return std::string_view(ride.name); });
}

TEST(RidesForEveryModel, SeatEvenARiderWhoStruckAPoseAndCarryThemAlong) {
  Profile profile;
  for (const PlayerModel& model : kPlayerModels) {
    // The launches share one profile, and the model is set in each before the new game starts.
    profile.Launch([&](Playtest& game) {
      SCOPED_TRACE(model.name);
      PlayerData::playerData.model = model.name;
      game.StartNewGame();
      Object& player = game.PlayerObject();
      Animator& animator = *player.Get<Animator>();
      for (const char* name : {"Swing", "Seesaw", "Roundabout", "FerrisWheel", "Bicycle"}) {
        SCOPED_TRACE(name);
        const Ride& ride = RideNamed(name);
        Object& goal = game.Nearest(ride.boardedAt);
        const Vec3 door = goal.PointToWorld(ride.approach);
        const Vec3 outwards = Normalized(Flat(door - goal.Position()));
        game.ArrangePlayerAt(Flat(door) + outwards * 2.5f, YawOf(-outwards));
        game.WalkTo(Vec3(door.x, 0, door.z), 0.35f);
        game.WaitForText("(Action)GetIn");
        // Struck once the prompt is up, so that the pose is still on when Action is pressed;
        // boarding has to end it.
        game.Tap("Pose");
        game.Tap("StandPose");
        game.Tap("Close");
        game.Press("Action");
        game.Wait(1);
        ASSERT_EQ(Player<kThirdPersonInput>()->inputMode, ride.mode);
        EXPECT_EQ(animator.StateName(12), "None");
        const Vec3 hips = player.PointToLocal(animator.BoneObject(Bone::Hips)->Position());
        // Hips below 0.7 metres in the player's own space count as sitting. The bicycle is the one
        // ride here with another mode: its rider's left foot has to be within 15 centimetres of
        // the pedal, and it needs the stick to move.
        if (ride.mode == InputMode::GETIN) {
          EXPECT_LT(hips.y, 0.7f) << "seated";
        } else {
          const Object& pedal = *goal.Get<RoadBike>()->pedalL;
          EXPECT_LT(Distance(animator.BoneObject(Bone::LeftFoot)->Position(), pedal.Position()),
                    0.15f);
          game.Stick({0, 1});
        }
        const Vec3 boarded = player.Position();
        game.Wait(1);
        EXPECT_GT(Distance(player.Position(), boarded), 0.1f) << "the ride moves";
        game.Stick({});
        game.Press("Action");
        game.Wait(1);
      }
    });
  }
}

TEST(RidesAloft, TheDragonFliesAndARiderWhoDiesIsSetDownFirst) {
  Playtest game;
  game.StartNewGame();
  Object& dragon = game.Nearest("My_Dragon");
  game.ArrangePlayerAt(dragon.PointToWorld({-4, 0, 0}));
  game.WalkTo(dragon.PointToWorld({-1.3f, 0, 0}));
  game.Press("Action");
  game.WaitForText("(A) FlyUp");
  game.Wait(1);
  game.Press("B");
  game.StickTowards({-1, 0, -1});
  game.Hold("A", 2.5f);
  EXPECT_GT(dragon.Position().y, plan::kShrineHeight + 10);
  game.Shot("flying");
  game.Stick({});
  game.WaitUntil([&] { return dragon.Position().y < plan::kShrineHeight + 0.5f; }, 20, "landing");

  // The death has to detach her from the dragon by the time the next check runs, or the body would
  // be carried along.
  game.PlayerObject().SendUp("ApplyDamage", 10000.0f);
  game.Frames();
  EXPECT_FALSE(game.PlayerObject().Parent());
  EXPECT_EQ(Player<kThirdPersonInput>()->inputMode, InputMode::DEAD);
}

TEST(RidesAloft, TheFerrisWheelIsBoardedOverARailThatKeepsWalkersOutOfTheGondolasWay) {
  Playtest game;
  game.StartNewGame();
  Object& wheel = game.Nearest("FerrisWheel");
  Object& player = game.PlayerObject();
  game.ArrangePlayerAt(wheel.PointToWorld({0.5f, 0, 4}), YawOf(-wheel.Forward()));
  // Three seconds of walking straight at the wheel from four metres in front must leave her more
  // than 1.8 metres from its origin, held back by the rail.
  game.Stick({0, 1}, 3);
  game.Stick({});
  EXPECT_GT(wheel.PointToLocal(player.Position()).z, 1.8f);

  game.WaitForText("(Action)GetIn", 20);
  game.Press("Action");
  game.Wait(0.5f);
  // Her parent is the gondola and not the wheel, so she moves with the one she boarded.
  EXPECT_EQ(player.Parent()->Name(), "Gondola");
}

TEST(RidesAloft, TrainsCallAtTheStationOnceTheirSettingIsOn) {
  Playtest game;
  SetupData::setupData.train = true;
  game.StartNewGame();
  game.ArrangePlayerAt({34, 0, -52}, 20);
  const TrackFollower& train = *Manager<AICarManager>()->train.back()->Get<TrackFollower>();
  game.WaitUntil([&] { return train.cars[0]->Position().x < 45; }, 40, "the train");
  game.LookAt({40, 5, plan::kRailwayZ});
  game.Shot("train");
  game.WaitUntil([&] { return train.AtStop(); }, 40, "the train");
  // The second car, not the first, has to halt within three metres of the station's centre,
  // heights left aside.
  EXPECT_LT(Length(Flat(train.cars[1]->Position() - plan::kStation.Center())), 3);
}

}  // namespace
