#pragma once

#include <vector>

#include "platform/scene/object.h"

/// An area of the town, on a trigger tagged "MapTrigger". Its decoration is shown and its loose
/// props move only while somebody who matters is inside.
class CullingManager : public Component {
 public:
  bool isView = false;
  std::vector<Ref<Object>> items;  // the props, which list themselves
  std::vector<Ref<Object>> map;
  bool startActive = false;
  Ref<Collider> colPlayer;
  std::vector<Ref<Collider>> colOther;  // cars that drive themselves

  void OnWake() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void ChangeRigidbody(bool kinematic);

 private:
  void Observe();
  void Leave(bool hideMap);
  void ShowMap(bool shown);
};

/// Lists a loose prop with the area that it lies in.
class MapTriggerObject : public Component {
 public:
  bool ignore = false;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};
