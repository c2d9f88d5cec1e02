#include "content/player/talk_framing.h"

#include "foundation/loading/player_load.h"
#include "player/actions/action_handler.h"
#include "player/camera/k_third_person_camera.h"

void TalkFraming::OnFrame() {
  const auto player = Player<ActionHandler>();
  if (!player || !player->target) return;
  if (player->actionMode != ActionManager::ActionMode::TALK &&
      player->actionMode != ActionManager::ActionMode::ACTION) {
    return;
  }
  float& yaw = Get<kThirdPersonCamera>()->mouseX;
  const float off = DeltaAngle(YawOf(player->target->Position() - player->Owner().Position()), yaw);
  if (std::abs(off) >= angle) return;
  // Whichever side she stands on, it puts the partner on the right, away from the talk panel at
  // the bottom left: swinging the short way round would take one a little to the left under it.
  yaw += Lerp(0, -angle - off, rate * Time::Delta());
}
