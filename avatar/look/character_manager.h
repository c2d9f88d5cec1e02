#pragma once

#include "platform/scene/object.h"

/// The body-size factors that the settings screen cycles. Each game scene starts them at 1.
class CharacterManager : public Component {
 public:
  static inline float heightSize = 1;   // the player's body
  static inline float heightSizeN = 1;  // every NPC's body
  static inline float headSize = 1;
  static inline float headSizeN = 1;
  static inline float headSizeE = 1;  // the heads of police and yakuza

  void OnStart() override { heightSize = heightSizeN = headSize = headSizeN = headSizeE = 1; }
};
