/*
 * Finds the ground under a rigid body and moves the body to suit it. An update measures the ground
 * first, because friction, turning and the downward pull depend on isGrounded, then settles the
 * jump, the pace and the capsule. Apart from climbing steps, horizontal velocity is set outside
 * the update, by ControlSpeed or Halt and in the air by AirControl, from the input, speed and
 * direction kept here. Init must come first, since it fetches the components and the standing
 * capsule's size.
 */
#include "player/movement/k_third_person_motor.h"

#include "platform/animation/animator.h"

namespace {

constexpr float kOnGround = 0.05f;  // metres
constexpr float kNoGround = 10;
constexpr float kGroundSearch = 2;
constexpr float kSprintBonus = 0.5f;
constexpr float kWalkPace = 0.55f;
constexpr float kDashFactor = 8;

// Rounding keeps tiny gaps from counting: a distance of 0.054 becomes 0.05 and still passes as on
// the ground.
float Hundredths(float value) { return std::round(value * 100) / 100; }
float SlopeOf(const RayHit& hit) { return AngleBetween(hit.normal, kUp); }

std::shared_ptr<PhysicsMaterial> Surface(std::string name, float friction,
                                         PhysicsMaterial::Combine combine) {
  return std::make_shared<PhysicsMaterial>(PhysicsMaterial{std::move(name), friction, combine});
}

}  // namespace

void kThirdPersonMotor::Init() {
  using enum PhysicsMaterial::Combine;
  animator = Get<Animator>();
  _rigidbody = Get<RigidBody>();
  _rigidbody->useGravity = true;
  _capsuleCollider = Get<CapsuleCollider>();
  frictionPhysics = Surface("frictionPhysics", 0.25f, kMultiply);
  maxFrictionPhysics = Surface("maxFrictionPhysics", 1, kMaximum);
  slippyPhysics = Surface("slippyPhysics", 0, kMinimum);
  // Crouching scales these standing sizes and not the current ones, so repeated updates do not
  // shrink the capsule further.
  colliderCenter = _capsuleCollider->Center();
  colliderRadius = _capsuleCollider->Radius();
  colliderHeight = _capsuleCollider->Height();
}

void kThirdPersonMotor::UpdateMotor() {
  CheckGround();
  ControlJumpBehaviour();
  ControlLocomotion();
  ControlCapsuleHeight();
}

void kThirdPersonMotor::RemoveComponents() {
  for (const auto& component : Owner().Components()) Destroy(Ref<Component>(*component));
}

void kThirdPersonMotor::CheckGround() {
  MeasureGroundDistance();
  ChooseFriction();
  const bool fast = Hundredths(Length(Flat(_rigidbody->Velocity()))) > 0.25f;
  // At a height of 0.3 a moving body keeps its footing, while one slower than about 0.25 loses it.
  const bool lost = groundDistance >= (fast ? groundMaxDistance : groundMinDistance);
  if (isFlying) {
    // Ground is gained within kOnGround but kept until it is lost, so the flag does not flicker in
    // between. Steps, sliding and the extra pull do not apply in flight.
    isGrounded = groundDistance <= kOnGround || (isGrounded && !lost);
    return;
  }

  const bool onStep = StepOffset();
  // Climbing a step sets an upward velocity that KeepToGround would cut down again.
  if (!onStep) KeepToGround();
  if (groundDistance <= kOnGround) return Sliding(onStep);
  // Between kOnGround and the lost height isGrounded stays as it was, so a falling body lands only
  // once it is really down.
  if (lost) {
    isGrounded = false;
    verticalVelocity = _rigidbody->Velocity().y;
  }
  if (onStep || isJumping) return;
  // extraGravity is negative, so the push along Up points down. Near the ground it is doubled, 20
  // per second against 10 once the ground is lost, to settle a body that hovers.
  const float pull = extraGravity * (lost ? 1 : 2) * Time::Delta();
  _rigidbody->AddForce(Owner().Up() * pull, ForceMode::kVelocityChange);
}

float kThirdPersonMotor::BodyRadius() const {
  return _capsuleCollider->Radius() * std::max(Owner().Scale().x, Owner().Scale().z);
}

void kThirdPersonMotor::MeasureGroundDistance() {
  const Vec3 feet = Owner().Position();
  const float waist = colliderHeight / 2;
  const float radius = BodyRadius();
  float distance = kNoGround;

  // Starting at the waist lets the ray find ground slightly above the feet, which gives a negative
  // distance.
  groundHit = Physics::Raycast({feet + kUp * waist, kDown}, waist + kGroundSearch, groundLayer);
  if (groundHit) distance = feet.y - groundHit->point.y;
  // The sphere catches edges that the thin ray misses. With a radius of 0.3, a sphere of 0.27
  // starts with its centre 0.3 up and travels 0.03 to flat ground at the feet, hence the
  // subtraction. Its hit replaces the ray's, so slopes are judged by it.
  if (const auto hit = Physics::SphereCast({feet + kUp * radius, kDown}, 0.9f * radius,
                                           radius + kGroundSearch, groundLayer)) {
    groundHit = hit;
    distance = std::min(distance, hit->distance - 0.1f * radius);
  }
  groundDistance = Hundredths(distance);
}

