#include "combat/damage/hit_object_manager.h"

#include "platform/render/particle_system.h"

Routine HitObjectManager::Live() {
  // The pool hands the handle over only after making the instance.
  co_await NextFrame();
  if (particle && handle.empty()) {
    while (!particle->Stopped()) co_await NextFrame();
  } else {
    co_await Seconds(destroyTime);
  }
  if (handle.empty()) {
    Owner().SetActive(false);
  } else {
    handle.front().Release();
  }
}
