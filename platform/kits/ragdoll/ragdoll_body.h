#pragma once

#include "platform/animation/humanoid.h"
#include "platform/scene/object.h"

class RigidBody;

/// Lets a humanoid figure go limp as jointed bodies, and blends it back into "GetUp" on layer 0 of
/// its animator. It sits on the figure's root. A fall switches the root's capsule off and makes its
/// rigid body kinematic; getting up brings back the capsule only.
class RagdollBody : public Component {
 public:
  static constexpr float kHipsShareOfMass = 0.2f;

  /// What the root is while it is limp, and otherwise.
  std::string ragdollTag = "Corpse";
  Layer ragdollLayer = Layer::Ragdoll;
  std::string rootTag = "NPC";
  Layer rootLayer = Layer::NPC;

  /// Makes the parts: switched-off objects below the root that are named after their bones, as in
  /// "RagdollHead". Call it once, while the skeleton is at rest.
  void BuildParts();
  /// The object of the part that moves this bone; null for a bone that has none.
  Ref<Object> Part(Bone bone) const;

  /// Stays true after SetRagdolled(false) until the body has come to rest and begun to get up.
  bool Ragdolled() const { return phase_ != Phase::kAnimated; }
  void SetRagdolled(bool ragdolled);
  /// Limp, or still playing "GetUp".
  bool Down() const;
  /// Switches the jointed bodies alone, as for a body that is carried and put down again.
  void ActivateParts(bool active);
  bool PartsActive() const { return parts_ && parts_->ActiveSelf(); }
  /// Changes the velocity of every part.
  void Throw(Vec3 velocity);
  /// Gives the root its tag and layer of either kind.
  void MarkAsRagdoll(bool ragdoll);

  void OnAfterFrame() override;

 private:
  enum class Phase { kAnimated, kLimp, kSettling };
  struct Segment {
    Bone id;
    Ref<Object> bone;
    Ref<Object> part;
    Ref<RigidBody> body;
  };

  void GoLimp();
  void GetUp();
  bool Settled() const;
  void MoveRootTo(Vec3 position, Quat rotation);
  void PoseBonesFromParts();

  Ref<Object> parts_;
  std::vector<Segment> segments_;  // the hips first, and parents before their children
  Phase phase_ = Phase::kAnimated;
  bool jointsMeasured_ = false;
  float settleDeadline_ = 0;
};
