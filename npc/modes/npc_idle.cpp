/*
 * Chooses the NPC's next undertaking each time the idle mode is enabled. The behaviour mode
 * selects one routine, which settles on a target and a speed and then hands over to another mode
 * through the behaviour switch; when that mode is done it usually comes back here for the next
 * decision. Meanwhile the frame update decides whether the navigation agent or gravity moves the
 * body, and most routines wait for its ground flag before they act. The route counters outlive
 * each visit, so a timetable continues where it stopped.
 */
#include "npc/modes/npc_idle.h"

#include "foundation/loading/main_object.h"
#include "foundation/records/npc_data.h"
#include "foundation/text/text_localizer.h"
#include "foundation/util/collections.h"
#include "interface/hud/ui_manager.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/npc_manager.h"
#include "npc/routes/salon.h"
#include "npc/routes/time_table.h"
#include "npc/spawners/police_manager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"
#include "player/actions/action_handler.h"
#include "player/facilities/stay_point.h"
#include "player/items/item.h"

namespace {

using ActionMode = BehaviourMotor::ActionMode;
using BehaviourMode = BehaviourMotor::BehaviourMode;
using MoveMode = RouteList::MoveMode;

constexpr float kHurry = 4;  // metres a second

}  // namespace

void NpcIdle::OnEnabled() {
  if (const Ref<Object> item = nb->npcManager->routeItem) item->Get<Item>()->Release();
  // A cleared point keeps a walk that has nothing to do with the route from raising the stay event
  // of an earlier route point.
  routeBase = nullptr;
  switch (nb->behaviourMode) {
    case BehaviourMode::ESCAPE:
      EscapeTmp = StartRoutine(Escape());
      break;
    case BehaviourMode::ATTACK:
      AttackTmp = StartRoutine(Attack());
      break;
    case BehaviourMode::FOLLOW:
      FollowTmp = StartRoutine(Follow());
      break;
    case BehaviourMode::REPORT:
      ReportTmp = StartRoutine(Report());
      break;
    case BehaviourMode::DEFAULT:
      MoveTmp = StartRoutine(Get<SalonHandler>() ? Hairdresser() : Move());
      break;
  }
}

void NpcIdle::OnDisabled() {
  // Reporting plays the phone animation, which would otherwise run on into the next mode.
  if (ReportTmp) nb->FadeToRest();
  for (Routine* routine : {&ReportTmp, &FollowTmp, &MoveTmp, &AttackTmp, &EscapeTmp}) {
    if (*routine) StopRoutine(std::exchange(*routine, {}));
  }
}

void NpcIdle::OnFrame() {
  constexpr float kGroundReach = 0.1f;
  constexpr float kLift = 0.02f;  // a ray that starts on the ground would miss it
  const Vec3 feet = Owner().Position();
  const bool nearMesh = NavMesh::Nearest(feet, 1).has_value();
  // The ray starts 0.02 above the feet and is 0.12 long, so it finds ground down to 0.1 below
  // them.
  nb->isGround = nearMesh || Physics::Raycast({feet + kUp * kLift, kDown}, kLift + kGroundReach,
                                              LayerMask{Layer::Default, Layer::Zarn});
  // Solid ground without a mesh nearby offers nowhere to walk: the component turns itself off, and
  // OnDisabled stops the running routine.
  if (nb->isGround && !nearMesh) return SetEnabled(false);

  // Exactly one of the two moves the body: the agent near the mesh, physics while the NPC is still
  // falling towards it.
  nb->agent->SetEnabled(nearMesh);
  nb->rg->useGravity = !nearMesh;
  nb->rg->SetKinematic(nearMesh);
}

void NpcIdle::ResetRoute() {
  routeBase = nullptr;
  routeLoopNum = 0;
  passRouteNum = 0;
}

