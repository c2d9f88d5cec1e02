#pragma once

#include "platform/scene/object.h"

/// The body-size factors that the settings screen cycles. Each game scene starts them at 1, but
/// for the enemies' heads, which stay as they were set until the game quits.
class CharacterManager : public Component {
 public:
  static inline float heightSize = 1;   // the player's body
  static inline float heightSizeN = 1;  // every NPC's body
  static inline float headSize = 1;
  static inline float headSizeN = 1;
  static inline float headSizeE = 0;  // the heads of police and yakuza; 0 until first set

  void OnStart() override { heightSize = heightSizeN = headSize = headSizeN = 1; }
};
