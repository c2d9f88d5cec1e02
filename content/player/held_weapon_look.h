#pragma once

#include "platform/scene/object.h"

/// Makes the player's arms suit what the hands hold, and keeps a weapon out of sight while they
/// are busy with something else.
class HeldWeaponLook : public Component {
 public:
  void OnFrame() override;

 private:
  bool HandsAreBusy() const;
};
