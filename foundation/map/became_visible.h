#pragma once

#include <vector>

#include "platform/scene/object.h"

class Animator;

/// Rests a character's animator and trimmings while no camera sees the renderer of this object.
class BecameVisible : public Component {
 public:
  Ref<Animator> animator;
  std::vector<Ref<Object>> obj;  // their children are switched
  bool ignore = false;           // leaves the animator alone

  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void ViewEnabel();

 private:
  void ShowChildren(bool shown);
};
