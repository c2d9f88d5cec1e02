#pragma once

#include "content/people/sculpt.h"
#include "platform/animation/humanoid.h"

class Object;

namespace people {

// Heights on the standard figure, on which everything is modelled. Limbs are those of the right.
inline constexpr float kCollarY = 1.355f;
inline constexpr float kWaistY = 1.02f;
inline constexpr float kWristY = 0.81f;
inline constexpr float kShortsHemY = 0.485f;  // at the knee
inline constexpr float kAnkleY = 0.08f;
inline constexpr float kLegX = 0.08f;
/// Hair and hats are modelled round this point.
inline constexpr Vec3 kSkullCenter{0, 1.535f, -0.005f};
inline constexpr Vec3 kSkullRadii{0.095f, 0.1f, 0.1f};

/// Metres within which a person is drawn in full; what is worn changes over with the body.
inline constexpr float kNearPeople = 7;

/// The bones beyond the humanoid's, which hang from the thighs and carry a skirt: the front and
/// sides of each half, then the back of each half, which in a stride hangs with the rear leg.
inline constexpr const char* kSkirtBones[] = {"LeftSkirt", "RightSkirt", "LeftSkirtBack",
                                              "RightSkirtBack"};
/// Two more, which carry the back of a skirt over the seat: with the thighs, as the trunk's skin
/// is, but with the rear leg in a stride.
inline constexpr const char* kSeatBones[] = {"LeftSeat", "RightSeat"};

/// The build of a body.
struct Physique {
  static const Physique& Woman();
  static const Physique& Man();
  static const Physique& HeavyMan();

  float stature = 1;  // scales all but the head
  float shoulderX = 0;
  float neckRadius = 0;
  Profile head, trunk, arm, leg;

  /// Makes the bone objects under `root`.
  void BuildSkeleton(Object& root) const;
  /// The humanoid's bones in their order, then the skirt's.
  std::vector<Mesh::Bone> MeshBones() const;

 private:
  Vec3 OffsetOf(Bone bone) const;
};

/// Where a bone of the standard figure rests.
Vec3 RestPosition(Bone bone);

// Every layer of clothing is bound as the flesh below it is, so that none pokes through another.
SkinWeights OnBone(Bone bone);
SkinWeights HeadSkin(Vec3 position);
SkinWeights TrunkSkin(Vec3 position);
SkinWeights SkirtSkin(Vec3 position);
SkinWeights ArmSkin(Vec3 position);
SkinWeights LegSkin(Vec3 position);

}  // namespace people
