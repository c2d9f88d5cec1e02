/*
 * Builds walls, fences and railings along a line of corners. ForEachStretch cuts each leg into
 * equal stretches and hands the builder a site in the middle of each, so builders work only in
 * local terms, with X from -length / 2 to length / 2. The line stays open unless the first corner
 * is given again at the end, and fewer than two corners build nothing.
 */
#include "content/town/props/fences.h"

namespace town {
namespace {

constexpr float kLongestStretch = 16;

/// Calls `build(site, length, climb)` for each stretch, with a site in its middle and X along it.
template <class BuildStretch>
void ForEachStretch(const Site& site, const Corners& corners, BuildStretch&& build) {
  for (size_t i = 1; i < corners.size(); ++i) {
    const Vec3 along = corners[i] - corners[i - 1];
    // A leg of 40 m gives 3 stretches of 13.33 m. Length is measured on the flat, so a repeated
    // corner, or one straight above the last, gives a count of 0 and is skipped before anything is
    // divided by it.
    const float length = Length(Flat(along)), count = std::ceil(length / kLongestStretch);
    // Halves hit the middles: for a count of 3 the fractions are 1/6, 1/2 and 5/6.
    for (float n = 0.5f; n < count; ++n) {
      build(site.At(corners[i - 1] + along * (n / count), YawOf(along) - 90), length / count,
            along.y / count);
    }
  }
}

Shape Posts(const Shape& post, float length, float spacing) {
  // The spacing is only a wish, bent to fit whole gaps: 13.33 m at 2.6 gives 5 gaps of 2.67 m. At
  // least one gap keeps a post at both ends of a short piece and avoids dividing by zero.
  const int gaps = std::max(1, static_cast<int>(std::round(length / spacing)));
  return post.Row(gaps + 1, {length / gaps, 0, 0});
}

/// Four sides without ends, for posts whose ends are hidden.
Shape Stake(float width, float height, Color color) {
  // 0.7 is about half the diagonal of a unit square, so the four sides come out about `width`
  // wide.
  return Lathe({{width * 0.7f, 0}, {width * 0.7f, height}}, color, 4);
}

}  // namespace

void BlockWall(const Site& site, const Corners& corners, float height, Color color) {
  ForEachStretch(site, corners, [&](const Site& stretch, float length, float) {
    // The extra length, half at each end, fills the notch where two legs meet at a right angle.
    // The foot is sunk by 0.05, so the top is still at `height`. The climb is ignored: each
    // stretch stands level.
    stretch.Solid(Block({length + 0.17f, height + 0.05f, 0.18f}, color)
                      .DarkenedBelow(0.8f)
                      .At({0, -0.05f, 0}),
                  kBlocks);
    stretch.Add(Block({length + 0.25f, 0.07f, 0.26f}, color.Shaded(0.82f)).At({0, height, 0}));
  });
}

Shape FenceFrame(float length, float height) {
  const Color paint = Lerp(kGreen, kMint, 0.35f);
  return Posts(Stake(0.07f, height, paint), length, 2.6f) +
         Box({length + 0.07f, 0.06f, 0.08f}, paint)
             .At({0, 0.1f, 0})
             .Repeated(2, {0, height - 0.1f, 0});
}

Shape FenceMesh(float length, float height) {
  return Panel({length, height}, Lerp(kGreen, kMint, 0.5f)).At({0, height / 2, 0});
}

void ChainLinkFence(const Site& site, const Corners& corners, float height) {
  ForEachStretch(site, corners, [&](const Site& stretch, float length, float) {
    stretch.Solid(FenceFrame(length, height));
    // Not solid itself, as the box round the frame already closes the whole stretch.
    stretch.Add(FenceMesh(length, height), kWireMesh);
  });
}

void Railing(const Site& site, const Corners& corners, Color color) {
  ForEachStretch(site, corners, [&](const Site& stretch, float length, float climb) {
    // Moves points only up or down, so posts stay upright while rails slope. With a length of 8
    // and a climb of 2, the ends move by -1 and +1.
    const auto slant = [&](Vec3 p) { return p + kUp * (p.x * climb / length); };
    const Shape rail = Box({length + 0.06f, 0.06f, 0.07f}, color);
    stretch.Add((Posts(Stake(0.06f, 1, color), length, 1.6f) + rail.At({0, 1.02f, 0}) +
                 rail.Scaled({1, 0.6f, 0.6f}).At({0, 0.35f, 0}).Repeated(2, {0, 0.33f, 0}))
                    .Deformed(slant));
    if (climb == 0) {
      stretch.Barrier({-length / 2, 0, -0.05f}, {length / 2, 1.05f, 0.05f});
    } else {
      // An upright box round a sloping rail would also block the space above its low end and below
      // its high end; the slanted block is convex, so its hull fits exactly.
      stretch.Hull(Block({length, 1.05f, 0.1f}, color).Deformed(slant));
    }
  });
}

void RailFence(const Site& site, const Corners& corners, Color color) {
  ForEachStretch(site, corners, [&](const Site& stretch, float length, float) {
    stretch.Solid(Posts(Block({0.14f, 1.25f, 0.14f}, color.Shaded(0.85f)), length, 2.4f) +
                  Box({length, 0.13f, 0.06f}, color).At({0, 0.55f, 0}).Repeated(2, {0, 0.47f, 0}));
  });
}

}  // namespace town
