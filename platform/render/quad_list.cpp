/*
 * Collects quads and counts neighbours with equal texture, space and clip into one batch. Only the
 * last batch can grow, which keeps the drawing order.
 */
#include "platform/render/quad_list.h"

void QuadList::Add(const std::shared_ptr<const Texture>& texture,
                   const std::array<Corner, 4>& corners) {
  const bool continues = !batches_.empty() && batches_.back().texture == texture &&
                         batches_.back().space == space_ && batches_.back().clip == clip_;
  if (!continues) batches_.push_back({texture, space_, clip_});
  ++batches_.back().quadCount;
  corners_.insert(corners_.end(), corners.begin(), corners.end());
}

void QuadList::Clear() {
  corners_.clear();
  batches_.clear();
  // Space and clip would otherwise carry over into the next round.
  space_ = Space::kScreen;
  clip_.reset();
}
