/*
 * Runs the player's gun from aiming to impact. OnAfterFrame advances the fire timer and sets the
 * muzzle ray, then hands a beam gun to StepBeam and the others to PullTrigger, which decides when
 * Fire may run. Fire spends ammunition, plays the effects and either casts a ray from the camera
 * or launches a projectile from the muzzle. Firing, refills and the HUD text reach the same
 * counters through CounterOf. Companions are found on the first enable, before the HUD is touched.
 */
#include "combat/guns/aim_handler.h"

#include "avatar/look/dot.h"
#include "combat/damage/damage_handler.h"
#include "combat/guns/gun_weapon.h"
#include "foundation/loading/main_object.h"
#include "foundation/sound/sound.h"
#include "foundation/util/saturating.h"
#include "interface/hud/ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/kits/crosshair/crosshair.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/graphic.h"
#include "player/actions/action_handler.h"

namespace {

using WeaponType = GunWeapon::WeaponType;

constexpr float kShotPower = 5;

}  // namespace

void AimHandler::FindCompanions() {
  actionHandler = Get<ActionHandler>();
  audioSource = Get<AudioSource>();
  crossHair = Manager<UIManager>()->crossHair;
  ammo = Manager<UIManager>()->ammo;
  m_Camera = Camera::Main();
  FindPools();
}

void AimHandler::OnEnabled() {
  if (!std::exchange(init, true)) FindCompanions();
  crossHair->SetActive(!gun || gun->weaponType == WeaponType::Raycast);
  ammo->SetEnabled(true);
  if (actionHandler->dot) actionHandler->dot->SetEnabled(false);
}

void AimHandler::OnDisabled() {
  if (crossHair) crossHair->SetActive(false);
  if (ammo) ammo->SetEnabled(false);
  if (gun && gun->raserPointer) gun->raserPointer->SetEnabled(false);
  RemoveBeam();
}

// Returns a pointer so that callers can change the count in place; null makes Fire skip both the
// check and the decrement.
int* AimHandler::CounterOf(std::string_view gunName) {
  if (gunName == "Rifle") return &ammoRifle;
  if (gunName == "RocketLauncher") return &ammoRocket;
  return gunName == "ShotGun" ? &ammoShotGun : nullptr;
}

void AimHandler::InitAmmo() {
  if (gun && gun->weaponType != WeaponType::Beam) ShowAmmo();
}

void AimHandler::ShowAmmo() {
  if (const int* counter = CounterOf(gun->weaponName)) ammoNum = *counter;
  ammo->text = fmt::format("Ammo/{}", ammoNum);
}

void AimHandler::RefillAmmo(int num, const std::string& itemId) {
  constexpr std::string_view kSuffix = "Bullet";
  // An id such as RifleBullet loses its suffix to give the gun name Rifle; an id without the
  // suffix raises no counter.
  if (itemId.ends_with(kSuffix)) {
    int* counter = CounterOf(itemId.substr(0, itemId.size() - kSuffix.size()));
    if (counter) Raise(*counter, num);
  }
  InitAmmo();
}

void AimHandler::OnAfterFrame() {
  const bool aiming = gun && isStrafing;
  if (!aiming || gun->weaponType != WeaponType::Beam) RemoveBeam();
  if (gun && gun->raserPointer) gun->raserPointer->SetEnabled(aiming);
  if (!aiming) {
    currentTime = 0;
    // A trigger held while the gun is lowered stays spent, so a semi-automatic does not fire again
    // on re-aiming until X is let go.
    isShoot = isShoot && TouchControls::Held("X");
    return;
  }

  // The timer starts from 0 when aiming begins, so the first shot waits one full `fireRate`.
  currentTime = std::min(currentTime + Time::Delta(), gun->fireRate);
  ray = {gun->muzzle->Position(), gun->muzzle->Forward()};
  // The pointer is drawn at full range before the trigger is handled, because FireProjectile may
  // then move its end to the goal.
  if (gun->raserPointer) gun->raserPointer->points = {ray.origin, ray.At(gun->rayRange)};
  if (gun->weaponType == WeaponType::Beam) return StepBeam();
  PullTrigger();
}

