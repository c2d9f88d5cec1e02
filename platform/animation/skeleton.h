#pragma once

#include <array>

#include "platform/animation/pose.h"
#include "platform/scene/object.h"

enum class Limb { kLeftHand, kRightHand, kLeftFoot, kRightFoot };

/// Where a wrist or an ankle should be, in the world. The rotation is that of the bone.
struct IkGoal {
  Vec3 position;
  Quat rotation;
  float positionWeight = 1;
  float rotationWeight = 1;
};

/// A point for the figure to look at, and which parts of it turn.
struct LookGoal {
  Vec3 point;
  float weight = 1;
  float bodyWeight = 0;
  float headWeight = 1;
  /// 0 lets the look go all round, 0.5 up to a right angle, 1 nowhere.
  float clamp = 0.5f;
};

/// The bone objects of one humanoid.
class Skeleton {
 public:
  /// Finds the bones by name below `root`.
  void Bind(const Object& root);
  /// Whether the hips were found and are still there.
  bool Bound() const { return static_cast<bool>(bones_[0]); }
  /// Null for a bone that the figure lacks.
  Ref<Object> operator[](Bone bone) const { return bones_[IndexOf(bone)]; }
  /// The height of the standing hips against that of kRestPose.
  float Stature() const { return stature_; }

  /// The eyes and every scale are left alone.
  void Write(const Pose& pose) const;
  Pose Read() const;

  /// Bends the limb in the plane that it is already bent in.
  void Reach(Limb limb, const IkGoal& goal) const;
  void Look(const LookGoal& goal) const;

 private:
  std::array<Ref<Object>, kBoneCount> bones_;
  float stature_ = 1;
};
