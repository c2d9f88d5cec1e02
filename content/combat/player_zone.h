#pragma once

#include "platform/physics/collider.h"
#include "platform/scene/event.h"

/// A trigger that tells when the player comes and goes.
class PlayerZone : public Component {
 public:
  Event<Object&> onEnter;
  Event<> onExit;

  /// An object with a zone that is `size` large and stands on `base`.
  static PlayerZone& Create(std::string name, Vec3 base, Vec3 size) {
    Object& object = Object::Create(std::move(name));
    object.SetPosition(base);
    auto& box = object.Add<BoxCollider>(size, kUp * (size.y / 2));
    box.SetTrigger(true).excludeLayers = LayerMask::All().Without(Layer::Player);
    return object.Add<PlayerZone>();
  }

  void OnTriggerEnter(Collider& other) override {
    if (other.Owner().HasTag("Player")) onEnter.Invoke(other.Owner());
  }
  void OnTriggerExit(Collider& other) override {
    if (other.Owner().HasTag("Player")) onExit.Invoke();
  }
};
