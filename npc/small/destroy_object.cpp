#include "npc/small/destroy_object.h"

#include "npc/spawners/police_manager.h"
#include "platform/physics/collider.h"

void DestroyObject::OnTriggerEnter(Collider& other) {
  Object& car = other.Owner();
  // A car with several colliders enters several times in one step.
  if (car.GetLayer() != Layer::Zarn || !car.HasTag("PoliceCar") || car.Doomed()) return;
  Destroy(car);
  PoliceManager::spawnCar.SetValue(std::max(PoliceManager::spawnCar.Value() - 1, 0));
}
