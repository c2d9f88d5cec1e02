/*
 * Hands the NPC's target to a walker and, once it arrives, turns the kind of spot into behaviour.
 * Escaping and following return to the idle mode for a new decision and attacking starts the
 * strike, while an ordinary arrival may seat the NPC, order food, begin a haircut or just raise
 * the route's event. The walker reports arrival in every frame, so a branch either leaves the MOVE
 * mode or must bear repetition. Routines that wait check afterwards that the NPC is still staying
 * at the same spot.
 */
#include "npc/modes/npc_move.h"

#include "foundation/loading/main_object.h"
#include "foundation/records/item_data.h"
#include "foundation/util/collections.h"
#include "interface/shop/shop_manager.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/modes/npc_idle.h"
#include "npc/population/npc_manager.h"
#include "npc/routes/agent_manager.h"
#include "npc/routes/route_list.h"
#include "npc/routes/salon.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "player/facilities/stay_point.h"
#include "player/items/item.h"
#include "player/items/serving.h"

namespace {

using ActionMode = BehaviourMotor::ActionMode;
using BehaviourMode = BehaviourMotor::BehaviourMode;

bool InUse(const Object& spot) { return spot.Get<UseObject>()->inUse; }

}  // namespace

void NpcMove::OnEnabled() {
  const auto walkers = Manager<AgentManager>();
  if (!walkers) return;
  ListExtension::AddToNotDuplicate(walkers->list, agentController);
  // The walker gets its speed and target here, so a changed target takes a fresh start of the
  // mode.
  agentController->walkSpeed = nb->speed;
  agentController->target = nb->target;
  agentController->SetEnabled(true);
}

void NpcMove::OnDisabled() { agentController->SetEnabled(false); }

void NpcMove::NextAction() {
  if (nb->actionMode != ActionMode::MOVE) return;
  switch (nb->behaviourMode) {
    case BehaviourMode::ESCAPE:
    case BehaviourMode::FOLLOW:
      return nb->BehaviourUpdate(ActionMode::IDLE, nb->behaviourMode);
    case BehaviourMode::ATTACK:
      return nb->BehaviourUpdate(ActionMode::ATTACK, BehaviourMode::ATTACK);
    case BehaviourMode::DEFAULT:
    case BehaviourMode::REPORT:
      return MoveStay();
  }
}

void NpcMove::LoseTarget() {
  // The other behaviours can choose a new target in the idle mode; an ordinary walk is left as it
  // is.
  if (nb->behaviourMode == BehaviourMode::DEFAULT) return;
  nb->BehaviourUpdate(ActionMode::IDLE, nb->behaviourMode);
}

void NpcMove::MoveStay() {
  Object& spot = *nb->target;
  if (spot.HasTag("StayPoint")) {
    if (!spot.Get<StayPoint>()) return StandAt(spot);
    if (InUse(spot)) return nb->Resume();
    StartRoutine(Stay(spot));
  } else if (spot.HasTag("ActionPoint")) {
    ForwardTarget(spot);
    StayEvent();
  } else if (spot.Name() == "HairdresserPoint") {
    // The mode stays MOVE, so the hairdresser asks again each frame until the place is free.
    if (InUse(spot)) return;
    StartRoutine(Stay(spot));
    nb->Say("髪を切ります", "Cut hair");
    StartRoutine(EndHairCut());
  } else if (spot.Name() == "SalonPoint") {
    TakeSalonChair(spot);
  } else {
    StayEvent();
    nb->Resume();
  }
}

// Takes the lower of the two heights and adds the spot's vertical scale: with both at 0 and a
// scale of 0.5 the NPC lands at 0.5, and a second call again starts from 0.
void NpcMove::ForwardTarget(const Object& spot) {
  const Vec3 position = spot.Position();
  // Measured from the pad, or a repeated call would lift the NPC a little higher each time.
  const float height = std::min(Owner().Position().y, position.y) + spot.Scale().y;
  Owner().SetPose({position.x, height, position.z}, LookRotation(spot.Forward()));
}

