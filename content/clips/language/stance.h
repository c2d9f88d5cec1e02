#pragma once

#include <array>
#include <optional>

#include "platform/animation/pose.h"

/// The language that clips are written in. A stance says where the hips, hands and feet are, and
/// the elbows and knees follow:
///
///     Stand().Back(10).Arm(R, AtHead(0.1f, 1.4f, 0.1f).Palm(kIn).Fist())
///
/// A limb's X counts outwards on its own side, so one description serves left and right. Angles
/// are degrees: a bend is forwards, a twist and a tilt are to the right.
namespace clips {

enum class Side { L, R, Both };
using enum Side;

inline constexpr Vec3 kOut = kRight;
inline constexpr Vec3 kIn{-1, 0, 0};
inline constexpr Vec3 kBack{0, 0, -1};

/// A point on the figure as it stands at rest, which moves with one of its bones; or, without a
/// bone, a point in the root's space.
struct Place {
  std::optional<Bone> bone;
  Vec3 point;
};

/// Where a wrist is and what its hand does. Directions turn with the wrist's bone.
struct ArmPose {
  Place wrist{Bone::Chest, {0.22f, 0.81f, 0.02f}};
  float elbow = 0;
  float curl = 0.25f;
  float shrug = 0;
  Vec3 palm;
  Vec3 fingers;
  Vec3 thumb;
  std::optional<Quat> hand;  // against the forearm; overrides the three directions

  /// Lifts the elbow outwards, or tucks it in.
  ArmPose Elbow(float degrees) const;
  ArmPose Palm(Vec3 direction) const;
  /// Bends the wrist; otherwise the hand goes on along the forearm.
  ArmPose Fingers(Vec3 direction) const;
  /// A fist round a handle that points this way.
  ArmPose Holding(Vec3 direction) const;
  ArmPose Curl(float share) const;
  ArmPose Fist() const { return Curl(1); }
  ArmPose Open() const { return Curl(0); }
  ArmPose Shrug(float degrees) const;
  /// Open and flat on a level surface.
  ArmPose Pressed(Vec3 direction = kForward) const { return Palm(kDown).Fingers(direction).Open(); }
};

ArmPose At(float x, float y, float z);  // moves with the chest
ArmPose AtHead(float x, float y, float z);
ArmPose AtHips(float x, float y, float z);
ArmPose Fixed(Vec3 point);
inline ArmPose Fixed(float x, float y, float z) { return Fixed({x, y, z}); }
/// By angles: the upper arm forwards, the elbow's bend, and the whole arm outwards.
ArmPose Swung(float forwards, float bend, float outwards = 8);

/// Where an ankle is and how its foot lies.
struct LegPose {
  Place ankle;
  float knee = 0;
  float pitch = 0;  // toes down
  float turn = 0;   // toes out
  float toes = 0;   // bent up
  /// The angles count from the shin rather than from the floor.
  bool loose = false;
  /// The hips sink as far as it takes for the foot to get there.
  bool planted = false;
  std::optional<Quat> foot;  // in the root's space; overrides the angles

  /// Turns the knee outwards.
  LegPose Knee(float degrees) const;
  /// Turns the toes outwards, and the knee some of the way.
  LegPose Turn(float degrees) const;
  LegPose Point(float degrees) const;
};

/// On the floor. With a pitch it rolls onto its toes, or back onto its heel, without slipping.
LegPose Planted(float x, float z, float pitch = 0);
/// The ankle at a point of the root's space.
LegPose Free(float x, float y, float z);
/// The ankle moves with the hips.
LegPose Hanging(float x, float y, float z);

/// The left fist on what the right one holds, in the space of the right hand.
struct SecondGrip {
  Vec3 point;
  Vec3 thumb;
};

/// A whole figure. Every method returns a changed copy.
struct Stance {
  Vec3 hips = kRestPose[0].offset;
  // Each is bend, twist and tilt, on top of those before it.
  Vec3 pelvis;
  Vec3 back;
  Vec3 head;
  std::array<ArmPose, 2> arms;
  std::array<LegPose, 2> legs{Planted(0.085f, 0).Turn(6), Planted(0.085f, 0).Turn(6)};
  std::optional<SecondGrip> secondGrip;

  Stance Hips(float x, float y, float z) const;
  Stance Shifted(float x, float y, float z) const;
  // These three add to the angles so far.
  Stance Pelvis(float bend, float twist = 0, float tilt = 0) const;
  Stance Back(float bend, float twist = 0, float tilt = 0) const;
  Stance Head(float bend, float twist = 0, float tilt = 0) const;
  Stance Arm(Side side, const ArmPose& arm) const;
  Stance Leg(Side side, const LegPose& leg) const;
  Stance Gripping(const SecondGrip& grip) const;
  Stance Mirrored() const;
  /// The whole figure higher up, with everything that is fixed to the root.
  Stance Raised(float height) const;

  Pose Solve() const;
};

/// Hands travel in arcs round their shoulders, and whatever is fixed in both stances stays put.
Stance Between(const Stance& from, const Stance& to, float share);

}  // namespace clips
