/*
 * Plays through the town's facilities: locker, desk, gym, salon, boutique, till, flower bed,
 * incinerator and roof. Each test starts a game of its own, brings the player to a place, presses
 * the buttons a player would and checks money, records, missions and where bodies are, with
 * pictures on the way. Money, PlayerData and MissionData are reached statically, without going
 * through the scene. The last test takes the places to use all over the town: the helpers ahead of
 * it feel out with overlap queries where a player could stand beside each one, and ActionHandler's
 * col tells whether that place is the one offered there.
 */
#include <gtest/gtest.h>

#include <set>

#include "avatar/parts/avatar_option_manager.h"
#include "content/cast/roster.h"
#include "content/clips/measures.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/missions/mission_data.h"
#include "foundation/props/incinerator.h"
#include "foundation/records/npc_data.h"
#include "foundation/records/player_data.h"
#include "interface/hud/ui_manager.h"
#include "npc/routes/salon.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "player/actions/action_handler.h"
#include "player/facilities/facility_props.h"
#include "player/facilities/flower_bed.h"
#include "player/items/pick_up_handler.h"
#include "player/stats/status_manager.h"
#include "tests/support/fighting.h"
#include "tests/support/monkey/way_back.h"
#include "tests/support/playtest.h"
#include "tests/support/shops.h"
#include "tests/support/staying.h"
#include "tests/support/studio.h"
#include "tests/support/townspeople.h"

