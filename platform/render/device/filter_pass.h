#pragma once

#include <map>

#include "platform/render/device/framebuffer.h"
#include "platform/render/device/program.h"
#include "platform/render/material.h"

class Camera;
struct View;

/// Adds the projectors' light to a camera's picture, then copies it through the camera's filters.
class FilterPass {
 public:
  void Apply(const Camera& camera, const View& view, Framebuffer& picture);

 private:
  void Step(const Material& filter, const View& view, Framebuffer& picture);
  Program& ProgramFor(Shader shader);

  std::map<Shader, Program> programs_;
  std::shared_ptr<Framebuffer> scratch_[2];
  Framebuffer* latest_ = nullptr;  // that holds the picture so far
};
