/*
 * Checks the built town as a place to move in: its spots can be reached, its pads are not cut by
 * walls, the bus lanes are free, the bounds are closed and the water is where swimmers are. The
 * fixture builds the whole town anew for each test and runs two frames before any question is put
 * to physics. Goals and pads are found by walking the object tree, and counts guard against a walk
 * that finds too little.
 */
#include "content/town/town.h"

#include <gtest/gtest.h>

#include "content/town/town_plan.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"
#include "tests/support/stage.h"

namespace {

std::string Named(Vec3 point) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

class Town : public testing::Test {
 protected:
  Town() {
    stage.Build([&] { town = BuildTown(); });
    stage.Frames(2);
  }

  Stage stage;
  TownSpots town;
};

TEST_F(Town, EverySpotCanBeWalkedToFromHome) {
  // Added after the town stands, and given frames of its own before the first path is asked for.
  stage.Build(
      [] { Object::Create("Navigation").Add<NavSurface>().origin = plan::kSpawn.position; });
  stage.Frames(2);

  std::vector<std::pair<std::string, Vec3>> goals;
  town.root->Walk([&](Object& object) {
    // The middles of these lie underground, or inside the furniture.
    const std::string& name = object.Name();
    if (name == "Soil" || name == "Bed" || name == "Bath") return;
    // Pads are known by their layer and shelters by their tag, so a new one of either joins the
    // goals without being listed here.
    const bool pad = object.GetLayer() == Layer::StayPoint;
    if (pad || object.HasTag("Shelter")) goals.emplace_back(object.Name(), object.Position());
  });
  for (const TownSpots::Spots& spots :
       {town.homeDoors, town.poolLanes, town.runningTrack, {town.vaultStart}}) {
    for (const Ref<Object>& spot : spots) goals.emplace_back(spot->Name(), spot->Position());
  }
  for (const plan::Spot& spot : plan::kWarpSpots) goals.emplace_back("warp", spot.position);
  for (const plan::Spot& spot :
       {plan::kFortuneTeller, plan::kDragon, plan::kHorse, plan::kMerchant, plan::kYakuzaBoss}) {
    goals.emplace_back("planned place", spot.position);
  }
  // Without this, a walk that collected nothing would let the loop below pass.
  ASSERT_GT(goals.size(), 200u);

  for (const auto& [name, goal] : goals) {
    const NavPath path = NavMesh::FindPath(plan::kSpawn.position, goal);
    // The path may end a little off the goal, by less than 0.45. Completeness is tested first, so
    // the last corner of an incomplete path is not read.
    EXPECT_TRUE(path.complete && Distance(path.corners.back(), goal) < 0.45f)
        << name << Named(goal);
  }
}

TEST_F(Town, NoPlaceToUseReachesUnderAWall) {
  // Above every counter, table, seat and bed, so that only what a person cannot lean over stops a
  // line from where the user is put to the edge of the floor that senses them.
  constexpr float kOverFurniture = 1.3f;
  int pads = 0;
  town.root->Walk([&](Object& pad) {
    const Ref<BoxCollider> box = pad.Get<BoxCollider>();
    // Leaves out pads without a box and those whose box is a trigger; only the rest are counted.
    if (pad.GetLayer() != Layer::StayPoint || !box || box->IsTrigger()) return;
    ++pads;
    // Just inside the pad, since one may end against the face of the wall behind it.
    const Vec3 half = box->Size() / 2.0f - Vec3(0.03f, 0, 0.03f), middle = box->Center();
    const Vec3 user = pad.Position() + kUp * kOverFurniture;
    // Nine points: the corners, the middles of the sides and the centre.
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
      for (const float z : {-1.0f, 0.0f, 1.0f}) {
        // Goes through the pad's own frame, so turned pads are tested along their real edges. The
        // line below is then drawn level, at the height of the user.
        const Vec3 edge = pad.PointToWorld(middle + Vec3(x * half.x, 0, z * half.z));
        const auto wall =
            Physics::Linecast(user, {edge.x, user.y, edge.z}, QueryFilter(Layer::Default));
        // The wall is read only when the check fails, and then there is one.
        EXPECT_FALSE(wall) << pad.Name() << Named(pad.Position()) << " reaches under "
                           << wall->collider->Owner().Name() << " to " << Named(edge);
      }
    }
  });
  EXPECT_GT(pads, 200);
}

TEST_F(Town, BothLanesOfTheLoopAreClearForABus) {
  constexpr float kHalfWidth = 1.6f, kHeight = 4;
  for (const std::vector<Vec3>& lane : {plan::OuterLane(1), plan::InnerLane(1)}) {
    for (const Vec3 point : lane) {
      // The ends lie at 1.65 and 2.4; with the radius of 1.6 the capsule reaches from 0.05, just
      // clear of the road, up to 4.
      EXPECT_FALSE(Physics::CheckCapsule(point + kUp * (kHalfWidth + 0.05f),
                                         point + kUp * (kHeight - kHalfWidth), kHalfWidth))
          << Named(point);
    }
  }
}

TEST_F(Town, ThereIsNoWayOutThroughTheGroundTheSidesOrTheSky) {
  for (float x = plan::kTown.west + 0.3f; x < plan::kTown.east; x += 2) {
    for (float z = plan::kTown.south + 0.3f; z < plan::kTown.north; z += 2) {
      const Vec3 aloft(x, plan::kCeiling - 5, z);
      // Starts 5 below the ceiling and is 3 shorter than its height, so it reaches down to -2:
      // ground any deeper counts as a hole.
      ASSERT_TRUE(Physics::Raycast({aloft, kDown}, plan::kCeiling - 3)) << Named(aloft);
    }
  }
  for (float yaw = 0; yaw < 360; yaw += 15) {
    // Level, a little upwards and steeply upwards, in 24 directions; the ground has its own grid
    // above.
    for (const float pitch : {0.0f, -10.0f, -80.0f}) {
      EXPECT_TRUE(Physics::Raycast({{0, 30, 0}, Euler(pitch, yaw, 0) * kForward}, 200))
          << yaw << ' ' << pitch;
    }
  }
}

TEST_F(Town, SwimmersOnTheBottomOfPondAndPoolAreInWater) {
  for (const plan::Area water : {plan::kPond, plan::kPool}) {
    // Starts 1 above the centre and must pass through the water's surface to hit the bottom.
    const auto bottom = Physics::Raycast({water.Center() + kUp, kDown});
    ASSERT_TRUE(bottom);
    EXPECT_NEAR(bottom->point.y, plan::kWaterLevel - plan::kWaterDepth, 0.06f);
    // Asks for triggers too, as the water has to be found here although the ray went through it.
    const auto around = Physics::OverlapSphere(bottom->point + kUp * 0.5f, 0.1f,
                                               {LayerMask::All(), QueryFilter::kWithTriggers});
    EXPECT_TRUE(std::ranges::any_of(
        around, [](const Ref<Collider>& c) { return c->Owner().Name() == "Water"; }));
  }
}

}  // namespace