namespace {

int Money() { return StatusManager::money.Value(); }

void StartAt(Playtest& game, const plan::Lot& lot) {
  game.StartNewGame();
  game.ArrangePlayerAt(lot.Doorstep().position, lot.front.yaw);
}

Object& TicketFor(ClothTicket::ItemType type, int number) {
  const auto tickets = Object::Find("Town")->GetAllInChildren<ClothTicket>();
  // The search result is used at once, so the town has to hold a ticket of this type and number.
  return (*std::ranges::find_if(tickets,
                                [&](Ref<ClothTicket> ticket) {
                                  return ticket->itemType == type && ticket->value == number;
                                }))
      ->Owner();
}

TEST(Facilities, TheLockerChangesTheUniformAndMyDeskClearsItsMission) {
  Playtest game;
  StartAt(game, plan::kCollegeBuilding);
  const Locker& locker = *Use(game, "Locker").Get<Locker>();
  // Presses until the mesh changes. The limit of ten turns a locker that does nothing into a
  // failure below and not an endless loop.
  for (int use = 0; use < 10 && locker.meshNum == 0; ++use) game.Press("Action");
  game.Wait(0.5f);
  EXPECT_EQ(locker.meshNum, 1);
  ShootInUse(game, "locker", 100);

  const Object& desk = Use(game, "MyDesk");
  EXPECT_TRUE(MissionData::Of(Mission::kOwnDesk).clear);
  EXPECT_NEAR(HipsFrom(desk.Position()).above, measures::kSeatHeight + 0.12f, 0.08f);
  EXPECT_LT(HipsFrom(desk.Position()).beside, 0.15f);
  ShootInUse(game, "my_desk");
}

TEST(Facilities, TheStaffRoomsComputerGivesEveryStudentsContact) {
  Playtest game;
  StartAt(game, plan::kCollegeBuilding);
  NpcBehaviour& student = WaitForTownsperson(game, cast::kFirstStudent);
  // Without this the check at the end could pass with the computer doing nothing.
  ASSERT_FALSE(student.Record().sns);
  Use(game, "StudentRegister");
  game.Wait(4);
  EXPECT_TRUE(game.Shows("Copying the register"));
  ShootInUse(game, "register_computer", 100, 1.8f);
  game.WaitForText("Obtained SNS information for all students");
  EXPECT_TRUE(student.Record().sns);
}

TEST(Facilities, TheGymTrainsArmsAndLegsAndItsBoxIsVaulted) {
  Playtest game;
  StartAt(game, plan::kGym);
  const Object& start = GoTo(game, "Tobibako");
  game.Press("Action");
  // Past 2.4 m along the box's own forward axis and before the landing, which is when the hips
  // have to be higher than its top.
  game.WaitUntil([&] { return start.PointToLocal(game.PlayerObject().Position()).z > 2.4f; }, 4);
  EXPECT_GT(HipsFrom(start.Position()).above, measures::kVaultingBox.y);
  ShootInUse(game, "vault", -70, 3.5f);
  game.Wait(3);
  EXPECT_TRUE(MissionData::Of(Mission::kVaultingBox).clear);
  EXPECT_NEAR(start.PointToLocal(game.PlayerObject().Position()).z, measures::kVaultLength, 0.4f);

  for (auto [mat, stat] :
       {std::pair{"PushUps", &StatusManager::strength}, {"Squat", &StatusManager::legStrength}}) {
    const float before = stat->Value();
    Use(game, mat);
    game.Wait(1.5f);
    SwingViewTo(game, 55, 30);
    ShootInUse(game, mat);
    // The gain comes by itself after some repetitions, and the action has to end with it: IDLE is
    // expected without any press to get up.
    game.WaitUntil([&] { return stat->Value() > before; }, 20, "five repetitions");
    EXPECT_EQ(Player<ActionHandler>()->actionMode, ActionManager::ActionMode::IDLE);
  }
}

TEST(Facilities, ASnackInTheMiddleOfAVaultGivesTheLegsBack) {
  Playtest game;
  StartAt(game, plan::kGym);
  game.ArrangeItem("Onigiri");
  GoTo(game, "Tobibako");
  game.Press("Action");
  game.Wait(0.5f);
  Consume(game, "Onigiri");
  EXPECT_TRUE(IsFreeToWalk());
  const Vec3 before = game.PlayerObject().Position();
  game.Stick({0, 1}, 1);
  // Only the distance over the ground counts, so coming down from the box does not pass for
  // walking.
  EXPECT_GT(Distance(Flat(game.PlayerObject().Position()), Flat(before)), 1);
}

TEST(Facilities, TheHairdresserComesToTheChairAndCuts) {
  Playtest game;
  StartAt(game, plan::kHairSalon);
  NpcBehaviour& hairdresser = WaitForKeeper(game, cast::kHairSalon);
  const int before = Money(), style = PlayerData::playerData.hair_OP;
  const Object& chair = Use(game, "SalonPoint");
  // Paid on sitting down, before the hair is cut.
  EXPECT_EQ(Money(), before - 150);
  game.WaitForText("Cut hair", 20);
  game.Wait(1);
  EXPECT_LT(Distance(hairdresser.Owner().Position(), chair.Position()), 1);
  EXPECT_LT(HipsFrom(chair.Position()).beside, 0.15f);
  SwingViewTo(game, -80, 25);
  ShootInUse(game, "haircut", -65, 2.6f);
  game.WaitForText("Finished");
  game.Wait(1);
  EXPECT_NE(PlayerData::playerData.hair_OP, style);
  EXPECT_TRUE(MissionData::Of(Mission::kHaircut).clear);
  game.Shot("new_hair");
  game.WalkTo(plan::kHairSalon.Doorstep().position);
  EXPECT_FALSE(chair.Get<UseObject>()->inUse);
}

TEST(Facilities, TheSalonIsWalkedFromTheDoorToTheSofaAndAChairAndOutWithoutPassingTheTill) {
  Playtest game;
  StartAt(game, plan::kHairSalon);
  WaitForKeeper(game, cast::kHairSalon);
  const ActionHandler& actions = *Player<ActionHandler>();
  std::optional<Vec3> tillOffered;
  // Runs with each frame and notes where the till was first offered; the walk goes on, and the
  // check after it reports the place. It is taken off before the deliberate visit to the till.
  game.afterFrame = [&] {
    if (!tillOffered && actions.col && actions.col->Name() == "Register") {
      tillOffered = game.PlayerObject().Position();
    }
  };
  const Object& sofa = Use(game, "Sofa");
  EXPECT_EQ(actions.actionMode, ActionManager::ActionMode::STAY);
  EXPECT_LT(HipsFrom(sofa.Position()).beside, 0.15f);
  ShootInUse(game, "waiting_sofa", 40, 2.6f);
  const Vec3 seat = sofa.Position();
  // The eye is 0.01 m off the vertical, because a view straight down is parallel to the up
  // direction and has no defined turn.
  SaveShot(PictureFrom(seat + Vec3(0.01f, 3.2f, 0), seat, {640, 480}, 50), "waiting_sofa_above");
  GetUp(game);
  // Every chair, the one beside the counter last, as somebody who looks round the salon would.
  std::vector<Ref<Object>> chairs = Object::FindAllWithTag("SalonPoint");
  std::ranges::sort(chairs, {}, [](const Ref<Object>& chair) { return chair->Position().z; });
  for (const Ref<Object>& chair : chairs) GoTo(game, *chair);
  game.WalkTo(plan::kHairSalon.Doorstep().position);
  game.afterFrame = nullptr;
  EXPECT_LT(
      Distance(Flat(game.PlayerObject().Position()), Flat(plan::kHairSalon.Doorstep().position)),
      0.8f);
  EXPECT_FALSE(tillOffered) << "offered the till at " << tillOffered->x << ", " << tillOffered->z;

  // Whoever goes round behind the counter on purpose finds the till there, and the way back out.
  GoTo(game, "Register");
  game.WalkTo(plan::kHairSalon.Doorstep().position);
}

TEST(Facilities, TheBoutiqueSellsAHatAndAnOutfitButNeitherTwiceNorOnCredit) {
  using enum ClothTicket::ItemType;
  Playtest game;
  StartAt(game, plan::kBoutique);
  for (const auto type : {hat_OP, mesh_OP}) {
    Object& article = TicketFor(type, 2);
    const int price = article.Get<ClothTicket>()->price;
    GoTo(game, article);
    EXPECT_TRUE(game.Shows(fmt::format("(Action)Buy ({}円)", price)));
    game.ArrangeMoney(price - 1);
    game.Press("Action");
    game.WaitForText("Not enough money");
    // Enough for two, so that it is not want of money that stops the second purchase. At a price
    // of 300, 299 is refused, 600 buys one, and 300 has to be left.
    game.ArrangeMoney(2 * price);
    game.Press("Action");
    game.Wait(0.5f);
    game.Press("Action");
    game.WaitForText("already wearing");
    EXPECT_EQ(Money(), price);
    ShootInUse(game, type == hat_OP ? "hat" : "outfit", 110, 2.8f);
  }
  EXPECT_EQ(PlayerData::playerData.hat_OP, 2);
  EXPECT_EQ(PlayerData::playerData.mesh_OP, 2);
  EXPECT_EQ(Player<AvatarOptionManager>()->hatHandle.size(), 1u);

  // One cut for somebody else's body is no use to the player, and costs nothing.
  Object& misfit = TicketFor(mesh_OP, 3);
  misfit.Get<ClothTicket>()->charaType = NetworkPlayer::CharaType::TAICHI;
  GoTo(game, misfit);
  game.ArrangeMoney(5000);
  const std::vector<std::string>& notices = Manager<UIManager>()->msg;
  // The reference follows the live list, so it has to be empty before the press for the emptiness
  // at the end to mean that nothing was said.
  game.WaitUntil([&] { return notices.empty(); }, 30, "the last notice to go");
  game.Press("Action");
  game.Wait(1);
  EXPECT_EQ(Money(), 5000);
  EXPECT_EQ(PlayerData::playerData.mesh_OP, 2);
  EXPECT_EQ(notices, std::vector<std::string>()) << "it says nothing";
}

TEST(Facilities, ATillOpensOnlyForSomebodyWhoStaysAtIt) {
  Playtest game;
  StartAt(game, plan::kRamenBar);
  WaitForKeeper(game, "RamenBar");
  const int before = Money();
  const Register& till = *Use(game, "Register").Get<Register>();
  // The takings are remembered before anything is paid out. Getting up at once must leave the
  // player's money as it was, even 6 seconds later.
  const int takings = till.money;
  EXPECT_GT(takings, 0);
  GetUp(game);
  game.Wait(6);
  EXPECT_EQ(Money(), before);

  Use(game, "Register");
  game.Wait(2);
  ShootInUse(game, "till", 20);
  game.WaitForText("from the till");
  EXPECT_EQ(Money(), before + takings);
  EXPECT_EQ(till.money, 0);
}

TEST(Facilities, WhatIsBuriedInTheFlowerBedComesUpAsAPlant) {
  Playtest game;
  StartAt(game, plan::kCollegeBuilding);
  game.WalkTo("Shovel");
  game.WaitForText("(Action)Pickup", 1);
  game.Press("Action");
  game.WalkTo(plan::kFlowerBeds[0].position);
  game.WaitForText("Let's fill something", 1);
  const FlowerBed& bed = *game.Nearest("Soil").Get<FlowerBed>();
  game.Press("X");
  game.Wait(1.5f);
  ASSERT_FALSE(bed.inDig);

  game.ArrangeItem("Onigiri");
  Player<PickUpHandler>()->ConsumableDelete("Onigiri");
  game.WaitUntil([&] { return !bed.actionFill->obj.empty(); }, 3, "the rice ball in the hole");
  // Kept as a Ref, which turns false once the object is destroyed; that is how the filling-in is
  // seen to use the rice ball up.
  const Ref<Object> buried = bed.actionFill->obj.front();
  game.Wait(1);
  ShootInUse(game, "dug", 60, 3.5f);
  game.Press("X");
  game.Wait(2);
  EXPECT_FALSE(buried);
  EXPECT_EQ(bed.growPoint.front()->Children().size(), 1u);
  ShootInUse(game, "planted", 60, 3.5f);
}

TEST(Facilities, TheIncineratorBurnsOnlyOnceABodyIsIn) {
  Playtest game;
  game.StartNewGame();
  NpcBehaviour& npc = WaitForTownsperson(game, cast::kFirstTeacher);
  const plan::Spot yard = plan::kIncinerator.ToWorld(plan::Spot{{0, 0, 4}, 180});
  ArrangeStanding(game, npc, yard);
  game.ArrangePlayerAt(yard.ToWorld({3, 0, 0}), yard.yaw);
  const Incinerator& furnace = *game.Nearest("Incinerator").Get<Incinerator>();
  // With nobody inside, the switch has to leave the fire out; the same switch lights it at the
  // end, once the body lies within 1 m of the furnace's point.
  Use(game, "IncineratorSwitch");
  EXPECT_FALSE(furnace.fire->Active());

  npc.Owner().SendUp("ApplyDamage", 1000.0f);
  game.Wait(2);
  game.WalkTo(npc.animator->BoneObject(Bone::Head), 0.6f);
  game.Press("Action");
  game.Wait(0.6f);
  GoTo(game, "Incinerator");
  EXPECT_TRUE(game.Shows("(Action)Dispose"));
  game.Press("Action");
  game.Wait(1.5f);
  const Vec3 hips = npc.animator->BoneObject(Bone::Hips)->Position();
  EXPECT_LT(Length(Flat(hips - furnace.point->Position())), 1);
  Use(game, "IncineratorSwitch");
  game.Wait(2);
  EXPECT_TRUE(furnace.fire->Active());
  ShotFrom("burning", yard.ToWorld({3, 2, -3}), furnace.point->Position() + kUp * 2.0f);
}

TEST(Facilities, WhoeverStandsAtTheLooseFenceCanBePushedOffTheRoof) {
  Playtest game;
  game.StartNewGame();
  WaitForEveryone(game);
  ArrangePeriod(game, cast::Period::kClubs);
  ArrangeArrivals(game);
  Object& spot = game.Nearest("PushDown");
  const PushDown& edge = *spot.Get<PushDown>();
  game.WaitUntil([&] { return edge.stayPoint->stay; }, 30, "somebody at the fence");
  // Looked up before the push, while nb still names the person at the fence.
  const Ref<Object> hips = edge.stayPoint->nb->animator->BoneObject(Bone::Hips);
  game.ArrangePlayerAt(spot.PointToWorld({0, 0, -4}), spot.EulerAngles().y);
  GoTo(game, spot);
  EXPECT_TRUE(game.Shows("(Action)Push down"));
  game.Press("Action");
  game.Wait(0.7f);
  ShootInUse(game, "push", 100, 3.5f);
  game.WaitUntil([&] { return hips->Position().y < 1; }, 8, "the fall");
  game.Wait(2);
  EXPECT_LT(edge.fence->Position().y, 3);
  game.Shot("pushed");
  game.WalkTo(spot.PointToWorld({0, 0, -4}));
}

// The player's capsule, as the game builds it.
constexpr float kGirth = 0.27f, kStature = 1.62f;
const QueryFilter kSolids(LayerMask{Layer::Default, Layer::Object, Layer::Zarn});

/// The solids that a player standing at `feet` would be inside.
std::set<const Collider*> SolidsAround(Vec3 feet) {
  // Three spheres of radius 0.27 stand in for the capsule, at 0.30, 0.81 and 1.35 m. Together they
  // reach from 0.03 to 1.62 m, so the floor under the feet is not met, and the set counts a
  // collider once even if several spheres touch it.
  std::set<const Collider*> found;
  for (const float height : {kGirth + 0.03f, kStature / 2, kStature - kGirth}) {
    for (const Ref<Collider>& collider : Physics::OverlapSphere(
             feet + kUp * height, kGirth, kSolids.Ignoring(*PlayerLoad::player))) {
      found.insert(&*collider);
    }
  }
  return found;
}

bool SitsOrLies(const Object& pad) {
  using enum StayPoint::AnimName;
  const Ref<StayPoint> stay = pad.Get<StayPoint>();
  if (!stay) return false;
  // Goes by the first pose alone, so animFlag must not be empty. The poses listed are the
  // exceptions; any other one counts as sitting or lying.
  const StayPoint::AnimName pose = stay->animFlag.front();
  return pose != IsPoseM && pose != IsTeach && pose != IsDance && pose != IsShower &&
         pose != IsPushUps && pose != IsSquat && pose != IsEat;
}

bool IsPlaceToUse(const Object& object) {
  // The test below reads the box's centre without asking, so a place with no box must not get
  // through.
  if (object.GetLayer() != Layer::StayPoint || !object.Get<BoxCollider>()) return false;
  return IsStayObject(object) || object.Name() == "Locker" || object.Name() == "ShopPoint";
}

/// Whether a player standing there would be at, or within a step of, some other place to use or
/// to put somebody down.
bool AtAnotherPlace(Vec3 feet, const Object& pad) {
  const QueryFilter places({Layer::StayPoint, Layer::IgnoreRaycast}, QueryFilter::kWithTriggers);
  return std::ranges::any_of(
      Physics::OverlapSphere(feet + kUp * 0.05f, 0.15f, places), [&](const Ref<Collider>& other) {
        const Object& owner = other->Owner();
        return &owner != &pad && (IsPlaceToUse(owner) || owner.Name() == "NPC_PutSet");
      });
}

/// Where a player stands 0.1 m clear of the thing, on each side that she can reach: going out
/// from the user's place until she is clear of whatever she would be inside there and of the seat,
/// and straight ahead up to whatever the user faces. A side that runs into something else, or
/// into the next place, is shut.
std::vector<Vec3> SpotsBeside(const Object& pad) {
  constexpr float kClear = 0.1f, kSeat = 0.2f, kStep = 0.02f, kFarthest = 1.8f;
  const Vec3 place = pad.Position();
  // What the player would be inside at the place itself, such as a chair, belongs to the thing;
  // going out of it is no obstacle.
  const std::set<const Collider*> thing = SolidsAround(place);
  std::vector<Vec3> spots;
  for (const Vec3 side : {kRight, -kRight, -kForward, kForward}) {
    const Vec3 out = pad.Rotation() * side;
    for (float t = 0; t < kFarthest; t += kStep) {
      const std::set<const Collider*> inside = SolidsAround(place + out * t);
      // A collider that was not there at the start is something else in the way, so the side is
      // given up without a spot.
      if (std::ranges::any_of(inside, [&](const Collider* c) { return !thing.contains(c); })) break;
      // A seat is left behind at 0.47 m, its 0.2 and the player's 0.27, even when its colliders
      // end sooner: clear from 0.40, the walk goes on to about 0.48 and the spot is 0.58 m out.
      if (!inside.empty() || (SitsOrLies(pad) && t < kSeat + kGirth)) continue;
      const Vec3 spot = place + out * (t + kClear);
      if (SolidsAround(spot).empty() && !AtAnotherPlace(spot, pad)) spots.push_back(spot);
      // One candidate per side: if the first clear spot is blocked or belongs to another place,
      // nothing farther out is tried.
      break;
    }
  }
  // Only a place with nothing solid on it goes on to look ahead, for whatever the user would be
  // facing there.
  if (!thing.empty()) return spots;
  const Vec3 ahead = pad.Forward();
  for (float t = kStep; t < 1; t += kStep) {
    if (SolidsAround(place + ahead * t).empty()) continue;
    // Steps back from the first contact: with something met at 0.50 m ahead the spot is 0.40. If
    // that leaves no more than one step, it is as good as the place itself and is dropped.
    const Vec3 spot = place + ahead * (t - kClear);
    if (t - kClear > kStep && !AtAnotherPlace(spot, pad)) spots.push_back(spot);
    break;
  }
  return spots;
}

TEST(Facilities, EveryPlaceToUseOffersItselfToWhoeverStandsClearOfItOnAnyOpenSide) {
  Playtest game;
  // Both caps go in before the game starts, so that few people sit on the places to be tried.
  ArrangeStudentCap(0);
  ArrangeTeacherCap(0);
  game.StartNewGame();
  int offered = 0, taken = 0;
  std::vector<Ref<Object>> places;
  Object::Find("Town")->Walk([&](Object& object) {
    if (IsPlaceToUse(object)) places.push_back(object);
  });
  ASSERT_GT(places.size(), 100u);
  std::vector<Texture> marks;
  std::set<std::string> seen;
  for (const Ref<Object>& place : places) {
    // One picture for each name, not for each place.
    if (!seen.insert(place->Name()).second) continue;
    // From the side with the more room, as whoever walks up to it sees it.
    const float side = place->Get<BoxCollider>()->Center().z > 0.01f ? 1 : -1;
    const Vec3 at = place->Position() + kUp * 0.3f;
    marks.push_back(
        PictureFrom(at + place->Forward() * (1.6f * side) + kUp * 2.2f, at, {320, 240}, 60));
  }
  SaveContactSheet(marks, "floor_marks", 6);
  const ActionHandler& actions = *Player<ActionHandler>();
  for (const Ref<Object>& place : places) {
    const std::vector<Vec3> spots = SpotsBeside(*place);
    EXPECT_FALSE(spots.empty()) << place->Name() << " can be walked up to from nowhere";
    for (const Vec3 spot : spots) {
      // Out of reach of everything first, since nothing new is offered while something is.
      game.ArrangePlayerAt(plan::kSpawn.position);
      game.ArrangePlayerAt(spot, YawOf(place->Position() - spot));
      // Somebody else may be sitting there, or standing by with something to say.
      const Ref<UseObject> use = place->Get<UseObject>();
      // Judged after the player has arrived, since col names what is offered at that moment. Such
      // spots are left out, and counted, because the offer may rightly go elsewhere.
      const bool busy = (use && use->inUse) || (actions.col && actions.col->HasTag("NPC"));
      if (busy) {
        ++taken;
        continue;
      }
      ++offered;
      EXPECT_TRUE(actions.col == place && game.Shows("(Action)"))
          << place->Name() << " at " << place->Position().x << ", " << place->Position().z
          << " from " << spot.x << ", " << spot.z;
    }
  }
  // Keeps the skipping within bounds: with 300 spots offered, at most 29 may have been taken, or
  // the test would prove too little.
  EXPECT_LT(taken, offered / 10);
}

}  // namespace
