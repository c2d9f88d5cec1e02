/*
 * Runs Bullet's world through a physics step. Prepare adopts changes, refreshes the joints and
 * lists the awake bodies; Accelerate and Advance work from that list, so Prepare has to come
 * first. Static and kinematic colliders enter the world as guests when a dynamic body comes near,
 * and leave after a spell without an invitation. While it steps, Bullet calls back here to ask
 * which shapes may collide and to report contact points, which are passed on to Touches.
 */
#include "platform/physics/detail/simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/physics/detail/physics_world.h"

extern btShapePairCallback gCompoundCompoundChildShapePairCallback;

namespace {

constexpr int kGuestStay = 25;  // steps
/// A kinematic collider that goes further in one step has been put there, and pushes nothing.
constexpr float kLongestStride = 1.5f;
constexpr float kSecondsToSleep = 0.8f;

Solid& SolidOf(const btCollisionShape* shape) {
  return *static_cast<Solid*>(shape->getUserPointer());
}

/// A triangle has no collider of its own: it belongs to the mesh above it.
Solid& SolidOf(const btCollisionObjectWrapper* wrapper) {
  while (!wrapper->getCollisionShape()->getUserPointer()) wrapper = wrapper->m_parent;
  return SolidOf(wrapper->getCollisionShape());
}

bool MayCollide(const btCollisionShape* a, const btCollisionShape* b) {
  // A whole body is asked about first, and then each of its parts.
  if (a->isCompound() || b->isCompound()) return true;
  return PhysicsWorld::Get().index.Meet(SolidOf(a), SolidOf(b));
}

const PhysicsMaterial& MaterialOf(const Solid& solid) {
  static const PhysicsMaterial plain;
  return solid.collider->material ? *solid.collider->material : plain;
}

float CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b) {
  using enum PhysicsMaterial::Combine;
  // The mode with the larger enumerator value wins, so the result does not depend on which solid
  // comes first.
  switch (std::max(a.frictionCombine, b.frictionCombine)) {
    case kMinimum:
      return std::min(a.friction, b.friction);
    case kMultiply:
      return a.friction * b.friction;
    case kMaximum:
      return std::max(a.friction, b.friction);
    default:
      return (a.friction + b.friction) / 2;
  }
}

/// A body that hangs under a moving floor goes along already, and must not be dragged as well.
bool Carries(const Solid& floor, const Solid& rider) {
  return !floor.dynamic && rider.body->Owner().IsUnder(floor.collider->Owner());
}

// Includes the part that spin adds at the point. The object must be a rigid body, as guests are
// too.
Vec3 VelocityAt(const btCollisionObjectWrapper* wrapper, const btVector3& point) {
  const btRigidBody* body = btRigidBody::upcast(wrapper->getCollisionObject());
  return FromBullet(body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()));
}

bool OnContactPoint(btManifoldPoint& point, const btCollisionObjectWrapper* wrapperA, int, int,
                    const btCollisionObjectWrapper* wrapperB, int, int) {
  Solid& a = SolidOf(wrapperA);
  Solid& b = SolidOf(wrapperB);
  const bool carried = Carries(a, b) || Carries(b, a);
  point.m_combinedFriction = carried ? 0 : CombinedFriction(MaterialOf(a), MaterialOf(b));
  point.m_combinedRestitution = std::max(MaterialOf(a).bounciness, MaterialOf(b).bounciness);

  const btVector3& where = point.getPositionWorldOnB();
  PhysicsWorld::Get().touches.NoteContact(
      {.a = &a,
       .b = &b,
       .point = FromBullet(where),
       .normal = FromBullet(point.m_normalWorldOnB),
       .relativeVelocity = VelocityAt(wrapperB, where) - VelocityAt(wrapperA, where),
       .gap = point.getDistance()});
  return true;
}

}  // namespace