void kThirdPersonMotor::ChooseFriction() {
  // Full grip keeps a player at rest from creeping down a slope; no friction in the air keeps the
  // body from sticking to walls. This runs before the new ground verdict, so it goes by the
  // previous one.
  const auto& onGround = input == Vec2() ? maxFrictionPhysics : frictionPhysics;
  _capsuleCollider->material = isGrounded ? onGround : slippyPhysics;
}

Vec3 kThirdPersonMotor::Heading() const {
  return isStrafing ? Normalized(Owner().DirectionToWorld({input.x, 0, input.y}))
                    : Owner().Forward();
}

bool kThirdPersonMotor::StepOffset() {
  if (!isGrounded || glm::dot(input, input) < 0.1f) return false;
  const Vec3 feet = Owner().Position();
  const Vec3 above = feet + kUp * stepOffsetEnd + Heading() * (BodyRadius() + 0.05f);
  // The ray starts 0.45 above the feet, just ahead of the body, and is 0.4 long, so it finds only
  // tops between 0.05 and 0.45 high.
  const auto step = Physics::Raycast({above, kDown}, stepOffsetEnd - stepOffsetStart, groundLayer);
  // A bank that is too steep to stand on is no flight of stairs.
  if (!step || SlopeOf(*step) > slopeLimit + 1) return false;

  const Vec3 way = step->point - feet;
  _rigidbody->SetVelocity(
      stepSmooth * (isStrafing ? way * std::min(Length(input), 1.0f) : Normalized(way) * speed));
  return true;
}

// Without this, the top of every kerb, stair and ramp would throw a runner into the air.
void kThirdPersonMotor::KeepToGround() {
  if (!isGrounded || isJumping || speed == 0) return;
  const Vec3 velocity = _rigidbody->Velocity();
  const auto floor = Physics::Raycast({Owner().Position() + kUp * stepOffsetEnd, kDown},
                                      stepOffsetEnd + groundMaxDistance, groundLayer);
  if (!floor) return;
  // The vertical speed that follows the floor: 0 on the flat, 3 when running at 3 straight up a
  // slope of 45 degrees. Anything above it is cut, while falling is left alone. The lower bound
  // keeps the division finite on near-vertical faces.
  const float climb = -Dot3(Flat(velocity), floor->normal) / std::max(floor->normal.y, 0.1f);
  if (velocity.y > climb) SetVerticalVelocity(climb);
}

void kThirdPersonMotor::Sliding(bool onStep) {
  const auto steep = [&](const std::optional<RayHit>& hit) {
    // With a limit of 45, slopes above 46 and up to 85 degrees count; anything steeper is treated
    // as a wall.
    return hit && SlopeOf(*hit) > slopeLimit + 1 && SlopeOf(*hit) <= 85;
  };
  // Both the hit below the body and the ray at the feet must be steep, so brushing a bank while
  // standing on level floor starts no slide.
  isSliding = !onStep && steep(groundHit) &&
              steep(Physics::Raycast({Owner().Position(), kDown}, 1, groundLayer));
  isGrounded = !isSliding;
  // At 48 degrees the body slides down at 6, and from 50 degrees on at the maximum of 10.
  if (isSliding) SetVerticalVelocity(-Clamp((SlopeOf(*groundHit) - slopeLimit) * 2, 0, 10));
}

void kThirdPersonMotor::ControlJumpBehaviour() {
  if (!isJumping) return;
  jumpCounter = isFlyUp ? 0 : std::max(jumpCounter - Time::Delta(), 0.0f);
  isJumping = jumpCounter > 0;
  // The upward speed is held during the whole push and not given once: 4 for 0.3 seconds lifts the
  // body about 1.2 metres before gravity takes over. FlyUp cuts the push short.
  if (!isFlyUp) SetVerticalVelocity(jumpHeight);
}

void kThirdPersonMotor::ControlLocomotion() {
  if (locomotionType == LocomotionType::OnlyStrafe) isStrafing = true;
  if (isStrafing && locomotionType != LocomotionType::OnlyFree) {
    StrafeMovement();
  } else {
    FreeMovement();
  }
}

void kThirdPersonMotor::FreeMovement() {
  speed = Clamp01(std::abs(input.x) + std::abs(input.y));
  if (isSprinting) {
    speed += kSprintBonus;
  } else if (isWalk) {
    speed = std::min(speed, kWalkPace);
  }
  if (input == Vec2() || Length(targetDirection) <= 0.1f) return;

  freeRotation = LookRotation(targetDirection);
  if (Owner().Parent()) Owner().SetEulerAngles({0, Owner().EulerAngles().y, 0});
  if (isGrounded || jumpAirControl) {
    TurnTowards(YawOf(targetDirection), freeRotationSpeed * Time::Delta());
  }
}

