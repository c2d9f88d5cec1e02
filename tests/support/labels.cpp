#include "tests/support/labels.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/world_canvases.h"

namespace {

/// Where a point shows in the picture the camera draws, which between physics steps is taken from
/// a little behind where it stands.
Vec3 AsDrawn(const Camera& camera, Vec3 point) {
  const Vec3 local = TransformPoint(glm::inverse(camera.Owner().DrawnMatrix()), point);
  const Vec2 half = Vec2(camera.Aspect(), 1) * std::tan(Radians(camera.fieldOfView) / 2);
  return {Vec2(local) / (half * local.z) * 0.5f + 0.5f, local.z};
}

}  // namespace

DrawnPlate PlateThrough(const Camera& camera, const Canvas& canvas) {
  const Text& text = *canvas.Owner().GetInChildren<Text>();
  const auto placed = PlaceWorldCanvases(camera.Owner());
  const auto drawn = std::ranges::find(placed, &canvas, &PlacedCanvas::canvas);
  if (drawn == placed.end()) return {{Vec2(kInfinity), Vec2(kInfinity)}, kInfinity};
  const Rect plate =
      text.Extent(AreaOf(text.Owner()), canvas.PixelsPerUnit()).Grown(text.platePadding);
  DrawnPlate result{{Vec2(kInfinity), Vec2(-kInfinity)}, 0};
  for (const Vec2 corner : {plate.min, plate.max, Vec2(plate.min.x, plate.max.y)}) {
    const Vec3 point = AsDrawn(camera, TransformPoint(drawn->toWorld, Vec3(corner, 0)));
    result.seen = {glm::min(result.seen.min, Vec2(point)), glm::max(result.seen.max, Vec2(point))};
    result.depth = std::max(result.depth, point.z);
  }
  return result;
}
