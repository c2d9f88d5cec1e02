/*
 * Dispatches violence, death and kiss notices from a player at the origin and checks which NPCs
 * react, how, and what that costs the player in repute. AddOnlooker places NPCs round the player,
 * NpcDispatch makes them choose a behaviour within the call, and the tests then let time run to
 * see that behaviour through. The last test leaves the notices aside and follows an NPC that
 * starts in mid-air.
 */
#include "foundation/records/npc_data.h"
#include "interface/hud/ui_manager.h"
#include "npc/witness/danger_notify.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "player/stats/status_manager.h"
#include "tests/npc/neighbourhood.h"

namespace {

/// The player stands at the origin.
class Witnesses : public Neighbourhood {
 protected:
  Witnesses() : player(Object::Create("Player").Add<DangerNotify>()) {
    player.Owner().SetTag("Player");
    AddSpot("Shelter", {20, 0, 20}).SetTag("Shelter");
  }

  /// `away` is how many degrees it looks past the player.
  NpcBehaviour& AddOnlooker(float bearing, float distance, float away = 0) {
    // The half turn makes an onlooker face the player when `away` is 0: from bearing 40 that is
    // heading 220, and with `away` 61 it looks along 281.
    return AddNpc(Euler(0, bearing, 0) * kForward * distance, bearing + 180 + away);
  }

  DangerNotify& player;
};

TEST_F(Witnesses, OnlyThoseWhoCanSeeItReact) {
  // The pairs straddle the limits of sight: 59 degrees off still reacts and 61 does not, 9 m is
  // near enough and 11 m is not.
  const std::pair<NpcBehaviour&, bool> onlookers[] = {
      {AddOnlooker(0, 9, 59), true}, {AddOnlooker(40, 9, 61), false},
      {AddOnlooker(80, 11), false},  {AddOnlooker(180, 5), false},  // behind the wall
      {AddOnlooker(270, 2), false},                                 // the victim
  };
  Object::Create("Wall").Add<BoxCollider>(Vec3(2, 3, 0.2f), Vec3(0, 1.5f, -3));
  player.exclude = onlookers[4].first.Owner();
  player.NpcDispatch(DangerNotify::kViolence);

  for (const auto& [npc, reacts] : onlookers) {
    EXPECT_EQ(npc.behaviourMode == BehaviourMode::ATTACK, reacts) << npc.Record().pid;
  }
  EXPECT_EQ(StatusManager::repute.Value(), -1);
  // An exclusion holds for one dispatch, so the next notice can reach this NPC again.
  EXPECT_FALSE(player.exclude);
}

TEST_F(Witnesses, OfTheTimidOneReportsADeathAndAllEndUpDuckingAtAShelter) {
  std::vector<Ref<NpcBehaviour>> timid;
  for (int i = 0; i < 5; ++i) {
    timid.push_back(AddOnlooker(i * 70.0f, 4));
    timid.back()->npcManager->actionType = NpcManager::ActionType::ESCAPE;
  }
  player.NpcDispatch(DangerNotify::kDeath);

  EXPECT_EQ(
      std::ranges::count(timid, BehaviourMode::REPORT, [](auto npc) { return npc->behaviourMode; }),
      1);
  EXPECT_EQ(StatusManager::repute.Value(), -5);
  EXPECT_EQ(std::ranges::count(hud->msg, "#1 Ann Was seen!"), 1);
  EXPECT_EQ(hud->msg.size(), 6u);

  // The shelter lies about 28 m from the player, so they need time to get there.
  Wait(25);
  for (const Ref<NpcBehaviour>& npc : timid) {
    EXPECT_EQ(npc->actionMode, ActionMode::DOWN);
    EXPECT_TRUE(npc->animator->InState("IsDucking", BehaviourMotor::actionLayer));
  }
  // Changing the behaviour has to end the ducking within the call, as no frame runs before the
  // check.
  timid[0]->BehaviourUpdate(ActionMode::IDLE, BehaviourMode::FOLLOW);
  EXPECT_TRUE(timid[0]->animator->InState("None", BehaviourMotor::actionLayer));
}

TEST_F(Witnesses, AJealousOnlookerClosesInStrikesAndGivesChase) {
  NpcBehaviour& rival = AddOnlooker(0, 6);
  player.NpcDispatch(DangerNotify::kKiss);
  EXPECT_EQ(rival.Record().mood, 100);
  ASSERT_TRUE(WaitUntil([&] { return rival.animator->GetBool("IsAttack"); }));

  player.Owner().SetPosition({5, 0, 0});
  Frames(2);
  EXPECT_EQ(rival.actionMode, ActionMode::MOVE);
  EXPECT_FALSE(rival.attackCollider->Enabled());
}

TEST_F(Witnesses, SomebodyLetGoInTheAirFallsAndWalksOn) {
  NpcBehaviour& npc = AddNpc({5, 6, 0});
  EXPECT_FALSE(npc.rg->IsKinematic());
  npc.BehaviourUpdate(ActionMode::IDLE, BehaviourMode::FOLLOW);
  Wait(4);
  EXPECT_TRUE(npc.rg->IsKinematic());
  EXPECT_LT(Length(npc.Owner().Position()), 2);
}

}  // namespace
