/*
 * Paints the icons as white shapes in code and shares each finished sprite for as long as somebody
 * holds it. SpriteOf looks in a table of weak references first; on a miss it scales a new drawing
 * from glyph units to pixels, passes it to the function at the icon's index in kGlyphs and turns
 * the result into a texture. The glyph functions keep no state and work by filling, stroking and
 * erasing on the one drawing, so the order of their steps decides what stays visible.
 */
#include "content/screens/icons.h"

#include "platform/core/enum_names.h"
#include "platform/render/drawing.h"
#include "platform/ui/graphic.h"

namespace {

// Glyphs are drawn on a square of 24 units.
constexpr int kPixels = 96;
constexpr Vec2 kMiddle{12, 12};
constexpr Color kWhite;

/// Draws the same thing `count` times round the middle, which is the origin meanwhile.
void Around(Drawing& d, int count, void (*draw)(Drawing&)) {
  for (int i = 0; i < count; ++i) {
    // The scope lasts for one turn of the loop, so each copy starts from the caller's transform.
    // Without it the shifts and rotations would add up. With a count of 8, copy 3 stands at 360 *
    // 3 / 8 = 135 degrees.
    const Drawing::Scope scope(d);
    draw(d.Translate(kMiddle).Rotate(360.0f * i / count));
  }
}

void Line(Drawing& d, const std::vector<Vec2>& points, float width = 2.4f) {
  d.Stroke(Path::Line(points), kWhite, width);
}

// The stroke runs along the outline of the fill and thickens the shape a little, so corners need
// some room to the edge of the square.
void Solid(Drawing& d, const std::vector<Vec2>& corners) {
  d.Fill(Path::Polygon(corners), kWhite).Stroke(Path::Polygon(corners), kWhite, 1.6f);
}

void Block(Drawing& d, Vec2 corner, Vec2 size, float radius) {
  d.Fill(Path::Rect(corner, size, radius), kWhite);
}

void Gear(Drawing& d) {
  // The origin is the middle here, so a tooth reaches from 4.5 to 10.5 units above it. Its inner
  // end lies between the hole's radius of 3.5 and the disc's 7.8, where the disc covers it.
  Around(d, 8, [](Drawing& tooth) { Block(tooth, {-2.2f, -10.5f}, {4.4f, 6}, 1.2f); });
  d.Fill(Path::Circle(kMiddle, 7.8f), kWhite).Erase(Path::Circle(kMiddle, 3.5f));
}

void Bag(Drawing& d) {
  d.Stroke(Path::Rect({8, 3.2f}, {8, 8}, 3), kWhite, 2);
  Block(d, {2.5f, 7}, {19, 14.5f}, 3.5f);
  // The seam and the clasp's surround are cut before the clasp is drawn, or they would cut it too.
  // The clasp is 3.6 wide in a gap of 6, which leaves 1.2 clear on each side.
  d.Erase(Path::Rect({2, 12.6f}, {20, 1.2f})).Erase(Path::Rect({9, 10.5f}, {6, 6}, 1.8f));
  Block(d, {10.2f, 11.7f}, {3.6f, 3.6f}, 1);
}

void Flag(Drawing& d) {
  Line(d, {{5, 3}, {5, 21}});
  Solid(d, {{6, 4}, {20, 4}, {16.5f, 8.7f}, {20, 13.4f}, {6, 13.4f}});
}

void Phone(Drawing& d) {
  Block(d, {5.5f, 1.5f}, {13, 21}, 3);
  d.Erase(Path::Rect({7.4f, 4.5f}, {9.2f, 12.5f}, 1)).Erase(Path::Circle({12, 19.7f}, 1.1f));
}

void Pose(Drawing& d) {
  d.Fill(Path::Circle({11.5f, 4.6f}, 3), kWhite);
  Line(d, {{11.5f, 10}, {12, 14.5f}}, 4);
  Line(d, {{7, 14}, {5, 11.5f}, {10, 9.5f}, {15, 9}, {19, 4}}, 2.2f);
  Line(d, {{8.5f, 21.5f}, {11.5f, 15}, {15.5f, 17}, {16.5f, 21.5f}}, 2.6f);
}

void Save(Drawing& d) {
  Solid(d, {{4, 4}, {16.5f, 4}, {20, 7.5f}, {20, 20}, {4, 20}});
  d.Erase(Path::Rect({6.5f, 5.3f}, {8.5f, 4.4f}, 0.8f)).Erase(Path::Circle({12, 15}, 2.9f));
}

void Close(Drawing& d) {
  Line(d, {{6, 6}, {18, 18}}, 3.4f);
  Line(d, {{18, 6}, {6, 18}}, 3.4f);
}

void Lock(Drawing& d) {
  // A radius of 4.4 is half the width of 8.8, which rounds the top into a half circle. The lower
  // part, from y = 10 on, disappears under the body drawn next.
  d.Stroke(Path::Rect({7.6f, 3.4f}, {8.8f, 13}, 4.4f), kWhite, 2.4f);
  Block(d, {4.5f, 10}, {15, 11.5f}, 2.5f);
  d.Erase(Path::Circle({12, 14.6f}, 1.8f)).Erase(Path::Rect({11.2f, 15}, {1.6f, 3.8f}, 0.8f));
}

void Heart(Drawing& d) { d.Fill(Path::Heart(kMiddle, 10), kWhite); }

void Coin(Drawing& d) {
  d.Stroke(Path::Circle(kMiddle, 9.6f), kWhite, 2.2f);
  Line(d, {{8.3f, 6.8f}, {12, 12}, {15.7f, 6.8f}}, 1.8f);
  Line(d, {{12, 12}, {12, 17.6f}}, 1.8f);
  for (const float y : {12.2f, 14.9f}) Line(d, {{8.6f, y}, {15.4f, y}}, 1.4f);
}

void Clock(Drawing& d) {
  d.Stroke(Path::Circle(kMiddle, 9.6f), kWhite, 2.2f);
  Line(d, {{12, 6.5f}, kMiddle, {16, 14.4f}}, 2.2f);
}

void Shield(Drawing& d) {
  Path shield;
  // Two points given to CurveTo are a control point and an end. The left half mirrors the right
  // one about x = 12: 21.5 becomes 2.5, and 21 becomes 3.
  shield.MoveTo({12, 1.5f}).LineTo({21, 4.8f}).CurveTo({21.5f, 18}, {12, 22.5f});
  shield.CurveTo({2.5f, 18}, {3, 4.8f}).Close();
  d.Fill(shield, kWhite).Erase(Path::Star({12, 11.3f}, 5.8f, 2.6f));
}

void Car(Drawing& d) {
  d.Stroke(Path::Polygon({{5, 12}, {7, 6.5f}, {17, 6.5f}, {19, 12}}), kWhite, 2);
  Block(d, {9.5f, 2.3f}, {5, 2.6f}, 1);
  Block(d, {2, 11}, {20, 8}, 2.5f);
  for (const float x : {6.2f, 17.8f}) {
    Block(d, {x - 2.2f, 17}, {4.4f, 5}, 1.2f);
    d.Erase(Path::Circle({x, 14.8f}, 1.6f));
  }
}

void Talk(Drawing& d) {
  Block(d, {2, 3.5f}, {20, 14}, 6);
  Solid(d, {{7.5f, 16}, {6.5f, 21}, {12.5f, 16}});
  for (const float x : {7.5f, 12.0f, 16.5f}) d.Erase(Path::Circle({x, 10.5f}, 1.4f));
}

void Hand(Drawing& d) {
  const Vec2 tips[] = {{8.6f, 5}, {12, 3.2f}, {15.4f, 4.2f}, {18.8f, 7}};
  for (const Vec2 tip : tips) Line(d, {tip, {tip.x, 14}}, 2.7f);
  Line(d, {{3.6f, 12.5f}, {9, 18.5f}}, 3);
  // The palm hides the lower ends of the fingers and is exactly as wide as they are together: from
  // 8.6 - 1.35 = 7.25 to 18.8 + 1.35 = 20.15, where 1.35 is half a finger's width. Move the outer
  // fingers and this has to follow.
  Block(d, {7.25f, 10}, {12.9f, 12}, 5);
}

void Play(Drawing& d) { Solid(d, {{7, 4.5f}, {19.5f, 12}, {7, 19.5f}}); }

void Star(Drawing& d) {
  const Path star = Path::Star({12, 12.8f}, 9.6f, 4.8f);
  d.Fill(star, kWhite).Stroke(star, kWhite, 1.8f);
}

void Link(Drawing& d) {
  d.Stroke(Path::Circle(kMiddle, 9.5f), kWhite, 2);
  d.Stroke(Path::Ellipse(kMiddle, {4.2f, 9.5f}), kWhite, 1.6f);
  for (const float y : {8.7f, 15.3f}) Line(d, {{3.5f, y}, {20.5f, y}}, 1.6f);
}

void Pin(Drawing& d) {
  Solid(d, {{6.5f, 13}, {17.5f, 13}, {12, 21.5f}});
  d.Fill(Path::Circle({12, 9.3f}, 7.4f), kWhite).Erase(Path::Circle({12, 9.3f}, 3));
}

void Shirt(Drawing& d) {
  Solid(d, {{8, 4},
            {16, 4},
            {22, 8},
            {19.5f, 11.5f},
            {17, 10},
            {17, 20.5f},
            {7, 20.5f},
            {7, 10},
            {4.5f, 11.5f},
            {2, 8}});
  d.Erase(Path::Circle({12, 3}, 3.4f));
}

void Slots(Drawing& d) {
  for (const float y : {3.0f, 9.5f, 16.0f}) {
    Block(d, {3, y}, {18, 5}, 1.8f);
    d.Erase(Path::Circle({6.3f, y + 2.5f}, 1.1f));
  }
}

void Gauge(Drawing& d) {
  // The end is 390 and not 30, so that the arc sweeps 240 degrees over the top and stays open
  // below.
  d.Stroke(Path::Arc({12, 14}, 9.5f, 150, 390), kWhite, 2.4f);
  Line(d, {{12, 14.5f}, {16, 9}}, 2);
  d.Fill(Path::Circle({12, 14.5f}, 2.4f), kWhite);
}

void Person(Drawing& d) {
  d.Fill(Path::Circle({12, 7}, 4.8f), kWhite);
  d.Fill(Path().MoveTo({3.5f, 21.5f}).CurveTo({3.5f, 10.5f}, {20.5f, 10.5f}, {20.5f, 21.5f}),
         kWhite);
}

void Blossom(Drawing& d) {
  Around(d, 5, [](Drawing& petal) {
    Path outline;
    outline.MoveTo({0, -1}).CurveTo({-5.5f, -4.5f}, {-4.5f, -9.5f}, {-1.6f, -11.4f});
    outline.LineTo({0, -9.4f}).LineTo({1.6f, -11.4f});
    petal.Fill(outline.CurveTo({4.5f, -9.5f}, {5.5f, -4.5f}, {0, -1}), kWhite);
  });
}

void Home(Drawing& d) {
  Solid(d, {{12, 3},
            {21.5f, 11.5f},
            {18.5f, 11.5f},
            {18.5f, 20.5f},
            {5.5f, 20.5f},
            {5.5f, 11.5f},
            {2.5f, 11.5f}});
  // The door reaches down to y = 23, past the wall's end at 20.5 and its stroke, so that no sill
  // is left under it.
  d.Erase(Path::Rect({9.8f, 14}, {4.4f, 9}, 1));
}

/// A U-turn: the way back.
void Reverse(Drawing& d) {
  // The half circle ends at x = 7 and x = 17 on y = 10, just where the two straight lines begin.
  d.Stroke(Path::Arc({12, 10}, 5, 180, 360), kWhite, 2.8f);
  Line(d, {{17, 10}, {17, 21}}, 2.8f);
  Line(d, {{7, 10}, {7, 13}}, 2.8f);
  Solid(d, {{2.5f, 12.5f}, {11.5f, 12.5f}, {7, 19}});
}

/// The warning lamp of a brake: a drum between two pads, with a mark.
void Brake(Drawing& d) {
  d.Stroke(Path::Circle(kMiddle, 6.6f), kWhite, 2.4f);
  for (const float middle : {0.0f, 180.0f}) {
    d.Stroke(Path::Arc(kMiddle, 10.2f, middle - 42, middle + 42), kWhite, 2.4f);
  }
  Line(d, {{12, 8.4f}, {12, 12.8f}}, 2.4f);
  d.Fill(Path::Circle({12, 15.6f}, 1.3f), kWhite);
}

/// An arrow up the road.
void Throttle(Drawing& d) {
  Solid(d, {{12, 2.5f}, {20.5f, 11.5f}, {15, 11.5f}, {15, 21}, {9, 21}, {9, 11.5f}, {3.5f, 11.5f}});
}

/// In the order of Icon.
constexpr void (*kGlyphs[])(Drawing&) = {Gear,  Bag,    Flag,    Phone, Pose,    Save,  Close,
                                         Lock,  Heart,  Coin,    Clock, Shield,  Car,   Talk,
                                         Hand,  Play,   Star,    Link,  Pin,     Shirt, Slots,
                                         Gauge, Person, Blossom, Home,  Reverse, Brake, Throttle};
// This compares only the number of entries. Two glyphs in the wrong order still compile and show
// up as each other's icon, so a new one goes in at the same position as its enumerator.
static_assert(std::size(kGlyphs) == kEnumCount<Icon>);

}  // namespace

std::shared_ptr<Sprite> SpriteOf(Icon icon) {
  // Weak references keep no texture alive: once the last holder lets go of a sprite, the next call
  // for that icon draws it again.
  static std::weak_ptr<Sprite> inUse[kEnumCount<Icon>];
  std::shared_ptr<Sprite> sprite = inUse[IndexOf(icon)].lock();
  if (sprite) return sprite;
  Drawing drawing(kPixels, kPixels);
  // The scale is 96 / 24 = 4 pixels to a unit, so the middle at 12 lands on pixel 48. The float
  // divisor keeps the fraction if kPixels stops being a multiple of 24.
  kGlyphs[IndexOf(icon)](drawing.Scale(kPixels / 24.0f));
  // The assignment runs from right to left, so `sprite` owns the new object before the weak entry
  // refers to it. Stored in the weak entry alone, it would be gone at once.
  inUse[IndexOf(icon)] = sprite = std::make_shared<Sprite>(Sprite{drawing.ToTexture()});
  return sprite;
}
