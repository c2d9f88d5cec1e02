#pragma once

#include "platform/render/renderer.h"

/// Rain or snow. It fills the air round whichever camera looks, however fast that moves, and stops
/// at the first roof or ground below it. A drop's place follows from the time, so nothing is
/// simulated.
class Precipitation : public QuadRenderer {
 public:
  int drops = 600;
  Vec3 velocity{0, -10, 0};  // metres a second
  Vec2 dropSize{0.02f, 0.5f};
  float sway = 0;  // metres that each drifts to and fro
  Color color;
  bool splashes = false;

  Sphere Extent() const override;
  void AddQuads(const View& view, std::vector<Vertex>& corners) const override;

 private:
  struct Column {
    glm::ivec3 key{std::numeric_limits<int>::min()};
    float floor = 0;
  };

  /// The height at which what falls over this point lands.
  float FloorUnder(Vec3 point, float eyeHeight) const;

  mutable std::vector<Column> columns_;
};
