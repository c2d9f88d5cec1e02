/*
 * Defines three bodies as stacks of rings, the skeleton that goes with them, and the rules that
 * tie skin to bones. Profiles and skin functions work in one common rest pose that knows no
 * stature; BuildSkeleton and MeshBones bring the stature in, and have to agree on it. The skin
 * functions choose bones by position, so moving a joint means moving their bounds as well. Skirt
 * and seat bones follow the body's bones and are addressed by number.
 */
#include "content/people/physique.h"

#include "platform/scene/object.h"

namespace people {
namespace {

constexpr bool kKey = true;
// Also fixes the height at which SkirtSkin changes its rule, so bones and weights move together.
constexpr Vec3 kSkirtOffset{0, -0.16f, 0};  // from the hip joint
// Left before right: in the lists of skirt and seat bones even numbers belong to the left thigh,
// and SkirtSkin counts on it.
constexpr Bone kThighs[] = {Bone::LeftUpperLeg, Bone::RightUpperLeg};

// These bones are exempt from stature, so a tall body carries a head of the usual size.
bool IsOfHead(Bone bone) {
  return bone == Bone::Head || bone == Bone::LeftEye || bone == Bone::RightEye;
}

/// Eases from 0 at one height to 1 at another.
float Between(float from, float to, float value) { return Smooth(InverseLerp(from, to, value)); }

/// `jaw` widens the lower face.
Profile Head(float jaw) {
  // The fields are height, half width, front, back, key, centre x and squareness. `jaw` also
  // lowers the chin: 0.013 takes the last ring from 1.392 to 1.3868. The first and last rings have
  // no width and close the skull.
  return {{1.632f, 0, -0.005f, -0.005f},
          {1.617f, 0.050f, 0.047f, -0.058f},
          {1.585f, 0.081f, 0.080f, -0.090f, kKey},
          {1.535f, 0.093f, 0.094f, -0.103f, false, 0, 2.15f},
          {1.490f, 0.091f, 0.093f, -0.097f, kKey, 0, 2.4f},
          {1.456f, 0.084f + jaw * 0.3f, 0.096f, -0.078f, false, 0, 2.3f},
          {1.430f, 0.071f + jaw, 0.093f, -0.048f, kKey, 0, 2.1f},
          {1.408f, 0.046f + jaw * 0.7f, 0.087f, -0.008f, false, 0, 1.9f},
          {1.394f - jaw * 0.4f, 0.017f + jaw * 0.5f, 0.080f, 0.040f},
          {1.392f - jaw * 0.4f, 0, 0.066f, 0.066f}};
}

Profile Arm(float x, float girth) {
  // `x` centres the rings on the shoulder joint, and the whole arm lies 0.01 back. A radius of 0
  // closes the top of the shoulder; the lower end stays open for the hand.
  const auto ring = [&](float y, float radius, bool key = false) {
    return Ring{
        y, radius * girth, radius * girth * 1.06f - 0.01f, -radius * girth * 1.06f - 0.01f, key, x};
  };
  return {ring(1.304f, 0),      ring(1.294f, 0.021f), ring(1.26f, 0.035f, kKey),
          ring(1.17f, 0.034f),  ring(1.07f, 0.029f),  ring(1.03f, 0.028f, kKey),
          ring(0.985f, 0.029f), ring(0.80f, 0.018f)};
}

Profile Leg(float thigh, float calf) {
  // `z` bends the leg: slightly forward at the knee, back at the calf. `thigh` scales the three
  // upper rings and `calf` the rest.
  const auto ring = [](float y, float radius, float z = 0, bool key = false) {
    return Ring{y, radius, z + radius * 1.06f, z - radius * 1.06f, key, kLegX};
  };
  return {ring(0.90f, 0.062f * thigh),
          ring(0.80f, 0.073f * thigh, 0, kKey),
          ring(0.67f, 0.066f * thigh, 0.004f),
          ring(0.53f, 0.051f * calf, 0.004f),
          ring(0.47f, 0.046f * calf, 0.004f, kKey),
          ring(0.41f, 0.044f * calf, -0.002f),
          ring(0.33f, 0.047f * calf, -0.009f),
          ring(0.19f, 0.033f * calf, -0.005f),
          ring(0.07f, 0.026f * calf, -0.004f)};
}

// Overwrites the squareness of each ring, so a value written in a trunk's own table would be lost.
Profile Squared(Profile trunk) {
  for (Ring& ring : trunk) ring.squareness = ring.y > 1.34f ? 2 : 2.35f;
  return trunk;
}

// `chest` widens the upper rings and `belly` the lower ones, and neither changes the back. With a
// belly of 0.035 the front at 1.04 goes from 0.088 to 0.123.
Profile MansTrunk(float chest, float belly) {
  return Squared({{kCollarY, 0.048f, 0.036f, -0.056f},
                  {1.330f, 0.112f + chest, 0.052f, -0.072f},
                  {1.301f, 0.158f + chest, 0.070f + chest, -0.084f, kKey},
                  {1.24f, 0.141f + chest, 0.092f + chest, -0.092f},
                  {1.18f, 0.136f + chest, 0.096f + chest, -0.090f},
                  {1.11f, 0.132f + belly * 0.6f, 0.092f + belly, -0.080f},
                  {1.04f, 0.127f + belly * 0.7f, 0.088f + belly, -0.074f, kKey},
                  {0.97f, 0.132f + belly * 0.6f, 0.088f + belly * 0.8f, -0.082f},
                  {0.90f, 0.146f + belly * 0.3f, 0.088f + belly * 0.3f, -0.094f},
                  {0.83f, 0.156f + belly * 0.2f, 0.084f, -0.094f}});
}

}  // namespace

// Built at the first call and shared from then on. `shoulderX` and the first argument of Arm must
// be the same number: OffsetOf puts the joint at one, and the rings are centred on the other. This
// holds for all three bodies.
const Physique& Physique::Woman() {
  static const Physique woman{.shoulderX = 0.141f,
                              .neckRadius = 0.029f,
                              .head = Head(0),
                              .trunk = Squared({{kCollarY, 0.040f, 0.028f, -0.048f},
                                                {1.326f, 0.096f, 0.044f, -0.062f},
                                                {1.299f, 0.137f, 0.058f, -0.071f, kKey},
                                                {1.24f, 0.122f, 0.086f, -0.080f},
                                                {1.18f, 0.120f, 0.101f, -0.077f, kKey},
                                                {1.11f, 0.110f, 0.089f, -0.067f},
                                                {1.04f, 0.103f, 0.078f, -0.062f, kKey},
                                                {0.97f, 0.122f, 0.082f, -0.076f},
                                                {0.90f, 0.146f, 0.086f, -0.092f},
                                                {0.83f, 0.158f, 0.084f, -0.096f}}),
                              .arm = Arm(0.141f, 0.96f),
                              .leg = Leg(1, 1)};
  return woman;
}

const Physique& Physique::Man() {
  static const Physique man{.stature = 1.04f,
                            .shoulderX = 0.162f,
                            .neckRadius = 0.035f,
                            .head = Head(0.006f),
                            .trunk = MansTrunk(0, 0),
                            .arm = Arm(0.162f, 1.1f),
                            .leg = Leg(0.98f, 1.07f)};
  return man;
}

const Physique& Physique::HeavyMan() {
  static const Physique man{.stature = 1.06f,
                            .shoulderX = 0.187f,
                            .neckRadius = 0.041f,
                            .head = Head(0.013f),
                            .trunk = MansTrunk(0.02f, 0.035f),
                            .arm = Arm(0.187f, 1.36f),
                            .leg = Leg(1.04f, 1.18f)};
  return man;
}

Vec3 Physique::OffsetOf(Bone bone) const {
  Vec3 offset = kRestPose[IndexOf(bone)].offset;
  if (bone == Bone::LeftUpperArm || bone == Bone::RightUpperArm) {
    // Replaces the sideways offset so that shoulder plus offset comes to `shoulderX`. With a
    // shoulder at 0.03 and `shoulderX` at 0.141 it would be 0.111, and copysign keeps it negative
    // on the left.
    offset.x = std::copysign(shoulderX - RestPosition(Bone::RightShoulder).x, offset.x);
  }
  return offset;
}

void Physique::BuildSkeleton(Object& root) const {
  std::array<Object*, kBoneCount> objects{};
  // Parents must come before their children in the enum, because each bone is hung on an object
  // made earlier in this loop.
  for (const Bone bone : kEnumValues<Bone>) {
    const Bone parent = kRestPose[IndexOf(bone)].parent;
    Object& above = bone == Bone::Hips ? root : *objects[IndexOf(parent)];
    // Goes by the parent, since what is scaled is the distance to it. The head itself therefore
    // moves up with the stature, while the eyes keep their distance from it.
    const float scale = IsOfHead(parent) ? 1 : stature;
    objects[IndexOf(bone)] = &above.AddChild(NameOf(bone), OffsetOf(bone) * scale);
  }
  // The skirt bones alternate left and right and start at the same point of their thigh; front and
  // back differ in the weights that SkirtSkin gives them.
  for (int bone = 0; bone < std::ssize(kSkirtBones); ++bone) {
    objects[IndexOf(kThighs[bone % 2])]->AddChild(kSkirtBones[bone], kSkirtOffset * stature);
  }
  for (const int side : {0, 1}) {
    objects[IndexOf(kThighs[side])]->AddChild(kSeatBones[side], kSkirtOffset * stature);
  }
}

// The order is a contract: body bones by enum, then skirt bones, then seat bones, which SkirtSkin
// reaches as kBoneCount + 0 to + 5.
std::vector<Mesh::Bone> Physique::MeshBones() const {
  std::vector<Mesh::Bone> bones;
  const auto add = [&](std::string name, Vec3 position, float scale) {
    // Maps a point v to scale * (v - position). With stature 1.04, a bone at height 1.0 stands at
    // 1.04, and a point at 1.1 lands at 1.04 + 0.104 = 1.144, which is 1.04 * 1.1.
    bones.push_back({std::move(name), Compose(-position * scale, {}, Vec3(scale))});
  };
  std::array<Vec3, kBoneCount> positions;
  for (const Bone bone : kEnumValues<Bone>) {
    Vec3& position = positions[IndexOf(bone)];
    // Relies on parents coming first here too. For the hips the parent's entry has to be zero
    // still, so that their own offset is their position.
    position = positions[IndexOf(kRestPose[IndexOf(bone)].parent)] + OffsetOf(bone);
    // Asks about the bone itself, not its parent as BuildSkeleton does: here the scale is for the
    // skin on the bone, and the skin of the head keeps its size.
    add(NameOf(bone), position, IsOfHead(bone) ? 1 : stature);
  }
  for (int bone = 0; bone < std::ssize(kSkirtBones); ++bone) {
    add(kSkirtBones[bone], positions[IndexOf(kThighs[bone % 2])] + kSkirtOffset, stature);
  }
  for (const int side : {0, 1}) {
    add(kSeatBones[side], positions[IndexOf(kThighs[side])] + kSkirtOffset, stature);
  }
  return bones;
}

// Adds up the offsets as far as the hips, without stature or the body's own shoulder width. For
// the arms it can thus differ from the positions in MeshBones.
Vec3 RestPosition(Bone bone) {
  const BoneRest& rest = kRestPose[IndexOf(bone)];
  return bone == Bone::Hips ? rest.offset : RestPosition(rest.parent) + rest.offset;
}

SkinWeights OnBone(Bone bone) { return OnBone(IndexOf(bone)); }

SkinWeights HeadSkin(Vec3) { return OnBone(Bone::Head); }

// Blends two neighbouring bones in each band of height. The bands meet at 1.04 and 0.95, where
// both sides give the same single bone, so the skin has no step there.
SkinWeights TrunkSkin(Vec3 position) {
  const float y = position.y;
  if (y > 1.36f) return Mix(OnBone(Bone::Neck), OnBone(Bone::Head), Between(1.38f, 1.44f, y));
  if (y > 1.04f) return Mix(OnBone(Bone::Spine), OnBone(Bone::Chest), Between(1.04f, 1.2f, y));
  if (y > 0.95f) return Mix(OnBone(Bone::Hips), OnBone(Bone::Spine), Between(0.95f, 1.04f, y));
  const SkinWeights thighs = Mix(OnBone(Bone::LeftUpperLeg), OnBone(Bone::RightUpperLeg),
                                 Between(-0.06f, 0.06f, position.x));
  // The bounds run downwards, so the share of the thighs grows as the height falls: none at 0.95,
  // all at 0.76.
  return Mix(OnBone(Bone::Hips), thighs, Between(0.95f, 0.76f, y));
}

SkinWeights SkirtSkin(Vec3 position) {
  const float across = Between(-0.07f, 0.07f, position.x);
  const SkinWeights front = Mix(OnBone(kBoneCount), OnBone(kBoneCount + 1), across);
  const SkinWeights back = Mix(OnBone(kBoneCount + 2), OnBone(kBoneCount + 3), across);
  // All front from z = 0.02 forwards, all back from -0.06 backwards.
  const SkinWeights halves = Mix(front, back, Between(0.02f, -0.06f, position.z));
  // The height at which the skirt bones sit; below it the cloth swings with them.
  if (position.y > RestPosition(Bone::RightUpperLeg).y + kSkirtOffset.y) {
    // Over the seat the back hangs with the hem below it; the front is as the trunk's.
    const SkinWeights trunk = TrunkSkin(position);
    if (position.z > 0.02f) return trunk;
    const SkinWeights seatBack =
        Mix(OnBone(kBoneCount + 4), OnBone(kBoneCount + 5), Between(-0.06f, 0.06f, position.x));
    const SkinWeights seat = Mix(OnBone(Bone::Hips), seatBack, Between(0.95f, 0.76f, position.y));
    // Uses the same depths as the blend of front and back below, so the border between them runs
    // on up the skirt.
    return Mix(trunk, seat, Between(0.02f, -0.06f, position.z));
  }
  // The front lags behind a raised thigh, and so comes to lie on the lap instead of gaping.
  return Mix(halves, OnBone(Bone::Hips), 0.2f * InverseLerp(0.07f, 0.2f, position.z));
}

// Names right-hand bones alone, so the left arm has to come from Mirrored. The bands change at
// 1.2, 0.9 and 0.77, between the joints, where a single bone has full weight on both sides; a
// bound moved into a joint's blend would tear the skin.
SkinWeights ArmSkin(Vec3 position) {
  const float y = position.y;
  if (y > 1.2f) {
    // The shoulder gets 0.4 at most, so the top of the arm still follows the arm when it is
    // raised.
    return Mix(OnBone(Bone::RightUpperArm), OnBone(Bone::RightShoulder),
               0.4f * Between(1.26f, 1.32f, y));
  }
  if (y > 0.9f) {
    return Mix(OnBone(Bone::RightUpperArm), OnBone(Bone::RightLowerArm), Between(1.08f, 0.98f, y));
  }
  if (y > 0.77f) {
    return Mix(OnBone(Bone::RightLowerArm), OnBone(Bone::RightHand), Between(0.825f, 0.78f, y));
  }
  return Mix(OnBone(Bone::RightHand), OnBone(Bone::RightFingers), Between(0.74f, 0.70f, y));
}

SkinWeights LegSkin(Vec3 position) {
  const float y = position.y;
  if (y > 0.7f) {
    // The same heights as in TrunkSkin, so legs and trunk bend together at the hip.
    return Mix(OnBone(Bone::Hips), OnBone(Bone::RightUpperLeg), Between(0.95f, 0.76f, y));
  }
  if (y > 0.3f) {
    // The knee: 0.47 is midway between the bounds, and Leg has a key ring at that height.
    return Mix(OnBone(Bone::RightUpperLeg), OnBone(Bone::RightLowerLeg), Between(0.54f, 0.4f, y));
  }
  // The toes are told from the foot by depth, not height, as the foot points forward: none at z =
  // 0.09, all from 0.14.
  const SkinWeights foot =
      Mix(OnBone(Bone::RightFoot), OnBone(Bone::RightToes), Between(0.09f, 0.14f, position.z));
  return Mix(OnBone(Bone::RightLowerLeg), foot, Between(0.14f, 0.06f, y));
}

}  // namespace people
