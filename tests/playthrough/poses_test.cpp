/*
 * Works the pose panel button by button and reads the outcome from animator state names, from the
 * places that followers take and from their behaviour modes. A family button steps through
 * numbered poses, while the row buttons send followers to places measured from the player.
 * ArrangeFollowers supplies them in the order in which they line up. The later tests call a row
 * while somebody is seated, held or fallen, or where the ground runs out.
 */
#include <gtest/gtest.h>

#include "content/cast/roster.h"
#include "content/town/town_plan.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/person_manager.h"
#include "platform/animation/animator.h"
#include "platform/kits/ragdoll/ragdoll_body.h"
#include "player/actions/action_handler.h"
#include "tests/support/playtest.h"
#include "tests/support/riding.h"
#include "tests/support/staying.h"
#include "tests/support/townspeople.h"

namespace {

// Reads "None" while no pose is struck. The player's poses are found at index 12 of the animator,
// those of the townspeople at 5.
std::string_view PlayersPose() { return Player<Animator>()->StateName(12); }
std::string_view PoseOf(const NpcBehaviour& npc) { return npc.animator->StateName(5); }

// Waits for one person more than asked for, so that somebody is left who does not follow. The
// result is a copy of the first entries, which later changes to the manager's list do not touch.
std::vector<Ref<NpcBehaviour>> ArrangeFollowers(Playtest& game, size_t count) {
  const auto& people = Manager<PersonManager>()->npcBehaviour;
  game.WaitUntil([&] { return people.size() > count; }, 60, "enough people");
  const std::vector followers(people.begin(), people.begin() + count);
  for (const Ref<NpcBehaviour>& npc : followers) {
    npc->BehaviourUpdate(BehaviourMotor::ActionMode::IDLE, BehaviourMotor::BehaviourMode::FOLLOW);
  }
  return followers;
}

TEST(Poses, EachPressStrikesTheNextPoseAndSettingOffEndsIt) {
  Playtest game;
  game.StartNewGame();
  kThirdPersonInput& input = *Player<kThirdPersonInput>();
  const ItemData::MotionType held = input.motionSelectedValue.Value();
  game.Tap("Pose");
  EXPECT_EQ(game.TextsUnderLocks(), std::vector<std::string>());
  // The sixteen sitting poses run from 0 to 15, and the seventeenth press wraps round to 0.
  for (const int number : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}) {
    game.Tap("SitPose");
    EXPECT_EQ(PlayersPose(), "FemaleSit" + std::to_string(number));
  }
  EXPECT_TRUE(game.Shows("SitPose\n0"));
  EXPECT_EQ(input.motionSelectedValue.Value(), ItemData::MotionType::EMPTY_HANDS);
  game.Tap("End Pose");
  EXPECT_EQ(PlayersPose(), "None");

  game.Tap("MalePose");
  // Closing the panel leaves the pose in place; moving off ends it and brings back the motion
  // selected before.
  game.Tap("Close");
  EXPECT_EQ(PlayersPose(), "Male0");
  game.Stick({0, 1}, 0.5f);
  EXPECT_EQ(PlayersPose(), "None");
  EXPECT_EQ(input.motionSelectedValue.Value(), held);
}

TEST(Poses, ALockedFamilyDoesNothingUntilItsAdvertHasBeenWatched) {
  Playtest game({.japanese = true});
  game.StartNewGame();
  game.Tap("ポーズ");
  game.Shot("panel_japanese");
  EXPECT_EQ(game.TextsUnderLocks(), std::vector<std::string>());
  game.Tap("ダンス");
  EXPECT_EQ(PlayersPose(), "None");
  // The tap on the locked family struck nothing, so once the advert has run the family is tapped
  // again and begins at 0.
  game.Tap("Yes");
  game.Wait(5);
  game.Tap("ダンス");
  EXPECT_EQ(PlayersPose(), "Dance0");
}

TEST(Poses, APoseEndsAStayAndFreesTheSeat) {
  Playtest game;
  game.StartNewGame();
  Object& desk = game.Nearest("MyDesk");
  game.ArrangePlayerNear(desk);
  GoTo(game, desk);
  game.Press("Action");
  const ActionHandler& actions = *Player<ActionHandler>();
  ASSERT_EQ(actions.actionMode, ActionManager::ActionMode::STAY);
  // Kept now, because the handler may no longer point at the seat once the stay has ended.
  const Ref<UseObject> seat = actions.col->Get<UseObject>();

  game.Tap("Pose");
  game.Tap("StandPose");
  EXPECT_EQ(PlayersPose(), "FemaleStand0");
  EXPECT_NE(actions.actionMode, ActionManager::ActionMode::STAY);
  EXPECT_EQ(actions.isStayName, StayPoint::AnimName::None);
  EXPECT_FALSE(seat->inUse);
}

