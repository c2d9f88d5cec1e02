#pragma once

#include "combat/marks/surface_marker.h"

class ParticleSystem;

/// On a part of a fallen body: with the blood setting it leaves one splat on plain ground, and then
/// disables itself.
class BloodPlane : public SurfaceMarker {
 public:
  void BulletHole(const Contact& contact);

  void OnStart() override { FindPools(); }
  void OnContactEnter(const Contact& contact) override;
};

/// A burst of drops each time that its effect is shown.
class BloodParticle : public Component {
 public:
  int emission = 2;
  float emissionImpulseAdd = 0.01f;
  int maxEmission = 7;
  Ref<ParticleSystem> particles;

  void OnEnabled() override { StartRoutine(Burst()); }

 private:
  Routine Burst();
};

/// Spreads a print for `step` frames.
class BloodPrintController : public Component {
 public:
  int step = 0;

  void OnStart() override { StartRoutine(Spread()); }

 private:
  Routine Spread();
};
