// MONKEY_SECONDS=1800 makes a long run of each start; FIRST_SEED=100 makes other runs.

#include <gtest/gtest.h>

#include "combat/damage/damage_handler.h"
#include "content/town/town_plan.h"
#include "foundation/loading/player_load.h"
#include "foundation/loading/scene_change.h"
#include "platform/kits/railroad/track_follower.h"
#include "platform/render/graphics.h"
#include "tests/support/monkey/random_player.h"
#include "tests/support/monkey/way_back.h"
#include "tests/support/monkey/world_check.h"
#include "tests/support/playtest.h"
#include "tests/support/riding.h"
#include "tests/support/soak.h"
#include "tests/support/townspeople.h"

namespace {

constexpr float kRound = 30;  // seconds of random play between two proofs of control
// Twelve rounds are at least 360 seconds of play, so the default run of 60 seconds ends before its
// first visit to the title, while one of 1800 seconds can make up to five.
constexpr int kRoundsPerVisit = 12;
constexpr int kFramesPerCheck = 10;
constexpr int kFramesPerPicture = 300;
constexpr int kFirstClerk = 61;

using Opening = std::function<void(Playtest&)>;

struct Start {
  const char* name;
  Opening open;
  bool inTown = true;
};

// The test names are built from this text, so each start's name must be unique and made of
// letters, digits or underscores.
void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

Opening InDistrict(size_t index) {
  // The spot is copied into the function, and an index beyond the list throws while the table of
  // starts is being built.
  return [spot = plan::kWarpSpots.at(index)](Playtest& game) {
    game.ArrangePlayerAt(spot.position, spot.yaw);
  };
}

/// `side` leads from the ride to where it is boarded, in its own space.
Opening OnRide(const char* name, Vec3 side) {
  return [=](Playtest& game) {
    const Object& ride = game.Nearest(name);
    if (const auto route = ride.Get<TrackFollower>()) {
      // Waits for the ride to leave before waiting for it to stop, so that boarding begins at the
      // start of a halt and not in its last moments.
      game.WaitUntil([&] { return !route->AtStop(); }, 30);
      game.WaitUntil([&] { return route->AtStop(); }, 60, "its stop");
    }
    // Flattened, so that a leaning ride does not tilt the way in. For the car, whose side is 1.2 m
    // to the left, she is put 2.5 m further out, facing it.
    const Vec3 outwards = Normalized(Flat(ride.DirectionToWorld(side)));
    game.ArrangePlayerAt(
        Flat(ride.PointToWorld(side)) + outwards * 2.5f + kUp * ride.Root().Position().y,
        YawOf(-outwards));
    game.StickTowards(-outwards, 0.4f);
    game.WaitForText("(Action)GetIn");
    game.Stick({}, 0.1f);
    game.Press("Action");
    game.Wait(0.5f);
    // A fatal failure leaves only this function. The test body wraps the opening in
    // ASSERT_NO_FATAL_FAILURE so that it stops as well.
    ASSERT_FALSE(IsFreeToWalk());
  };
}

Opening Tapping(const char* button) {
  return [=](Playtest& game) { game.TapNamed(button); };
}

Opening AtAClerk(std::vector<const char*> buttons) {
  return [=](Playtest& game) {
    NpcBehaviour& clerk = WaitForTownsperson(game, kFirstClerk);
    ArrangeStanding(game, clerk, {plan::kSpawn.ToWorld(kForward * 4.0f)});
    game.WalkTo(Ref(clerk.Owner()), 1.1f);
    for (const char* button : buttons) game.Press(button);
  };
}

void Die(Playtest&) { Player<DamageHandler>()->ApplyDamage(10000); }

void SaveAndLeave(Playtest& game) {
  game.SaveGame(0);
  LeaveForTitle(game);
}

// A row's place in this table is part of its seed, so inserting or moving a row changes the play
// and the language of those that shift.
const Start kStarts[] = {
    {"Homes", InDistrict(0)},
    {"College", InDistrict(1)},
    {"ShoppingStreet", InDistrict(2)},
    {"Park", InDistrict(3)},
    {"Docks", InDistrict(4)},
    {"Car", OnRide("Hatchback", {-1.2f, 0, 0})},
    {"Motorbike", OnRide("AutoBike", {-0.5f, 0, 0})},
    {"Bicycle", OnRide("RoadBike", {0.5f, 0, 0})},
    {"Bus", OnRide("CityBus", {-1.8f, 0, 0.5f})},
    {"Taxi", OnRide("Taxi", {-1.5f, 0, -0.3f})},
    {"Swing", OnRide("Branko", {0, 0, 0.6f})},
    {"Seesaw", OnRide("Seesaw", {0.8f, 0, 0})},
    {"Roundabout", OnRide("RoundaboutBase", {0, 0, 3.2f})},
    {"FerrisWheel", OnRide("FerrisWheel", {0, 0, 0.3f})},
    {"Horse", OnRide("My_Horse02", {-1.1f, 0, 0})},
    {"Dragon", OnRide("My_Dragon", {-1.3f, 0, 0})},
    {"Settings", Tapping("Settings")},
    {"Items", Tapping("Items")},
    {"Missions", Tapping("Missions")},
    {"Phone", Tapping("Phone")},
    {"Poses", Tapping("Pose")},
    {"Save", Tapping("Save")},
    {"Talk", AtAClerk({"Talk", "X"})},
    {"Shop", AtAClerk({"Action"})},
    {"GameOver", Die},
    {"Title", SaveAndLeave},
    {"Editor", Tapping("Avatar"), false},
};

class Monkey : public testing::TestWithParam<Start> {
 protected:
  // The hook is set in the constructor body, when both members exist, because Watch uses the game
  // and may run after any frame from then on.
  Monkey() {
    game.afterFrame = [this] { Watch(); };
  }

