#pragma once

#include "platform/scene/object.h"

// What every kind of fighter needs to know of its surroundings.

/// Where a person is aimed at: the chest, or the hips of one who is down.
Vec3 AimPointOf(const Object& person);
/// No scenery stands between the eyes of someone at `feet` and the target.
bool HasClearSight(Vec3 feet, const Object& target);
/// Within `range` metres and `halfAngle` degrees of straight ahead, and not behind scenery.
bool CanSee(const Object& viewer, const Object& target, float range, float halfAngle);
/// A fallen person is left alone.
bool IsDown(const Object& person);
/// One frame's turn about the vertical.
void TurnTowards(Object& self, Vec3 point, float degreesPerSecond = 540);
/// A direction up to `degrees` off this one.
Vec3 Scatter(Vec3 direction, float degrees);

/// A place to crouch behind something, which lies ahead of it.
class CoverPoint : public Component {
 public:
  Ref<Object> occupant;

  /// Takes the nearest free point within `reach` that shields `fighter` from `threat`, giving up
  /// the one that it had. Null when there is none.
  static Ref<CoverPoint> Claim(Object& fighter, Vec3 threat, float reach);
  static void GiveUp(const Object& fighter);

  void OnEnabled() override;
  void OnDisabled() override;
};
