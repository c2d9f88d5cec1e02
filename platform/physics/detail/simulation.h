#pragma once

#include "platform/physics/detail/dynamic.h"

class Joint;

/// A static or kinematic collider's stand-in, for as long as a dynamic body is near it.
struct Guest {
  explicit Guest(Solid& solid);

  Solid& solid;
  std::shared_ptr<btCollisionShape> shape;
  int revision;
  int idleSteps = 0;
  btRigidBody bullet;
};

/// A joint, and its constraint while its body is dynamic.
struct Link {
  Joint* joint = nullptr;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  Dynamic* own = nullptr;
  Dynamic* other = nullptr;
  int revision = 0;  // of the two together
  Vec3 pin;          // the anchor, along the connected body's axes

  void Update(btDynamicsWorld& world);
  void Break(btDynamicsWorld& world);

 private:
  void Make(btDynamicsWorld& world);
  btTransform FrameInOther() const;
};

/// Bullet's world: the dynamic bodies, their joints, and whatever else they might touch.
class Simulation {
 public:
  explicit Simulation(ColliderIndex& index);
  ~Simulation();

  Dynamic* Add(RigidBody& body);
  void Remove(Dynamic& dynamic);
  void Add(Joint& joint) { links_.push_back({&joint}); }
  void Remove(Joint& joint);

  /// Adopts the game's changes and wakes whatever they disturb.
  void Prepare();
  void Accelerate();
  void Advance();

 private:
  void WakeBeside(const Solid& solid);
  void SeeOffGuests();
  void InviteGuests(const Dynamic& dynamic);
  void Follow(Guest& guest);

  ColliderIndex& index_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::vector<std::unique_ptr<Dynamic>> dynamics_;
  std::vector<std::unique_ptr<Guest>> guests_;
  std::vector<Link> links_;
  std::vector<Dynamic*> awake_;
};
