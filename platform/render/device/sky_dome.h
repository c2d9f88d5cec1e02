#pragma once

#include "platform/render/device/program.h"
#include "platform/render/mesh.h"

struct Atmosphere;
struct View;

/// Draws the sky after the opaque things, into whatever share of each pixel they left open. So far
/// things dissolve into the very sky that is behind them, and nearer pixels cost nothing.
class SkyDome {
 public:
  /// The share of the far clip distance from which things dissolve.
  static constexpr float kDissolveFrom = 0.84f;

  SkyDome();

  void Draw(const View& view, const Atmosphere& atmosphere);

 private:
  Mesh dome_;
  Program program_;
};
