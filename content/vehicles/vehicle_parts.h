#pragma once

#include <string>

#include "content/modelling/primitives.h"
#include "content/palette.h"
#include "platform/scene/object.h"

/// What cars and two-wheelers are put together from. They face +Z, with their origin on the road.
namespace vehicle_parts {

/// kTinted is glass that is darker and less clear, as a car's rear window is.
enum class Finish { kPaint, kLit, kGlass, kTinted };

/// A child that shows the shape.
Object& AddPart(Object& parent, std::string name, const Shape& shape, Vec3 position = {},
                Finish finish = Finish::kPaint);

/// A tyre on a spoked rim, centred on the origin, turning about X.
Shape Wheel(float radius, float width, Color rim, int spokes = 5);
/// A round lamp in a bright ring, shining along +Z from the origin.
Shape RoundLamp(float radius, Color lens);
/// A headlight's beam.
void AddBeam(Object& parent, Vec3 position);

}  // namespace vehicle_parts
