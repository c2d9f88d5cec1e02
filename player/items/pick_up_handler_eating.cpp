#include "foundation/loading/main_object.h"
#include "foundation/missions/mission_data.h"
#include "interface/hud/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/enum_names.h"
#include "platform/physics/collider.h"
#include "player/actions/action_handler.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "player/items/item_effect.h"
#include "player/items/pick_up_handler.h"
#include "player/movement/k_third_person_controller.h"

namespace {

float EatTypeOf(ItemData::MotionType motion, bool seated) {
  if (motion == ItemData::MotionType::DRINK) return 1;
  return motion == ItemData::MotionType::DINNER && !seated ? 2 : 0;
}

}  // namespace

void PickUpHandler::StartConsumable(const std::string& itemId) {
  // The motorbike hides the player, which would end a routine of their own in mid-bite.
  Manager<UIManager>()->StartRoutine(ConsumableUse(itemId));
}

void PickUpHandler::StartConsumableStay(const std::string& itemId) {
  StartRoutine(ConsumableUseStay(itemId));
}

Routine PickUpHandler::ConsumableUse(std::string itemId) {
  const Ref<Item> food = TakeFood(itemId, false);
  if (!food) co_return;
  actionHandler->Say("うまい", "Delicious");
  RemoveOwned(itemId);
  co_await Seconds(2);
  FinishFood(food);
}

Routine PickUpHandler::ConsumableUseStay(std::string itemId) {
  const Ref<Item> food = TakeFood(itemId, true);
  if (!food) co_return;
  while (!actionHandler->kTpc->IsMoving()) co_await NextFrame();
  FinishFood(food);
}

Ref<Item> PickUpHandler::TakeFood(const std::string& itemId, bool seated) {
  const Ref<Item> food = Item::Spawn(itemId);
  if (!food) return nullptr;
  HasHandPos(equipHandR, food->Owner(), *food);
  if (food->col) food->col->SetEnabled(false);
  actionHandler->animator->SetFloat("EatType", EatTypeOf(food->itemData->motionType, seated));
  actionHandler->animator->SetBool("HeldDish", food->dish);
  // A ride's pose would be lost for the rest of the journey.
  if (kTpi->inputMode == kThirdPersonInput::InputMode::NORMAL) {
    actionHandler->Pose(seated ? "IsSitEat" : "IsEat");
  }
  food->Get<ItemEffect>()->EffectAction();
  return food;
}

void PickUpHandler::FinishFood(Ref<Item> food) {
  // Whoever ate in a seat or in bed goes on sitting or lying, and a pose begun since is left alone.
  const Animator& animator = *actionHandler->animator;
  const int layer = ActionManager::actionLayer;
  if (animator.InState("IsEat", layer) || animator.InState("IsSitEat", layer)) {
    actionHandler->Pose(NameOf(actionHandler->isStayName));
  }
  if (food) food->Release();
  MissionData::Accomplish(Mission::kUseItem);
}

void PickUpHandler::ConsumableDelete(const std::string& itemId) {
  if (const Ref<Item> item = Item::Spawn(itemId)) item->Owner().SetPosition(DropPoint());
}
