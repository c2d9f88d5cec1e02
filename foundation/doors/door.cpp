/*
 * Opens and shuts doors for visitors tagged Player or NPC. The trigger callbacks only set a flag
 * on the DoorCollider; each frame DriveDoors has DoorHandler pass that flag to Follow, which moves
 * the leaf part of the way to its goal. A door fixed open or shut is placed once by Jump, and
 * DoorHandler then passes it by. CalssDoor stands apart from this path and plays a clip straight
 * from its own trigger.
 */
#include "foundation/doors/door.h"

#include "platform/animation/clip_player.h"
#include "platform/physics/collider.h"

namespace {

bool IsPerson(const Collider& visitor) {
  return visitor.Owner().HasTag("Player") || visitor.Owner().HasTag("NPC");
}

}  // namespace

void DoorCollider::OnTriggerEnter(Collider& other) {
  if (IsPerson(other)) open = true;
}

void DoorCollider::OnTriggerExit(Collider& other) {
  if (IsPerson(other)) open = false;
}

void SensingDoor::OnStart() {
  Measure();
  // Set only after Measure has stored the shut pose, because DoorHandler must not move a leaf
  // towards a pose that was never read.
  init = true;
  // With both flags set the door stays open: Fix(true) clears isAllTimeClose, so the next test
  // fails.
  if (isAllTimeOpen) DoorAllTimeOpen();
  if (isAllTimeClose) DoorAllTimeClose();
}

void SensingDoor::DoorHandler() {
  if (doorCollider && init && !isAllTimeOpen && !isAllTimeClose) Follow(doorCollider->open);
}

void SensingDoor::Fix(bool open) {
  Jump(open);
  isAllTimeOpen = open;
  isAllTimeClose = !open;
}

void Door::Measure() {
  defaulRot = Owner().LocalRotation();
  col = Get<Collider>();
}

void Door::Follow(bool open) {
  // A door at rest is left alone, so that physics need not look at it.
  const Quat now = Owner().LocalRotation();
  const Quat goal = Goal(open);
  // At 60 frames a second and a smooth of 2, each frame covers about 1/30 of the angle left, so
  // the leaf slows as it nears its goal.
  if (AngleBetween(now, goal) > 0.05f)
    Owner().SetLocalRotation(Slerp(now, goal, Time::Delta() * smooth));
  if (col) col->SetEnabled(!open);
}

Quat Door::Goal(bool open) const {
  if (!open) return defaulRot;
  const auto angle = static_cast<float>(DoorOpenAngle);
  return zRot ? Euler(Owner().LocalEuler().x, 0, angle) : Euler(0, angle, 0);
}

void AutoDoor::Measure() {
  // openL wins when both are set. With neither, way is 0 and the open places equal the shut ones,
  // so the leaves stay put.
  const float way = openL ? -openMax : (openR ? openMax : 0);
  if (doorR) {
    closePosR = doorR->Position();
    openPosR = closePosR + doorR->Right() * way;
  }
  if (doorL) {
    closePosL = doorL->Position();
    openPosL = closePosL - doorL->Right() * way;
  }
}

void AutoDoor::Slide(bool open, float share) {
  const auto slide = [&](const Ref<Object>& leaf, Vec3 goal) {
    if (!leaf || Distance(leaf->Position(), goal) < 0.001f) return;
    leaf->SetPosition(Lerp(leaf->Position(), goal, share));
  };
  slide(doorR, open ? openPosR : closePosR);
  slide(doorL, open ? openPosL : closePosL);
}

Routine DoorManager::DriveDoors() {
  while (true) {
    co_await NextFrame();
    for (const Ref<Door>& door : doors) door->DoorHandler();
    for (const Ref<AutoDoor>& door : autoDoors) door->DoorHandler();
  }
}

void CalssDoor::PlayFor(const Collider& visitor, const std::string& clip) {
  if (IsPerson(visitor) || visitor.Owner().HasTag("HitBox")) animation->Play(clip);
}
