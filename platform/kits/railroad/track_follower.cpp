/*
 * Moves the first car's middle along the track and hangs the others behind it. Each frame either
 * counts down the wait at a stop, or picks a speed from the way left and what blocks it, steps on,
 * and places the cars.
 */
#include "platform/kits/railroad/track_follower.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"

namespace {

constexpr float kAtStop = 0.02f;        // metres within which a stop counts as reached, or as left
constexpr float kEmergencyBraking = 4;  // times the usual

}  // namespace

void TrackFollower::OnFrame() {
  if (sound) sound->pitch = Lerp(0.7f, 1.4f, speed_ / topSpeed);
  if (AtStop()) {
    waitLeft_ -= Time::Delta();
    return;
  }
  const float toStop = WayToNextStop();
  // The speed from which the usual braking just ends at the stop: with 4 m left and an
  // acceleration of 2 it is 4. Without stops the way is infinite and topSpeed holds.
  const float wanted =
      WayIsBlocked() ? 0 : std::min(topSpeed, std::sqrt(2 * acceleration * toStop));
  const float rate = wanted < speed_ ? acceleration * kEmergencyBraking : acceleration;
  speed_ = MoveTowards(speed_, wanted, rate * Time::Delta());

  float step = speed_ * Time::Delta();
  // Lands exactly on the stop instead of creeping up to it or overshooting.
  if (step > toStop - kAtStop) {
    step = toStop;
    speed_ = 0;
    waitLeft_ = dwell;
  }
  distance = Wrap(distance + step, track.Length());
  for (const Ref<Object>& wheel : wheels) wheel->Rotate({Degrees(step / wheelRadius), 0, 0});
  Place();
}

float TrackFollower::WayToNextStop() const {
  float nearest = kInfinity;
  for (const float stop : stops) {
    const float way = Wrap(stop - distance, track.Length());
    // Passes over the stop it stands at. An approaching train cannot slip by, as a step that does
    // not arrive leaves at least kAtStop.
    if (way > kAtStop / 2) nearest = std::min(nearest, way);
  }
  return nearest;
}

bool TrackFollower::WayIsBlocked() const {
  if (yieldsTo == LayerMask()) return false;
  const float nose = distance + wheelbase / 2 + 2;
  // At a speed of 8 and an acceleration of 2 it looks 9 m ahead, of which emergency braking needs
  // 4.
  const float reach = 1 + speed_ * speed_ / (acceleration * kEmergencyBraking);
  return Physics::CheckCapsule(track.PointAt(nose) + kUp, track.PointAt(nose + reach) + kUp, 1.05f,
                               QueryFilter(yieldsTo).Ignoring(Owner()));
}

void TrackFollower::Place() {
  float middle = distance;
  for (const Ref<Object>& car : cars) {
    const Vec3 front = track.PointAt(middle + wheelbase / 2);
    const Vec3 rear = track.PointAt(middle - wheelbase / 2);
    // Both axles lie on the track, so in a bend the car's middle cuts the corner.
    car->SetPose((front + rear) / 2.0f, LookRotation(front - rear));
    middle -= carSpacing;
  }
}
