#pragma once

#include "foundation/records/player_data.h"

/// The look that the avatar editor is working on. It is always that of the model on show.
struct Setting {
  static inline PlayerData look{.model = "", .brevSkirtNum = 1};

  /// As the editor starts.
  static void Reset() { look = {.brevSkirtNum = 1}; }
};
