/*
 * Gives components their turns in each phase and clears away what was destroyed. Enlist puts a
 * component among the newcomers of its rosters, RunStarts calls OnStart, and RunPhase calls the
 * hook of one phase for those that have started. Destroy only queues; DestroyDoomed runs the
 * farewell hooks first and frees memory last. Rosters and queues hold Refs, so they are tested
 * before use.
 */
#include "platform/scene/world.h"

#include "platform/scene/entity_table.h"
#include "platform/scene/scheduler.h"

namespace {

// The serial is a copy, so turns can be sorted even when a component is already gone.
struct Turn {
  uint64_t serial;
  Ref<Component> component;
};

/// The components that take part in one phase. Those that stop running drop out at their next turn.
struct Roster {
  std::vector<Turn> turns;
  std::vector<Turn> newcomers;

  // Enlisting during a phase must not grow the vector that is being walked, so newcomers wait
  // apart until the next round. Sorting by serial then puts them in their place among the older
  // ones.
  void AdmitNewcomers() {
    if (newcomers.empty()) return;
    turns.insert(turns.end(), newcomers.begin(), newcomers.end());
    newcomers.clear();
    std::ranges::sort(turns, {}, &Turn::serial);
  }
};

constexpr Hook kPhases[] = {Hook::kPhysicsStep, Hook::kFrame, Hook::kAfterFrame};

struct Fuse {
  Ref<Object> object;
  float time;
};

// Indexed by the value of the Hook and not by its place in `kPhases`, so the values of those
// phases must stay below their count.
Roster rosters[std::size(kPhases)];
Roster unstarted;
std::vector<Ref<Object>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;
std::vector<Fuse> fuses;

void Call(Component& component, Hook phase) {
  if (phase == Hook::kFrame) {
    component.OnFrame();
  } else if (phase == Hook::kAfterFrame) {
    component.OnAfterFrame();
  } else {
    component.OnPhysicsStep();
  }
}

}  // namespace

void Destroy(Ref<Object> object, float delay) {
  if (!object) return;
  if (delay > 0) {
    fuses.push_back({object, Time::Now() + delay});
  } else {
    World::Doom(*object);
  }
}

void Destroy(Ref<Component> component) {
  if (component) doomedComponents.push_back(component);
}

void World::Doom(Object& object) {
  // An object enters the queue once, however often it is doomed.
  if (!std::exchange(object.doomed_, true)) doomedObjects.emplace_back(object);
}

void World::Enlist(Component& component) {
  const Turn turn{component.serial_, component};
  if (!component.started_) unstarted.newcomers.push_back(turn);
  for (const Hook phase : kPhases) {
    // Skips phases the component is still listed for. One that stops and runs again between two
    // turns keeps its old place and is not called twice.
    if (!(component.type_->hooks & BitOf(phase) & ~component.listedPhases_)) continue;
    component.listedPhases_ |= BitOf(phase);
    rosters[static_cast<int>(phase)].newcomers.push_back(turn);
  }
}

void World::RunStarts() {
  // An OnStart can bring in further components, and those start in this same call.
  while (!unstarted.newcomers.empty()) {
    unstarted.AdmitNewcomers();
    for (const Turn& turn : unstarted.turns) {
      Component* component = turn.component.Pointer();
      // A component may be listed twice before it starts, and the flag lets only the first turn
      // through. One that is not running is dropped here and has to be enlisted again.
      if (!component || !component->running_ || component->started_) continue;
      component->started_ = true;
      Guarded(component, [&] { component->OnStart(); });
    }
    unstarted.turns.clear();
  }
}

void World::RunPhase(Hook phase) {
  Roster& roster = rosters[static_cast<int>(phase)];
  roster.AdmitNewcomers();
  size_t staying = 0;
  for (const Turn& turn : roster.turns) {
    Component* component = turn.component.Pointer();
    if (!component) continue;
    if (!component->running_) {
      component->listedPhases_ &= ~BitOf(phase);
      continue;
    }
    // Closes the gaps while walking: of A, B and C with B stopped, C moves to index 1 and the
    // roster shrinks to 2. A component that has not started keeps its turn without a call.
    roster.turns[staying++] = turn;
    if (component->started_) Guarded(component, [&] { Call(*component, phase); });
  }
  roster.turns.resize(staying);
}

