#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bench/frame_meter.h"
#include "content/town/town_plan.h"
#include "foundation/records/setup_data.h"
#include "platform/render/graphics.h"
#include "tests/support/playtest.h"
#include "tests/support/townspeople.h"

namespace {

using enum FrameMeter::Frames;

int students = SetupData::STUDENT_NUM;

/// Each stage ends with its first picture.
void Load() {
  Stopwatch stopwatch;
  Playtest game;
  Graphics::DrawAndWait();
  fmt::print("title_ms {:.0f}\n", stopwatch.Lap());
  game.StartNewGame();
  Graphics::DrawAndWait();
  fmt::print("town_ms {:.0f}\n", stopwatch.Lap());
}

void StartWithEveryone(Playtest& game) {
  ArrangeStudentCap(students);
  game.StartNewGame();
  WaitForEveryone(game);
}

void Sim() {
  Playtest game;
  StartWithEveryone(game);
  ArrangePeriod(game, cast::Period::kHomeroom);
  ArrangeArrivals(game);
  ArrangePeriod(game, cast::Period::kEvening);
  game.Wait(10);
  const FrameMeter meter(game, kNotDrawn);
  game.Wait(40);
}

/// During the evening stroll the whole college is in the street.
void Street() {
  Playtest game;
  StartWithEveryone(game);
  ArrangePeriod(game, cast::Period::kStroll);
  ArrangeArrivals(game);
  game.Wait(10);
  game.ArrangePlayerAt({-36, 0, plan::kCrossStreetZ + plan::kLaneOffset}, 90);
  const FrameMeter meter(game, kDrawn);
  game.WalkTo(Vec3(24, 0, plan::kCrossStreetZ + plan::kLaneOffset));
}

void Classroom() {
  Playtest game;
  StartWithEveryone(game);
  ArrangePeriod(game, cast::Period::kFirstLesson);
  ArrangeArrivals(game);
  game.ArrangePlayerAt({plan::kClassroomA.west + 2.5f, 0, plan::kClassroomA.Center().z}, 90);
  const FrameMeter meter(game, kDrawn);
  game.Wait(10);
}

const std::map<std::string, void (*)()> kCases{
    {"load", Load}, {"sim", Sim}, {"street", Street}, {"classroom", Classroom}};

}  // namespace

int main(int argc, char** argv) try {
  std::string name;
  CLI::App app("Times the game, off screen, with its default settings at 1280 x 720");
  app.add_option("case", name, "What to time")->required()->check(CLI::IsMember(kCases));
  app.add_option("--students", students, "How many students live in the town")
      ->check(CLI::Range(0, SetupData::STUDENT_NUM));
  app.add_option("--shots", FrameMeter::shotFolder, "Save a picture of each second here");
  CLI11_PARSE(app, argc, argv);
  kCases.at(name)();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "machinaka-bench: {}\n", error.what());
  return EXIT_FAILURE;
}
