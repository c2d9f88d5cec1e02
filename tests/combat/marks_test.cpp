/*
 * Checks which decal pool a mark goes to and how many marks a pool keeps. Bullet holes are made
 * from hand-built hits passed to AimHandler, blood by ending a townsperson, and both are judged by
 * the pools' counts.
 */
#include "combat/guns/aim_handler.h"
#include "combat/marks/blood.h"
#include "content/combat/effects.h"
#include "foundation/records/setup_data.h"
#include "platform/kits/decals/decal_pool.h"
#include "platform/physics/physics.h"
#include "tests/support/arena.h"

namespace {

class Marks : public Arena {
 protected:
  static DecalPool& Pool(const char* name) { return *Object::Find(name)->Get<DecalPool>(); }
};

TEST_F(Marks, ASurfaceGetsItsGroupsHolesTheDefaultOnesOrNone) {
  AimHandler& aim = *player->Get<AimHandler>();
  aim.bulletHolePoolNames = {kSplatPool};
  aim.bulletHoleGroups = {{.tag = "Soft"}};
  aim.bulletHoleExceptions = {{.tag = "Glass"}};
  aim.SetEnabled(true);
  Pool(kBulletHolePool).capacity = 2;

  Collider& wall = Object::Create("Wall").Add<BoxCollider>(Vec3(1), kForward * 20.0f);
  float height = 0;
  for (const char* tag : {"Soft", "Glass", "Untagged", "Untagged", "Untagged"}) {
    wall.Owner().SetTag(tag);
    // The hits are at heights 1 to 5. Soft goes to the splat pool, Glass leaves nothing, 3 and 4
    // fill the default pool of two, and 5 takes over the mark at 3.
    aim.BulletHole({wall, kUp * ++height, -kForward});
  }
  EXPECT_EQ(Pool(kSplatPool).PlacedCount(), 1u);
  ASSERT_EQ(Pool(kBulletHolePool).PlacedCount(), 2u);
  const Object& oldest = *Pool(kBulletHolePool).Owner().Children().front();
  EXPECT_NEAR(oldest.Position().y, 5, 0.001f) << "a full pool moves its oldest";
  EXPECT_NEAR(oldest.Up().z, -1, 0.001f);
}

TEST_F(Marks, ABodyLeavesOneSplatAndOnlyWithTheBloodSetting) {
  // The setting without blood goes first, because the pools keep their marks from one round to the
  // next.
  for (const auto& [setting, splats] : {std::pair(3, 0u), {4, 1u}}) {
    SetupData::setupData.hitEffects = setting;
    AddNpc({setting * 5.0f, 0, 10}).EndBackwards();
    Wait(5);
    EXPECT_EQ(Pool(kSplatPool).PlacedCount() + Pool(kPrintPool).PlacedCount(), splats);
  }
}

}  // namespace
