/*
 * Works out relations, limits and lookups for the stats of people and for what they feel for one
 * another. Each NpcData holds a list of LikeData keyed by the other person's pid; LikeFor reaches
 * into that list and adds entries on demand, while Find searches a list of whole records.
 */
#include "foundation/records/npc_data.h"

#include <algorithm>

#include "combat/melee/attack_handler.h"
#include "combat/melee/melee_weapon.h"
#include "foundation/text/text_localizer.h"
#include "foundation/util/saturating.h"

// Each bound belongs to the higher grade: 30 is FRIEND, 29.9 still ACQUAINTANCE, and negative
// values are OTHERS.
LikeData::Relation LikeData::RelationChange(float like) {
  if (like >= 80) return Relation::BEST_FRIEND;
  if (like >= 30) return Relation::FRIEND;
  if (like >= 10) return Relation::ACQUAINTANCE;
  return Relation::OTHERS;
}

std::string LikeData::RelationValue(Relation relation) {
  switch (relation) {
    case Relation::OTHERS:
      return TextLocalizer::textSet("他人", "Others");
    case Relation::ACQUAINTANCE:
      return TextLocalizer::textSet("知り合い", "Acquaintance");
    case Relation::FRIEND:
      return TextLocalizer::textSet("友達", "Friend");
    case Relation::BEST_FRIEND:
      return TextLocalizer::textSet("マブダチ", "Best Friend");
    case Relation::LOVER:
      return TextLocalizer::textSet("恋人", "Lover");
  }
  return "他人";
}

void LikeData::LimitValue() { like = std::min(like, 100.0f); }

int LikeData::LikeAsc(const LikeData* a, const LikeData* b) {
  // With one entry absent, the difference of the two bools gives -1 or 1; with both absent, 0.
  if (!a || !b) return (a != nullptr) - (b != nullptr);
  return (a->like > b->like) - (a->like < b->like);
}

std::shared_ptr<NpcData> NpcData::Find(int pid, const List& among) {
  const auto found = std::ranges::find(among, pid, &NpcData::pid);
  return found == among.end() ? nullptr : *found;
}

void NpcData::SetDmage(const NpcData& npcData, AttackHandler& attackHandler) {
  const auto arm = [](const Ref<MeleeWeapon>& limb, float damage) {
    if (limb) limb->damage = damage;
  };
  arm(attackHandler.meleeWeaponLeg, npcData.legStrength);
  arm(attackHandler.meleeWeaponLeftArm, npcData.strength);
  arm(attackHandler.meleeWeaponRightArm, npcData.strength);
}

float NpcData::MaxHpOf(float vitality) {
  return SaturatingMultiply(vitality, static_cast<float>(vh));
}

void NpcData::LimitValue() {
  // std::clamp would not do here, as its behaviour is undefined when the maximum is below 0.
  hp = hp > maxHp ? maxHp : std::max(hp, 0.0f);
  stamina = stamina > maxStamina ? maxStamina : std::max(stamina, 0.0f);
}

std::string NpcData::LocalName() const { return TextLocalizer::textSet(name, nameEng); }

LikeData& NpcData::LikeFor(int otherPid) {
  const auto found = std::ranges::find(likeData, otherPid, &LikeData::pid);
  if (found != likeData.end()) return **found;
  // Entries live on the heap, so the returned reference survives later growth of the list.
  return *likeData.emplace_back(std::make_shared<LikeData>(LikeData{.pid = otherPid}));
}
