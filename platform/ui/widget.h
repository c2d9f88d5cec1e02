#pragma once

#include "platform/scene/object.h"

/// An upright rectangle. On a canvas, X runs right and Y up.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  /// The point that lies this share of the way across.
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point; }
  Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  Rect Within(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
};

/// Places its object inside the parent's rectangle, in canvas units. An object of a canvas that has
/// no widget fills its parent; below the canvas, transforms count for nothing.
class Widget : public Component {
 public:
  Vec2 anchorMin{0.5f};  // as shares of the parent; apart, they stretch the widget with it
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 position;  // of the pivot, from the anchors
  Vec2 size;      // beyond the span between the anchors

  Rect PlaceIn(const Rect& parent) const;
};

/// While enabled, lays its object's active children out in rows from the top left, and makes its
/// own widget as tall as they need.
class GridLayout : public Component {
 public:
  Vec2 cellSize{100, 40};  // the least width: cells widen to fill their row
  Vec2 spacing{6, 6};
  int columns = 0;         // 0: as many as fit
  bool singleRow = false;  // centred, with cells that narrow if they must but never widen

  Rect Cell(const Rect& area, int index) const;
  float HeightFor(float width) const;

 private:
  int ColumnsIn(float width) const;
};

/// Where an object lies on its canvas.
Rect AreaOf(const Object& object);
