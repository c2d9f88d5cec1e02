#include "content/town/props/street_furniture.h"

#include "platform/kits/enemy_ai/tactics.h"

#include "content/town/kit/facilities.h"
#include "content/town/kit/paving.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace town {
namespace {

constexpr float kWireHeight = 8.2f;
// How far a walker's hands swing out ahead of her body: a mast is solid this much wider than it
// is seen, so that no arm goes through it.
constexpr float kArmsReach = 0.12f;

/// Cloth that the follow camera passes through rather than pulls in front of, since it sways out
/// of the way of whoever walks by: it fades as the lens comes up to it and is gone while the lens
/// is in it, so that it never fills the view.
class ClearOfTheLens : public Component {
 public:
  Bounds cloth;           // in its own space
  float fadeFrom = 0.9f;  // metres from the lens, where it begins to fade
  float goneAt = 0.2f;    // metres, the near plane's reach and a little more

  void OnAfterFrame() override {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 lens = Owner().PointToLocal(Vec3(camera->Owner().DrawnMatrix()[3]));
    const Vec3 outside = glm::max(glm::abs(lens - cloth.Center()) - cloth.Size() * 0.5f, Vec3(0));
    Show(Clamp01(InverseLerp(goneAt, fadeFrom, Length(outside))));
  }

 private:
  void Show(float presence) {
    if (presence == shown_) return;
    shown_ = presence;
    MeshRenderer& renderer = *Get<MeshRenderer>();
    renderer.SetEnabled(presence > 0);
    Material& material = renderer.OwnMaterial();
    // Colours are premultiplied by their alpha.
    material.color = {presence, presence, presence, presence};
    material.blend = presence < 1 ? Blend::kAlpha : Blend::kOpaque;
  }

  float shown_ = 1;
};

Shape Mast(float radius, float height, Color color) {
  return Lathe({{radius, -0.05f}, {radius * 0.75f, height}, {0, height}}, color, 6);
}

void UtilityPole(const Site& site, bool transformer) {
  site.Add(Mast(0.16f, 9, kConcrete.Shaded(0.9f)) +
           Box({1.7f, 0.09f, 0.09f}, kSlate).At({0, kWireHeight - 0.14f, 0}) +
           Beam({0, 5, 0}, {1.1f, 5.4f, 0}, {0.05f, 0.05f}, kSilver) +
           Box({0.6f, 0.1f, 0.2f}, kLamp).Glowing().At({1.3f, 5.38f, 0}));
  if (transformer) site.Add(Cylinder(0.28f, 0.8f, kSilver, 7).At({-0.42f, 6.7f, 0}));
  Shape sleeve;
  for (int i = 0; i < 5; ++i) {
    sleeve += Lathe({{0.17f, 0}, {0.17f, 0.22f}}, i % 2 ? kCharcoal : kYellow, 6)
                  .At({0, 0.5f + 0.22f * i, 0});
  }
  site.Detail(
      sleeve +
      Block({0.07f, 0.14f, 0.07f}, kWhite).At({0, kWireHeight - 0.1f, 0}).Row(2, {1.5f, 0, 0}));
  site.Post(0.17f + kArmsReach, 9);
  site.Lamp({1.5f, 4.6f, 0}, 11);
}

Shape Wire(Vec3 from, Vec3 to) {
  std::vector<Vec3> path;
  for (float t = 0; t < 1.01f; t += 0.2f) {
    path.push_back(Lerp(from, to, t) + kDown * (t * (1 - t) * Distance(from, to) * 0.13f));
  }
  return Tube(path, 0.02f, kSlate, 3);
}

Picture DrinksPicture() {
  return {"drinks", {96, 104}, [](Drawing& d) {
            RandomSource dice(7);
            d.Fill(Lerp(kWhite, kGlass, 0.4f));
            for (float y = 5; y < 100; y += 33) {
              for (float x = 5; x < 90; x += 15) {
                const Color drink =
                    Pick(dice, {kRed, kOrange, kGreen, kBlue, kDarkWood, kYellow, kPink});
                d.Fill(Path::Rect({x, y + 2}, {10, 19}, 3), drink);
                d.Fill(Path::Rect({x, y + 9}, {10, 5}), kWhite.WithAlpha(0.8f));
              }
              d.Fill(Path::Rect({0, y + 22}, {96, 8}), kCharcoal);
              for (float x = 6; x < 90; x += 15) d.Fill(Path::Rect({x, y + 24}, {8, 3}, 1), kLime);
            }
          }};
}

Shape Spokeless(float radius) {
  return Torus(radius, 0.025f, kCharcoal, 10, 3).Turned(Vec3(0, 0, 90));
}

}  // namespace

