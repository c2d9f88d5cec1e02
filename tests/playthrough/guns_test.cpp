/*
 * Fires the guns from one spot on the quay and checks what they hit, what they use up and when
 * they stop. The fixture starts a new game, clears the yakuza away and stands the player at
 * kFiringLine; Put places props relative to that point. The shooting tests then arm the player
 * with ArrangeWeapon, hold X and read the result from the props, the AimHandler or the ammunition
 * text on screen.
 */
#include <gtest/gtest.h>

#include "combat/guns/aim_handler.h"
#include "combat/guns/gun_weapon.h"
#include "combat/props/object_manager.h"
#include "content/cast/roster.h"
#include "content/town/town_plan.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/records/launch_app.h"
#include "interface/hud/ui_manager.h"
#include "platform/assets/assets.h"
#include "platform/kits/decals/decal_pool.h"
#include "platform/kits/destructible/destructible.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/line_renderer.h"
#include "player/items/inventory.h"
#include "player/stats/status_manager.h"
#include "tests/support/fighting.h"
#include "tests/support/playtest.h"
#include "tests/support/townspeople.h"

namespace {

/// On the quay, looking north at the first warehouse's wall.
constexpr Vec3 kFiringLine{70.5f, 0, -99};

class Guns : public testing::Test {
 protected:
  Guns() {
    ArrangeFighting();
    // Set before the new game starts; the shrine test at the end expects the beam gun to be lying
    // there and does no setup of its own.
    LaunchApp::counterAd = LaunchApp::CHECK_CNT_AD;
    game.StartNewGame();
    game.Wait(1);
    ArrangeWithout("Yakuza");
    game.ArrangePlayerAt(kFiringLine);
    game.Wait(0.5f);
  }

  // The reference is good only while the object lives, so a test that expects a prop to break
  // keeps it in a Ref, which turns false once the object is destroyed.
  Object& Put(const std::string& key, Vec3 offset) {
    return Assets::Template(key)->Copy(kFiringLine + offset, {});
  }

  /// A tall crate that nothing breaks or moves.
  ObjectManager& PutTarget(float distance) {
    Object& crate = Put("Breakable/Crate", kForward * distance);
    crate.SetLocalScale({1.4f, 2, 1});
    crate.Get<RigidBody>()->SetKinematic(true);
    // Hit points are kept in two components, and both are raised so that neither breaks the crate.
    // Tests read the loss from ObjectManager.
    crate.Get<Destructible>()->totalHitPoints = crate.Get<ObjectManager>()->hp = 100000;
    return *crate.Get<ObjectManager>();
  }

  /// The beam leaves the end of the barrel and first meets the face of what it is aimed at; from
  /// there it may bounce on.
  static void ExpectBeamFromMuzzleTo(const Object& target) {
    const Ref<AimHandler> aim = Player<AimHandler>();
    ASSERT_TRUE(aim->beamGO);
    const std::vector<Vec3>& points = aim->beamGO->Get<LineRenderer>()->points;
    ASSERT_GE(points.size(), 2u);
    EXPECT_LT(Distance(points[0], aim->gun->muzzle->Position()), 0.01f);
    const Bounds box = target.Get<Collider>()->WorldBounds();
    // Clamping gives the point of the box nearest to the beam's second point. If the box ends at x
    // 71 and the beam at 71.03, the distance is 0.03 and passes; a point inside the box gives 0.
    EXPECT_LT(Distance(glm::clamp(points[1], box.min, box.max), points[1]), 0.05f);
  }

