/*
 * Simulates sprung wheels as forces and impulses on the rigid bodies that carry them. PushSprings
 * lists the tyres, feels for the ground and stores each wheel's load; GripGround turns that load
 * into friction limits and settles the friction in rounds. The two share tyres_, which holds plain
 * pointers, so they must run in that order within one step. The motor changes a wheel's spin
 * before the rounds, the ground and the brake after them.
 */
#include "platform/physics/detail/wheels.h"

namespace {

constexpr float kStep = Time::kPhysicsStep;
/// The tyres of one body disturb each other, so each gets several turns.
constexpr int kRounds = 4;
/// Slip is a share of the rolling speed, or of this when it is slower.
constexpr float kCrawl = 3;
/// The share of a bottomed-out spring's excess that is made good in a step.
constexpr float kBumpStop = 0.15f;
constexpr float kBearingDrag = 0.4f;  // per second, in the air

/// The wheel's inertia, as a mass at its rim.
float RimMass(const WheelCollider& wheel) { return wheel.mass / 2; }

// The most that braking can take from the rim in a step, in newton seconds. Torque over radius is
// a force at the rim: 350 at 0.35 m gives 1000 N.
float BrakeImpulse(const WheelCollider& wheel) {
  const float load = wheel.GroundHit() ? wheel.GroundHit()->load : 0;
  return (wheel.brakeTorque / wheel.radius + wheel.rollingResistance * load) * kStep;
}

}  // namespace

void Wheels::PushSprings() {
  tyres_.clear();
  for (WheelCollider* wheel : wheels_) {
    const Ref<RigidBody> body = wheel->Owner().GetInParents<RigidBody>();
    if (body && !body->IsKinematic()) tyres_.push_back({wheel, body.Pointer()});
  }
  // Runs only once the list is full, because PushSpring counts a body's entries to share out its
  // mass.
  for (const Tyre& tyre : tyres_) PushSpring(*tyre.wheel, *tyre.body);
}

void Wheels::PushSpring(WheelCollider& wheel, RigidBody& body) const {
  const Object& object = wheel.Owner();
  const Vec3 up = object.Up();
  const auto hit = Physics::Raycast({object.PointToWorld(wheel.center), -up},
                                    wheel.suspensionDistance + wheel.radius,
                                    QueryFilter(wheel.groundLayers).Ignoring(body.Owner()));
  // A surface tilted more than about 72 degrees from the wheel's up counts as no ground. The drawn
  // wheel then drops over a few steps instead of jumping.
  if (!hit || Dot3(hit->normal, up) < 0.3f) {
    wheel.ground_.reset();
    wheel.compression_ = MoveTowards(wheel.compression_, 0, 0.15f);
    return;
  }
  // How far the spring is pushed in. With distance 0.3, radius 0.35 and a hit at 0.5 it is 0.15, a
  // compression of 0.5. It stays unclamped so that bottoming out shows.
  const float travel = wheel.suspensionDistance + wheel.radius - hit->distance;
  wheel.compression_ = Clamp01(travel / wheel.suspensionDistance);

  const WheelCollider::Suspension& suspension = wheel.suspension;
  const float share = body.mass / std::ranges::count(tyres_, &body, &Tyre::body);
  const float sinking = -Dot3(body.PointVelocity(hit->point), hit->normal);
  const float mass = std::min(share, body.MassAlong(hit->normal, hit->point));
  // The first term carries the weight, so the spring adds nothing at its target position and the
  // wheel settles there. The damper is capped because a stronger one would reverse the sinking
  // within one step.
  float load = share * -Physics::kGravity.y +
               suspension.spring * (travel - suspension.targetPosition * wheel.suspensionDistance) +
               std::min(suspension.damper, mass / kStep) * sinking;
  if (const float excess = travel - wheel.suspensionDistance; excess > 0) {
    // The excess becomes a speed: 0.02 m too far asks for 0.003 m back in this step.
    load += mass * std::max(sinking / 2 + kBumpStop * excess / kStep, 0.0f) / kStep;
  }
  // The ground can push but not pull, even when the body rises fast.
  load = std::max(load, 0.0f);
  body.AddForceAtPosition(hit->normal * load, hit->point);
  wheel.ground_ = {*hit, load};
}

