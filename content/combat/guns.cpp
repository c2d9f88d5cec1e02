/*
 * Turns items into guns from one table and registers the objects that those guns fire. FitAsGun
 * picks a row of kGuns and points the GunWeapon at templates which RegisterAmmunition puts under
 * the "Ammunition/" prefix, so the names must agree on both sides. Rockets form a chain: Rocket
 * refers to RocketBlast and to Seeker as its cluster, and Seeker refers to SeekerBlast.
 * DressCrosshair stands apart and draws the sights for the HUD.
 */
#include "content/combat/guns.h"

#include "combat/explosions/explosion.h"
#include "combat/guns/gun_weapon.h"
#include "combat/guns/projectile.h"
#include "content/combat/effects.h"
#include "content/items/item_shapes.h"
#include "content/modelling/primitives.h"
#include "content/palette.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/kits/crosshair/crosshair.h"
#include "platform/kits/gunman/gunman_bullet.h"
#include "platform/physics/physics.h"
#include "platform/render/drawing.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/ui/graphic.h"
#include "player/items/item.h"

namespace {

using WeaponType = GunWeapon::WeaponType;

struct GunModel {
  std::string_view itemId;
  const char* weaponName;
  WeaponType type;
  float damage;
  float fireRate;
  float range;
  const char* sound;
  int sight;
};

// The RocketLauncher's row carries damage 0, and its harm is set on the blasts instead: 220 for
// RocketBlast and 40 for SeekerBlast.
constexpr GunModel kGuns[] = {
    {"M4", "Rifle", WeaponType::Raycast, 18, 0.11f, 60, "GUN_FIRE", 0},
    {"ShotGun", "ShotGun", WeaponType::Raycast, 90, 0.55f, 22, "SHOTGUN_FIRE", 1},
    {"RocketLauncher", "RocketLauncher", WeaponType::Projectile, 0, 0.6f, 60, "HIT_TAIHOU", 0},
    {"BeamGun", "BeamGun", WeaponType::Beam, 3, 0.1f, 40, "", 0},
};

Ref<Object> Ammunition(const std::string& name) { return Assets::Template("Ammunition/" + name); }

void Register(const std::string& name, std::function<void(Object&)> build) {
  Assets::RegisterObject("Ammunition/" + name, std::move(build));
}

/// Turns a piece of a cluster away from what its shell has hit, and skywards.
class Bomblet : public Component {
 public:
  // The old backward direction is taken before SetForward changes the facing, and the move still
  // uses it. Up counts in full against 0.3 of backward, and the random flat part keeps the pieces
  // of one cluster from all leaving the same way.
  void OnWake() override {
    const Vec3 back = Flat(-Owner().Forward());
    Owner().SetForward(back * 0.3f + kUp + Flat(Random::InsideSphere()));
    Owner().Move(back * 0.4f + kUp * 0.3f);
  }
};

// Fireball, force and sound range all follow from the radius: 4.5 gives 1.8, 31.5 and 90.
void BuildBlast(Object& object, float radius, float damage) {
  AddFireball(object, radius * 0.4f);
  auto& blast = object.Add<Explosion>();
  blast.explosionRadius = radius;
  blast.explosionForce = radius * 7;
  blast.damage = damage;
  blast.cameraShakeViolence = kGentleShake;

  auto& bang = object.Add<AudioSource>();
  bang.clip = SoundNamed("HIT_EXPLOSION");
  bang.playOnEnable = true;
  bang.range = radius * 20;
  LimitLife(object, 2);
}

/// It flies by its own speed, past the player and past others of its kind.
template <class Shot>
Shot& BuildMissile(Object& object, float scale, float speed, const std::string& blast) {
  object.SetLayer(Layer::IgnoreRaycast);
  object.Add<MeshRenderer>(arms::Rocket().Scaled(scale).ToMesh(), Material::Make(Shader::kScenery));
  // The missile is itself on IgnoreRaycast, so excluding that layer is what lets two of them pass
  // through each other.
  object.Add<SphereCollider>(0.12f * scale).excludeLayers = {Layer::Player, Layer::IgnoreRaycast,
                                                             Layer::Roof};
  auto& body = object.Add<RigidBody>();
  body.useGravity = false;
  // A rocket at speed 22 covers about 0.37 in a sixtieth of a second, more than its collider's
  // width of 0.24, so without continuous detection it could skip through something thin.
  body.continuous = true;
  AddSmokeTrail(object);

  Shot& shot = object.Add<Shot>();
  shot.initialForce = 0;
  shot.speed = speed;
  shot.explosion = Ammunition(blast);
  return shot;
}

// Speed 22 for a lifetime of 3 carries it about 66 units, a little beyond the range of 60 in its
// kGuns row.
void BuildRocket(Object& object) {
  auto& rocket = BuildMissile<Projectile>(object, 1, 22, "RocketBlast");
  rocket.lifetime = 3;
  rocket.clusterBomb = Ammunition("Seeker");
  rocket.clusterBombNum = 2;
}

void BuildSeeker(Object& object) {
  object.Add<Bomblet>();
  auto& seeker = BuildMissile<ProjectileB>(object, 0.55f, 8, "SeekerBlast");
  seeker.projectileType = ProjectileType::Seeker;
  seeker.seekTag = "Yakuza";
  seeker.seekRate = 3;
  seeker.damage = 20;
  seeker.lifetime = 1.6f;
}

void BuildEnemyBullet(Object& object) {
  // The capsule runs from 0.25 behind the origin up to it, so the object's position is at the
  // front end of the streak.
  const Shape streak = shape::Capsule({0, 0, -0.25f}, {}, 0.025f, palette::kYellow, 5);
  object.Add<MeshRenderer>(streak.ToMesh(), Material::Make(Shader::kUnlit)).castsShadow = false;
  object.Add<GunmanBullet>();
}

LineRenderer& AddLaserPointer(Object& gun) {
  auto& laser = AddDisabled<LineRenderer>(gun.AddChild("Laser"));
  laser.SetMaterial(BeamMaterial());
  laser.startColor = laser.endColor = palette::kRed;
  laser.startWidth = 0.015f;
  laser.endWidth = 0.12f;
  return laser;
}

/// White on a dark rim, to stand out against anything.
std::shared_ptr<Sprite> DrawSight(const Path& marks) {
  // Moving the origin to the middle lets marks be given around zero, and they must stay within 64
  // of it. The ring of radius 54 reaches 59 with half its dark stroke. That stroke goes first, so
  // the white one leaves a rim of 2.5 on either side.
  Drawing canvas(128, 128);
  canvas.Translate({64, 64});
  canvas.Stroke(marks, palette::kInk.WithAlpha(0.7f), 10).Stroke(marks, palette::kWhite, 5);
  canvas.Fill(Path::Circle({}, 6), palette::kWhite).Fill(Path::Circle({}, 4), palette::kRed);
  return std::make_shared<Sprite>(Sprite{canvas.ToTexture()});
}

}  // namespace

