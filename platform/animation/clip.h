#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/pose.h"

/// A vector by the seconds since the start of a clip.
using Channel = std::function<Vec3(float seconds)>;

struct ChannelKey {
  float time = 0;
  Vec3 value;
};
/// Slows into and out of each key.
Channel EasedKeys(std::vector<ChannelKey> keys);
Channel LinearKeys(std::vector<ChannelKey> keys);

/// A movement over time: of a humanoid, or of named objects.
///
///     auto open = std::make_shared<Clip>(0.5f);
///     open->Move("Leaf", EasedKeys({{0, {0, 0, 0}}, {0.5f, {0.9f, 0, 0}}}));
class Clip {
 public:
  enum class Repeat { kOnce, kLoop };

  /// Delivered to the animated object as a message, with `argument` unless that is empty.
  struct Event {
    float time = 0;
    std::string name;
    std::string argument;
  };

  /// Sets the local transform of a descendant, or of the animated object when `object` is empty.
  struct Track {
    enum class Property { kPosition, kEuler, kScale };

    std::string object;
    Property property;
    Channel channel;
  };

  explicit Clip(float length, Repeat repeat = Repeat::kOnce) : length_(length), repeat_(repeat) {}

  Clip& Move(std::string object, Channel localPosition);
  Clip& Turn(std::string object, Channel localEuler);
  Clip& Scale(std::string object, Channel localScale);
  /// Samples the humanoid's pose `steps` times over the clip; with 0, once.
  Clip& Bake(int steps, const std::function<Pose(float seconds)>& poseAt);
  /// Root motion: the way made since the start, in the space of the root at the start.
  Clip& Travel(Channel offset);
  Clip& Send(float time, std::string name, std::string argument = {});

  float Length() const { return length_; }
  bool Loops() const { return repeat_ == Repeat::kLoop; }
  bool IsHumanoid() const { return !poses_.empty(); }
  const std::vector<Track>& Tracks() const { return tracks_; }
  const std::vector<Event>& Events() const { return events_; }

  // `progress` counts plays of the clip: 1.5 is the middle of a loop's second round, or the end of
  // a clip that plays once.
  float SecondsAt(float progress) const;
  Pose PoseAt(float progress) const;
  Vec3 TravelAt(float progress) const;
  /// Whether the event lies in [from, to).
  bool Passes(const Event& event, float from, float to) const;

 private:
  float length_;
  Repeat repeat_;
  std::vector<Pose> poses_;
  std::vector<Track> tracks_;
  std::vector<Event> events_;
  Channel travel_;
};
