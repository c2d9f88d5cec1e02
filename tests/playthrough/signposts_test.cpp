/*
 * Checks the signposts of the town plan against the ways people really walk. One test compares
 * every finger with the start of the navigation path to its place. The other follows the college
 * fingers from post to post, as a newcomer would, until the gate is the next thing ahead.
 */
#include <gtest/gtest.h>

#include "content/town/town_plan.h"
#include "platform/navigation/nav_mesh.h"
#include "tests/support/playtest.h"

namespace {

using plan::Destination;

constexpr float kLeeway = 45;  // degrees between a finger and the way that it names

float Bearing(Vec3 from, Vec3 to) { return YawOf(Flat(to - from)); }

// The remainder folds the difference into -180 to 180, so angles on either side of north compare
// rightly: 350 and 20 are 30 apart, not 330.
float Apart(float yaw, float other) { return std::abs(std::remainder(yaw - other, 360.0f)); }

TEST(Signposts, EveryFingerPointsAlongTheWayToItsPlace) {
  Playtest game;
  game.StartNewGame();
  for (const plan::Finger& finger : plan::kFingers) {
    const NavPath way = NavMesh::FindPath(finger.post, plan::Whereabouts(finger.to));
    // Corners within 3 of the post, the start of the path among them, say little about the
    // direction, so the first one farther off is used. If there is none, setOff is the end and
    // must not be read, hence the assertion before the comparison.
    const auto setOff = std::ranges::find_if(
        way.corners, [&](Vec3 corner) { return Length(Flat(corner - finger.post)) > 3; });
    const std::string where = fmt::format("the post at ({}, {}) for place {}", finger.post.x,
                                          finger.post.z, static_cast<int>(finger.to));
    ASSERT_TRUE(way.complete && setOff != way.corners.end()) << where;
    EXPECT_LT(Apart(Bearing(finger.post, *setOff), finger.yaw), kLeeway) << where;
  }
}

TEST(Signposts, TheCollegeFingersLeadFromTheDoorToTheGate) {
  Playtest game;
  game.StartNewGame();
  const Vec3 gate = plan::Whereabouts(Destination::kCollege);
  std::vector<plan::Finger> unread;
  std::ranges::copy_if(plan::kFingers, std::back_inserter(unread), [](const plan::Finger& finger) {
    return finger.to == Destination::kCollege;
  });
  // The first post stands in sight of the door, and each one after it within the far clip of the
  // one before, along the way that its finger points.
  plan::Finger reading = unread.front();
  ASSERT_LT(Distance(reading.post, plan::kSpawn.position), 12);
  for (int posts = 0;; ++posts) {
    ASSERT_LT(posts, std::ssize(unread)) << "the fingers go round in a ring";
    game.WalkTo(reading.post, 1.5f);
    // Every finger on this post goes, or the post itself would be found as the nearest at distance
    // 0.
    std::erase_if(unread, [&](const plan::Finger& finger) { return finger.post == reading.post; });
    // A post is chosen only if it lies ahead and nearer than the gate. When none does, next stays
    // the gate and the walk ends. The gate's own direction is not tested in the loop, so that is
    // done after it.
    Vec3 next = gate;
    for (const plan::Finger& finger : unread) {
      if (Apart(Bearing(reading.post, finger.post), reading.yaw) < kLeeway &&
          Distance(reading.post, finger.post) < Distance(reading.post, next))
        next = finger.post;
    }
    ASSERT_LT(Distance(reading.post, next), 60)
        << "nothing ahead of (" << reading.post.x << ", " << reading.post.z << ")";
    if (next == gate) break;
    reading = *std::ranges::find(unread, next, &plan::Finger::post);
  }
  EXPECT_LT(Apart(Bearing(reading.post, gate), reading.yaw), kLeeway);
  game.WalkTo(gate + Vec3(0, 0, 1));
  game.LookAt(plan::kCollegeBuilding.Center() + kUp * 2.0f);
  game.Shot("at_the_college_gate");
}

}  // namespace
