#pragma once

#include "platform/scene/object.h"

/// Moves an upright figure without a rigid body: it slides along walls, and takes steps up and
/// down.
class CharacterController : public Component {
 public:
  float radius = 0.2f;
  float height = 1.7f;
  float stepHeight = 0.3f;

  void Move(Vec3 offset);
  /// As of the last move.
  bool IsGrounded() const { return grounded_; }

 private:
  bool grounded_ = false;
};
