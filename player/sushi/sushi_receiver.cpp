/*
 * Serves customers from the belt. SushiSelect stores the customer and a wish and switches the
 * trigger's collider on; SushiTrigger then compares arriving items with the wishes at its places
 * and calls SushiEat on a match. Its `eat` flag carries the last result over to OnTriggerExit.
 * Wants and SayWish need a stored wish, so the trigger asks Waiting first.
 */
#include "player/sushi/sushi_receiver.h"

#include "foundation/loading/main_object.h"
#include "foundation/text/text_localizer.h"
#include "foundation/util/collections.h"
#include "interface/hud/ui_manager.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/npc_manager.h"
#include "platform/physics/collider.h"
#include "platform/ui/graphic.h"
#include "player/items/item.h"
#include "player/stats/status_manager.h"
#include "player/sushi/sushi_counter.h"

void SushiReceiver::SushiSelect(NpcBehaviour& nb) {
  // The front of the shuffled list becomes the wish, and SushiEat copies that same entry, so the
  // order must not change in between.
  ArrayExtension::Shuffle(item);
  eatSushi = item.at(0)->Get<Item>();
  npcBehaviour = nb;
  SayWish();
  sushiTrigger->boxCollider->SetEnabled(true);
}

bool SushiReceiver::Waiting() const { return npcBehaviour && eatSushi; }

bool SushiReceiver::Wants(const Item& dish) const {
  return eatSushi->itemData->itemName == dish.itemData->itemName;
}

void SushiReceiver::SayWish() const {
  const ItemData& wish = *eatSushi->itemData;
  npcBehaviour->Say(wish.itemName + "が食べたい", "I want to eat " + wish.itemNameEng);
}

bool SushiReceiver::SushiEat() {
  if (!npcBehaviour->ItemPickUp(item.at(0)->Copy())) return false;
  const Ref<Object> inHand = npcBehaviour->npcManager->pickupHandR;
  if (!inHand || !IsSushiDish(*inHand)) return false;

  ++eatenCount;
  Text& message = *Manager<UIManager>()->message;
  message.SetEnabled(true);
  message.text = TextLocalizer::textSet(fmt::format("NPCが寿司を{}個食べた", eatenCount),
                                        fmt::format("NPC ate {} sushi", eatenCount));
  StatusManager::RingUp(eatSushi->itemData->price);
  return true;
}

void SushiTrigger::OnTriggerEnter(Collider& other) {
  // Skipping a doomed dish keeps it from being served a second time before it is gone.
  if (!other.Owner().HasTag("Item") || other.Owner().Doomed()) return;
  for (const Ref<SushiReceiver>& place : sushiReceiver) {
    if (!place->Waiting() || !place->Wants(*other.Get<Item>())) continue;
    eat = place->SushiEat();
    // One dish feeds one customer, so the search ends here; after a refusal it goes on to the next
    // place.
    if (eat) return Destroy(other.Owner());
    place->npcBehaviour->Say("お腹いっぱい", "I'm full");
  }
}

void SushiTrigger::OnTriggerExit(Collider& other) {
  if (!eat || !other.Owner().HasTag("Item")) return;
  for (const Ref<SushiReceiver>& place : sushiReceiver) {
    if (place->Waiting() && !place->Wants(*other.Get<Item>())) place->SayWish();
  }
}
