/*
 * Blends poses bone by bone, and finds where a bone lies by climbing its parents to the hips.
 * Rotations are local, so turning one bone carries all that hang from it.
 */
#include "platform/animation/pose.h"

namespace {

/// A normalised straight blend: far cheaper than a spherical one, and as good between poses.
Quat Mix(Quat from, Quat to, float weight) {
  // q and -q are the same rotation: flipping the sign on a negative dot product takes the shorter
  // way and keeps the sum well away from length 0.
  const Quat mixed = from * (1 - weight) + to * (glm::dot(from, to) < 0 ? -weight : weight);
  return mixed * (1 / std::sqrt(glm::dot(mixed, mixed)));
}

Bone ParentOf(Bone bone) { return kRestPose[IndexOf(bone)].parent; }

}  // namespace

BoneMask WholeBody() {
  BoneMask mask;
  mask.fill(1);
  return mask;
}

BoneMask BonesFrom(Bone top) {
  BoneMask mask{};
  for (const Bone bone : kEnumValues<Bone>) {
    // One pass is enough because Bone lists each parent before its children; the hips, their own
    // parent, read the 0 they start with.
    mask[IndexOf(bone)] = bone == top ? 1 : mask[IndexOf(ParentOf(bone))];
  }
  return mask;
}

void Pose::BlendTowards(const Pose& other, float weight) {
  if (weight <= 0) return;
  if (weight >= 1) {
    *this = other;
    return;
  }
  hips = Lerp(hips, other.hips, weight);
  for (int i = 0; i < kBoneCount; ++i) rotations[i] = Mix(rotations[i], other.rotations[i], weight);
}

void Pose::BlendTowards(const Pose& other, float weight, const BoneMask& mask) {
  hips = Lerp(hips, other.hips, weight * mask[0]);
  for (int i = 0; i < kBoneCount; ++i) {
    const float share = weight * mask[i];
    if (share >= 1) {
      rotations[i] = other.rotations[i];
    } else if (share > 0) {
      rotations[i] = Mix(rotations[i], other.rotations[i], share);
    }
  }
}

Vec3 Pose::PositionOf(Bone bone) const {
  if (bone == Bone::Hips) return hips;
  const Bone parent = ParentOf(bone);
  return PositionOf(parent) + RotationOf(parent) * kRestPose[IndexOf(bone)].offset;
}

Quat Pose::RotationOf(Bone bone) const {
  return bone == Bone::Hips ? (*this)[bone] : RotationOf(ParentOf(bone)) * (*this)[bone];
}
