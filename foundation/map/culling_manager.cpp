/*
 * Wakes an area when the player, a car tagged AICar, a ridden motorbike or the player's ragdoll
 * enters it, and rests it as they leave. CullingManager remembers the player and the cars inside,
 * and uses them to decide whether the decoration may be hidden. Loose props list themselves
 * through MapTriggerObject; they rest by being made kinematic, so that physics forces no longer
 * move them.
 */
#include "foundation/map/culling_manager.h"

#include "foundation/loading/player_manager.h"
#include "foundation/util/collections.h"
#include "platform/physics/physics.h"
#include "vehicles/motorbike/bike_controller.h"

namespace {

// The layer alone does not tell whose ragdoll it is; a PlayerManager on the root does.
bool IsPlayersRagdoll(const Object& object) {
  return object.GetLayer() == Layer::Ragdoll && object.Root().Get<PlayerManager>();
}

bool IsRiddenMotorbike(const Object& object) {
  const Ref<BikeController> bike = object.Get<BikeController>();
  return object.Name() == "AutoBike" && bike && bike->Enabled();
}

void SetKinematic(const Object& prop, bool kinematic) {
  for (const Ref<RigidBody>& body : prop.GetAllInChildren<RigidBody>()) {
    body->SetKinematic(kinematic);
  }
}

Ref<CullingManager> AreaOf(const Collider& trigger) {
  return trigger.Owner().HasTag("MapTrigger") ? trigger.Get<CullingManager>() : nullptr;
}

}  // namespace

void CullingManager::OnWake() {
  if (!startActive) ShowMap(false);
}

void CullingManager::OnTriggerEnter(Collider& other) {
  const Object& visitor = other.Owner();
  if (visitor.HasTag("Player")) {
    colPlayer = other;
  } else if (visitor.HasTag("AICar")) {
    colOther.emplace_back(other);
  } else if (!IsRiddenMotorbike(visitor) && !IsPlayersRagdoll(visitor)) {
    return;
  }
  Observe();
}

void CullingManager::OnTriggerExit(Collider& other) {
  const Object& visitor = other.Owner();
  // Done for every collider that leaves, whatever its tag, so cars destroyed inside the area are
  // dropped as well and cannot keep colOther from being empty.
  std::erase_if(colOther, [&](const Ref<Collider>& car) { return !car || car == other; });
  if (visitor.HasTag("Player") || visitor.Name() == "AutoBike") {
    colPlayer = nullptr;
    Leave(colOther.empty());
  } else if (visitor.HasTag("AICar")) {
    Leave(!colPlayer);
  } else if (IsPlayersRagdoll(visitor)) {
    Leave(true);
  }
}

void CullingManager::ChangeRigidbody(bool kinematic) {
  // Destroyed and ignored props go first, so the loop below can follow each reference. The lookup
  // relies on each entry having a MapTriggerObject, the component that lists it.
  std::erase_if(items, [](const Ref<Object>& prop) {
    return !prop || prop->Get<MapTriggerObject>()->ignore;
  });
  for (const Ref<Object>& prop : items) SetKinematic(*prop, kinematic);
}

void CullingManager::Observe() {
  isView = true;
  ShowMap(true);
  ChangeRigidbody(false);
}

void CullingManager::Leave(bool hideMap) {
  isView = false;
  if (hideMap) ShowMap(false);
  ChangeRigidbody(true);
}

void CullingManager::ShowMap(bool shown) {
  for (const Ref<Object>& decoration : map) decoration->SetActive(shown);
}

void MapTriggerObject::OnTriggerEnter(Collider& other) {
  const Ref<CullingManager> area = AreaOf(other);
  if (!area || ignore) return;
  ListExtension::AddToNotDuplicate(area->items, Owner());
  // A prop takes on the area's present state at once. Without this it would keep its old one until
  // the next visitor came or went.
  SetKinematic(Owner(), !area->isView);
}

void MapTriggerObject::OnTriggerExit(Collider& other) {
  if (const Ref<CullingManager> area = AreaOf(other)) std::erase(area->items, Ref(Owner()));
}
