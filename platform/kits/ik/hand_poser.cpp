/*
 * Walks down a model hand and the real one together; a model finger without a namesake is skipped
 * with all below it, and the hand's own rotation stays.
 */
#include "platform/kits/ik/hand_poser.h"

namespace {

void CopyRotations(const Object& model, const Object& hand) {
  for (const Object* modelFinger : model.Children()) {
    if (const Ref<Object> finger = hand.Child(modelFinger->Name())) {
      finger->SetLocalRotation(modelFinger->LocalRotation());
      CopyRotations(*modelFinger, *finger);
    }
  }
}

}  // namespace

void HandPoser::Animate() {
  if (poseRoot) CopyRotations(*poseRoot, Owner());
}
