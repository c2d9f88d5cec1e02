/*
 * Raises a room from four walls, a floor and a ceiling. Build first makes the room's Site, then
 * runs the same Wall code for each side in a frame turned so that +Z leads indoors. Most parts are
 * made twice, once for the lot and once for the room: the lot's version remains when the room is
 * not drawn, and the room's version covers it from inside. Colliders belong to the lot and are
 * opened only at doorways, so windows and hatches stay solid.
 */
#include "content/town/kit/shell.h"

namespace town {
namespace {

constexpr float kDadoHeight = 0.9f;
constexpr float kPlinthHeight = 0.35f;

/// Lamps light a room from all sides, so its walls and ceiling take the light as its floor does.
Shape EvenlyLit(Shape shape) {
  for (Vertex& vertex : shape.vertices) {
    // The normal has to be read before it is replaced below. The slight tone keeps ceiling and
    // walls apart, which the shared normal would otherwise light alike.
    vertex.color = vertex.color.Unpacked().Shaded(std::abs(vertex.normal.y) > 0.5f ? 0.93f : 1);
    vertex.normal = kUp;
  }
  return shape;
}

/// One wall, along X with its outer face at z = 0.
class Wall {
 public:
  Wall(const Site& outside, const Site& room, const Shell& shell)
      : outside_(outside), inside_(outside.In(room)), shell_(shell) {}

  /// `along` gives an opening's x on the wall.
  void Build(float length, std::vector<Opening> openings,
             const std::function<float(float)>& along) {
    // Openings arrive in the lot's coordinates. On some walls the conversion reverses their order,
    // so sorting comes after it; the sweep below needs them from left to right and without
    // overlap.
    for (Opening& opening : openings) opening.at = along(opening.at);
    std::ranges::sort(openings, {}, &Opening::at);
    // `x` is where the drawn wall goes on, `solidFrom` where the solid one does. On a wall of 10
    // with a window from -3 to -1 and a doorway from 0.8 to 3.2, the drawn full-height pieces are
    // -5 to -3, -1 to 0.8 and 3.2 to 5, but the colliders are just -5 to 0.8 and 3.2 to 5.
    float x = -length / 2, solidFrom = x;
    for (const Opening& opening : openings) {
      const float left = opening.at - opening.width / 2, right = left + opening.width;
      Fill(x, left, 0, shell_.size.y);
      Fill(left, right, 0, opening.sill);
      Fill(left, right, opening.top, shell_.size.y);
      Frame(opening);
      x = right;
      if (opening.kind != Opening::Kind::kDoorway) continue;
      Block(solidFrom, left, 0, shell_.size.y);
      Block(left, right, 0, opening.sill);
      Block(left, right, opening.top, shell_.size.y);
      solidFrom = right;
    }
    Fill(x, length / 2, 0, shell_.size.y);
    Block(solidFrom, length / 2, 0, shell_.size.y);
  }

 private:
  static Shape Face(float left, float right, float low, float high, float z, Color color) {
    // Openings at a wall's end or without a sill ask for pieces of no size. The empty shape is
    // ignored by Site::Add.
    if (right <= left || high <= low) return {};
    return Panel({right - left, high - low}, color).At({(left + right) / 2, (low + high) / 2, z});
  }
  static Shape InnerFace(float left, float right, float low, float high, float z, Color color) {
    return Face(left, right, low, high, z, color).InsideOut();
  }

  void Fill(float left, float right, float low, float high) const {
    // Clamping lets one function serve every piece. Over a door, from 2.6 up, both heights become
    // 2.6 and the plinth and dado vanish; under a sill of 0.9 the dado fills the whole piece.
    const float plinth = Clamp(kPlinthHeight, low, high), dado = Clamp(kDadoHeight, low, high);
    outside_.Add(
        Face(left, right, low, plinth, 0, Lerp(shell_.wall, kStone, 0.7f)).DarkenedBelow());
    outside_.Add(Face(left, right, plinth, high, 0, shell_.wall), shell_.wallSurface);
    // From afar the room is not drawn, and this is what shows, and glows, behind its windows.
    outside_.Add(InnerFace(left, right, low, high, kWallThickness - 0.03f,
                           shell_.lining * kLamp.Shaded(0.95f))
                     .Glowing());
    // This takes the z part of the wall's inward direction. With all normals pointing up, only
    // this difference in tone shows the corner between two walls.
    const float tone =
        std::abs(outside_.ToWorld(kForward).z - outside_.ToWorld().z) > 0.5f ? 0.98f : 0.92f;
    inside_.Add(
        EvenlyLit(InnerFace(left, right, low, dado, kWallThickness, shell_.dado.Shaded(tone))
                      .DarkenedBelow(0.85f) +
                  InnerFace(left, right, dado, high, kWallThickness, shell_.lining.Shaded(tone))));
    // The rail is left out where the piece ends at dado height or begins above it.
    if (dado > low && high > dado) {
      inside_.Add(
          InnerFace(left, right, dado - 0.03f, dado + 0.03f, kWallThickness + 0.01f, kWood));
    }
  }

  void Block(float left, float right, float low, float high) const {
    if (right > left && high > low) outside_.Barrier({left, low, 0}, {right, high, kWallThickness});
  }

