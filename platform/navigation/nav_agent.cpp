/*
 * Hands the agent's public calls on to the Walker that exists while the component is enabled, and
 * gives a neutral answer when there is none: false, an empty path, or the object's own position.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/walker.h"

bool NavAgent::SetDestination(Vec3 destination) {
  return *walker_ && (*walker_)->GoTo(destination);
}

Vec3 NavAgent::Destination() const {
  return *walker_ ? (*walker_)->Destination() : Owner().Position();
}

void NavAgent::ResetPath() {
  if (*walker_) (*walker_)->Halt();
}

void NavAgent::Warp(Vec3 position) {
  // The halt comes first, or Adopt would plan again from the new position to the old destination.
  ResetPath();
  Owner().SetPosition(position);
  if (*walker_) (*walker_)->Adopt();
}

bool NavAgent::OnMesh() const { return *walker_ && (*walker_)->OnMesh(); }

bool NavAgent::HasPath() const { return *walker_ && (*walker_)->HasPath(); }

bool NavAgent::PathPending() const { return *walker_ && (*walker_)->Waiting(); }

float NavAgent::RemainingDistance() const { return NavPath{Corners()}.Length(); }

bool NavAgent::NearerThan(float distance) const {
  if (*walker_ && (*walker_)->StraightDistanceLeft() >= distance) return false;
  return RemainingDistance() < distance;
}

std::vector<Vec3> NavAgent::Corners() const {
  return *walker_ ? (*walker_)->Corners() : std::vector<Vec3>();
}

Vec3 NavAgent::Velocity() const { return *walker_ ? (*walker_)->Velocity() : Vec3(); }

void NavAgent::OnEnabled() {
  *walker_ = &Walker::Add(*this);
  (*walker_)->Adopt();
}

// Remove destroys the walker, so the pointer is cleared as it is handed over.
void NavAgent::OnDisabled() { Walker::Remove(*std::exchange(*walker_, nullptr)); }
