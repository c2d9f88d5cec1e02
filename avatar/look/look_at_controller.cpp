/*
 * Runs a loop that alternates waiting and searching. A search takes the first visible player or
 * NPC from a shuffled list of nearby colliders, and the loop holds that target for `v` seconds
 * before dropping it.
 */
#include "avatar/look/look_at_controller.h"

#include "foundation/util/collections.h"
#include "npc/behaviour/npc_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/kits/ik/full_body_ik.h"
#include "platform/physics/physics.h"

bool LookAtController::Visibility(const Object& target, const Object& self, float view) {
  return AngleBetween(self.Forward(), target.Position() - self.Position()) <= view;
}

void LookAtController::OnWake() {
  npcBehaviour_ = Get<NpcBehaviour>();
  animator_ = Get<Animator>();
  watch_ = Watch();
}

void LookAtController::OnEnabled() { StartRoutine(watch_); }

void LookAtController::OnDisabled() {
  lookTarget = nullptr;
  StopRoutine(watch_);
}

Routine LookAtController::Watch() {
  while (true) {
    if (lookTarget) {
      // Tested once, before the hold: a target that walks out of view later is still kept until
      // the `v` seconds are over.
      if (!Visibility(*lookTarget, Owner(), viewAngle)) {
        lookTarget = nullptr;
        co_await NextFrame();
      }
      co_await Seconds(v);
      lookTarget = nullptr;
    }
    co_await Seconds(t);
    Search();
  }
}

void LookAtController::Search() {
  std::vector<Ref<Collider>> nearby =
      Physics::OverlapSphere(Owner().Position(), lookRadius, LayerMask{Layer::Player, Layer::NPC});
  // Without the shuffle, the order of the physics result would decide who is looked at.
  ArrayExtension::Shuffle(nearby);
  for (const Ref<Collider>& collider : nearby) {
    const Object& other = collider->Owner();
    if (&other == &Owner() || !Visibility(other, Owner(), viewAngle)) continue;
    if (other.HasTag("Player")) {
      // Looked up at the first sighting and kept for later searches.
      if (!playerHead) playerHead = other.Get<FullBodyIk>()->Head();
      lookTarget = playerHead;
      return;
    }
    if (other.HasTag("NPC")) {
      lookTarget = other.Get<NpcBehaviour>()->head;
      return;
    }
  }
}
