/*
 * Records outlines as lists of moves, cubic curves and closings, and replays them on a Cairo
 * surface to fill, stroke, clip or erase. Straight lines, arcs and splines all become cubics when
 * the path is built, so Trace has just three verbs to handle. Each painting call first traces its
 * path, then sets its paint through Use, and then draws. The pen's state (transform, clip, font,
 * operator) lasts from call to call unless a Scope puts it back. ToTexture copies the pixels out
 * at the end.
 */
#include "platform/render/drawing.h"

#include <cairo.h>

#include "platform/core/text.h"

namespace {

constexpr const char* kFontFamily = "VL PGothic";
constexpr float kBoldening = 0.055f;    // of the font size
constexpr float kBaselineDrop = 0.37f;  // from the middle of a character, of the font size

Vec2 OnCircle(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// A Catmull-Rom spline: each span's controls lie a sixth of the way along the chord between the
// neighbours on either side. Through (0,0), (6,6), (12,0), the first open span gets controls (1,1)
// and (4,6). An open curve repeats its end points as the missing neighbours; a closed one wraps
// round, with `+ count` keeping index -1 valid.
Path SplineThrough(const std::vector<Vec2>& points, bool closed) {
  const int count = static_cast<int>(points.size());
  const auto at = [&](int i) {
    return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
  };
  Path path;
  // Must come before `at` is called, which would index an empty list.
  if (points.empty()) return path;
  path.MoveTo(at(0));
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    path.CurveTo(at(i) + (at(i + 1) - at(i - 1)) / 6.0f, at(i + 1) - (at(i + 2) - at(i)) / 6.0f,
                 at(i + 1));
  }
  return closed ? path.Close() : path;
}

// Cairo's ARGB32 is a whole 32-bit number with alpha in its top byte, so shifts read it alike on
// any byte order. Its colours are premultiplied, which is undone here.
Color32 FromCairo(uint32_t argb) {
  Color32 pixel;
  pixel.a = argb >> 24;
  pixel.r = argb >> 16 & 255;
  pixel.g = argb >> 8 & 255;
  pixel.b = argb & 255;
  return Unpremultiplied(pixel);
}

}  // namespace

Path Path::Rect(Vec2 corner, Vec2 size, float cornerRadius) {
  const Vec2 end = corner + size;
  if (cornerRadius <= 0) return Polygon({corner, {end.x, corner.y}, end, {corner.x, end.y}});
  // No more than half the shorter side, or opposite corners would overlap: a 120 by 56 box asked
  // for 40 gets 28.
  const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
  const Vec2 low = corner + radius, high = end - radius;
  Path path;
  float angle = 0;
  // Y points down, so the quarter from 0 to 90 degrees belongs to the bottom right corner. The
  // centres follow in step with the angle, and each LineTo draws the side that leads to the next
  // arc.
  for (const Vec2& center : {high, {low.x, high.y}, low, {high.x, low.y}}) {
    path.LineTo(center + OnCircle(angle) * radius).ArcTo(center, Vec2(radius), angle, angle + 90);
    angle += 90;
  }
  return path.Close();
}

Path Path::Ellipse(Vec2 center, Vec2 radii) {
  return Path().MoveTo(center + Vec2(radii.x, 0)).ArcTo(center, radii, 0, 360).Close();
}

Path Path::Arc(Vec2 center, float radius, float from, float to) {
  return Path().MoveTo(center + OnCircle(from) * radius).ArcTo(center, Vec2(radius), from, to);
}

Path Path::Line(const std::vector<Vec2>& points) {
  Path path;
  for (const Vec2& point : points) path.LineTo(point);
  return path;
}

Path Path::Curve(const std::vector<Vec2>& points) { return SplineThrough(points, false); }

Path Path::Blob(const std::vector<Vec2>& points) { return SplineThrough(points, true); }

