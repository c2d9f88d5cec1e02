#pragma once

#include <array>

#include "platform/core/enum_names.h"
#include "platform/core/math.h"

/// The bones of the one skeleton that everybody shares. A bone's object bears the value's name.
///
/// With every bone at the identity rotation the figure stands upright on its root, facing +Z, with
/// its right on +X: legs straight, arms hanging straight down, palms to the thighs, thumbs forward.
/// A mesh may be bound in any other pose.
enum class Bone {
  Hips,
  Spine,
  Chest,
  Neck,
  Head,
  LeftEye,
  RightEye,
  LeftShoulder,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  LeftFingers,
  RightShoulder,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  RightFingers,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  LeftToes,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  RightToes,
};

inline constexpr int kBoneCount = kEnumCount<Bone>;

struct BoneRest {
  Bone parent;  // the hips name themselves, and hang from the figure's root
  Vec3 offset;  // from the parent
};

/// The figure that clips are made for, 1.64 m to the crown. Other figures may differ in their
/// offsets: a clip sets rotations, and scales the hips' travel by the height of the hips.
inline constexpr std::array<BoneRest, kBoneCount> kRestPose{{
    {Bone::Hips, {0, 0.92f, 0}},
    {Bone::Hips, {0, 0.08f, 0}},
    {Bone::Spine, {0, 0.15f, 0}},
    {Bone::Chest, {0, 0.19f, -0.01f}},
    {Bone::Neck, {0, 0.07f, 0.01f}},
    {Bone::Head, {-0.042f, 0.08f, 0.03f}},
    {Bone::Head, {0.042f, 0.08f, 0.03f}},
    {Bone::Chest, {-0.04f, 0.15f, -0.01f}},
    {Bone::LeftShoulder, {-0.125f, -0.01f, 0}},
    {Bone::LeftUpperArm, {0, -0.26f, 0}},
    {Bone::LeftLowerArm, {0, -0.23f, 0}},
    {Bone::LeftHand, {0, -0.08f, 0}},
    {Bone::Chest, {0.04f, 0.15f, -0.01f}},
    {Bone::RightShoulder, {0.125f, -0.01f, 0}},
    {Bone::RightUpperArm, {0, -0.26f, 0}},
    {Bone::RightLowerArm, {0, -0.23f, 0}},
    {Bone::RightHand, {0, -0.08f, 0}},
    {Bone::Hips, {-0.08f, -0.05f, 0}},
    {Bone::LeftUpperLeg, {0, -0.40f, 0}},
    {Bone::LeftLowerLeg, {0, -0.39f, 0}},
    {Bone::LeftFoot, {0, -0.06f, 0.11f}},
    {Bone::Hips, {0.08f, -0.05f, 0}},
    {Bone::RightUpperLeg, {0, -0.40f, 0}},
    {Bone::RightLowerLeg, {0, -0.39f, 0}},
    {Bone::RightFoot, {0, -0.06f, 0.11f}},
}};
