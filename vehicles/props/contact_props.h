#pragma once

#include "platform/scene/object.h"

class AudioSource;

/// Carries one object along for as long as it is inside this trigger.
class CarAttach : public Component {
 public:
  Ref<Object> Player;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// Sounds a crash when something hits it, and then beeps until they part.
class Collisions : public Component {
 public:
  Ref<AudioSource> crash;
  Ref<AudioSource> beep;
  bool collided = false;
  float timer = 0;  // when it was hit

  void OnContactEnter(const Contact&) override;
  void OnContactExit(const Contact&) override { collided = false; }
  void OnFrame() override;
};

/// Beeps once something has touched it for a second.
class CollisionStay : public Component {
 public:
  Ref<AudioSource> beep;
  float StartTime = 0;
  bool CollidCheck = false;

  void OnContactEnter(const Contact&) override;
  void OnContactExit(const Contact&) override { CollidCheck = false; }
  void OnFrame() override;
};
