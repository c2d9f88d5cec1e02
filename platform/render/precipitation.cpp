/*
 * Works out each drop afresh from its index and the time, then draws it as falling, as a splash or
 * not at all. Drops fill a box ahead of the camera that wraps round, and FloorUnder tells where
 * each one lands. The only thing kept between frames is its grid of floor heights, so that few
 * drops need a ray.
 */
#include "platform/render/precipitation.h"

#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/interior.h"
#include "platform/render/quads.h"
#include "platform/render/view.h"

namespace {

constexpr Vec3 kVolume{16, 9, 16};  // metres round a point ahead of the camera
constexpr float kAhead = 6;
constexpr float kNearest = 0.7f;
constexpr int kColumnsAcross = 32;
constexpr float kColumnWidth = 0.6f;
constexpr float kStorey = 3;  // floors are looked up anew when the eye has moved this far up
constexpr float kLookFromAbove = 18;
constexpr float kSplashTime = 0.14f;  // seconds
constexpr float kSplashRadius = 0.11f;
constexpr float kEverywhere = 1e4f;

}  // namespace

Sphere Precipitation::Extent() const { return {Owner().Position(), kEverywhere}; }

float Precipitation::FloorUnder(Vec3 point, float eyeHeight) const {
  const glm::ivec3 key =
      glm::floor(Vec3(point.x / kColumnWidth, eyeHeight / kStorey, point.z / kColumnWidth));
  columns_.resize(kColumnsAcross * kColumnsAcross);
  // The mask needs a power of two and also wraps negative cells: -1 goes to 31. The grid spans
  // 19.2 m, more than the 16 m box, so the columns of one view do not push each other out.
  constexpr int kWrap = kColumnsAcross - 1;
  Column& column = columns_[(key.x & kWrap) * kColumnsAcross + (key.z & kWrap)];
  if (column.key == key) return column.floor;

  const Vec3 middle = (Vec3(key) + 0.5f) * Vec3(kColumnWidth, kStorey, kColumnWidth);
  const std::optional<RayHit> hit =
      Physics::Raycast({middle + kUp * kLookFromAbove, kDown}, kLookFromAbove + kVolume.y * 2,
                       LayerMask{Layer::Default, Layer::Roof});
  // With no ground the floor is endlessly low and the drop keeps falling.
  column = {key, hit ? hit->point.y : -kInfinity};
  // An endlessly high floor makes landedFor infinite, so neither drop nor splash is drawn.
  if (Interior::At(middle)) column.floor = kInfinity;
  return column.floor;
}

void Precipitation::AddQuads(const View& view, std::vector<Vertex>& corners) const {
  const Vec3 lowCorner = view.position + view.forward * kAhead - kVolume / 2.0f;
  const bool streaks = dropSize.y > dropSize.x;
  const Vec3 up = streaks ? -Normalized(velocity) : view.up;
  // The same seed on every call gives each drop its own numbers again. All four are drawn before
  // anything can skip the drop, or the later ones would jump about.
  RandomSource random(1);
  for (int i = 0; i < drops; ++i) {
    const Vec3 seed{random.Between(0.0f, 1.0f), random.Between(0.0f, 1.0f),
                    random.Between(0.0f, 1.0f)};
    const float time = Time::Now() * random.Between(0.8f, 1.2f);
    const Vec3 drift = Vec3(std::sin(time + i), 0, std::cos(time * 0.7f + i)) * sway;
    // Wraps a fixed place in the world into the box, so drops do not follow the camera. Along x,
    // with the corner at 10, a drop at 3 shows up at 19, one box width on.
    const Vec3 place =
        lowCorner + glm::mod(seed * kVolume + velocity * time + drift - lowCorner, kVolume);
    const float away = Distance(place, view.position);
    if (away < kNearest || !view.frustum.Touches(place, 1)) continue;

    const float floor = FloorUnder(place, view.position.y);
    // Needs a downward velocity. At -10 m/s, a drop 2 m above the floor gives -0.2, still falling;
    // one 1 m below gives 0.1, landed a tenth of a second ago.
    const float landedFor = (place.y - floor) / velocity.y;
    if (landedFor < 0) {
      const Vec3 across = Normalized(Cross(up, place - view.position));
      const float widening = 1 + away * 0.1f;  // or far ones would fall between the pixels
      AddQuad(corners, place, across * (dropSize.x / 2 * widening),
              up * (dropSize.y / 2 * (streaks ? 1 : widening)), color);
    } else if (splashes && landedFor < kSplashTime) {
      const float age = landedFor / kSplashTime;
      const float radius = kSplashRadius * (0.3f + age);
      // Goes back along the path to the point of landing, then a little up to clear the ground.
      const Vec3 spot = place - velocity * landedFor + kUp * 0.03f;
      AddQuad(corners, spot, kRight * radius, kForward * radius,
              color.WithAlpha(color.a * (1 - age)));
    }
  }
}
