/*
 * Builds the parked road bike from shapes made in code: a frame with its fittings, two wheels, and
 * a crank with two pedals. The shapes are laid out in the rider's space. BuildBicycle shifts the
 * frame back by RoadBike::kAheadOfRider, so all that hangs under the frame shifts with it, while
 * the collider sits on the root and has to subtract the same amount itself. The wheels, the crank,
 * the ankle points and the grips are then handed to the RoadBike component.
 */
#include "content/clips/measures.h"
#include "content/town/town_plan.h"
#include "content/vehicles/vehicle_parts.h"
#include "content/vehicles/vehicles.h"
#include "platform/physics/physics.h"
#include "platform/render/blob_shadow.h"
#include "vehicles/bicycle/road_bike.h"

using namespace palette;
using namespace vehicle_parts;

namespace {

// In the rider's space.
constexpr float kWheelRadius = 0.32f;
constexpr Vec3 kRearHub{0, kWheelRadius, -0.46f};
constexpr Vec3 kFrontHub{0, kWheelRadius, 0.66f};
constexpr Vec3 kHeadTop{0, 0.86f, 0.48f};
constexpr Vec3 kHeadFoot{0, 0.69f, 0.53f};
constexpr Color kEnamel = kPink;

/// Keeps a pedal flat however the crank turns.
class LevelPedal : public Component {
 public:
  // Undoes the crank's own turn: with the crank at 90 degrees the pedal takes -90, and the two
  // cancel. Only the direct parent is undone, so the pedal still leans with the frame, and it must
  // stay an immediate child of the crank.
  void OnFrame() override { Owner().SetLocalRotation(Inverse(Owner().Parent()->LocalRotation())); }
};

// Modelled lying flat, with the axle along Y, because the spokes fan out round that axis; the last
// turn of 90 degrees about Z brings the axle onto X, across the bicycle.
Shape SpokedWheel() {
  const Shape spoke = shape::Rod({}, {kWheelRadius - 0.04f, 0, 0}, 0.004f, kSilver, 3);
  return (shape::Torus(kWheelRadius - 0.026f, 0.028f, kCharcoal, 20, 6) +
          shape::Torus(kWheelRadius - 0.048f, 0.012f, kWhite, 20, 4) + spoke.Around(12) +
          shape::Cylinder(0.028f, 0.09f, kSilver, 6).At({0, -0.045f, 0}))
      .Turned(Vec3(0, 0, 90));
}

Shape Frame() {
  using namespace measures;
  const auto tube = [](Vec3 from, Vec3 to, float radius = 0.02f) {
    return shape::Rod(from, to, radius, kEnamel);
  };
  const Vec3 side(0.05f, 0, 0);
  const Vec3 seatLug = Lerp(kBicycleCrank, kBicycleSaddle, 0.72f);
  const Shape stays = tube(kRearHub + side, seatLug, 0.011f) +
                      tube(kRearHub + side, kBicycleCrank, 0.012f) +
                      tube(kFrontHub + side, kHeadFoot + side * 0.6f, 0.013f);
  const Shape bar = shape::Tube(shape::Curve({{0, 1, 0.44f}, {0.12f, 1.01f, 0.44f}, kBicycleGrip}),
                                0.012f, kSilver) +
                    shape::Capsule(kBicycleGrip + Vec3(-0.02f, 0, 0.03f),
                                   kBicycleGrip + Vec3(0.04f, 0, -0.06f), 0.018f, kDarkWood);
  // Short at the back, where it would show through a skirt, and broad where the rider sits.
  const Shape saddle = shape::Loft({{{0, -0.01f, -0.085f}, {0.07f, 0.018f}},
                                    {{0, 0, -0.05f}, {0.1f, 0.032f}},
                                    {{0, 0, 0.04f}, {0.045f, 0.028f}},
                                    {{0, 0, 0.14f}, {0.022f, 0.018f}}},
                                   kDarkWood);
  // Only the stays and the bar are mirrored, being modelled on the +X side alone. Tubes on the
  // centre line stay out of that group, or each would be laid twice in the same place.
  return tube(kBicycleCrank, seatLug) + tube(kHeadFoot, kHeadTop, 0.024f) +
         tube(kBicycleCrank, kHeadFoot, 0.024f) +
         shape::Tube(shape::Curve({kHeadTop, {0, 0.6f, 0.2f}, {0, 0.52f, -0.08f}}), 0.018f,
                     kEnamel) +
         (stays + bar).MirroredX() + shape::Rod(kHeadTop, {0, 1, 0.44f}, 0.013f, kSilver) +
         shape::Rod(seatLug, kBicycleSaddle, 0.013f, kSilver) +
         saddle.At(kBicycleSaddle + Vec3(0, -0.05f, 0.09f));
}

Shape Fittings() {
  const auto mudguard = [](Vec3 hub, float from, float to) {
    // Outer edge one way, inner edge back again, so that the points close into one thin band, 0.35
    // to 0.338 from the hub. Running both the same way would make the outline cross itself.
    std::vector<Vec2> outline = shape::Arc({hub.z, hub.y}, kWheelRadius + 0.03f, from, to, 8);
    const std::vector<Vec2> inner = shape::Arc({hub.z, hub.y}, kWheelRadius + 0.018f, to, from, 8);
    outline.insert(outline.end(), inner.begin(), inner.end());
    return shape::ExtrudeSide(outline, 0.085f, kCream);
  };
  const Shape basket = shape::Lathe({{0, 0}, {0.15f, 0}, {0.19f, 0.22f}}, kPaleWood, 8).TwoSided() +
                       shape::Torus(0.19f, 0.013f, kWood, 8, 4).At({0, 0.22f, 0});
  // A broad carrier with a lamp-red reflector, which is what is seen of a bicycle from behind.
  const Shape rack =
      shape::Box({0.2f, 0.02f, 0.32f}, kSilver, 0.006f).At({0, 0.7f, kRearHub.z}) +
      (shape::Rod({0.1f, 0.72f, kRearHub.z - 0.16f}, {0.1f, 0.72f, kRearHub.z + 0.16f}, 0.008f,
                  kSilver, 4) +
       shape::Rod(kRearHub + Vec3(0.06f, 0, 0), {0.09f, 0.7f, -0.6f}, 0.008f, kSilver, 4))
          .MirroredX() +
      shape::Box({0.12f, 0.05f, 0.02f}, kRed, 0.008f).At({0, 0.66f, kRearHub.z - 0.17f}) +
      shape::Box({0.05f, 0.07f, 0.02f}, kRed, 0.008f)
          .Turned(Vec3(-30, 0, 0))
          .At({0, 0.42f, kRearHub.z - kWheelRadius - 0.06f});
  return mudguard(kFrontHub, 55, 190) + mudguard(kRearHub, 15, 185) + rack +
         basket.Scaled({1, 1, 0.75f}).At({0, 0.74f, 0.68f}) +
         shape::Beam(kRearHub + Vec3(0.06f, 0, 0), measures::kBicycleCrank + Vec3(0.06f, 0, 0),
                     {0.015f, 0.08f}, kCream);
}

Object& AddPedal(Object& crank, float side) {
  // Multiplying the whole offset by side flips X and Z together, which puts the left pedal half a
  // turn from the right one, at the end of the second crank arm.
  Object& pedal = AddPart(crank, "Pedal", shape::Box({0.09f, 0.02f, 0.07f}, kCharcoal),
                          Vec3(0.13f, 0, measures::kBicycleCrankRadius) * side);
  pedal.Add<LevelPedal>();
  // What the caller gets is the ankle point, not the pedal. It hangs from the levelled pedal, so
  // it stays above and behind it through the whole turn.
  return pedal.AddChild("Ankle", {0, 0.085f, -0.08f});
}

}  // namespace

