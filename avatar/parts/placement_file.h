#pragma once

#include <optional>
#include <string>
#include <vector>

#include "avatar/parts/part_keys.h"

/// Where on a skeleton one numbered part sits.
struct Placement {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1};
  std::string parentName;

  /// From "x,y,z|x,y,z,w|x,y,z|bone"; nothing when the line is malformed.
  static std::optional<Placement> Parse(std::string_view line);

  /// Hangs the part from the model's bone. Without such a bone it stays where it is.
  void Apply(Object& part, Object& model) const;
};

/// The placements of one kind of part on one character type, a line for each number.
class PlacementFile {
 public:
  /// A file that cannot be read has no lines.
  PlacementFile(NetworkPlayer::CharaType type, Parts kind);

  int Count() const { return static_cast<int>(lines_.size()); }
  std::optional<Placement> At(int number) const;

 private:
  std::vector<std::string> lines_;
};
