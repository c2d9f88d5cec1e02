/*
 * Casts a ray along each frame's step before moving, so a fast bullet does not skip what lies
 * between two positions: at 50 frames a second a step is 0.8 metres.
 */
#include "platform/kits/gunman/gunman_bullet.h"

#include "platform/physics/physics.h"

void GunmanBullet::OnFrame() {
  const Ray flight{Owner().Position(), Owner().Forward()};
  const float step = speed * Time::Delta();
  range -= step;

  const auto hit = Physics::Raycast(flight, step, layers);
  if (hit) {
    hit->Other().SendUp("GetPoint", hit->point);
    hit->Other().SendUp("Damage", damage);
  }
  if (hit || range <= 0) Destroy(Owner());
  Owner().SetPosition(hit ? hit->point : flight.At(step));
}
