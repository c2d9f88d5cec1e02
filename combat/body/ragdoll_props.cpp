/*
 * Turns a DEAD or REVIVAL request into one ragdoll switch on the physics step, then moves to
 * CORPSE or ALIVE so it isn't repeated.
 */
#include "combat/body/ragdoll_props.h"

#include "platform/assets/assets.h"
#include "platform/kits/ragdoll/ragdoll_body.h"

void RagdollState::OnPhysicsStep() {
  if (state != State::DEAD && state != State::REVIVAL) return;
  ragdollBody->SetRagdolled(state == State::DEAD);
  state = state == State::DEAD ? State::CORPSE : State::ALIVE;
}

void RagdollObject::OnStart() {
  if (const Ref<Object> original = Assets::Template("RgdollBase")) {
    ragdollBase = original->Get<RagdollBase>();
  }
}
