#include "platform/ui/world_canvases.h"

#include <optional>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui.h"

namespace {

std::vector<const KeepsBubblesOut*> keepers;

constexpr float kReadingDistance = 30;    // metres
constexpr float kTrueSizeDistance = 3;    // beyond it a bubble grows, to stay legible
constexpr float kNearestTrueSize = 1.5f;  // nearer, a text shrinks so as to look no larger
constexpr float kMostGrowth = 2.2f;
constexpr float kGap = 0.004f;
constexpr float kEdgeRoom = 0.012f;  // between a text and the edge of the view, as a slope
// A bubble is drawn this much nearer than it stands, looking just the same, so that the head and
// shoulders of whoever speaks never cover it.
constexpr float kInFront = 0.6f;         // metres
constexpr float kNearest = 0.15f;        // metres ahead of the eye, clear of the near clip
constexpr float kStandingHeight = 1.8f;  // metres: about what a text floats over

/// The eye where it is drawn. Between physics steps that lags where it stands, and a text placed
/// from where it stands would be drawn a little off that place: over the HUD, while the view turns.
struct Eye {
  explicit Eye(const Object& object) : pose(object.DrawnMatrix()), toLocal(glm::inverse(pose)) {}

  Vec3 PointToLocal(Vec3 point) const { return TransformPoint(toLocal, point); }
  Vec3 Position() const { return pose[3]; }
  Vec3 Right() const { return Normalized(Vec3(pose[0])); }
  Vec3 Up() const { return Normalized(Vec3(pose[1])); }

  Mat4 pose;
  Mat4 toLocal;
};

/// What the camera sees and what the screen keeps clear, as slopes from the line of sight.
struct Sight {
  std::optional<Rect> view;
  std::vector<Rect> keepOuts;

  /// Whether a text moved there would cover a keep-out or leave the view at the top.
  bool Blocks(const Rect& extent) const {
    if (view && extent.max.y > view->max.y) return true;
    return std::ranges::any_of(keepOuts,
                               [&](const Rect& out) { return !extent.Within(out).Empty(); });
  }
};

/// What a text covers of the view, as slopes from the line of sight. While the view turns, a text
/// still faces where the eye looked a moment ago, a little askew: each corner counts.
Rect SeenExtent(const PlacedCanvas& placed, const Text& text, const Eye& eye) {
  const Rect block =
      text.Extent(AreaOf(text.Owner()), placed.canvas->PixelsPerUnit()).Grown(text.platePadding);
  Rect seen{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec2 corner :
       {block.min, block.max, Vec2(block.min.x, block.max.y), Vec2(block.max.x, block.min.y)}) {
    const Vec3 local = eye.PointToLocal(TransformPoint(placed.toWorld, Vec3(corner, 0)));
    // A text passing beside the eye would have a corner with no bounds to its slope.
    const Vec2 slope = Vec2(local) / std::max(local.z, placed.depth / 2);
    seen = {glm::min(seen.min, slope), glm::max(seen.max, slope)};
  }
  return seen;
}

/// The view of the eye if it is a camera, and the screen's keep-outs in it.
void LookThrough(const Object& eye, Sight& sight) {
  const Ref<Camera> camera = eye.Get<Camera>();
  if (!camera) return;
  const Vec2 half = Vec2(camera->Aspect(), 1) * std::tan(Radians(camera->fieldOfView) / 2);
  sight.view = Rect{-half, half}.Grown(Vec2(-kEdgeRoom));
  const auto seen = [&](Vec2 pixel) { return (pixel / Screen::Size() * 2.0f - 1.0f) * half; };
  for (const KeepsBubblesOut* keeper : keepers) {
    const Rect area = Ui::PixelAreaOf(keeper->Owner());
    if (!area.Empty()) sight.keepOuts.push_back({seen(area.min), seen(area.max)});
  }
}

/// Whether whoever the text floats over shows: from their feet, which are those of the text's
/// parent or else its own, up to their height or the text, whichever is higher.
bool CarrierInView(const PlacedCanvas& placed, const Rect& extent, const Eye& eye,
                   const Rect& view) {
  const Object& label = placed.canvas->Owner();
  const Vec3 feet(label.Parent() ? label.Parent()->DrawnMatrix()[3] : label.DrawnMatrix()[3]);
  float lowest = extent.min.y, highest = extent.max.y;
  for (const Vec3 end : {feet, feet + kUp * kStandingHeight}) {
    const Vec3 seen = eye.PointToLocal(end);
    if (seen.z <= 0) continue;
    lowest = std::min(lowest, seen.y / seen.z);
    highest = std::max(highest, seen.y / seen.z);
  }
  const float x = extent.Center().x;
  return x >= view.min.x && x <= view.max.x && lowest <= view.max.y && highest >= view.min.y;
}

/// The room on screen that a nearer bubble takes, and how far away it is drawn.
struct Taken {
  Rect extent;
  float depth;
};

/// Where a text has to go on screen, and the room it then takes.
class Settling {
 public:
  Settling(PlacedCanvas& placed, const Text& text, const Eye& eye, const Sight& sight)
      : placed_(placed), eye_(eye), sight_(sight), extent_(SeenExtent(placed, text, eye)) {}

  /// Slides a text that juts out of the view back in, while what it floats over is in view, and
  /// sinks it below the keep-outs.
  void KeepInView() {
    if (sight_.view && CarrierInView(placed_, extent_, eye_, *sight_.view)) {
      const Rect& view = *sight_.view;
      Vec2 by{};
      if (extent_.min.x < view.min.x) by.x = view.min.x - extent_.min.x;
      if (extent_.max.x > view.max.x) by.x = view.max.x - extent_.max.x;
      if (extent_.min.y < view.min.y) by.y = view.min.y - extent_.min.y;
      if (extent_.max.y > view.max.y) by.y = view.max.y - extent_.max.y;
      Move(by);
    }
    SinkBelowKeepOuts();
  }

