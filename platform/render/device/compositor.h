#pragma once

#include "platform/render/device/filter_pass.h"
#include "platform/render/device/overlay_pass.h"
#include "platform/render/device/scene_pass.h"

class RenderTarget;

/// Makes the screen's picture: each camera in turn, then the overlay.
class Compositor {
 public:
  /// Fine is multisampled, and refined at the screen's resolution. Fast is for software GL, where
  /// each of those would cost as much as the rest of the picture.
  enum class Quality { kFast, kFine };

  Compositor();

  /// Leaves the screen bound, with the picture in it.
  void DrawScreen(Quality quality);
  Framebuffer& DrawCamera(const Camera& camera, Quality quality);
  /// Uploads and compiles whatever the world as it stands may come to need.
  void Rehearse(Quality quality);

 private:
  Framebuffer& PictureOf(const Camera& camera, Quality quality);
  Framebuffer* PictureOnTop() const;
  void BindScreen();
  void Show(Framebuffer& picture, Quality quality);

  ScenePass scene_;
  FilterPass filters_;
  OverlayPass overlay_;
  Program copy_;
  Program refineWhileStretching_;
  Program refineBeforeStretching_;
  QuadList overlayQuads_;
  std::shared_ptr<Framebuffer> direct_;  // for cameras without a target
  std::shared_ptr<Framebuffer> refined_;
  std::shared_ptr<Framebuffer> offScreen_;  // the screen, while there is no window

  // Of the screen in hand.
  std::vector<OverlayPass::Backdrop> drawn_;
  OverlayPass::Backdrop shown_;
};
