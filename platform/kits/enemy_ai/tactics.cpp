/*
 * Answers the fighters' questions about aim, sight and posture, and hands out cover. Enabled cover
 * points stand in a shared list that Claim searches. A claim frees the fighter's old point before
 * it marks the new one, and GiveUp frees it without a new claim.
 */
#include "platform/kits/enemy_ai/tactics.h"

#include "platform/core/random.h"
#include "platform/kits/ragdoll/ragdoll_body.h"
#include "platform/physics/physics.h"

namespace {

constexpr float kEyeHeight = 1.5f;
constexpr float kChestHeight = 1.1f;

std::vector<CoverPoint*> coverPoints;

bool Shields(const Object& cover, Vec3 threat) {
  constexpr float kWidestAngle = 60;
  constexpr float kLeastDistance = 4;
  const Vec3 toThreat = Flat(threat - cover.Position());
  // The threat must be over 4 metres away on the level and within 60 degrees of the cover's
  // forward, or the thing ahead would not stand between them.
  return Length(toThreat) > kLeastDistance &&
         AngleBetween(cover.Forward(), toThreat) < kWidestAngle;
}

}  // namespace

Vec3 AimPointOf(const Object& person) {
  // Chest height grows with the figure: a vertical scale of 2 puts it at 2.2 metres.
  return person.Position() + kUp * (IsDown(person) ? 0.2f : kChestHeight * person.Scale().y);
}

bool HasClearSight(Vec3 feet, const Object& target) {
  // Only the Default layer blocks the line, so figures on other layers do not hide one another.
  return !Physics::Linecast(feet + kUp * kEyeHeight, AimPointOf(target), Layer::Default);
}

bool CanSee(const Object& viewer, const Object& target, float range, float halfAngle) {
  const Vec3 offset = target.Position() - viewer.Position();
  // The line cast comes last, so it is spent only on targets within range and angle. Height counts
  // towards the distance but not the angle.
  return LengthSquared(offset) < range * range &&
         AngleBetween(viewer.Forward(), Flat(offset)) <= halfAngle &&
         HasClearSight(viewer.Position(), target);
}

bool IsDown(const Object& person) {
  const Ref<RagdollBody> body = person.Get<RagdollBody>();
  return body && body->Down();
}

void TurnTowards(Object& self, Vec3 point, float degreesPerSecond) {
  const Vec3 direction = Flat(point - self.Position());
  // Closer than a centimetre on the level, there is no usable direction to turn to.
  if (LengthSquared(direction) < 1e-4f) return;
  self.SetRotation(
      RotateTowards(self.Rotation(), LookRotation(direction), degreesPerSecond * Time::Delta()));
}

Vec3 Scatter(Vec3 direction, float degrees) {
  // The offset lies in a circle, so sideways and upward errors together stay within the given
  // degrees.
  const Vec2 error = Random::InsideCircle() * degrees;
  return LookRotation(direction) * Euler(error.y, error.x, 0) * kForward;
}

Ref<CoverPoint> CoverPoint::Claim(Object& fighter, Vec3 threat, float reach) {
  // Comes first because occupied points are skipped: the fighter's own point is thereby open to be
  // chosen again.
  GiveUp(fighter);
  CoverPoint* nearest = nullptr;
  for (CoverPoint* point : coverPoints) {
    const float distance = Distance(point->Owner().Position(), fighter.Position());
    if (point->occupant || distance > reach || !Shields(point->Owner(), threat)) continue;
    nearest = point;
    // Shrinking the reach to the best distance so far leaves the nearest point at the end.
    reach = distance;
  }
  if (nearest) nearest->occupant = fighter;
  return nearest;
}

void CoverPoint::GiveUp(const Object& fighter) {
  for (CoverPoint* point : coverPoints) {
    if (point->occupant.Pointer() == &fighter) point->occupant = nullptr;
  }
}

void CoverPoint::OnEnabled() { coverPoints.push_back(this); }
void CoverPoint::OnDisabled() { std::erase(coverPoints, this); }
