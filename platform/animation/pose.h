#pragma once

#include <array>

#include "platform/animation/humanoid.h"

/// How much of each bone something moves, from 0 to 1.
using BoneMask = std::array<float, kBoneCount>;

BoneMask WholeBody();
/// `top` and every bone that hangs from it.
BoneMask BonesFrom(Bone top);

/// A humanoid at one moment: where the hips are over the root, and each bone's local rotation.
struct Pose {
  Vec3 hips = kRestPose[0].offset;
  std::array<Quat, kBoneCount> rotations;

  Quat& operator[](Bone bone) { return rotations[IndexOf(bone)]; }
  const Quat& operator[](Bone bone) const { return rotations[IndexOf(bone)]; }

  void BlendTowards(const Pose& other, float weight);
  void BlendTowards(const Pose& other, float weight, const BoneMask& mask);

  // In the space of the root, for the figure of kRestPose.
  Vec3 PositionOf(Bone bone) const;
  Quat RotationOf(Bone bone) const;
};