  static int Seed() {
    // The names are compared as pointers, which works because the parameter is a copy of a row and
    // keeps its pointer. Bicycle is row 7, so FIRST_SEED=100 gives it seed 107.
    const auto start = std::ranges::find(kStarts, GetParam().name, &Start::name);
    return SoakSetting("FIRST_SEED", 0) + static_cast<int>(start - kStarts);
  }

  void Watch() {
    // Errors are looked for after each frame, while the search for stray objects waits for each
    // tenth one.
    if (game.errors.Any()) game.Fail("an error was logged");
    if (Time::FrameCount() % kFramesPerPicture == 0) Graphics::DrawAndWait();
    if (Time::FrameCount() % kFramesPerCheck != 0) return;
    if (const std::string stray = FindStrayObject(); !stray.empty()) game.Fail(stray);
  }

  void PlayRound() {
    // The clock is read between moves, so a round may overrun by the length of its last move. The
    // controls are let go before the way back is sought, or a held button would interfere.
    for (const float end = Time::Now() + kRound; Time::Now() < end;) player.Move();
    player.LetGo();
    FindWayBackToControl(game);
  }

  void TearDown() override {
    if (!HasFailure()) return;
    // The seed printed already includes the row's place, so subtract that to get the FIRST_SEED
    // that repeats the run.
    fmt::print("Seed {} failed at {:.2f} s, after:\n{}\n", Seed(), Time::Now(), player.Journal());
  }

  // Declared before the player, which keeps hold of it: members are built in this order and
  // destroyed in reverse. Odd seeds play in Japanese.
  Playtest game{
      {.japanese = Seed() % 2 == 1, .window = {640, 360}, .seed = static_cast<uint64_t>(Seed())}};
  RandomPlayer player{game, static_cast<uint64_t>(Seed())};
};

TEST_P(Monkey, BreaksNothingAndAlwaysGetsControlBack) {
  if (GetParam().inTown) {
    game.StartNewGame();
    player.ArrangeMeans();
  }
  ASSERT_NO_FATAL_FAILURE(GetParam().open(game));

  // Counted from after the opening, so a long wait for a bus does not shorten the random play.
  const float end = Time::Now() + SoakSetting("MONKEY_SECONDS", 60);
  for (int round = 1; Time::Now() < end; ++round) {
    PlayRound();
    player.ArrangeMeans();
    if (round % kRoundsPerVisit == 0) SaveAndLeave(game);
  }
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::ValuesIn(kStarts), testing::PrintToStringParamName());

}  // namespace
