#pragma once

#include "platform/core/math.h"

/// The furniture that the clips are made for, in metres, in the space of the figure's root: its
/// origin is on the floor (on the stay point, or on a ride's seat object) and it faces +Z.
namespace measures {

// Chairs, toilets, benches and the seats of bus, swing and park rides ("IsSit", "IsSitC",
// "IsTyping", "IsSitEat"). The origin is under the middle of the seat, which is 0.4 m deep.
inline constexpr float kSeatHeight = 0.42f;
inline constexpr float kSeatBack = -0.2f;
// Desks and tables, with room for the knees below.
inline constexpr float kDeskHeight = 0.72f;
inline constexpr float kDeskEdge = 0.26f;
inline constexpr Vec3 kKeyboard{0, kDeskHeight + 0.02f, 0.42f};
inline constexpr Vec3 kDish{0, kDeskHeight, 0.42f};

// "IsSitB" sits on the floor (a bath, a lawn) with the feet this far ahead.
inline constexpr float kFloorSitReach = 0.8f;

// "IsSleep" and "IsSleepB" lie on a mattress with the hips over the origin and the head towards
// -Z. "IsSleepC" lies the same way on the floor.
inline constexpr float kBedHeight = 0.45f;
inline constexpr float kPillow = -0.66f;

// "IsDrive" and "IsPassenger": a car's low seat, with the origin on the car's floor.
inline constexpr float kCarSeatHeight = 0.22f;
inline constexpr float kCarHeadroom = 1.15f;
inline constexpr Vec3 kSteeringWheel{0, 0.64f, 0.36f};
inline constexpr float kSteeringWheelRadius = 0.17f;

// Two-wheelers, with the origin on the road. Grips and pegs are the right ones.
inline constexpr Vec3 kBicycleSaddle{0, 0.84f, -0.2f};
inline constexpr Vec3 kBicycleGrip{0.22f, 1.02f, 0.34f};
inline constexpr Vec3 kBicycleCrank{0, 0.29f, 0};
inline constexpr float kBicycleCrankRadius = 0.15f;
inline constexpr Vec3 kMotorbikeSaddle{0, 0.74f, -0.2f};
inline constexpr Vec3 kMotorbikeGrip{0.3f, 1.0f, 0.36f};
inline constexpr Vec3 kMotorbikePeg{0.24f, 0.32f, -0.12f};

// "IsHorseRide" has its origin ON the saddle, astride a body this wide.
inline constexpr float kMountWidth = 0.5f;

// "IsTobibako" starts at the origin, and vaults a box whose top has this centre.
inline constexpr Vec3 kVaultingBox{0, 0.85f, 2.6f};
inline constexpr float kVaultingBoxLength = 0.8f;
inline constexpr float kVaultLength = 4.4f;

// "IsPushdown" shoves someone who stands this far ahead; "IsDieBackwards" staggers this far back.
inline constexpr float kShoveReach = 0.8f;
inline constexpr float kStaggerLength = 1.3f;

// In the space of the right hand's bone: the middle of the fist. A handle runs through it along Z,
// with the blade, or the top of a cup, towards +Z. A gun's barrel points along -Y, its top to +Z.
inline constexpr Vec3 kFist{-0.02f, -0.075f, 0};
// A second hand holds a handle this far behind the first, and a long gun this far ahead.
inline constexpr float kSecondGrip = 0.1f;
inline constexpr float kForegrip = 0.24f;

// The local pose, under the carrier's Spine bone, of someone in the arms and over the shoulder.
inline constexpr Vec3 kDakkoPosition{0, -1, 0.09f};
inline constexpr Vec3 kDakkoEuler{0, 0, 0};
inline constexpr Vec3 kCarryPosition{0, -1, 0};
inline constexpr Vec3 kCarryEuler{0, 0, 0};
// Where the hips of someone over the shoulder lie, in the space of their own root.
inline constexpr Vec3 kOverTheShoulder{0.15f, 1.46f, 0.1f};

}  // namespace measures