void AimHandler::PullTrigger() {
  const bool held = TouchControls::Held("X");
  if (!held) isShoot = false;
  if (!held || currentTime < gun->fireRate) return;

  // `isShoot` is set only once the timer is ready, so a semi-automatic press that comes early
  // still fires after the wait if it is held.
  if (gun->weaponType == WeaponType::Raycast) {
    if (gun->autoFire) Fire();
  } else if (!gun->autoFire && !std::exchange(isShoot, true)) {
    Fire();
  }
}

void AimHandler::Fire() {
  if (int* counter = CounterOf(gun->weaponName)) {
    if (*counter <= 0) return;
    --*counter;
  }
  ShowAmmo();
  currentTime = 0;
  if (gun->muzzleFire) MuzzlePool();
  Sound::PlaySe(gun->fireSoundName, 0);
  if (gun->weaponType == WeaponType::Raycast) FireRay();
  if (gun->weaponType == WeaponType::Projectile) FireProjectile();
}

float AimHandler::NextSpread() {
  const float recovered = Lerp(currentAccuracy, accuracy, accuracyRecoverRate * Time::Delta());
  currentAccuracy = std::max(0.0f, recovered - accuracyDropPerShot);
  // An accuracy of 80 that drops by 1 gives 79 and a spread of 0.021; an accuracy of 0 gives the
  // widest, 0.1.
  return (100 - currentAccuracy) / 1000;
}

void AimHandler::FireRay() {
  if (const Ref<Crosshair> sight = crossHair->Get<Crosshair>()) sight->Shot();
  const float s = NextSpread();
  const Vec3 error{Random::Between(-s, s), Random::Between(-s, s), Random::Between(-s, s)};
  // The ray starts at the camera, not at the muzzle, and skips the player's own object.
  const Object& eye = m_Camera->Owner();
  const auto rayHit = Physics::Raycast({eye.Position(), eye.Forward() + error}, gun->rayRange,
                                       QueryFilter(targetLayer).Ignoring(Owner()));
  if (!rayHit) return;

  const Object& struck = rayHit->Other();
  // A hole would be left hanging in the air by anything that moves.
  if (struck.HasTag("Untagged") && struck.GetLayer() == Layer::Default) BulletHole(*rayHit);
  if (gun->hitExpolosion) gun->hitExpolosion->Copy(rayHit->point, {});
  if (const Ref<DamageHandler> receiver = struck.GetInParents<DamageHandler>()) {
    receiver->AimDamage(kShotPower, rayHit->point, gun->damage);
  }
}

void AimHandler::FireProjectile() {
  constexpr size_t kMostHits = 5;
  const Vec3 start = gun->muzzle->PointToWorld({0, 0, 5});
  const std::vector<RayHit> raycastHits = Physics::RaycastAll(ray, gun->rayRange, layerMask);
  const size_t counted = std::min(raycastHits.size(), kMostHits);
  // Up to five hits count: with three the third is the goal, with seven the fifth, and with none
  // the end of the range.
  const Vec3 goal = counted > 0 ? raycastHits[counted - 1].point : ray.At(gun->rayRange);
  gun->bullet->Copy(start, LookRotation(goal - start));
  if (gun->raserPointer) gun->raserPointer->points.back() = goal;
}

void AimHandler::MuzzlePool() {
  // GunParticle switches spent flashes off, which makes them reusable here; any inactive child of
  // the muzzle is taken for one.
  for (Object* flash : gun->muzzle->Children()) {
    if (!flash->ActiveSelf()) return flash->SetActive(true);
  }
  gun->muzzleFire->CopyUnder(*gun->muzzle).SetLocalPose({}, {});
}

void AimHandler::BulletHole(const RayHit& hit) { Mark(*hit.collider, hit.point, hit.normal); }