void kThirdPersonMotor::StrafeMovement() {
  speed = Clamp(input.y, -1, 1) + (isSprinting ? kSprintBonus : 0);
  direction = Clamp(input.x, -1, 1);
  // speed already holds this update's bonus, so the sprint ends with the next one. Because of that
  // bonus, only a backward tilt of 0.4 or more gets below the limit.
  if (std::abs(direction) >= 0.7f || speed <= 0.1f) isSprinting = false;
}

void kThirdPersonMotor::ControlCapsuleHeight() {
  const float share = isCrouching ? 1 / 1.5f : 1;
  // Centre and height shrink together to keep the feet in place: a capsule 1.8 high centred at 0.9
  // becomes 1.2 high centred at 0.6, and its bottom stays at 0.
  _capsuleCollider->SetCenter(colliderCenter * share);
  _capsuleCollider->SetHeight(colliderHeight * share);
  if (!isCrouching) _capsuleCollider->SetRadius(colliderRadius);
}

void kThirdPersonMotor::ControlSpeed(float velocity) {
  if (Time::Delta() == 0 || useRootMotion) return;
  if (isStrafing) {
    const Vec3 wanted =
        Owner().DirectionToWorld({input.x, 0, input.y}) * (velocity > 0 ? velocity : 1);
    SetHorizontalVelocity(Lerp(_rigidbody->Velocity(), wanted, 20 * Time::Delta()));
  } else {
    // speed counts here a second time: a full sprint takes freeSprintSpeed 4 times 1.5 and moves
    // at about 6.
    SetHorizontalVelocity(Owner().Forward() * velocity * speed * (1 + Time::Delta()));
  }
}

void kThirdPersonMotor::Halt() {
  // OnAnimatorMove calls this for as long as the lock lasts. After the first call pace and input
  // are zero, so later calls leave the velocity of a blow alone.
  if (speed == 0 && input == Vec2()) return;
  // Only the pace that was the player's own is taken away; a blow still sends them flying.
  const float ownPace = freeSprintSpeed * (1 + kSprintBonus) * (1 + Time::Delta());
  SetHorizontalVelocity(MoveTowards(Flat(_rigidbody->Velocity()), Vec3(), ownPace));
  input = {};
  speed = direction = 0;
  isSprinting = isDash = false;
  // UpdateMotor does not run under a lock, so the grip for a player at rest has to be chosen here.
  ChooseFriction();
}

void kThirdPersonMotor::AirControl() {
  // Pushing on into a wall would press the body against it in mid-air.
  if (isGrounded || WallAhead()) return;
  const Vec3 ahead = Owner().Forward() * jumpForward;
  if (!jumpAirControl) {
    SetHorizontalVelocity(ahead);
  } else if (isStrafing) {
    SetHorizontalVelocity(ahead * speed + Owner().Right() * jumpForward * direction);
  } else {
    // With jumpForward at 3 a dash flies at 24, whatever the tilt of the stick.
    SetHorizontalVelocity(ahead * (isDash ? kDashFactor : speed));
  }
}

bool kThirdPersonMotor::WallAhead() const {
  const Bounds body = _capsuleCollider->WorldBounds();
  const Vec3 half = kUp * (body.Size().y / 2);
  return Physics::CapsuleCast(body.Center() - half, body.Center() + half, BodyRadius() / 2,
                              Owner().Forward(), 0.6f, groundLayer)
      .has_value();
}

void kThirdPersonMotor::UpdateTargetDirection(Ref<Object> reference) {
  if (reference) {
    targetDirection = input.x * reference->Right() + input.y * Flat(reference->Forward());
  } else if (!keepDirection) {
    targetDirection = {input.x, 0, input.y};
  }
}

void kThirdPersonMotor::RotateToTarget(const Object& target) {
  TurnTowards(YawOf(target.Position() - Owner().Position()), strafeRotationSpeed * Time::Delta());
  targetRotation = Owner().Rotation();
}

void kThirdPersonMotor::TurnTowards(float yaw, float share) {
  // share is the part of the remaining turn taken per call, so the turn slows as it nears the yaw.
  // Pitch and roll are drawn to 0 as well.
  Owner().SetRotation(Lerp(Owner().Rotation(), Euler(0, yaw, 0), share));
}

void kThirdPersonMotor::SetVerticalVelocity(float velocity) {
  _rigidbody->SetVelocity(Flat(_rigidbody->Velocity()) + kUp * velocity);
}

void kThirdPersonMotor::SetHorizontalVelocity(Vec3 velocity) {
  _rigidbody->SetVelocity(Flat(velocity) + kUp * _rigidbody->Velocity().y);
}
