/*
 * Tests how coroutines attached to components start, wait, stop and fail. Runner's routines write
 * words through Note into the shared journal, and each test compares the words after a set number
 * of frames. TakeJournal also empties the journal, so later checks in the same test see only new
 * words.
 */
#include <gtest/gtest.h>

#include "tests/platform/scene_probe.h"
#include "tests/support/stage.h"

namespace {

class Runner : public Component {
 public:
  // Never assigned, so that Stumble fails when it reaches through it.
  Ref<Object> nothing;

  // Waits after its last word too, so whoever awaits it goes on one frame after that word. The
  // name is taken by value because the routine outlives the call.
  Routine Count(std::string name, int steps) {
    for (int step = 0; step < steps; ++step) {
      Note(name + std::to_string(step));
      co_await NextFrame();
    }
  }
  Routine Nap(float seconds) {
    co_await Seconds(seconds);
    Note("awake");
  }
  // Shows how the inner routine ended: "after" appears when it finishes or is ended from
  // elsewhere, but not when it fails.
  Routine Wrap(Routine inner) {
    co_await inner;
    Note("after");
  }
  // The reference belongs to the callback's signature; the routine holds the callback by value.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
  Routine Sabotage(std::function<void(Runner&)> act) {
    // The wait makes act strike inside a resumed step, not during StartRoutine.
    co_await NextFrame();
    act(*this);
    Note("finished-the-step");
    co_await NextFrame();
    Note("went-on");
  }
  Routine Stumble() {
    co_await NextFrame();
    nothing->Name();
  }
};

Runner& MakeRunner() { return Object::Create("runner").Add<Runner>(); }

TEST(Routines, TakeTheirFirstStepAtOnceAndResumeInOrderAlsoWhileDisabled) {
  Stage stage;
  Runner& older = MakeRunner();
  Runner& newer = MakeRunner();
  newer.SetEnabled(false);
  // Order follows the starts, not the age of the components: the newer, disabled runner is started
  // first, so its words come first in every frame.
  newer.StartRoutine(newer.Count("a", 2));
  older.StartRoutine(older.Wrap(older.Count("b", 2)));
  EXPECT_EQ(TakeJournal(), "a0 b0");
  stage.Frames(3);
  EXPECT_EQ(journal, "a1 b1 after");
}

TEST(Routines, WaitAsLongAsTheyAskAndALongFrameCountsAsAThirdOfASecond) {
  Stage stage;
  Runner& runner = MakeRunner();
  runner.StartRoutine(runner.Nap(1));
  // One second is 30 of the stage's frames: nothing after 29, awake on the 30th.
  stage.Frames(29);
  EXPECT_EQ(journal, "");
  stage.Frames();
  EXPECT_EQ(TakeJournal(), "awake");

  runner.StartRoutine(runner.Nap(0.5f));
  // However long, this frame counts for a third of a second, which is less than the half second
  // asked for.
  stage.engine.Frame(60);
  EXPECT_EQ(journal, "");
}

TEST(Routines, OneThatEndsItselfStillRunsToItsNextWait) {
  const std::function<void(Runner&)> ways[] = {
      [](Runner& self) { Destroy(self.Owner()); },
      [](Runner& self) { Destroy(self); },
      [](Runner& self) { self.StopAllRoutines(); },
      [](Runner& self) {
        // Being active again before the next wait does not save the routine. Disabling only the
        // component, as in the first test, does not end one.
        self.Owner().SetActive(false);
        self.Owner().SetActive(true);
      },
  };
  Stage stage;
  for (const auto& way : ways) {
    Runner& runner = MakeRunner();
    runner.StartRoutine(runner.Wrap(runner.Sabotage(way)));
    stage.Frames(4);
    EXPECT_EQ(TakeJournal(), "finished-the-step");
  }
}

TEST(Routines, AStoppedOneGoesOnWhereItStood) {
  Stage stage;
  Runner& runner = MakeRunner();
  const Routine count = runner.StartRoutine(runner.Count("a", 4));
  runner.StopRoutine(count);
  stage.Frames(3);
  EXPECT_EQ(TakeJournal(), "a0");
  // The two starts and one frame add a1 and a2 only: the count neither begins again at a0 nor runs
  // twice.
  runner.StartRoutine(count);
  runner.StartRoutine(count);
  stage.Frames();
  EXPECT_EQ(journal, "a1 a2");
}

TEST(Routines, OneOnAnotherComponentEndsWithTheComponentWhoseMethodItIs) {
  Stage stage;
  Runner& author = MakeRunner();
  Runner& host = MakeRunner();
  const Routine guest = host.StartRoutine(author.Count("a", 9));
  // The guest runs on the host but ends with its author, after one more word at most. The host's
  // Wrap takes that as a normal end and still notes "after".
  host.StartRoutine(host.Wrap(guest));
  Destroy(author.Owner());
  stage.Frames(4);
  EXPECT_EQ(journal, "a0 a1 after");
}

TEST(Routines, AFailureEndsTheRoutineAndThoseThatContainIt) {
  Stage stage;
  Runner& runner = MakeRunner();
  // The failure ends Stumble and the Wrap around it, so no "after" appears, and it is reported
  // once. The count on the same runner carries on.
  runner.StartRoutine(runner.Wrap(runner.Stumble()));
  runner.StartRoutine(runner.Count("a", 3));
  stage.Frames(4);
  EXPECT_EQ(journal, "a0 a1 a2");
  EXPECT_EQ(stage.errors.Take("on \"runner\""), 1);
}

}  // namespace
