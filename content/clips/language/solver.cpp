// Turns stances into poses. Only the right side is ever solved: the left is the right side of the
// mirrored figure.

#include "content/clips/language/stance.h"
#include "content/clips/measures.h"

namespace clips {
namespace {

using enum Bone;

constexpr float LengthTo(Bone bone) { return -kRestPose[IndexOf(bone)].offset.y; }

constexpr float kLegReach = LengthTo(RightLowerLeg) + LengthTo(RightFoot) - 0.0015f;
constexpr float kFullCurl = 125;  // degrees

Quat Turned(Vec3 angles) { return Euler(angles.x, angles.y, -angles.z); }
Quat Mirror(Quat rotation) { return {rotation.w, rotation.x, -rotation.y, -rotation.z}; }

/// The rotation whose axes are these; `x` gives way to `y`.
Quat FromAxes(Vec3 x, Vec3 y) {
  y = Normalized(y);
  return LookRotation(Cross(ProjectOnPlane(x, y), y), y);
}

Quat FrameOf(const Place& place, const Pose& pose) {
  return place.bone ? pose.RotationOf(*place.bone) : Quat();
}

Vec3 Locate(const Place& place, const Pose& pose) {
  if (!place.bone) return place.point;
  const Vec3 offset = place.point - Pose().PositionOf(*place.bone);
  return pose.PositionOf(*place.bone) + FrameOf(place, pose) * offset;
}

/// How far the hips must sink for the right foot to reach the floor.
float Sinking(const Stance& stance) {
  if (!stance.legs[1].planted) return 0;
  const Vec3 joint = stance.hips + Turned(stance.pelvis) * kRestPose[IndexOf(RightUpperLeg)].offset;
  const Vec3 leg = joint - stance.legs[1].ankle.point;
  const float highest = std::sqrt(std::max(kLegReach * kLegReach - LengthSquared(Flat(leg)), 0.0f));
  return std::max(leg.y - highest, 0.0f);
}

Pose SolveTrunk(const Stance& stance) {
  Pose pose;
  pose.hips = stance.hips + kDown * std::max(Sinking(stance), Sinking(stance.Mirrored()));
  pose[Hips] = Turned(stance.pelvis);
  pose[Spine] = pose[Chest] = Turned(stance.back / 2.0f);
  pose[Neck] = Turned(stance.head * 0.4f);
  pose[Head] = Turned(stance.head * 0.6f);
  return pose;
}

/// Bends `upper` and the bone after it so that they end at `target`, with the joint between them
/// towards `pole`. That joint leads forwards for a `lead` of 1, like a knee, and backwards for -1.
void Bend(Pose& pose, Bone upper, Vec3 target, Vec3 pole, float lead) {
  const int index = IndexOf(upper);
  const float first = LengthTo(Bone(index + 1));
  const float second = LengthTo(Bone(index + 2));
  const Vec3 way = target - pose.PositionOf(upper);
  const float span = Clamp(Length(way), 0.09f, first + second - 1e-4f);
  const auto corner = [](float a, float b, float opposite) {
    return Degrees(std::acos(Clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1, 1)));
  };