void PowerLine(const Site& site, const std::vector<Vec3>& points) {
  plan::Spot previous;
  for (size_t i = 0; i < points.size(); ++i) {
    const plan::Spot pole{
        points[i], YawOf(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0])};
    UtilityPole(site.At(pole), i % 2 == 0);
    for (const Vec3 hook :
         {Vec3(-0.75f, kWireHeight, 0), {0.75f, kWireHeight, 0}, {0.14f, 6.4f, 0}}) {
      if (i > 0) site.Add(Wire(previous.ToWorld(hook), pole.ToWorld(hook)));
    }
    previous = pole;
  }
}

void StreetLamp(const Site& site, bool banners) {
  site.Add(Mast(0.08f, 4.3f, kPine) + Box({1.1f, 0.06f, 0.06f}, kPine).At({0, 4.1f, 0}) +
           Sphere(0.21f, kLamp, 7).Glowing().At({0.52f, 3.87f, 0}).MirroredX());
  site.Detail(Cone(0.15f, 0.1f, 0.8f, kPine, 6) +
              Cone(0.17f, 0.03f, 0.12f, kPine, 6).At({0.52f, 4, 0}).MirroredX());
  if (banners) site.Blade({"さくら通り", kPink, kWhite}, {0.33f, 2.95f, 0}, {0.42f, 1.3f}, 0.02f);
  site.Post(0.08f + kArmsReach, 4);
  site.Lamp({0, 3.6f, 0}, 10);
}

void TrafficSignal(const Site& site) {
  const Shape lens = Disc(0.14f, kCharcoal, 8).At({3.4f, 5.3f, -0.135f});
  site.Add(Mast(0.1f, 5.8f, kSilver) +
           Beam({0, 5.3f, 0.1f}, {3.4f, 5.3f, 0.1f}, {0.08f, 0.08f}, kSilver) +
           Box({1.25f, 0.42f, 0.25f}, kWhite, 0.08f).At({3.4f, 5.3f, 0}) +
           lens.Painted(Lerp(kTeal, kMint, 0.3f)).Glowing().At({-0.38f, 0, 0}) +
           lens.Painted(kGold.Shaded(0.55f)) + lens.Painted(kWine.Shaded(0.7f)).At({0.38f, 0, 0}));
  site.Detail(Box({0.34f, 0.66f, 0.2f}, kWhite).At({0.28f, 2.7f, 0}) +
              Panel({0.24f, 0.24f}, kWine).At({0.28f, 2.86f, -0.105f}) +
              Panel({0.24f, 0.24f}, kTeal).Glowing().At({0.28f, 2.55f, -0.105f}));
  site.Post(0.1f + kArmsReach, 5);
}

void RoadSign(const Site& site, const Sign& sign) {
  site.Add(Mast(0.04f, 2.7f, kWhite) +
           Extrude(Arc({0, 2.6f}, 0.36f, 0, 360, 12), 0.03f, sign.letters).At({0, 0, -0.05f}) +
           Disc(0.28f, sign.board).At({0, 2.6f, -0.07f}));
  const Picture face{"road sign " + sign.text, {48, 40}, [&](Drawing& d) {
                       d.Fill(sign.board)
                           .Text(sign.text, {24, 20},
                                 {.size = 36, .color = kNavy, .bold = true, .maxLength = 46});
                     }};
  site.Show(face, {0, 2.6f, -0.08f}, {0.42f, 0.35f});
  site.Post(0.04f + kArmsReach, 2.5f);
}

