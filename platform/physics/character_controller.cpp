/*
 * Sweeps an upright capsule along the offset, turns what is left of it along the surfaces it hits,
 * and then sets the feet on any ground that a ray finds.
 */
#include "platform/physics/character_controller.h"

#include "platform/physics/physics.h"

void CharacterController::Move(Vec3 offset) {
  constexpr int kSlides = 3;
  constexpr float kSkin = 0.01f;
  const QueryFilter scenery = QueryFilter(Layer::Default).Ignoring(Owner());
  Vec3 feet = Owner().Position();
  for (int slide = 0; slide < kSlides && offset != Vec3(); ++slide) {
    // The capsule's lowest point is stepHeight above the feet, so a ledge lower than that does not
    // stop the sweep.
    const auto hit =
        Physics::CapsuleCast(feet + kUp * (stepHeight + radius), feet + kUp * (height - radius),
                             radius, offset, Length(offset), scenery);
    const Vec3 free = hit ? Normalized(offset) * std::max(hit->distance - kSkin, 0.0f) : offset;
    feet += free;
    offset = hit ? ProjectOnPlane(offset - free, hit->normal) : Vec3();
  }

  const auto ground = Physics::Raycast({feet + kUp * stepHeight, kDown}, 2 * stepHeight, scenery);
  grounded_ = ground.has_value();
  Owner().SetPosition(ground ? ground->point : feet);
}
