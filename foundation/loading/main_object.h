#pragma once

#include "platform/scene/object.h"

/// Publishes the object on which the scene's managers sit.
class MainObject : public Component {
 public:
  static inline Ref<Object> gameManager;

  void OnEnabled() override { gameManager = Owner(); }
  void OnDisabled() override { gameManager = nullptr; }
};

/// A manager of the scene, such as `Manager<UIManager>()`; null while the scene has none.
template <class T>
Ref<T> Manager() {
  return MainObject::gameManager ? MainObject::gameManager->Get<T>() : nullptr;
}
