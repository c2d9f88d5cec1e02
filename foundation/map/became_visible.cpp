/*
 * Switches the animator and the holders' children on when the renderer comes into view and off
 * when it goes, unless root motion keeps them running.
 */
#include "foundation/map/became_visible.h"

#include "platform/animation/animator.h"

void BecameVisible::OnBecameVisible() {
  if (!ignore && animator) animator->SetEnabled(true);
  ShowChildren(true);
}

void BecameVisible::OnBecameInvisible() {
  if (!ignore && animator) {
    // Somebody whom a clip carries along has to arrive, seen or not.
    if (animator->applyRootMotion) return ViewEnabel();
    animator->SetEnabled(false);
  }
  ShowChildren(false);
}

void BecameVisible::ViewEnabel() {
  animator->SetEnabled(true);
  ShowChildren(true);
}

void BecameVisible::ShowChildren(bool shown) {
  for (const Ref<Object>& holder : obj) {
    // Walks a copy of the list, so that whatever SetActive sets off may change the holder's
    // children during the loop.
    for (Object* child : std::vector(holder->Children())) child->SetActive(shown);
  }
}
