#pragma once

#include <vector>

#include "content/clips/language/stance.h"

struct AnimatorLayer;

/// The poses of pose mode, by family and in the order of their numbers.
namespace clips {

std::vector<Stance> FemaleStandPoses();
std::vector<Stance> FemaleSitPoses();
std::vector<Stance> MalePoses();
std::vector<Stance> NetaPoses();
std::vector<Stance> EverydayLifePoses();

/// Adds a state for each pose and dance, named after its family and number.
void AddPoses(AnimatorLayer& layer);

}  // namespace clips
