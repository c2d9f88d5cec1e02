#pragma once

#include "platform/scene/object.h"

/// Copies of components, field by field; references and records are shared with the original.
class ComponentExtentions {
 public:
  /// Null, with nothing copied, unless both are of exactly the class T.
  template <std::derived_from<Component> T>
  static Ref<T> CopyComponent(T& component, const T& orgComponent) {
    if (typeid(component) != typeid(T) || typeid(orgComponent) != typeid(T)) return nullptr;
    component = orgComponent;
    return component;
  }

  template <std::derived_from<Component> T>
  static T& AddComponent(Object& go, const T& toAddComponent) {
    return static_cast<T&>(go.AddCopyOf(toAddComponent));
  }

  template <std::derived_from<Component> T>
  static T& MoveComponent(Object& go, T& toMoveComponent) {
    Destroy(toMoveComponent);
    return AddComponent(go, toMoveComponent);
  }
};
