/*
 * Dresses an NPC by its part numbers and writes its status page. Dressing runs at start, if the
 * object has a PartsConfig and is not yet dressed, and again when the NpcPartsSetting message
 * arrives, as after a haircut. It is a routine, which on uniform and VRM models waits for the hair
 * to load before it stills the hair and marks the NPC as dressed. The season's choice is written
 * into the same uniform and mesh fields that the change back to own clothes reads, so both agree.
 */
#include "npc/population/npc_manager.h"

#include "avatar/network_player.h"
#include "avatar/parts/avatar_option_manager.h"
#include "avatar/parts/parts_config.h"
#include "foundation/loading/main_object.h"
#include "foundation/records/npc_data.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "foundation/text/text_localizer.h"
#include "platform/core/text.h"
#include "platform/kits/spring_bone/spring_bone.h"
#include "platform/render/renderer.h"
#include "platform/system/system.h"

namespace {

using CharaType = NetworkPlayer::CharaType;

constexpr int kBySeason = 9;
/// The clothes choice that each month stands for, from January.
constexpr std::array kChoiceOfMonth{7, 8, 0, 0, 1, 4, 4, 5, 5, 2, 3, 6};

int WinterMesh(CharaType type) {
  if (type == CharaType::AOI) return 9;
  return type == CharaType::SATOMI ? 7 : 5;
}

// A type outside these three gives an empty text, so the page shows the label alone.
std::string TypeText(NpcData::NpcType type) {
  switch (type) {
    case NpcData::NpcType::STUDENT:
      return TextLocalizer::textSet("生徒", "Student");
    case NpcData::NpcType::TEACHER:
      return TextLocalizer::textSet("先生", "Teacher");
    case NpcData::NpcType::CIVILIAN:
      return TextLocalizer::textSet("民間人", "Civilian");
    default:
      return "";
  }
}

}  // namespace

void NpcManager::OnStart() {
  partsConfig = Get<PartsConfig>();
  if (partsConfig && !isPartSetting) StartRoutine(NpcPartsSetting());
}

void NpcManager::OnMessage(const Message& message) {
  message.Route("NpcPartsSetting", this, &NpcManager::NpcPartsSetting);
}

Routine NpcManager::NpcPartsSetting() {
  PartsConfig& parts = *partsConfig;
  const NetworkPlayer& figure = *parts.networkPlayer;
  const bool loadsHair = figure.IsUniformModel() || figure.IsVrmModel();
  if (loadsHair) {
    parts.HairChange(hair, hairOP, figure.sex, hairColor);
    // These are added to what is worn, so a haircut must not put them on again.
    if (!isPartSetting) {
      parts.HatChange(hat_OP);
      parts.GlassesChange(glasses);
      parts.OptionChange(option);
    }
  }
  if (figure.IsUniformModel()) {
    // Has to run first, as it may overwrite the uniform and mesh numbers that MeshUniformChange is
    // given below.
    SeasonCloth(seasonClothSet);
    parts.EyeChange(eye);
    parts.MeshUniformChange(mesh, mesh_OP, skinning, 0, uniform);
    parts.SkinningChange(skinning);
    parts.SkirtLength(skirtLong);
  } else if (figure.IsVrmModel()) {
    parts.VrmClothChange(vrmCloth);
    if (vrmAnimeFace == kNoPart) {
      parts.VrmFaceChange(vrmFace);
    } else {
      parts.VrmAnimeFaceChange(vrmAnimeFace);
    }
  }

  while (loadsHair && parts.avatarOptionManager->hairHandle.empty()) co_await NextFrame();
  co_await EndOfFrame();  // the hat and glasses come in the same frame, after the hair
  if (MainObject::gameManager) MainObject::gameManager->SendUp("SetShaderInit", Owner());
  StillHair();
  isPartSetting = true;
}

// Stops the first spring bone found under the NPC and switches off its object's children, except
// those with a skinned renderer, which must stay active to be drawn. New hair has to exist before
// it can be stilled, hence the wait in NpcPartsSetting.
void NpcManager::StillHair() {
  const auto springs = Owner().GetInChildren<SpringBone>();
  if (!springs) return;
  springs->SetEnabled(false);
  for (Object* child : springs->Owner().Children()) {
    if (!child->Get<SkinnedRenderer>()) child->SetActive(false);
  }
}

