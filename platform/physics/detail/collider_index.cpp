/*
 * Keeps a record of each running collider and files it in a tree by role. Changes are only queued;
 * Sync drains the queue, refreshing pose and bounds and, where more has changed, rebuilding shape,
 * body, layer and role. Records that changed are noted until ForgetChanges. Queue, trees, bodies
 * and sensed pairs share raw pointers to a record, so Retire unhooks it from most of them and
 * keeps it alive for a while.
 */
#include "platform/physics/detail/collider_index.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "platform/physics/detail/dynamic.h"

namespace {

/// A moving collider's box in its tree is this much too large, so that it seldom has to change.
constexpr float kSlack = 0.25f;
/// With this many new colliders at once, a scene has loaded.
constexpr size_t kBulk = 200;

bool Senses(const Object& object) {
  return object.Wants(Hook::kTriggerEnter) || object.Wants(Hook::kTriggerStay) ||
         object.Wants(Hook::kTriggerExit);
}

// Reads body and layer from the record, so Rebuild must fill them in first.
Solid::Role RoleOf(const Solid& solid) {
  if (solid.collider->IsTrigger()) return Solid::Role::kTrigger;
  const Object& object = solid.collider->Owner();
  const bool plain =
      !solid.body && solid.layer == Layer::Default && object.HasTag("Untagged") && !Senses(object);
  return plain ? Solid::Role::kScenery : Solid::Role::kSolid;
}

bool SameForm(const Collider::Form& a, const Collider::Form& b) {
  return a.kind == b.kind && a.extents == b.extents && a.radius == b.radius && a.mesh == b.mesh;
}

// A kinematic body below a dynamic one in the scene is carried along by it, so contact would have
// it push its own carrier.
bool HangsUnder(const Solid& kinematic, const Solid& other) {
  return other.dynamic && !kinematic.dynamic && kinematic.body &&
         kinematic.collider->Owner().IsUnder(other.body->Owner());
}

}  // namespace

ColliderIndex::~ColliderIndex() = default;

Solid* ColliderIndex::Add(Collider& collider) {
  auto* solid = new Solid{.collider = &collider, .serial = collider.Serial()};
  // Provisional: the first Refresh settles by RoleOf whether a solid is scenery.
  solid->role = collider.IsTrigger() ? Solid::Role::kTrigger : Solid::Role::kSolid;
  Queue(*solid, true);
  return solid;
}

void ColliderIndex::Retire(Solid& solid) {
  Unlist(solid);
  for (Solid* other : solid.sensed) std::erase(other->sensed, &solid);
  solid.sensed.clear();
  // The queue may still hold this record, and the flag makes Drain pass it over.
  solid.retired = true;
  NoteChange(solid);
  retired_.emplace_back(&solid);
}

void ColliderIndex::Queue(Solid& solid, bool rebuild) {
  solid.rebuild |= rebuild;
  if (!std::exchange(solid.queued, true)) queue_.push_back(&solid);
}

void ColliderIndex::Drain() {
  size_t arrivals = 0;
  for (Solid* solid : queue_) {
    solid->queued = false;
    if (solid->retired) continue;
    // Counted before Refresh, which gives a newcomer its leaf.
    arrivals += solid->leaf == nullptr;
    Refresh(*solid);
  }
  queue_.clear();
  if (arrivals < kBulk) return;
  // Inserting one by one can leave poor trees, so all are built again. Bullet keeps the leaf
  // nodes, so each solid's leaf pointer stays valid.
  for (btDbvt& tree : trees_) tree.optimizeTopDown(8);
}

