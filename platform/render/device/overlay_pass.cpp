/*
 * Draws a QuadList in its own order over the bound framebuffer, changing program only where a
 * batch's space differs from that of the last one drawn. Quads in kWorld can be hidden by the
 * scene, so their program also gets the depth of the backdrop's picture. Rehearse sends its
 * invisible quads down the same path.
 */
#include "platform/render/device/overlay_pass.h"

#include "platform/render/device/device_texture.h"
#include "platform/render/device/framebuffer.h"
#include "platform/render/device/screen_shaders.h"

namespace {

void Clip(const std::optional<PixelRect>& rect) {
  Switch(GL_SCISSOR_TEST, rect.has_value());
  if (!rect) return;
  const glm::ivec2 corner = glm::round(rect->min);
  // Both edges are rounded, not the width, so rectangles that touch still do: 10.4 to 20.6 becomes
  // 10 to 21. GL rejects a negative size, hence the limit of 0.
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(rect->max)) - corner, 0);
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

OverlayPass::OverlayPass()
    : plain_(kOverlayVertex, kOverlayFragment),
      hideable_(kOverlayVertex, kOverlayFragment, "#define HIDEABLE\n") {}

void OverlayPass::Draw(const QuadList& list, const Backdrop& backdrop) {
  using Corner = QuadList::Corner;
  quads_.Fill(list.Corners());
  PointAttribute(Attribute::kPosition, sizeof(Corner), offsetof(Corner, position));
  PointAttribute(Attribute::kUv, sizeof(Corner), offsetof(Corner, uv));
  PointAttribute(Attribute::kColor, sizeof(Corner), offsetof(Corner, color));
  UseFlatState(true);

  std::optional<QuadList::Space> space;
  size_t next = 0;
  for (const QuadList::Batch& batch : list.Batches()) {
    // Skipped batches advance the count too, since their corners are in the buffer all the same.
    const size_t first = std::exchange(next, next + batch.quadCount);
    if (batch.space != QuadList::Space::kScreen && !backdrop.picture) continue;
    if (std::exchange(space, batch.space) != batch.space) Prepare(batch.space, backdrop);
    // Comes after Prepare, which may have switched clipping off.
    Clip(batch.clip);
    DeviceTexture::Bind(batch.texture.get());
    QuadStream::Draw(first, batch.quadCount);
  }
  Clip(std::nullopt);
}

void OverlayPass::Rehearse(Framebuffer& picture) {
  QuadList list;
  // Screen quads share the plain program with kWorldOnTop and need no turn of their own.
  for (const QuadList::Space space : {QuadList::Space::kWorldOnTop, QuadList::Space::kWorld}) {
    list.SetSpace(space);
    // What counts is which sides are a power of two.
    for (const glm::ivec2 size : {glm::ivec2(4, 4), {4, 5}, {5, 4}, {5, 5}}) {
      const std::vector<Color32> clear(size.x * size.y, Color().WithAlpha(0));
      list.Add(std::make_shared<Texture>(Texture{size.x, size.y, clear}),
               {{{Vec3()}, {kRight * 0.01f}, {(kRight + kUp) * 0.01f}, {kUp * 0.01f}}});
    }
  }
  Draw(list, {.picture = &picture});
}

void OverlayPass::Prepare(QuadList::Space space, const Backdrop& backdrop) {
  const bool hideable = space == QuadList::Space::kWorld;
  if (hideable) {
    // The blit behind DepthTexture obeys the scissor, so a leftover clip would resolve only part
    // of the depth.
    Clip(std::nullopt);
    BindTexture(Program::kDepthUnit, backdrop.picture->DepthTexture());
  }
  Program& program = hideable ? hideable_ : plain_;
  program.Use();
  program.Set("screenSize", Screen::Size());
  // Pixel 0 maps to -1 and the full size to 1: on a width of 1000, 750 lands at 0.5.
  program.Set("toClip", space == QuadList::Space::kScreen
                            ? Compose({-1, -1, 0}, {}, Vec3(2.0f / Screen::Size(), 0))
                            : backdrop.worldToClip);
}
