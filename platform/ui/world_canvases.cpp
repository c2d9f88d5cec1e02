#include "platform/ui/world_canvases.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui.h"

namespace {

std::vector<const KeepsBubblesOut*> keepers;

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

/// What the screen's keep-outs cover of the camera's view, as slopes from the line of sight.
void FindKeepOuts(const Object& eye, std::vector<Rect>& keepOuts) {
  const Ref<Camera> camera = eye.Get<Camera>();
  if (!camera) return;
  const Vec2 half = Vec2(camera->Aspect(), 1) * std::tan(Radians(camera->fieldOfView) / 2);
  const auto seen = [&](Vec2 pixel) { return (pixel / Screen::Size() * 2.0f - 1.0f) * half; };
  for (const KeepsBubblesOut* keeper : keepers) {
    const Rect area = Ui::PixelAreaOf(keeper->Owner());
    if (!area.Empty()) keepOuts.push_back({seen(area.min), seen(area.max)});
  }
}

/// Lifts a bubble until it is clear of the nearer ones, or sinks it below one where that would
/// take it into a keep-out, and notes the room that it then takes.
void StackBubble(PlacedCanvas& bubble, const Object& eye, const std::vector<Rect>& keepOuts,
                 std::vector<Rect>& taken) {
  const Ref<Text> text = bubble.canvas->Owner().GetInChildren<Text>();
  if (!text || text->text.empty()) return;
  const float growth = Clamp(bubble.depth / kTrueSizeDistance, 1, kMostGrowth);
  bubble.toWorld *= Compose({}, {}, Vec3(growth));

  Rect extent = SeenExtent(bubble, *text, eye);
  float shift = 0;
  const auto move = [&](float by) {
    extent = {extent.min + Vec2(0, by), extent.max + Vec2(0, by)};
    shift += by;
  };
  const auto overlaps = [&](const Rect& other) { return !extent.Within(other).Empty(); };
  const auto sinkBelowKeepOuts = [&] {
    for (auto out = std::ranges::find_if(keepOuts, overlaps); out != keepOuts.end();
         out = std::ranges::find_if(keepOuts, overlaps)) {
      move(out->min.y - kGap - extent.max.y);
    }
  };
  sinkBelowKeepOuts();
  // Each step clears one nearer bubble; a bubble hemmed in on both sides settles on the last try.
  for (size_t tries = 0; tries <= taken.size(); ++tries) {
    const auto other = std::ranges::find_if(taken, overlaps);
    if (other == taken.end()) break;
    const float lift = other->max.y + kGap - extent.min.y;
    const Rect lifted{extent.min + Vec2(0, lift), extent.max + Vec2(0, lift)};
    const bool blocked =
        std::ranges::any_of(keepOuts, [&](const Rect& out) { return !lifted.Within(out).Empty(); });
    move(blocked ? other->min.y - kGap - extent.max.y : lift);
    sinkBelowKeepOuts();
  }
  if (shift != 0) bubble.toWorld = Compose(eye.Up() * shift * bubble.depth) * bubble.toWorld;
  taken.push_back(extent);
}

}  // namespace

std::span<const PlacedCanvas> PlaceWorldCanvases(const Object& eye) {
  static std::vector<PlacedCanvas> placed;
  static std::vector<Rect> taken;
  static std::vector<Rect> keepOuts;
  placed.clear();
  taken.clear();
  keepOuts.clear();
  FindKeepOuts(eye, keepOuts);
  for (const Canvas* canvas : Canvas::All()) {
    if (!canvas->inWorld) continue;
    const Vec3 seen = eye.PointToLocal(canvas->Owner().Position());
    if (Length(seen) > kReadingDistance || (canvas->bubble && seen.z < 0.1f)) continue;
    placed.push_back({canvas, seen.z, canvas->Owner().DrawnMatrix()});
  }
  std::ranges::sort(placed, {}, &PlacedCanvas::depth);
  for (PlacedCanvas& each : placed) {
    if (each.canvas->bubble) StackBubble(each, eye, keepOuts, taken);
  }
  std::ranges::reverse(placed);
  return placed;
}

void KeepsBubblesOut::OnEnabled() { keepers.push_back(this); }

void KeepsBubblesOut::OnDisabled() { std::erase(keepers, this); }

const std::vector<const KeepsBubblesOut*>& KeepsBubblesOut::All() { return keepers; }
