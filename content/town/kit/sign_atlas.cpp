/*
 * Packs pictures into one texture, row by row on shelves. Panel draws a picture when its key is
 * new and otherwise reuses the corner it was given. ApplyTo crops the texture to the filled
 * shelves, so it belongs after the last Panel.
 */
#include "content/town/kit/sign_atlas.h"

#include <stdexcept>

#include "content/modelling/primitives.h"

namespace town {

Shape SignAtlas::Panel(const Picture& picture, Vec2 size) {
  auto [entry, isNew] = corners_.try_emplace(picture.key);
  if (isNew) entry->second = Draw(picture);
  Shape panel = shape::Panel(size, {});
  for (Vertex& vertex : panel.vertices) {
    vertex.uv = (entry->second + vertex.uv * picture.pixels) / Vec2(kWidth, kHeight);
  }
  return panel;
}

void SignAtlas::ApplyTo(Material& material) const {
  const float rows = std::max(Filled(), 1.0f);
  material.texture = drawing_.ToTexture(static_cast<int>(rows));
  material.textureScale.y = kHeight / rows;
  // With 1536 rows filled, the scale is 2 and the offset -1, which fits coordinates made for the
  // full height to the cropped texture.
  material.textureOffset.y = 1 - material.textureScale.y;
}

Vec2 SignAtlas::Reserve(Vec2 pixels) {
  // Rounds up to whole gutters and adds one, half for each side: 100 pixels take 112.
  const Vec2 room = glm::ceil(pixels / kGutter) * kGutter + kGutter;
  auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& s) {
    // The upper limit keeps low pictures from wasting a tall shelf.
    return s.height >= room.y && s.height <= room.y * 1.5f && s.used + room.x <= kWidth;
  });
  if (shelf == shelves_.end()) {
    const float top = Filled();
    if (top + room.y > kHeight) throw std::length_error("the sign atlas is full");
    shelf = shelves_.insert(shelves_.end(), {top, room.y, 0});
    drawing_.Fill(Path::Rect({0, top}, {kWidth, room.y}), Color());
  }
  const Vec2 corner(shelf->used, shelf->top);
  shelf->used += room.x;
  return corner + kGutter / 2;
}

Vec2 SignAtlas::Draw(const Picture& picture) {
  const Vec2 corner = Reserve(picture.pixels);
  const Drawing::Scope scope(drawing_);
  // The picture may spill over half a gutter, but not into its neighbour.
  drawing_.Translate(corner).Clip(Path::Rect(Vec2(-kGutter / 2), picture.pixels + kGutter));
  picture.draw(drawing_);
  return corner;
}

}  // namespace town
