#pragma once

#include "platform/animation/skeleton.h"
#include "platform/scene/object.h"

class Animator;

/// Pins one hand to an object and turns the head to another, in the animator's IK pass.
class IKControlHand : public Component {
 public:
  Ref<Animator> animator;
  bool ikActive = false;
  Ref<Object> lookObj;

  void OnStart() override;

 protected:
  void Pin(Limb hand, Ref<Object> handObj);
};

class IKControlLeft : public IKControlHand {
 public:
  Ref<Object> leftHandObj;

  void OnAnimatorIk() override { Pin(Limb::kLeftHand, leftHandObj); }
};

class IKControlRight : public IKControlHand {
 public:
  Ref<Object> rightHandObj;

  void OnAnimatorIk() override { Pin(Limb::kRightHand, rightHandObj); }
};