std::vector<int> FingerArms::Levels(const std::vector<float>& yaws) {
  constexpr float kApart = 60;  // degrees between arms of one level
  std::vector<int> levels;
  for (size_t i = 0; i < yaws.size(); ++i) {
    int level = 0;
    const auto crowded = [&](int at) {
      for (size_t j = 0; j < i; ++j) {
        if (levels[j] == at && std::abs(std::remainder(yaws[i] - yaws[j], 360.0f)) < kApart)
          return true;
      }
      return false;
    };
    while (crowded(level)) ++level;
    levels.push_back(level);
  }
  return levels;
}

namespace {

/// Arms that point this near one another are seen edge on by the same walkers.
constexpr float kEdgeOn = 30;  // degrees

bool Near(float yaw, float other) {
  return std::abs(std::remainder(yaw - other, 360.0f)) < kEdgeOn;
}

/// The places named on one board across a finger post, and the way that its readers head: they
/// see the arms that point that way edge on.
struct Board {
  float yaw;
  std::vector<const Pointer*> pointers;
};

std::vector<Board> BoardsFor(const std::vector<Pointer>& pointers) {
  std::vector<Board> boards;
  for (const Pointer& pointer : pointers) {
    const auto board = std::ranges::find_if(
        boards, [&](const Board& other) { return Near(other.yaw, pointer.yaw); });
    if (board == boards.end())
      boards.push_back({pointer.yaw, {&pointer}});
    else
      board->pointers.push_back(&pointer);
  }
  return boards;
}

/// The name of a place in Japanese over its English, on a finger post's arm or board. The English
/// is lettered larger than the Japanese, since Latin letters of the same size look smaller, so that
/// each reads as easily as the other.
Picture WordsOf(const Pointer& pointer) {
  return {std::string("finger ") + pointer.english, {304, 88}, [&](Drawing& d) {
            d.Fill(kNavy)
                .Text(pointer.japanese, {152, 25},
                      {.size = 36, .color = kWhite, .bold = true, .maxLength = 292})
                .Text(pointer.english, {152, 64},
                      {.size = 38, .color = kWhite, .bold = true, .maxLength = 292});
          }};
}

constexpr float kBoardLine = 0.37f;  // metres of board for each place named

/// A board on the near side of the post, facing those who head the board's way. It bears the same
/// words as the arms.
void AcrossBoard(const Site& site, const Board& board, float top) {
  constexpr Vec2 kFace{1.14f, kBoardLine - 0.04f};
  const float height = kBoardLine * static_cast<float>(board.pointers.size());
  const Site across = site.At({0, top, 0}, board.yaw).At({0, 0, -0.08f});
  across.Add(Box({kFace.x + 0.06f, height, 0.03f}, kNavy).At({0, -height, 0}));
  for (size_t i = 0; i < board.pointers.size(); ++i) {
    const float middle = -kBoardLine * (static_cast<float>(i) + 0.5f);
    across.Add(across.Print(WordsOf(*board.pointers[i]), kFace).At({0, middle, -0.02f}), kPrinted);
  }
}

/// Boards under the arms for walkers who see some of them edge on. Boards that face opposite ways
/// hang back to back, and the rest one under another.
void AcrossBoards(const Site& site, const std::vector<Pointer>& pointers, float under) {
  std::vector<Board> boards = BoardsFor(pointers);
  float top = under - 0.08f;
  while (!boards.empty()) {
    const Board first = boards.front();
    boards.erase(boards.begin());
    size_t lines = first.pointers.size();
    AcrossBoard(site, first, top);
    const auto back = std::ranges::find_if(
        boards, [&](const Board& other) { return Near(other.yaw, first.yaw + 180); });
    if (back != boards.end()) {
      lines = std::max(lines, back->pointers.size());
      AcrossBoard(site, *back, top);
      boards.erase(back);
    }
    top -= kBoardLine * static_cast<float>(lines) + 0.06f;
  }
}

}  // namespace

