/*
 * Turns the stance lists and the dances into states of one animator layer, named by family and
 * index, such as "Male0", and lets forward input end them.
 */
#include "content/clips/poses/poses.h"

#include "content/clips/moves/moves.h"

namespace clips {

void AddPoses(AnimatorLayer& layer) {
  const auto add = [&](const char* family, int number, ClipPtr clip) {
    // Setting off ends a pose, or the figure would glide about in it.
    layer.Add(family + std::to_string(number), clip)
        .To("None", 0.2f, {Condition::Above("InputVertical", 0.2f)});
  };
  // Renaming a family here renames its states, so whatever selects them by name must change too.
  const std::pair<const char*, std::vector<Stance>> families[] = {
      {"FemaleStand", FemaleStandPoses()},
      {"FemaleSit", FemaleSitPoses()},
      {"Male", MalePoses()},
      {"Neta", NetaPoses()},
      {"EverydayLife", EverydayLifePoses()}};
  for (const auto& [family, stances] : families) {
    for (int number = 0; number < std::ssize(stances); ++number) {
      add(family, number, Breathing(stances[number]));
    }
  }
  for (int number = 0; number < kDanceCount; ++number) add("Dance", number, Dance(number));
}

}  // namespace clips
