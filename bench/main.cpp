/*
 * Runs one named benchmark case and prints its figures. main reads the options, looks the case up
 * in kCases and calls it. Apart from Load, which times its own stages, a case first arranges the
 * town and only then makes a FrameMeter, so that setting up is not measured. The meter is declared
 * after the game, so it goes first and can still unhook itself and print.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bench/frame_meter.h"
#include "content/town/town_plan.h"
#include "foundation/loading/main_object.h"
#include "foundation/records/setup_data.h"
#include "foundation/weather/weather_manager.h"
#include "npc/spawners/police_manager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "tests/support/fighting.h"
#include "tests/support/playtest.h"
#include "tests/support/riding.h"
#include "tests/support/townspeople.h"

namespace {

using enum FrameMeter::Frames;

// Written by --students before a case runs. StartAt and Sim pass it on; Load does not use it.
int students = SetupData::STUDENT_NUM;

/// Each stage ends with its first picture.
void Load() {
  // Started before the game is made, so title_ms includes building it. Lap restarts the watch, and
  // town_ms counts from the title picture.
  Stopwatch stopwatch;
  Playtest game;
  Graphics::DrawAndWait();
  fmt::print("title_ms {:.0f}\n", stopwatch.Lap());
  game.StartNewGame();
  Graphics::DrawAndWait();
  fmt::print("town_ms {:.0f}\n", stopwatch.Lap());
}

/// Whatever the dice have brought so far, it stays so for a minute.
void ArrangeRain(Playtest& game, bool rain) {
  WeatherManager& sky = *Manager<WeatherManager>();
  sky.rain = rain;
  sky.snow = sky.lightning = false;
  sky.weatherCheck = sky.weatherTime = 0;
  WeatherManager::weather = WeatherManager::WEATHER::Init;
  game.Frames(2);
}

void StartAt(Playtest& game, cast::Period period) {
  ArrangeStudentCap(students);
  game.StartNewGame();
  Graphics::DrawAndWait();  // the picture that ends the loading screen
  WaitForEveryone(game);
  ArrangePeriod(game, period);
  ArrangeArrivals(game);
  ArrangeRain(game, false);
}

void Sim() {
  Playtest game;
  ArrangeStudentCap(students);
  game.StartNewGame();
  WaitForEveryone(game);
  ArrangePeriod(game, cast::Period::kHomeroom);
  ArrangeArrivals(game);
  // The evening follows without a second ArrangeArrivals, so the crowd starts it from its homeroom
  // arrangement.
  ArrangePeriod(game, cast::Period::kEvening);
  game.Wait(10);
  const FrameMeter meter(game, kNotDrawn);
  game.Wait(40);
}

/// During the evening stroll the whole college is in the street.
void Street() {
  Playtest game;
  StartAt(game, cast::Period::kStroll);
  game.Wait(10);
  game.ArrangePlayerAt({-36, 0, plan::kCrossStreetZ + plan::kLaneOffset}, 90);
  const FrameMeter meter(game, kDrawn);
  // The walk from x -36 to 24 sets the length of the run, not a fixed wait.
  game.WalkTo(Vec3(24, 0, plan::kCrossStreetZ + plan::kLaneOffset));
}

void Classroom() {
  Playtest game;
  StartAt(game, cast::Period::kFirstLesson);
  game.ArrangePlayerAt({plan::kClassroomA.west + 2.5f, 0, plan::kClassroomA.Center().z}, 90);
  const FrameMeter meter(game, kDrawn);
  game.Wait(10);
}

/// The clock puts shadows out whenever it finds rain. This has both at once, to be on the hard
/// side.
class ShadowsInRain : public Component {
 public:
  void OnAfterFrame() override { Lighting::shadows = true; }
};

/// Lines the street with the officers of a report, since on foot they would never catch a car.
std::vector<Ref<Object>> ArrangeAmbush(Playtest& game) {
  Manager<PoliceManager>()->SpawnPoliceNums();
  game.WaitUntil([] { return !Manager<PoliceManager>()->inReport; }, 10, "the officers");
  const std::vector<Ref<Object>> officers = Object::FindAllWithTag("SpawnPolice");
  Vec3 post{-36, 0, plan::kPavementOffset};
  for (const Ref<Object>& officer : officers) {
    officer->Get<NavAgent>()->Warp(post);
    // Posts change sides at every step: x -36 at +kPavementOffset, -24 at -kPavementOffset, -12 at
    // + again.
    post = {post.x + 12, 0, -post.z};
  }
  Object::FindWithTag("PoliceCar")->SetPose({60, 0, -plan::kLaneOffset}, Euler(0, 270, 0));
  return officers;
}

/// Down the shopping street at lunch time, between the officers and towards their car.
void Chase() {
  constexpr int kFrames = 360;
  constexpr float kPace = 18;  // km/h
  Playtest game;
  ArrangeFighting(5, SetupData().policeCar);
  SetupData::setupData.shadow = true;
  StartAt(game, cast::Period::kLunch);
  // Must follow StartAt, which ends by turning the rain off.
  ArrangeRain(game, true);
  Object::Create("Shadows").Add<ShadowsInRain>();
  Object& car = game.Nearest("Hatchback");
  car.SetPose({-50, 0, plan::kLaneOffset}, Euler(0, 90, 0));
  game.ArrangePlayerAt(car.PointToWorld({3, 0, 0}));
  Board(game, car);
  const std::vector<Ref<Object>> officers = ArrangeAmbush(game);

  const auto shoots = [](const Ref<Object>& officer) {
    return officer && officer->Get<Animator>()->GetBool("Aiming");
  };
  const FrameMeter meter(game, kDrawn);
  int underFire = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    // The target moves with the car, always 8 ahead of it in x, so it is never reached and the car
    // keeps to its lane.
    SteerTowards(game, car, {car.Position().x + 8, 0, plan::kLaneOffset}, kPace);
    game.Frames();
    // Counts the frame once, however many officers aim.
    underFire += std::ranges::any_of(officers, shoots);
  }
  // A third of 360 is 120, so 119 frames fail. The exception also keeps the meter from printing,
  // so no figures come from a run without the fight.
  if (underFire < kFrames / 3) throw std::runtime_error("that was no chase");
  fmt::print("frames_under_fire {}\n", underFire);
}

const std::map<std::string, void (*)()> kCases{
    {"load", Load}, {"sim", Sim}, {"street", Street}, {"classroom", Classroom}, {"chase", Chase}};

}  // namespace

int main(int argc, char** argv) try {
  std::string name;
  CLI::App app("Times the game, off screen, with its default settings at 1280 x 720");
  app.add_option("case", name, "What to time")->required()->check(CLI::IsMember(kCases));
  app.add_option("--students", students, "How many students live in the town")
      ->check(CLI::Range(0, SetupData::STUDENT_NUM));
  app.add_option("--shots", FrameMeter::shotFolder, "Save a picture of each second here");
  // Returns from main on a bad option or --help, so the lookup below only sees a name from kCases.
  CLI11_PARSE(app, argc, argv);
  kCases.at(name)();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "machinaka-bench: {}\n", error.what());
  return EXIT_FAILURE;
}
