#pragma once

#include "platform/scene/object.h"

class LineRenderer;
class ParticleSystem;
struct AudioClip;

/// Describes a gun.
class GunWeapon : public Component {
 public:
  enum class WeaponType { Projectile, Raycast, Beam };

  /// A raycast gun fires only with this set, a projectile gun only without.
  bool autoFire = false;
  /// "Rifle", "RocketLauncher" and "ShotGun" use ammunition.
  std::string weaponName;
  WeaponType weaponType = WeaponType::Projectile;
  /// Of one raycast hit, or of one frame of the beam.
  float damage = 1;
  /// Where the beam starts.
  Ref<Object> firePoint;
  Ref<Object> muzzle;
  float rayRange = 1000;
  float fireRate = 0.1f;  // seconds between shots
  // Templates.
  Ref<Object> muzzleFire;
  Ref<Object> bullet;
  Ref<Object> hitExpolosion;
  /// The crosshair's style.
  int crossType = 0;
  std::string fireSoundName;
  /// The beam's hum.
  std::shared_ptr<AudioClip> fireSound;
  Ref<LineRenderer> raserPointer;
};

/// Switches a muzzle flash off when its particles have stopped, ready for the next shot.
class GunParticle : public Component {
 public:
  Ref<ParticleSystem> particle;

  void OnStart() override;
  void OnFrame() override;
};
