#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

/// An outline to fill, stroke or clip with. Angles are degrees, clockwise from +X.
class Path {
 public:
  static Path Rect(Vec2 corner, Vec2 size, float cornerRadius = 0);
  static Path Circle(Vec2 center, float radius) { return Ellipse(center, Vec2(radius)); }
  static Path Ellipse(Vec2 center, Vec2 radii);
  static Path Arc(Vec2 center, float radius, float from, float to);
  /// Straight from point to point, and left open.
  static Path Line(const std::vector<Vec2>& points);
  static Path Polygon(const std::vector<Vec2>& points) { return Line(points).Close(); }
  /// Smoothly through the points, and left open.
  static Path Curve(const std::vector<Vec2>& points);
  /// Smoothly through the points and back to the first.
  static Path Blob(const std::vector<Vec2>& points);
  static Path Star(Vec2 center, float outerRadius, float innerRadius, int points = 5);
  static Path Heart(Vec2 center, float radius);

  Path& MoveTo(Vec2 point);
  Path& LineTo(Vec2 point);
  Path& CurveTo(Vec2 control, Vec2 point);
  Path& CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 point);
  Path& Close();

 private:
  friend class Drawing;
  enum class Verb { kMove, kCurve, kClose };
  struct Step {
    Verb verb;
    Vec2 first, second, end;
  };

  /// Goes on from the arc's start, where the path must stand.
  Path& ArcTo(Vec2 center, Vec2 radii, float from, float to);

  std::vector<Step> steps_;
};

/// A flat colour, or a gradient through evenly spaced colours.
class Paint {
 public:
  Paint(Color color) : colors_{color} {}
  static Paint Linear(Vec2 from, Vec2 to, std::vector<Color> colors);
  /// From the centre outwards.
  static Paint Radial(Vec2 center, float radius, std::vector<Color> colors);

 private:
  friend class Drawing;

  std::vector<Color> colors_;
  Vec2 from_, to_;
  float radius_ = 0;
};

struct Lettering {
  float size = 16;
  Color color = Color::Grey(0);
  bool bold = false;
  bool vertical = false;  // upright characters from top to bottom, as on a Japanese sign
  float maxLength = 0;    // longer text shrinks to fit; 0 for no limit
  float outline = 0;      // width of a rim round the letters
  Color outlineColor;
};

/// A vector picture that is painted into a texture. Units are pixels from the top left corner
/// until it is transformed.
///
///     Drawing sign(128, 64, palette::kRed);
///     sign.Stroke(Path::Rect({4, 4}, {120, 56}, 8), palette::kWhite, 3);
///     sign.Text("らーめん", {64, 32}, {.size = 28, .color = palette::kWhite, .maxLength = 108});
///     material.texture = sign.ToTexture();
class Drawing {
 public:
  /// Undoes, when it goes, the transforms and clips that were set since it was made.
  class Scope {
   public:
    explicit Scope(Drawing& drawing);
    Scope(const Scope&) = delete;
    ~Scope();

   private:
    Drawing& drawing_;
  };

  Drawing(int width, int height, Color background = {0, 0, 0, 0});
  Drawing(const Drawing&) = delete;
  ~Drawing();

  Drawing& Fill(const Path& path, const Paint& paint);
  /// Everything inside the clip.
  Drawing& Fill(const Paint& paint);
  /// With round ends and corners.
  Drawing& Stroke(const Path& path, const Paint& paint, float width);
  /// Makes the inside transparent again.
  Drawing& Erase(const Path& path);
  /// One line in the game's font, centred on `center`.
  Drawing& Text(std::string_view text, Vec2 center, const Lettering& lettering);

  Drawing& Translate(Vec2 offset);
  Drawing& Scale(Vec2 factors);
  Drawing& Scale(float factor) { return Scale(Vec2(factor)); }
  Drawing& Rotate(float degrees);
  Drawing& Clip(const Path& path);

  /// All of it, or only so many rows from the top.
  std::shared_ptr<Texture> ToTexture(std::optional<int> rows = {}) const;

 private:
  struct Device;

  void Trace(const Path& path);
  void Use(const Paint& paint);
  void TraceText(std::string_view text, Vec2 center);

  std::unique_ptr<Device> device_;
};
