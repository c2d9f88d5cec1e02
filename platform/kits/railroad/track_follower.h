#pragma once

#include <vector>

#include "platform/kits/railroad/track.h"
#include "platform/scene/object.h"

class AudioSource;

/// Runs a train, or a bus, along its track from stop to stop, and then from the beginning again.
class TrackFollower : public Component {
 public:
  Track track;
  std::vector<Ref<Object>> cars;  // from the front
  float carSpacing = 0;           // metres from middle to middle
  float wheelbase = 4;
  std::vector<Ref<Object>> wheels;  // rolled about their X axes
  float wheelRadius = 0.4f;
  Ref<AudioSource> sound;  // rises with the speed

  std::vector<float> stops;  // places along the track, for the middle of the first car
  float dwell = 8;           // seconds at each
  float topSpeed = 8;        // metres a second
  float acceleration = 2;    // for braking too
  /// It waits for whatever of these is in its way.
  LayerMask yieldsTo;
  float distance = 0;  // along the track

  float Speed() const { return speed_; }
  bool AtStop() const { return waitLeft_ > 0; }

  void OnStart() override { Place(); }
  void OnFrame() override;

 private:
  float WayToNextStop() const;
  bool WayIsBlocked() const;
  void Place();

  float speed_ = 0;
  float waitLeft_ = 0;
};
