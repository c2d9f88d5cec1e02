/*
 * Handles blood in three ways: a contact that passes the filters marks the surface and switches
 * its component off, one routine emits drops a frame after it starts, and another widens a print
 * frame by frame.
 */
#include "combat/marks/blood.h"

#include "combat/damage/hit.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"

void BloodPlane::OnContactEnter(const Contact& contact) {
  // It has no pools until it has started.
  if (!Enabled() || !Started() || Hit::ChosenHitEffect() != Hit::HitEffectName::HIT_BLOOD) return;
  if (contact.Other().GetLayer() != Layer::Default || !contact.Other().HasTag("Untagged")) return;
  BulletHole(contact);
  SetEnabled(false);
}

void BloodPlane::BulletHole(const Contact& contact) {
  Mark(*contact.collider, contact.point, contact.normal);
}

Routine BloodParticle::Burst() {
  co_await NextFrame();
  particles = Get<ParticleSystem>();
  // With the defaults, 2 + 0.01 is cut to 2; larger sums stop at `maxEmission`.
  particles->Emit(std::min(static_cast<int>(emission + emissionImpulseAdd), maxEmission));
}

Routine BloodPrintController::Spread() {
  constexpr Vec3 kGrowth{0.01f, 0, 0.01f};
  for (int frame = 0; frame < step; ++frame) {
    Owner().SetLocalScale(Owner().LocalScale() + kGrowth);
    co_await NextFrame();
  }
}
