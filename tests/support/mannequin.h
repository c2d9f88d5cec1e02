#pragma once

#include "platform/animation/humanoid.h"
#include "platform/scene/object.h"

/// A bare skeleton in the rest pose.
inline Object& BuildMannequin(std::string name = "Mannequin") {
  Object& root = Object::Create(std::move(name));
  std::array<Object*, kBoneCount> bones{};
  for (const Bone bone : kEnumValues<Bone>) {
    const BoneRest& rest = kRestPose[IndexOf(bone)];
    Object& parent = bone == Bone::Hips ? root : *bones[IndexOf(rest.parent)];
    bones[IndexOf(bone)] = &parent.AddChild(NameOf(bone), rest.offset);
  }
  return root;
}
