#include "content/town/kit/stay_points.h"

#include "platform/physics/collider.h"
#include "platform/render/drawing.h"

namespace town {
namespace {

constexpr float kPadThickness = 0.02f;
// Over floor tiles and rugs, and under nothing that stands on the floor.
constexpr float kMarkHeight = 0.014f;
constexpr float kLineWidth = 0.035f;
constexpr float kCornerRadius = 0.16f;
constexpr float kInset = 0.05f;  // from the edge of the pad, so that the line is on it
constexpr float kBadgeSize = 0.22f;
// Pale enough not to shout on a wooden floor, dark enough to be seen on white tiles.
constexpr Color kMarkColor = Lerp(kTeal, kWhite, 0.3f);

/// A rounded rectangle, drawn as a line of flat strips.
Shape Outline(Vec2 min, Vec2 max) {
  const float radius = std::min({kCornerRadius, (max.x - min.x) / 2, (max.y - min.y) / 2});
  const Vec2 corners[] = {{max.x - radius, max.y - radius},
                          {min.x + radius, max.y - radius},
                          {min.x + radius, min.y + radius},
                          {max.x - radius, min.y + radius}};
  std::vector<Vec2> path;
  for (int i = 0; i < 4; ++i) {
    for (const Vec2 point : Arc(corners[i], radius, 90.0f * i, 90.0f * (i + 1), 1)) {
      path.push_back(point);
    }
  }
  Shape line;
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec2 from = path[i], to = path[(i + 1) % path.size()];
    const float length = glm::length(to - from);
    if (length < 0.001f) continue;
    const Vec2 middle = (from + to) / 2.0f;
    // A little longer than the piece, so that the corners close.
    line += Tile({kLineWidth, length + kLineWidth / 2}, kMarkColor)
                .Yawed(YawOf({to.x - from.x, 0, to.y - from.y}))
                .At({middle.x, 0, middle.y});
  }
  return line;
}

void DrawSeat(Drawing& d) {
  d.Fill(Path::Rect({18, 14}, {8, 34}, 3), kWhite)
      .Fill(Path::Rect({18, 32}, {30, 7}, 3), kWhite)
      .Fill(Path::Rect({41, 36}, {6, 16}, 2), kWhite)
      .Fill(Path::Rect({19, 36}, {6, 16}, 2), kWhite);
}

void DrawSleep(Drawing& d, Color badge) {
  d.Fill(Path::Circle({30, 34}, 17), kWhite).Fill(Path::Circle({39, 27}, 14), badge);
  d.Text("z", {47, 17}, {.size = 18, .color = kWhite, .bold = true});
}

void DrawWash(Drawing& d) {
  d.Fill(Path::Polygon({{32, 8}, {46, 32}, {18, 32}}), kWhite)
      .Fill(Path::Circle({32, 38}, 15), kWhite);
}

void DrawStand(Drawing& d) {
  for (const float x : {24.0f, 40.0f}) {
    const float y = x < 32 ? 34 : 28;
    d.Fill(Path::Ellipse({x, y}, {6, 11}), kWhite).Fill(Path::Circle({x, y - 16}, 4.5f), kWhite);
  }
}

void DrawChange(Drawing& d) {
  d.Stroke(Path::Curve({{28, 20}, {30, 13}, {36, 13}, {37, 19}, {32, 25}}), kWhite, 4)
      .Stroke(Path::Polygon({{32, 26}, {52, 44}, {12, 44}}), kWhite, 4);
}

void DrawBuy(Drawing& d) { d.Text("¥", {32, 33}, {.size = 46, .color = kWhite, .bold = true}); }

Picture Badge(Use use) {
  static constexpr const char* kKeys[] = {"sit", "sleep", "wash", "stand", "change", "buy"};
  return {fmt::format("floor mark {}", kKeys[static_cast<int>(use)]), {64, 64}, [use](Drawing& d) {
            const Color badge = kMarkColor;
            d.Fill(badge);
            switch (use) {
              case Use::kSit:
                return DrawSeat(d);
              case Use::kSleep:
                return DrawSleep(d, badge);
              case Use::kWash:
                return DrawWash(d);
              case Use::kStand:
                return DrawStand(d);
              case Use::kChange:
                return DrawChange(d);
              case Use::kBuy:
                return DrawBuy(d);
            }
          }};
}

Use UseOf(Stay pose) {
  switch (pose) {
    case Stay::IsSleep:
    case Stay::IsSleepB:
    case Stay::IsSleepC:
      return Use::kSleep;
    case Stay::IsSitB:
    case Stay::IsShower:
      return Use::kWash;
    case Stay::IsSit:
    case Stay::IsSitC:
    case Stay::IsSitEat:
    case Stay::IsTyping:
      return Use::kSit;
    default:
      return Use::kStand;
  }
}

Object& Pad(const Site& site, std::string name, Standing room) {
  Object& pad = site.Place(std::move(name));
  pad.SetLayer(Layer::StayPoint);
  pad.SetLocalScale({1, kPadThickness, 1});
  const Vec2 size = room.Size(), middle = room.Middle();
  pad.Add<BoxCollider>(Vec3(size.x, 1, size.y), Vec3(middle.x, 0.5f, middle.y));
  return pad;
}

}  // namespace

void MarkFloor(const Site& site, Standing room, Use use) {
  const Vec2 min = room.min + kInset, max = room.max - kInset;
  site.Detail(Outline(min, max).At({0, kMarkHeight, 0}));
  // On the side with the more room, which is where the user walks up, and laid flat with its top
  // away from them, so that it reads the right way up.
  const bool fromAhead = max.y > -min.y;
  const Vec2 near{(min.x + max.x) / 2, fromAhead ? max.y : min.y};
  site.Detail(site.Print(Badge(use), Vec2(kBadgeSize))
                  .Turned(Vec3(90, 0, 0))
                  .Yawed(fromAhead ? 180 : 0)
                  .At({near.x, kMarkHeight + 0.002f, near.y}),
              kPrinted);
}

Object& AddPad(const Site& site, std::string name, Standing room, Use use) {
  MarkFloor(site, room, use);
  return Pad(site, std::move(name), room);
}

Object& AddStayPoint(const Site& site, std::string name, std::vector<Stay> poses, std::string tag,
                     Standing room) {
  // Only the player's places are marked; the others are where people are put.
  if (tag != "Untagged") MarkFloor(site, room, UseOf(poses.front()));
  Object& pad = Pad(site, std::move(name), room);
  pad.SetTag(std::move(tag));
  StayPoint& stayPoint = pad.Add<StayPoint>();
  stayPoint.SetEnabled(false);
  stayPoint.animFlag = std::move(poses);
  stayPoint.useObject = pad.Add<UseObject>();
  return pad;
}

}  // namespace town
