#pragma once

#include "platform/animation/humanoid.h"
#include "platform/scene/object.h"

class RigidBody;

/// Lets a humanoid figure go limp as jointed bodies, and blends it back into "GetUp" on layer 0 of
/// its animator. It sits on the figure's root, beside the animator, the rigid body and the capsule.
class RagdollBody : public Component {
 public:
  /// What the root is while it is limp, and otherwise.
  std::string ragdollTag = "Corpse";
  Layer ragdollLayer = Layer::Ragdoll;
  std::string rootTag = "NPC";
  Layer rootLayer = Layer::NPC;

  /// Makes the parts: switched-off children of the root that are named after their bones, as in
  /// "RagdollHead". Call it once, when the skeleton is there.
  void BuildParts();
  /// The object of the part that moves this bone; null for a bone that has none.
  Ref<Object> Part(Bone bone) const;

  /// Stays true after SetRagdolled(false) until the body has begun to get up.
  bool Ragdolled() const { return phase_ != Phase::kAnimated; }
  void SetRagdolled(bool ragdolled);
  /// Limp, or still playing "GetUp".
  bool Down() const;
  /// Switches the jointed bodies alone, as for a body that is carried and put down again.
  void ActivateParts(bool active);
  /// Changes the velocity of every part.
  void Throw(Vec3 velocity);

  void OnAfterFrame() override;

 private:
  enum class Phase { kAnimated, kLimp, kSettling };
  struct Limb {
    Bone id;
    Ref<Object> bone;
    Ref<Object> part;
    Ref<RigidBody> body;
    /// How the bone lay when the get-up began.
    Quat restingRotation;
  };

  void GoLimp();
  void GetUp();
  bool Settled() const;
  void KeepRootNearHips();
  void PoseBonesFromParts();
  void BlendIntoAnimation();

  std::vector<Limb> limbs_;
  Phase phase_ = Phase::kAnimated;
  bool partsActive_ = false;
  float settleDeadline_ = 0;
  float blendLeft_ = 0;
  Vec3 restingHips_;
};
