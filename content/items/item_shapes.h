#pragma once

#include <span>

#include "content/modelling/shape.h"

/// Food stands on its origin.
struct FoodModel {
  const char* itemId;
  Shape (*shape)();
  float recovery;  // hit points and stamina
  /// Carried flat on the open hand, rather than in the fist.
  bool dish = false;
};
std::span<const FoodModel> SnackModels();
std::span<const FoodModel> MealModels();

// Arms have their origin in the hand. A blade points up; a gun points along +Z.
namespace arms {
Shape Katana();
Shape KitchenKnife();
Shape CutterKnife();
Shape MeatCleaver();
Shape Frypan();
Shape Hammer();
Shape IronPipe();
Shape Bat();
Shape BatNails();
Shape Shovel();
Shape Plank();
Shape Rifle();
Shape ShotGun();
Shape RocketLauncher();
Shape BeamGun();
Shape Rocket();
Shape Fist();
}  // namespace arms

// These stand on their origin; the ball is centred on it.
namespace goods {
inline constexpr float kBallRadius = 0.11f;
inline constexpr int kSushiKinds = 6;

Shape Vest();
Shape RifleAmmo();
Shape ShotGunAmmo();
Shape RocketAmmo();
Shape SchoolBag(Color color);
Shape Ball();
Shape Plate(float radius, Color color);
/// Two pieces on a plate: tuna, salmon, egg, prawn, squid, cucumber roll.
Shape SushiDish(int kind);
}  // namespace goods