void BuildBicycle() {
  Object& object = Object::Create("RoadBike");
  object.SetPose(plan::kHomeBicycle.position, plan::kHomeBicycle.Rotation());
  object.SetLayer(Layer::Object);
  // The 0.1 is the midpoint between the hubs, (-0.46 + 0.66) / 2, so the box is centred on the
  // wheels; a height of 0.9 about 0.45 stands it on the ground.
  object.Add<BoxCollider>(Vec3(0.3f, 0.9f, 1.7f), Vec3(0, 0.45f, 0.1f - RoadBike::kAheadOfRider));
  auto& body = object.Add<RigidBody>();
  body.mass = 120;
  // Parked, it stays where it stands when somebody walks into it, but may still settle.
  body.frozenPosition = {.x = true, .z = true};
  body.frozenRotation = RigidBody::kAllAxes;

  Object& frame = AddPart(object, "Frame", Frame() + Fittings(), {0, 0, -RoadBike::kAheadOfRider});
  frame.Add<BlobShadow>(Vec2(0.6f, 2));
  auto& bicycle = object.Add<RoadBike>();
  bicycle.taiyaF = AddPart(frame, "FrontWheel", SpokedWheel(), kFrontHub).Add<WheelPlay>();
  bicycle.taiyaR = AddPart(frame, "RearWheel", SpokedWheel(), kRearHub).Add<WheelPlay>();

  const Shape arm = shape::Beam({0.08f, 0, 0}, {0.08f, 0, measures::kBicycleCrankRadius},
                                {0.014f, 0.025f}, kSilver);
  const Shape chainring = shape::Rod({0.05f, 0, 0}, {0.072f, 0, 0}, 0.09f, kSilver, 12);
  Object& crank = AddPart(frame, "Crank", arm.Around(2) + chainring, measures::kBicycleCrank);
  bicycle.crank = crank.Add<WheelPlay>();
  bicycle.pedalR = AddPedal(crank, 1);
  bicycle.pedalL = AddPedal(crank, -1);

  const Vec3 wrist = measures::kBicycleGrip + Vec3(0, 0.04f, -0.06f);
  bicycle.handleR = frame.AddChild("RightGrip", wrist);
  bicycle.handleL = frame.AddChild("LeftGrip", wrist * Vec3(-1, 1, 1));
}
