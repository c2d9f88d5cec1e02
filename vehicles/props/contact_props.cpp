/*
 * Reacts to touch: one part parents a chosen object to itself, and two others note when a contact
 * began and check each frame whether to beep.
 */
#include "vehicles/props/contact_props.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"

void CarAttach::OnTriggerEnter(Collider& other) {
  if (Player == other.Owner()) Player->SetParent(Owner());
}

void CarAttach::OnTriggerExit(Collider& other) {
  if (Player == other.Owner()) Player->SetParent(nullptr);
}

void Collisions::OnContactEnter(const Contact&) {
  crash->Play();
  collided = true;
  timer = Time::Now();
}

void Collisions::OnFrame() {
  // A hit at 10.0 s beeps after 10.8 s; another contact restarts the wait.
  if (collided && Time::Now() - timer > 0.8f && !beep->IsPlaying()) beep->Play();
}

void CollisionStay::OnContactEnter(const Contact&) {
  CollidCheck = true;
  StartTime = Time::Now();
}

void CollisionStay::OnFrame() {
  if (CollidCheck && Time::Now() - StartTime >= 1 && !beep->IsPlaying()) beep->Play();
}
