#include "tests/support/labels.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/world_canvases.h"

DrawnPlate PlateThrough(const Camera& camera, const Canvas& canvas) {
  const Text& text = *canvas.Owner().GetInChildren<Text>();
  const auto placed = PlaceWorldCanvases(camera.Owner());
  const auto drawn = std::ranges::find(placed, &canvas, &PlacedCanvas::canvas);
  if (drawn == placed.end()) return {{Vec2(kInfinity), Vec2(kInfinity)}, kInfinity};
  const Rect plate =
      text.Extent(AreaOf(text.Owner()), canvas.PixelsPerUnit()).Grown(text.platePadding);
  DrawnPlate result{{Vec2(kInfinity), Vec2(-kInfinity)}, 0};
  for (const Vec2 corner : {plate.min, plate.max, Vec2(plate.min.x, plate.max.y)}) {
    const Vec3 point = camera.WorldToViewport(TransformPoint(drawn->toWorld, Vec3(corner, 0)));
    result.seen = {glm::min(result.seen.min, Vec2(point)), glm::max(result.seen.max, Vec2(point))};
    result.depth = std::max(result.depth, point.z);
  }
  return result;
}
