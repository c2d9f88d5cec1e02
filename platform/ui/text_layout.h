#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/ui/font.h"

/// A text broken into lines that fit a box. Sizes are pixels.
struct TextLayout {
  struct Request {
    std::string text;
    Font font;
    Vec2 room;
    bool wraps = true;
  };
  struct Line {
    std::string text;
    int width = 0;
    // Rendered when the line is first seen.
    std::shared_ptr<Texture> letters;
    std::shared_ptr<Texture> rim;
  };

  /// Takes the largest size, up to the one asked for, at which all of it fits.
  explicit TextLayout(Request request);

  float LineHeight() const { return std::round(font.pixels * font.lineSpacing); }
  Vec2 Size() const;

  Request request;
  Font font;
  mutable std::vector<Line> lines;
};
