/*
 * Walks the tree of every root object and describes the first active one with a broken matrix or,
 * if it is of a kind that belongs in town, a position outside it. StrayAmong does the search and
 * FindStrayObject words the result.
 */
#include "tests/support/monkey/world_check.h"

#include "content/town/town_plan.h"
#include "platform/animation/animator.h"
#include "platform/kits/animal/animal.h"
#include "platform/kits/car/car_controller.h"
#include "platform/scene/world.h"
#include "vehicles/bicycle/road_bike.h"
#include "vehicles/motorbike/bike_controller.h"

namespace {

constexpr float kLeeway = 2;  // metres

bool IsFinite(const Mat4& matrix) {
  // A NaN or infinity in any element survives the additions, and opposite infinities give NaN, so
  // one test covers all sixteen.
  const Vec4 sum = matrix[0] + matrix[1] + matrix[2] + matrix[3];
  return std::isfinite(sum.x + sum.y + sum.z);
}

bool IsInTown(Vec3 position) {
  return plan::kTown.Grown(kLeeway).Contains(position) && position.y < plan::kCeiling + kLeeway &&
         position.y > plan::kWaterLevel - plan::kWaterDepth - kLeeway;
}

bool BelongsInTown(const Object& object) {
  return object.Get<Animator>() || object.Get<Animal>() || object.Get<CarController>() ||
         object.Get<BikeController>() || object.Get<RoadBike>();
}

const Object* StrayAmong(const Object& object) {
  // An inactive object hides its whole branch from the search.
  if (!object.Active()) return nullptr;
  if (!IsFinite(object.Matrix())) return &object;
  // The matrix test above applies to anything active, this one to the listed kinds alone.
  if (!IsInTown(object.Position()) && BelongsInTown(object)) return &object;
  for (const Object* child : object.Children()) {
    if (const Object* stray = StrayAmong(*child)) return stray;
  }
  return nullptr;
}

}  // namespace

std::string FindStrayObject() {
  for (const Object* root : World::Roots()) {
    const Object* stray = StrayAmong(*root);
    if (!stray) continue;
    const Vec3 at = stray->Position();
    return fmt::format("\"{}\" ({}) of \"{}\" is at ({}, {}, {})", stray->Name(), stray->Tag(),
                       root->Name(), at.x, at.y, at.z);
  }
  return "";
}
