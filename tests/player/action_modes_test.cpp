/*
 * Plays through the player's action and input modes in an Arena: choosing what is in reach,
 * talking, paying, sitting, riding and dying. Tests place seats or people, press named buttons and
 * let time pass, then compare the modes with the parts that depend on them, such as the movement
 * lock, the talk button and the seat's use flag. Several walk through states in sequence, so their
 * steps rely on what the ones before left behind.
 */
#include "avatar/look/dot.h"
#include "foundation/records/setup_data.h"
#include "interface/hud/ui_manager.h"
#include "npc/talk/talk_list.h"
#include "platform/physics/collider.h"
#include "platform/ui/graphic.h"
#include "player/items/pick_up_handler.h"
#include "player/movement/k_third_person_controller.h"
#include "player/stats/status_manager.h"
#include "tests/support/arena.h"
#include "vehicles/vehicle_handler.h"

namespace {

using Mode = ActionManager::ActionMode;
using InputMode = kThirdPersonInput::InputMode;
using Motion = ItemData::MotionType;

class ActionModes : public Arena {
 protected:
  Object& AddSeat(Vec3 place) {
    Object& seat = Object::Create("Seat");
    seat.SetPosition(place);
    seat.SetTag("StayPoint");
    seat.Add<UseObject>();
    StayPoint& point = seat.Add<StayPoint>();
    // Left disabled so that its timing does not run; a test that needs it sets up the point first
    // and then enables it.
    point.SetEnabled(false);
    point.animFlag = {StayPoint::AnimName::IsSit};
    return seat;
  }
};

TEST_F(ActionModes, EachInputModeSwitchesItsPartsAndWalkingGivesTheWeaponBack) {
  using enum InputMode;
  const struct {
    // The flags tell whether player input stays on, whether the vehicle handler runs and whether
    // walking is locked. On ROAD_BIKE, for example, input and handler are on and walking is free.
    InputMode mode;
    bool input, rides, locked;
  } cases[] = {{VEHICLE, false, false, true},   {ROAD_BIKE, true, true, false},
               {DEAD, true, false, true},       {HORSE_MOUNT, true, false, true},
               {HORSE_RIDE, true, false, true}, {GETIN, true, true, true}};
  auto& motion = actions->kTpi->motionSelectedValue;
  // Something has to be in hand, or the check that NORMAL gives it back would prove nothing.
  motion.SetValue(Motion::ONEHAND_ATK_0);
  for (const auto& [mode, input, rides, locked] : cases) {
    SCOPED_TRACE(NameOf(mode));
    // Starts from TALK so that the return to IDLE is a real change. The NORMAL at the end of each
    // round resets the parts for the next mode.
    actions->UpdateActionMode(Mode::TALK);
    actions->UpdateInputMode(mode);
    EXPECT_FALSE(actions->Enabled() || player->Get<PickUpHandler>()->Enabled());
    EXPECT_EQ(actions->actionMode, Mode::IDLE);
    EXPECT_EQ(actions->kTpi->Enabled(), input);
    EXPECT_EQ(player->Get<VehicleHandler>()->Enabled(), rides);
    EXPECT_EQ(actions->kTpc->lockMovement, locked);
    EXPECT_EQ(motion.Value(), Motion::EMPTY_HANDS);

    actions->UpdateInputMode(NORMAL);
    EXPECT_TRUE(actions->Enabled() && actions->kTpi->Enabled() && !actions->kTpc->lockMovement);
    EXPECT_EQ(motion.Value(), Motion::ONEHAND_ATK_0);
  }
}

TEST_F(ActionModes, TheNearestCandidateIsSelectedTheEarliestAmongEqualsAndNoDestroyedOne) {
  Object& gone = AddSeat({0, 0, 1});
  Object& first = AddSeat({2, 0, 0});
  // Five offers leave three entries: the destroyed seat drops out and the second offer of the same
  // seat is ignored. The seat at distance 1 would have won; of the two at distance 2, the one
  // offered earlier does.
  for (Object* seat : {&gone, &AddSeat({5, 0, 0}), &first, &AddSeat({-2, 0, 0}), &first}) {
    actions->SetItem(seat);
  }
  Destroy(gone);
  Frames();
  actions->SelectItem();
  EXPECT_EQ(actions->col, Ref(first));
  EXPECT_EQ(actions->itemList.size(), 3u);
}

TEST_F(ActionModes, SomebodyInReachIsSelectedUntilTheyLeaveOrFall) {
  NpcBehaviour& npc = AddNpc({0, 0, 1});
  EXPECT_EQ(actions->actionMode, Mode::TALKIDLE);
  EXPECT_TRUE(hud->talkButton->Active());
  Frames();
  EXPECT_TRUE(actions->dot->look) << "the first one met is looked at";
  // Reach ends somewhere between 1 and 6; a few frames are allowed for the selection to clear.
  npc.Owner().SetPosition({0, 0, 6});
  Frames(3);
  EXPECT_FALSE(actions->col || hud->talkButton->Active());

  npc.Owner().SetPosition({0, 0, 1});
  Frames(3);
  Press("Talk");
  EXPECT_TRUE(actions->kTpc->lockMovement);
  // Struck down in the middle of a talk: the talk has to end by itself and give movement back, or
  // the player would stay locked.
  npc.Owner().SendUp("Damage", 100.0f);
  Frames(2);
  EXPECT_EQ(actions->actionMode, Mode::IDLE);
  EXPECT_FALSE(actions->kTpc->lockMovement || hud->talkButton->Active());
}

TEST_F(ActionModes, WhoeverStaysInReachWhenATalkEndsCanBeTalkedToAgain) {
  // Three ways out of a talk, each of which has to leave the person selectable. The person never
  // moves between rounds, so nothing new enters reach that could bring the selection back.
  const struct {
    const char* end;
    std::function<void()> close;
  } ends[] = {
      {"the talk button", [this] { Press("Talk"); }},
      {"a talk panel command", [this] { actions->UpdateActionMode(Mode::IDLE); }},
      {"a farewell",
       [this] {
         Press("B");
         // The farewell takes a moment before the talk closes.
         Wait(1.2f);
       }},
  };
  NpcBehaviour& npc = AddNpc({0, 0, 1});
  for (const auto& [end, close] : ends) {
    SCOPED_TRACE(end);
    Frames();
    Press("Talk");
    ASSERT_EQ(actions->actionMode, Mode::TALK);
    close();
    Frames(2);
    EXPECT_EQ(actions->col, Ref<Object>(npc.Owner()));
    EXPECT_EQ(actions->actionMode, Mode::TALKIDLE);
    EXPECT_TRUE(hud->talkButton->Active());
  }
  npc.Owner().SetPosition({0, 0, 6});
  Frames(3);
  EXPECT_FALSE(actions->col || hud->talkButton->Active()) << "nobody left is offered";
}

TEST_F(ActionModes, AFortuneCostsAHundredYen) {
  AddNpc({0, 0, 1}).Owner().Add<Omikuji>();
  // Enough for one fortune, not two: the first leaves 99, and the second is refused without
  // touching the money.
  StatusManager::money.SetValue(199);
  Press("Action");
  EXPECT_EQ(StatusManager::money.Value(), 99);
  Press("Action");
  EXPECT_EQ(StatusManager::money.Value(), 99);
  EXPECT_TRUE(Announced("Not enough money (100G)"));
}

TEST_F(ActionModes, TheTalkCoolDownEndsOnTimeEvenIfThePlayerWasHidden) {
  actions->talkInterval = 6;
  actions->StartTalkWaltCor();
  Wait(10);
  player->SetActive(false);
  Wait(5);
  player->SetActive(true);
  // The second start must not begin the wait anew. Counted from the first start, 10 + 5 + 14 = 29
  // seconds are still within the cool-down and 30.5 are past it, the 5 hidden ones included.
  actions->StartTalkWaltCor();
  Wait(14);
  EXPECT_TRUE(actions->talkWait);
  Wait(1.5f);
  EXPECT_FALSE(actions->talkWait);
  EXPECT_EQ(actions->talkInterval, 0);
}

TEST_F(ActionModes, AStayThatIsCutShortStillFreesItsSpot) {
  Object& seat = AddSeat({});
  actions->SetItem(seat);
  actions->SelectItem();
  Press("Action");
  ASSERT_TRUE(seat.Get<UseObject>()->inUse);
  // The sitter never gets up in the usual way; the change of input mode alone has to free the seat
  // and clear the stay name.
  actions->UpdateInputMode(InputMode::DEAD);
  actions->UpdateInputMode(InputMode::NORMAL);
  EXPECT_FALSE(seat.Get<UseObject>()->inUse);
  EXPECT_EQ(actions->isStayName, StayPoint::AnimName::None);
}

TEST_F(ActionModes, AStayPointTimesItsNpcOnlyOnceItHasSettled) {
  using NpcMode = BehaviourMotor::ActionMode;
  NpcBehaviour& npc = AddNpc({10, 0, 0});
  StayPoint& point = *AddSeat({10, 0, 0}).Get<StayPoint>();
  point.totalTime = 2;
  point.nb = npc;
  point.SetEnabled(true);
  point.useObject->inUse = true;
  // Longer than the total of 2 seconds, but the NPC is not yet in STAY, so none of it counts.
  Wait(3);
  npc.BehaviourUpdate(NpcMode::STAY, {});
  // Timed from STAY onwards: 1.8 seconds is too early, 2.2 is past the total. The point then lets
  // go of its NPC, frees its object and switches itself off.
  Wait(1.8f);
  EXPECT_EQ(npc.actionMode, NpcMode::STAY);
  Wait(0.4f);
  EXPECT_NE(npc.actionMode, NpcMode::STAY);
  EXPECT_FALSE(point.Enabled() || point.nb || point.useObject->inUse);
}

}  // namespace
