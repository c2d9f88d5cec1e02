#include "content/clips/poses/poses.h"

#include "content/clips/moves/moves.h"

namespace clips {

void AddPoses(AnimatorLayer& layer) {
  for (int number = 0; number < kDanceCount; ++number) {
    layer.Add("Dance" + std::to_string(number), Dance(number));
  }
}

}  // namespace clips
