/*
 * Turns the rectangles of a canvas into textured quads. Fill chooses between a single quad and the
 * nine of FillSliced, Stamp keeps a texture at its own pixel size, and all of them end in Add,
 * which applies rotation, transform, tint and clip. The transform leads from canvas units to
 * pixels, or to the world. PushIn and ClipTo build on what is already set and have no counterpart
 * that undoes them, so a caller limits them by using a copy.
 */
#include "platform/ui/painter.h"

#include "platform/render/quad_list.h"

namespace {

constexpr float kPushDepth = 2;  // canvas units that each edge gives way
constexpr Color kPushTint{0.88f, 0.84f, 0.9f, 1};
constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

}  // namespace

Painter::Painter(QuadList& quads, float pixelsPerUnit)
    : quads_(&quads),
      pixelsPerUnit_(pixelsPerUnit),
      transform_(Compose({}, {}, Vec3(pixelsPerUnit))) {}

Painter::Painter(QuadList& quads, float pixelsPerUnit, const Mat4& toWorld)
    : quads_(&quads), pixelsPerUnit_(pixelsPerUnit), inWorld_(true), transform_(toWorld) {}

void Painter::PushIn(const Rect& area) {
  // Each end of the longer side gives way by kPushDepth: 100 units shrink to 0.96, or 2 at each
  // end. The floor of 20 keeps small areas from shrinking below 0.8.
  const float scale = 1 - 2 * kPushDepth / std::max({area.Size().x, area.Size().y, 20.0f});
  // The shift keeps the area's center in place: at 50 with a scale of 0.96, it is 2 + 48 = 50.
  transform_ *= Compose(Vec3(area.Center() * (1 - scale), 0), {}, Vec3(scale));
  tint_ = tint_ * kPushTint;
}

// A nested clip can only narrow the one before it.
void Painter::ClipTo(const Rect& area) { clip_ = clip_ ? area.Within(*clip_) : area; }

void Painter::Fill(const Rect& area, const Sprite* sprite, Color color, float degrees) {
  if (area.Empty() || color.a <= 0 || !Shows(area)) return;
  if (sprite && sprite->border > 0) return FillSliced(area, *sprite, color);
  Add(area, kWholeTexture, sprite ? sprite->texture : nullptr, color, degrees);
}

void Painter::Stamp(Vec2 center, const std::shared_ptr<Texture>& texture, Color color) {
  if (!texture) return;
  const Vec2 size(texture->width, texture->height);
  // Rounds the corner, not the center, so that textures of odd size also start on a whole pixel
  // and stay sharp.
  const Vec2 corner = glm::round(center * pixelsPerUnit_ - size * 0.5f);
  Add({corner / pixelsPerUnit_, (corner + size) / pixelsPerUnit_}, kWholeTexture, texture, color);
}

void Painter::FillSliced(const Rect& area, const Sprite& sprite, Color color) {
  const Vec2 half = area.Size() * 0.5f;
  // Corners take at most half of each side. With a border of 8 units, an area 10 high gets edges
  // of 5, and its empty middle row is skipped below.
  const float edge = std::min({sprite.border / sprite.pixelsPerUnit, half.x, half.y});
  const Vec2 uvEdge = sprite.border / Vec2(sprite.texture->width, sprite.texture->height);
  const Vec2 cuts[] = {area.min, area.min + edge, area.max - edge, area.max};
  // V falls as Y rises, so the second value runs from 1 at the bottom to 0 at the top.
  const Vec2 uvs[] = {{0, 1}, {uvEdge.x, 1 - uvEdge.y}, {1 - uvEdge.x, uvEdge.y}, {1, 0}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect piece{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
      const Rect uv{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
      if (!piece.Empty()) Add(piece, uv, sprite.texture, color);
    }
  }
}

void Painter::Add(const Rect& area, const Rect& uv, const std::shared_ptr<Texture>& texture,
                  Color color, float degrees) {
  const auto corner = [&](Vec2 share) -> QuadList::Corner {
    Vec3 point(area.At(share), 0);
    if (degrees != 0) {
      const Vec3 center(area.Center(), 0);
      point = center + AngleAxis(-degrees, kForward) * (point - center);
    }
    return {TransformPoint(transform_, point), uv.At(share), color * tint_};
  };
  std::optional<PixelRect> clip;
  if (clip_ && !inWorld_) clip = {clip_->min * pixelsPerUnit_, clip_->max * pixelsPerUnit_};
  // Set for each quad, even when there is no clip, since the list may still hold that of an
  // earlier one.
  quads_->SetClip(clip);
  quads_->Add(texture, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}
