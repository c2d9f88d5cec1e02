#pragma once

#include "platform/scene/object.h"

class Animator;
class NpcBehaviour;

/// Lets an NPC pick, now and then, someone nearby in its field of view to look at.
class LookAtController : public Component {
 public:
  Ref<Object> lookTarget;
  float lookRadius = 4;
  float t = 5;           // seconds between searches
  float v = 3;           // seconds for which a target is held
  float viewAngle = 80;  // half the field of view, in degrees
  Ref<Object> playerHead;

  /// Whether `target` is at most `view` degrees off the forward direction of `self`.
  static bool Visibility(const Object& target, const Object& self, float view);

  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Routine Watch();
  void Search();

  Ref<NpcBehaviour> npcBehaviour_;
  Ref<Animator> animator_;
  Routine watch_;
};