// Turns the settings' choice, or the month's when that is 9, into uniform and mesh numbers. In May
// the table gives 1, so a female NPC gets uniform 1 and mesh 0, while a male one keeps his own
// numbers. In January it gives 7: AOI gets uniform 1 and mesh 9, SATOMI uniform 1 and mesh 7, and
// the others uniform 0 and mesh 5.
void NpcManager::SeasonCloth(bool setup) {
  if (!setup) return;
  int choice = SetupData::setupData.npcCloth;
  if (choice == kBySeason) choice = kChoiceOfMonth.at(System::Today().month - 1);
  const bool female = npcData->sex == NpcData::Sex::FEMALE;
  const CharaType type = partsConfig->networkPlayer->charaType;

  if (choice >= 0 && choice <= 3 && female) {  // the blazers
    uniform = choice;
    mesh = 0;
  } else if (choice == 4) {  // short sleeves
    uniform = 0;
    mesh = female ? 1 : 6;
  } else if (choice == 5) {  // the summer sailor suit
    uniform = 0;
    mesh = type == CharaType::AOI ? 5 : 6;
  } else if (choice >= 6 && choice <= 8) {  // the winter sailor suits
    uniform = type == CharaType::AOI || type == CharaType::SATOMI ? choice - 6 : 0;
    mesh = WinterMesh(type);
  }
}

// Leaves the mesh and uniform fields untouched, since WearOwnClothes needs them to find the way
// back.
void NpcManager::WearUniform(int meshNumber) {
  if (partsConfig->meshName.empty()) return;
  StartRoutine(partsConfig->UniformChange(meshNumber, 0));
  partsConfig->ShowOutfit(skinning, false);
}

// The first part that is set wins: skinning, then mesh_OP, then the plain uniform. If the winner's
// list or name in PartsConfig is empty, nothing happens and the next one is not tried.
void NpcManager::WearOwnClothes() {
  PartsConfig& parts = *partsConfig;
  if (skinning != kNoPart) {
    if (parts.skinBoneList.empty()) return;
    StartRoutine(parts.ChangeNaked());
    parts.ShowOutfit(skinning, true);
  } else if (mesh_OP != kNoPart) {
    if (!parts.mesh_OP_Name.empty()) StartRoutine(parts.UniformChangeOP(mesh_OP));
  } else if (!parts.meshName.empty()) {
    StartRoutine(parts.UniformChange(mesh, uniform));
  }
}

std::string NpcManager::OnStatus(int relationId) const {
  NpcData& person = *npcData;
  std::string page;
  // An end of a single space keeps the next item on the same line.
  const auto put = [&](const char* jpn, const char* eng, const std::string& value,
                       const char* end) { page += TextLocalizer::textSet(jpn, eng) + value + end; };
  const std::string none = TextLocalizer::textSet("なし", "none");
  put("名前:", "Name:", person.LocalName(), "\n");
  put("ニックネーム:", "Nickname:", person.nickname.empty() ? none : person.nickname, "\n");
  put("NPCタイプ:", "NpcType:", TypeText(person.npcType), "\n");
  put("NPC ID:", "NPC ID:", std::to_string(person.pid), " ");
  put("所持金:", "Money:", std::to_string(person.money), " ");
  put("HP:", "HP:", FixedText(person.hp, 2), "\n");
  put("評判:", "Repute:", FixedText(person.repute, 2), "\n");
  put("性別:", "Sex:", NameOf(person.sex), "\n");
  put("知力:", "Intelligence:", FloatText(person.intelligence), " ");
  put("腕力:", "Strength:", FloatText(person.strength), " ");
  put("脚力:", "LegStrength:", FloatText(person.legStrength), "\n");
  put("バイタリティ:", "Vitality:", FloatText(person.vitality), "\n");
  put("スタミナ:", "Stamina:", FloatText(person.stamina) + "/" + FloatText(person.maxStamina),
      "\n");
  put("あなたとの関係:", "Relation:", LikeData::RelationValue(person.LikeFor(relationId).relation),
      "");
  return page;
}
