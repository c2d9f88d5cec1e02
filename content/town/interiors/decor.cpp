/*
 * Dresses rooms with posters, menus, lamps, rugs and small table goods, partly as pictures drawn
 * in code and partly as simple solids. Functions that take a wall's site place things at a height
 * above the floor and at negative z, which is toward the room; those that take a ceiling's site
 * measure downward. Functions that return a Shape leave placing it to the caller. Hang draws a
 * poster through PictureOf and DrawMotif, and WallMenu joins a shop's article list, the item
 * table, MenuCard and Sample into one board.
 */
#include "content/town/interiors/decor.h"

#include "content/cast/roster.h"
#include "content/items/items.h"
#include "content/town/kit/shell.h"
#include "content/town/props/plants.h"
#include "foundation/records/item_data.h"

namespace town {
namespace {

// A poster is 96 by 132 pixels, and its motif has the upper square.
constexpr Vec2 kPosterPixels{96, 132};
constexpr Vec2 kMotifMiddle{48, 52};

void DrawFace(Drawing& d, Color hair) {
  d.Fill(Path::Ellipse({48, 56}, {33, 38}), hair);
  d.Fill(Path::Ellipse({48, 100}, {30, 14}), kWhite);
  d.Fill(Path::Ellipse({48, 60}, {23, 26}), kSkin);
  d.Fill(Path::Blob({{22, 54}, {32, 28}, {64, 28}, {74, 54}, {56, 44}, {42, 50}}), hair);
  for (const float x : {38.0f, 58.0f}) {
    d.Fill(Path::Ellipse({x, 62}, {4, 6}), kNavy).Fill(Path::Circle({x - 1, 60}, 1.6f), kWhite);
  }
  d.Stroke(Path::Arc({48, 72}, 5, 30, 150), kWine, 1.5f);
}

void DrawCat(Drawing& d, Color fur) {
  d.Fill(Path::Ellipse({48, 60}, {32, 26}), fur);
  for (const float side : {-1.0f, 1.0f}) {
    // Mirrors a point about the middle line at x = 48, so at(8, 38) is 56 or 40 across. The arcs
    // need only their centres mirrored, because the angles 200 to 340 and 10 to 170 are
    // symmetrical about the vertical.
    const auto at = [=](float x, float y) { return Vec2(48 + side * x, y); };
    d.Fill(Path::Polygon({at(8, 38), at(28, 18), at(31, 52)}), fur);
    d.Stroke(Path::Arc(at(13, 60), 5, 200, 340), kWhite, 2);
    d.Stroke(Path::Arc(at(4, 68), 4, 10, 170), kWhite, 1.5f);
    d.Stroke(Path::Line({at(42, 62), at(22, 68), at(42, 74)}), kInk, 1);
  }
}

void DrawMotif(Drawing& d, const Poster& poster) {
  switch (poster.motif) {
    using enum Poster::Motif;
    case kSunrise:
      d.Fill(Path::Star(kMotifMiddle, 44, 28, 14), kYellow);
      d.Fill(Path::Circle(kMotifMiddle, 24), poster.ink);
      break;
    case kMountain:
      d.Fill(Path::Circle({72, 26}, 12), kVermilion);
      d.Fill(Path::Polygon({{0, 96}, {38, 32}, {54, 32}, {96, 96}}), poster.ink);
      d.Fill(Path::Polygon({{27, 51}, {38, 32}, {54, 32}, {66, 51}, {54, 45}, {46, 54}, {39, 45}}),
             kWhite);
      break;
    case kWaves:
      d.Fill(Path::Circle({48, 36}, 22), kVermilion);
      for (int i = 0; i < 15; ++i) {
        const int row = i / 5;
        // Five crests to a row, with odd rows shifted by half a step: i = 7 is row 1, column 2,
        // and lands at (60, 74). Lower rows are painted later and cover the bottoms of those
        // above, which gives the scale pattern.
        const Vec2 crest(24.0f * (i % 5) + 12 * (row % 2), 62.0f + 12 * row);
        d.Fill(Path::Circle(crest, 14), poster.ink)
            .Stroke(Path::Arc(crest, 9, 190, 350), kWhite, 2);
      }
      break;
    case kHeart:
      d.Fill(Path::Heart(kMotifMiddle, 34), poster.ink)
          .Fill(Path::Star({74, 26}, 10, 3, 4), kWhite);
      break;
    case kStars:
      d.Fill(Path::Star(kMotifMiddle, 32, 14), kYellow);
      for (const Vec2 spark : {Vec2(16, 20), Vec2(80, 24), Vec2(14, 78), Vec2(82, 80)})
        d.Fill(Path::Star(spark, 9, 3, 4), kWhite);
      break;
    case kFace:
      return DrawFace(d, poster.ink);
    case kBlossom:
      for (float angle = 0; angle < 360; angle += 72) {
        const Vec3 out = Euler(0, 0, angle) * kDown * 21.0f;
        d.Fill(Path::Circle(kMotifMiddle + Vec2(out), 15), poster.ink);
      }
      d.Fill(Path::Star(kMotifMiddle, 14, 6, 10), kYellow);
      break;
    case kCat:
      return DrawCat(d, poster.ink);
  }
}

Picture PictureOf(const Poster& poster) {
  // The lambda captures the poster by value, so drawing does not depend on the caller's object
  // living on. The paper goes first and the title band last, over whatever part of the motif
  // reaches below 100.
  return {"poster " + poster.title, kPosterPixels, [=](Drawing& d) {
            d.Fill(poster.paper);
            DrawMotif(d, poster);
            // Overshoots the left, right and bottom edges so that no paper shows around the band.
            // The visible part is 100 to 132, and the title sits at its middle, 116.
            d.Fill(Path::Rect({-4, 100}, {104, 40}), poster.ink.Shaded(0.85f));
            d.Text(poster.title, {48, 116},
                   {.size = 19, .color = kWhite, .bold = true, .maxLength = 88});
          }};
}

Picture MenuCard(const std::string& shop, const ItemData& row, Color card, Color ink) {
  return {
      shop + row.itemId, {104, 112}, [=](Drawing& d) {
        d.Fill(card).Fill(Path::Circle({52, 38}, 33), Lerp(card, kLamp, 0.7f));
        d.Text(row.itemName, {52, 81}, {.size = 15, .color = ink, .bold = true, .maxLength = 98});
        d.Text(fmt::format("{}円", row.price), {52, 100}, {.size = 17, .color = ink, .bold = true});
      }};
}

}  // namespace

void Hang(const Site& wall, const Poster& poster, float height, float scale) {
  const Vec2 size = kPosterPixels * 0.0075f * scale;
  wall.Add(Box({size + 0.06f, 0.03f}, kDarkWood).At({0, height, -0.015f}));
  wall.Show(PictureOf(poster), {0, height, -0.035f}, size);
}

void WallMenu(const Site& wall, const std::string& shop, Color card, Color ink, float height) {
  constexpr Vec2 kCard{0.88f, 0.95f};
  constexpr float kPitch = kCard.x + 0.05f;
  const std::vector<std::string> articles = cast::ArticlesOf(shop);
  wall.Add(Box({kPitch * articles.size() + 0.07f, kCard.y + 0.12f, 0.06f}, kDarkWood)
               .At({0, height, -0.03f}));
  // Centres the row: four articles start at -1.395 and end at 1.395. The 1.0f makes this float
  // arithmetic; with a whole 1, the unsigned size would wrap round instead of going negative.
  float x = kPitch * (1.0f - articles.size()) / 2;
  for (const std::string& id : articles) {
    // Relies on each of the shop's articles having a row in the built-in table.
    const ItemData& row = *std::ranges::find(ItemData::BuiltIn(), id, &ItemData::itemId);
    wall.Show(MenuCard(shop, row, card, ink), {x, height, -0.065f}, kCard);
    // The picture is the dish itself, seen from above and pressed nearly flat.
    const Shape dish = Sample(id, 0.5f).Turned(Vec3(-32, 0, 0));
    // The dish is moved to its own centre first, so that it flattens about its middle. One that is
    // 0.5 deep becomes 0.075 deep and lies between -0.0725 and -0.1475, just clear of the card at
    // -0.065. The lift of 0.15 puts it over the pale circle that MenuCard draws above the name.
    wall.Add(dish.At(-dish.MeasureBounds().Center())
                 .Scaled({1, 1, 0.15f})
                 .At({x, height + 0.15f, -0.11f}));
    x += kPitch;
  }
}

void MenuSlips(const Site& wall, const std::vector<std::string>& dishes, float height) {
  constexpr float kPitch = 0.3f;
  float x = kPitch * (1.0f - dishes.size()) / 2;
  for (const std::string& dish : dishes) {
    wall.Board({dish, kPaleWood, kInk}, {x, height, 0}, {0.2f, 0.75f}, 0.02f);
    x += kPitch;
  }
}

void Mirror(const Site& wall, Vec2 size, float height, Color frame) {
  // Drawn for a glass of 1 by 1 and later scaled by the real size, so the streaks keep their place
  // on a mirror of any proportions.
  const Shape gleam = Polygon({{-0.3f, 0}, {-0.3f, 0.14f}, {0.05f, 0.42f}, {0.2f, 0.42f}}, kWhite) +
                      Polygon({{0, -0.1f}, {0, -0.04f}, {0.3f, 0.22f}, {0.3f, 0.16f}}, kWhite);
  wall.Add(
      (Extrude(RoundedRectangle(size + 0.12f, 0.16f), 0.06f, frame) +
       Polygon(RoundedRectangle(size, 0.11f), kGlass).DarkenedBelow(0.85f).At({0, 0, -0.035f}) +
       gleam.Scaled({size, 1}).At({0, 0, -0.04f}))
          .At({0, height, -0.03f}));
}

void Curtains(const Site& wall, float width, Color cloth) {
  const Shape fold = Cone(0.06f, 0.08f, 2, cloth, 5).DarkenedBelow(0.88f);
  wall.Add(fold.At({width / 2, 0.72f, -0.1f}).Row(4, {0.12f, 0, 0}).MirroredX() +
           Rod({-width / 2 - 0.35f, 2.74f, -0.1f}, {width / 2 + 0.35f, 2.74f, -0.1f}, 0.025f,
               kDarkWood));
}

void Bunting(const Site& wall, float width, float height) {
  constexpr Color kFlags[] = {kRed, kYellow, kSky, kLime, kPink};
  int count = 0;
  for (float x = -width / 2; x < width / 2; x += 0.3f) {
    // Position within one swag of 2.4, from 0 at its start up to 1. The sag is greatest in the
    // middle: at 0.5 a flag hangs 0.2 lower and upright, while toward the ends the tilt nears 20
    // degrees either way. A width that is a multiple of 2.4 ends on a complete swag.
    const float along = Wrap(x + width / 2, 2.4f) / 2.4f;
    wall.Add(Polygon({{-0.13f, 0}, {0.13f, 0}, {0, -0.26f}}, kFlags[count++ % std::size(kFlags)])
                 .Turned(Vec3(0, 0, 40 * (along - 0.5f)))
                 .At({x, height - 0.8f * along * (1 - along), -0.03f}));
  }
}

void JarShelf(const Site& wall, float width, float height, std::initializer_list<Color> colors) {
  Shape shelf = Box({width, 0.04f, 0.24f}, kWood).At({0, -0.02f, -0.12f}) +
                ExtrudeSide({{0, -0.04f}, {-0.18f, -0.04f}, {0, -0.2f}}, 0.03f, kDarkWood)
                    .At({width / 2 - 0.15f, 0, 0})
                    .MirroredX();
  RandomSource dice = wall.At({0, height, 0}).Dice();
  // The smallest step is 0.2 and the widest jar measures 0.15, so neighbours cannot overlap
  // whatever the dice give.
  for (float x = 0.14f - width / 2; x < width / 2 - 0.1f; x += dice.Between(0.2f, 0.32f)) {
    const Color color = Pick(dice, colors);
    const Shape jar = Lathe({{0.07f, 0}, {0.07f, 0.16f}}, color, 6) +
                      Lathe({{0.075f, 0.16f}, {0.075f, 0.19f}, {0, 0.2f}}, kCream, 6);
    shelf += (dice.Between(0, 2) ? Bottle(color) : jar).At({x, 0, -0.12f});
  }
  wall.Add(shelf.At({0, height, 0}));
}

void PendantLamp(const Site& ceiling, Color shade, float drop) {
  const std::vector<Vec2> bell{{0.26f, 0}, {0.19f, 0.15f}, {0.04f, 0.24f}};
  // The bell is used twice, once in the shade's colour and once inside out as a glowing lining for
  // those who look up into it. All is built with the rim at 0 and then lowered by drop, which
  // brings the cord's top to the ceiling.
  ceiling.Add((Lathe({{0.008f, 0.2f}, {0.008f, drop}}, kInk, 3) + Lathe(bell, shade, 10) +
               (Lathe(bell, kLamp, 10).InsideOut() + Sphere(0.07f, kLamp, 6)).Glowing())
                  .At({0, -drop, 0}));
}

void HangingSign(const Site& ceiling, const Sign& sign, float width) {
  ceiling.Blade(sign, {0, -0.7f, 0}, {width, 0.42f}, 0.03f);
  ceiling.Add(Block({0.015f, 0.5f, 0.015f}, kSlate).At({width * 0.4f, -0.5f, 0}).MirroredX());
}

void CeilingBeams(const Site& floor, Vec3 size) {
  // The four beams are centred on the room's depth and span it less 0.6, so the outermost are 0.3
  // from the front and back of the room.
  floor.Add(Box({size.x - 2 * kWallThickness, 0.2f, 0.18f}, kDarkWood)
                .At({0, size.y - 0.12f, size.z / 2})
                .Row(4, {0, 0, (size.z - 0.6f) / 3}));
}

void Rug(const Site& site, Vec2 size, Color color, Color border) {
  const auto layer = [](Vec2 extent, Color dye, float height) {
    return Polygon(RoundedRectangle(extent, 0.25f), dye).Turned(Vec3(90, 0, 0)).At({0, height, 0});
  };
  // The two layers differ by 0.003 in height so that they do not flicker, and both clear the 0.006
  // at which Flooring lies. Taking 0.3 off the size leaves a border of 0.15 all round.
  site.Add(layer(size, border, 0.011f) + layer(size - 0.3f, color, 0.014f));
}

void Flooring(const Site& site, Vec2 size, Color color, Surface surface) {
  site.Add(Tile(size, color).At({0, 0.006f, 0}), surface);
}

void Partition(const Site& site, Vec3 from, Vec3 to, float height, Color color) {
  // Sorting the ends lets the caller give them in either order. The wall is 0.12 thick and reaches
  // 0.06 past both points, which closes corners where two partitions meet.
  const Vec3 half(0.06f, 0, 0.06f), low = glm::min(from, to) - half,
                                    high = glm::max(from, to) + half;
  site.Solid(Span(low, high + kUp * height, color));
  site.Add(Span(low - half * 0.2f, high + half * 0.2f + kUp * 0.1f, kWood));
}

Shape Sample(const std::string& itemId, float size) {
  const Shape shape = ItemShape(itemId);
  const Vec3 extent = shape.MeasureBounds().Size();
  // One factor for all axes keeps the proportions: a shape of 2 by 1 by 0.5 asked for at size 0.5
  // is scaled by 0.25. The shape must have some extent, as its longest side is the divisor.
  return shape.Scaled(size / std::max({extent.x, extent.y, extent.z}));
}

Shape Bottle(Color glass) {
  return Lathe({{0.045f, 0}, {0.045f, 0.18f}, {0.018f, 0.24f}, {0.016f, 0.31f}}, glass, 5) +
         Panel({0.05f, 0.09f}, kWhite).At({0, 0.1f, -0.047f});
}

Shape Cup(Color color) { return Cone(0.032f, 0.042f, 0.09f, color, 6); }

Shape Vase(Color petals) {
  return Lathe({{0.035f, 0}, {0.05f, 0.06f}, {0.02f, 0.14f}}, kGlass, 6) +
         Tulip(petals).Scaled(0.7f).At({0, 0.05f, 0});
}

Shape CookingPot(float radius, float height, Color color) {
  return Cylinder(radius, height, color, 10) +
         Cylinder(radius * 0.88f, 0.004f, kGold, 10).At({0, height, 0}) +
         Box({radius * 2.4f, 0.02f, 0.07f}, kCharcoal).At({0, height * 0.8f, 0});
}

Shape LuckyCat() {
  // Ears and eyes are modelled once and mirrored; the raised paw is left out of that group, so
  // there is only one.
  return Lathe({{0.1f, 0}, {0.11f, 0.08f}, {0.07f, 0.2f}}, kWhite, 8) +
         Sphere(0.095f, kWhite, 8).At({0, 0.25f, 0}) +
         Cylinder(0.08f, 0.025f, kRed, 8).At({0, 0.16f, 0}) +
         (Cone(0.035f, 0, 0.06f, kPink, 4).At({0.055f, 0.31f, 0}) +
          Panel({0.03f, 0.008f}, kInk).At({0.035f, 0.265f, -0.093f}))
             .MirroredX() +
         Capsule({0.11f, 0.15f, -0.03f}, {0.125f, 0.28f, -0.05f}, 0.028f, kWhite, 5) +
         Disc(0.04f, kGold, 8).Scaled({1, 1.4f, 1}).At({0, 0.08f, -0.113f});
}

}  // namespace town
