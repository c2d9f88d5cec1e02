/*
 * Simulates short-lived particles and turns them into quads. Play only arms the emitter; after
 * each frame OnAfterFrame first moves and ages the living particles, then emits what has come due.
 * Positions are kept in world or object space according to settings.worldSpace, and emission,
 * bounds and drawing must all read them the same way.
 */
#include "platform/render/particle_system.h"

#include "platform/render/quads.h"
#include "platform/render/soft_dot.h"
#include "platform/render/view.h"

ParticleSystem::ParticleSystem(const ParticleSettings& settings, std::shared_ptr<Material> material)
    : settings(settings) {
  SetMaterial(std::move(material));
}

void ParticleSystem::OnEnabled() {
  Renderer::OnEnabled();
  if (!SharedMaterial()) SetMaterial(Material::Make(Shader::kUnlit, {}, SoftDot(), Blend::kAlpha));
  // The serial number sets apart systems that are enabled in the same frame.
  random_ = RandomSource(Serial() * 7919 + Time::FrameCount());
  if (settings.playsWhenEnabled) Play();
}

void ParticleSystem::OnDisabled() {
  Renderer::OnDisabled();
  Stop();
  Clear();
}

// The burst waits for the end of the frame, by when whoever started it has put it in its place.
void ParticleSystem::Play() {
  time_ = owed_ = 0;
  emitting_ = burstDue_ = true;
}

void ParticleSystem::OnAfterFrame() {
  const float seconds = Time::Delta() * settings.simulationSpeed;
  // Goes before the emission, so that newborn particles are neither aged nor moved in their first
  // frame.
  Advance(seconds);
  if (emitting_) EmitDue(seconds);
}

void ParticleSystem::Advance(float seconds) {
  // Exponential decay does not depend on the frame rate: two steps of half the length slow a
  // particle as much as one whole step.
  const float kept = std::exp(-settings.drag * seconds);
  for (Particle& particle : *particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + kDown * (settings.gravity * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(*particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
  const Vec3 position = Owner().Position();
  if (std::exchange(burstDue_, false)) {
    // Forgets where the object was before, or a trail would be drawn from there to its new place.
    lastPosition_ = position;
    Emit(settings.burst);
  }
  const Vec3 wayBack = std::exchange(lastPosition_, position) - position;
  owed_ += settings.perSecond * seconds + settings.perMetre * Length(wayBack);
  // At 30 a second, a frame of 0.05 s owes 1.5: one is emitted and 0.5 carried over. What exceeds
  // the cap is dropped, not saved up.
  const int count = static_cast<int>(std::min<float>(owed_, settings.maxParticles));
  owed_ -= std::floor(owed_);
  // Spreads the new ones over the path of this frame; four of them start at 0, 1/4, 1/2 and 3/4 of
  // the way back.
  for (int i = 0; i < count; ++i) EmitOne(wayBack * (static_cast<float>(i) / count));

  time_ += seconds;
  if (time_ < settings.duration) return;
  time_ = 0;
  // A looping system arms the next burst here, and it goes off in the following frame.
  emitting_ = burstDue_ = settings.looping;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne({});
}

void ParticleSystem::EmitOne(Vec3 worldOffset) {
  if (ParticleCount() >= settings.maxParticles) return;
  // An even choice of height, not of angle, covers the sphere evenly. A cone of 180 degrees gives
  // -1 to 1, the whole sphere; one of 0 gives just 1, straight ahead.
  const float height = Pick({std::cos(Radians(settings.coneAngle)), 1});
  const float turn = Pick({0, 2 * kPi});
  // Rounding could push the difference below zero, where the root is not a number.
  const float out = std::sqrt(std::max(0.0f, 1 - height * height));
  const Vec3 direction =
      LookRotation(settings.direction) * Vec3(out * std::cos(turn), out * std::sin(turn), height);

  Particle particle{.position = settings.box *
                                Vec3{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
                    .velocity = direction * Pick(settings.speed),
                    .color = Lerp(settings.color.low, settings.color.high, Pick({0, 1})),
                    .lifetime = Pick(settings.lifetime),
                    .size = Pick(settings.size),
                    .angle = Pick(settings.angle),
                    .spin = Pick(settings.spin)};
  if (settings.worldSpace) {
    particle.position = Owner().PointToWorld(particle.position) + worldOffset;
    particle.velocity = Owner().DirectionToWorld(particle.velocity);
  }
  particles_->push_back(particle);
}

Sphere ParticleSystem::Extent() const {
  if (particles_->empty()) return {Owner().Position(), 0};
  Bounds box;
  for (const Particle& particle : *particles_) box.Include(particle.position);
  Sphere extent = Sphere::Round(box);
  // The centres alone are in the box, so this adds about half the diagonal of the largest square.
  extent.radius += settings.size.high * std::max(1.0f, settings.endSize) * 0.7f;
  return settings.worldSpace ? extent : extent.Transformed(Owner().Matrix());
}

void ParticleSystem::AddQuads(const View& view, std::vector<Vertex>& corners) const {
  const Mat4 toWorld = settings.worldSpace ? Mat4() : Owner().DrawnMatrix();
  for (const Particle& particle : *particles_) {
    const float life = particle.age / particle.lifetime;
    const float half = particle.size * Lerp(1, settings.endSize, life) / 2;
    // The factor is 0 at half of life and 0.5 at three quarters.
    const Color color = particle.color * Lerp(Color(), settings.endTint, life * 2 - 1);
    const Vec3 center = TransformPoint(toWorld, particle.position);
    // A w of 0 leaves out the object's position. Half the stretch goes each way from the centre:
    // 10 m/s across the view with a stretch of 0.1 adds 0.5 m at either end.
    const Vec3 streak =
        ProjectOnPlane(toWorld * Vec4(particle.velocity, 0), view.forward) * (settings.stretch / 2);

    const float angle = Radians(particle.angle);
    // Without stretch, or when flying straight along the view, there is no direction to normalise,
    // so the particle's own angle decides.
    const Vec3 up = Length(streak) > 1e-4f
                        ? Normalized(streak)
                        : view.up * std::cos(angle) + view.right * std::sin(angle);
    AddQuad(corners, center, Cross(up, view.forward) * half, up * half + streak, color);
  }
}
