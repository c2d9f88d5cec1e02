#include "player/items/serving.h"

#include "platform/physics/physics.h"

void ServeDish(Object& dish, const Object& diner, float height) {
  constexpr float kAhead = 0.35f;
  constexpr float kHighestTable = 1.2f;
  const Vec3 below = diner.Position() + diner.Forward() * kAhead;
  const auto table = Physics::Raycast({below + diner.Up() * kHighestTable, -diner.Up()},
                                      kHighestTable - height, Layer::Default);
  dish.SetLayer(Layer::IgnoreRaycast);
  dish.SetPose(table ? table->point : below + diner.Up() * height, LookRotation(diner.Forward()));
}