void World::DestroyDoomed() {
  std::erase_if(fuses, [](const Fuse& fuse) {
    // A burnt-down fuse dooms its object. The fuse goes then, and also when the object has
    // vanished or was doomed some other way.
    if (fuse.object && Time::Now() >= fuse.time) Doom(*fuse.object);
    return !fuse.object || fuse.object->doomed_;
  });

  // Nothing is freed until every hook has run, and those hooks may doom more.
  std::vector<Object*> objects;
  std::vector<Component*> loneComponents;
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    std::vector<Component*> leaving;
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (!component || std::exchange(component->dying_, true)) continue;
      leaving.push_back(component.Pointer());
      loneComponents.push_back(component.Pointer());
    }
    for (const Ref<Object>& doomed : std::exchange(doomedObjects, {})) {
      doomed->Walk([&](Object& object) {
        // `dying_` marks what an earlier round or an overlapping tree has already collected, so
        // nothing is retired or freed twice.
        if (std::exchange(object.dying_, true)) return;
        object.doomed_ = true;
        object.active_ = false;
        objects.push_back(&object);
        for (const auto& component : object.components_) {
          if (!std::exchange(component->dying_, true)) leaving.push_back(component.get());
        }
      });
    }
    Retire(leaving);
    for (const Object* object : objects) {
      // A hook may have hung a new child on a dying object. It has to go too, or its parent would
      // be freed above it.
      for (Object* lateArrival : object->children_) Doom(*lateArrival);
    }
  }
  // Lone components go first, because their owner may be among the objects freed next.
  for (Component* component : loneComponents) Free(*component);
  Free(objects);
}

void World::Retire(std::vector<Component*>& components) {
  // Objects on their way out are inactive by now, which is what StopOrphans goes by. A component
  // that never woke gets no OnDestroyed.
  Scheduler::StopOrphans();
  Object::RefreshInOrder(components);
  for (Component* component : components) {
    if (component->awake_) Guarded(component, [&] { component->OnDestroyed(); });
  }
}

void World::Free(Component& component) {
  Object& owner = *component.owner_;
  const auto place =
      std::ranges::find(owner.components_, &component, &std::unique_ptr<Component>::get);
  // Held until the end of the function, so the destructor runs when the owner no longer lists the
  // component.
  const std::unique_ptr<Component> freed = std::move(*place);
  owner.components_.erase(place);
  // Built anew from the rest, since another component may have the same hook.
  owner.hooks_ = 0;
  for (const auto& other : owner.components_) owner.hooks_ |= other->type_->hooks;
}

void World::Free(const std::vector<Object*>& objects) {
  // Components first, while their destructors can still see whole objects.
  for (Object* object : objects) {
    object->hooks_ = 0;
    std::exchange(object->components_, {}).clear();
  }
  for (auto last = objects.rbegin(); last != objects.rend(); ++last) {
    Object& object = **last;
    object.SetInterpolated(false);
    // Only the top of a dying tree is unlinked; below it, parent and child go together. This reads
    // the parent's flag, so deleting waits for a loop of its own.
    if (!object.parent_ || !object.parent_->dying_) object.Unlink();
  }
  for (Object* object : objects) delete object;
}

void World::AnnounceQuit() {
  std::vector<Component*> awake;
  for (Object* root : Object::Roots()) {
    root->Walk([&](Object& object) {
      for (const auto& component : object.components_) {
        if (component->awake_ && object.active_) awake.push_back(component.get());
      }
    });
  }
  // Called from a list made beforehand, as a hook may change the objects that the walk goes
  // through.
  for (Component* component : awake) Guarded(component, [&] { component->OnQuit(); });
}

void World::DoomAll(bool everything) {
  for (Object* root : Object::Roots()) {
    if (everything || !(root->kept_ || root->dormant_)) Doom(*root);
  }
}

size_t World::EntityCount() { return LiveEntityCount(); }
