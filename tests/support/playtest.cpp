/*
 * Runs the game inside the test process and moves it on one fixed frame at a time. The waits all
 * come down to Frames, so time passes in the game only when a test asks for it, and a wait that
 * runs out ends in Fail, which throws with the texts on screen. The system overrides and the
 * advert service are global, so the constructor sets them before the engine starts and the
 * destructor ends the engine before clearing them. Profile runs each launch in a forked child,
 * whose exit status carries the result back.
 */
#include "tests/support/playtest.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/content.h"
#include "foundation/loading/player_load.h"
#include "foundation/loading/scene_change.h"
#include "foundation/text/text_localizer.h"
#include "platform/core/text.h"
#include "platform/kits/adverts/advert_service.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/system/files.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "tests/support/studio.h"

Playtest::Playtest(const Options& options) {
  System::overrides = {
      .japanese = options.japanese,
      .today = options.today,
      .dataFolder = options.profile.value_or(freshProfile_.Path()),
      .openAddress =
          [this](const std::string& address) {
            openedAddresses.push_back(address);
            return true;
          },
  };
  Screen::Resize(options.window.x, options.window.y);
  AdvertService::current = options.adverts;
  engine_.emplace(Engine::Options{.seed = options.seed});
  LaunchGame();
  WaitForScene(kTitleScene);
}

Playtest::~Playtest() {
  // The engine goes first, while the advert service and the callback that it may use are still in
  // place.
  engine_.reset();
  AdvertService::current = nullptr;
  // The callback captures this object, so it must not outlive it.
  System::overrides.openAddress = nullptr;
}

void Playtest::StartNewGame() {
  Tap(TextLocalizer::textSet("はじめから", "New Game"));
  AgreeAndSkipAdvert();
  WaitForTown();
}

void Playtest::ContinueGame(int slot) {
  Tap(TextLocalizer::textSet("スロット", "Slots"));
  TapNamed(fmt::format("DataSlot{}", slot));
  Tap(TextLocalizer::textSet("閉じる", "Close"));
  Tap(TextLocalizer::textSet("つづきから", "Continue"));
  AgreeAndSkipAdvert();
  WaitForTown();
}

void Playtest::AgreeAndSkipAdvert() {
  Tap("Yes");
  const std::string skip = TextLocalizer::textSet("スキップ", "Skip");
  if (CanTap(skip)) Tap(skip);
}

void Playtest::WaitForTown() {
  WaitForScene(kGameScene, 120);
  WaitUntil([] { return static_cast<bool>(PlayerLoad::player); }, 1, "the player");
  Frames(2);
}

void Playtest::SaveGame(int slot) {
  Tap(TextLocalizer::textSet("セーブ", "Save"));
  TapNamed(fmt::format("SaveSlot{}", slot));
  // The confirmation has to be seen before the window is closed.
  WaitForText(TextLocalizer::textSet("セーブしました", "Saved Slot"), 1);
  Tap(TextLocalizer::textSet("閉じる", "Close"));
}

void Playtest::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    if (beforeFrame) beforeFrame();
    engine_->Frame(kFrame);
    if (afterFrame) afterFrame();
  }
}

void Playtest::Wait(float seconds) {
  // The small deduction keeps rounding noise from adding a frame: 0.5 seconds is 15 frames even if
  // the division gives slightly more than 15, while 0.05 seconds, or 1.5 frames, becomes 2. Zero
  // or less runs none.
  Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-3f)));
}

bool Playtest::Happens(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame, so one that already holds costs no time, and
  // again after the last frame before giving up.
  for (const float end = Time::Now() + seconds; !condition(); Frames()) {
    if (Time::Now() >= end) return false;
  }
  return true;
}

void Playtest::WaitUntil(const std::function<bool()>& condition, float seconds,
                         std::string_view what) {
  if (!Happens(condition, seconds)) Fail(fmt::format("waited {} s for {}", seconds, what));
}

void Playtest::WaitForText(std::string_view part, float seconds) {
  WaitUntil([&] { return Shows(part); }, seconds, fmt::format("the text \"{}\"", part));
}

void Playtest::WaitForScene(std::string_view name, float seconds) {
  WaitUntil([&] { return Scenes::ActiveName() == name; }, seconds, name);
  Frames();  // in which its components start
}

std::vector<std::string> Playtest::Texts() const {
  std::vector<std::string> texts;
  for (const Canvas* canvas : Canvas::All()) {
    for (const Ref<Text>& text : canvas->Owner().GetAllInChildren<Text>()) {
      if (text->Enabled() && !text->text.empty()) texts.push_back(text->text);
    }
  }
  return texts;
}

std::vector<std::string> Playtest::TextsUnderLocks() const {
  const auto overlap = [](const Rect& a, const Rect& b) {
    // Strict comparisons, so areas that merely share an edge do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  std::vector<std::string> covered;
  for (const Canvas* canvas : Canvas::All()) {
    for (const Ref<Widget>& widget : canvas->Owner().GetAllInChildren<Widget>()) {
      const Object& lock = widget->Owner();
      if (lock.Name() != "Lock") continue;
      const float pixelsPerUnit = PixelsPerUnitOf(lock);
      // The lock's parent is searched, so captions beside the badge are found as well as any below
      // it.
      for (const Ref<Text>& text : lock.Parent()->GetAllInChildren<Text>()) {
        if (!text->Enabled() || text->text.empty()) continue;
        // Measures the lines of text themselves, as a text's area may reach under the badge where
        // no letters are.
        const Rect lines = text->Extent(AreaOf(text->Owner()), pixelsPerUnit);
        if (overlap(AreaOf(lock), lines)) covered.push_back(text->text);
      }
    }
  }
  return covered;
}

bool Playtest::Shows(std::string_view part) const {
  return std::ranges::any_of(Texts(), [&](const std::string& t) { return Contains(t, part); });
}

void Playtest::Shot(std::string_view name) { SaveShot(Graphics::Snapshot(), name); }

void Playtest::Fail(const std::string& why) const {
  // Outside a running test there is no current test info; the shot is then skipped, but the
  // exception is still thrown.
  if (testing::UnitTest::GetInstance()->current_test_info()) {
    SaveShot(Graphics::Snapshot(), "failure");
  }
  throw std::runtime_error(
      fmt::format("{}; {} shows: {}", why, Scenes::ActiveName(), fmt::join(Texts(), " | ")));
}

void Profile::Launch(const std::function<void(Playtest&)>& play, Playtest::Options options) {
  options.profile = Path();
  // Anything left in the buffers would be copied by fork and printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      Playtest game(options);
      play(game);
    } catch (const std::exception& failure) {
      // Turned into a recorded failure here, because the exception must not unwind into the
      // child's copy of the test; HasFailure then picks it up for the exit code.
      ADD_FAILURE() << failure.what();
    }
    // _exit flushes no buffers and runs no exit handlers, so the child's messages have to be
    // written out first.
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  // Starts as a failure, so that a waitpid that fails does not pass for a good launch.
  int status = EXIT_FAILURE;
  waitpid(child, &status, 0);
  // This is the raw wait status, not the exit code: on Linux, a child that exits with 1 is
  // reported as 256.
  if (status != 0) throw std::runtime_error(fmt::format("a launch ended with status {}", status));
}

void Profile::Note(const std::string& name, const std::string& text) const {
  EXPECT_TRUE(Files::Replace(Path() / (name + ".note"), text));
}

std::string Profile::Recall(const std::string& name) const {
  // value() throws when there is nothing to read, so a missing note ends the launch.
  return Files::Read(Path() / (name + ".note")).value();
}
