#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>

#include "foundation/clock/time_manager.h"
#include "foundation/loading/main_object.h"
#include "platform/render/graphics.h"
#include "platform/scene/world.h"
#include "tests/support/monkey/way_back.h"
#include "tests/support/monkey/world_check.h"
#include "tests/support/playtest.h"
#include "tests/support/soak.h"
#include "tests/support/townspeople.h"

// Only AddressSanitizer, whose heap malloc's statistics do not see, defines this.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace {

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  const auto sanitizerBytes = &__sanitizer_get_current_allocated_bytes;
  return 1e-6 * (sanitizerBytes ? sanitizerBytes() : heap.uordblks + heap.hblkhd);
}

/// What the process holds. What a picture needs is part of it.
struct Holdings {
  double entities;
  double megabytes;
  ptrdiff_t openFiles;

  static Holdings Measure(std::string_view when) {
    Graphics::DrawAndWait();
    const Holdings now{
        .entities = static_cast<double>(World::EntityCount()),
        .megabytes = HeapMegabytes(),
        .openFiles = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {})};
    fmt::print("{}: {} objects and components, {:.2f} MB, {} files\n", when, now.entities,
               now.megabytes, now.openFiles);
    return now;
  }

  void ExpectLevelWith(const Holdings& before) const {
    // Chance decides what people wear and hold. One person is several hundred.
    EXPECT_NEAR(entities, before.entities, 150);
    EXPECT_NEAR(megabytes, before.megabytes, 2);
    EXPECT_EQ(openFiles, before.openFiles);
  }
};

class Upkeep : public testing::Test {
 protected:
  /// Software GL hands out a picture's draws on this thread while threads of its own fill them,
  /// and how far those lag decides how much of its memory is still in use after the picture: up
  /// to 40 MB more, from one picture to the next of the same scene. Filled on this thread alone,
  /// the same picture holds the same memory, so whatever still changes is the game's.
  void SetUp() override { setenv("LP_NUM_THREADS", "0", true); }
};

/// MINUTE_MS=2000 lets the days pass at the game's own pace.
TEST_F(Upkeep, StaysLevelOverThreeDays) {
  Playtest game({.window = {640, 360}});
  game.StartNewGame();
  WaitForEveryone(game);
  const float minute = SoakSetting("MINUTE_MS", 30) / 1000.0f;
  Manager<TimeManager>()->interval = minute;
  const auto passDay = [&](int day) {
    for (int hour = 0; hour < 24; ++hour) {
      const int now = TimeManager::setMinute;
      game.WaitUntil([&] { return TimeManager::setMinute != now; }, 60 * (minute + 1), "an hour");
      EXPECT_EQ(FindStrayObject(), "");
    }
    return Holdings::Measure(fmt::format("day {}", day));
  };

  // Whatever is made on first use has been made after two days.
  passDay(1);
  const Holdings before = passDay(2);
  for (const int day : {3, 4, 5}) {
    passDay(day).ExpectLevelWith(before);
  }
}

/// LOADS=10 makes a long run of it.
TEST_F(Upkeep, StaysLevelOverLoadsOfASlot) {
  Playtest game({.window = {640, 360}});
  game.StartNewGame();
  game.SaveGame(0);
  const auto load = [&](int number) {
    LeaveForTitle(game);
    game.ContinueGame(0);
    game.Wait(10);
    return Holdings::Measure(fmt::format("load {}", number));
  };

  const Holdings before = load(0);
  for (int number = 1; number <= SoakSetting("LOADS", 3); ++number) {
    load(number).ExpectLevelWith(before);
  }
}

}  // namespace