Ref<Object> NpcIdle::NearStay(const std::vector<Ref<Collider>>& colliders) const {
  Ref<Object> nearest;
  // Starting from infinity lets the first free spot win; of two equally near spots the earlier
  // stays chosen, and if none is free the result is null.
  float least = kInfinity;
  for (const Ref<Collider>& collider : colliders) {
    const auto use = collider->Get<UseObject>();
    const float distance = Distance(collider->Owner().Position(), Owner().Position());
    if (!use || use->inUse || distance >= least) continue;
    nearest = collider->Owner();
    least = distance;
  }
  return nearest;
}

// Runs twice in one flight. The first pass picks a shelter and walks there; on arrival NpcMove
// returns to idle with ESCAPE unchanged, and the second pass finds the shelter close enough to
// duck.
Routine NpcIdle::Escape() {
  // Squared, so about 2.2 m.
  constexpr float kSqrShelterRange = 5;
  while (!nb->isGround) co_await NextFrame();
  if (nb->target && nb->target->HasTag("Shelter") &&
      nb->SqrDistanceToTarget() <= kSqrShelterRange) {
    nb->FadeTo(NameOf(BehaviourMotor::AnimName::IsDucking));
    nb->BehaviourUpdate(ActionMode::DOWN, BehaviourMode::DEFAULT);
    co_return;
  }

  const std::vector<Ref<Object>> shelters = Object::FindAllWithTag("Shelter");
  if (shelters.empty()) co_return;
  nb->target = ListExtension::GetAtRandom(shelters);
  // Speed and target must be set before the switch, because NpcMove copies both to the walker as
  // it is enabled.
  nb->speed = kHurry;
  nb->Say("キャー！", "Help me!!!!");
  nb->BehaviourUpdate(ActionMode::MOVE, BehaviourMode::ESCAPE);
}

Routine NpcIdle::FindPlayer() {
  while (!nb->isGround) co_await NextFrame();
  while (!(nb->target = Object::FindWithTag("Player"))) co_await Seconds(1);
}

Routine NpcIdle::Attack() {
  nb->speed = nb->npcManager->attackSpeed;
  co_await FindPlayer();
  const bool inReach = nb->SqrDistanceToTarget() < 1;
  nb->BehaviourUpdate(inReach ? ActionMode::ATTACK : ActionMode::MOVE, BehaviourMode::ATTACK);
}

Routine NpcIdle::Follow() {
  constexpr float kSeatRange = 5;
  nb->speed = nb->npcManager->followSpeed;
  while (true) {
    co_await FindPlayer();
    // Near enough, the loop looks again about once a second; farther away, the walk takes over and
    // its arrival starts this routine afresh.
    if (nb->SqrDistanceToTarget() > nb->sqrAttackRange) {
      nb->BehaviourUpdate(ActionMode::MOVE, BehaviourMode::FOLLOW);
      co_return;
    }
    const auto player = nb->target->Get<ActionHandler>();
    if (player && player->actionMode == ActionManager::ActionMode::STAY) {
      const Vec3 where = nb->target->Position();
      if (const auto seat = NearStay(Physics::OverlapSphere(where, kSeatRange, Layer::StayPoint))) {
        nb->target = seat;
        // DEFAULT ends the following, so that on arrival NpcMove sits the NPC down instead of
        // returning here.
        nb->BehaviourUpdate(ActionMode::MOVE, BehaviourMode::DEFAULT);
        co_return;
      }
      co_await NextFrame();
    }
    co_await Seconds(1);
  }
}

Routine NpcIdle::Report() {
  Manager<PoliceManager>()->SpawnPoliceNums();
  nb->Say("警察ですか！\n早く来てください！", "Police!\nPlease come early!");
  nb->FadeTo(NameOf(BehaviourMotor::AnimName::IsPhone));
  const std::string notice = nb->Record().NumberedName() +
                             TextLocalizer::textSet("が警察に通報した！", " Called the police!");
  ListExtension::AddToNotDuplicate(Manager<UIManager>()->msg, notice);

  co_await Seconds(3);
  // Escape switches to ESCAPE behaviour when it sets off, so the arrival does not call the police
  // a second time.
  co_await Escape();
}

