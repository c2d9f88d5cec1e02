/*
 * Draws the cameras into framebuffers, finds the one picture that ends up on the screen, copies it
 * there and lays the overlay on top. Cameras without a target share direct_, so later ones draw
 * over earlier ones. drawn_ remembers which matrix each picture was drawn with, and Show uses it
 * to give the overlay the backdrop that matches. Both are reset at the start of DrawScreen.
 */
#include "platform/render/device/compositor.h"

#include "platform/render/camera.h"
#include "platform/render/device/context.h"
#include "platform/render/device/screen_shaders.h"
#include "platform/render/render_target.h"

namespace {

bool Draws(const Camera& camera) {
  // A camera that neither draws a layer nor clears would leave its picture as it was, so it is
  // skipped.
  return camera.cullingMask != LayerMask() || camera.clear != Camera::Clear::kNothing;
}

void CopyThrough(Program& program, const Framebuffer& source) {
  program.Use();
  // The size of one source pixel in texture coordinates: 1/1280 across for a picture 1280 wide.
  program.Set("texel", 1.0f / Vec2(source.Size()));
  BindTexture(0, source.ColorTexture());
  UseFlatState(false);
  DrawScreenTriangle();
}

}  // namespace

Compositor::Compositor()
    : copy_(kScreenVertex, kCopyFragment),
      refineWhileStretching_(kScreenVertex, kRefineFragment, kRefineWhileStretching),
      refineBeforeStretching_(kScreenVertex, kRefineFragment, kRefineBeforeStretching) {}

void Compositor::DrawScreen(Quality quality) {
  Tally() = {};
  drawn_.clear();
  shown_ = {};
  for (const Camera* camera : Camera::All()) {
    if (!Draws(*camera)) continue;
    drawn_.push_back({camera->CurrentView().worldToClip, &DrawCamera(*camera, quality)});
  }
  // The device finishes the cameras' pictures meanwhile.
  glFlush();
  // The overlay's quads are collected here but drawn only after the picture is on the screen,
  // since they go over it.
  if (Graphics::paintOverlay) Graphics::paintOverlay(overlayQuads_);

  if (Framebuffer* picture = PictureOnTop()) {
    Show(*picture, quality);
  } else {
    BindScreen();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  glFlush();
  overlay_.Draw(overlayQuads_, shown_);
  overlayQuads_.Clear();
}

void Compositor::Rehearse(Quality quality) {
  // One camera that draws is enough for the rehearsal; without any there is no picture to rehearse
  // with, and nothing is done.
  const auto camera = std::ranges::find_if(Camera::All(), [](auto* each) { return Draws(*each); });
  if (camera == Camera::All().end()) return;
  const View view = (*camera)->CurrentView();
  Framebuffer& picture = PictureOf(**camera, quality);
  scene_.Rehearse(**camera, view, picture);
  BindScreen();
  overlay_.Rehearse(picture);
}

Framebuffer& Compositor::PictureOf(const Camera& camera, Quality quality) {
  const glm::ivec2 size = camera.target ? camera.target->Size() : glm::ivec2(Screen::Size());
  return Framebuffer::Fit(camera.target ? camera.target->device : direct_,
                          {size, true, quality == Quality::kFine && camera.multisampled});
}

Framebuffer& Compositor::DrawCamera(const Camera& camera, Quality quality) {
  Framebuffer& picture = PictureOf(camera, quality);
  const View view = camera.CurrentView();
  scene_.Render(camera, view, picture);
  filters_.Apply(camera, view, picture);
  return picture;
}

/// Each copy to the screen covers all of it, so only the last one need be made.
Framebuffer* Compositor::PictureOnTop() const {
  Framebuffer* last = nullptr;
  // Walks the cameras in drawing order, so whatever reaches the screen last is left in `last`.
  // Command lists count even on a camera that draws nothing itself. A source that has no
  // framebuffer yet is passed over.
  for (const Camera* camera : Camera::All()) {
    if (Draws(*camera) && !camera->target) last = direct_.get();
    for (const std::shared_ptr<CommandList>& commands : camera->afterEverything) {
      for (const std::shared_ptr<RenderTarget>& source : commands->copiesToScreen) {
        if (source->device) last = source->device.get();
      }
    }
  }
  return last;
}

void Compositor::BindScreen() {
  // Without a window an ordinary framebuffer of the screen's size takes its place, so the callers
  // need not care.
  if (!Context::HasWindow()) return Framebuffer::Fit(offScreen_, {Screen::Size()}).BindForDrawing();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, Screen::Width(), Screen::Height());
}

void Compositor::Show(Framebuffer& picture, Quality quality) {
  // No early exit: when several cameras drew into this picture, the last one's matrix is kept. A
  // picture that no camera drew this time leaves shown_ empty.
  for (const OverlayPass::Backdrop& backdrop : drawn_) {
    if (backdrop.picture == &picture) shown_ = backdrop;
  }
  const bool stretched = picture.Size().y < Screen::Height();
  // Refining before the stretch touches fewer pixels. A 1280 by 720 picture on a 1920 by 1080
  // screen has 4/9 as many, at the price of a second copy.
  if (stretched && quality == Quality::kFast) {
    Framebuffer::Fit(refined_, {picture.Size()}).BindForDrawing();
    CopyThrough(refineBeforeStretching_, picture);
    BindScreen();
    return CopyThrough(copy_, *refined_);
  }
  BindScreen();
  CopyThrough(stretched ? refineWhileStretching_ : copy_, picture);
}
