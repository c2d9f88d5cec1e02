/*
 * Steers a helicopter by adding forces in each physics step. IDLE climbs, MOVE flies towards the
 * target, and ATTACK hovers until its time is up and returns to IDLE.
 */
#include "vehicles/helicopter/heli.h"

#include "platform/physics/physics.h"

void Heli::OnStart() { rg = Get<RigidBody>(); }

void Heli::OnPhysicsStep() {
  Object& self = Owner();
  const Vec3 toTarget = player->Position() - self.Position();
  self.SetRotation(Slerp(self.Rotation(), LookRotation(Flat(toTarget)), 0.1f * Time::Now()));

  if (moveMode == MoveMode::IDLE && self.Position().y > height) moveMode = MoveMode::MOVE;
  // The distance includes height: 30 metres up and 20 across make about 36, which is under 40 and
  // ends the chase.
  if (moveMode == MoveMode::MOVE && Length(toTarget) < moveDist) moveMode = MoveMode::ATTACK;
  if (moveMode == MoveMode::ATTACK) return Hover();
  if (moveMode == MoveMode::MOVE) rg->AddForce(self.Forward() * force);
  LiftBelow(height);
}

void Heli::Hover() {
  currentTime += Time::Delta();
  if (currentTime > BehaviorTime) {
    currentTime = 0;
    moveMode = MoveMode::IDLE;
  }
  const Vec3 position = Owner().Position();
  const auto ground =
      Physics::Raycast({position, -Owner().Up()}, 1000, LayerMask{Layer::Default, Layer::Roof});
  const float targetLevel = player->Position().y;
  const bool groundIsNearer = position.y - targetLevel >= (ground ? ground->distance : 0);
  // Holds boundary above the nearer of target and ground. At height 30 with the target at 10 and
  // ground at 18, the ground is nearer and the level is 23.
  LiftBelow((groundIsNearer ? (ground ? ground->point.y : 0) : targetLevel) + boundary);
}

void Heli::LiftBelow(float level) {
  if (Owner().Position().y <= level) rg->AddForce(Owner().Up() * forceUp);
}
