#pragma once

#include "content/town/kit/site.h"

/// What stands along the roads. Fronts face -Z.
namespace town {

/// A pole at each point, with sagging wires between them. The lamps reach out to the right of the
/// way that the points run.
void PowerLine(const Site& site, const std::vector<Vec3>& points);
/// A pair of globes on a post, with the shopping street's banners if asked for.
void StreetLamp(const Site& site, bool banners = false);
/// The arm reaches over the road towards +X.
void TrafficSignal(const Site& site);
void RoadSign(const Site& site, const Sign& sign);
/// A way sign's arm: the name of a place in Japanese over its English, pointing at `yaw`.
struct Pointer {
  const char* japanese;
  const char* english;
  float yaw;
};
/// A post with an arrow-tipped arm for each pointer, one above another, to be read from either
/// side, and boards under them for those who come along the way that an arm points and see it edge
/// on. It is seen but not felt, so it stands where nobody walks.
void FingerPost(const Site& site, const std::vector<Pointer>& pointers);
/// How a finger post's arms lie: each reaches kLength from the post and is kHeight tall. Arms that
/// point well apart share a level, so that a post stays low enough to read under the top bar.
struct FingerArms {
  static constexpr float kLength = 1.75f, kHeight = 0.46f;
  /// The middle of the arms of a level, counted from the top, above the foot of the post.
  static constexpr float Height(int level) { return 2.6f - 0.5f * static_cast<float>(level); }
  /// The level of each arm, for arms that point at these yaws, in order.
  static std::vector<int> Levels(const std::vector<float>& yaws);
};
void TrafficMirror(const Site& site);
/// Centred on the origin; people cross along Z.
void ZebraCrossing(const Site& site, float width, float length);

void VendingMachine(const Site& site, Color body);
void PostBox(const Site& site);
/// Lets an officer crouch `distance` in front of what stands at the site, or behind it.
void OfferCover(const Site& site, float distance);
void LitterBins(const Site& site);
/// A tall cloth flag outside a shop.
void Banner(const Site& site, const Sign& sign);
void MenuBoard(const Site& site, const Sign& sign);
/// A sign between two legs.
void NoticeBoard(const Site& site, const Sign& sign, Vec2 size);
void ParkedBicycle(const Site& site);
/// A clock face on a wall.
void WallClock(const Site& wall, float radius);

}  // namespace town
