#pragma once

#include <vector>

#include "content/vehicles/vehicle_parts.h"

/// The lines of a car's body, in metres from the road under its middle.
struct CarStyle {
  enum class Roof { kClosed, kOpen, kPolice };

  Color paint;
  Color roofPaint;
  Color upholstery;
  float length, width;
  float wheelbase, wheelRadius;
  float noseHeight, beltHeight, roofHeight;
  // Along Z: the foot and the top of the windscreen, then the top and the foot of the rear window.
  float cowl, roofFront, roofRear, deck;
  std::vector<float> seatRows;  // along Z, front first
  bool roundLamps = false;
  Roof roof = Roof::kClosed;

  static constexpr float kFloor = 0.27f;
  static constexpr float kTyreWidth = 0.2f;

  /// Where a sitter's origin goes. The driver's seat is the first, on the right.
  std::vector<Vec3> Seats() const;
  /// Front left, front right, rear left, rear right.
  Vec3 Hub(int wheel) const;

  static CarStyle Hatchback();
  static CarStyle Saloon();
  static CarStyle Roadster();
  static CarStyle Police();
};

/// What moves or lights up on a car's body.
struct CarModel {
  Object& steeringWheel;
  Object& lights;  // its children burn while the engine runs
  Object& brakeLights;
};

/// Gives `chassis` the body, glass, seats and lamps: all but the wheels.
CarModel ModelCar(Object& chassis, const CarStyle& style);
Shape CarWheelShape(const CarStyle& style);
