#pragma once

#include <memory>
#include <string>

#include "platform/core/color.h"
#include "platform/ui/widget.h"

class Painter;
struct TextLayout;
struct Texture;

/// A picture for an image. With a border it stretches in the middle and keeps its corners.
struct Sprite {
  std::shared_ptr<Texture> texture;
  float border = 0;         // texture pixels
  float pixelsPerUnit = 1;  // texture pixels per canvas unit, for the border
};

/// Something drawn in its object's rectangle while it is enabled.
class Graphic : public Component {
 public:
  Color color;
  bool catchesPointer = false;  // whether it shields what lies behind it

  virtual void Paint(Painter& painter, const Rect& area) const = 0;
};

/// A sprite, tinted by the colour; without one, a plain rectangle.
class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  bool keepsAspect = false;  // an icon: fitted inside the area, and nothing without a sprite
  float angle = 0;           // degrees, clockwise

  void Paint(Painter& painter, const Rect& area) const override;
};

/// Lines of text. They wrap at the area's width, and shrink until they fit its height.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 14;        // canvas units
  Vec2 align{0.5f};           // (0, 1) is top left
  float lineSpacing = 1.25f;  // in font sizes
  bool bold = false;
  bool wraps = true;
  /// Makes its own widget as tall as the lines instead of shrinking them, for a scroll view.
  bool growsDown = false;
  Color outline{0, 0, 0, 0};
  /// Lines that contain the marker, if there is one, take this colour instead.
  std::string marker;
  Color markedColor;

  /// Drawn behind the lines, just larger than them, unless the text is empty.
  std::shared_ptr<Sprite> plate;
  Color plateColor;
  Vec2 platePadding{10, 5};

  void Paint(Painter& painter, const Rect& area) const override;
  /// The height that the lines take at full size.
  float HeightFor(float width, float pixelsPerUnit) const;
  /// Where the lines are drawn.
  Rect Extent(const Rect& area, float pixelsPerUnit) const;

 private:
  const TextLayout& LaidOut(Vec2 room, float pixelsPerUnit) const;

  mutable std::shared_ptr<TextLayout> layout_;
};

/// A line of text that stands in the world by itself, on a world canvas of the same object.
class WorldText : public Graphic {
 public:
  std::string text;
  int fontSize = 13;        // pixels
  float characterSize = 1;  // a line is fontSize * characterSize / 10 units tall

  void Paint(Painter& painter, const Rect& area) const override;

 private:
  mutable std::shared_ptr<TextLayout> layout_;
};