Routine NpcIdle::Hairdresser() {
  nb->speed = kHurry;
  co_await NextFrame();
  const auto salon = Get<SalonHandler>();
  for (const Ref<SalonPoint>& chair : salon->salonPoint) {
    // A chair without a customer is passed over; the first one with a customer is served.
    if (!chair->target) continue;
    nb->target = chair->hairdresserPoint;
    salon->target = chair->target;
    salon->inAction = true;
    nb->BehaviourUpdate(ActionMode::MOVE, BehaviourMode::DEFAULT);
    co_return;
  }
  salon->inAction = false;
}

Routine NpcIdle::Move() {
  nb->speed = 0;
  while (!nb->isGround) co_await NextFrame();
  if (!nb->timeTable) co_return;

  const TimeTable& table = *nb->timeTable;
  const RouteList& entry = table.routeList.at(table.nowRoute);
  std::shared_ptr<RouteBase> point;
  switch (entry.moveMode) {
    case MoveMode::Stay:
      point = routeBase = table.NextRoute(nb->Record().pid);
      break;
    case MoveMode::Loop:
      point = routeBase = NextLoopPoint();
      break;
    case MoveMode::Pass:
    case MoveMode::randomPass:
      point = routeBase = NextPassPoint();
      break;
    case MoveMode::randomLoop:
      if (entry.routeBase.empty()) break;
      while (!(point = OtherRandomPoint())) co_await NextFrame();
      break;
  }
  if (!point) co_return;
  nb->speed = point->walkSpeed;
  nb->target = point->target;
  nb->BehaviourUpdate(ActionMode::MOVE, BehaviourMode::DEFAULT);
}

std::shared_ptr<RouteBase> NpcIdle::NextLoopPoint() {
  const TimeTable& table = *nb->timeTable;
  auto point = table.NextRouteLoop(routeLoopNum++);
  // Looks one point ahead and wraps at the end: with three points, handing out number 2 leaves the
  // counter at 3, where there is none, so it returns to 0.
  if (!table.NextRouteLoop(routeLoopNum)) routeLoopNum = 0;
  return point;
}

// Works from the entry `passRouteNum` places beyond the current one, and that entry's own mode
// decides. With `nowRoute` 2 and one entry passed, it reads entry 3; passing on raises the counter
// first and asks for entry 4. Beyond the last entry there is no point, and the NPC stays idle.
std::shared_ptr<RouteBase> NpcIdle::NextPassPoint() {
  const TimeTable& table = *nb->timeTable;
  const int pid = nb->Record().pid;
  const int num = table.nowRoute + passRouteNum;
  const RouteList* entry = table.Entry(num);
  if (!entry) return nullptr;
  const auto passOn = [&] { return table.NextRouteNum(pid, table.nowRoute + ++passRouteNum); };

  auto own = table.NextRouteNum(pid, num);
  switch (entry->moveMode) {
    case MoveMode::Stay:
      return own;
    case MoveMode::Pass:
      return own && HasReached(*own) ? passOn() : own;
    case MoveMode::randomPass:
      // Without a target the NPC starts at a random point of this entry; once it has one, it moves
      // on to the next entry.
      return nb->target ? passOn() : table.NextRouteRandomLoop(num);
    default:
      return nullptr;
  }
}

// Somebody who was only interrupted on the way there has the same target, and must not pass on.
bool NpcIdle::HasReached(const RouteBase& point) const {
  constexpr float kSqrBeside = 3 * 3;
  return nb->target && nb->target == point.target && nb->SqrDistanceToTarget() < kSqrBeside;
}

std::shared_ptr<RouteBase> NpcIdle::OtherRandomPoint() const {
  constexpr int kDraws = 2;
  // Limits the work to two draws a frame; null tells the caller to try again in the next one.
  for (int draw = 0; draw < kDraws; ++draw) {
    auto point = nb->timeTable->NextRouteRandomLoop(nb->timeTable->nowRoute);
    if (point && point->target != nb->target) return point;
  }
  return nullptr;
}
