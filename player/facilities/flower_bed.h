#pragma once

#include "platform/scene/object.h"

/// The trigger over a flower bed's hole: gathers the items and bodies that fall in.
class ActionFill : public Component {
 public:
  std::vector<Ref<Object>> obj;
  int num = 3;

  void OnTriggerEnter(Collider& other) override;
};

/// Soil that is dug and filled with the shovel. A plant grows for everything buried in it.
class FlowerBed : public Component {
 public:
  bool inDig = true;
  bool inFill = true;
  Ref<ActionFill> actionFill;
  /// The first is the heap that is copied; each gives a place.
  std::vector<Ref<Object>> soil;
  std::vector<Ref<Object>> soilCopy;
  Ref<Object> trigger;
  /// One with a child is taken.
  std::vector<Ref<Object>> growPoint;
  /// The first is the plant.
  std::vector<Ref<Object>> items;
  Vec3 initPos;

  void Dig();
  void Fill();

  void OnStart() override { initPos = Owner().Position(); }

 private:
  Routine EndFill();
  void GrowPlants();
};
