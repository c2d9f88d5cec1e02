/*
 * Stores the editor's look when the player confirms, then leaves through SceneChange. A failed
 * write keeps the player in the editor with the notice shown, and OnTry hides that notice before
 * asking again.
 */
#include "avatar/editor/avatar_save.h"

#include "foundation/loading/scene_change.h"
#include "foundation/save/save_data.h"

void AvatarSave::OnTry() {
  failureNotice->SetActive(false);
  Ask();
}

bool AvatarSave::OnSave() {
  PlayerData look = Setting::look;
  // ModelType::SetConfig leaves this field out of Setting::look, so it is carried over from the
  // present player data.
  look.vrmBlendShape = PlayerData::playerData.vrmBlendShape;
  const std::string key = PlayerData::SAVE_DATA_NAME;
  const bool wasStored = SaveData::ContainsKey(key);
  const std::string before = SaveData::GetString(key, "");
  SaveData::SetClass(key, look);
  if (SaveData::Save()) {
    PlayerData::playerData = std::move(look);
    return true;
  }
  // Or a later save would write a look that the player may yet turn down.
  if (wasStored) {
    SaveData::SetString(key, before);
  } else {
    SaveData::Remove(key);
  }
  return false;
}

void AvatarSave::OnYes() {
  if (OnSave()) {
    Leave();
  } else {
    failureNotice->SetActive(true);
  }
}

void AvatarSave::Leave() { Get<SceneChange>()->OnButton(); }