// Corners alternate between the radii, starting with an outer one. The -90 points it upwards; five
// points make ten corners, 36 degrees apart.
Path Path::Star(Vec2 center, float outerRadius, float innerRadius, int points) {
  Path path;
  for (int i = 0; i < points * 2; ++i) {
    path.LineTo(center + OnCircle(180.0f * i / points - 90) * (i % 2 ? innerRadius : outerRadius));
  }
  return path.Close();
}

Path Path::Heart(Vec2 center, float radius) {
  const auto at = [&](float x, float y) { return center + Vec2(x, y) * radius; };
  return Path()
      .MoveTo(at(0, 0.95f))
      .CurveTo(at(-1.8f, -0.2f), at(-0.65f, -1.45f), at(0, -0.45f))
      .CurveTo(at(0.65f, -1.45f), at(1.8f, -0.2f), at(0, 0.95f))
      .Close();
}

Path& Path::MoveTo(Vec2 point) {
  steps_.push_back({.verb = Verb::kMove, .end = point});
  return *this;
}

// A line is a cubic whose controls sit on its ends. On an empty path it only sets the start, so
// Line and Star need no MoveTo.
Path& Path::LineTo(Vec2 point) {
  return steps_.empty() ? MoveTo(point) : CurveTo(steps_.back().end, point, point);
}

// Raises a quadratic curve to the same cubic: both controls lie two thirds of the way to the
// single one. From 0 by 3 to 6 they become 2 and 4.
Path& Path::CurveTo(Vec2 control, Vec2 point) {
  const Vec2 start = steps_.empty() ? control : steps_.back().end;
  return CurveTo(Lerp(start, control, 2.0f / 3), Lerp(point, control, 2.0f / 3), point);
}

Path& Path::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 point) {
  steps_.push_back({Verb::kCurve, firstControl, secondControl, point});
  return *this;
}

// Keeps the first point as the step's end, because a step added later starts from there. An empty
// path stays empty.
Path& Path::Close() {
  if (!steps_.empty()) steps_.push_back({.verb = Verb::kClose, .end = steps_.front().end});
  return *this;
}

// Cuts the arc into pieces of at most 90 degrees, as one cubic strays too far from a longer arc:
// 300 degrees become four of 75. When `to` is below `from`, sweep and handle turn negative
// together and the arc runs backwards.
Path& Path::ArcTo(Vec2 center, Vec2 radii, float from, float to) {
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 90)));
  const float sweep = (to - from) / pieces;
  // The length of the controls along the tangent, for a unit circle: about 0.552 for a quarter.
  const float handle = 4.0f / 3 * std::tan(Radians(sweep) / 4);
  for (int i = 0; i < pieces; ++i) {
    const float start = from + sweep * i, end = start + sweep;
    CurveTo(center + (OnCircle(start) + OnCircle(start + 90) * handle) * radii,
            center + (OnCircle(end) - OnCircle(end + 90) * handle) * radii,
            center + OnCircle(end) * radii);
  }
  return *this;
}

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<Color> colors) {
  Paint paint(Color{});
  paint.colors_ = std::move(colors);
  paint.from_ = from;
  paint.to_ = to;
  return paint;
}

// Both ends are the centre, and a radius above zero is what tells Use to make a radial gradient.
Paint Paint::Radial(Vec2 center, float radius, std::vector<Color> colors) {
  Paint paint = Linear(center, center, std::move(colors));
  paint.radius_ = radius;
  return paint;
}

// Owns the Cairo handles and keeps their types out of the header. `surface` must stay declared
// before `pen`, which is created from it.
struct Drawing::Device {
  Device(int width, int height)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
        pen(cairo_create(surface)) {}
  ~Device() {
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
  }

  cairo_surface_t* surface;
  cairo_t* pen;
};

// Saves the whole Cairo state, so operator, font, source and line width come back too. Scopes must
// end in the reverse order of their making.
Drawing::Scope::Scope(Drawing& drawing) : drawing_(drawing) { cairo_save(drawing_.device_->pen); }

