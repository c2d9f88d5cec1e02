#pragma once

#include <array>
#include <vector>

#include "platform/core/color.h"

class Interior;
struct Material;
struct Sphere;
struct View;

/// The two tones that light a surface, and where the brighter one comes from.
struct Tones {
  Vec3 toLight;
  Vec3 lit;
  Vec3 shade;
};

/// The light and air of one picture, worked out from Lighting and the running lights.
struct Atmosphere {
  static constexpr size_t kMostLamps = 6;

  /// Keeps its lists' memory from picture to picture.
  void Measure(const View& view);
  Tones TonesIn(const Interior* room) const;
  bool LampsReach(const Sphere& extent) const;

  const Material* sky = nullptr;
  Vec3 skyTint;
  Vec3 horizon;  // tinted
  Vec3 zenith;
  Vec3 ground;  // tinted: the land beyond the far clip
  Tones outdoors;

  // One entry in each for every lamp that shines; the rest are black.
  std::array<Vec4, kMostLamps> lampPlaces;  // from the eye; w is 1 over the range squared
  std::array<Vec4, kMostLamps> lampColors;  // w is 1 for a pool with an edge, 0 for a fading beam
  std::array<Vec4, kMostLamps> lampCones;   // dotted with (direction, 1), the share of light

 private:
  void MeasureSky();
  void MeasureSun();
  void ChooseLamps(const View& view);
  /// How far from it a lamp's light reaches, in metres.
  static float ReachOf(const class Light& light);

  std::vector<std::pair<float, const class Light*>> lamps_;  // with their distances
};
