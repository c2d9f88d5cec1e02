/*
 * Builds one animation layer with an unarmed half and an armed half, and wraps it as a controller.
 * Draw and Holster are the bridges between the halves and follow the Armed flag, while blows, hits
 * and getting up return to whichever half the flags call for. Entering Idle or one of the lasting
 * gun states sends the owner a message, so that the gun keeps up with the animation. The two
 * public controllers differ only in the upper body of Idle and Move.
 */
#include <optional>

#include "content/clips/language/stances.h"
#include "content/clips/moves/moves.h"
#include "content/clips/states/layers.h"
#include "platform/animation/animator.h"

namespace clips {
namespace {

/// The same motion, with the chest, arms and head of `stance`.
Motion WithUpperBody(Motion motion, const Stance& stance) {
  // A blend keeps a motion at each stop, so the change is carried down into those first.
  for (Motion::Stop& stop : motion.stops) stop.motion = WithUpperBody(stop.motion, stance);
  if (const auto original = motion.clip) {
    const Pose upperBody = stance.Solve();
    const BoneMask mask = BonesFrom(Bone::Chest);
    // Baked into a new clip, since other states may share the original, as they do `walking`.
    // PoseAt takes a fraction of the clip: 0.3 s into a clip of 1.2 s asks for 0.25. A blend of 1
    // replaces the masked bones outright and leaves the legs as they were.
    auto clip = std::make_shared<Clip>(original->Length(), Clip::Repeat::kLoop);
    clip->Bake(24, [&](float seconds) {
      Pose pose = original->PoseAt(seconds / original->Length());
      pose.BlendTowards(upperBody, 1, mask);
      return pose;
    });
    motion.clip = clip;
  }
  return motion;
}

/// Also on entry, since a hit can cut the clip that draws or holsters short.
void Announce(AnimatorState& state, const char* event) {
  // Only the pointer is captured, so `event` has to outlive the controller, as string literals do.
  state.behaviours.push_back(
      OnEntry([event](Animator& animator) { animator.Owner().Deliver(Message(event)); }));
}

/// Standing and walking, with the upper body of `carrying` where there is one.
void AddUnarmedStates(AnimatorLayer& layer, const Motion& walking,
                      const std::optional<Stance>& carrying) {
  const std::vector<Mode> modes = {{"Draw", Condition::On("Armed"), 0.1f},
                                   {"Move", Condition::Above(Animator::kPace, 0.15f), 0.12f},
                                   {"Alert", Condition::On("Alert")}};
  const auto carried = [&](Motion motion) {
    return carrying ? WithUpperBody(std::move(motion), *carrying) : motion;
  };
  AnimatorState& idle = layer.Add("Idle", carried(Idling(kSturdy)));
  idle.staggered = true;
  Announce(idle, "RemoveGun");
  layer.Add("Move", carried(walking));
  layer.Add("Alert", Guarding());
  // The layer must hold only these three states here, or the armed ones would get the unarmed
  // modes too.
  for (AnimatorState& state : layer.states) Choose(state, modes, "Idle");
}

void AddArmedStates(AnimatorLayer& layer, const Motion& walking) {
  // Order is priority. From Pistol Run, Aiming wins at once, while Cover has to wait until the
  // pace is below 0.3.
  const std::vector<Mode> modes = {{"Holster", Condition::Off("Armed"), 0.1f},
                                   {"Aim", Condition::On("Aiming")},
                                   {"Pistol Run", Condition::Above(Animator::kPace, 0.3f), 0.12f},
                                   {"Cover", Condition::On("Cover"), 0.3f}};
  const auto add = [&](const char* name, Motion motion, const char* event) {
    AnimatorState& state = layer.Add(name, std::move(motion));
    Choose(state, modes, "Pistol Idle");
    Announce(state, event);
    return &state;
  };
  const auto standingOrWalking = [&](ClipPtr standing, const Stance& upperBody) {
    return Motion(Animator::kPace, {{0.15f, standing}, {0.6f, WithUpperBody(walking, upperBody)}});
  };
  add("Pistol Idle", Breathing(PistolLow()), "EquipeGun");
  add("Pistol Run", WithUpperBody(walking, PistolLow()), "EquipeGun");
  add("Cover", TakingCover(), "EquipeGun");
  add("Aim", standingOrWalking(Breathing(PistolAimed()), PistolAimed()), "AimGun")->needsBones =
      true;

  // Somebody who is on the move draws and holsters without stopping for it.
  const Condition moving = Condition::Above(Animator::kPace, 0.8f);
  // At a pace of 0.5 the draw plays out into Pistol Idle, which then passes on to Pistol Run
  // because 0.5 is above 0.3. Only above 0.8 is the clip cut short.
  layer.Add("Draw", PistolDraw(false)).To("Pistol Run", 0.2f, {moving}).Then("Pistol Idle", 0.1f);
  layer.Add("Holster", PistolDraw(true)).To("Idle", 0.2f, {moving}).Then("Idle", 0.1f);
  layer.Add("Shoot", PistolShot()).Then("Aim", 0.1f).needsBones = true;
}

AnimatorController Enemies(const std::optional<Stance>& carrying) {
  const Motion walking = Walking(kSturdy);
  AnimatorLayer layer;
  AddUnarmedStates(layer, walking, carrying);
  AddArmedStates(layer, walking);
  for (const auto& [name, clip] :
       {std::pair("Attack", Haymaker()), std::pair("Hit", Flinch()), std::pair("GetUp", GetUp())}) {
    // Tried in this order, so Armed wins over Alert, and the unconditional way to Idle has to stay
    // last.
    layer.Add(name, clip)
        .Then("Pistol Idle", 0.2f, 0.85f, {Condition::On("Armed")})
        .Then("Alert", 0.2f, 0.85f, {Condition::On("Alert")})
        .Then("Idle", 0.2f, 0.85f)
        .needsBones = true;
  }
  // Has no way out, so the body stays down until something outside the layer plays another state.
  layer.Add("Death", Collapse());
  return {{layer}};
}

}  // namespace

AnimatorController EnemyController() { return Enemies(std::nullopt); }

// The bar rests on the right shoulder, pointing up behind it, well away from whoever he walks up
// to.
AnimatorController ThugController() {
  return Enemies(Stand().Arm(R, At(0.2f, 1.37f, 0.1f).Elbow(20).Holding({0, 0.5f, -1})));
}

}  // namespace clips
