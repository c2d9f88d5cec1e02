#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <vector>

#include "platform/physics/detail/volume.h"

struct Guest;

/// A running collider as the physics world knows it.
struct Solid {
  enum class Role { kScenery, kSolid, kTrigger };

  Collider* collider = nullptr;
  uint64_t serial = 0;
  Role role = Role::kSolid;
  Layer layer = Layer::Default;
  Volume volume;
  Bounds bounds;
  Vec3 scale;
  std::shared_ptr<btCollisionShape> shape;
  /// Rises whenever the shape, the body or the layer changes.
  int revision = 0;

  Ref<RigidBody> body;
  Dynamic* dynamic = nullptr;  // the body, while it is dynamic
  Guest* guest = nullptr;      // otherwise its stand-in in the simulation, if it needs one
  btDbvtNode* leaf = nullptr;
  /// What it forms a trigger pair with, by serial.
  std::vector<Solid*> sensed;

  bool queued = false;   // for the next Sync
  bool rebuild = true;   // more than its pose may have changed
  bool changed = false;  // since the last step
  /// Its collider has stopped running and may be gone. The record stays until the next step.
  bool retired = false;

  bool IsTrigger() const { return role == Role::kTrigger; }
};

/// Where every collider is, in one tree for each role. Queries and triggers use this alone, so
/// that only what is near a moving body ever enters the simulation.
class ColliderIndex {
 public:
  ColliderIndex() { layerMatrix_.fill(LayerMask::All()); }
  ~ColliderIndex();

  Solid* Add(Collider& collider);
  void Retire(Solid& solid);
  void Queue(Solid& solid, bool rebuild);
  /// Catches up with every collider that has been moved or changed.
  void Sync() {
    if (!queue_.empty()) Drain();
  }

  /// What has come, moved, changed or gone since `ForgetChanges`.
  const std::vector<Solid*>& Changed() const { return changed_; }
  void ForgetChanges();
  /// Those whose object, or whose body's, has OnTriggerStay.
  const std::vector<Solid*>& StayListeners() const { return stayListeners_; }

  void SetLayersMeet(Layer a, Layer b, bool meet);
  bool LayersMeet(Layer a, Layer b) const { return layerMatrix_[static_cast<int>(a)].Has(b); }
  /// Whether layers, exclusions and bodies let the two touch or sense each other.
  bool Meet(const Solid& a, const Solid& b) const;

  /// Visits each solid of a role whose box in the tree passes `near(Bounds)`.
  template <class Near, class Visit>
  void Search(Solid::Role role, Near&& near, Visit&& visit) const {
    if (const btDbvtNode* root = Tree(role).m_root) Descend(*root, near, visit);
  }
  template <class Visit>
  void Within(Solid::Role role, const Bounds& bounds, Visit&& visit) const {
    Search(
        role, [&](const Bounds& box) { return Intersect(box, bounds); },
        [&](Solid& solid) {
          if (Intersect(solid.bounds, bounds)) visit(solid);
        });
  }

 private:
  template <class Near, class Visit>
  static void Descend(const btDbvtNode& node, Near& near, Visit& visit) {
    if (!near(Bounds{FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())})) return;
    if (node.isleaf()) return visit(*static_cast<Solid*>(node.data));
    Descend(*node.childs[0], near, visit);
    Descend(*node.childs[1], near, visit);
  }
  const btDbvt& Tree(Solid::Role role) const { return trees_[static_cast<int>(role)]; }
  btDbvt& Tree(Solid::Role role) { return trees_[static_cast<int>(role)]; }

  void Drain();
  void Refresh(Solid& solid);
  void Rebuild(Solid& solid);
  void Unlist(Solid& solid);
  void NoteChange(Solid& solid);

  std::array<btDbvt, 3> trees_;
  std::array<LayerMask, 32> layerMatrix_;
  std::vector<Solid*> queue_;
  std::vector<Solid*> changed_;
  std::vector<Solid*> stayListeners_;
  std::vector<std::unique_ptr<Solid>> retired_;
  std::vector<std::unique_ptr<Solid>> buried_;
};
