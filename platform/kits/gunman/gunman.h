#pragma once

#include "platform/scene/object.h"

class AudioSource;
class CoverPoint;

// A gunman is these six components on one figure, beside a NavAgent and an Animator. With all six
// disabled he is dormant, and just stands there.

/// Finds the target and keeps track of whether it is in view.
class GunmanSight : public Component {
 public:
  std::string targetTag = "Player";
  float range = 22;

  /// Null unless it is in view and on its feet.
  Ref<Object> Target() const { return inView_ ? target_ : nullptr; }

  void OnFrame() override;
  void OnDisabled() override { inView_ = false; }

 private:
  Ref<Object> target_;
  bool inView_ = false;
  float nextLook_ = 0;
};

/// Chooses where to fight from.
class GunmanCoverFinder : public Component {
 public:
  float reach = 12;

  /// Null when nothing nearby shields from `threat`, and while this is disabled.
  Ref<CoverPoint> Find(Vec3 threat);

  void OnDisabled() override;
};

/// Decides: run to cover, crouch there, rise and fire, and again.
class GunmanBrain : public Component {
 public:
  enum class Stance { kWaiting, kRunning, kHiding, kFiring };

  float runSpeed = 3.6f;
  float hideSeconds = 2;
  float fireSeconds = 3;

  Stance CurrentStance() const { return stance_; }
  /// He falls, and all six components are switched off for good.
  void Die();

  void OnEnabled() override { thinking_ = StartRoutine(Think()); }
  void OnDisabled() override;

 private:
  Routine Think();

  Stance stance_ = Stance::kWaiting;
  Routine thinking_;
};

/// Turns him to the target while he stands.
class GunmanAim : public Component {
 public:
  bool OnTarget() const;

  void OnFrame() override;
};

/// Fires while he is up and on target.
class GunmanGun : public Component {
 public:
  Ref<Object> muzzle;
  /// The template, with a GunmanBullet.
  Ref<Object> bullet;
  Ref<AudioSource> sound;
  float damage = 4;
  float interval = 0.7f;  // seconds
  float inaccuracy = 4;   // degrees

  void OnFrame() override;

 private:
  float readyAt_ = 0;
};

/// Shows his stance through the animator's flags "Armed", "Aiming" and "Cover".
class GunmanAnimation : public Component {
 public:
  void Recoil();

  void OnFrame() override;
};
