/*
 * Implements the vector, angle and rotation helpers. The angle functions build on `Wrap`, and the
 * rotation functions treat missing, parallel and opposite directions as cases of their own.
 */
#include "platform/core/math.h"

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The zero test keeps a negative step, which moves away from the target, from dividing by zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Wrap(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to `length` itself, and a zero length gives NaN; both
  // become 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
  // With a length of 3, a value of 4 gives 3 - |4 - 3| = 2, on the way back down.
  return length - std::abs(Wrap(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 this is 340, which becomes -20.
  const float turn = Wrap(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

// Neither vector needs unit length, and small angles stay precise where an arccosine would lose
// them.
float AngleBetween(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot3(a, b))); }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  const float angle = AngleBetween(from, to);
  return Dot3(Cross(from, to), axis) < 0 ? -angle : angle;
}

float YawOf(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3() ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

Quat Euler(Vec3 degrees) {
  return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
         glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 EulerAnglesOf(Quat rotation) {
  const Vec3 forward = rotation * kForward;
  const Vec3 right = rotation * kRight;
  const float level = Length(Flat(forward));
  Vec3 angles(Degrees(std::atan2(-forward.y, level)), 0, 0);
  if (level > 1e-4f) {
    angles.y = YawOf(forward);
    // Both heights carry the cosine of the pitch as a factor, which cancels out.
    angles.z = Degrees(std::atan2(right.y, (rotation * kUp).y));
  } else {
    // Straight up or down, where yaw and roll are the same turn.
    angles.y = Degrees(std::atan2(-right.z, right.x));
  }
  // Rounding must not make 359.99997 of a zero.
  const auto tidy = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Wrap(angle, 360); };
  return {tidy(angles.x), tidy(angles.y), tidy(angles.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3()) return {};
  const Vec3 x = Normalized(Cross(up, z));
  // `up` lies along `forward`, so it cannot settle the roll.
  if (x == Vec3()) return RotationBetween(kForward, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = Dot3(a, b);
  // For opposite directions the formula below shrinks to nothing. Any perpendicular axis serves
  // for the half turn, so one is crossed from an axis that `a` is not close to.
  if (cosine < -0.999999f) return AngleAxis(180, Cross(a, std::abs(a.x) < 0.9f ? kRight : kUp));
  return glm::normalize(Quat(1 + cosine, Cross(a, b)));
}

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way.
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float AngleBetween(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  // Equal rotations end here for any limit from 0 up, before the division.
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}