  void Frame(const Opening& opening) const {
    // The frame's origin is the middle of the sill, halfway through the wall.
    const Site middle = outside_.At({opening.at, opening.sill, kWallThickness / 2});
    const float height = opening.top - opening.sill;
    const auto frame = [&](float from, float to) {
      const Shape rail = Span({-opening.width / 2 - 0.05f, -0.05f, from},
                              {opening.width / 2 + 0.05f, 0.05f, to}, shell_.frames);
      // A doorway's posts reach the floor, and a flat stone threshold takes the place of the lower
      // rail, so nothing stands in the way.
      const float foot = opening.kind == Opening::Kind::kDoorway ? 0 : 0.05f;
      const Shape posts = Span({-0.05f, foot, from}, {0.05f, height - 0.05f, to}, shell_.frames)
                              .Row(2, {opening.width, 0, 0});
      return rail.At({0, height, 0}) + posts +
             (foot > 0 ? rail
                       : Tile({opening.width, to - from}, kStone).At({0, 0.006f, (from + to) / 2}));
    };
    // The inner half has the room's light.
    const float half = kWallThickness / 2 + 0.03f;
    // With another room behind it, the outer half joins this room too, and so takes its light and
    // vanishes with it.
    const Site outer = opening.indoors ? middle.In(inside_) : middle;
    outer.Add(frame(-half, 0.04f));
    middle.In(inside_).Add(frame(0.04f, half));
    if (opening.kind != Opening::Kind::kWindow) return;

    // Any window narrower than 3.9 gets two panes and one bar; a width of 4 gets three panes and
    // two bars.
    const int panes = std::max(2, static_cast<int>(opening.width / 1.3f));
    // Qualified because the member function Block hides the shape of that name.
    outer.Add(shape::Block({0.05f, height, 0.06f}, shell_.frames)
                  .Row(panes - 1, {opening.width / panes, 0, 0}));
    outer.Add(Panel({opening.width, height}, kGlass.WithAlpha(0.25f)).At({0, height / 2, 0}),
              kPane);
  }

  Site outside_, inside_;
  const Shell& shell_;
};

void BuildFloorAndCeiling(const Site& lot, const Site& room, const Shell& shell) {
  const Vec3 size = shell.size;
  // Floor and ceiling end halfway into the walls, so no gap shows along the edges.
  const Vec2 inner = Vec2(size.x, size.z) - kWallThickness;
  const Vec3 middle(0, 0, size.z / 2);
  // The glowing floor seen from afar lies 6 mm under the room's own, which hides it when the room
  // is drawn. The two ceilings are kept apart in the same way.
  lot.Add(Tile(inner, shell.floor.Shaded(0.9f)).At(middle + kDown * 0.003f).Glowing(0.8f));
  room.Add(Tile(inner, shell.floor).At(middle + kUp * 0.003f), shell.floorSurface);

  lot.Solid(Block({size.x, kWallThickness, size.z}, shell.wall).At(middle + kUp * size.y));
  lot.Add(Tile(inner, kLamp).InsideOut().At(middle + kUp * (size.y - 0.015f)).Glowing());
  // At least one lamp hangs in each direction. An inner size of 9.8 by 5.8 gives two lamps, 4.9
  // apart, in one row.
  const Vec2 lamps = glm::max(Vec2(1), glm::floor(inner / 3.5f)), pitch = inner / lamps;
  room.Add(EvenlyLit(Tile(inner, Lerp(shell.lining, kWhite, 0.4f)).InsideOut() +
                     Box({1.3f, 0.12f, 0.28f}, Color())
                         .Glowing()
                         .Row(static_cast<int>(lamps.x), {pitch.x, 0, 0})
                         .Row(static_cast<int>(lamps.y), {0, 0, pitch.y}))
               .At(middle + kUp * (size.y - 0.03f)));
}

}  // namespace

Site Build(const Site& lot, const Shell& shell) {
  const Vec3 size = shell.size;
  const float side = size.x / 2, middle = size.z / 2;
  // A street door is left outside the room, or it would vanish with it from afar.
  const auto inset = [](const std::vector<Opening>& wall) {
    // An opening to another room stretches the box to the wall's outer face, so that rooms
    // standing wall to wall meet.
    return std::ranges::any_of(wall, &Opening::indoors) ? 0 : 0.75f * kWallThickness;
  };
  const Site room =
      lot.Room(shell.name, {inset(shell.left) - side, -0.2f, inset(shell.front)},
               {side - inset(shell.right), size.y, size.z - inset(shell.back)}, shell.seenFrom);
  Wall(lot, room, shell).Build(size.x, shell.front, [](float x) { return x; });
  Wall(lot.At({0, 0, size.z}, 180), room, shell).Build(size.x, shell.back, [](float x) {
    return -x;
  });
  // Seen from outside, this wall's x runs towards -Z: in a lot 10 deep, an opening at z = 2 lies
  // at 5 - 2 = 3. On the right wall it lies at -3.
  Wall(lot.At({-side, 0, middle}, 90), room, shell).Build(size.z, shell.left, [&](float z) {
    return middle - z;
  });
  Wall(lot.At({side, 0, middle}, 270), room, shell).Build(size.z, shell.right, [&](float z) {
    return z - middle;
  });
  BuildFloorAndCeiling(lot, room, shell);
  lot.At({0, 0, middle}).Shade(RoundedRectangle({size.x, size.z}, 0.01f, 1), 0.8f, false);
  return room;
}

}  // namespace town
