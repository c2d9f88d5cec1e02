/*
 * Registers a factory for each player model, and each factory builds the whole player by passing
 * one object through a fixed chain of steps. BuildFigure starts the chain, and the later steps put
 * on physics, animation, movement, actions and riding. Movement, full-body IK and vehicle handling
 * are added disabled, so a new player does not act on them until they are switched on.
 */
#include "content/player/player.h"

#include "avatar/look/dot.h"
#include "content/clips/controllers.h"
#include "content/combat/fighters.h"
#include "content/people/figure.h"
#include "content/player/held_weapon_look.h"
#include "content/rides/rides.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sounds.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/ik/full_body_ik.h"
#include "platform/kits/ik/look_at_ik.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/blob_shadow.h"
#include "player/movement/k_third_person_controller.h"
#include "player/movement/k_third_person_input.h"
#include "vehicles/bicycle/action_road_bike.h"
#include "vehicles/car/action_car.h"
#include "vehicles/motorbike/action_auto_bike.h"
#include "vehicles/vehicle_handler.h"

namespace {

constexpr float kHeight = 1.62f;
constexpr float kRadius = 0.27f;

void AddBody(Object& player) {
  // The centre lies half the height up, at 0.81, so the capsule's lower end is at the object's
  // origin, by the feet.
  player.Add<CapsuleCollider>(kRadius, kHeight, kUp * (kHeight / 2));
  auto& body = player.Add<RigidBody>();
  body.mass = 55;
  body.drag = 1;  // levels a flight out
  body.continuous = true;
  body.frozenRotation = RigidBody::kAllAxes;
  // It has nothing to stand on until the town is there.
  body.useGravity = false;
  player.Add<BlobShadow>();
  player.AddChild("Room").Add<NavObstacle>(0.35f);
}

void AddAnimation(Object& player) {
  // NetworkPlayer has to be on the object by now, since its sex picks the controller.
  const bool man = player.Get<NetworkPlayer>()->sex == NetworkPlayer::Sex::MALE;
  AddAnimator(player, man ? controllers::kMan : controllers::kWoman).alwaysPose = true;
  AddDisabled<FullBodyIk>(player);
  // An assignment evaluates its right side first, so LookAtIk is on the player before Dot is added
  // and given it.
  player.Add<Dot>().lookAtIK = player.Add<LookAtIk>();
}

void AddMovement(Object& player) {
  player.Add<AudioSource>().volume = 0.6f;
  AddDisabled<kThirdPersonController>(player);
  auto& input = AddDisabled<kThirdPersonInput>(player);
  input.walkSE = Footsteps();
  input.vitalityUpLimit = 100;
  input.strengthUpLimit = 20;
  input.legUpLimit = 30;
}

void AddBoarding(Object& player) {
  auto& rides = AddDisabled<VehicleHandler>(player);
  rides.inCar.Bind(player.Add<ActionCar>(), &ActionCar::GetIn);
  rides.inAutoBike.Bind(player.Add<ActionAutoBike>(), &ActionAutoBike::GetIn);
  // Getting on and getting off must reach the same ActionRoadBike, so one reference serves both
  // bindings.
  auto& bicycle = player.Add<ActionRoadBike>();
  rides.inRoadBike.Bind(bicycle, &ActionRoadBike::GetIn);
  rides.outRoadBike.Bind(bicycle, &ActionRoadBike::GetOut);
}

void BuildPlayer(Object& player, NetworkPlayer::CharaType type) {
  BuildFigure(player, type);
  player.SetTag("Player");
  player.SetLayer(Layer::Player);
  AddBody(player);
  AddAnimation(player);
  AddMovement(player);
  AddPlayerActions(player);
  FitPlayerForCombat(player);
  player.Add<HeldWeaponLook>();
  AddBoarding(player);
  AddRiding(player);
}

}  // namespace

void RegisterPlayerModels() {
  for (const PlayerModel& model : kPlayerModels) {
    // The type is copied into the lambda, as the factory may run long after the loop's reference
    // is gone.
    Assets::RegisterObject("Character/" + std::string(model.name),
                           [type = model.type](Object& player) { BuildPlayer(player, type); });
  }
}
