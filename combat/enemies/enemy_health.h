#pragma once

#include "platform/scene/object.h"

class BloodPlane;

/// An enemy agent's health, which the damage receiver lowers, and its one death.
class EnemyHealth : public Component {
 public:
  float maxHealth = 0;
  float currentHealth = 0;
  bool alive = false;
  std::vector<Ref<BloodPlane>> bloodPlanes;

  void HealthCheck(float hp);

  void OnWake() override;

 private:
  bool IsCountedOfficer() const;
};
