/*
 * Keeps the enabled canvases in one shared list, sorted by order only when it is read, and works
 * out the pixels per canvas unit, from which a screen canvas derives its area.
 */
#include "platform/ui/canvas.h"

#include "platform/render/screen.h"

namespace {

std::vector<Canvas*> running;

}  // namespace

void Canvas::OnEnabled() { running.push_back(this); }

void Canvas::OnDisabled() { std::erase(running, this); }

const std::vector<Canvas*>& Canvas::All() {
  if (!std::ranges::is_sorted(running, {}, &Canvas::order)) {
    std::ranges::stable_sort(running, {}, &Canvas::order);
  }
  return running;
}

float Canvas::PixelsPerUnit() const {
  if (inWorld) return worldSharpness;
  const Vec2 scale = Screen::Size() / kReferenceSize;
  const Ref<CanvasScaler> scaler = Get<CanvasScaler>();
  if (!scaler) return std::min(scale.x, scale.y);
  // A match of 0 leaves scale.x alone and 1 leaves scale.y. A window of 1600 by 450 has scales 2
  // and 1, so 0.5 gives about 1.41.
  return std::pow(scale.x, 1 - scaler->match) * std::pow(scale.y, scaler->match);
}

Rect Canvas::Area() const {
  if (!inWorld) return {{}, Screen::Size() / PixelsPerUnit()};
  const Ref<Widget> widget = Get<Widget>();
  return widget ? widget->PlaceIn({}) : Rect();
}

float PixelsPerUnitOf(const Object& object) {
  const Ref<Canvas> canvas = object.GetInParents<Canvas>();
  return canvas ? canvas->PixelsPerUnit() : 1;
}