TEST(Poses, FollowersLineUpAndPoseAsTheyAreTold) {
  Playtest game;
  game.StartNewGame();
  const std::vector<Ref<NpcBehaviour>> followers = ArrangeFollowers(game, 4);
  const Object& player = game.PlayerObject();
  game.ArrangePlayerNear(game.Nearest("Tobibako"), 4);
  // Offsets are added to the player's position in world axes. A follower may miss its place by up
  // to 15 centimetres and its facing by up to 2 degrees.
  const auto expectAt = [&](int follower, Vec3 offset, Vec3 facing) {
    const Object& npc = followers[follower]->Owner();
    EXPECT_LT(Distance(npc.Position(), player.Position() + offset), 0.15f) << follower;
    EXPECT_LT(AngleBetween(npc.Forward(), facing), 2) << follower;
  };

  game.Tap("Pose");
  game.Tap("Circle");
  game.Wait(1);
  // Four followers share the circle in quarter turns, two metres out and facing the player: the
  // first towards +z, the second towards +x.
  expectAt(0, {0, 0, 2}, {0, 0, -1});
  expectAt(1, {2, 0, 0}, {-1, 0, 0});
  game.Tap("Behind");
  game.Wait(1);
  // Places are a metre apart, so the second follower stands two metres back, and in the row beside
  // the player the third stands three metres to the right.
  expectAt(1, player.Forward() * -2.0f, player.Forward());
  game.Tap("Beside");
  game.Wait(1);
  expectAt(2, player.Right() * 3.0f, player.Forward());

  // At first a pose is for the player alone. The mode button shows the current mode and moves on
  // when tapped, from the player to everyone in the row and then to the followers alone.
  game.Tap("StandPose");
  EXPECT_EQ(PoseOf(*followers[0]), "None");
  game.Tap("Player Only");
  // The first press gave number 0, these give 1, 2 and 3, and the one after the picture gives 4.
  // The followers show 4 as well, although they sat out the first press.
  for (int press = 0; press < 3; ++press) game.Tap("StandPose");
  // Hands behind the back, once the row has settled into it.
  game.Wait(1);
  game.Shot("row");
  game.Tap("StandPose");
  EXPECT_EQ(PlayersPose(), "FemaleStand4");
  EXPECT_EQ(PoseOf(*followers[3]), "FemaleStand4");
  EXPECT_EQ(PoseOf(*Manager<PersonManager>()->npcBehaviour.back()), "None");

  game.Tap("NPCs also");
  game.Tap("MalePose");
  EXPECT_EQ(PlayersPose(), "FemaleStand4");
  EXPECT_EQ(PoseOf(*followers[0]), "Male0");
  game.Tap("End Pose");
  EXPECT_EQ(PoseOf(*followers[0]), "None");

  // They keep their places for the next picture, until they are asked along again.
  game.Tap("Close");
  // Asking one follower along takes that one out of the pose mode, while the fourth stays in it.
  Approach(game, *followers[0]);
  game.Press("Y");
  game.Wait(1);
  EXPECT_EQ(followers[3]->actionMode, BehaviourMotor::ActionMode::POSE);
  EXPECT_NE(followers[0]->actionMode, BehaviourMotor::ActionMode::POSE);
  EXPECT_EQ(followers[0]->behaviourMode, BehaviourMotor::BehaviourMode::FOLLOW);
  EXPECT_TRUE(followers[0]->Enabled());
}

TEST(Poses, ARowThatWouldReachIntoTheSeaStandsOnTheQuay) {
  Playtest game;
  game.StartNewGame();
  const std::vector<Ref<NpcBehaviour>> followers = ArrangeFollowers(game, 4);
  // The player faces away from the edge, a metre and a half from it. Places one to four metres
  // behind would put the last three followers beyond it, the second by half a metre.
  game.ArrangePlayerAt({62, 0, plan::kTown.south + 1.5f}, 0);
  game.Tap("Pose");
  game.Tap("Behind");
  game.Wait(1);
  for (const Ref<NpcBehaviour>& follower : followers) {
    const Vec3 at = follower->Owner().Position();
    EXPECT_GT(at.z, plan::kTown.south) << follower->Owner().Name();
    EXPECT_NEAR(at.y, 0, 0.3f) << follower->Owner().Name();
  }
}

TEST(Poses, ARowBehindAPlayerTippedBackOnTheSwingStandsUprightOnTheGround) {
  Playtest game;
  game.StartNewGame();
  Object& swing = game.Nearest("Branko");
  game.ArrangePlayerNear(swing, 4);
  Board(game, swing);
  // Gathered after boarding, since the swing takes a follower aboard along with the player.
  const std::vector<Ref<NpcBehaviour>> followers = ArrangeFollowers(game, 5);
  const Object& player = game.PlayerObject();
  game.WaitUntil([&] { return player.Forward().y > 0.45f; }, 15, "the swing high in front");
  game.Tap("Pose");
  game.Tap("Behind");
  // Read right after the tap, as the swing moves on while the row forms.
  const Vec3 seat = player.Position();
  // Flattened, because the seat is tipped by about 27 degrees or more. Straight along its own
  // back, the fifth place would lie at least 2.25 metres below the seat and half a metre too
  // close.
  const Vec3 back = -Normalized(Flat(player.Forward()));
  game.Wait(1);

  for (size_t k = 1; k <= followers.size(); ++k) {
    const Object& npc = followers[k - 1]->Owner();
    EXPECT_LT(Distance(Flat(npc.Position()), Flat(seat + back * float(k))), 0.15f) << k;
    EXPECT_NEAR(npc.Position().y, 0, 0.1f) << k;
    EXPECT_GT(Dot3(npc.Up(), kUp), 0.99f) << k;
  }
}

