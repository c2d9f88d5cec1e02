/*
 * Handles presses on the option buttons for the player, the cameras, faces and body sizes. A
 * handler steps its value first and then writes the caption, because the caption functions take no
 * value and read the stored one. Camera and kick settings live in the shared SetupData record,
 * while head and body sizes are statics of CharacterManager. Face swaps run as routines, so their
 * caption follows when the swap has ended. Player height and NPC height each have one apply
 * method, shared by the button that raises it and the one that lowers it.
 */
#include "avatar/look/character_manager.h"
#include "avatar/look/face_controller.h"
#include "avatar/parts/parts_config.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/loading/player_manager.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/launch_app.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "foundation/save/save_data.h"
#include "foundation/save/write_failures.h"
#include "interface/adverts/advert_lock.h"
#include "interface/settings/option_captions.h"
#include "interface/settings/option_steps.h"
#include "interface/settings/setup_handler.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/person_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/enum_names.h"
#include "platform/ui/controls.h"
#include "player/movement/k_third_person_input.h"

namespace {

using Focus = FocusList::FocusType;

constexpr int kMissionsForKick = 5;
constexpr float kSmallestBody = 0.5f;
constexpr float kLargest = 10;  // of heads and bodies alike

// A reference, not a copy: what the handlers write here is what SetupHandler::OnDisabled stores.
SetupData& setup = SetupData::setupData;

kThirdPersonInput& Controls() { return *Player<kThirdPersonInput>(); }

// Collects the owners of the NPCs that PersonManager lists, passing over entries whose reference
// is empty. The list is built anew on each call, so a size change reaches the NPCs present at that
// press.
std::vector<Ref<Object>> LiveNpcs() {
  std::vector<Ref<Object>> npcs;
  for (const Ref<NpcBehaviour>& npc : Manager<PersonManager>()->npcBehaviour) {
    if (npc) npcs.push_back(npc->Owner());
  }
  return npcs;
}

// Runs through whole sizes from 1 to 10: 9 gives 10, and 10 gives 1 again. The lower bound is
// passed explicitly because Cycle would otherwise restart at 0 and shrink the head to nothing.
void StepHeadSize(float& size) { Cycle(size, 1.0f, kLargest, 1.0f); }

// Sets the scale outright instead of multiplying it, so repeated presses do not build on each
// other. People without an Animator are passed over, as their head bone cannot be looked up.
void ScaleHeads(const std::vector<Ref<Object>>& people, float size) {
  for (const Ref<Object>& person : people) {
    if (const auto animator = person->Get<Animator>()) {
      animator->BoneObject(Bone::Head)->SetLocalScale(Vec3(size));
    }
  }
}

// Climbs the ladder 0.5, 1, 2, 3 and so on. The half step from the smallest body brings it to 1,
// so that later steps stay on whole numbers. The upper limit is left to the caller.
float Taller(float height) { return height + (height <= kSmallestBody ? 0.5f : 1); }

// Goes down the same ladder: 3 gives 2, 2 gives 1, and 1 gives 0.5. At 0.5 it stays there, so the
// height never reaches 0.
float Shorter(float height) { return height > 1 ? height - 1 : kSmallestBody; }

}  // namespace

// Runs from 0 to 5 in halves, which a float holds exactly: 4.5 gives 5, and 5 gives 0. Only the
// DEFAULT focus is changed; the aiming camera has its own setting.
void SetupHandler::OnCameraDist() {
  Cycle(setup.cameraDistance, 0.5f, 5.0f);
  SetCaption(captions::CameraDistance(captions::kPressed));
  Controls().SetCameraDistance(Focus::DEFAULT, setup.cameraDistance);
}

void SetupHandler::OnCameraHeight() {
  // A tenth has no exact binary form, so repeated presses gather a little rounding error. Whether
  // the top value is reached before the wrap to 0 depends on that error.
  Cycle(setup.cameraHeight, 0.1f, 5.0f);
  SetCaption(captions::CameraHeight());
  Controls().SetCameraHeight(Focus::DEFAULT, setup.cameraHeight);
}

void SetupHandler::OnRotateSpeed() {
  // Starts again at 1.5 and not at 0, so a wrap never leaves the camera unable to turn. For
  // example, 9.5 gives 10, and 10 gives 1.5.
  setup.rotateSpeed = setup.rotateSpeed < 10 ? setup.rotateSpeed + 0.5f : 1.5f;
  SetCaption(captions::RotateSpeed());
}

void SetupHandler::OnAimCameraDist() {
  Cycle(setup.aimCameraDistance, 0.5f, 4.0f);
  SetCaption(captions::AimDistance(captions::kPressed));
  Controls().SetCameraDistance(Focus::AIM, setup.aimCameraDistance);
}

void SetupHandler::OnAimCameraHeight() {
  Cycle(setup.aimCameraHeight, 0.1f, 2.0f);
  SetCaption(captions::AimHeight(captions::kPressed));
  Controls().SetCameraHeight(Focus::AIM, setup.aimCameraHeight);
}

void SetupHandler::OnAimCameraOffset() {
  Cycle(setup.aimCameraOffset, 0.1f, 1.0f);
  SetCaption(captions::AimOffset(captions::kPressed));
  Controls().SetCameraOffset(Focus::AIM, setup.aimCameraOffset);
}

void SetupHandler::OnWalkMode() {
  const auto& modes = kEnumValues<kThirdPersonInput::WalkMode>;
  // The remainder brings the last mode back to the first, so a mode added to the enum joins the
  // cycle by itself. The mode is kept on the input component and not in SetupData.
  Controls().walkMode = modes[(IndexOf(Controls().walkMode) + 1) % modes.size()];
  SetCaption(captions::WalkMode());
}

