/*
 * Builds the clips for cars, horses, bicycles and motorbikes. Each pose starts from On(), which
 * puts the hips over a seat, and the hands and feet are then set on the vehicle's own points, so a
 * change in the measures carries the rider along. The horse poses take the top of the saddle as
 * their origin, which is why heights there can be negative. AddSeats() registers the car and horse
 * states; the bicycle and motorbike clips are returned to callers.
 */
#include "content/clips/language/stances.h"
#include "content/clips/measures.h"
#include "content/clips/moves/moves.h"
#include "platform/animation/animator.h"

namespace clips {
namespace {

using namespace measures;

/// From the top of a seat to the hips of whoever sits on it.
constexpr Vec3 kSeatToHips{0, 0.125f, 0};

Stance On(Vec3 saddle) {
  // Only the hips are set, so the limbs keep the defaults of Stance until the caller poses them.
  Stance stance;
  stance.hips = saddle + kSeatToHips;
  return stance;
}

LegPose FootOn(Vec3 pedal) {
  // The ankle sits 0.09 m above the pedal and 0.07 m behind it, which puts the front of the foot
  // on it.
  return {.ankle = {std::nullopt, pedal + Vec3(0, 0.09f, -0.07f)}, .pitch = 12};
}

ArmPose HandOn(Vec3 grip) { return Fixed(grip + Vec3(0, 0.03f, -0.06f)).Palm(kDown).Fist(); }

Stance InCar() {
  return On({0, kCarSeatHeight, -0.05f})
      .Pelvis(-18)
      .Back(12)
      .Head(5)
      .Leg(Both, Planted(0.08f, 0.58f, -18))
      .Arm(Both, Fixed(0.1f, kCarSeatHeight + 0.2f, 0.14f).Palm(kDown));
}

ClipPtr Driving() {
  return Cycle(4, 16, [](float phase) {
    const float steer = 9 * Sine(phase);
    const auto hand = [](float degrees) {
      const Vec3 rim = Euler(0, 0, degrees) * kOut * kSteeringWheelRadius;
      return Fixed(kSteeringWheel + rim + Vec3(0.015f, -0.02f, -0.07f)).Holding(kUp).Elbow(-15);
    };
    // The left side is a mirror image, so opposite signs turn both hands the same way round the
    // rim. With steer at 9 the right hand is at 6 degrees and the left at 24.
    return InCar().Head(0, steer / 2).Arm(R, hand(15 - steer)).Arm(L, hand(15 + steer));
  });
}

Stance InSaddle() {
  return On({})
      .Back(4)
      .Leg(Both, Free(kMountWidth / 2 + 0.07f, -0.52f, 0.1f).Knee(32).Point(-25))
      .Arm(Both, At(0.08f, 1.04f, 0.3f).Holding(kUp));
}

Motion RidingHorse() {
  const auto trot = [](float seconds, float lean, float bounce) {
    // The head takes back the lean of the pelvis, so the rider still looks ahead at a gallop's 24
    // degrees.
    const Stance seat = InSaddle().Pelvis(lean).Head(-lean);
    return Sway(seconds, seat, seat.Shifted(0, bounce, bounce / 2).Back(-bounce * 90));
  };
  return {Animator::kPace,
          {{0, trot(3, 0, 0.004f)}, {1.5f, trot(0.6f, 3, 0.02f)}, {8, trot(0.42f, 24, 0.07f)}}};
}

/// The right leg swings over the animal's back.
ClipPtr Mounting(bool gettingOff) {
  const Stance beside = On({-0.45f, -0.2f, 0})
                            .Pelvis(10, 50)
                            .Leg(Both, Hanging(0.09f, 0.12f, 0))
                            .Arm(Both, At(0.14f, 1.2f, 0.36f).Fist());
  const Stance over = On({-0.22f, 0.2f, 0})
                          .Pelvis(48, 20)
                          .Head(-30)
                          .Leg(L, InSaddle().legs[0])
                          .Leg(R, Free(0.25f, 0.25f, -0.55f))
                          .Arm(Both, At(0.12f, 1.15f, 0.4f).Fist());
  // Getting off plays the same three poses backwards, so a change to one serves both ways.
  return gettingOff ? Once({{0, InSaddle()}, {0.4f, over}, {0.8f, beside}})
                    : Once({{0, beside}, {0.4f, over}, {0.8f, InSaddle()}});
}

Stance OnMotorbike(float lean, float crouch) {
  return On(kMotorbikeSaddle + Vec3(0.09f * lean, 0, 0.04f * crouch))
      .Pelvis(18 + 8 * crouch, 0, 8 * lean)
      .Back(14 + 12 * crouch, 0, 10 * lean)
      .Head(-28 - 18 * crouch, 8 * lean, -14 * lean)
      .Leg(R, FootOn(kMotorbikePeg).Knee(14 + 22 * std::max(lean, 0.0f)))
      .Leg(L, FootOn(kMotorbikePeg).Knee(14 + 22 * std::max(-lean, 0.0f)))
      .Arm(Both, HandOn(kMotorbikeGrip));
}

}  // namespace

ClipPtr Cycling() {
  // The pedals turn with the bicycle, and take the feet along by IK.
  const Stance riding = On(kBicycleSaddle)
                            .Pelvis(20)
                            .Back(16)
                            .Head(-30)
                            .Leg(R, FootOn(kBicycleCrank + Vec3(0.11f, 0, kBicycleCrankRadius)))
                            .Leg(L, FootOn(kBicycleCrank + Vec3(0.11f, 0, -kBicycleCrankRadius)))
                            .Arm(Both, HandOn(kBicycleGrip));
  return Sway(1.1f, riding.Back(0, 0, 2), riding.Back(0, 0, -2));
}

Motion Biking() {
  const auto leaning = [](float crouch) {
    const auto held = [&](float lean) { return Breathing(OnMotorbike(lean, crouch)); };
    return Motion("lean", {{-1, held(-1)}, {0, held(0)}, {1, held(1)}});
  };
  // Two parameters are nested: each crouch row is a Motion of its own over "lean", nine held poses
  // in all.
  return {"moveAlong", {{-1, leaning(-1)}, {0, leaning(0)}, {1, leaning(1)}}};
}

ClipPtr BikePaddling() {
  return Cycle(1.1f, 16, [](float phase) {
    const auto leg = [](float at) {
      // The foot is lifted while it goes from front to back, between 0.25 and 0.75, and is down
      // while it pushes forward, which sends the bike backwards.
      return Free(0.3f, 0.14f + 0.06f * std::max(-Cosine(at), 0.0f), -0.12f + 0.17f * Sine(at));
    };
    return OnMotorbike(0, -0.5f).Head(0, 50).Leg(R, leg(phase)).Leg(L, leg(phase + 0.5f));
  });
}

ClipPtr BikeStopped() {
  return Breathing(OnMotorbike(0, -0.4f).Leg(L, Planted(0.33f, -0.08f, 25).Turn(12)));
}

void AddSeats(AnimatorLayer& layer) {
  layer.Add("IsDrive", Driving());
  layer.Add("IsPassenger", Sway(7, InCar().Head(0, -16), InCar().Back(-2).Head(0, 20))).staggered =
      true;
  // Mounting ends in InSaddle(), the seat that the ride is built on, so the change between them is
  // small.
  layer.Add("IsHorseMount", Mounting(false)).Then("IsHorseRide", 0.15f);
  layer.Add("IsHorseRide", RidingHorse());
  layer.Add("IsHorseDismount", Mounting(true)).Then("None", 0.2f);
}

}  // namespace clips
