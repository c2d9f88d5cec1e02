/*
 * Assembles a car with a driver at the wheel and a siren on the roof, then lays down what changes
 * when it is wrecked. The parts are built first and handed to the wreck set-up, which ties them to
 * a single event, onBroken of the Destructible. When that fires, the driving stops, the siren and
 * the driver vanish, the bodywork darkens and a fire appears. The bindings look up their targets
 * on the car, so those have to exist beforehand.
 */
#include "content/combat/police_car.h"

#include "combat/damage/damage_handler.h"
#include "combat/melee/melee_weapon.h"
#include "combat/props/object_manager.h"
#include "content/clips/controllers.h"
#include "content/combat/effects.h"
#include "content/palette.h"
#include "content/people/figure.h"
#include "content/sounds/sounds.h"
#include "content/vehicles/cars.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/car/car_controller.h"
#include "platform/kits/car/car_driver.h"
#include "platform/kits/destructible/destructible.h"
#include "platform/kits/enemy_ai/tactics.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/soft_dot.h"
#include "player/actions/action_manager.h"

namespace {

// Given to both the Destructible and the ObjectManager, so that the two counts start out equal.
constexpr float kHitPoints = 200;
constexpr float kSecondsAsAWreck = 8;

/// The sound, and a red glow that pulses over the roof.
Object& AddSiren(Object& car, float roofHeight) {
  // Sound and glow share one child, so that switching it off ends both.
  Object& siren = car.AddChild("Siren", {0, roofHeight + 0.15f, 0});
  auto& wail = siren.Add<AudioSource>();
  wail.clip = SoundNamed("PATOCAR");
  wail.loop = wail.playOnEnable = true;
  wail.volume = 0.6f;
  wail.range = 90;
  siren.Add<ParticleSystem>(ParticleSettings{.looping = true,
                                             .perSecond = 3,
                                             .box = {0.8f, 0, 0},
                                             .speed = {0},
                                             .worldSpace = false,
                                             .lifetime = {0.3f},
                                             .size = {0.9f},
                                             .endSize = 1.8f,
                                             .color = {palette::kRed}},
                            Material::Make(Shader::kUnlit, {}, SoftDot(), Blend::kAdditive));
  return siren;
}

/// Takes the pose of a driver once its animator runs.
class AtTheWheel : public Component {
 public:
  void OnStart() override { Get<Animator>()->Play("IsDrive", ActionManager::actionLayer); }
};

// AtTheWheel needs the Animator on the same object, which its OnStart fetches. The style must have
// at least one seat, as the first is taken.
Object& AddDriver(Object& car, const CarStyle& style) {
  Object& driver = car.AddChild("Driver", style.Seats().front());
  BuildDressedFigure(driver, Role::kPolice);
  AddAnimator(driver, controllers::kMan);
  driver.Add<AtTheWheel>();
  return driver;
}

// Expects a CarDriver, a CarController and a child named "Chassis" on the car; none of them is
// added here.
void MakeWreckable(Object& car, Object& siren, Object& driver) {
  auto& hit = car.Add<Hit>();
  hit.hitEffectName = Hit::HitEffectName::HIT_A;
  hit.deathEffectName = Hit::DeathEffectName::HIT_DEATH_EXPLOSION;
  hit.meleeHitSound = hit.gunHitSound = SoundManager::SE_Sound::DESTRUCT_GLASS;
  hit.deathSound = SoundManager::SE_Sound::CRASH_EXPLOSION;
  car.Add<DamageHandler>();

  Object& fire = car.AddChild("Fire", {0, 0.9f, 1.2f});
  AddBlaze(fire);
  // Stays off until onBroken switches it on.
  fire.SetActive(false);
  auto& wreck = car.Add<Destructible>();
  wreck.totalHitPoints = kHitPoints;
  wreck.lingering = kSecondsAsAWreck;
  wreck.onBroken.Bind(car.Get<CarDriver>(), &Component::SetEnabled, false);
  wreck.onBroken.Bind(car.Get<CarController>(), &CarController::KillEngine);
  // A wreck stops where it is, and rolls on over nobody.
  wreck.onBroken.Bind(car.Get<CarController>(),
                      [](CarController& engine) { engine.controls.brake = 1; });
  wreck.onBroken.Bind(siren, &Object::SetActive, false);
  wreck.onBroken.Bind(car.Child("Chassis"), [](Object& chassis) {
    // Only what hangs under the chassis is darkened, so the blaze, a child of the car itself,
    // keeps its colours.
    for (const Ref<Renderer>& part : chassis.GetAllInChildren<Renderer>()) {
      part->Tint(palette::kAsphalt.Shaded(0.8f));
    }
  });
  wreck.onBroken.Bind(driver, &Object::SetActive, false);
  wreck.onBroken.Bind(fire, &Object::SetActive, true);

  auto& health = car.Add<ObjectManager>();
  health.hp = kHitPoints;
  health.destructible = wreck;
  health.destructAction.Bind(health, &ObjectManager::PoliceCarKill);
}

}  // namespace

// CarDriver goes on before MakeWreckable, which fetches it. C++ leaves open whether the siren or
// the driver is built first, but neither uses the other.
void BuildPoliceCar(Object& root) {
  const CarStyle style = CarStyle::Police();
  BuildCar(root, style);
  root.SetTag("PoliceCar");
  root.Add<CarDriver>();
  root.Add<MeleeWeapon>().damage = 15;
  MakeWreckable(root, AddSiren(root, style.roofHeight), AddDriver(root, style));
}
