/*
 * Works out where objects lie on their canvas, in canvas units. An enabled grid on the parent
 * gives a child its cell; otherwise the child's widget places it, and its contents may then set
 * its height. AreaOf climbs to the canvas and applies PlaceChild at each level on the way back.
 */
#include "platform/ui/widget.h"

#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace {

int CellCount(const Object& parent, const Object* before = nullptr) {
  int count = 0;
  for (const Object* child : parent.Children()) {
    if (child == before) break;
    count += TakesRoom(*child);
  }
  return count;
}

/// The height that the object's contents ask for, if they ask.
std::optional<float> NeededHeight(const Object& object, float width) {
  if (const GridLayout* grid = EnabledGridOf(object)) return grid->HeightFor(width);
  const Ref<Text> text = object.Get<Text>();
  if (!text || !text->growsDown) return std::nullopt;
  return text->HeightFor(width, PixelsPerUnitOf(object));
}

}  // namespace

// With a parent from 0 to 200, both anchors and the pivot at 0.5, position 10 and size 40, the
// anchors meet at 100 and the widget spans 90 to 130. With anchors at 0 and 1, a size of -20 gives
// a width of 180.
Rect Widget::PlaceIn(const Rect& parent) const {
  const Rect anchors{parent.At(anchorMin), parent.At(anchorMax)};
  const Vec2 fullSize = anchors.Size() + size;
  const Vec2 corner = anchors.At(pivot) + position - fullSize * pivot;
  return {corner, corner + fullSize};
}

int GridLayout::ColumnsIn(float width) const {
  if (singleRow) return std::max(1, CellCount(Owner()));
  if (columns > 0) return columns;
  // A row has one gap fewer than cells, so a gap is added to the width: for 320 with cells of 100
  // and gaps of 6, 326 / 106 gives 3.
  return std::max(1, static_cast<int>((width + spacing.x) / (cellSize.x + spacing.x)));
}

Rect GridLayout::Cell(const Rect& area, int index) const {
  const int across = ColumnsIn(area.Size().x);
  const float widest = (area.Size().x + spacing.x) / across - spacing.x;
  const Vec2 size(singleRow ? std::min(widest, cellSize.x) : widest, cellSize.y);
  // Zero unless a single row has room to spare: two cells of 100 in 320 could be 157 wide, so the
  // row starts 57 in.
  const float left = area.min.x + (widest - size.x) * across / 2;
  const Vec2 offset = Vec2(index % across, index / across) * (size + spacing);
  const Vec2 corner(left + offset.x, area.max.y - offset.y - size.y);
  return {corner, corner + size};
}

float GridLayout::HeightFor(float width) const {
  const int across = ColumnsIn(width);
  const int rows = (CellCount(Owner()) + across - 1) / across;
  // Without rows this would be minus one gap, hence the floor at 0.
  return std::max(0.0f, rows * (cellSize.y + spacing.y) - spacing.y);
}

const GridLayout* EnabledGridOf(const Object& object) {
  const GridLayout* grid = object.Get<GridLayout>().Pointer();
  return grid && grid->Enabled() ? grid : nullptr;
}

Rect PlaceChild(const Object& child, const Rect& parentArea, const GridLayout* grid, int cell) {
  if (grid) return grid->Cell(parentArea, cell);
  const Ref<Widget> widget = child.Get<Widget>();
  Rect area = widget ? widget->PlaceIn(parentArea) : parentArea;
  // Y runs up, so the top edge stays and the bottom moves. Grid cells returned above keep their
  // height.
  if (const auto height = NeededHeight(child, area.Size().x)) area.min.y = area.max.y - *height;
  return area;
}

Rect AreaOf(const Object& object) {
  if (const Ref<Canvas> canvas = object.Get<Canvas>()) return canvas->Area();
  const Ref<Object> parent = object.Parent();
  if (!parent) return PlaceChild(object, {}, nullptr, 0);
  const GridLayout* grid = EnabledGridOf(*parent);
  // The cell number counts only earlier siblings that take room.
  return PlaceChild(object, AreaOf(*parent), grid, grid ? CellCount(*parent, &object) : 0);
}
