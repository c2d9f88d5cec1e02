/*
 * Checks the warps in the settings: when they are offered, how one is opened by an advert, and
 * where they set down a player on foot or on a ride. A warp is known by its index, which picks
 * both its button and its spot in the town plan. Except in the first test, the warps are opened
 * through stored preferences, so no adverts come between.
 */
#include <gtest/gtest.h>

#include "content/town/town_plan.h"
#include "foundation/loading/player_load.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/launch_app.h"
#include "platform/render/camera.h"
#include "platform/system/preferences.h"
#include "player/movement/k_third_person_input.h"
#include "tests/support/playtest.h"

namespace {

using InputMode = kThirdPersonInput::InputMode;

// The order has to match plan::kWarpSpots, as one index is used for both. The names serve as
// preference keys and as button names.
const std::array<std::string, 5> kWarps{"WarpHome", "WarpCollege", "WarpShops", "WarpPark",
                                        "WarpDocks"};

// Sets the whole state, not just a minimum: missions from the given number on are marked as not
// cleared, so progress can also be lowered.
void ArrangeProgress(int missions, int unlocks) {
  for (int i = 0; i < std::ssize(MissionData::mission); ++i)
    MissionData::mission[i].clear = i < missions;
  LaunchApp::counterAd = unlocks;
}

void ArrangeOpenWarps() {
  ArrangeProgress(5, 20);
  for (const std::string& warp : kWarps) ASSERT_TRUE(Preferences::Set(warp, 1));
}

float DistanceFromWarp(const Object& traveller, size_t warp) {
  return Distance(traveller.Position(), plan::kWarpSpots.at(warp).position);
}

void Warp(Playtest& game, size_t warp) {
  game.Tap("Settings");
  game.TapNamed(kWarps.at(warp));
  game.Tap("Close");
  game.Wait(1.5f);
}

TEST(Warps, TheyAreOfferedAfterFiveMissionsAndTwentyUnlocksAndEachTakesAnAdvert) {
  Playtest game;
  game.StartNewGame();
  // Each pair misses one of the two conditions by one, which shows that both are required.
  for (const auto& [missions, unlocks] : {std::pair(4, 20), {5, 19}}) {
    ArrangeProgress(missions, unlocks);
    game.Tap("Settings");
    EXPECT_FALSE(game.CanTap("Park"));
    EXPECT_TRUE(game.Shows("to open the warps"));
    game.Tap("Close");
  }
  ArrangeProgress(5, 20);
  game.Tap("Settings");
  game.Shot("offered");
  game.Tap("Park");
  game.Tap("Yes");
  game.Wait(3.2f);
  // The advert opens the warp but does not use it: the player is still at spot 0, home, until the
  // second tap leads to spot 3, the park.
  EXPECT_LT(DistanceFromWarp(game.PlayerObject(), 0), 1);
  game.Tap("Park");
  EXPECT_LT(DistanceFromWarp(game.PlayerObject(), 3), 1);
}

TEST(Warps, OnFootEachLeadsToFirmGroundWithTheCameraBehind) {
  Playtest game;
  game.StartNewGame();
  ArrangeOpenWarps();
  // Home comes last because the player starts there, and a warp that did nothing would pass if it
  // came first.
  for (const size_t warp : {1, 2, 3, 4, 0}) {
    Warp(game, warp);
    EXPECT_LT(DistanceFromWarp(game.PlayerObject(), warp), 0.2f) << kWarps[warp];
    EXPECT_LT(DistanceFromWarp(Camera::Main()->Owner(), warp), 4) << kWarps[warp];
  }
}

TEST(Warps, ARideComesAlongAndCanBeLeftOnArrival) {
  const std::pair<const char*, InputMode> rides[] = {{"Hatchback", InputMode::VEHICLE},
                                                     {"AutoBike", InputMode::VEHICLE},
                                                     {"My_Horse02", InputMode::HORSE_RIDE}};
  for (const auto& each : rides) {
    SCOPED_TRACE(each.first);
    Profile().Launch([&](Playtest& game) {
      game.StartNewGame();
      ArrangeOpenWarps();
      const Object& ride = game.Nearest(each.first);
      // Puts the player 3.5 to the left of the ride and facing it, to walk up slowly until the
      // prompt appears.
      game.ArrangePlayerAt(Flat(ride.PointToWorld({-3.5f, 0, 0})), YawOf(ride.Right()));
      game.StickTowards(ride.Right(), 0.4f);
      game.WaitForText("(Action)");
      game.Stick({});
      game.Press("Action");
      game.Wait(2);
      ASSERT_EQ(Player<kThirdPersonInput>()->inputMode, each.second);

      // The docks come last, as the check after getting off measures from spot 4.
      for (const size_t warp : {1, 2, 3, 0, 4}) {
        Warp(game, warp);
        EXPECT_LT(DistanceFromWarp(ride, warp), 1.5f) << kWarps[warp];
        // Above 0.9 the ride leans less than about 26 degrees, so it has not tipped over.
        EXPECT_GT(ride.Up().y, 0.9f) << kWarps[warp];
      }
      game.Shot(each.first);
      game.Press("Action");
      game.Wait(3);
      EXPECT_EQ(Player<kThirdPersonInput>()->inputMode, InputMode::NORMAL);
      EXPECT_LT(DistanceFromWarp(game.PlayerObject(), 4), 5);
    });
  }
}

}  // namespace
