#include "player/items/serving.h"

#include "platform/physics/physics.h"

void ServeDish(Object& dish, const Object& diner, float height) {
  constexpr float kHighestTable = 1.2f;
  const Vec3 below = diner.Position() + diner.Forward() * kServingReach;
  const auto table = Physics::Raycast({below + diner.Up() * kHighestTable, -diner.Up()},
                                      kHighestTable - height, Layer::Default);
  dish.SetLayer(Layer::IgnoreRaycast);
  // It stands so close that it would be pushed about by the diner.
  dish.Get<RigidBody>()->SetKinematic(true);
  dish.Get<Collider>()->SetEnabled(false);
  dish.SetPose(table ? table->point : below + diner.Up() * height, LookRotation(diner.Forward()));
}
