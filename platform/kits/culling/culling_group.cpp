/*
 * Judges each sphere once a frame against the camera and reports those whose visibility or
 * distance band differs from the last judgement.
 */
#include "platform/kits/culling/culling_group.h"

#include "platform/render/camera.h"
#include "platform/render/view.h"

void CullingGroup::OnAfterFrame() {
  if (!camera) return;
  const View view = camera->CurrentView();
  for (size_t index = 0; index < spheres.size(); ++index) {
    // Matched inside the loop because a listener to onChange may add or remove spheres. New
    // entries start with band -1, which no judgement yields, so they are always reported.
    known_.resize(spheres.size());
    const Sphere sphere = spheres[index];
    const auto beyond =
        std::ranges::upper_bound(bandLimits, Distance(sphere.center, view.position));
    const Change now{index, view.frustum.Touches(sphere.center, sphere.radius),
                     static_cast<int>(beyond - bandLimits.begin())};
    const Change before = std::exchange(known_[index], now);
    if (now.visible != before.visible || now.band != before.band) onChange.Invoke(now);
  }
}
