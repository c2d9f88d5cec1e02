/*
 * Keeps the enabled rooms and measures points in each box's own space.
 */
#include "platform/render/interior.h"

namespace {

std::vector<Interior*> rooms;
int revision = 0;

}  // namespace

float Interior::DistanceTo(Vec3 point) const {
  return Length(glm::max(glm::abs(TransformPoint(worldToBox_, point)) - size / 2.0f, 0.0f));
}

const Interior* Interior::At(Vec3 point) {
  for (const Interior* room : rooms) {
    if (room->DistanceTo(point) == 0) return room;
  }
  return nullptr;
}

int Interior::Revision() { return revision; }

void Interior::OnEnabled() {
  // Taken once, so moving the object or `center` later has no effect until the room is enabled
  // again.
  worldToBox_ = glm::inverse(Compose(Owner().PointToWorld(center), Owner().Rotation()));
  rooms.push_back(this);
  ++revision;
}

void Interior::OnDisabled() {
  std::erase(rooms, this);
  ++revision;
}
