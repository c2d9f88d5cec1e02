#pragma once

#include "platform/render/device/program.h"
#include "platform/render/quad_list.h"

/// Lays a list of quads over the bound screen.
class OverlayPass {
 public:
  /// The picture that world-space quads belong to.
  struct Backdrop {
    Mat4 worldToClip;
    class Framebuffer* picture = nullptr;  // without one they are left out
  };

  OverlayPass();

  void Draw(const QuadList& list, const Backdrop& backdrop);
  /// Draws unseen quads of every kind that software GL compiles a shader for.
  void Rehearse(Framebuffer& picture);

 private:
  void Prepare(QuadList::Space space, const Backdrop& backdrop);

  Program plain_;
  Program hideable_;
  QuadStream quads_;
};
