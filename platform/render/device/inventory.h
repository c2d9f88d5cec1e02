#pragma once

#include <vector>

#include "platform/render/renderer.h"

/// A way of drawing for which the device compiles a shader of its own.
struct Specimen {
  const Material* material;
  Renderer::Kind kind;
};

/// Uploads every mesh and texture that a renderer holds, also one that is switched off or part of a
/// template, and gives one specimen for each way in which they are drawn.
std::vector<Specimen> UploadWorld();
