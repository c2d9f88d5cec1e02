/*
 * Sums up damage and breaks the object at zero; broken_ is set before the event, so damage dealt
 * by a listener cannot break it again.
 */
#include "platform/kits/destructible/destructible.h"

void Destructible::LoseHitPoints(float amount) {
  lost_ += amount;
  if (broken_ || CurrentHitPoints() > 0) return;

  broken_ = true;
  for (const Ref<Object>& piece : remains) piece->Copy(Owner().Position(), {});
  onBroken.Invoke();
  Destroy(Owner(), lingering);
}
