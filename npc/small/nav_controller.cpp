/*
 * Walks its object towards a moving target: a routine plans the path with the agent, and OnFrame
 * follows the corners with the character controller. The two meet in the agent's path and in
 * `destination`, which stands in for the last corner while there are no corners. OnDisabled clears
 * the target, so each new run needs one set again.
 */
#include "npc/small/nav_controller.h"

#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_controller.h"

void NavController::OnWake() {
  agent = Get<NavAgent>();
  anim = Owner().GetInChildren<Animator>();
  chrController = Get<CharacterController>();
  // With its speeds at zero and its position updates off, the agent doesn't compete with the
  // character controller for the object.
  agent->speed = agent->angularSpeed = agent->acceleration = 0;
  agent->updatePosition = false;
}

void NavController::OnEnabled() {
  agent->SetEnabled(true);
  // Forgets the last planned position, so a target that has stood still since the last run isn't
  // taken for one already planned for.
  targetpositionTmp = {};
  UpdatePathTmp = StartRoutine(UpdatePath());
}

void NavController::OnDisabled() {
  if (!UpdatePathTmp) return;
  StopRoutine(std::exchange(UpdatePathTmp, {}));
  target = nullptr;
  anim->SetFloat("InputVertical", 0);
  agent->ResetPath();
}

void NavController::SetDestination(Vec3 pos) {
  destination = pos;
  agent->SetDestination(pos);
}

Vec3 NavController::LastCorner() const {
  const std::vector<Vec3> corners = agent->Corners();
  return corners.empty() ? destination : corners.back();
}

bool NavController::IsReached() const {
  return Length(Flat(LastCorner() - Owner().Position())) <= stopDistance;
}

Routine NavController::UpdatePath() {
  while (target) {
    // A target that hasn't moved costs one comparison a frame and no new plan.
    if (target->Position() == targetpositionTmp) {
      co_await NextFrame();
      continue;
    }
    targetpositionTmp = target->Position();
    SetDestination(targetpositionTmp);
    if (agent->PathPending()) {
      move = {};
      co_await NextFrame();
    }
    co_await Seconds(interval);
  }
}

void NavController::OnFrame() {
  // Comes before the early returns, so the grounded state is kept up without a path too.
  SettleGrounded();
  if (!agent->HasPath()) return;
  if (IsReached()) {
    move = LastCorner() - Owner().Position();
    anim->SetFloat("InputVertical", 0);
    return;
  }
  const float step = walkSpeed * Time::Delta();
  move = AimPoint(step) - Owner().Position();
  Steer(step);
  chrController->Move(move);
  anim->SetFloat("InputVertical", walkSpeed);
}

void NavController::SettleGrounded() {
  constexpr int kSettleFrames = 5;
  const bool grounded = chrController->IsGrounded();
  // The count restarts at 0 on the frame the reading flips, so a new reading is accepted after
  // five more frames that agree with it. A one-frame flicker never reaches `_isGrounded`.
  framesUnchanged_ = std::exchange(lastGrounded_, grounded) == grounded ? framesUnchanged_ + 1 : 0;
  if (framesUnchanged_ >= kSettleFrames) _isGrounded = grounded;
}

Vec3 NavController::AimPoint(float step) const {
  const std::vector<Vec3> corners = agent->Corners();
  // The first corner is where the path starts, so it's passed over. Corners nearer than one step
  // are skipped too: at speed 2 and a frame of 0.02 seconds, those within 0.04.
  for (const Vec3 corner : std::span(corners).subspan(corners.empty() ? 0 : 1)) {
    if (Length(Flat(corner - Owner().Position())) >= step) return corner;
  }
  return LastCorner();
}

void NavController::Steer(float step) {
  const float angle = SignedAngle(Owner().Forward(), Flat(move), kUp);
  const auto turn = [&](float most) { Owner().Rotate({0, Clamp(angle, -most, most), 0}); };
  // Too far off course, it turns without walking: 1000 degrees a second is at most 20 in a frame
  // of 0.02 seconds.
  if (std::abs(angle) > turnAngle) {
    turn(turnAngularSpeed * Time::Delta());
    move = {};
    return;
  }
  if (Length(Flat(LastCorner() - Owner().Position())) < speedDownDistance) {
    // At 22.5 degrees off, half of `turnAngle`, the step is halved, which keeps it from circling
    // the end.
    step *= 1 - std::abs(angle) / turnAngle;
  }
  const float way = Length(Flat(move));
  // When the step would overshoot the aim, the turn is unlimited, so the shortened move lands on
  // the aim rather than beside it.
  turn(step > way ? kInfinity : angularSpeed * Time::Delta());
  move = Owner().Forward() * std::min(step, way);
}