Drawing::Scope::~Scope() { cairo_restore(drawing_.device_->pen); }

Drawing::Drawing(int width, int height, Color background)
    : device_(std::make_unique<Device>(width, height)) {
  cairo_set_line_cap(device_->pen, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(device_->pen, CAIRO_LINE_JOIN_ROUND);
  if (background.a > 0) Fill(background);
}

// Defined here because Device is an incomplete type in the header.
Drawing::~Drawing() = default;

Drawing& Drawing::Fill(const Path& path, const Paint& paint) {
  Trace(path);
  Use(paint);
  cairo_fill(device_->pen);
  return *this;
}

Drawing& Drawing::Fill(const Paint& paint) {
  Use(paint);
  cairo_paint(device_->pen);
  return *this;
}

// The width is in the units of the current transform, so scaling thickens the line as well.
Drawing& Drawing::Stroke(const Path& path, const Paint& paint, float width) {
  Trace(path);
  Use(paint);
  cairo_set_line_width(device_->pen, width);
  cairo_stroke(device_->pen);
  return *this;
}

// The clear operator ignores the paint. The scope puts the usual operator back before the next
// call draws.
Drawing& Drawing::Erase(const Path& path) {
  const Scope scope(*this);
  cairo_set_operator(device_->pen, CAIRO_OPERATOR_CLEAR);
  return Fill(path, Color{});
}

Drawing& Drawing::Text(std::string_view text, Vec2 center, const Lettering& lettering) {
  // Laid out at one large size and scaled, so that small units and hinting change no spacing.
  constexpr float kLayoutSize = 64;
  const std::u32string characters = DecodeUtf8(text);
  if (characters.empty() || lettering.size <= 0) return *this;
  cairo_t* pen = device_->pen;
  const Scope scope(*this);
  cairo_select_font_face(pen, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(pen, options);
  cairo_font_options_destroy(options);
  cairo_set_font_size(pen, kLayoutSize);

  // Example: four vertical characters at size 28 have scale 0.4375 and length 256, hence 112
  // pixels. With a maxLength of 108 the pen shrinks by 108/112, and scale becomes 108/256.
  float scale = lettering.size / kLayoutSize;
  Translate(center).Scale(scale);
  cairo_text_extents_t extents;
  cairo_text_extents(pen, EncodeUtf8(characters).c_str(), &extents);
  const float length = lettering.vertical ? kLayoutSize * characters.size() : extents.x_advance;
  if (lettering.maxLength > 0 && length * scale > lettering.maxLength) {
    Scale(lettering.maxLength / (length * scale));
    scale = lettering.maxLength / length;
  }

  cairo_new_path(pen);
  if (lettering.vertical) {
    for (size_t i = 0; i < characters.size(); ++i) {
      // The long vowel mark is a horizontal bar, and needs an upright one in vertical text.
      const char32_t character = characters[i] == U'ー' ? U'｜' : characters[i];
      // Spreads the middles evenly about the centre: for four characters, -96, -32, 32 and 96.
      TraceText(EncodeUtf8({&character, 1}), {0, kLayoutSize * (i + 0.5f) - length / 2});
    }
  } else {
    TraceText(EncodeUtf8(characters), {});
  }

  const float boldening = lettering.bold ? kBoldening * kLayoutSize : 0;
  // The rim goes first, so that the letters cover its inner half; hence the doubled width.
  // Dividing by scale turns pixels into layout units.
  if (lettering.outline > 0) {
    Use(lettering.outlineColor);
    cairo_set_line_width(pen, boldening + 2 * lettering.outline / scale);
    cairo_stroke_preserve(pen);
  }
  Use(lettering.color);
  cairo_set_line_width(pen, boldening);
  // Bold is a stroke in the letters' own colour. It must preserve the path, which the fill still
  // needs.
  if (lettering.bold) cairo_stroke_preserve(pen);
  cairo_fill(pen);
  return *this;
}

// Offsets are in already transformed units: after Scale(2), 10 moves by 20 pixels.
Drawing& Drawing::Translate(Vec2 offset) {
  cairo_translate(device_->pen, offset.x, offset.y);
  return *this;
}

Drawing& Drawing::Scale(Vec2 factors) {
  cairo_scale(device_->pen, factors.x, factors.y);
  return *this;
}

Drawing& Drawing::Rotate(float degrees) {
  cairo_rotate(device_->pen, Radians(degrees));
  return *this;
}

// Clips only ever narrow one another; use a Scope to get the wider one back.
Drawing& Drawing::Clip(const Path& path) {
  Trace(path);
  cairo_clip(device_->pen);
  return *this;
}

std::shared_ptr<Texture> Drawing::ToTexture(std::optional<int> rows) const {
  cairo_surface_t* surface = device_->surface;
  cairo_surface_flush(surface);
  auto texture = std::make_shared<Texture>();
  texture->width = cairo_image_surface_get_width(surface);
  // `rows` must not exceed the surface's height, since the loop reads that many.
  texture->height = rows.value_or(cairo_image_surface_get_height(surface));
  texture->pixels.resize(static_cast<size_t>(texture->width) * texture->height);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < texture->height; ++y) {
    // Rows are found by the stride, in bytes, which may be more than the width needs.
    const auto* row =
        reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface));
    std::transform(row, row + texture->width, &texture->pixels[y * texture->width], FromCairo);
  }
  return texture;
}

