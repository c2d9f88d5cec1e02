/*
 * Turns overlaps and contact points into enter, stay and exit events. NoteContact collects points
 * while the simulation steps; Gather then compares them and the changed colliders with what was
 * known before, and queues events without running game code; Announce delivers the queue to both
 * sides. Trigger overlaps are kept in the `sensed` list of both solids, sorted by serial, and
 * contacts in `contacts_`, sorted by key. Lookups are binary searches, so both orders must hold.
 */
#include "platform/physics/detail/touches.h"

#include "platform/physics/detail/dynamic.h"

namespace {

// A contact begins closer than it ends, so that a body at rest does not flicker.
constexpr float kTouchGap = 0.005f;
constexpr float kPartingGap = 0.03f;

bool Earlier(const Solid* a, const Solid* b) { return a->serial < b->serial; }

bool Holds(const std::vector<Solid*>& sorted, const Solid* solid) {
  return std::binary_search(sorted.begin(), sorted.end(), solid, Earlier);
}

// Relies on every contact hook being declared after the trigger hooks.
bool IsContactHook(Hook hook) { return hook >= Hook::kContactEnter; }

bool Listens(const Solid& solid, Hook hook) {
  return solid.collider->Owner().Wants(hook) || (solid.body && solid.body->Owner().Wants(hook));
}

bool MayNotice(const Solid& a, const Solid& b) {
  if (a.role == Solid::Role::kScenery) return b.dynamic != nullptr;
  if (b.role == Solid::Role::kScenery) return a.dynamic != nullptr;
  return a.body || b.body;
}

// Zero stands for a mass without limit, as for anything that is not dynamic.
float InverseMassOf(const Solid& solid) {
  return solid.dynamic ? solid.dynamic->bullet.getInvMass() : 0;
}

void Tell(Object& object, Hook hook, const Contact& contact) {
  // Asked anew for each object, as a hook that ran earlier may have switched this one off.
  if (!object.Active()) return;
  object.Dispatch(hook, [&](Component& component) {
    switch (hook) {
      case Hook::kTriggerEnter:
        return component.OnTriggerEnter(*contact.collider);
      case Hook::kTriggerStay:
        return component.OnTriggerStay(*contact.collider);
      case Hook::kTriggerExit:
        return component.OnTriggerExit(*contact.collider);
      case Hook::kContactEnter:
        return component.OnContactEnter(contact);
      case Hook::kContactStay:
        return component.OnContactStay(contact);
      default:
        return component.OnContactExit(contact);
    }
  });
}

void TellFirst(Hook hook, const Touches::Pair& pair) {
  const Contact contact{pair.b->collider, pair.a->collider,      pair.point,
                        pair.normal,      pair.relativeVelocity, pair.impulse};
  Object& object = pair.a->collider->Owner();
  // Read before the first Tell, because its hooks run game code.
  const Ref<RigidBody> body = pair.a->body;
  Tell(object, hook, contact);
  // A body on the collider's own object has been told already.
  if (body && &body->Owner() != &object) Tell(body->Owner(), hook, contact);
}

}  // namespace

void Touches::NoteContact(const Pair& pair) {
  // The normal points from `b` to `a`. If `a` falls at 2 onto a still floor, the relative velocity
  // is 2 upwards and so is `closing`; for a parting pair it is 0.
  const float closing = std::max(Dot3(pair.relativeVelocity, pair.normal), 0.0f);
  // Counts points that will touch within the step. With a step of 0.02, a gap of 0.03 closing at
  // 1.5 shrinks to 0 and is noted; closing at 1 it shrinks to 0.01 and is dropped.
  if (pair.gap - closing * Time::kPhysicsStep > kTouchGap) return;
  Pair& noted = noted_.emplace_back(Earlier(pair.a, pair.b) ? pair : pair.Flipped());
  // An estimate from masses alone: 2 kg meeting a static solid at 3 gives 3 / 0.5 = 6. At least
  // one side must be dynamic, or the divisor is zero.
  noted.impulse = closing / (InverseMassOf(*pair.a) + InverseMassOf(*pair.b));
}

void Touches::Gather() {
  events_.clear();
  for (Solid* solid : index_.Changed()) {
    if (!solid->retired) Sense(*solid);
  }
  GatherStays();
  GatherContacts();
  // Exits come first, so that what is left behind makes room for what is reached.
  std::ranges::sort(events_, {}, [](const Happening& event) {
    const bool exit = event.hook == Hook::kTriggerExit || event.hook == Hook::kContactExit;
    // False sorts before true, so triggers precede contacts. Serials then make the order
    // independent of how the events were found.
    return std::tuple(IsContactHook(event.hook), !exit, event.pair.Key(), event.hook);
  });
}