// The guest shares ownership of the shape, so Bullet's pointer stays good even if the solid takes
// a new one. `bullet` is declared after `shape`, and so is built after it and destroyed before it.
Guest::Guest(Solid& solid)
    : solid(solid), shape(solid.shape), revision(solid.revision), bullet(0, nullptr, shape.get()) {
  bullet.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  bullet.setWorldTransform(solid.volume.Transform());
  // Equal poses mean that the first step finds no movement, and so no velocity.
  bullet.setInterpolationWorldTransform(solid.volume.Transform());
}

Simulation::Simulation(ColliderIndex& index) : index_(index) {
  // These callbacks are global to Bullet and carry no context, which is why they reach their data
  // through PhysicsWorld::Get().
  gContactAddedCallback = OnContactPoint;
  gCompoundChildShapePairCallback = MayCollide;
  gCompoundCompoundChildShapePairCallback = MayCollide;
  gDeactivationTime = kSecondsToSleep;
  // Clears Bullet's default flag, which would scale the contact breaking distance with the size of
  // the shapes.
  dispatcher_.setDispatcherFlags(0);
  // Gravity comes from Dynamic::Accelerate; Bullet's own would add it twice.
  world_.setGravity({0, 0, 0});
  // Bullet then refreshes the boxes of active objects only, so Follow must activate a guest that
  // moves.
  world_.setForceUpdateAllAabbs(false);
  btContactSolverInfo& solving = world_.getSolverInfo();
  solving.m_numIterations = 12;
  solving.m_splitImpulsePenetrationThreshold = 0;  // pushing things apart gives them no speed
  solving.m_erp2 = 0.5f;
  // Contacts that close more slowly than this do not bounce.
  solving.m_restitutionVelocityThreshold = 1;
}

Simulation::~Simulation() {
  // The guests are destroyed before `world_`, which would be left pointing at them.
  for (const auto& guest : guests_) world_.removeRigidBody(&guest->bullet);
}

Dynamic* Simulation::Add(RigidBody& body) {
  // Held by pointer, so the address that links and `awake_` keep survives growth of the vector.
  return dynamics_.emplace_back(std::make_unique<Dynamic>(body, world_)).get();
}

void Simulation::Remove(Dynamic& dynamic) {
  // The constraints must go while the body still exists, since they refer to it.
  for (Link& link : links_) {
    if (link.own == &dynamic || link.other == &dynamic) link.Break(world_);
  }
  std::erase_if(dynamics_, [&](const auto& each) { return each.get() == &dynamic; });
}

void Simulation::Remove(Joint& joint) {
  // The joint must have been added before: the result of the search is used as it is.
  const auto link = std::ranges::find(links_, &joint, &Link::joint);
  link->Break(world_);
  links_.erase(link);
}

// The order matters: links compare the revisions of the bodies, so the bodies are prepared first,
// and the awake list is drawn up once everything that can wake a body here has run.
void Simulation::Prepare() {
  SeeOffGuests();
  for (const auto& dynamic : dynamics_) dynamic->Prepare();
  for (Link& link : links_) link.Update(world_);
  for (const Solid* solid : index_.Changed()) {
    if (!solid->IsTrigger() && !solid->dynamic && !solid->bounds.Empty()) WakeBeside(*solid);
  }
  awake_.clear();
  for (const auto& dynamic : dynamics_) {
    if (dynamic->Awake()) awake_.push_back(dynamic.get());
  }
}

void Simulation::WakeBeside(const Solid& solid) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
      // Bullet ignores this call for kinematic objects, so guests that are found stay as they are.
      if (!object->isActive()) object->activate();
      return true;
    }
  } waker;
  broadphase_.aabbTest(ToBullet(solid.bounds.min), ToBullet(solid.bounds.max), waker);
}

void Simulation::Accelerate() {
  for (Dynamic* dynamic : awake_) dynamic->Accelerate();
}

