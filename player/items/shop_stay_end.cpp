/*
 * Waits frame by frame until the player moves, then releases the item; without a handle it does
 * nothing.
 */
#include "player/items/shop_stay_end.h"

#include "player/items/item.h"
#include "player/movement/k_third_person_controller.h"

Routine ShopStayEnd::ClearAway() {
  if (Get<Item>()->handle.empty()) co_return;
  const Ref<kThirdPersonController> diner =
      Object::FindWithTag("Player")->Get<kThirdPersonController>();
  while (!diner->IsMoving()) co_await NextFrame();
  Get<Item>()->Release();
}
