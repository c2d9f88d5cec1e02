#pragma once

#include <vector>

#include "platform/animation/animation.h"

/// Lets chains of bones, such as locks of hair, trail and swing behind what they hang from.
class SpringBone : public Animated {
 public:
  struct Sphere {
    Ref<Object> object;
    Vec3 offset;
    float radius = 0.1f;
  };

  /// The first bone of each chain, which goes on through each bone's first child. Read on enabling.
  std::vector<Ref<Object>> roots;
  /// What the chains are kept out of.
  std::vector<Sphere> colliders;
  /// The tip of a chain's last bone, in that bone's space.
  Vec3 tip{0, -0.12f, 0};
  float stiffness = 90;  // pull to the rest pose, per second squared
  float damping = 9;     // per second
  float gravity = 2;     // m/s²
  float maxAngle = 50;   // degrees from the rest pose

  SpringBone() : Animated(Step::kSprings) {}

  void OnEnabled() override;
  /// Puts the bones back to rest.
  void OnDisabled() override;

 private:
  struct Joint {
    Ref<Object> bone;
    Quat rest;
    Vec3 localTip;
    Vec3 tip;  // in the world
    Vec3 restingTip;
    Vec3 velocity;
  };

  void Animate() override;
  void Rest();
  void Swing(Joint& joint, float seconds, bool afresh) const;

  std::vector<Joint> joints_;
  int swungFrame_ = -2;
};
