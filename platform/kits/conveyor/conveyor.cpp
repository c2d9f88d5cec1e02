/*
 * Carries an object round a closed loop of waypoints in its parent belt's local space. The
 * follower looks for the nearest stretch when it has no next waypoint, then steps from one to the
 * next, and forgets its place when it has no usable belt or its agent is off.
 */
#include "platform/kits/conveyor/conveyor.h"

size_t ConveyorBelt::WaypointAfter(Vec3 point) const {
  size_t best = 0;
  float bestDistance = kInfinity;
  for (size_t i = 0; i < waypoints.size(); ++i) {
    // The last waypoint leads back to the first.
    const size_t next = (i + 1) % waypoints.size();
    const Vec3 stretch = waypoints[next] - waypoints[i];
    const float along = Dot3(point - waypoints[i], stretch) / LengthSquared(stretch);
    const float distance = Distance(point, Lerp(waypoints[i], waypoints[next], along));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = next;
    }
  }
  return best;
}

bool ConveyorAgent::StepTowards(Vec3 point) {
  Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), point, speed * Time::Delta()));
  return Distance(Owner().LocalPosition(), point) < 1e-3f;
}

void ConveyorFollower::OnFrame() {
  const Ref<Object> parent = Owner().Parent();
  const Ref<ConveyorBelt> belt = parent ? parent->Get<ConveyorBelt>() : nullptr;
  const Ref<ConveyorAgent> agent = Get<ConveyorAgent>();
  if (!belt || belt->waypoints.empty() || !agent->Enabled()) return next_.reset();

  // Joining partway heads for the end of the nearest stretch, not back to the first waypoint.
  if (!next_) next_ = belt->WaypointAfter(Owner().LocalPosition());
  if (agent->StepTowards(belt->waypoints.at(*next_))) next_ = (*next_ + 1) % belt->waypoints.size();
}