// Either condition is enough. The missions are counted afresh on each call, so the answer follows
// the current records.
bool SetupHandler::KickEarned() {
  return std::ranges::count_if(MissionData::mission, &MissionData::clear) >= kMissionsForKick ||
         LaunchApp::counterAd >= LaunchApp::CHECK_CNT_AD;
}

void SetupHandler::OnAttack() {
  // Until the kick is earned, a press changes neither the setting nor the caption.
  if (!KickEarned()) return;
  Toggle(setup.attack);
  SetCaption(captions::Kick());
}

// Renames the player both in the live data and in the saved record with the same pid, since the
// two may be separate objects. One typed name fills both languages.
void SetupHandler::OnNameChange() {
  NpcData& live = *Player<PlayerManager>()->playerData;
  const std::string& name = Get<InputField>()->Value();
  if (name == live.LocalName()) return;  // a mere look must not cost the other language's name
  live.name = live.nameEng = name;
  const std::shared_ptr<NpcData> record = NpcData::Find(live.pid);
  // Without a record the new name stays in the live data alone: nothing is stored and no message
  // is sent.
  if (!record) return;
  record->name = record->nameEng = name;
  // The list has to be handed to the store before Save, or the save would miss the new name.
  SaveData::SetList(NpcData::SAVE_DATA_NAME, NpcData::persons);
  if (!SaveData::Save()) WriteFailures::ReportSaveFailed();
  if (MainObject::gameManager) MainObject::gameManager->SendUp("OnSave");
}

// The button needs a ReWardHandler beside this component, because the result is used without a
// null test.
bool SetupHandler::Unlocked() const { return Get<ReWardHandler>()->unLock != 0; }

// Takes a function and not a finished string, so that the caption is composed after the swap and
// shows the face that is then current.
Routine SetupHandler::SwapFace(Routine swap, std::string (*caption)()) {
  co_await swap;
  SetCaption(caption());
}

void SetupHandler::OnVrmFaceChange() {
  if (!Unlocked()) return;
  // The next number is passed on without a wrap or a range check here, and vrmFace itself is not
  // written by this handler.
  const int next = PlayerData::playerData.vrmFace + 1;
  StartRoutine(SwapFace(Player<PartsConfig>()->VrmFaceSetup(next), captions::VrmFace));
}

void SetupHandler::OnVrmAnimeFaceChange() {
  if (!Unlocked()) return;
  const int next = PlayerData::playerData.vrmAnimeFace + 1;
  StartRoutine(SwapFace(Player<PartsConfig>()->VrmAnimeFaceSetup(next), captions::VrmAnimeFace));
}

void SetupHandler::OnVrmBlendShape() {
  if (!Unlocked() || !Player<FaceController>()) return;
  // Cycle needs a variable it can change, so it steps a copy, which SetValue then hands back. The
  // last valid index is one below the enum's count, and after it comes 0.
  int preset = FaceController::blendShape.Value();
  Cycle(preset, 1, kEnumCount<Expression> - 1);
  FaceController::blendShape.SetValue(preset);
  SetCaption(captions::Expression());
}

void SetupHandler::OnHeadSize() {
  StepHeadSize(CharacterManager::headSize);
  SetCaption(captions::PlayerHead());
  ScaleHeads({PlayerLoad::player}, CharacterManager::headSize);
}

void SetupHandler::OnHeadSizeN() {
  StepHeadSize(CharacterManager::headSizeN);
  SetCaption(captions::NpcHead());
  ScaleHeads(LiveNpcs(), CharacterManager::headSizeN);
}

void SetupHandler::OnHeadSizeE() {
  StepHeadSize(CharacterManager::headSizeE);
  SetCaption(captions::EnemyHead());
  // Enemies are found by tag and not through PersonManager, so an enemy under a new tag must be
  // added to this list to be scaled.
  for (const char* tag : {"SpawnPolice", "Yakuza", "Police"}) {
    ScaleHeads(Object::FindAllWithTag(tag), CharacterManager::headSizeE);
  }
}

void SetupHandler::OnHeightSize() {
  float& height = CharacterManager::heightSize;
  // Past the largest size it starts again at 1, not at 0.5: 9 gives 10, and 10 would give 11 and
  // so becomes 1. The smallest body is reached only with the other button.
  height = Taller(height) > kLargest ? 1 : Taller(height);
  ApplyPlayerHeight();
}

void SetupHandler::OnHeightSizeM() {
  CharacterManager::heightSize = Shorter(CharacterManager::heightSize);
  ApplyPlayerHeight();
}

void SetupHandler::OnHeightSizeN() {
  // Unlike the player's height, this one stops at 10 and does not wrap: 10 would give 11, which is
  // cut back to 10.
  CharacterManager::heightSizeN = std::min(Taller(CharacterManager::heightSizeN), kLargest);
  ApplyNpcHeight();
}

void SetupHandler::OnHeightSizeNM() {
  CharacterManager::heightSizeN = Shorter(CharacterManager::heightSizeN);
  ApplyNpcHeight();
}

// Brings the input component, the label and the body into line with the stored height. The number
// stands in a sibling of the pressed button, since two buttons change it. ChangeFocus comes last,
// when the component and the body both have the new height.
void SetupHandler::ApplyPlayerHeight() {
  Controls().heightSize = CharacterManager::heightSize;
  SetSiblingCaption("P_Height_Val", captions::PlayerHeight());
  PlayerLoad::player->SetLocalScale(Vec3(CharacterManager::heightSize));
  Controls().ChangeFocus();
}

void SetupHandler::ApplyNpcHeight() {
  SetSiblingCaption("N_Height_Val", captions::NpcHeight());
  for (const Ref<Object>& npc : LiveNpcs()) npc->SetLocalScale(Vec3(CharacterManager::heightSizeN));
}
