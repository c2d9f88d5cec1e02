/*
 * Watches a flash's particles each frame and deactivates its object once they stop.
 */
#include "combat/guns/gun_weapon.h"

#include "platform/render/particle_system.h"

void GunParticle::OnStart() { particle = Get<ParticleSystem>(); }

void GunParticle::OnFrame() {
  if (particle->Stopped()) Owner().SetActive(false);
}
