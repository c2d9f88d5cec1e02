#pragma once

#include "avatar/editor/setting.h"
#include "foundation/loading/main_object.h"
#include "interface/alert/yes_no_asker.h"

/// Publishes the editor's manager object.
class AvatarStart : public Component {
 public:
  void OnWake() override { MainObject::gameManager = Owner(); }
};

/// The way out of the editor, through the SceneChange of its object: with the look stored or not.
class AvatarSave : public YesNoAsker {
 public:
  Ref<Object> failureNotice;  // shown while the last attempt to store has failed

  void OnStart() override { Setting::Reset(); }

  void OnTry();
  /// False, with the player's look as it was, when the save file cannot be written.
  bool OnSave();

 private:
  void OnYes() override;
  void OnNo() override { Leave(); }
  void Leave();
};