void Wheels::GripGround() {
  for (Tyre& tyre : tyres_) {
    WheelCollider& wheel = *tyre.wheel;
    if (wheel.ground_) MeetGround(tyre);
    // Spun up first, so that Grip finds the rim ahead of the road and passes the difference on as
    // thrust.
    wheel.spin_ += wheel.motorTorque * kStep / (RimMass(wheel) * wheel.radius * wheel.radius);
  }
  for (int round = 0; round < kRounds; ++round) {
    for (Tyre& tyre : tyres_) {
      if (tyre.wheel->ground_) Grip(tyre);
    }
  }
  for (const Tyre& tyre : tyres_) Spin(tyre);
}

void Wheels::MeetGround(Tyre& tyre) {
  WheelCollider& wheel = *tyre.wheel;
  WheelCollider::Ground& ground = *wheel.ground_;
  const Vec3 heading = wheel.Owner().Rotation() * Euler(0, wheel.steerAngle, 0) * kForward;
  tyre.forward = Normalized(ProjectOnPlane(heading, ground.hit.normal));
  tyre.side = Cross(ground.hit.normal, tyre.forward);
  tyre.point = ground.hit.point + wheel.Owner().Up() * wheel.forceHeight;
  tyre.forwardMass = tyre.body->MassAlong(tyre.forward, tyre.point);
  tyre.sideMass = tyre.body->MassAlong(tyre.side, tyre.point);

  const Vec3 velocity = tyre.body->PointVelocity(tyre.point);
  const float rolling = Dot3(velocity, tyre.forward);
  // The floor keeps the division finite at rest. A rim at 7 m/s on a body rolling at 5 slips by
  // 0.4.
  const float pace = std::max(std::abs(rolling), kCrawl);
  ground.forwardSlip = (wheel.spin_ * wheel.radius - rolling) / pace;
  ground.sidewaysSlip = Dot3(velocity, tyre.side) / pace;
  tyre.forwardLimit = wheel.forwardFriction.GripAt(ground.forwardSlip) * ground.load * kStep;
  tyre.sideLimit = wheel.sidewaysFriction.GripAt(ground.sidewaysSlip) * ground.load * kStep;
}

void Wheels::Grip(Tyre& tyre) {
  const WheelCollider& wheel = *tyre.wheel;
  const auto push = [&](Vec3 axis, float& soFar, float wanted, float limit) {
    // The limit applies to the step's total, so a later round can take back an earlier push. With
    // 50 given, 80 wanted and a limit of 60, only 10 is added.
    const float total = Clamp(wanted, -limit, limit);
    tyre.body->AddForceAtPosition(axis * (total - soFar), tyre.point, ForceMode::kImpulse);
    soFar = total;
  };
  // The body's momentum at the tyre as if this tyre had not yet pushed along the axis.
  const auto momentumWithout = [&](Vec3 axis, float mass, float soFar) {
    return Dot3(tyre.body->PointVelocity(tyre.point), axis) * mass - soFar;
  };

  push(tyre.side, tyre.sideImpulse, -momentumWithout(tyre.side, tyre.sideMass, tyre.sideImpulse),
       tyre.sideLimit);

  // Without slip, body and rim share their momentum, less what the brake takes.
  const float ofBody = momentumWithout(tyre.forward, tyre.forwardMass, tyre.forwardImpulse);
  const float shared =
      MoveTowards(ofBody + RimMass(wheel) * wheel.spin_ * wheel.radius, 0, BrakeImpulse(wheel));
  // Both end at one speed if grip allows. A resting body of 280 kg and a rim of 10 kg at 29 m/s
  // share 290, so the body wants 280 and both reach 1 m/s.
  push(tyre.forward, tyre.forwardImpulse,
       shared * tyre.forwardMass / (tyre.forwardMass + RimMass(wheel)) - ofBody, tyre.forwardLimit);
}

void Wheels::Spin(const Tyre& tyre) {
  WheelCollider& wheel = *tyre.wheel;
  const float perImpulse = 1 / (RimMass(wheel) * wheel.radius);
  // The rim loses what the body gained; then the brake moves it towards zero but never past it.
  wheel.spin_ = MoveTowards(wheel.spin_ - tyre.forwardImpulse * perImpulse, 0,
                            BrakeImpulse(wheel) * perImpulse);
  if (!wheel.ground_) wheel.spin_ /= 1 + kBearingDrag * kStep;
  wheel.angle_ = Wrap(wheel.angle_ + Degrees(wheel.spin_) * kStep, 360);
}