  const Quat along = FromAxes(Cross(-way, pole * lead), -way);
  const Quat rotation = along * Euler(-lead * corner(first, span, second), 0, 0);
  pose[upper] = Inverse(pose.RotationOf(kRestPose[index].parent)) * rotation;
  pose.rotations[index + 1] = Euler(lead * (180 - corner(first, second, span)), 0, 0);
}

/// Against a forearm that has no twist.
Quat HandRotation(const ArmPose& arm, const Pose& pose) {
  if (arm.hand) return *arm.hand;
  const Quat toForearm = Inverse(pose.RotationOf(RightLowerArm)) * FrameOf(arm.wrist, pose);
  const Vec3 fingers = arm.fingers == Vec3() ? kDown : toForearm * arm.fingers;
  if (arm.thumb != Vec3()) return LookRotation(toForearm * arm.thumb, -fingers);
  return FromAxes(arm.palm == Vec3() ? kOut : toForearm * -arm.palm, -fingers);
}

/// Where the elbow points for a wrist in this direction from the shoulder. It is carried over from
/// an arm held out to the front and side, so that it turns smoothly everywhere a wrist can go.
Vec3 RelaxedElbow(Vec3 reach) {
  return AngleAxis(40, reach) * RotationBetween({0.6f, 0, 0.8f}, reach) * kDown;
}

void SolveArm(const ArmPose& arm, Pose& pose) {
  const Vec3 wrist = Locate(arm.wrist, pose);
  const Quat chest = pose.RotationOf(Chest);
  const auto reach = [&] { return Inverse(chest) * (wrist - pose.PositionOf(RightUpperArm)); };

  // The collar bone follows an arm that goes up or far forwards.
  const float lift = 20 * InverseLerp(0, 0.45f, reach().y) + arm.shrug;
  pose[RightShoulder] = Euler(0, -14 * InverseLerp(0.25f, 0.5f, reach().z), lift);

  const Vec3 pole = AngleAxis(arm.elbow, reach()) * RelaxedElbow(reach());
  Bend(pose, RightUpperArm, wrist, chest * pole, -1);

  pose[RightHand] = HandRotation(arm, pose);
  pose[RightFingers] = Euler(0, 0, -kFullCurl * arm.curl);
}

void SolveLeg(const LegPose& leg, Pose& pose) {
  const Vec3 ankle = Locate(leg.ankle, pose);
  const Vec3 direction = Normalized(Inverse(pose[Hips]) * (ankle - pose.PositionOf(RightUpperLeg)));
  const Vec3 pole = AngleAxis(-leg.knee, direction) * RotationBetween(kDown, direction) * kForward;
  Bend(pose, RightUpperLeg, ankle, pose[Hips] * pole, 1);

  const Quat foot = leg.foot.value_or(Euler(leg.pitch, leg.turn, 0));
  pose[RightFoot] = leg.loose ? foot : Inverse(pose.RotationOf(RightLowerLeg)) * foot;
  pose[RightToes] = Euler(-leg.toes, 0, 0);
}

Pose SolveRightSide(const Stance& stance) {
  Pose pose = SolveTrunk(stance);
  SolveArm(stance.arms[1], pose);
  SolveLeg(stance.legs[1], pose);
  return pose;
}

/// Gives the forearm a share of the hand's twist, so that the wrist keeps its thickness.
Pose ShareTwist(Pose pose) {
  const Vec3 thumb = RotationBetween(pose[RightHand] * kUp, kUp) * pose[RightHand] * kForward;
  const Quat twist = Euler(0, 0.45f * (DeltaAngle(0, YawOf(thumb) + 20) - 20), 0);
  pose[RightLowerArm] = pose[RightLowerArm] * twist;
  pose[RightHand] = Inverse(twist) * pose[RightHand];
  return pose;
}

ArmPose LeftArmOnGrip(const Stance& stance, const Pose& rightSide) {
  const Vec3 flip(-1, 1, 1);
  const Quat hand = rightSide.RotationOf(RightHand);
  const Vec3 fist = (rightSide.PositionOf(RightHand) + hand * stance.secondGrip->point) * flip;
  Stance mirrored = stance.Mirrored();
  ArmPose& arm = mirrored.arms[1];
  arm = Fixed(fist).Holding(hand * stance.secondGrip->thumb * flip).Elbow(-15);
  // Where the wrist must be depends on how the hand lies, and that on where the wrist is.
  for (int round = 0; round < 2; ++round) {
    arm.wrist.point = fist - SolveRightSide(mirrored).RotationOf(RightHand) * measures::kFist;
  }
  return arm;
}

/// One end of a blend.
struct End {
  explicit End(const Stance& stance)
      : arm(stance.arms[1]), leg(stance.legs[1]), pose(SolveRightSide(stance)) {}

