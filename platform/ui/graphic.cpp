/*
 * Paints images and text through a Painter. Text measures and paints by way of LaidOut, which lays
 * out in whole pixels; its callers divide by the pixels per unit to get back to canvas units. The
 * layout is cached together with the textures of its lines, which are rendered when a line is
 * first shown. A new text, font, room or wrapping replaces the layout and so drops the textures,
 * while a new colour or alignment keeps them.
 */
#include "platform/ui/graphic.h"

#include "platform/core/text.h"
#include "platform/render/texture.h"
#include "platform/ui/painter.h"
#include "platform/ui/text_layout.h"

namespace {

/// Keeps `layout` if it answers the same question, so that a steady text costs nothing.
const TextLayout& LayOut(std::shared_ptr<TextLayout>& layout, const std::string& text, Font font,
                         Vec2 room, bool wraps) {
  const bool current = layout && layout->request.text == text && layout->request.room == room &&
                       layout->request.font == font && layout->request.wraps == wraps;
  // Makes a new layout instead of changing the old one, which a copied Text may still share. A
  // reference returned earlier may dangle after this.
  if (!current) layout = std::make_shared<TextLayout>(TextLayout::Request{text, font, room, wraps});
  return *layout;
}

Rect Aligned(Vec2 size, const Rect& area, Vec2 align) {
  // Shares out the spare room: 20 units in 100 start at 0, 40 or 80 for an align of 0, 0.5 or 1.
  const Vec2 corner = area.min + (area.Size() - size) * align;
  return {corner, corner + size};
}

}  // namespace

void Image::Paint(Painter& painter, const Rect& area) const {
  if (!keepsAspect) return painter.Fill(area, sprite.get(), color, angle);
  if (!sprite || !sprite->texture) return;
  const Vec2 shape(sprite->texture->width, sprite->texture->height);
  const Vec2 scale = area.Size() / shape;
  // The smaller scale fits both sides: a 100 by 50 texture in a 200 by 200 area has scales 2 and
  // 4, and becomes 200 by 100 with 50 free above and below.
  const Rect fitted = Aligned(shape * std::min(scale.x, scale.y), area, Vec2(0.5f));
  painter.Fill(fitted, sprite.get(), color, angle);
}

const TextLayout& Text::LaidOut(Vec2 room, float pixelsPerUnit) const {
  const Font font{static_cast<int>(std::round(fontSize * pixelsPerUnit)), bold, lineSpacing};
  // Height no longer matters to the request, so HeightFor and Paint share one cached layout at the
  // same width.
  if (growsDown) room.y = kInfinity;
  return LayOut(layout_, text, font, glm::round(room * pixelsPerUnit), wraps);
}

float Text::HeightFor(float width, float pixelsPerUnit) const {
  return LaidOut({width, kInfinity}, pixelsPerUnit).Size().y / pixelsPerUnit;
}

Rect Text::Extent(const Rect& area, float pixelsPerUnit) const {
  return Aligned(LaidOut(area.Size(), pixelsPerUnit).Size() / pixelsPerUnit, area, align);
}

void Text::Paint(Painter& painter, const Rect& area) const {
  if (text.empty() || !painter.Shows(area)) return;
  const float scale = painter.PixelsPerUnit();
  const TextLayout& layout = LaidOut(area.Size(), scale);
  // Asks for the same room and scale as the line above, so the cache is not replaced and `layout`
  // stays valid.
  const Rect block = Extent(area, scale);
  if (plate) painter.Fill(block.Grown(platePadding), plate.get(), plateColor);

  const float lineHeight = layout.LineHeight() / scale;
  // Starts one line above the block, because the loop moves the row down before using it. Moving
  // comes before the visibility test so that clipped lines still take up their height.
  Rect row{{block.min.x, block.max.y}, {block.max.x, block.max.y + lineHeight}};
  for (TextLayout::Line& line : layout.lines) {
    row.min.y -= lineHeight;
    row.max.y -= lineHeight;
    if (!painter.Shows(row)) continue;
    const Vec2 center = Aligned({line.width / scale, lineHeight}, row, align).Center();
    if (outline.a > 0) {
      // The rim grows with the font in whole pixels: 14 pixels give 2, and 28 give 3.
      if (!line.rim) line.rim = layout.font.Render(line.text, 1 + layout.font.pixels / 14);
      painter.Stamp(center, line.rim, outline);
    }
    if (!line.letters) line.letters = layout.font.Render(line.text);
    const bool marked = !marker.empty() && Contains(line.text, marker);
    painter.Stamp(center, line.letters, marked ? markedColor : color);
  }
}

void WorldText::Paint(Painter& painter, const Rect& area) const {
  const TextLayout& layout = LayOut(layout_, text, {fontSize}, Vec2(kInfinity), false);
  TextLayout::Line& line = layout.lines.front();
  if (!line.letters) line.letters = layout.font.Render(line.text);
  if (!line.letters) return;
  const Sprite letters{line.letters};
  // Ten texture pixels make one unit at a characterSize of 1, so letters 26 pixels wide take 2.6
  // units.
  const Vec2 size = Vec2(line.letters->width, line.letters->height) * (characterSize / 10);
  painter.Fill(Aligned(size, area, Vec2(0.5f)), &letters, color);
}
