/*
 * Runs the cycle of a flower bed: Dig sinks the ground and opens the trigger, ActionFill collects
 * what lands in it, and Fill covers it and, a second later, swaps buried things for plants. Fill
 * does nothing while the hole is empty, and inFill keeps a second Fill out until EndFill is done.
 */
#include "player/facilities/flower_bed.h"

#include "platform/physics/collider.h"

void ActionFill::OnTriggerEnter(Collider& other) {
  // A body arrives as its limbs.
  Object& thing = other.Owner().GetLayer() == Layer::Ragdoll ? other.Owner().Root() : other.Owner();
  const bool buriable =
      (thing.HasTag("Item") && thing.Name() != "Shovel") || thing.HasTag("Corpse");
  // The duplicate test makes several limbs of one body count once against num.
  if (buriable && std::ssize(obj) < num && std::ranges::count(obj, Ref(thing)) == 0) {
    obj.push_back(thing);
  }
}

void FlowerBed::Dig() {
  constexpr float kHoleFloor = -1;
  Owner().SetPosition(Flat(Owner().Position()) + kUp * kHoleFloor);
  inDig = false;
  trigger->SetActive(true);
}

void FlowerBed::Fill() {
  if (actionFill->obj.empty() || !inFill) return;
  inFill = false;
  trigger->SetActive(false);
  for (const Ref<Object>& place : soil) {
    Object& heap = soil.front()->Copy(place->Position(), soil.front()->Rotation());
    heap.SetActive(true);
    soilCopy.push_back(heap);
  }
  StartRoutine(EndFill());
}

Routine FlowerBed::EndFill() {
  co_await Seconds(1);
  inDig = inFill = true;
  for (const Ref<Object>& heap : std::exchange(soilCopy, {})) Destroy(heap);
  GrowPlants();
  actionFill->obj.clear();
  Owner().SetPosition(initPos);
}

void FlowerBed::GrowPlants() {
  auto buried = actionFill->obj.begin();
  for (const Ref<Object>& place : growPoint) {
    if (buried == actionFill->obj.end() || !*buried) return;
    // A taken place is passed over without using up a buried thing.
    if (!place->Children().empty()) continue;
    Object& plant = items.at(0)->Copy(place->Position(), items.at(0)->Rotation());
    plant.SetParent(place);
    plant.SetActive(true);
    Destroy(*buried++);
  }
}
