#pragma once

#include <vector>

#include "platform/scene/event.h"

class Animal;

/// On the player. "Action" in an animal's mount trigger climbs into the saddle, and gets off again.
/// In between the stick steers, "X" attacks, "Y" jumps, "B" sprints or flies, and "A" climbs.
class Rider : public Component {
 public:
  Event<> onMount;
  Event<> onDismount;
  /// Whether the rider is free to mount just now.
  bool (*isFree)(const Object& rider) = nullptr;
  int animatorLayer = 0;  // with "IsHorseMount", "IsHorseRide", "IsHorseDismount" and "None"

  /// The animal, from the start of mounting to the end of dismounting.
  Ref<Animal> Mount() const { return mount_; }
  /// Gets off at once, if mounted.
  void Dismount();

  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Routine ClimbOn();
  Routine ClimbOff();
  Routine Hop(Vec3 localGoal, const char* state);
  void Steer();
  void LetGoOfReins();
  void SetOnFoot(bool onFoot);
  Vec3 LandingSpot() const;

  Ref<Animal> inReach_;
  Ref<Animal> mount_;
  Routine climbing_;
};
