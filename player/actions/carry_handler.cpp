/*
 * Starts the carried body's animation and sets its pose from per-character tables.
 */
#include "player/actions/carry_handler.h"

#include "npc/behaviour/behaviour_motor.h"
#include "platform/animation/animator.h"

void CarryHandler::Dakko(NetworkPlayer::CharaType carrier) {
  Get<BehaviourMotor>()->FadeTo("IsDakko");
  Place(dakkoPos.at(IndexOf(carrier)), dakkoRot.at(IndexOf(carrier)));
}

void CarryHandler::Carry(NetworkPlayer::CharaType) {
  animator->Play("RagdollCarry");
  const int own = CharaIndexOf(Owner());
  Place(carryPos.at(own), carryRot.at(own));
}

// Scale and pose are relative to the parent, so the body must be attached to the carrier before
// this runs.
void CarryHandler::Place(Vec3 position, Vec3 angles) {
  Owner().SetLocalScale(Vec3(1));
  Owner().SetLocalPose(position, Euler(angles));
}
