/*
 * Carries poses between the shared skeleton and the objects of one figure, and bends those objects
 * towards goals in the world. Bind comes first: it finds the objects and the stature, by which
 * Write multiplies and Read divides the position of the hips. Reach and Look turn the bones from
 * where they are, so they belong after Write, which would overwrite them.
 */
#include "platform/animation/skeleton.h"

namespace {

// In the order of Limb, which Reach uses as the index.
constexpr Bone kLimbRoots[] = {Bone::LeftUpperArm, Bone::RightUpperArm, Bone::LeftUpperLeg,
                               Bone::RightUpperLeg};

bool IsEye(Bone bone) { return bone == Bone::LeftEye || bone == Bone::RightEye; }

/// A bone's own child comes first, because someone carried on it has bones of the same names.
Ref<Object> FindBelow(const Object& parent, std::string_view name) {
  for (Object* child : parent.Children()) {
    if (child->Name() == name && !child->Doomed()) return child;
  }
  return parent.Descendant(name);
}

/// The angle at the joint between two bones whose far ends are `span` apart.
float JointAngle(float upper, float lower, float span) {
  // The law of cosines: bones of 0.40 and 0.39 with a span of 0.5 open to about 79 degrees. The
  // clamp turns a span out of reach into a straight 180.
  const float cosine = (upper * upper + lower * lower - span * span) / (2 * upper * lower);
  return Degrees(std::acos(Clamp(cosine, -1, 1)));
}

}  // namespace

void Skeleton::Bind(const Object& root) {
  bones_ = {};
  for (const Bone bone : kEnumValues<Bone>) {
    const int index = IndexOf(bone);
    // Parents come before children in Bone; below a missing bone all stay null.
    const Object* parent = index == 0 ? &root : (*this)[kRestPose[index].parent].Pointer();
    if (parent) bones_[index] = FindBelow(*parent, kEnumNames<Bone>[index]);
  }

  // From the leg rather than from the hips, which a clip may have moved already.
  const float hipsHeight = kRestPose[0].offset.y;
  float height = hipsHeight;
  for (const Bone bone : {Bone::LeftUpperLeg, Bone::LeftLowerLeg, Bone::LeftFoot}) {
    if (const Ref<Object> object = (*this)[bone]) {
      // A lower leg at -0.50 instead of -0.40 adds 0.10, for a stature of 1.02 / 0.92, about 1.11.
      height += kRestPose[IndexOf(bone)].offset.y - object->LocalPosition().y;
    }
  }
  stature_ = height / hipsHeight;
}

void Skeleton::Write(const Pose& pose) const {
  if (!Bound()) return;
  bones_[0]->SetLocalPose(pose.hips * stature_, pose[Bone::Hips]);
  for (const Bone bone : kEnumValues<Bone>) {
    Object* object = (*this)[bone].Pointer();
    if (object && bone != Bone::Hips && !IsEye(bone)) object->SetLocalRotation(pose[bone]);
  }
}

Pose Skeleton::Read() const {
  Pose pose;
  if (Bound()) pose.hips = bones_[0]->LocalPosition() / stature_;
  for (const Bone bone : kEnumValues<Bone>) {
    if (const Ref<Object> object = (*this)[bone]) pose[bone] = object->LocalRotation();
  }
  return pose;
}

void Skeleton::Reach(Limb limb, const IkGoal& goal) const {
  const int first = IndexOf(kLimbRoots[IndexOf(limb)]);
  // The three bones follow one another in Bone, and Bind finds the end only below the other two,
  // so one check does for all.
  if (!bones_[first + 2]) return;
  Object& upper = *bones_[first];
  Object& lower = *bones_[first + 1];
  Object& end = *bones_[first + 2];

  if (goal.positionWeight > 0) {
    const bool isLeg = limb == Limb::kLeftFoot || limb == Limb::kRightFoot;
    const Quat endRotation = end.Rotation();
    const Vec3 root = upper.Position();
    const Vec3 target = Lerp(end.Position(), goal.position, goal.positionWeight);
    const Vec3 toRoot = root - lower.Position();
    const Vec3 toEnd = end.Position() - lower.Position();

    // Knees bend backwards and elbows forwards, about the upper bone's X.
    const Vec3 hinge = upper.Right() * (isLeg ? -1.0f : 1.0f);
    const float opening = SignedAngle(toRoot, toEnd, hinge);
    const float wanted = JointAngle(Length(toRoot), Length(toEnd), Distance(root, target));
    // Bending the joint first sets the distance from root to end; swinging the upper bone then
    // only has to set the direction.
    lower.SetRotation(AngleAxis(wanted - opening, hinge) * lower.Rotation());
    upper.SetRotation(RotationBetween(end.Position() - root, target - root) * upper.Rotation());
    // A foot keeps its rotation in the world, while a hand turns along with its arm.
    if (isLeg) end.SetRotation(endRotation);
  }
  if (goal.rotationWeight > 0) {
    end.SetRotation(Slerp(end.Rotation(), goal.rotation, goal.rotationWeight));
  }
}

void Skeleton::Look(const LookGoal& goal) const {
  const Ref<Object> head = (*this)[Bone::Head];
  if (goal.weight <= 0 || !head) return;
  const Vec3 facing = head->Forward();
  const Quat whole = RotationBetween(facing, goal.point - head->Position());
  const Quat allowed = RotateTowards(Quat(), whole, 180 * (1 - goal.clamp));
  const Vec3 wanted = allowed * facing;

  // Each bone takes a share of what is left to turn.
  const auto turn = [&](Bone bone, float share) {
    if (share <= 0) return;
    // Measured anew for each bone, from the spine up, since the bones turned before have already
    // carried the head along. In a level turn of 60 degrees at the default weights, the neck takes
    // 35 percent, 21 degrees, and the head the other 39.
    const Quat rest = LookRotation(wanted) * Inverse(LookRotation(head->Forward()));
    Object& object = *(*this)[bone];
    object.SetRotation(Slerp(Quat(), rest, share * goal.weight) * object.Rotation());
  };
  turn(Bone::Spine, goal.bodyWeight / 2);
  turn(Bone::Chest, goal.bodyWeight / 2);
  turn(Bone::Neck, goal.headWeight * 0.35f);
  turn(Bone::Head, goal.headWeight);
}
