#pragma once

#include <memory>
#include <string>
#include <vector>

class AttackHandler;

// A record's `Fields` is its save format: these names, in this order.

/// What one person feels for another.
struct LikeData {
  enum class Relation { OTHERS, ACQUAINTANCE, FRIEND, BEST_FRIEND, LOVER };

  int pid = 0;
  float like = 0;
  Relation relation = Relation::OTHERS;

  /// Never LOVER, which comes only from asking out.
  static Relation RelationChange(float like);
  static std::string RelationValue(Relation relation);
  void LimitValue();
  /// Negative when `a` goes first. An absent entry is less than any other.
  static int LikeAsc(const LikeData* a, const LikeData* b);
  static int LikeDesc(const LikeData* a, const LikeData* b) { return LikeAsc(b, a); }

  void Fields(auto&& field) {
    field("pid", pid);
    field("like", like);
    field("relation", relation);
  }
};

/// Copies of a list share its entries.
using LikeList = std::vector<std::shared_ptr<LikeData>>;

struct PersonLike {
  int pid = 0;
  float like = 0;
};

/// The stats of an NPC or of the player.
struct NpcData {
  enum class Sex { MALE, FEMALE };
  enum class NpcType { STUDENT, TEACHER, CIVILIAN, CLERK };
  using List = std::vector<std::shared_ptr<NpcData>>;

  static constexpr const char* SAVE_DATA_NAME = "NPCData";
  /// Hit points for each point of vitality.
  static constexpr int vh = 5;
  /// The hit points that `vitality` gives, at most the largest float.
  static float MaxHpOf(float vitality);
  /// The slot's records of everybody, the player included.
  static inline List persons;

  int pid = 0;
  std::string name;
  std::string nameEng;
  std::string nickname;
  Sex sex = Sex::MALE;
  float maxHp = 0;
  float hp = 0;
  int money = 0;  // yen
  float repute = 0;
  float toilet = 0;
  float hungry = 0;
  float mood = 0;
  float vitality = 0;
  float intelligence = 0;
  float strength = 0;
  float legStrength = 0;
  float maxStamina = 0;
  float stamina = 0;
  float gunArmor = 1;  // divides gun damage
  bool sns = false;    // has exchanged contacts with the player
  NpcType npcType = NpcType::STUDENT;
  LikeList likeData;

  /// The first record with this pid; null when there is none.
  static std::shared_ptr<NpcData> Find(int pid, const List& among = persons);
  /// Gives the limbs their damage from the record's strengths.
  static void SetDmage(const NpcData& npcData, AttackHandler& attackHandler);

  /// Keeps hit points and stamina between 0 and their maximum.
  void LimitValue();
  /// The name in the system's language.
  std::string LocalName() const;
  /// "#12 " and the name.
  std::string NumberedName() const { return "#" + std::to_string(pid) + " " + LocalName(); }
  /// What this person feels for another; a stranger's entry is added when there is none.
  LikeData& LikeFor(int otherPid);

  void Fields(auto&& field) {
    field("pid", pid);
    field("name", name);
    field("nameEng", nameEng);
    field("nickname", nickname);
    field("sex", sex);
    field("maxHp", maxHp);
    field("hp", hp);
    field("money", money);
    field("repute", repute);
    field("toilet", toilet);
    field("hungry", hungry);
    field("mood", mood);
    field("vitality", vitality);
    field("intelligence", intelligence);
    field("strength", strength);
    field("legStrength", legStrength);
    field("maxStamina", maxStamina);
    field("stamina", stamina);
    field("gunArmor", gunArmor);
    field("sns", sns);
    field("npcType", npcType);
    field("likeData", likeData);
  }
};