void FingerPost(const Site& site, const std::vector<Pointer>& pointers) {
  // The arms are high enough to walk under, and low enough that the top bar of the screen does not
  // hide them from a walker who comes towards the post.
  constexpr float kLength = FingerArms::kLength, kHeight = FingerArms::kHeight, kTip = 0.24f;
  const float top = FingerArms::Height(0) + 0.3f;
  site.Add(Mast(0.06f, top, kWhite) + Cone(0.08f, 0, 0.12f, kNavy, 6).At({0, top, 0}));
  const Shape arm = Extrude({{0.06f, -kHeight / 2},
                             {kLength - kTip, -kHeight / 2},
                             {kLength, 0},
                             {kLength - kTip, kHeight / 2},
                             {0.06f, kHeight / 2}},
                            0.04f, kNavy);
  const Vec2 face{kLength - kTip - 0.12f, kHeight - 0.06f};
  std::vector<float> yaws;
  for (const Pointer& pointer : pointers) yaws.push_back(pointer.yaw);
  const std::vector<int> levels = FingerArms::Levels(yaws);
  for (size_t i = 0; i < pointers.size(); ++i) {
    const Pointer& pointer = pointers[i];
    const Picture words = WordsOf(pointer);
    const Site along = site.At({0, FingerArms::Height(levels[i]), 0}, pointer.yaw - 90);
    along.Add(arm + Box({0.14f, 0.07f, 0.14f}, kWhite).At({0, -0.035f, 0}));
    // Each side has its own print, turned rather than mirrored, so both read left to right.
    along.Add(along.Print(words, face).At({0, 0, -0.025f}).Around(2).At({0.08f + face.x / 2, 0, 0}),
              kPrinted);
  }
  const int lowest = std::ranges::max(levels);
  AcrossBoards(site, pointers, FingerArms::Height(lowest) - kHeight / 2);
}

void TrafficMirror(const Site& site) {
  site.Add(Mast(0.05f, 3, kOrange) +
           Extrude(Arc({0, 3}, 0.44f, 0, 360, 12), 0.08f, kOrange).At({0, 0, -0.06f}) +
           Disc(0.37f, kGlass).DarkenedBelow(0.7f).At({0, 3, -0.11f}));
  site.Post(0.05f, 3);
}

void ZebraCrossing(const Site& site, float width, float length) {
  site.Add(Tile({width, 0.45f}, kWhite)
               .At({0, level::kPaint + 0.003f, 0})
               .Row(static_cast<int>(length / 0.9f), {0, 0, 0.9f}));
  // The yellow studded paving that marks a crossing's ends.
  site.Add(Tile({width, 0.6f}, kYellow).At({0, level::kRoad, length / 2 + 0.6f}).MirroredZ(),
           kPavers);
}

void VendingMachine(const Site& site, Color body) {
  site.Solid(Block({1.05f, 1.85f, 0.7f}, body, 0.03f).DarkenedBelow(0.85f));
  site.Add(site.Print(DrinksPicture(), {0.88f, 0.95f}).At({0, 1.25f, -0.36f}).Glowing(), kPrinted);
  site.Show(Sign{"つめた〜い", kBlue, kWhite, true}, {-0.14f, 0.63f, -0.36f}, {0.6f, 0.17f});
  site.Detail(Panel({0.66f, 0.18f}, kInk).At({0, 0.28f, -0.36f}) +
              Panel({0.15f, 0.22f}, kSilver).At({0.35f, 0.6f, -0.36f}));
  AddShopPoint(site.At({0, 0, -0.8f}), {"Cola", "Coffee", "Milk", "CanOfBeer"});
}

void OfferCover(const Site& site, float distance) {
  site.Place("CoverPoint", {0, 0, -distance}).Add<CoverPoint>();
  site.Place("CoverPoint", {0, 0, distance}, 180).Add<CoverPoint>();
}

void PostBox(const Site& site) {
  OfferCover(site, 0.75f);
  site.Solid(Lathe({{0.27f, 0},
                    {0.27f, 0.12f},
                    {0.22f, 0.16f},
                    {0.22f, 1.15f},
                    {0.27f, 1.17f},
                    {0.25f, 1.27f},
                    {0.14f, 1.35f},
                    {0, 1.37f}},
                   kVermilion, 10));
  site.Detail(Box({0.26f, 0.05f, 0.1f}, kInk).At({0, 1, -0.18f}));
  site.Show(Sign{"〒", kVermilion, kWhite}, {0, 0.7f, -0.225f}, {0.2f, 0.2f});
}

