#pragma once

#include <optional>

#include "platform/ui/graphic.h"

class QuadList;

/// Turns rectangles of one canvas into quads. A copy carries its own tint, push and clip.
class Painter {
 public:
  /// For the screen.
  Painter(QuadList& quads, float pixelsPerUnit);
  Painter(QuadList& quads, float pixelsPerUnit, const Mat4& toWorld);

  float PixelsPerUnit() const { return pixelsPerUnit_; }
  bool Shows(const Rect& area) const { return !clip_ || !area.Within(*clip_).Empty(); }

  /// From now on, everything is a little smaller and darker, like a button under a finger.
  void PushIn(const Rect& area);
  void ClipTo(const Rect& area);

  void Fill(const Rect& area, const Sprite* sprite, Color color, float degrees = 0);
  /// A texture pixel for pixel, as near to `center` as the pixel grid allows.
  void Stamp(Vec2 center, const std::shared_ptr<Texture>& texture, Color color);

 private:
  void FillSliced(const Rect& area, const Sprite& sprite, Color color);
  void Add(const Rect& area, const Rect& uv, const std::shared_ptr<Texture>& texture, Color color,
           float degrees = 0);

  QuadList* quads_;
  float pixelsPerUnit_;
  bool inWorld_ = false;
  Mat4 transform_;
  Color tint_;
  std::optional<Rect> clip_;
};
