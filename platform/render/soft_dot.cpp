/*
 * Paints a 32 by 32 texture on the first call and hands out that same one on later calls.
 */
#include "platform/render/soft_dot.h"

#include "platform/render/drawing.h"

const std::shared_ptr<Texture>& SoftDot() {
  static const std::shared_ptr<Texture> dot = [] {
    const Color white;
    return Drawing(32, 32)
        .Fill(
            Paint::Radial({16, 16}, 15, {white, white, white.WithAlpha(0.8f), white.WithAlpha(0)}))
        .ToTexture();
  }();
  return dot;
}