void LitterBins(const Site& site) {
  float x = -0.45f;
  for (const Color lid : {kBlue, kGreen, kRed}) {
    site.Detail((Block({0.38f, 0.7f, 0.38f}, kWhite).DarkenedBelow() +
                 Block({0.41f, 0.2f, 0.41f}, lid).At({0, 0.7f, 0}) +
                 Disc(0.06f, kInk, 6).At({0, 0.8f, -0.21f}))
                    .At({x, 0, 0}));
    x += 0.45f;
  }
  site.Barrier({-0.65f, 0, -0.2f}, {0.65f, 0.9f, 0.2f});
}

void Banner(const Site& site, const Sign& sign) {
  site.Add(Mast(0.02f, 2.5f, kWhite));
  site.Detail(Cone(0.2f, 0.1f, 0.16f, kWhite, 6) +
              Box({0.55f, 0.02f, 0.02f}, kWhite).At({0.27f, 2.42f, 0}));
  const Shape cloth =
      site.Print(sign, {0.48f, 1.7f}).At({0, 0, -0.003f}).Around(2).At({0.28f, 1.55f, 0});
  Object& banner = site.Place("ShopFlag");
  site.Dress(banner, cloth, kPrinted);
  // As far off as the street it stands in.
  banner.Get<MeshRenderer>()->drawDistance = kInfinity;
  banner.Add<ClearOfTheLens>().cloth = cloth.MeasureBounds();
}

void MenuBoard(const Site& site, const Sign& sign) {
  const Mat4 leaning = Compose({0, 0.5f, -0.14f}, Euler(14, 0, 0));
  site.Detail(Box({0.6f, 1.02f, 0.03f}, kWood).Transformed(leaning).MirroredZ());
  site.Detail(site.Print(sign, {0.5f, 0.84f}).At({0, 0.03f, -0.02f}).Transformed(leaning).Around(2),
              kPrinted);
}

void NoticeBoard(const Site& site, const Sign& sign, Vec2 size) {
  site.Solid(
      Block({0.1f, 1.3f + size.y, 0.1f}, kDarkWood).At({size.x / 2 + 0.06f, 0, 0}).MirroredX());
  site.Blade(sign, {0, 1.2f + size.y / 2, 0}, size, 0.06f);
}

void ParkedBicycle(const Site& site) {
  RandomSource dice = site.Dice();
  const Color paint = Pick(dice, {kRed, kSky, kCream, kGreen, kSilver});
  const auto bar = [&](Vec3 from, Vec3 to) { return Beam(from, to, {0.035f, 0.035f}, paint); };
  const Vec3 crank(0, 0.3f, 0.08f), saddle(0, 0.82f, 0.24f), stem(0, 0.98f, -0.36f);
  site.Detail((Spokeless(0.31f).At({0, 0.33f, 0.52f}).MirroredZ() + bar(crank, saddle) +
               bar(crank, {0, 0.72f, -0.42f}) + bar({0, 0.33f, -0.52f}, stem) +
               bar({0, 0.33f, 0.52f}, crank) + bar({0, 0.33f, 0.52f}, {0, 0.7f, 0.2f}) +
               Box({0.52f, 0.03f, 0.03f}, kSilver).At(stem) +
               Box({0.15f, 0.06f, 0.25f}, kDarkWood).At(saddle) +
               Box({0.32f, 0.22f, 0.24f}, kSilver).At({0, 0.82f, -0.58f}))
                  .Turned(Vec3(0, dice.Between(-8.0f, 8.0f), 5)));
}

void WallClock(const Site& wall, float radius) {
  const Shape face = Extrude(Arc({}, 1, 0, 360, 16), 0.2f, kSlate) +
                     Disc(0.88f, kWhite, 16).Glowing().At({0, 0, -0.12f}) +
                     (Panel({0.06f, 0.16f}, kInk).At({0, 0.72f, 0}).Around(12, kForward) +
                      Panel({0.06f, 0.7f}, kInk).At({0, 0.3f, 0}).Turned(Vec3(0, 0, -60)) +
                      Panel({0.09f, 0.5f}, kInk).At({0, 0.2f, 0}).Turned(Vec3(0, 0, 55)))
                         .At({0, 0, -0.14f});
  wall.Add(face.At({0, 0, -0.1f}).Scaled(radius));
}

}  // namespace town
