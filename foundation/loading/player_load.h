#pragma once

#include "platform/scene/object.h"

class kThirdPersonCamera;

/// Brings the player into the town: publishes the object and switches its components on in order.
class PlayerLoad : public Component {
 public:
  static inline Ref<Object> player;

  Ref<Object> spawnPoint;
  Ref<kThirdPersonCamera> kTCamera;

  void OnStart() override;
};

/// A component of the player, such as `Player<ActionHandler>()`; null while there is no player.
template <class T>
Ref<T> Player() {
  return PlayerLoad::player ? PlayerLoad::player->Get<T>() : nullptr;
}
