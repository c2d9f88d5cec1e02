/*
 * Checks what explosions, projectiles and ammunition do in an Arena. Detonate and Launch set off a
 * blast or a shot, the tests let simulated time run, and the results are read as hit points,
 * positions and counts. The player's hit points are the shared StatusManager::hp, while NPCs and
 * props carry their own.
 */
#include "combat/explosions/explosion.h"
#include "combat/explosions/vibration.h"
#include "combat/guns/aim_handler.h"
#include "combat/guns/projectile.h"
#include "combat/props/object_manager.h"
#include "platform/kits/destructible/destructible.h"
#include "platform/physics/physics.h"
#include "player/stats/status_manager.h"
#include "tests/support/arena.h"

namespace {

class Blasts : public Arena {
 protected:
  void Detonate(Vec3 place, bool playerDamage) {
    Object& object = Object::Create("Blast");
    object.SetPosition(place);
    auto& blast = object.Add<Explosion>();
    blast.explosionRadius = 3;
    blast.playerDamage = playerDamage;
    // The blast needs frames to act, so its damage has been dealt when this returns.
    Frames(3);
  }

  /// Weightless, a metre up, and flying along +Z at 10 metres a second.
  template <class Shot>
  Shot& Launch(Vec3 from) {
    Object& object = Object::Create("Shot");
    object.SetPosition(from + kUp);
    object.Add<SphereCollider>(0.1f);
    object.Add<RigidBody>().useGravity = false;
    Shot& shot = object.Add<Shot>();
    shot.initialForce = 0;
    // No frame has passed yet, so the caller can still set the type, damage or lifetime before the
    // shot flies.
    return shot;
  }
};

TEST_F(Blasts, DamageFallsWithDistanceStaysFiniteAndMaySpareThePlayer) {
  NpcBehaviour& near = AddNpc({0, 0, 2});
  NpcBehaviour& far = AddNpc({0, 0, 9});
  // Two metres from the NPC costs 5 points. The player at the origin is about 2.8 metres away,
  // inside the radius of 3, and is spared by the flag.
  Detonate(near.Owner().Position() + kRight * 2.0f, false);
  EXPECT_NEAR(near.Record().hp, 95, 0.1f);
  EXPECT_EQ(far.Record().hp, 100);
  EXPECT_EQ(StatusManager::hp.Value(), 100);

  // At distance zero the loss is 100. Starting from 500 makes that visible, where 100 points would
  // just end at zero.
  far.Record().hp = 500;
  Detonate(far.Owner().Position(), false);
  EXPECT_FLOAT_EQ(far.Record().hp, 400);
  Detonate(kRight * -2.0f, true);
  EXPECT_NEAR(StatusManager::hp.Value(), 95, 0.1f);
}

TEST_F(Blasts, APropOfSeveralCollidersIsHurtOnceShakenAndComesToRest) {
  Object& crate = Put("Breakable/Crate", {10, 0, 0});
  // The lid is a second collider in the same blast; counted for itself, it would raise the loss of
  // 5 checked below.
  crate.AddChild("Lid", kUp).Add<BoxCollider>(Vec3(0.2f)).Owner().SetLayer(Layer::Object);
  const float full = crate.Get<ObjectManager>()->hp;
  Detonate({12, 0, 0}, false);
  EXPECT_NEAR(crate.Get<ObjectManager>()->hp, full - 5, 0.1f);

  const Object& model = crate.GetInChildren<Vibration>()->Owner();
  EXPECT_TRUE(WaitUntil([&] { return Length(model.LocalPosition()) > 0.01f; }, 0.3f));
  Wait(2);
  // Exactly zero, so that repeated shaking cannot shift the model bit by bit.
  EXPECT_EQ(model.LocalPosition(), Vec3());
}

TEST_F(Blasts, OnlyAClusterBombScattersAndIntoOneMoreThanItsNumber) {
  Object& piece = Object::Create("Piece");
  piece.SetTag("Piece");
  // The template carries the tag too and is counted: a standard shot leaves it alone, and a
  // cluster bomb adds seven copies.
  for (const auto& [type, pieces] :
       {std::pair(ProjectileType::Standard, 1u), {ProjectileType::ClusterBomb, 8u}}) {
    auto& shot = Launch<ProjectileB>({10, 0, 0});
    shot.projectileType = type;
    shot.clusterBomb = piece;
    shot.lifetime = 0.2f;
    Wait(0.5f);
    EXPECT_EQ(Object::FindAllWithTag("Piece").size(), pieces);
  }
}

TEST_F(Blasts, ASeekerTurnsToWhatIsMostNearlyAheadAndHurtsByItsTouch) {
  // Seen from the shot, this one is about 14 degrees off its course and 12 metres away, the other
  // 76 degrees off and only 4 metres away. The angle decides, not the distance.
  NpcBehaviour& ahead = AddNpc({13, 0, 12});
  NpcBehaviour& aside = AddNpc({6, 0, 1});
  for (NpcBehaviour* npc : {&ahead, &aside}) npc->Owner().AddChild("Mark", kUp).SetTag("Enemy");
  auto& seeker = Launch<ProjectileB>({10, 0, 0});
  seeker.projectileType = ProjectileType::Seeker;
  seeker.seekRate = 6;
  seeker.damage = 30;
  Wait(2);
  EXPECT_EQ(ahead.Record().hp, 70);
  EXPECT_EQ(aside.Record().hp, 100);
}

TEST_F(Blasts, AmmunitionGoesToTheCounterOfItsKindOnly) {
  AimHandler& aim = *player->Get<AimHandler>();
  aim.RefillAmmo(100, "RifleBullet");
  aim.RefillAmmo(10, "RocketLauncherBullet");
  aim.RefillAmmo(5, "ShotGun");
  EXPECT_EQ(std::tuple(aim.ammoRifle, aim.ammoRocket, aim.ammoShotGun),
            std::tuple(1100, 310, 1000));
}

}  // namespace
