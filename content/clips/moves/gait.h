#pragma once

#include "content/clips/language/timeline.h"
#include "platform/animation/animator_controller.h"

namespace clips {

/// How somebody carries themselves.
struct Bearing {
  float footSpread = 0.08f;  // metres from the middle
  float toesOut = 6;
  float armsOut = 8;
  float hipSwing = 1;
  float shoulderSwing = 1;
};

inline constexpr Bearing kLight{0.06f, 3, 11, 1.15f, 0.85f};
inline constexpr Bearing kSturdy{0.09f, 9, 9, 0.75f, 1.2f};

// Each is a blend by the figure's pace, in which a foot on the ground stays where it was put.
Motion Walking(const Bearing& bearing);
/// In any direction, while facing ahead.
Motion Strafing(const Bearing& bearing);
Motion Sneaking(const Bearing& bearing);

inline constexpr float kRunSpeed = 3;  // m/s
ClipPtr Running(const Bearing& bearing);

}  // namespace clips
