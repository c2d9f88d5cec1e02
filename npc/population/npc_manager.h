#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/object.h"

class PartsConfig;
struct NpcData;

/// One NPC's record, look and belongings. The loading scene holds one for each member of the cast
/// as a template, and the NPC's body carries a copy that shares its record.
class NpcManager : public Component {
 public:
  /// Each name is the asset key of a model.
  enum class NpcModelKey {
    NPC_AOI,
    NPC_SATOMI,
    NPC_TAICHI,
    NPC_AOI_NonSkin,
    NPC_SATOMI_NonSkin,
    NPC_TAICHI_NonSkin,
    NPC_TORU,
    NPC_YUI,
    NPC_GOROU,
  };
  /// How the NPC reacts to what it witnesses, and to being hit.
  enum class ActionType { ATTACK, ESCAPE };

  // Part numbers.
  int hair = 0;
  int uniform = 0;
  int eye = 0;
  int glasses = 0;
  int hairOP = 99;
  int mesh = 0;
  int hat_OP = 99;
  int mesh_OP = 99;
  int skirtLong = 0;
  int skinning = 99;
  int vrmCloth = 0;
  int vrmFace = 0;
  int vrmAnimeFace = 99;
  std::vector<int> option;
  Color hairColor;

  bool seasonClothSet = false;  // wears the uniform that the settings and the month call for
  bool requiredNpc = false;     // exempt from the student and teacher caps
  NpcModelKey npcModelKey = NpcModelKey::NPC_AOI;
  std::string timeTableName;
  std::shared_ptr<NpcData> npcData;
  ActionType actionType = ActionType::ATTACK;

  Ref<Object> pickupHandR;
  Ref<Object> pickupShoulderL;
  Ref<Object> pickupShoulderR;
  Ref<Object> routeItem;  // got at the last stop; it goes when the NPC next idles

  Ref<PartsConfig> partsConfig;
  float followSpeed = 3;
  float attackSpeed = 3;
  bool isPartSetting = false;  // dressed at least once

  /// Dresses the NPC by its part numbers.
  Routine NpcPartsSetting();
  void SeasonCloth(bool setup);
  /// Puts on another uniform mesh, such as gym wear, until `WearOwnClothes`.
  void WearUniform(int meshNumber);
  void WearOwnClothes();

  /// The status page, as the person with this pid sees it.
  std::string OnStatus(int relationId) const;

  void OnStart() override;
  void OnMessage(const Message& message) override;

 private:
  void ShowOutfit(bool shown);
  void StillHair();
};
