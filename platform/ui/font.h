#pragma once

#include <memory>
#include <string>

struct Texture;

/// The game's font at one size. Without the font file, text takes room but draws nothing.
struct Font {
  int pixels = 16;
  bool bold = false;
  float lineSpacing = 1.25f;

  bool operator==(const Font&) const = default;

  int WidthOf(const std::string& line) const;
  /// White letters, widened on every side by `rim` pixels. Null when there is nothing to see.
  std::shared_ptr<Texture> Render(const std::string& line, int rim = 0) const;

  static void CloseAll();
};
