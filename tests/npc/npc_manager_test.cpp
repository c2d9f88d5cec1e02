/*
 * Checks what an NPC wears and what its status page says. Both tests stand real NPCs on the
 * square, change the record or the static settings, call the manager directly and compare the
 * result.
 */
#include "foundation/records/npc_data.h"
#include "foundation/records/setup_data.h"
#include "platform/system/system.h"
#include "tests/npc/neighbourhood.h"

namespace {

using Looks = Neighbourhood;
using enum NpcManager::NpcModelKey;

TEST_F(Looks, UniformsFollowTheSettingAndTheMonth) {
  NpcManager& aoi = *AddNpc({}, 0, NPC_AOI).npcManager;
  NpcManager& satomi = *AddNpc({2, 0, 0}, 0, NPC_SATOMI).npcManager;
  NpcManager& taichi = *AddNpc({4, 0, 0}, 0, NPC_TAICHI).npcManager;
  taichi.npcData->sex = NpcData::Sex::MALE;
  // Uniform and mesh are reset to this before each case. No other case expects a 3, so finding it
  // afterwards means that SeasonCloth left the NPC's own clothes alone, as for taichi in April
  // with choice 9.
  constexpr int kOwn = 3;
  const struct {
    NpcManager& npc;
    int choice, month, uniform, mesh;
  } cases[] = {{aoi, 9, 4, 0, 0},    {taichi, 9, 4, kOwn, kOwn}, {satomi, 9, 10, 2, 0},
               {aoi, 9, 7, 0, 1},    {taichi, 9, 7, 0, 6},       {aoi, 5, 1, 0, 5},
               {satomi, 9, 9, 0, 6}, {aoi, 7, 6, 1, 9},          {satomi, 9, 2, 2, 7},
               {taichi, 7, 6, 0, 5}};
  for (const auto& [npc, choice, month, uniform, mesh] : cases) {
    SetupData::setupData.npcCloth = choice;
    System::overrides.today = Date{2025, month, 1};
    npc.uniform = npc.mesh = kOwn;
    npc.SeasonCloth(true);
    EXPECT_EQ(std::pair(npc.uniform, npc.mesh), std::pair(uniform, mesh))
        << choice << " in " << month;
  }
}

TEST_F(Looks, TheStatusPageListsTheRecord) {
  NpcBehaviour& clerk = AddNpc({});
  clerk.Record().npcType = NpcData::NpcType::CLERK;
  clerk.Record().intelligence = 10.5f;
  clerk.Record().LikeFor(256).relation = LikeData::Relation::FRIEND;
  // The id passed here is the one given to LikeFor above, which is how the page comes to end in
  // Friend.
  EXPECT_EQ(
      clerk.npcManager->OnStatus(256),
      "Name:Ann\nNickname:none\nNpcType:\nNPC ID:1 Money:0 HP:50.00\nRepute:0.00\nSex:FEMALE\n"
      "Intelligence:10.5 Strength:0 LegStrength:0\nVitality:0\nStamina:0/0\nRelation:Friend");
}

}  // namespace
