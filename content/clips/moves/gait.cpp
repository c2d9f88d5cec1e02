#include "content/clips/moves/gait.h"

#include <algorithm>
#include <span>

#include "platform/animation/animator.h"

namespace clips {
namespace {

/// Two steps at one speed. The right foot is under the body at phase 0.
struct Gait {
  float speed;     // m/s
  float seconds;   // for both steps
  float contact;   // the share of that time for which a foot is down
  float height;    // of the hips
  float bob;       // a walker is highest over the standing leg, a runner lowest
  float lean;      // degrees
  float lift;      // of the swinging ankle
  float armSwing;  // degrees
  float armBend;
  float running;  // 0 to 1
};

// clang-format off
constexpr Gait kUpright[] = {
  // speed seconds contact height  bob     lean lift   swing bend running
    {0.0f,  1.10f, 0.66f,  0.917f,  0.000f,  0, 0.015f,  2,  12,  0},
    {0.4f,  1.10f, 0.65f,  0.915f,  0.003f,  1, 0.035f,  8,  13,  0},
    {0.8f,  1.04f, 0.62f,  0.910f,  0.008f,  1, 0.045f, 15,  15,  0},
    {1.2f,  0.94f, 0.59f,  0.904f,  0.013f,  2, 0.055f, 21,  18,  0},
    {1.65f, 0.84f, 0.56f,  0.898f,  0.017f,  3, 0.065f, 26,  22,  0},
    {2.05f, 0.77f, 0.53f,  0.893f,  0.018f,  4, 0.075f, 30,  30,  0.05f},
    {2.5f,  0.72f, 0.41f,  0.885f, -0.018f,  7, 0.160f, 30,  74,  0.7f},
    {3.0f,  0.69f, 0.35f,  0.885f, -0.028f,  9, 0.220f, 36,  84,  0.85f},
    {4.0f,  0.65f, 0.29f,  0.882f, -0.030f, 12, 0.290f, 44,  88,  1},
    {5.0f,  0.62f, 0.25f,  0.878f, -0.030f, 15, 0.340f, 52,  90,  1},
    {6.0f,  0.59f, 0.22f,  0.875f, -0.030f, 18, 0.390f, 58,  90,  1},
    {9.0f,  0.48f, 0.19f,  0.870f, -0.026f, 22, 0.420f, 64,  90,  1},
};
constexpr Gait kCrouched[] = {
    {0.0f,  1.00f, 0.66f,  0.62f,   0.000f, 40, 0.020f,  3,  70,  0},
    {0.8f,  0.90f, 0.62f,  0.64f,   0.006f, 40, 0.060f, 10,  70,  0},
    {1.65f, 0.74f, 0.56f,  0.67f,   0.010f, 42, 0.080f, 18,  75,  0.1f},
    {3.0f,  0.58f, 0.44f,  0.70f,  -0.012f, 45, 0.120f, 28,  85,  0.4f},
    {6.0f,  0.46f, 0.30f,  0.72f,  -0.016f, 48, 0.180f, 40,  90,  0.6f},
};
// clang-format on

const Gait& GaitAt(float speed) { return *std::ranges::find(kUpright, speed, &Gait::speed); }

/// A foot that has been down for `share` of its time: it lands on the heel and leaves by the toes.
LegPose FootDown(const Gait& gait, const Bearing& bearing, float share) {
  const float stroke = gait.speed * gait.seconds * gait.contact;
  const float vigour = InverseLerp(0, 0.7f, stroke);
  const float landing = Lerp(-20, -6, gait.running) * (1 - Smooth(share / 0.22f));
  const float leaving = 52 * std::pow(InverseLerp(Lerp(0.5f, 0.35f, gait.running), 1, share), 2.0f);
  const float ahead = stroke * (Lerp(0.42f, 0.34f, gait.running) - share);
  const float spread = bearing.footSpread * Lerp(1, 0.75f, gait.running);
  return Planted(spread, ahead, (landing + leaving) * vigour).Turn(bearing.toesOut);
}

/// A foot that is `share` of the way from leaving the ground to landing.
LegPose FootUp(const Gait& gait, const Bearing& bearing, float share) {
  const LegPose left = FootDown(gait, bearing, 1);
  LegPose leg = FootDown(gait, bearing, 0);

  // It trails on after leaving, and is already being drawn back when it lands.
  const float trail = std::min(gait.speed * gait.seconds * (1 - gait.contact) * 0.6f, 1.1f);
  const float rest = 1 - share;
  Vec3& ankle = leg.ankle.point;
  ankle = Lerp(left.ankle.point, ankle, Smooth(share));
  ankle.z += trail * share * rest * (share * Lerp(0.6f, 1.2f, gait.running) - rest);
  ankle.y += gait.lift * std::pow(std::abs(std::sin(kPi * std::pow(share, 0.75f))), 1.3f);

  leg.pitch = Lerp(left.pitch, leg.pitch, Smooth(share * 1.1f)) +
              60 * gait.running * Sine(std::pow(share, 0.6f) / 2) * rest;
  leg.toes = left.toes * (1 - Smooth(share * 4));
  leg.planted = false;
  return leg;
}

LegPose LegAt(const Gait& gait, const Bearing& bearing, float phase) {
  const float sinceLanding = Wrap(phase + gait.contact / 2, 1);
  return sinceLanding < gait.contact
             ? FootDown(gait, bearing, sinceLanding / gait.contact)
             : FootUp(gait, bearing, InverseLerp(gait.contact, 1, sinceLanding));
}

/// `swing` is 1 at the front and -1 at the back.
ArmPose ArmAt(const Gait& gait, const Bearing& bearing, float swing) {
  const float forwards = gait.armSwing * (swing - Lerp(0.35f, 0.3f, gait.running));
  const float bend = gait.armBend + gait.armSwing * 0.35f * swing;
  return Swung(forwards + std::max(gait.lean - 20, 0.0f), bend, bearing.armsOut + 4 * gait.running)
      .Curl(Lerp(0.25f, 0.9f, gait.running));
}

Stance StanceAt(const Gait& gait, const Bearing& bearing, float phase) {
  const float vigour = InverseLerp(0, 1.5f, gait.speed);
  const float stride = Sine(phase) * vigour;  // 1 with the left leg and the right arm in front
  const float load = Cosine(phase) * vigour;  // 1 with the weight on the right
  const float hipTwist = 7 * bearing.hipSwing * stride;
  const float shoulderTwist = Lerp(4, 13, gait.running) * bearing.shoulderSwing * -stride;
  const float hipTilt = -2.5f * bearing.hipSwing * load;
  return Stance()
      .Hips(Lerp(0.016f, 0.006f, gait.running) * load, gait.height + gait.bob * Cosine(2 * phase),
            gait.lean > 30 ? -0.12f : 0)
      .Pelvis(gait.lean * 0.6f, hipTwist, hipTilt)
      .Back(gait.lean * 0.4f, shoulderTwist - hipTwist, -hipTilt * 1.1f)
      .Head(-gait.lean * 0.75f, -shoulderTwist * 0.9f)
      .Leg(R, LegAt(gait, bearing, phase))
      .Leg(L, LegAt(gait, bearing, phase + 0.5f))
      .Arm(R, ArmAt(gait, bearing, Sine(phase - 0.02f)))
      .Arm(L, ArmAt(gait, bearing, -Sine(phase - 0.02f)));
}

/// Turns the line that the feet travel along, and leaves the chest facing ahead.
Stance Veered(Stance stance, float degrees) {
  for (const Side side : {L, R}) {
    LegPose& leg = stance.legs[IndexOf(side)];
    const float outwards = side == R ? degrees : -degrees;
    leg.ankle.point = Euler(0, outwards, 0) * leg.ankle.point;
    leg.turn += outwards * 0.8f;
    leg.knee += outwards * 0.25f;
  }
  return stance.Pelvis(0, degrees * 0.5f).Back(0, -degrees * 0.5f);
}

ClipPtr Stepping(const Gait& gait, const Bearing& bearing, float heading) {
  const bool backwards = std::abs(heading) > 105;
  const float veer = backwards ? DeltaAngle(180, heading) : heading;
  return Cycle(gait.seconds, heading == 0 ? 40 : 20, [&](float phase) {
    return Veered(StanceAt(gait, bearing, backwards ? -phase : phase), veer);
  });
}

Motion ByPace(std::span<const Gait> gaits, const Bearing& bearing, float heading = 0) {
  std::vector<Motion::Stop> stops;
  for (const Gait& gait : gaits) stops.push_back({gait.speed, Stepping(gait, bearing, heading)});
  return {Animator::kPace, std::move(stops)};
}

}  // namespace

Motion Walking(const Bearing& bearing) { return ByPace(kUpright, bearing); }

Motion Strafing(const Bearing& bearing) {
  const Gait gaits[] = {GaitAt(0), GaitAt(1.65f), GaitAt(kRunSpeed), GaitAt(4)};
  std::vector<Motion::Stop> stops;
  for (const float heading : {-180, -110, -100, -50, 0, 50, 100, 110, 180}) {
    stops.push_back({heading, ByPace(gaits, bearing, heading)});
  }
  return {Animator::kHeading, std::move(stops)};
}

Motion Sneaking(const Bearing& bearing) { return ByPace(kCrouched, bearing); }

ClipPtr Running(const Bearing& bearing) { return Stepping(GaitAt(kRunSpeed), bearing, 0); }

}  // namespace clips