void NpcMove::StayEvent() {
  const std::shared_ptr<RouteBase> point = nb->npcIdle->routeBase;
  // The event belongs to the route point, so it is raised only if the present target is that
  // point's; a seat taken while following raises none.
  if (!point || point->target != nb->target) return;
  RouteBase::EventValue value = point->eventValue;
  // The NPC is entered in a copy, which leaves the route point's own value unchanged.
  value.nb = nb;
  point->routeStayEvent.Invoke(value);
}

void NpcMove::StandAt(Object& spot) {
  nb->BehaviourUpdate(ActionMode::STAY, BehaviourMode::DEFAULT);
  nb->agent->SetEnabled(false);
  ForwardTarget(spot);
  nb->agent->SetEnabled(true);
  StayEvent();
}

void NpcMove::TakeSalonChair(Object& chair) {
  const auto salon = chair.Get<SalonPoint>();
  if (InUse(chair)) return nb->Resume();
  if (!salon->HasHairdresser()) {
    nb->Say("店員がいなかった", "There was no clerk");
    return nb->Resume();
  }
  StartRoutine(Stay(chair));
  nb->Say("ヘアカットお願いします", "Hair cut please");
  // Nobody can start a talk during the haircut; EndHairCut switches the range on again.
  nb->triggerCollider->SetEnabled(false);
  Destroy(nb->npcManager->pickupHandR);
  salon->Receive(Owner());
}

Routine NpcMove::Stay(Ref<Object> spot) {
  const auto point = spot->Get<StayPoint>();
  nb->BehaviourUpdate(ActionMode::STAY, BehaviourMode::DEFAULT);
  point->nb = nb;
  point->SetEnabled(true);
  // Marked before the wait, so that another NPC arriving in the meantime finds the spot taken.
  spot->Get<UseObject>()->inUse = true;
  nb->FadeTo(NameOf(ListExtension::GetAtRandom(point->animFlag)));
  nb->agent->SetEnabled(false);

  co_await NextFrame();
  // Another mode or target may have taken over during that frame; moving the NPC or ordering now
  // would disturb it.
  if (nb->actionMode != ActionMode::STAY || nb->target != spot) co_return;
  if (point->ignoreHight) {
    Owner().SetForward(spot->Forward());
  } else {
    ForwardTarget(*spot);
  }
  if (const auto shop = spot->Get<ShopManager>()) OrderFrom(*shop);
  StayEvent();
}

void NpcMove::OrderFrom(const ShopManager& shop) {
  using enum ItemData::MotionType;
  const auto row = ItemData::Find(ListExtension::GetAtRandom(shop.itemId));
  const Ref<Item> item = row ? Item::Spawn(row) : nullptr;
  if (!item) return;
  // Remembered so that the idle mode can release the item when it next starts.
  nb->npcManager->routeItem = item->Owner();

  const bool food = row->motionType >= FAST_FOOD && row->motionType <= SUSHI;
  if (food && row->motionType >= DINNER) {
    ServeDish(item->Owner(), Owner(), 0.35f);
    item->rg->drag = 1;
  } else {
    nb->StartEquip(item->Owner(), false);
  }
  // Counts from FAST_FOOD, which itself gives 0, as does anything that is not food.
  nb->animator->SetFloat("EatType", food ? IndexOf(row->motionType) - IndexOf(FAST_FOOD) : 0);
  nb->FadeTo(NameOf(StayPoint::AnimName::IsEat));
}

Routine NpcMove::EndHairCut() {
  // Kept from before the wait, to tell this chair from one taken later.
  const Ref<Object> spot = nb->target;
  co_await Seconds(5);
  // Drawn away meanwhile: the chair has let its customer go.
  if (nb->actionMode != ActionMode::STAY || nb->target != spot) co_return;
  Get<SalonHandler>()->FinishHaircut();
  nb->Say("終わりました", "Finished");
  nb->triggerCollider->SetEnabled(true);
  nb->Resume();
}
