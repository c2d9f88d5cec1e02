/*
 * Builds the descriptions that the solver later turns into poses; nothing is solved here. Each
 * method copies its object, changes the copy and returns it, so calls can be chained and shared
 * stances stay untouched. Order matters in a chain: Pelvis, Back, Head and Shifted add to what is
 * there, while Hips, Arm and Leg replace it.
 */
#include "content/clips/language/stance.h"

namespace clips {
namespace {

// Field is deduced from the member pointer alone. That lets `value` be a braced list, as in Hips,
// or a SecondGrip that converts to an optional, as in Gripping.
template <class Whole, class Field>
Whole With(Whole whole, Field Whole::*field, std::type_identity_t<Field> value) {
  whole.*field = value;
  return whole;
}

template <class Limb>
void Assign(std::array<Limb, 2>& pair, Side side, const Limb& limb) {
  // Index 0 is the left limb and 1 the right. Both passes both tests, whereas L fails the second
  // and R the first.
  if (side != R) pair[0] = limb;
  if (side != L) pair[1] = limb;
}

}  // namespace

ArmPose ArmPose::Elbow(float degrees) const { return With(*this, &ArmPose::elbow, degrees); }
ArmPose ArmPose::Palm(Vec3 direction) const { return With(*this, &ArmPose::palm, direction); }
ArmPose ArmPose::Fingers(Vec3 direction) const { return With(*this, &ArmPose::fingers, direction); }
// Starts from Fist, so an earlier Curl is lost; a looser grip needs its Curl after this call.
ArmPose ArmPose::Holding(Vec3 direction) const { return With(Fist(), &ArmPose::thumb, direction); }
ArmPose ArmPose::Curl(float share) const { return With(*this, &ArmPose::curl, share); }
ArmPose ArmPose::Shrug(float degrees) const { return With(*this, &ArmPose::shrug, degrees); }

ArmPose At(float x, float y, float z) { return {{Bone::Chest, {x, y, z}}}; }
ArmPose AtHead(float x, float y, float z) { return {{Bone::Head, {x, y, z}}}; }
ArmPose AtHips(float x, float y, float z) { return {{Bone::Hips, {x, y, z}}}; }
ArmPose Fixed(Vec3 point) { return {{std::nullopt, point}}; }

LegPose LegPose::Knee(float degrees) const { return With(*this, &LegPose::knee, degrees); }
LegPose LegPose::Point(float degrees) const { return With(*this, &LegPose::pitch, degrees); }
// Overwrites the knee as well: Turn(14) sets it to 7. A Knee of its own must therefore follow Turn
// in the chain.
LegPose LegPose::Turn(float degrees) const {
  return With(Knee(degrees / 2), &LegPose::turn, degrees);
}

LegPose Planted(float x, float z, float pitch) {
  constexpr float kAnkleHeight = 0.08f;
  const Vec3 heel(0, -kAnkleHeight, -0.04f);
  const Vec3 pivot = pitch > 0 ? kRestPose[IndexOf(Bone::RightToes)].offset : heel;
  // The pivot, at the toes or the heel, keeps the place it has under a flat foot. The ankle moves
  // by the pivot minus the turned pivot, so adding the turned pivot to the ankle gives the same
  // floor point at any pitch.
  const Vec3 ankle = Vec3(x, kAnkleHeight, z) + pivot - Euler(pitch, 0, 0) * pivot;
  // The toes bend up by as much as the foot tips down, which keeps them flat on the floor: a pitch
  // of 30 gives toes of 30, and one of -10 gives 0.
  return {.ankle = {std::nullopt, ankle},
          .pitch = pitch,
          .toes = std::max(pitch, 0.0f),
          .planted = true};
}

LegPose Free(float x, float y, float z) {
  return {.ankle = {std::nullopt, {x, y, z}}, .pitch = 20, .loose = true};
}

LegPose Hanging(float x, float y, float z) {
  return {.ankle = {Bone::Hips, {x, y, z}}, .pitch = 30, .loose = true};
}

Stance Stance::Hips(float x, float y, float z) const {
  return With(*this, &Stance::hips, {x, y, z});
}

Stance Stance::Shifted(float x, float y, float z) const {
  return With(*this, &Stance::hips, hips + Vec3(x, y, z));
}

Stance Stance::Pelvis(float bend, float twist, float tilt) const {
  return With(*this, &Stance::pelvis, pelvis + Vec3(bend, twist, tilt));
}

Stance Stance::Back(float bend, float twist, float tilt) const {
  return With(*this, &Stance::back, back + Vec3(bend, twist, tilt));
}

Stance Stance::Head(float bend, float twist, float tilt) const {
  return With(*this, &Stance::head, head + Vec3(bend, twist, tilt));
}

Stance Stance::Arm(Side side, const ArmPose& arm) const {
  Stance changed = *this;
  Assign(changed.arms, side, arm);
  return changed;
}

Stance Stance::Leg(Side side, const LegPose& leg) const {
  Stance changed = *this;
  Assign(changed.legs, side, leg);
  return changed;
}

Stance Stance::Gripping(const SecondGrip& grip) const {
  return With(*this, &Stance::secondGrip, grip);
}

Stance Stance::Mirrored() const {
  const Vec3 flip(1, -1, -1);
  // Limbs only trade places, because their X counts outwards on either side. Twist and tilt change
  // sign and bend does not: a pelvis of (4, 22, 0) becomes (4, -22, 0). The second grip is not
  // carried over, so Solve works out the gripping left arm before it mirrors.
  return {hips * Vec3(-1, 1, 1), pelvis * flip,      back * flip,
          head * flip,           {arms[1], arms[0]}, {legs[1], legs[0]}};
}

Stance Stance::Raised(float height) const {
  Stance raised = Shifted(0, height, 0);
  for (Place* place : {&raised.arms[0].wrist, &raised.arms[1].wrist, &raised.legs[0].ankle,
                       &raised.legs[1].ankle}) {
    // Places tied to a bone already rise with the hips; raising them here too would count the
    // height twice.
    if (!place->bone) place->point.y += height;
  }
  return raised;
}

}  // namespace clips
