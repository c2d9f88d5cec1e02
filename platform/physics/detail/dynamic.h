#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/detail/collider_index.h"

/// A dynamic rigid body in the simulation. Bullet's body sits at the centre of mass, and the
/// component keeps the velocity between steps.
struct Dynamic {
  Dynamic(RigidBody& component, btDynamicsWorld& world);
  Dynamic(const Dynamic&) = delete;
  ~Dynamic();

  static Dynamic* Of(const RigidBody& component) { return *component.dynamic_; }

  void Attach(Solid& solid);
  void Detach(Solid& solid);
  /// Works out `middle` and `unitInertia` again if colliders have come or gone.
  void Measure();

  /// Adopts whatever the game has changed since the last step.
  void Prepare();
  /// Adds gravity and this step's forces to the velocity, and takes off the drag.
  void Accelerate();
  void SendVelocity();
  /// Takes the step's result from the simulation. No object has been moved yet.
  void Collect();
  /// Moves the object to where the simulation has taken the body; parents go first.
  void Publish();

  bool Awake() const { return bullet.isActive(); }
  /// Round the solid colliders, and whatever is close enough to touch them.
  Bounds Reach() const;

  /// A solid collider as a child of the compound shape.
  struct Part {
    Solid* solid;
    std::shared_ptr<btCollisionShape> shape;
    Vec3 position;  // along the object's axes, from its origin
    Quat rotation;
  };

  RigidBody& component;
  btCompoundShape compound{false};
  btRigidBody bullet{1, nullptr, &compound};
  std::vector<Solid*> colliders;  // triggers too
  std::vector<Part> parts;
  Vec3 middle;           // of the solid colliders
  Vec3 unitInertia{1};   // for each kilogram
  float coreRadius = 0;  // of a ball about `middle` that the colliders cover
  Vec3 center;           // of mass, as the simulation has it
  /// Rises whenever `center` moves.
  int revision = 0;
  int depth = 0;  // of the object in its tree

 private:
  Part PartOf(Solid& solid) const;
  void AssembleCompound();
  void PlaceParts(bool centerMoved);
  void AdoptMass();
  /// How much of its travel the body's core would have spent beyond something solid.
  Vec3 Overshoot(Vec3 from, Vec3 to) const;

  btDynamicsWorld& world_;
  Vec3 position_{kInfinity};  // the object's, when the two last agreed
  Quat rotation_;
  bool measured_ = false;
  bool assembled_ = false;
  bool hadGravity_ = true;
};