void Simulation::Advance() {
  if (awake_.empty()) return;
  for (Dynamic* dynamic : awake_) {
    dynamic->SendVelocity();
    InviteGuests(*dynamic);
  }
  // Comes after the invitations, so that new guests are settled as well.
  for (const auto& guest : guests_) Follow(*guest);
  // With no substeps allowed, Bullet takes exactly one step of the given length.
  world_.stepSimulation(Time::kPhysicsStep, 0);

  const size_t awakeBefore = awake_.size();
  for (const auto& dynamic : dynamics_) {
    // Each body is visited once, so searching the old entries is enough. The span is made afresh
    // because push_back may move the storage.
    const auto before = std::span(awake_).first(awakeBefore);
    if (dynamic->Awake() && std::ranges::find(before, dynamic.get()) == before.end()) {
      awake_.push_back(dynamic.get());
    }
  }
  // All results are read before the first object moves. A body that fell asleep in this step is
  // still listed, so its last pose is published too.
  for (Dynamic* dynamic : awake_) dynamic->Collect();
  // Parents have the smaller depth and go first; the serial settles ties, which keeps the order
  // repeatable.
  std::ranges::sort(awake_, {},
                    [](const Dynamic* d) { return std::pair(d->depth, d->component.Serial()); });
  for (Dynamic* dynamic : awake_) dynamic->Publish();
}

void Simulation::SeeOffGuests() {
  std::erase_if(guests_, [&](const std::unique_ptr<Guest>& guest) {
    Solid& solid = guest->solid;
    // Invited at 0, a guest is kept at counts 1 to 24 and leaves at the 25th. A retired or revised
    // solid loses its guest at once, and a later invitation makes a new one.
    if (!solid.retired && solid.revision == guest->revision && ++guest->idleSteps < kGuestStay) {
      return false;
    }
    world_.removeRigidBody(&guest->bullet);
    solid.guest = nullptr;
    return true;
  });
}

void Simulation::InviteGuests(const Dynamic& dynamic) {
  const auto invite = [&](Solid& solid) {
    const auto meets = [&](const Dynamic::Part& part) { return index_.Meet(*part.solid, solid); };
    if (solid.dynamic || std::ranges::none_of(dynamic.parts, meets)) return;
    if (!solid.guest) {
      solid.guest = guests_.emplace_back(std::make_unique<Guest>(solid)).get();
      // With these filters two guests never collide with each other.
      world_.addRigidBody(&solid.guest->bullet, btBroadphaseProxy::StaticFilter,
                          btBroadphaseProxy::DefaultFilter);
    }
    solid.guest->idleSteps = 0;
  };
  const Bounds reach = dynamic.Reach();
  index_.Within(Solid::Role::kScenery, reach, invite);
  index_.Within(Solid::Role::kSolid, reach, invite);
}

// Bullet works out a kinematic body's velocity from the pose that it had at the last step.
void Simulation::Follow(Guest& guest) {
  btRigidBody& bullet = guest.bullet;
  const btTransform pose = guest.solid.volume.Transform();
  if (pose == bullet.getWorldTransform()) {
    bullet.forceActivationState(ISLAND_SLEEPING);
    // Bullet skips sleeping kinematic bodies when it works out velocities, so the speed of the
    // last move would linger and push whatever touches the guest.
    bullet.setLinearVelocity({0, 0, 0});
    bullet.setAngularVelocity({0, 0, 0});
    return;
  }
  const bool put = pose.getOrigin().distance(bullet.getCenterOfMassPosition()) > kLongestStride;
  // A stride of 0.1 starts from the old pose and gives a velocity. One of 2 is above the limit of
  // 1.5, so both poses are made equal and the velocity comes out as zero.
  bullet.setInterpolationWorldTransform(put ? pose : bullet.getWorldTransform());
  bullet.setWorldTransform(pose);
  bullet.forceActivationState(ACTIVE_TAG);
  bullet.setDeactivationTime(0);
}
