#pragma once

#include "content/town/kit/site.h"
#include "player/facilities/stay_point.h"

namespace town {

using Stay = StayPoint::AnimName;

/// Beyond a thing's own body, how far the floor where its user stands reaches: a step back and
/// the player's girth, so that whoever stands beside the thing, clear of it, is already on it.
inline constexpr float kStandingRoom = 0.47f;

/// The floor where the user of a thing stands, in the site's frame: x to the user's right and z
/// ahead. It need not be centred on the site.
struct Standing {
  Vec2 min, max;

  /// Room on every side of a body of this size that is centred on the site.
  static Standing Around(Vec2 body) {
    return {-body / 2.0f - kStandingRoom, body / 2.0f + kStandingRoom};
  }
  /// The same, cut short where something closes it off.
  Standing Behind(float z) const { return {{min.x, z}, max}; }
  Standing Ahead(float z) const { return {min, {max.x, z}}; }
  Standing Left(float x) const { return {{x, min.y}, max}; }
  Standing Right(float x) const { return {min, {x, max.y}}; }
  Vec2 Size() const { return max - min; }
  Vec2 Middle() const { return (min + max) / 2.0f; }
};

/// A seat, a stool or a person's own place.
inline const Standing kSeatRoom = Standing::Around({0.5f, 0.5f});

/// What a mark on the floor shows, to say what the place is for.
enum class Use { kSit, kSleep, kWash, kStand, kChange, kBuy };

/// A thin solid pad on the floor, which the player senses by stepping on it: "Locker", "ShopPoint".
/// Its object is squashed to the pad's thickness, so it is no parent for anything seen.
Object& AddPad(const Site& site, std::string name, Standing room, Use use);

/// A pad where one person at a time takes one of the poses, facing the site's +Z.
Object& AddStayPoint(const Site& site, std::string name, std::vector<Stay> poses,
                     std::string tag = "StayPoint", Standing room = kSeatRoom);

/// A quiet outline on the floor round where somebody stands to use a thing, with a small picture
/// of the use at its near edge. Nothing senses it.
void MarkFloor(const Site& site, Standing room, Use use);

}  // namespace town
