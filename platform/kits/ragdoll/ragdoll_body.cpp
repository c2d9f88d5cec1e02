/*
 * Swaps a figure between its animator and a set of jointed bodies. While the bodies are active
 * they lead: after each frame the root follows the hips' part and the bones copy the parts. Going
 * limp copies the other way once, from bones to parts, and then throws the parts with the root's
 * former velocity. Release only starts a settling phase, and the figure gets up when the hips are
 * slow or time runs out. BuildParts has to run first, at rest; without parts the phases still
 * change, but nothing falls.
 */
#include "platform/kits/ragdoll/ragdoll_body.h"

#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"

namespace {

constexpr float kLongestSettling = 2.5f;  // seconds
constexpr float kRestingSpeed = 0.6f;
constexpr float kGetUpBlend = 0.45f;  // seconds
constexpr float kHipsAboveGround = 0.12f;

/// One jointed body: a capsule along the bone's Y axis. Limits are degrees about the bone's axes.
struct PartPlan {
  Bone bone;
  Bone parent;
  float radius;
  float from;
  float to;
  float mass;
  Vec3 low;
  Vec3 high;
};

// A positive turn about X swings a hanging limb backwards, and one about Z swings it to the right.
using enum Bone;
constexpr PartPlan kParts[] = {
    {Hips, Hips, 0.12f, -0.13f, 0.11f, 12, {}, {}},
    {Spine, Hips, 0.115f, 0.02f, 0.33f, 14, {-15, -20, -15}, {35, 20, 15}},
    {Head, Spine, 0.115f, -0.01f, 0.23f, 4, {-30, -45, -20}, {30, 45, 20}},
    {LeftUpperArm, Spine, 0.045f, -0.26f, -0.04f, 2.5f, {-110, -40, -85}, {35, 40, -12}},
    {LeftLowerArm, LeftUpperArm, 0.04f, -0.34f, 0, 2, {-115, -5, -5}, {-8, 5, 5}},
    {RightUpperArm, Spine, 0.045f, -0.26f, -0.04f, 2.5f, {-110, -40, 12}, {35, 40, 85}},
    {RightLowerArm, RightUpperArm, 0.04f, -0.34f, 0, 2, {-115, -5, -5}, {-8, 5, 5}},
    {LeftUpperLeg, Hips, 0.065f, -0.4f, -0.03f, 7, {-65, -20, -28}, {12, 20, 0}},
    {LeftLowerLeg, LeftUpperLeg, 0.06f, -0.46f, 0, 4.5f, {2, -3, -3}, {100, 3, 3}},
    {RightUpperLeg, Hips, 0.065f, -0.4f, -0.03f, 7, {-65, -20, 0}, {12, 20, 28}},
    {RightLowerLeg, RightUpperLeg, 0.06f, -0.46f, 0, 4.5f, {2, -3, -3}, {100, 3, 3}},
};

}  // namespace

void RagdollBody::BuildParts() {
  parts_ = Owner().AddChild("Ragdoll");
  // Off while the parts are added, so that no joint wakes before its body, limits and connection
  // are set.
  parts_->SetActive(false);
  Skeleton skeleton;
  skeleton.Bind(Owner());
  const auto cloth = std::make_shared<PhysicsMaterial>(PhysicsMaterial{"Cloth", 1.4f});
  for (const PartPlan& plan : kParts) {
    const Ref<Object> bone = skeleton[plan.bone];
    Object& part =
        parts_->AddChild("Ragdoll" + NameOf(plan.bone), Owner().PointToLocal(bone->Position()));
    part.SetLayer(Layer::Ragdoll);

    RigidBody& body = part.Add<RigidBody>();
    body.mass = plan.mass;
    body.drag = 0.15f;
    body.angularDrag = 3;
    auto& limb = part.Add<CapsuleCollider>(plan.radius, plan.to - plan.from,
                                           Vec3(0, (plan.from + plan.to) / 2, 0));
    limb.material = cloth;
    // A player who runs up to a body would shove it along ahead of them.
    limb.excludeLayers = Layer::Player;
    if (plan.bone != Hips) {
      CharacterJoint& joint = part.Add<CharacterJoint>();
      joint.connectedBody = Part(plan.parent)->Get<RigidBody>();
      joint.lowLimit = plan.low;
      joint.highLimit = plan.high;
      // Friction grows with the part's mass: 1.12 for the chest of 14, but 0.16 for a forearm of
      // 2.
      joint.friction = 0.08f * plan.mass;
    }
    segments_.push_back({plan.bone, bone, part, body});
  }
}

Ref<Object> RagdollBody::Part(Bone bone) const {
  const auto found = std::ranges::find(segments_, bone, &Segment::id);
  return found == segments_.end() ? nullptr : found->part;
}

// Calling this again with the same value changes nothing. A body that is made limp again while it
// settles just goes back to limp, without a second throw, and releasing a figure that is not limp
// has no effect.
void RagdollBody::SetRagdolled(bool ragdolled) {
  if (ragdolled) {
    if (phase_ == Phase::kAnimated) GoLimp();
    phase_ = Phase::kLimp;
  } else if (phase_ == Phase::kLimp) {
    phase_ = Phase::kSettling;
    settleDeadline_ = Time::Now() + kLongestSettling;
  }
}

bool RagdollBody::Down() const {
  const Ref<Animator> animator = Get<Animator>();
  return Ragdolled() || (animator && animator->InState("GetUp"));
}