void RegisterAmmunition() {
  Register("Flash", [](Object& object) {
    AddMuzzleFlash(object, 0.45f);
    object.Add<GunParticle>();
  });
  for (const auto& [name, size] : {std::pair("RiflePuff", 0.14f), {"ShotGunPuff", 0.3f}}) {
    // The size is captured by value, because the builder is kept after the loop has moved on.
    Register(name, [size](Object& object) {
      AddRicochet(object, size);
      LimitLife(object, 0.5f);
    });
  }
  Register("RocketBlast", [](Object& object) { BuildBlast(object, 4.5f, 220); });
  Register("SeekerBlast", [](Object& object) { BuildBlast(object, 2, 40); });
  Register("Rocket", BuildRocket);
  Register("Seeker", BuildSeeker);
  Assets::RegisterObject(kEnemyBulletKey, BuildEnemyBullet);
}

// `itemId` must be in kGuns, since the result of the search is dereferenced directly.
void FitAsGun(Item& item, std::string_view itemId, Object& muzzle) {
  const GunModel& model = *std::ranges::find(kGuns, itemId, &GunModel::itemId);
  auto& gun = item.Owner().Add<GunWeapon>();
  item.gunWeapon = gun;
  gun.weaponName = model.weaponName;
  gun.weaponType = model.type;
  gun.damage = model.damage;
  gun.fireRate = model.fireRate;
  gun.rayRange = model.range;
  gun.fireSoundName = model.sound;
  gun.crossType = model.sight;
  gun.muzzle = gun.firePoint = muzzle;
  gun.muzzleFire = Ammunition("Flash");

  // The puff's name is built from weaponName, not from the item's id: "M4" has the name "Rifle"
  // and so gets "RiflePuff". A new Raycast gun needs a puff registered to match. The last branch
  // takes whatever is neither Raycast nor Projectile, which in kGuns is the Beam gun.
  if (model.type == WeaponType::Raycast) {
    gun.autoFire = true;
    gun.hitExpolosion = Ammunition(gun.weaponName + "Puff");
  } else if (model.type == WeaponType::Projectile) {
    gun.bullet = Ammunition("Rocket");
    gun.raserPointer = AddLaserPointer(item.Owner());
    // A projectile starts five of the muzzle's units ahead, which must be short of any wall.
    muzzle.SetLocalScale(Vec3(0.02f));
  } else {
    gun.fireSound = SoundNamed("Beam");
  }
}

void DressCrosshair(Object& crossHair) {
  Path ticks;
  for (const Vec2 way : {Vec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
    ticks.MoveTo(way * 24.0f).LineTo(way * 50.0f);
  }
  auto& sight = crossHair.Add<Crosshair>();
  // The ticks come first, and front() below makes them the sprite shown at the start.
  sight.styles = {DrawSight(ticks), DrawSight(Path::Circle({}, 54))};
  crossHair.Add<Image>().sprite = sight.styles.front();
}
