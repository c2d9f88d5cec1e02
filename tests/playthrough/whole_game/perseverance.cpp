/*
 * Turns steps that may fail into steps that are repeated until their goal holds. Persevere is the
 * core: it catches runtime errors from an attempt, frees the player and tries again from another
 * spot. Pursue sets a mission's clear flag as the goal, and Save sets a flag of its own.
 */
#include "foundation/missions/mission_data.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh.h"
#include "tests/playthrough/whole_game/story.h"
#include "tests/support/fighting.h"
#include "tests/support/monkey/way_back.h"

namespace story {
namespace {

/// Until the player stands free, with nothing open and no finger on the screen.
void Disentangle(Playtest& game) {
  game.Stick({});
  game.Release("X");
  if (game.CanTap("Close")) game.Tap("Close");
  if (!IsFreeToWalk() || !StickIsInReach()) FindWayBackToControl(game);
}

}  // namespace

void StepAway(Playtest& game) {
  constexpr float kDistance = 4;
  static RandomSource dice(1);  // not the game's
  const Vec3 here = game.PlayerObject().Position();
  for (int look = 0; look < 30; ++look) {
    const Vec3 way = Euler(0, dice.Between(0.0f, 360.0f), 0) * kForward;
    const std::optional<Vec3> spot = NavMesh::Nearest(here + way * kDistance, 0.5f);
    // Skips spots that are near in a straight line but more than 12 to walk, such as behind a
    // wall. If all 30 looks fail, the player stays where they are.
    if (!spot || NavMesh::FindPath(here, *spot).Length() > 3 * kDistance) continue;
    for (int stride = 0; stride < 20 && Distance(game.PlayerObject().Position(), *spot) > 0.8f;
         ++stride) {
      Advance(game, *spot);
    }
    return game.Wait(0.3f);
  }
}

void Persevere(Playtest& game, std::string_view goal, const std::function<bool()>& done,
               const std::function<void()>& attempt, int mostAttempts) {
  for (int attempts = 0; !done(); ++attempts) {
    // Outside the try, so this failure reaches the caller. With a limit of 3, attempts 0, 1 and 2
    // run and the fourth pass ends here.
    if (attempts == mostAttempts) game.WaitUntil(done, 0, goal);
    try {
      if (attempts > 0) StepAway(game);
      attempt();
      game.WaitUntil(done, 3, goal);
    } catch (const std::runtime_error& setback) {
      const std::string_view why = setback.what();
      // Prints the message up to its first semicolon, or all of it when there is none.
      fmt::print("{:6.0f} s    setback: {}\n", Time::Now(), why.substr(0, why.find(';')));
    }
    Disentangle(game);
  }
}

void Pursue(Playtest& game, Mission mission, const std::function<void()>& attempt,
            int mostAttempts) {
  const MissionData& data = MissionData::Of(mission);
  Persevere(
      game, data.titleEng, [&] { return data.clear; }, attempt, mostAttempts);
  fmt::print("{:6.0f} s  {}\n", Time::Now(), data.titleEng);
}

void Save(Playtest& game, int slot) {
  bool saved = false;
  Persevere(
      game, "a save", [&] { return saved; },
      [&] {
        game.SaveGame(slot);
        // Reached only if SaveGame did not throw, so a failed save is tried again.
        saved = true;
      });
}

}  // namespace story