// The velocity is read before the body turns kinematic, and the animator is switched off last,
// because ActivateParts still asks it for the present pose.
void RagdollBody::GoLimp() {
  Vec3 velocity;
  if (const Ref<RigidBody> body = Get<RigidBody>()) {
    velocity = body->Velocity();
    body->SetKinematic(true);
  }
  if (const Ref<CapsuleCollider> capsule = Get<CapsuleCollider>()) capsule->SetEnabled(false);
  MarkAsRagdoll(true);
  ActivateParts(true);
  Throw(velocity);
  if (const Ref<Animator> animator = Get<Animator>()) animator->SetEnabled(false);
}

void RagdollBody::MarkAsRagdoll(bool ragdoll) {
  Owner().SetTag(ragdoll ? ragdollTag : rootTag);
  Owner().SetLayer(ragdoll ? ragdollLayer : rootLayer);
}

void RagdollBody::ActivateParts(bool active) {
  if (!parts_ || active == PartsActive()) return;
  if (!active) return parts_->SetActive(false);

  if (!std::exchange(jointsMeasured_, true)) {
    // A joint measures its limits from the pose in which it wakes, which must be the rest pose.
    parts_->SetActive(true);
    parts_->SetActive(false);
  }
  // Brings the bones up to the animator's present state before the parts copy them.
  if (const Ref<Animator> animator = Get<Animator>(); animator && animator->Enabled()) {
    animator->PoseNow();
  }
  // MoveRootTo holds the parts' parent still in the world while the root moves, so its local pose
  // may have drifted since the last time.
  parts_->SetLocalPose({}, {});
  for (const Segment& segment : segments_) {
    segment.part->SetPose(segment.bone->Position(), segment.bone->Rotation());
    // Speed left over from an earlier fall would otherwise add to the next throw.
    segment.body->SetVelocity({});
    segment.body->SetAngularVelocity({});
  }
  parts_->SetActive(true);
}

void RagdollBody::Throw(Vec3 velocity) {
  // Limbs fly a little apart, so that no two bodies come to lie alike.
  const float flailing = std::min(Length(velocity) * 0.6f, 2.5f);
  for (const Segment& segment : segments_) {
    // Relies on the arms and legs coming after Head in Bone.
    const bool limb = segment.id > Head;
    const Vec3 outwards =
        Normalized(Flat(segment.part->Position() - segments_[0].part->Position()));
    const Vec3 stray = limb ? (outwards + Random::InsideSphere()) * flailing : Vec3();
    segment.body->AddForce(velocity + stray, ForceMode::kVelocityChange);
  }
  // The chest leads, so that the body topples instead of flying off upright.
  if (segments_.size() > 1) {
    segments_[1].body->AddForce(Normalized(Flat(velocity)) * 2.0f, ForceMode::kVelocityChange);
  }
}

void RagdollBody::OnAfterFrame() {
  if (PartsActive()) {
    const Vec3 belowHips = segments_[0].part->Position() + kDown * kHipsAboveGround;
    // Within 2 cm the root stays where it is, so that a body at rest does not keep nudging it.
    if (Distance(belowHips, Owner().Position()) > 0.02f) MoveRootTo(belowHips, Owner().Rotation());
    // After the root's move, which carries the bones along with it.
    PoseBonesFromParts();
  }
  if (phase_ == Phase::kSettling && Settled()) GetUp();
}

// A body whose parts are switched off never settles, even past the deadline; it waits until they
// are active again.
bool RagdollBody::Settled() const {
  if (!parts_) return true;
  // Somebody is carrying it.
  if (!PartsActive()) return false;
  return Length(segments_[0].body->Velocity()) < kRestingSpeed || Time::Now() > settleDeadline_;
}

// The parts hang below the root, so they would be carried along with it; their parent's world pose
// is put back afterwards.
void RagdollBody::MoveRootTo(Vec3 position, Quat rotation) {
  const Vec3 partsPosition = parts_->Position();
  const Quat partsRotation = parts_->Rotation();
  Owner().SetPose(position, rotation);
  parts_->SetPose(partsPosition, partsRotation);
}

// Parents come before their children in segments_, since turning a parent also turns what hangs
// from it. Only the hips take a position as well: the other bones keep their lengths even where a
// joint has given a little.
void RagdollBody::PoseBonesFromParts() {
  for (const Segment& segment : segments_) {
    const Mat4 drawn = segment.part->DrawCorrection();
    segment.bone->SetRotation(glm::normalize(glm::quat_cast(drawn) * segment.part->Rotation()));
    if (segment.id == Hips) {
      segment.bone->SetPosition(TransformPoint(drawn, segment.part->Position()));
    }
  }
}

// The root is moved and the bones are posed while the parts still hold the fallen pose. The blend
// comes last and starts from those bones, so the figure rises from where it lay.
void RagdollBody::GetUp() {
  phase_ = Phase::kAnimated;
  if (parts_) {
    // "GetUp" begins on the back, with the feet ahead.
    const Vec3 hips = segments_[0].part->Position();
    const Vec3 feetward = Flat(hips - Part(Head)->Position());
    // The ray starts 0.3 above the hips and is 2 long, so it finds ground down to 1.7 below them.
    // Failing that, the root goes to the hips' own height.
    const auto ground = Physics::Raycast({hips + kUp * 0.3f, kDown}, 2, Layer::Default);
    MoveRootTo(ground ? ground->point : hips, LookRotation(feetward));
    PoseBonesFromParts();
    ActivateParts(false);
  }
  MarkAsRagdoll(false);
  if (const Ref<CapsuleCollider> capsule = Get<CapsuleCollider>()) capsule->SetEnabled(true);
  if (const Ref<Animator> animator = Get<Animator>()) {
    animator->SetEnabled(true);
    if (animator->HasState("GetUp")) animator->Play("GetUp");
    animator->BlendFromBones(kGetUpBlend);
  }
}
