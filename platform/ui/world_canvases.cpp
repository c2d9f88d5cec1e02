#include "platform/ui/world_canvases.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace {

constexpr float kReadingDistance = 30;  // metres
constexpr float kTrueSizeDistance = 3;  // beyond it a bubble grows, to stay legible
constexpr float kMostGrowth = 2.2f;
constexpr float kGap = 0.004f;

/// What a bubble's text covers of the view, as slopes from the line of sight.
Rect SeenExtent(const PlacedCanvas& bubble, const Text& text, const Object& eye) {
  const Rect plate =
      text.Extent(AreaOf(text.Owner()), bubble.canvas->PixelsPerUnit()).Grown(text.platePadding);
  const auto seen = [&](Vec2 point) {
    return Vec2(eye.PointToLocal(TransformPoint(bubble.toWorld, Vec3(point, 0)))) / bubble.depth;
  };
  return {seen(plate.min), seen(plate.max)};
}

/// Lifts a bubble until it is clear of the nearer ones, and notes the room that it then takes.
void StackBubble(PlacedCanvas& bubble, const Object& eye, std::vector<Rect>& taken) {
  const Ref<Text> text = bubble.canvas->Owner().GetInChildren<Text>();
  if (!text || text->text.empty()) return;
  const float growth = Clamp(bubble.depth / kTrueSizeDistance, 1, kMostGrowth);
  bubble.toWorld *= Compose({}, {}, Vec3(growth));

  Rect extent = SeenExtent(bubble, *text, eye);
  const auto overlaps = [&](const Rect& other) { return !extent.Within(other).Empty(); };
  for (auto other = std::ranges::find_if(taken, overlaps); other != taken.end();
       other = std::ranges::find_if(taken, overlaps)) {
    const Vec2 lift(0, other->max.y + kGap - extent.min.y);
    extent = {extent.min + lift, extent.max + lift};
    bubble.toWorld = Compose(eye.Up() * lift.y * bubble.depth) * bubble.toWorld;
  }
  taken.push_back(extent);
}

}  // namespace

std::span<const PlacedCanvas> PlaceWorldCanvases(const Object& eye) {
  static std::vector<PlacedCanvas> placed;
  static std::vector<Rect> taken;
  placed.clear();
  taken.clear();
  for (const Canvas* canvas : Canvas::All()) {
    if (!canvas->inWorld) continue;
    const Vec3 seen = eye.PointToLocal(canvas->Owner().Position());
    if (Length(seen) > kReadingDistance || (canvas->bubble && seen.z < 0.1f)) continue;
    placed.push_back({canvas, seen.z, canvas->Owner().DrawnMatrix()});
  }
  std::ranges::sort(placed, {}, &PlacedCanvas::depth);
  for (PlacedCanvas& each : placed) {
    if (each.canvas->bubble) StackBubble(each, eye, taken);
  }
  std::ranges::reverse(placed);
  return placed;
}
