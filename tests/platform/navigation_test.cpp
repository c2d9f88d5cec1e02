/*
 * Bakes a walkable surface from simple blocks and checks the paths found on it and the agents that
 * walk them. A test first adds its scenery, then calls Bake, and after that adds agents or asks
 * NavMesh directly. Arrives and the tests' own waits run frames until an agent has no distance
 * left.
 */
#include <gtest/gtest.h>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"
#include "tests/support/stage.h"

namespace {

/// A yard 40 m square, with whatever scenery a test adds before it bakes.
class Navigation : public testing::Test, public Stage {
 protected:
  Navigation() { AddBlock({-20, -1, -20}, {20, 0, 20}); }

  static Object& AddBlock(Vec3 low, Vec3 high) {
    Object& block = Object::Create("Block");
    // The object stays at the origin and the collider carries the offset, so the corners are world
    // coordinates: the yard becomes a box of 40 x 1 x 40 around (0, -0.5, 0), with its top at y =
    // 0.
    block.Add<BoxCollider>(high - low, (low + high) / 2.0f);
    return block;
  }

  /// Across the whole yard at z = 0, with a doorway one metre wide at x = 5.
  static void AddWallWithDoorway() {
    AddBlock({-20, 0, -0.1f}, {4.5f, 3, 0.1f});
    AddBlock({5.5f, 0, -0.1f}, {20, 3, 0.1f});
  }

  void Bake(std::vector<Bounds> avoided = {}) {
    Object::Create("Surface").Add<NavSurface>().avoided = std::move(avoided);
    // A frame has to pass so that the surface is ready before a test asks for paths.
    Frames();
  }

  static NavAgent& AddAgent(Vec3 position) {
    Object& walker = Object::Create("Walker");
    walker.SetPosition(position);
    NavAgent& agent = walker.Add<NavAgent>();
    agent.speed = 2;
    return agent;
  }

