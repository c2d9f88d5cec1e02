/*
 * Handles an NPC's toilet visit, its purchase at a counter and its hunger. A toilet visit starts
 * and ends with the component being enabled and disabled, while the other two run when called. The
 * toilet need and hunger are kept in the NPC's record, not in these components.
 */
#include "npc/small/needs.h"

#include "foundation/records/item_data.h"
#include "foundation/records/npc_data.h"
#include "foundation/util/collections.h"
#include "foundation/util/saturating.h"
#include "npc/behaviour/npc_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "player/facilities/facility_props.h"
#include "player/facilities/stay_point.h"
#include "player/items/item.h"

Routine NpcToilet::Use() {
  constexpr float kSeconds = 10;
  const Object& toilet = *nb->target;
  nb->Say("ふ〜っ", "Phew");
  // Kept in a member because OnDisabled has to clear the same bool. The toilet needs a StayPoint
  // with at least one flag, since at(0) throws on an empty list.
  animFlag = NameOf(toilet.Get<StayPoint>()->animFlag.at(0));
  nb->animator->SetBool(animFlag, true);
  useObject = toilet.Get<UseObject>();
  useObject->inUse = true;
  if (toilet.Name() == "Toilet_D") ShowTrickle(nb->Owner().Position() + kUp);
  co_await Seconds(kSeconds);
  nb->Resume();
}

// The closing steps are here and not after the wait, so a visit cut short also frees the toilet,
// clears the animation and resets the need.
void NpcToilet::OnDisabled() {
  if (!using_ || Owner().Doomed()) return;
  StopRoutine(std::exchange(using_, {}));
  nb->Say("スッキリ！", "Refreshing!");
  nb->behaviourMode = BehaviourMotor::BehaviourMode::DEFAULT;
  nb->Record().toilet = 0;
  nb->animator->SetBool(animFlag, false);
  if (useObject) useObject->inUse = false;
}

void NpcItemBuy::Buy(Ref<NpcBehaviour> nb, int /*money*/) {
  // Shuffling in place and taking the first makes the pick random, so the order of `item` means
  // nothing afterwards. The list must not be empty.
  ArrayExtension::Shuffle(item);
  Object& bought = item.at(0)->Copy();
  if (!nb->ItemPickUp(bought)) return;
  const ItemData& row = *bought.Get<Item>()->itemData;
  // Rows of the built-in table go by their id in English.
  const std::string& english = row.itemNameEng.empty() ? row.itemId : row.itemNameEng;
  nb->Say(row.itemName + "を買った", english + " Plaease");
}

void VitalHungry::Observ(Ref<NpcBehaviour> nb) {
  if (ignore) return;
  float& hunger = nb->Record().hungry;
  // Only hunger back at exactly 0 allows another announcement; until then the next line also stops
  // the rise. At 0.3 a tick, going from 0 to 100 takes about 334 ticks.
  if (hunger == 0) hungry = false;
  if (hungry) return;
  Raise(hunger, 0.3f);
  if (hunger < 100) return;
  hungry = true;
  nb->Say("腹減った!", "I'm Hungry!");
  Owner().SendUp("BehaviourForced");
}
