#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/object.h"

class Clip;

/// Plays the tracks of clips on the objects below one root, looking each name up only once.
class TrackTargets {
 public:
  /// Moves the objects `weight` of the way to where the clip has them.
  void Apply(Object& root, const Clip& clip, float progress, float weight);
  void Forget() { found_.clear(); }

 private:
  Ref<Object> Find(Object& root, const std::string& name);

  std::vector<std::pair<std::string, Ref<Object>>> found_;
};

/// Delivers to `object` the clip's events that lie between two values of its progress.
void SendClipEvents(Object& object, const Clip& clip, float from, float to);
