#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bench/frame_meter.h"
#include "content/town/town_plan.h"
#include "platform/render/graphics.h"
#include "tests/support/playtest.h"

namespace {

using enum FrameMeter::Frames;

constexpr float kEveryoneIsInTown = 130;  // seconds after the start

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

void Sim() {
  Playtest game;
  game.StartNewGame();
  game.Wait(kEveryoneIsInTown);
  game.ArrangeTime(16, 30);
  game.Wait(10);
  const FrameMeter meter(game, kNotDrawn);
  game.Wait(30);
}

void Street() {
  Playtest game;
  game.StartNewGame();
  game.Wait(kEveryoneIsInTown);
  game.ArrangeTime(16, 30);
  game.Wait(45);
  game.ArrangePlayerAt({-36, 0, plan::kCrossStreetZ + plan::kLaneOffset}, 90);
  const FrameMeter meter(game, kDrawn);
  game.WalkTo(Vec3(24, 0, plan::kCrossStreetZ + plan::kLaneOffset));
}

const std::map<std::string, void (*)()> kCases{{"load", Load}, {"sim", Sim}, {"street", Street}};

}  // namespace

int main(int argc, char** argv) try {
  std::string name;
  CLI::App app("Times the game, off screen, with its default settings at 1280 x 720");
  app.add_option("case", name, "What to time")->required()->check(CLI::IsMember(kCases));
  CLI11_PARSE(app, argc, argv);
  kCases.at(name)();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "machinaka-bench: {}\n", error.what());
  return EXIT_FAILURE;
}
