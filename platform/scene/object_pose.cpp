/*
 * Keeps the local pose as the truth and the world pose as a cache: setters mark a branch stale,
 * and the next read rebuilds it from the parents down. For interpolated objects it also records
 * where a physics step began and ended, and DrawCorrection works out from that how far drawing
 * lags behind.
 */
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace {

/// Farther than this in one step is a jump to another place, which is not drawn on its way.
constexpr float kLongestStride = 5;

struct Stride {
  Object* object;
  Vec3 fromPosition, toPosition;
  Quat fromRotation, toRotation;
};

/// What the last physics step did to each interpolated object.
std::vector<Stride> strides;

}  // namespace

void Object::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  InvalidatePose();
}

void Object::SetLocalRotation(Quat rotation) {
  // Rounding would otherwise build up in whatever turns a little every frame.
  localRotation_ = glm::normalize(rotation);
  InvalidatePose();
}

void Object::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  InvalidatePose();
}

void Object::SetLocalPose(Vec3 position, Quat rotation) {
  localPosition_ = position;
  SetLocalRotation(rotation);
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPose(point + turn * (Position() - point), turn * Rotation());
}

Vec3 Object::PointToLocal(Vec3 point) const {
  const glm::mat3 axes(Matrix());
  if (glm::determinant(axes) == 0) return {};
  return glm::inverse(axes) * (point - Position());
}

void Object::UpdatePose() const {
  matrix_ = Compose(localPosition_, localRotation_, localScale_);
  rotation_ = localRotation_;
  scale_ = localScale_;
  if (parent_) {
    // Matrix() brings the parent up to date first, so its rotation_ and scale_ can be read
    // directly below.
    matrix_ = parent_->Matrix() * matrix_;
    rotation_ = parent_->rotation_ * rotation_;
    scale_ *= parent_->scale_;
  }
  poseStale_ = false;
}

void Object::InvalidatePose() {
  // Everything below a stale object is stale already.
  if (poseStale_) return;
  // Set before the hook, so that OnMoved already reads the new pose. Later moves send no further
  // OnMoved until the pose is read again.
  poseStale_ = true;
  Dispatch(Hook::kMoved, [](Component& component) { component.OnMoved(); });
  for (Object* child : children_) child->InvalidatePose();
}

void Object::SetInterpolated(bool interpolated) {
  if (interpolated == (interpolation_ >= 0)) return;
  if (interpolated) {
    interpolation_ = static_cast<int>(strides.size());
    strides.push_back({this, Position(), Position(), Rotation(), Rotation()});
    return;
  }
  // The last stride fills the gap, so its object must learn the new index. If that object is this
  // one, the -1 below still wins.
  strides.back().object->interpolation_ = interpolation_;
  strides[interpolation_] = strides.back();
  strides.pop_back();
  interpolation_ = -1;
}

Mat4 Object::DrawCorrection() const {
  const Object* mover = this;
  while (mover && mover->interpolation_ < 0) mover = mover->parent_;
  if (!mover) return {};
  const Stride& stride = strides[mover->interpolation_];
  if (Distance(stride.fromPosition, stride.toPosition) > kLongestStride) return {};

  // With 0.25 of the step gone, lag is 0.75: a move from x = 0 to 4 is drawn at 4 - 3 = 1.
  const float lag = 1 - Time::StepFraction();
  const Quat turnBack = Lerp(Quat(), stride.fromRotation * Inverse(stride.toRotation), lag);
  const Vec3 pivot = mover->Position();
  const Vec3 stepBack = (stride.fromPosition - stride.toPosition) * lag;
  // Turns about the mover's position, not the world origin, so what hangs below it swings with it.
  return Compose(pivot + stepBack - turnBack * pivot, turnBack);
}

void World::BeginPhysicsStep() {
  for (Stride& stride : strides) {
    // Both ends start equal, so moves made outside a step are not spread.
    stride.fromPosition = stride.toPosition = stride.object->Position();
    stride.fromRotation = stride.toRotation = stride.object->Rotation();
  }
}

void World::EndPhysicsStep() {
  for (Stride& stride : strides) {
    stride.toPosition = stride.object->Position();
    stride.toRotation = stride.object->Rotation();
  }
}
