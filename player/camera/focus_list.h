#pragma once

/// How the follow camera frames the player in one situation.
struct FocusList {
  enum class FocusType {
    DEFAULT,
    DEAD,
    AIM,
    SIT,
    SIT_B,
    SLEEP,
    CROUCH,
    HORSE_RIDE,
    DRAGON_RIDE,
    BRANKO,
    SEESAW,
    BUS,
    TAXI,
  };

  FocusType focusType = FocusType::DEFAULT;
  float height = 0;       // metres above the feet
  float distance = 0;     // metres
  float rightOffset = 0;  // sideways, for each metre of distance
};
