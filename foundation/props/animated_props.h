#pragma once

#include <memory>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/scene/object.h"

class ParticleSystem;
struct Material;

/// Drifts along while it grows and shrinks, then starts over: smoke, a ripple, a cloud.
class SimpleMover : public Component {
 public:
  Vec3 forward = kForward;
  Curve curve;                  // the scale, over one round
  float MoveTime = 10;          // seconds
  float speed = 0.07f;          // metres for each frame
  float RandomFactorScale = 0;  // up to this many seconds more
  float rnd = 0;
  Ref<Object> trans;
  Vec3 startPos;
  float curTime = 0;

  void OnStart() override;
  void OnFrame() override;
};

/// Turns steadily about the world's axes.
class rotator : public Component {
 public:
  float speed = 0;
  Vec3 direction;  // Euler angles for each second, at speed 1

  void OnFrame() override;
};

/// Flips through the cells of its renderer's texture, row by row from the top.
class anm_tex_01 : public Component {
 public:
  int uvAnimationTileX = 8;
  int uvAnimationTileY = 8;
  float framesPerSecond = 24;

  void OnFrame() override;
};

/// Replays the particle effect of its object at a fixed period.
class ParticlePeriod : public Component {
 public:
  bool ParticleActiveNow = false;
  float PeriodTime = 0;  // seconds; 0 takes the effect's own length
  Ref<ParticleSystem> mainModule;

  void OnStart() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  Routine ReStartParticle(float period);
};

class ActiveObject : public Component {};

struct MatList {
  std::vector<std::shared_ptr<Material>> matList;
};
