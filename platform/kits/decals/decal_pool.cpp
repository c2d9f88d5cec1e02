#include "platform/kits/decals/decal_pool.h"

void DecalPool::Place(Vec3 point, Quat rotation) {
  constexpr float kLift = 0.01f;
  // Each is spun differently, so that no two neighbours look alike.
  constexpr float kSpin = 137.5f;
  point += rotation * kUp * kLift;
  rotation = rotation * AngleAxis(kSpin * turn_, kUp);

  if (std::ssize(placed_) < capacity) {
    Object& mark = decal->Copy(point, rotation);
    mark.SetParent(Owner());
    placed_.push_back(mark);
  } else {
    placed_.at(turn_ % capacity)->SetPose(point, rotation);
  }
  ++turn_;
}
