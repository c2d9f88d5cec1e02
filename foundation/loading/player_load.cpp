/*
 * Publishes the object tagged Player, then switches on its controls, the camera, its status and
 * the person manager in a fixed order. The object must be published first, because Player<T>()
 * looks components up through it.
 */
#include "foundation/loading/player_load.h"

#include "combat/damage/damage_handler.h"
#include "npc/population/person_manager.h"
#include "player/actions/action_handler.h"
#include "player/camera/k_third_person_camera.h"
#include "player/items/pick_up_handler.h"
#include "player/movement/k_third_person_controller.h"
#include "player/movement/k_third_person_input.h"
#include "player/stats/status_manager.h"
#include "vehicles/vehicle_handler.h"

namespace {

// The comma fold runs from left to right, so the order of the arguments is the order of switching
// on. The player must carry each component named, as a null is not checked for.
template <class... Components>
void EnableOnPlayer() {
  (Player<Components>()->SetEnabled(true), ...);
}

}  // namespace

void PlayerLoad::OnStart() {
  player = Object::FindWithTag("Player");
  EnableOnPlayer<kThirdPersonController, kThirdPersonInput, ActionHandler, PickUpHandler,
                 VehicleHandler, DamageHandler>();
  kTCamera->target = player;
  kTCamera->SetEnabled(true);
  player->SetPosition(spawnPoint->Position());
  player->SetLocalEuler({0, 90, 0});
  EnableOnPlayer<StatusManager>();
  Get<PersonManager>()->SetEnabled(true);
}
