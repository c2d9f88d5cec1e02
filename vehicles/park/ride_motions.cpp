/*
 * Moves ride parts: a rope arm eases from side to side, and a wheel's loose bodies are freed only
 * while it turns.
 */
#include "vehicles/park/ride_motions.h"

#include "platform/physics/rigid_body.h"

void MoveRope::OnFrame() {
  const float goal = limitAngle * static_cast<float>(direction);
  angle = Lerp(angle, goal, Smooth((Time::Now() - startTime) / duration));
  Owner().SetLocalEuler({angle, 0, 0});
  // Within one degree counts as arrived: with a limit of 90, the arm turns back once past 89.
  if (std::abs(DeltaAngle(angle, goal)) >= 1) return;
  direction = -direction;
  startTime = Time::Now();
}

void FerrisSpin::Run(bool running) {
  SetEnabled(running);
  for (const Ref<RigidBody>& body : rg) body->SetKinematic(!running);
}
