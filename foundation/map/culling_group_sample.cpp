/*
 * Gives each target a sphere, moves the spheres along every frame, and switches a target when the
 * CullingGroup reports a change for it. bounds and targets share one index, so targets must not
 * shrink after OnStart.
 */
#include "foundation/map/culling_group_sample.h"

#include "platform/render/camera.h"

namespace {

constexpr float kRadius = 1.5f;
// With bands counted from 0, the last one shown ends at the third limit, 10.
constexpr int kLastShownBand = 2;

}  // namespace

void CullingGroupSample::OnStart() {
  bounds.assign(targets.size(), {.radius = kRadius});
  group = Owner().Add<CullingGroup>();
  group->camera = Camera::Main();
  group->bandLimits = {1, 5, 10, 30, 100};
  group->onChange.Bind(this, &CullingGroupSample::OnChange);
}

void CullingGroupSample::OnFrame() {
  for (size_t i = 0; i < bounds.size(); ++i) bounds[i].center = targets.at(i)->Position();
  group->spheres = bounds;
}

void CullingGroupSample::OnDestroyed() { Destroy(group); }

void CullingGroupSample::OnChange(CullingGroup::Change ev) {
  targets.at(ev.index)->SetActive(ev.visible && ev.band <= kLastShownBand);
}
