/*
 * Builds one NPC template under the loader's object for each shopkeeper, teacher and student of
 * the roster. The shared step fills in the record and the looks and appends the template to the
 * loader's list; the step for each trade then sets clothes, time table and extras on the reference
 * it gets back. Pids are counted up in roster order, and stats, clothes and bags follow from them.
 */
#include "content/cast/cast.h"
#include "content/cast/roster.h"
#include "content/items/items.h"
#include "content/screens/shop_panel.h"
#include "foundation/records/npc_data.h"
#include "interface/shop/shop_manager.h"
#include "npc/population/npc_data_load.h"
#include "npc/routes/salon.h"
#include "platform/assets/assets.h"
#include "platform/core/random.h"

namespace {

/// Stats follow from the pid, so they are the same in every game. The brave are the stronger.
NpcData RecordOf(const cast::Person& person, int pid, NpcData::NpcType type) {
  // The initialisers below draw in the order in which they are written, so a roll added or moved
  // changes the later stats of the whole cast.
  RandomSource dice(pid);
  const auto roll = [&](int least, int most) {
    return static_cast<float>(dice.Between(least, most + 1));
  };
  // Added once to each strength and twice to vitality: a brave person rolls 12 to 20 and gets 20
  // to 28.
  const float brawn = person.brave ? 4 : 0;
  // The same draw is worth five times as much to an earner: a 3 gives 1500, but 300 to a student.
  const bool earns = type != NpcData::NpcType::STUDENT;
  return {.pid = pid,
          .name = person.name,
          .nameEng = person.nameEng,
          .sex = cast::IsWoman(person) ? NpcData::Sex::FEMALE : NpcData::Sex::MALE,
          .money = dice.Between(3, 20) * (earns ? 500 : 100),
          .repute = roll(0, 60),
          .vitality = roll(12, 20) + 2 * brawn,
          .intelligence = roll(30, 80) + (type == NpcData::NpcType::TEACHER ? 30 : 0),
          .strength = roll(3, 7) + brawn,
          .legStrength = roll(4, 9) + brawn,
          .maxStamina = roll(8, 14) * 10,
          .npcType = type};
}

NpcManager& AddTemplate(NpcDataLoad& loader, const cast::Person& person, int pid,
                        NpcData::NpcType type, plan::Spot start) {
  auto& npc =
      loader.Owner().AddChild(person.nameEng, start.position, start.Rotation()).Add<NpcManager>();
  npc.npcData = std::make_shared<NpcData>(RecordOf(person, pid, type));
  npc.npcModelKey = person.model;
  npc.actionType = person.brave ? NpcManager::ActionType::ATTACK : NpcManager::ActionType::ESCAPE;
  npc.hairOP = person.hairstyle;
  npc.hairColor = Color::Hex(person.hairColor);
  npc.eye = person.eyes;
  npc.glasses = person.glasses;
  npc.skirtLong = 1;
  npc.vrmFace = person.eyes % 4;
  npc.vrmCloth = pid % 4;
  npc.followSpeed = 4;
  loader.npcManager.push_back(npc);
  return npc;
}

// Reads `npcModelKey`, so AddTemplate must have set it. A second call replaces both the mesh and
// the material, which the shrine and the coach rely on.
void Dress(NpcManager& npc, Uniform uniform, int material) {
  npc.mesh = UniformMesh(cast::CharaTypeOf(npc.npcModelKey), uniform);
  npc.uniform = material;
}

void AddShopkeeper(NpcDataLoad& loader, const cast::Shopkeeper& keeper, int pid) {
  const std::vector<std::string> articles = cast::ArticlesOf(keeper.shop);
  // A clerk claims the player's attention from two metres off, which only suits one who sells.
  const auto type = articles.empty() ? NpcData::NpcType::CIVILIAN : NpcData::NpcType::CLERK;
  NpcManager& npc = AddTemplate(loader, keeper.person, pid, type, keeper.post);
  Dress(npc, Uniform::kWork, IndexOf(keeper.wear));
  if (keeper.shop == cast::kShrine) Dress(npc, Uniform::kShrine, 0);
  // The salon's keeper gets a handler of its own in place of the time table for shop hours.
  if (keeper.shop == cast::kHairSalon) {
    npc.Owner().Add<SalonHandler>();
  } else {
    npc.timeTableName = cast::kShopHours;
  }
  // A keeper with nothing to sell gets no ShopManager and, from the test above, stays a civilian.
  if (articles.empty()) return;

  auto& shop = npc.Owner().Add<ShopManager>();
  shop.itemId = articles;
  shop.cell = Assets::Template(kShopCell);
  shop.greeting = keeper.greeting;
  shop.greetingEng = keeper.greetingEng;
}

void AddTeacher(NpcDataLoad& loader, const cast::Person& person, int pid) {
  NpcManager& npc =
      AddTemplate(loader, person, pid, NpcData::NpcType::TEACHER, cast::MorningSpot(pid));
  npc.timeTableName = cast::kStaffHours;
  // Suits come in three materials, shared out by pid; the coach's is overwritten on the next line.
  Dress(npc, Uniform::kSuit, pid % 3);
  if (pid == cast::kCoach) Dress(npc, Uniform::kGym, 1);
}

void AddStudent(NpcDataLoad& loader, const cast::Student& student, int pid) {
  NpcManager& npc =
      AddTemplate(loader, student.person, pid, NpcData::NpcType::STUDENT, cast::MorningSpot(pid));
  npc.timeTableName = cast::TimeTableOf(student);
  npc.seasonClothSet = true;
  // Replaces the 1 from AddTemplate: an even pid gives 1, an odd one 2.
  npc.skirtLong = pid % 2 + 1;
  npc.requiredNpc = pid == cast::kFirstStudent;  // the phone's speed dial calls her
  if (student.club == cast::Club::kTrack) npc.npcData->hungry = 97;  // a few laps from saying so
  // Those who run or swim after class would take their bags along.
  if (student.club == cast::Club::kTrack || student.club == cast::Club::kSwimming) return;
  // Bags with an even number go on the left shoulder, those with an odd one on the right.
  const int bag = pid % kSchoolBagCount;
  (bag % 2 == 0 ? npc.pickupShoulderL : npc.pickupShoulderR) = Assets::Template(SchoolBagKey(bag));
}

}  // namespace

// A pid is a person's place in the roster counted from the first of the group. AddDailyLife counts
// the same way, so both must go through the lists in the same order, or people would get each
// other's days.
void AddCastTemplates(NpcDataLoad& loader) {
  // Shops open first, and the teachers are at college before their classes.
  for (int pid = cast::kFirstShopkeeper; const auto& keeper : cast::Shopkeepers()) {
    AddShopkeeper(loader, keeper, pid++);
  }
  for (int pid = cast::kFirstTeacher; const auto& teacher : cast::Teachers()) {
    AddTeacher(loader, teacher, pid++);
  }
  for (int pid = cast::kFirstStudent; const auto& student : cast::Students()) {
    AddStudent(loader, student, pid++);
  }
}