void ColliderIndex::Refresh(Solid& solid) {
  const Object& object = solid.collider->Owner();
  const Vec3 position = object.PointToWorld(solid.collider->Center());
  const Quat rotation = object.Rotation();
  // A move is queued without asking for a rebuild, so a new scale shows up only here.
  const bool rescaled = LengthSquared(object.Scale() - solid.scale) > 1e-8f;
  if (solid.rebuild || rescaled) {
    Rebuild(solid);
  } else if (position == solid.volume.position && rotation == solid.volume.rotation) {
    return;
  }
  solid.volume.position = position;
  solid.volume.rotation = rotation;
  solid.bounds = solid.volume.Measure();
  btDbvtVolume box = btDbvtVolume::FromMM(ToBullet(solid.bounds.min), ToBullet(solid.bounds.max));
  if (solid.leaf) {
    // The tree changes only when the new box leaves the stored one; the new box is then widened by
    // the slack on every side.
    Tree(solid.role).update(solid.leaf, box, kSlack);
  } else {
    solid.leaf = Tree(solid.role).insert(box, &solid);
  }
  NoteChange(solid);
}

void ColliderIndex::Rebuild(Solid& solid) {
  // Must come before the role changes: Unlist finds the tree by the old role, and Detach asks
  // whether this was a trigger.
  Unlist(solid);
  const Object& object = solid.collider->Owner();
  solid.rebuild = false;
  ++solid.revision;
  solid.layer = object.GetLayer();
  solid.scale = object.Scale();
  solid.body = solid.collider->Body();
  solid.role = RoleOf(solid);

  const Collider::Form form = solid.collider->FormAt(solid.scale);
  if (!solid.shape || !SameForm(form, solid.volume.form)) {
    solid.shape = MakeShape(form);
    solid.shape->setUserPointer(&solid);
    solid.volume.form = form;
    solid.volume.shape = solid.shape.get();
  }

  solid.dynamic = solid.body ? Dynamic::Of(*solid.body) : nullptr;
  if (solid.dynamic) solid.dynamic->Attach(solid);
  if (object.Wants(Hook::kTriggerStay) ||
      (solid.body && solid.body->Owner().Wants(Hook::kTriggerStay))) {
    stayListeners_.push_back(&solid);
  }
}

void ColliderIndex::Unlist(Solid& solid) {
  if (solid.leaf) Tree(solid.role).remove(std::exchange(solid.leaf, nullptr));
  if (solid.dynamic) std::exchange(solid.dynamic, nullptr)->Detach(solid);
  std::erase(stayListeners_, &solid);
}

void ColliderIndex::NoteChange(Solid& solid) {
  if (!std::exchange(solid.changed, true)) changed_.push_back(&solid);
}

void ColliderIndex::ForgetChanges() {
  for (Solid* solid : changed_) solid->changed = false;
  changed_.clear();
  // Everything has let go of those that retired before this step.
  buried_.clear();
  // A record retired now moves to buried_ at the next call and is destroyed at the one after.
  buried_.swap(retired_);
}

void ColliderIndex::SetLayersMeet(Layer a, Layer b, bool meet) {
  if (LayersMeet(a, b) == meet) return;
  for (const auto& [one, other] : {std::pair(a, b), std::pair(b, a)}) {
    LayerMask& row = layerMatrix_[static_cast<int>(one)];
    row = meet ? row.With(other) : row.Without(other);
  }
  for (const Solid::Role role : {Solid::Role::kSolid, Solid::Role::kTrigger}) {
    // Queue leaves the trees alone, so it may be called in the middle of a search.
    Search(
        role, [](const Bounds&) { return true; },
        [&](Solid& solid) {
          if (solid.layer == a || solid.layer == b) Queue(solid, true);
        });
  }
}

bool ColliderIndex::Meet(const Solid& a, const Solid& b) const {
  if (!LayersMeet(a.layer, b.layer) || a.collider->excludeLayers.Has(b.layer) ||
      b.collider->excludeLayers.Has(a.layer)) {
    return false;
  }
  // Two static colliders both have a null body, which does not count as sharing one.
  if (a.body && a.body == b.body) return false;
  return a.IsTrigger() || b.IsTrigger() || !(HangsUnder(a, b) || HangsUnder(b, a));
}
