#pragma once

#include "content/clips/moves/gait.h"

/// Every move of the townspeople, by topic. Those named Add… put whole states into a layer.
namespace clips {

// locomotion.cpp
ClipPtr Idling(const Bearing& bearing);
ClipPtr Crouching();
ClipPtr Jump();
ClipPtr Leap();
Motion Falling();
ClipPtr Landing();
Motion Swimming();
ClipPtr Hovering(float climb);
Motion Flying();
ClipPtr GetUp();

// stays.cpp
/// Set while a figure's last stay was on a chair, so that it goes on sitting when it starts to eat.
inline constexpr ParameterName kSeated = "Seated";
/// Set while the food in hand is a dish, which rests on the right palm while the left hand eats.
inline constexpr ParameterName kHeldDish = "HeldDish";
void AddStays(AnimatorLayer& layer);

// gestures.cpp
void AddGestures(AnimatorLayer& layer);
ClipPtr RisingFromDuck();
ClipPtr Flustered();

// feats.cpp
void AddFeats(AnimatorLayer& layer);
ClipPtr CarryingInArms();
ClipPtr CarriedInArms();
ClipPtr CarryingOnShoulder();
ClipPtr CarriedOnShoulder();

// fighting.cpp
/// Each blow is played while the flag of its name is set.
void AddBlows(AnimatorLayer& layer);
/// The arms between blows: weapons pointing at the ground ahead, and a long one on the shoulder.
ClipPtr HoldingLow();
ClipPtr Shouldering();
ClipPtr Haymaker();
ClipPtr Flinch();
ClipPtr Collapse();
ClipPtr Guarding();

// guns.cpp
Motion RifleReady();
Motion RifleFiring();
Stance PistolLow();
Stance PistolAimed();
ClipPtr PistolDraw(bool holstering);
ClipPtr PistolShot();
ClipPtr TakingCover();

// riding.cpp
void AddSeats(AnimatorLayer& layer);
ClipPtr Cycling();
/// A motorbike rider by "lean" and "moveAlong"; pushing back by the feet; and stopped.
Motion Biking();
ClipPtr BikePaddling();
ClipPtr BikeStopped();

// dances.cpp
inline constexpr int kDanceCount = 6;
ClipPtr Dance(int number);

}  // namespace clips
