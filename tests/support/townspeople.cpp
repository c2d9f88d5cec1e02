/*
 * Drives the game from a playtest so that townspeople end up where a test needs them. The waiting
 * functions poll the PersonManager's list while game time runs, and the talking ones build on
 * Approach, which leaves the player with that person selected. The Arrange functions write
 * straight into game state, then mostly let some time or frames pass so that the game can react.
 */
#include "tests/support/townspeople.h"

#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/records/npc_data.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "npc/population/npc_data_load.h"
#include "npc/population/person_manager.h"
#include "npc/routes/agent_manager.h"
#include "platform/core/enum_names.h"
#include "platform/navigation/nav_agent.h"
#include "player/actions/action_handler.h"
#include "tests/support/playtest.h"

namespace {

constexpr float kLongestBringUp = 150;  // seconds

}  // namespace

const std::vector<Ref<NpcBehaviour>>& Townspeople() {
  return Manager<PersonManager>()->npcBehaviour;
}

NpcBehaviour& WaitForTownsperson(Playtest& game, int pid) {
  // Searches afresh on each call, because the list can grow between polls and an old iterator
  // would dangle. A null entry counts as pid 0, so the pid asked for must be a real one.
  const auto find = [pid] {
    return std::ranges::find(Townspeople(), pid,
                             [](const auto& npc) { return npc ? npc->Record().pid : 0; });
  };
  if (find() == Townspeople().end()) {
    game.WaitUntil([&] { return find() != Townspeople().end(); }, kLongestBringUp, "a townsperson");
    // Only somebody who has just appeared needs this time to get going.
    game.Wait(1.5f);
  }
  return **find();
}

void WaitForEveryone(Playtest& game) {
  const size_t cast = Object::Find(NpcDataBase::kObjectName)->Get<NpcDataBase>()->npc.size();
  game.WaitUntil([&] { return Townspeople().size() == cast; }, kLongestBringUp, "the whole cast");
  game.Wait(1.5f);
}

void Approach(Playtest& game, NpcBehaviour& npc) {
  const auto player = Player<ActionHandler>();
  const auto selected = [&] { return player->target == npc.Owner(); };
  if (!selected()) game.WalkTo(Ref(npc.Owner()), 1.1f);
  game.WaitUntil(selected, 1, "the talk button");
  game.Press("Talk");
}

void TalkTo(Playtest& game, NpcBehaviour& npc, std::string_view command) {
  if (Player<ActionHandler>()->actionMode != ActionManager::ActionMode::TALK) Approach(game, npc);
  // A command that is not on show gets one press of X before the tap.
  if (!game.CanTap(command)) game.Press("X");
  game.Tap(command);
}

void TakeInArms(Playtest& game, NpcBehaviour& npc) {
  Approach(game, npc);
  game.Press("A");
  game.Wait(0.6f);
}

void TakeByTheHand(Playtest& game, NpcBehaviour& npc) {
  LikeData& feeling = npc.Record().LikeFor(PlayerData::id);
  // Written through the reference into the person's own record, before the menu is opened.
  feeling.like = 40;
  feeling.relation = LikeData::Relation::FRIEND;
  TalkTo(game, npc, "Hold Hands");
  game.Wait(0.6f);
}

void ArrangeStudentCap(int students) { SetupData::setupData.student = students; }
void ArrangeTeacherCap(int teachers) { SetupData::setupData.teacher = teachers; }

void ArrangePeriod(Playtest& game, cast::Period period) {
  const int start = cast::StartOf(period);
  for (const Ref<TimeTable>& table : Manager<AgentManager>()->timeTable_list) {
    // A table without an entry for the period keeps its present route.
    if (!table->Entry(IndexOf(period))) continue;
    table->nowRoute = IndexOf(period);
    table->NpcIdle();
  }
  // StartOf counts in minutes, so 510 becomes 8:30.
  game.ArrangeTime(start / 60, start % 60);
}

void ArrangeArrivals(Playtest& game) {
  for (const Ref<NpcBehaviour>& npc : Townspeople()) {
    if (!npc || npc->actionMode != BehaviourMotor::ActionMode::MOVE) continue;
    npc->Owner().SetPosition(npc->target->Position());
  }
  game.Wait(1);
}

void ArrangeStanding(Playtest& game, NpcBehaviour& npc, plan::Spot spot) {
  // The list is reached through timeTable, so leave it before the pointer is cleared.
  if (npc.timeTable) std::erase(npc.timeTable->nb, Ref(npc));
  npc.timeTable = nullptr;
  npc.Resume();
  npc.Owner().SetPose(spot.position, spot.Rotation());
  game.Frames(3);
}
