/*
 * Animates scene objects frame by frame, with each component acting on its own object: one drifts
 * and rescales, one turns, one steps a texture through its cells and one restarts a particle
 * effect. The first and last prepare their state in OnStart, which their OnFrame relies on.
 */
#include "foundation/props/animated_props.h"

#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"

void SimpleMover::OnStart() {
  trans = Owner();
  startPos = trans->Position();
  rnd = Random::Between(0.0f, RandomFactorScale);
}

void SimpleMover::OnFrame() {
  const float round = MoveTime + rnd;
  curTime += Time::Delta();
  trans->SetLocalScale(Vec3(curve.Evaluate(curTime / round)));
  trans->Move(trans->DirectionToWorld(forward * speed));
  if (curTime <= round) return;
  trans->SetPosition(startPos);
  curTime = 0;
}

void rotator::OnFrame() {
  Owner().SetRotation(Euler(direction * (Time::Delta() * speed)) * Owner().Rotation());
}

void anm_tex_01::OnFrame() {
  const int index =
      static_cast<int>(Time::Now() * framesPerSecond) % (uvAnimationTileX * uvAnimationTileY);
  const Vec2 cell = 1.0f / Vec2(uvAnimationTileX, uvAnimationTileY);
  // With 8 by 8 cells, index 10 is column 2, row 1. Offsets count from the bottom, so the result
  // is (0.25, 0.75).
  const Vec2 place(index % uvAnimationTileX, index / uvAnimationTileX);
  Material& material = Get<Renderer>()->OwnMaterial();
  material.textureOffset = {place.x * cell.x, 1 - (place.y + 1) * cell.y};
  material.textureScale = cell;
}

void ParticlePeriod::OnStart() {
  mainModule = Get<ParticleSystem>();
  const ParticleSettings& settings = mainModule->settings;
  // A 5-second effect at simulation speed 2 repeats every 2.5 seconds.
  if (PeriodTime == 0) PeriodTime = settings.duration / settings.simulationSpeed;
  Log::Info("started");
}

void ParticlePeriod::OnFrame() {
  if (!ParticleActiveNow) StartRoutine(ReStartParticle(PeriodTime));
}

// Hiding the object ends the wait, and no other would ever begin.
void ParticlePeriod::OnDisabled() {
  if (!Owner().Active()) ParticleActiveNow = false;
}

Routine ParticlePeriod::ReStartParticle(float period) {
  Log::Info("Checkit!!******************{}", FloatText(period));
  // Set before the wait, so that OnFrame does not start a second one.
  ParticleActiveNow = true;
  co_await Seconds(period);
  ParticleActiveNow = false;
  Owner().SetActive(false);
  Owner().SetActive(true);
}
