/*
 * Walks one continuous game from the title through a day in town and back to the title, taking
 * pictures on the way. The fixture owns the game and the picture counter, and the steps depend on
 * their order: the clock is moved forward between places, and the slot saved at night is what
 * makes Continue available at the end.
 */
#include <gtest/gtest.h>

#include "content/town/town_plan.h"
#include "foundation/loading/scene_change.h"
#include "tests/support/playtest.h"
#include "tests/support/townspeople.h"

namespace {

/// Numbers its pictures, so that a folder lists them in the order of the walk.
class Tour : public testing::Test {
 protected:
  // The counter goes up before it is used, so the first picture is 01_title. Two digits keep the
  // names in order up to 99.
  void Picture(std::string_view name) { game.Shot(fmt::format("{:02}_{}", ++pictures_, name)); }

  /// Goes there, and on a few steps towards the sight for the picture.
  void Visit(std::string_view name, Vec3 viewpoint, Vec3 sight) {
    game.WalkTo(viewpoint);
    // The sight supplies a direction and nothing more: the camera looks at a point 30 units along
    // the level heading and 1.5 up, whatever the sight's own height or distance.
    const Vec3 heading = Normalized(Flat(sight - viewpoint));
    game.LookAt(viewpoint + heading * 30.0f + kUp * 1.5f);
    game.StickTowards(heading, 0.3f);
    game.Wait(0.7f);
    // Taken before the stick is released, so the player is still walking in the picture.
    Picture(name);
    game.Stick({});
  }

  Playtest game;

 private:
  int pictures_ = 0;
};

TEST_F(Tour, ADayInTown) {
  constexpr int kFirstStudent = 1;
  game.Wait(3);
  Picture("title");
  game.Tap("Settings");
  game.Tap("Optimize");
  game.Tap("Resolution");
  game.Tap("Visibility");
  game.Tap("Visibility");
  game.Tap("Shadow\nOFF");
  game.Tap("Close");
  game.StartNewGame();
  game.Tap("Settings");
  game.Tap("System");
  for (const char* option : {"CameraDist", "CameraDist", "CameraDist", "Train", "Civilian"}) {
    game.TapNamed(option);
  }
  game.Tap("Close");

  game.WalkTo(plan::kSpawn.position + Vec3(3, 0, 1));
  game.LookAt(plan::kPlayerHome.Center() + kUp * 2.0f);
  Picture("home");
  Visit("shopping_street", {-24, 0, 3}, {20, 0, -3});

  NpcBehaviour& student = WaitForTownsperson(game, kFirstStudent);
  ArrangeStanding(game, student, {{0, 0, 18}, 180});
  game.WalkTo(Vec3(1.2f, 0, 15));
  game.LookAt({-12, 0, 22});
  TalkTo(game, student, "Praise");
  game.Wait(0.7f);
  Picture("a_kind_word");
  game.Wait(4);
  game.Tap("Missions");
  EXPECT_TRUE(game.Shows("Talk to NPC [○]"));
  Picture("missions");
  game.Tap("Close");

  WaitForEveryone(game);
  Visit("college", {-2, 0, 56}, plan::kCollegeBuilding.Center());
  ArrangePeriod(game, cast::Period::kFirstLesson);
  ArrangeArrivals(game);
  game.WalkTo(Vec3(plan::kClassroomA.east - 3, 0, plan::kClassroomA.south + 3.2f));
  game.LookAt(plan::kClassroomA.Center() + Vec3(-3, 0, 0));
  Picture("a_lesson");
  ArrangePeriod(game, cast::Period::kLunch);
  ArrangeArrivals(game);
  Visit("lunch", {2, 0, 64}, {20, 0, 61});

  Visit("shrine", plan::kShrineSteps.position + Vec3(-1, 0, -7), plan::kShrine.Center());
  game.ArrangeTime(17, 20);
  // The offset is in the horse's own space, so the player ends up beside it whichever way it
  // faces.
  game.WalkTo(game.Nearest("My_Horse02").PointToWorld({-1.1f, 0, 0}));
  game.Press("Action");
  game.Wait(2);
  game.StickTowards(-kForward);
  game.Wait(2.5f);
  Picture("an_evening_ride");
  game.Stick({});
  // The stick is let go and time passes before the second press of the same button, which gets off
  // again, as the next visit is made on foot.
  game.Wait(1.5f);
  game.Press("Action");
  game.Wait(2);
  Visit("park", {90, 0, 0}, plan::kFerrisWheel.position + Vec3(0, 0, -4));

  game.ArrangeTime(21);
  Visit("night", {20, 0, -1}, {-20, 0, 0});
  game.SaveGame(0);
  game.Tap("Settings");
  game.Tap("To title");
  game.Tap("Yes");
  game.WaitForScene(kTitleScene);
  EXPECT_TRUE(game.CanTap("Continue"));
}

}  // namespace
