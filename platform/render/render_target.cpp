/*
 * Works out the size of an off-screen image, by scale from the current screen if one is set, and
 * reads its pixels back.
 */
#include "platform/render/render_target.h"

#include "platform/render/device/framebuffer.h"
#include "platform/render/screen.h"

glm::ivec2 RenderTarget::Size() const {
  return glm::max(scale_ > 0 ? glm::ivec2(Screen::Size() * scale_) : size_, 1);
}

Texture RenderTarget::ReadPixels() const {
  if (device) return device->ReadPixels();
  const glm::ivec2 size = Size();
  return {size.x, size.y, std::vector<Color32>(size.x * size.y, Color::Grey(0))};
}