  ArmPose arm;
  LegPose leg;
  Pose pose;
};

ArmPose ArmBetween(const End& from, const End& to, float share, const Pose& trunk) {
  const Vec3 start = Locate(from.arm.wrist, trunk);
  const Vec3 end = Locate(to.arm.wrist, trunk);
  Vec3 wrist = Lerp(start, end, share);
  if (from.arm.wrist.bone || to.arm.wrist.bone) {
    const Vec3 shoulder = trunk.PositionOf(RightUpperArm);
    const float radius = Lerp(Distance(shoulder, start), Distance(shoulder, end), share);
    const Quat arc = Slerp(Quat(), RotationBetween(start - shoulder, end - shoulder), share);
    wrist = shoulder + arc * Normalized(start - shoulder) * radius;
  }
  return {.wrist = {std::nullopt, wrist},
          .elbow = Lerp(from.arm.elbow, to.arm.elbow, share),
          .curl = Lerp(from.arm.curl, to.arm.curl, share),
          .shrug = Lerp(from.arm.shrug, to.arm.shrug, share),
          .hand = Slerp(from.pose[RightHand], to.pose[RightHand], share)};
}

LegPose LegBetween(const End& from, const End& to, float share, const Pose& trunk) {
  const Vec3 start = Locate(from.leg.ankle, trunk);
  const Vec3 end = Locate(to.leg.ankle, trunk);
  const bool planted = from.leg.planted && to.leg.planted;
  // From one place on the floor to another is a step, not a slide.
  const float stepHeight =
      planted ? 0.07f * InverseLerp(0.06f, 0.3f, Length(Flat(end - start))) : 0;
  return {
      .ankle = {std::nullopt, Lerp(start, end, share) + kUp * stepHeight * std::sin(share * kPi)},
      .knee = Lerp(from.leg.knee, to.leg.knee, share),
      .toes = Lerp(from.leg.toes, to.leg.toes, share),
      .planted = planted,
      .foot = Slerp(from.pose.RotationOf(RightFoot), to.pose.RotationOf(RightFoot), share)};
}

}  // namespace

ArmPose Swung(float forwards, float bend, float outwards) {
  Pose pose;
  pose[RightUpperArm] = Euler(-forwards, 0, 0) * Euler(0, 0, outwards) * Euler(0, -bend / 5, 0);
  pose[RightLowerArm] = Euler(-bend, 0, 0);
  const Vec3 wrist = pose.PositionOf(RightHand);
  const Vec3 reach = Normalized(wrist - pose.PositionOf(RightUpperArm));
  const Vec3 elbow = ProjectOnPlane(pose[RightUpperArm] * kBack, reach);
  return {.wrist = {Chest, wrist}, .elbow = SignedAngle(RelaxedElbow(reach), elbow, reach)};
}

Pose Stance::Solve() const {
  Pose pose = ShareTwist(SolveRightSide(*this));
  const Stance whole = secondGrip ? Arm(L, LeftArmOnGrip(*this, pose)) : *this;
  const Pose mirrored = ShareTwist(SolveRightSide(whole.Mirrored()));
  for (int i = 0; i <= IndexOf(LeftFingers) - IndexOf(LeftShoulder); ++i) {
    pose.rotations[IndexOf(LeftShoulder) + i] = Mirror(mirrored[Bone(IndexOf(RightShoulder) + i)]);
  }
  for (int i = 0; i <= IndexOf(LeftToes) - IndexOf(LeftUpperLeg); ++i) {
    pose.rotations[IndexOf(LeftUpperLeg) + i] = Mirror(mirrored[Bone(IndexOf(RightUpperLeg) + i)]);
  }
  return pose;
}

Stance Between(const Stance& from, const Stance& to, float share) {
  Stance mixed{Lerp(SolveTrunk(from).hips, SolveTrunk(to).hips, share),
               Lerp(from.pelvis, to.pelvis, share), Lerp(from.back, to.back, share),
               Lerp(from.head, to.head, share)};
  if (to.secondGrip) mixed.secondGrip = from.secondGrip;
  const Stance trunkOnly = mixed.Leg(Both, LegPose());
  for (const Side side : {L, R}) {
    const auto asRight = [side](const Stance& stance) {
      return side == L ? stance.Mirrored() : stance;
    };
    const End start(asRight(from));
    const End end(asRight(to));
    const Pose trunk = SolveTrunk(asRight(trunkOnly));
    mixed.arms[IndexOf(side)] = ArmBetween(start, end, share, trunk);
    mixed.legs[IndexOf(side)] = LegBetween(start, end, share, trunk);
  }
  return mixed;
}

}  // namespace clips
