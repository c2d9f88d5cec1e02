#pragma once

#include "combat/marks/surface_marker.h"
#include "platform/core/color.h"

class ActionHandler;
class AudioSource;
class Camera;
class GunWeapon;
class LineRenderer;
class Text;
struct RayHit;

/// The player's use of guns. It is enabled while one is in hand, and fires on "X" while the
/// animator is in an aiming state.
class AimHandler : public SurfaceMarker {
 public:
  Ref<GunWeapon> gun;
  /// Out of 100: what the spread recovers towards.
  float accuracy = 80;
  float accuracyDropPerShot = 1;
  float accuracyRecoverRate = 0.1f;  // per second
  int ammoRifle = 1000;
  int ammoRocket = 300;
  int ammoShotGun = 1000;
  /// What a raycast shot can hit.
  LayerMask targetLayer = {Layer::Default, Layer::NPC,   Layer::Ragdoll, Layer::Object,
                           Layer::Zarn,    Layer::Enemy, Layer::HitBox};
  /// The count that the HUD shows.
  int ammoNum = 0;
  /// The animator is in an aiming state.
  bool isStrafing = false;
  /// Seconds since the last shot, up to the gun's fire rate.
  float currentTime = 0;
  Ref<Object> crossHair;

  bool reflect = true;
  /// With one set, the beam bounces only off surfaces that use it.
  std::shared_ptr<Material> reflectionMaterial;
  int maxReflections = 5;
  std::string beamTypeName = "laser_beam";
  float maxBeamHeat = 1;  // seconds of firing
  bool infiniteBeam = false;
  std::shared_ptr<Material> beamMaterial;
  Color beamColor{1, 0, 0, 1};
  float startBeamWidth = 0.5f;
  float endBeamWidth = 1;
  float beamHeat = 0;
  bool coolingDown = false;
  Ref<Object> beamGO;

  /// Shows the ammunition of the gun in hand.
  void InitAmmo();
  void RefillAmmo(int num, const std::string& itemId);
  void Fire();
  void MuzzlePool();
  void BulletHole(const RayHit& hit);
  /// One frame of the beam, and one frame without it.
  void Beam();
  void StopBeam();

  void OnEnabled() override;
  void OnAfterFrame() override;
  void OnDisabled() override;

 private:
  void FindCompanions();
  /// Null for a gun that needs no ammunition.
  int* CounterOf(std::string_view gunName);
  void ShowAmmo();
  void PullTrigger();
  void FireRay();
  void FireProjectile();
  float NextSpread();

  void StepBeam();
  LineRenderer& BeamLine();
  bool Reflects(const Object& surface) const;
  void RemoveBeam();

  bool init = false;
  /// The semi-automatic trigger has fired, and has not been let go since.
  bool isShoot = false;
  float currentAccuracy = 0;
  Ray ray;
  Ref<ActionHandler> actionHandler;
  Ref<AudioSource> audioSource;
  Ref<Camera> m_Camera;
  Ref<Text> ammo;
  /// What a projectile is aimed at.
  LayerMask layerMask = {Layer::NPC, Layer::Object, Layer::Zarn, Layer::Enemy, Layer::HitBox};
};