  Playtest game;
};

TEST_F(Guns, EachGunHitsWhatItIsAimedAt) {
  ObjectManager& target = PutTarget(5);
  for (const std::string gun : {"M4", "ShotGun", "RocketLauncher", "BeamGun"}) {
    ArrangeWeapon(game, gun);
    game.LookAt(target.Owner().Position() + kUp * 1.1f);
    // The four guns share one crate, so its hit points are read afresh for each.
    const float before = target.hp;
    game.Hold("X");
    EXPECT_TRUE(game.Happens([&] { return target.hp < before; }, 3)) << gun;
    game.Frames(gun == "M4" ? 8 : 3);
    if (gun == "BeamGun") ExpectBeamFromMuzzleTo(target.Owner());
    game.Shot(gun);
    ShotFrom(gun + "_from_the_side", kFiringLine + Vec3(5, 1.6f, 0.5f),
             kFiringLine + Vec3(0, 1.1f, 2));
    game.Release("X");
    const bool hasSight = gun == "M4" || gun == "ShotGun";
    EXPECT_EQ(Manager<UIManager>()->crossHair->Active(), hasSight) << gun;
    game.Wait(2.5f);
  }
  // Full health, worked out from vitality, shows that no shot hurt the player, not even the rocket
  // that burst 5 units away.
  EXPECT_EQ(StatusManager::hp.Value(), StatusManager::vitality.Value() * NpcData::vh);
}

TEST_F(Guns, TheRifleLeavesHolesWithinItsSpreadUntilItIsEmpty) {
  Player<AimHandler>()->ammoRifle = 12;
  ArrangeWeapon(game, "M4");
  game.WaitForText("Ammo/12");
  // Straight ahead of the player, at height 2 on the front of the first warehouse.
  const Vec3 mark{kFiringLine.x, 2, plan::kWarehouses[0].front.position.z};
  game.LookAt(mark);
  game.Shot("aiming");
  game.Hold("X", 3);
  EXPECT_TRUE(game.Shows("Ammo/0"));

  const Object& holes = *Object::Find("BulletHoles");
  // One hole for each of the 12 rounds, so three seconds of holding X must empty the rifle.
  EXPECT_EQ(holes.Children().size(), 12u);
  for (const Object* hole : holes.Children()) EXPECT_LT(Distance(hole->Position(), mark), 2.5f);
  ShotFrom("bullet_holes", mark + Vec3(1, 0, -5), mark);
}

TEST_F(Guns, AnEmptyRifleFiresAgainAfterAVisitToTheMerchant) {
  Player<AimHandler>()->ammoRifle = 0;
  ArrangeWeapon(game, "M4");
  game.Hold("X", 0.5f);
  EXPECT_TRUE(Object::Find("BulletHoles")->Children().empty());

  const auto shopkeepers = cast::Shopkeepers();
  const auto merchant = std::ranges::find_if(shopkeepers, [](const cast::Shopkeeper& keeper) {
    return std::ranges::count(cast::ArticlesOf(keeper.shop), "RifleBullet") > 0;
  });
  // Townspeople are numbered, with the shopkeepers in a row: if the third one is the first to
  // stock rifle bullets, the index is kFirstShopkeeper + 2. At least one shop must stock them.
  NpcBehaviour& seller =
      WaitForTownsperson(game, cast::kFirstShopkeeper + (merchant - shopkeepers.begin()));
  game.WalkTo(Ref(seller.Owner()), 1.3f);
  game.WaitForText("(Action)Buy");
  game.Press("Action");
  game.Tap("RifleBullet");
  game.Tap("Close");
  game.WaitForText("Ammo/100");
  game.Hold("X", 0.5f);
  EXPECT_LT(Player<AimHandler>()->ammoRifle, 100);
}

TEST_F(Guns, TheLauncherFiresOnceForEachPress) {
  ArrangeWeapon(game, "RocketLauncher");
  // Holding X for three seconds must cost a single rocket; only the second press brings the count
  // from 299 to 298.
  game.Hold("X", 3);
  EXPECT_TRUE(game.Shows("Ammo/299"));
  game.Hold("X", 1);
  EXPECT_TRUE(game.Shows("Ammo/298"));
}

TEST_F(Guns, TheBeamOverheatsCoolsAndStopsWithTheGun) {
  ArrangeWeapon(game, "BeamGun");
  const Ref<AimHandler> aim = Player<AimHandler>();
  game.Hold("X");
  game.WaitUntil([&] { return aim->coolingDown; }, 1.3f, "overheating");
  EXPECT_TRUE(game.Shows("Beam:100/100"));
  game.Wait(0.3f);
  EXPECT_FALSE(aim->beamGO);
  // X has been held all along, so the beam has to return by itself once it has cooled.
  game.WaitUntil([&] { return static_cast<bool>(aim->beamGO); }, 0.4f, "the beam again");

  // A jump empties the hands.
  game.Press("Y");
  // X is still down here, so the missing beam is due to the empty hands and not to a released
  // button.
  game.Wait(0.3f);
  EXPECT_FALSE(aim->beamGO);
}

TEST_F(Guns, ADrumBlowsUpAndTakesItsNeighboursAlong) {
  const Ref<Object> drum = Put("Breakable/Drum", {0, 0, 7});
  // About 1.9 units from the first drum, with the crate 1.3 units away on the other side; neither
  // is aimed at.
  const Ref<Object> second = Put("Breakable/Drum", {-1.8f, 0, 7.5f});
  const Ref<Object> crate = Put("Breakable/Crate", {1.3f, 0, 7});
  ArrangeWeapon(game, "M4");
  game.LookAt(drum->Position() + kUp * 0.5f);
  game.Shot("drums");
  game.Hold("X");
  game.WaitUntil([&] { return !drum; }, 6, "the drum to burst");
  // Firing stops as soon as the first drum is gone, leaving the blast to break whatever still
  // stands.
  game.Release("X");
  game.Frames(4);
  game.Shot("explosion");
  game.Wait(1);
  EXPECT_FALSE(second);
  EXPECT_FALSE(crate);
}

TEST_F(Guns, TheBeamGunLiesAtTheShrineForAPlayerWhoHasEarnedIt) {
  Object& prize = game.Nearest("WEAPON_BeamGun(Clone)");
  game.ArrangePlayerNear(prize, 3);
  game.WalkTo(prize, 0.7f);
  game.WaitForText("(Action)Pickup");
  game.Press("Action");
  EXPECT_EQ(CountOwned("BeamGun"), 1);
}

}  // namespace
