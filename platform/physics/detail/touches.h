#pragma once

#include "platform/physics/detail/collider_index.h"

/// Keeps track of which colliders sense or touch which, and tells their objects.
class Touches {
 public:
  /// Two solid colliders touching, as `a` sees it.
  struct Pair {
    Solid* a;
    Solid* b;
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
    float gap = 0;
    float impulse = 0;

    std::pair<uint64_t, uint64_t> Key() const { return {a->serial, b->serial}; }
    Pair Flipped() const { return {b, a, point, -normal, -relativeVelocity, gap, impulse}; }
  };

  explicit Touches(ColliderIndex& index) : index_(index) {}

  /// From the simulation, for each point at which two colliders are close.
  void NoteContact(const Pair& pair);
  /// Works out this step's events; no game code runs.
  void Gather();
  void Announce();

 private:
  struct Happening {
    Hook hook;
    Pair pair;
  };

  void Sense(Solid& solid);
  void FindSensed(Solid& solid);
  void GatherStays();
  void GatherContacts();
  bool StillTouching(const Pair& pair) const;
  void Raise(Hook hook, const Pair& pair);

  ColliderIndex& index_;
  std::vector<Happening> events_;
  std::vector<Pair> contacts_;  // by key
  std::vector<Pair> noted_;
  std::vector<Solid*> found_;
};
