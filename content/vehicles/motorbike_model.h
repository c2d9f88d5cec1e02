#pragma once

#include "content/vehicles/vehicle_parts.h"

/// The motorbike's pieces, each in the space of the bike at rest.
namespace motorbike_model {

inline constexpr float kWheelRadius = 0.3f;
inline constexpr Vec3 kFrontHub{0, kWheelRadius, 0.72f};
inline constexpr Vec3 kRearHub{0, kWheelRadius, -0.66f};
inline constexpr Vec3 kSwingPivot{0, 0.42f, -0.2f};
inline constexpr Vec3 kHeadlamp{0, 0.86f, 0.63f};

Shape Frame();
/// Bars, mirrors, headlamp and the upper half of the fork.
Shape Handlebars();
Shape LowerFork();
Shape SwingArm();
/// These two are centred on their hub.
Shape Tyre();
Shape Hub();

}  // namespace motorbike_model