// The phone reaches the fallen too, so that a body can be a follower and ride in a car.
TEST(Poses, AFallenFollowerSetDownFromACarLiesInTheRowOnTheTurningRoundabout) {
  Playtest game;
  game.StartNewGame();
  NpcBehaviour& fallen = *ArrangeFollowers(game, 1).front();
  fallen.Owner().SendUp("ApplyDamage", 10000.0f);
  game.Wait(1);
  fallen.BehaviourUpdate(BehaviourMotor::ActionMode::IDLE, BehaviourMotor::BehaviourMode::FOLLOW);

  Object& car = game.Nearest("Hatchback");
  game.ArrangePlayerAt(car.PointToWorld({-3, 0, 0}), YawOf(car.Right()));
  Board(game, car);
  ASSERT_TRUE(fallen.Owner().IsUnder(car));
  game.Press("Action");
  game.Wait(1);
  EXPECT_TRUE(fallen.Owner().HasTag("Corpse")) << "set down as it lay";

  Object& roundabout = game.Nearest("RoundaboutBase");
  const Vec3 outwards = Normalized(Flat(roundabout.DirectionToWorld(kForward)));
  game.ArrangePlayerAt(Flat(roundabout.Position()) + outwards * 5.7f, YawOf(-outwards));
  Board(game, roundabout);
  game.Tap("Pose");
  game.Tap("Behind");
  game.Tap("Close");

  // The hips are followed because a ragdoll's bones can move apart from the object that owns them.
  const Object& hips = *fallen.Get<RagdollBody>()->Part(Bone::Hips);
  const Vec3 start = hips.Position();
  ASSERT_LT(Length(Flat(start - roundabout.Position())), 3) << "on the deck";
  float lowest = start.y;
  // The lowest height over eight seconds of frames counts, so that a brief dip through the deck is
  // caught too.
  for (const float end = Time::Now() + 8; Time::Now() < end;) {
    game.Frames();
    lowest = std::min(lowest, hips.Position().y);
  }
  EXPECT_GT(lowest, 0) << "sunk through the deck";
}

// Whoever is held is let go to take a place, and is not taken along when the player then goes down
// into the pool.
TEST(Poses, WhoeverThePlayerHoldsLetsGoToStandInTheRow) {
  const std::pair<const char*, void (*)(Playtest&, NpcBehaviour&)> cases[] = {
      {"by the hand", TakeByTheHand}, {"in the arms", TakeInArms}};
  const plan::Spot lawn{plan::kParkGate.ToWorld({0, 0, 9}), 270};
  const Vec3 poolBottom = plan::kPool.Center() + kUp * (plan::kWaterLevel - plan::kWaterDepth);
  Playtest game;
  game.StartNewGame();
  NpcBehaviour& npc = WaitForTownsperson(game, cast::kFirstTeacher);
  const ActionHandler& actions = *Player<ActionHandler>();
  const Object& player = game.PlayerObject();
  for (const auto& [how, take] : cases) {
    SCOPED_TRACE(how);
    ArrangeStanding(game, npc, lawn);
    game.ArrangePlayerAt(lawn.ToWorld({0.8f, 0, 4}), 90);
    take(game, npc);
    ASSERT_TRUE(npc.Owner().IsUnder(player));
    game.Tap("Pose");
    game.Tap("Behind");
    game.Tap("Close");
    EXPECT_FALSE(actions.holdHand || actions.dakko);
    // The first place in the row, one metre behind. It is worked out before the player is moved to
    // the pool, so both checks compare with the same point.
    const Vec3 place = player.Position() - player.Forward();
    EXPECT_LT(Distance(npc.Owner().Position(), place), 0.15f);

    game.ArrangePlayerAt(poolBottom);
    game.Wait(1);
    EXPECT_LT(Distance(npc.Owner().Position(), place), 0.15f) << "left in the row";
  }
}

TEST(Poses, AFollowerSeatedInACarKeepsTheSeatWhenTheRowIsCalled) {
  Playtest game;
  game.StartNewGame();
  NpcBehaviour& passenger = *ArrangeFollowers(game, 1).front();
  Object& car = game.Nearest("Hatchback");
  game.ArrangePlayerAt(car.PointToWorld({-3, 0, 0}), YawOf(car.Right()));
  Board(game, car);
  ASSERT_TRUE(passenger.Owner().IsUnder(car));
  // Measured in the car's own space, so that movement of the car itself does not count.
  const Vec3 seat = passenger.Owner().LocalPosition();
  game.Tap("Pose");
  game.Tap("Behind");
  game.Tap("Close");
  game.Wait(1);
  EXPECT_TRUE(passenger.Owner().IsUnder(car));
  EXPECT_LT(Distance(passenger.Owner().LocalPosition(), seat), 0.01f);
}

}  // namespace
