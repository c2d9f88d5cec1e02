/*
 * Raises the player's hunger and need for a toilet at random intervals, each in a routine of its
 * own that writes to the player's record. From 100 on the player complains; at 200 hunger ends the
 * game, while the other need ends in an accident that is reported as a smell.
 */
#include "player/stats/player_vital.h"

#include "foundation/loading/main_object.h"
#include "foundation/loading/player_manager.h"
#include "foundation/util/saturating.h"
#include "npc/witness/danger_notify.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "player/actions/action_handler.h"
#include "player/facilities/facility_props.h"

namespace {

constexpr float kPressingNeed = 100;
constexpr float kUnbearableNeed = 200;

}  // namespace

void PlayerVital::OnStart() {
  playerManager = Get<PlayerManager>();
  actionHandler = Get<ActionHandler>();
}

Routine PlayerVital::VhCheck(float t) {
  while (true) {
    co_await Seconds(t);
    // A routine that wakes up disabled ends for good and has to be started again.
    if (!Enabled()) co_return;
    // The caller's delay covers only the first round.
    t = Random::Between(1.0f, 5.0f);
    NpcData& me = *playerManager->playerData;
    Raise(me.hungry, 0.3f);
    if (me.hungry >= kUnbearableNeed) {
      Owner().SendUp("PlayerDie", 0.0f);
      MainObject::gameManager->SendUp("GameOver", 1);
      // Without the reset the next round would report the death again.
      me.hungry = 0;
      co_await NextFrame();
    } else if (me.hungry >= kPressingNeed) {
      actionHandler->Say("お腹減った", "I'm Hungry");
    }
  }
}

Routine PlayerVital::VtCheck(float t) {
  while (true) {
    co_await Seconds(t);
    if (!Enabled()) co_return;
    t = Random::Between(5.0f, 30.0f);
    NpcData& me = *playerManager->playerData;
    Raise(me.toilet, Random::Between(0.1f, 5.0f));
    if (me.toilet >= kUnbearableNeed) {
      me.toilet = 0;
      actionHandler->Say("漏らした", "Wet one's pants");
      // Stays set until kThirdPersonInput::EndMorasu clears it.
      actionHandler->animator->SetBool("IsMorasu", true);
      ShowTrickle(Owner().Position() + kUp);
      Owner().SendUp("GetDangerType", DangerNotify::kSmell);
      Owner().SendUp("NpcDispatch", DangerNotify::kSmell);
      co_await NextFrame();
    } else if (me.toilet >= kPressingNeed) {
      actionHandler->Say("トイレ行きたい", "Want to go to Toilet");
    }
  }
}