  bool Arrives(const NavAgent& agent, float seconds = 30) {
    return WaitUntil([&] { return agent.RemainingDistance() == 0; }, seconds);
  }
};

TEST_F(Navigation, AnAgentPassesAClosedDoorAndStairsToTheExactSpot) {
  AddWallWithDoorway();
  // This block fills the doorway completely; NavPassable is what lets the path and the agent
  // through.
  AddBlock({4.5f, 0, -0.1f}, {5.5f, 3, 0.1f}).Add<NavPassable>();
  for (int step = 1; step <= 10; ++step) {
    // Each step is 0.2 m higher and starts 0.3 m further back than the one before, and the tenth
    // forms the landing at y = 2.
    AddBlock({-6, 0, 5 + 0.3f * step}, {-4, 0.2f * step, 12});
  }
  Bake();
  const Vec3 landing{-5.13f, 2, 10.37f};
  NavAgent& agent = AddAgent({-5, 0, -5});

  ASSERT_TRUE(agent.SetDestination(landing));
  // The straight line is about 15.5 m; the rest is the detour through the doorway and round to the
  // foot of the stairs.
  EXPECT_NEAR(agent.RemainingDistance(), 29, 2);
  ASSERT_TRUE(Arrives(agent));
  Wait(0.5f);
  EXPECT_LT(Distance(agent.Owner().Position(), landing), 0.01f);
}

TEST_F(Navigation, TwoCrowdsGetThroughOneDoorwayInOppositeDirections) {
  AddWallWithDoorway();
  Bake();
  std::vector<std::pair<Ref<NavAgent>, Vec3>> walks;
  for (int i = 0; i < 24; ++i) {
    const int column = i / 2;
    // Even numbers start at z = -4 and walk to 8, odd ones from 4 to -8. The columns are 0.8 m
    // apart, so all 24 must funnel through the doorway, yet each has room on its goal.
    const Vec3 start{column * 0.8f, 0, i % 2 ? 4 : -4};
    walks.emplace_back(AddAgent(start), Vec3(start.x, 0, -2 * start.z));
    walks.back().first->SetDestination(walks.back().second);
  }
  Wait(30);
  for (const auto& [agent, goal] : walks) {
    EXPECT_LT(Distance(agent->Owner().Position(), goal), 0.01f);
  }
}

TEST_F(Navigation, AnAgentWalksRoundOthersAndStopsBesideATakenSpot) {
  Bake();
  const NavAgent& inTheWay = AddAgent({0, 0, 0});
  Object& player = Object::Create("Player");
  player.SetPosition({0, 0, 5});
  player.Add<NavObstacle>(0.35f);
  NavAgent& agent = AddAgent({0, 0, -5});
  agent.SetDestination(player.Position());

  float closest = kInfinity;
  ASSERT_TRUE(WaitUntil([&] {
    // Tracked on the way, because the final position would not show whether the agent walked
    // through the one standing at the origin.
    closest = std::min(closest, Length(agent.Owner().Position()));
    return agent.RemainingDistance() == 0;
  }));
  EXPECT_GT(closest, 0.4f);
  // An agent without a destination must not be pushed aside.
  EXPECT_LT(Length(inTheWay.Owner().Position()), 0.001f);
  EXPECT_NEAR(Distance(agent.Owner().Position(), player.Position()), 0.72f, 0.15f);
}

TEST_F(Navigation, AnAgentSqueezesPastSomebodyWhoBlocksTheDoorway) {
  AddWallWithDoorway();
  Bake();
  // Standing in the middle leaves half a metre on either side, too little for the wide berth of
  // the test before.
  AddAgent({5, 0, 0});
  NavAgent& agent = AddAgent({5, 0, -3});
  agent.SetDestination({5, 0, 3});
  EXPECT_TRUE(Arrives(agent, 10));
  EXPECT_GT(agent.Owner().Position().z, 2.9f);
}

TEST_F(Navigation, AnAgentGoesRoundSomethingAsWideAsACar) {
  Bake();
  // At 1.3 m apart, circles of radius 0.95 overlap into one barrier from x = -2.25 to 2.25, with
  // no gap to slip through.
  for (const float x : {-1.3f, 0.0f, 1.3f}) {
    Object& part = Object::Create("Car");
    part.SetPosition({x, 0, 0});
    part.Add<NavObstacle>(0.95f);
  }
  NavAgent& agent = AddAgent({0.3f, 0, -4});
  agent.SetDestination({0, 0, 4});
  ASSERT_TRUE(WaitUntil([&] { return agent.Owner().Position().z > 0; }));
  EXPECT_GT(std::abs(agent.Owner().Position().x), 2);
}

TEST_F(Navigation, NobodyIsSentOnToARoofOrToTheFarSideOfAWall) {
  AddBlock({-15, 0, -15}, {-5, 3, -5});
  AddWallWithDoorway();
  AddBlock({-3, 0, 0.1f}, {3, 0.7f, 1});  // a counter, with a spot on it close to the wall
  Bake();

  EXPECT_FALSE(NavMesh::Nearest({-10, 3, -10}, 2));
  // This point is inside the block, 5 m from its nearest side and so beyond the 2 m searched.
  EXPECT_FALSE(NavMesh::Nearest({-10, 0, -10}, 2));
  const NavPath toRoof = NavMesh::FindPath({0, 0, -10}, {-9, 3, -10});
  EXPECT_FALSE(toRoof.complete);
  // The path stops on the ground beside the block, whose side is at x = -5.
  EXPECT_NEAR(toRoof.corners.back().x, -4.7f, 0.2f);
  // The goal lies under the counter on the far side of the wall. The path must go round through
  // the doorway and end in front of the counter, not at the nearer ground on this side of the
  // wall.
  EXPECT_GT(NavMesh::FindPath({0, 0, -10}, {0, 0, 0.3f}).corners.back().z, 1);
}

TEST_F(Navigation, PathsKeepOffAvoidedGround) {
  Bake({{{-3, -1, -8}, {3, 1, 8}}});
  const NavPath path = NavMesh::FindPath({0, 0, -10}, {0, 0, 10});
  // Two corners would mean a straight line across the avoided area.
  ASSERT_GT(path.corners.size(), 2u);
  EXPECT_GT(std::abs(path.corners[1].x), 2.8f);
}

TEST_F(Navigation, OnlyAnEnabledAgentBringsItsObjectBackToTheGround) {
  Bake();
  NavAgent& agent = AddAgent({0, 0, 0});
  agent.SetDestination({10, 0, 0});
  agent.Owner().SetPosition({10, 0.6f, 8});
  Frames();
  // The way left is measured from where the object was put, not from where the agent had been.
  EXPECT_NEAR(agent.RemainingDistance(), 8, 0.2f);
  Wait(1);
  EXPECT_NEAR(agent.Owner().Position().y, 0, 0.001f);

  agent.SetEnabled(false);
  agent.Owner().SetPosition({1, 0.6f, 1});
  Wait(1);
  EXPECT_EQ(agent.Owner().Position(), Vec3(1, 0.6f, 1));
}

}  // namespace