void Touches::Announce() {
  for (const auto& [hook, pair] : events_) {
    // Tested for each event, since hooks that ran for an earlier one may have retired a collider.
    if (pair.a->retired || pair.b->retired) continue;
    TellFirst(hook, pair);
    TellFirst(hook, pair.Flipped());
  }
}

void Touches::Raise(Hook hook, const Pair& pair) {
  if (!Listens(*pair.a, hook) && !Listens(*pair.b, hook)) return;
  events_.push_back({hook, Earlier(pair.a, pair.b) ? pair : pair.Flipped()});
}

// Both lists of a pair change together. If both solids changed in this step, the second call finds
// the pair already settled and raises nothing twice.
void Touches::Sense(Solid& solid) {
  std::erase_if(solid.sensed, [&](Solid* other) {
    if (index_.Meet(solid, *other) && Overlap(solid.volume, other->volume)) return false;
    std::erase(other->sensed, &solid);
    Raise(Hook::kTriggerExit, {&solid, other});
    return true;
  });
  FindSensed(solid);
  for (Solid* other : found_) {
    // Inserted in serial order, which Holds needs for its binary search.
    solid.sensed.insert(std::ranges::upper_bound(solid.sensed, other, Earlier), other);
    other->sensed.insert(std::ranges::upper_bound(other->sensed, &solid, Earlier), &solid);
    Raise(Hook::kTriggerEnter, {&solid, other});
  }
}

void Touches::FindSensed(Solid& solid) {
  found_.clear();
  const auto consider = [&](Solid& other) {
    if (&other != &solid && MayNotice(solid, other) && index_.Meet(solid, other) &&
        !Holds(solid.sensed, &other) && Overlap(solid.volume, other.volume)) {
      found_.push_back(&other);
    }
  };
  index_.Within(Solid::Role::kTrigger, solid.bounds, consider);
  // Two solids that are not triggers make a contact instead, and those come through NoteContact.
  if (!solid.IsTrigger()) return;
  index_.Within(Solid::Role::kSolid, solid.bounds, consider);
  if (solid.dynamic) index_.Within(Solid::Role::kScenery, solid.bounds, consider);
}

void Touches::GatherStays() {
  for (Solid* solid : index_.StayListeners()) {
    for (Solid* other : solid->sensed) {
      // If serials 3 and 8 both listen, 8 leaves the event to 3; if only 8 listens, it raises the
      // event itself.
      const bool otherRaisesIt = Earlier(other, solid) && Listens(*other, Hook::kTriggerStay);
      if (!otherRaisesIt) Raise(Hook::kTriggerStay, {solid, other});
    }
  }
}

void Touches::GatherContacts() {
  // Of a pair's points, the deepest stands for all.
  std::ranges::sort(noted_, {}, [](const Pair& pair) { return std::pair(pair.Key(), pair.gap); });
  const auto repeats = std::ranges::unique(noted_, {}, &Pair::Key);
  noted_.erase(repeats.begin(), repeats.end());
  // Such pairs end without an exit event.
  std::erase_if(contacts_, [](const Pair& pair) { return pair.a->retired || pair.b->retired; });

  const size_t fresh = noted_.size();
  for (const Pair& pair : noted_) {
    const bool known = std::ranges::binary_search(contacts_, pair.Key(), {}, &Pair::Key);
    Raise(known ? Hook::kContactStay : Hook::kContactEnter, pair);
  }
  for (const Pair& pair : contacts_) {
    // Pairs that are kept get appended to `noted_` during this loop, so only the first `fresh`
    // entries are sorted and fit to search.
    if (std::ranges::binary_search(std::span(noted_).first(fresh), pair.Key(), {}, &Pair::Key)) {
      continue;
    }
    if (StillTouching(pair)) {
      noted_.push_back(pair);
    } else {
      Raise(Hook::kContactExit, pair);
    }
  }
  contacts_.swap(noted_);
  noted_.clear();
  // The appended pairs broke the order that the next step's searches rely on.
  std::ranges::sort(contacts_, {}, &Pair::Key);
}

// The simulation says nothing of bodies that sleep or have turned kinematic.
bool Touches::StillTouching(const Pair& pair) const {
  if (!pair.a->changed && !pair.b->changed) return true;
  // The wider gap applies here: a pair 0.02 apart is too far to begin touching at rest, but not
  // far enough to part.
  return index_.Meet(*pair.a, *pair.b) && Overlap(pair.a->volume, pair.b->volume, kPartingGap);
}
