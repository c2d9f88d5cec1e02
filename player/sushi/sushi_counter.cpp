/*
 * Moves a dish from the player's hand to the belt: SushiMake takes it, SetOnBelt sets it down, and
 * OnSushiNav lets it follow the belt a second later. The handlers at the end pass the belt's speed
 * on to the dishes and switch them off when out of view.
 */
#include "player/sushi/sushi_counter.h"

#include "foundation/missions/mission_data.h"
#include "platform/core/text.h"
#include "platform/kits/conveyor/conveyor.h"
#include "platform/physics/physics.h"
#include "player/actions/action_handler.h"
#include "player/actions/prompt.h"
#include "player/items/item.h"
#include "player/items/pick_up_handler.h"

namespace {

// Stops physics from moving the dish and turns its box into a trigger, which reports contacts
// without pushing. The parent is set first, because the local pose and scale that follow are
// measured against it.
void SetOnBelt(Object& dish, const SushiAction& counter) {
  dish.Get<RigidBody>()->SetKinematic(true);
  dish.SetParent(counter.sushiParent);
  dish.SetLocalPose(counter.sushiMakePosition->LocalPosition(), {});
  dish.SetLocalScale(Vec3(1.5f));
  BoxCollider& box = *dish.Get<BoxCollider>();
  box.SetEnabled(true);
  box.SetTrigger(true);
  box.SetSize(Vec3(0.15f));
  dish.Get<ConveyorAgent>()->SetEnabled(true);
}

}  // namespace

bool IsSushiDish(const Object& object) { return Contains(object.Name(), "Dish_sushi"); }

void ActionSushiMake::SushiMake(ActionHandler& actionHandler) {
  PickUpHandler& hands = *actionHandler.Get<PickUpHandler>();
  if (!hands.pickupItem) return;
  if (!IsSushiDish(*hands.pickupItem)) {
    return Announce("ネタを持っていないと握れない", "I don't have sushi material");
  }
  const Ref<Object> dish = hands.DropItem();
  if (!dish) return;

  SetOnBelt(*dish, *actionHandler.col->Get<SushiAction>());
  const ItemData& row = *dish->Get<Item>()->itemData;
  actionHandler.Say("へい！ " + row.itemName + " おまちっ！",
                    "Hey! " + row.itemNameEng + " Omachichi!");
  // The routine runs on an object of its own, which it destroys when it ends.
  ActionSushiMake& starter = Object::Create("ActionSushiMake").Add<ActionSushiMake>();
  starter.StartRoutine(starter.OnSushiNav(starter.Owner(), dish));
  MissionData::Advance(Mission::kMakeSushi);
}

Routine ActionSushiMake::OnSushiNav(Ref<Object> holder, Ref<Object> dish) {
  co_await Seconds(1);
  // The dish may have been destroyed during the wait; the holder goes either way.
  if (dish) {
    dish->Get<ConveyorFollower>()->SetEnabled(true);
    dish->Get<Item>()->picupDuplicate = false;
  }
  Destroy(holder);
}

void SushiBeltHandler::OnChangeSpeed() {
  for (const Object* dish : sushiParent->Children()) {
    if (const Ref<ConveyorAgent> agent = dish->Get<ConveyorAgent>()) agent->speed = speed;
  }
}

void SushiViewHandler::OnBecameInvisible() {
  if (shushi) shushi->SetActive(false);
}
