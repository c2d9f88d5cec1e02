#pragma once

#include "content/people/sculpt.h"

/// The layout of a body's texture, which its mesh and its painter share.
namespace people::atlas {

inline constexpr float kSize = 512;  // units across; the texture may have fewer pixels
inline constexpr float kGutter = 4;

/// A rectangle of the texture that stands for a rectangle of some other space, with Y up.
struct Region {
  Vec2 corner, size;
  Vec2 low, high;

  Vec2 Uv(Vec2 point) const {
    const Vec2 share = glm::clamp((point - low) / (high - low), Vec2(0), Vec2(1));
    return (corner + Vec2(share.x, 1 - share.y) * size) / kSize;
  }
};

// Seen straight from the front or the side, in metres.
inline constexpr Region kFront{{4, 4}, {216, 288}, {-0.22f, 0.8f}, {0.22f, 1.39f}};
inline constexpr Region kBack{{228, 4}, {164, 288}, {-0.22f, 0.8f}, {0.22f, 1.39f}};
inline constexpr Region kHead{{400, 4}, {108, 140}, {-0.1f, 1.385f}, {0.1f, 1.64f}};
inline constexpr Region kHand{{400, 152}, {44, 76}, {-0.06f, 0.64f}, {0.05f, 0.83f}};
inline constexpr Region kShoe{{400, 236}, {108, 56}, {-0.08f, 0}, {0.18f, 0.135f}};
// Unrolled: X goes once round from the front, and Y is the height.
inline constexpr Region kSleeve{{4, 300}, {72, 168}, {0, 0.78f}, {1, 1.33f}};
inline constexpr Region kTrouser{{84, 300}, {72, 168}, {0, 0.05f}, {1, 0.92f}};
inline constexpr Region kLeg{{164, 300}, {24, 168}, {0, 0.05f}, {1, 0.55f}};
inline constexpr Region kSkirt{{196, 300}, {312, 168}, {0, 0.44f}, {1, 1.05f}};
// From the outer edge at 0 to the neck at 1.
inline constexpr Region kCollar{{452, 152}, {56, 76}, {0, 0}, {1, 1}};

enum class Swatch { kSkin, kNeck, kTop, kInner, kAccent, kTrim, kBottom, kLining, kShoes };

constexpr Region RegionOf(Swatch swatch) {
  return {{4 + 40.0f * static_cast<int>(swatch), 476}, {32, 32}, {0, 0}, {1, 1}};
}

inline Surface::Mapping Flat(Swatch swatch) {
  return [uv = RegionOf(swatch).Uv(Vec2(0.5f))](const Spot&) { return uv; };
}
inline Surface::Mapping Unrolled(Region region) {
  return [region](const Spot& spot) { return region.Uv({spot.grid.x, spot.position.y}); };
}
inline Surface::Mapping FromTheSide(Region region) {
  return [region](const Spot& spot) { return region.Uv({spot.position.z, spot.position.y}); };
}
inline Vec2 FrontAndBack(const Spot& spot) {
  return (spot.facet.z > -0.006f ? kFront : kBack).Uv(Vec2(spot.position));
}

}  // namespace people::atlas