  /// Lifts a bubble until it is clear of the nearer ones, or sinks it below one where that would
  /// take it into a keep-out or out at the top.
  void ClearNearer(const std::vector<Taken>& taken) {
    // Each step clears one nearer bubble; a bubble hemmed in on both sides settles on the last try.
    for (size_t tries = 0; tries <= taken.size(); ++tries) {
      const auto other =
          std::ranges::find_if(taken, [&](const Taken& each) { return Overlaps(each.extent); });
      if (other == taken.end()) break;
      const Rect& room = other->extent;
      const float lift = room.max.y + kGap - extent_.min.y;
      const bool blocked =
          sight_.Blocks({extent_.min + Vec2(0, lift), extent_.max + Vec2(0, lift)});
      // Below the nearer bubble stands whoever says it, who must not hide this one.
      if (blocked) frontLine_ = std::min(frontLine_, other->depth);
      Move({0, blocked ? room.min.y - kGap - extent_.max.y : lift});
      SinkBelowKeepOuts();
    }
  }

  /// The farthest from the eye that the text may be drawn.
  float FrontLine() const { return frontLine_; }

  /// Moves the drawing where the text has gone, and tells the room that it takes.
  Rect Finish() {
    const Vec3 across = eye_.Right() * shift_.x + eye_.Up() * shift_.y;
    if (shift_ != Vec2()) placed_.toWorld = Compose(across * placed_.depth) * placed_.toWorld;
    return extent_;
  }

 private:
  bool Overlaps(const Rect& other) const { return !extent_.Within(other).Empty(); }

  void Move(Vec2 by) {
    extent_ = {extent_.min + by, extent_.max + by};
    shift_ += by;
  }

  void SinkBelowKeepOuts() {
    const auto overlaps = [&](const Rect& other) { return Overlaps(other); };
    for (auto out = std::ranges::find_if(sight_.keepOuts, overlaps); out != sight_.keepOuts.end();
         out = std::ranges::find_if(sight_.keepOuts, overlaps)) {
      Move({0, out->min.y - kGap - extent_.max.y});
    }
  }

  PlacedCanvas& placed_;
  const Eye& eye_;
  const Sight& sight_;
  Rect extent_;
  Vec2 shift_{};
  float frontLine_ = kInfinity;
};

/// Draws a text nearer to the eye along its lines of sight, so that it looks just the same, and
/// tells how far away it now is.
float BringInFront(PlacedCanvas& placed, const Eye& eye, float frontLine) {
  const float nearer = std::max(std::min(placed.depth - kInFront, frontLine), kNearest);
  if (nearer >= placed.depth) return placed.depth;
  const Vec3 from = eye.Position();
  placed.toWorld = Compose(from, {}, Vec3(nearer / placed.depth)) * Compose(-from) * placed.toWorld;
  return nearer;
}

/// Scales a text about the foot of its canvas, so that it still stands where it stood.
void Resize(PlacedCanvas& placed) {
  const float depth = placed.depth;
  const float growth = depth < kNearestTrueSize ? depth / kNearestTrueSize
                       : placed.canvas->bubble  ? Clamp(depth / kTrueSizeDistance, 1, kMostGrowth)
                                                : 1;
  if (growth == 1) return;
  const Rect area = placed.canvas->Area();
  const Vec3 foot(area.Center().x, area.min.y, 0);
  placed.toWorld *= Compose(foot, {}, Vec3(growth)) * Compose(-foot);
}

void SettleText(PlacedCanvas& placed, const Eye& eye, const Sight& sight,
                std::vector<Taken>& taken) {
  const Ref<Text> text = placed.canvas->Owner().GetInChildren<Text>();
  if (!text || text->text.empty()) return;
  const bool bubble = placed.canvas->bubble;
  Resize(placed);
  Settling settling(placed, *text, eye, sight);
  settling.KeepInView();
  if (!bubble) return void(settling.Finish());
  settling.ClearNearer(taken);
  const Rect extent = settling.Finish();
  taken.push_back({extent, BringInFront(placed, eye, settling.FrontLine())});
}

}  // namespace

std::span<const PlacedCanvas> PlaceWorldCanvases(const Object& eye) {
  static std::vector<PlacedCanvas> placed;
  static std::vector<Taken> taken;
  static Sight sight;
  placed.clear();
  taken.clear();
  sight.view.reset();
  sight.keepOuts.clear();
  LookThrough(eye, sight);
  const Eye drawnEye(eye);
  for (const Canvas* canvas : Canvas::All()) {
    if (!canvas->inWorld) continue;
    const Mat4 drawn = canvas->Owner().DrawnMatrix();
    const Vec3 seen = drawnEye.PointToLocal(drawn[3]);
    const bool settles = canvas->bubble || canvas->keptInView;
    if (Length(seen) > kReadingDistance || (settles && seen.z < 0.1f)) continue;
    placed.push_back({canvas, seen.z, drawn});
  }
  std::ranges::sort(placed, {}, &PlacedCanvas::depth);
  for (PlacedCanvas& each : placed) {
    if (each.canvas->bubble || each.canvas->keptInView) SettleText(each, drawnEye, sight, taken);
  }
  std::ranges::reverse(placed);
  return placed;
}

void KeepsBubblesOut::OnEnabled() { keepers.push_back(this); }

void KeepsBubblesOut::OnDisabled() { std::erase(keepers, this); }

const std::vector<const KeepsBubblesOut*>& KeepsBubblesOut::All() { return keepers; }