void Drawing::Trace(const Path& path) {
  cairo_t* pen = device_->pen;
  // Drops whatever path the pen still holds, which would otherwise be drawn along with this one.
  cairo_new_path(pen);
  for (const auto& [verb, first, second, end] : path.steps_) {
    switch (verb) {
      case Path::Verb::kMove:
        cairo_move_to(pen, end.x, end.y);
        break;
      case Path::Verb::kCurve:
        cairo_curve_to(pen, first.x, first.y, second.x, second.y, end.x, end.y);
        break;
      case Path::Verb::kClose:
        cairo_close_path(pen);
        break;
    }
  }
}

void Drawing::Use(const Paint& paint) {
  const std::vector<Color>& colors = paint.colors_;
  // A single colour must return here, as the stops below divide by the count less one. Three
  // colours land at 0, 0.5 and 1.
  if (colors.size() == 1) {
    cairo_set_source_rgba(device_->pen, colors[0].r, colors[0].g, colors[0].b, colors[0].a);
    return;
  }
  const Vec2 from = paint.from_, to = paint.to_;
  cairo_pattern_t* gradient =
      paint.radius_ > 0 ? cairo_pattern_create_radial(from.x, from.y, 0, to.x, to.y, paint.radius_)
                        : cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
  for (size_t i = 0; i < colors.size(); ++i) {
    const auto [r, g, b, a] = colors[i];
    cairo_pattern_add_color_stop_rgba(gradient, i / (colors.size() - 1.0), r, g, b, a);
  }
  cairo_set_source(device_->pen, gradient);
  // The pen holds its own reference, so this gives up only ours.
  cairo_pattern_destroy(gradient);
}

// Adds to the current path without clearing it, so that vertical characters gather into one. The
// copy supplies the ending zero that Cairo needs and a string_view may lack.
void Drawing::TraceText(std::string_view text, Vec2 center) {
  cairo_t* pen = device_->pen;
  const std::string terminated(text);
  cairo_matrix_t font;
  cairo_get_font_matrix(pen, &font);
  cairo_text_extents_t extents;
  cairo_text_extents(pen, terminated.c_str(), &extents);
  cairo_move_to(pen, center.x - extents.x_advance / 2, center.y + kBaselineDrop * font.yy);
  cairo_text_path(pen, terminated.c_str());
}
