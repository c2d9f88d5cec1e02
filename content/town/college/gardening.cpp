/*
 * Builds two outdoor working places, a bed of soil and a brick incinerator, and wires up the
 * gameplay components on them. Both take the same path: fixed shapes go straight onto the site,
 * moving or interactive parts become named objects, and the component is then given references to
 * those objects. Parts that must not show at first, such as the heaps, the fire and the smoke, are
 * switched off through Hidden before they are handed over.
 */
#include "content/town/college/college.h"
#include "content/town/kit/stay_points.h"
#include "content/town/props/motion.h"
#include "content/town/props/plants.h"
#include "foundation/doors/door.h"
#include "foundation/props/incinerator.h"
#include "platform/physics/collider.h"
#include "player/facilities/flower_bed.h"

namespace town {
namespace {

constexpr Vec2 kBed{4.4f, 2.2f};

// Hands back the same object, so that a new one can be switched off and stored in a single
// expression.
Object& Hidden(Object& object) {
  object.SetActive(false);
  return object;
}

}  // namespace

void BuildFlowerBed(const Site& site) {
  // The long strips are 0.4 wider than the bed, which fills the corners beyond the two side strips
  // of 0.2.
  const Shape brick =
      Block({kBed.x + 0.4f, 0.14f, 0.2f}, kBrick).At({0, -0.02f, kBed.y / 2 + 0.1f});
  site.Add(brick.MirroredZ() +
               Block({0.2f, 0.14f, kBed.y}, kBrick).At({kBed.x / 2 + 0.1f, -0.02f, 0}).MirroredX(),
           kPavers);
  Flowers(site.At({0, 0, kBed.y / 2 - 0.2f}), {kBed.x, 0.2f}, 16);
  // What shows when the soil has been dug away.
  site.Add(Tile(kBed, kSoil.Shaded(0.8f)));
  site.Detail(Disc(0.9f, kDarkWood.Shaded(0.6f), 14)
                  .Turned(Vec3(90, 0, 0))
                  .Scaled({2, 1, 0.9f})
                  .At({0, 0.006f, -0.1f}));

  // Digging lowers the bed's origin to y = -1. It starts just above that, so that the soil sinks
  // out of sight while its pad stays under the digger's feet.
  constexpr float kSinking = 0.02f;
  // At rest the origin is at -0.98 and the tile at 0.015, above the dark disc at 0.006. With the
  // origin at -1 the tile lies at -0.005, below the dug ground, while the top of the collider has
  // dropped just from 0.04 to 0.02.
  Object& soil = site.Place("Soil", {0, kSinking - 1, 0});
  site.Dress(soil, Tile(kBed, kSoil).At({0, 0.995f, 0}), kGrit);
  soil.SetLayer(Layer::StayPoint);
  soil.Add<BoxCollider>(Vec3(kBed.x, 0.04f, kBed.y), Vec3(0, 1, 0));
  FlowerBed& bed = soil.Add<FlowerBed>();

  bed.trigger = Hidden(site.Trigger("Hole", {}, {kBed.x, 0.6f, kBed.y}));
  bed.actionFill = bed.trigger->Add<ActionFill>();
  // Heap i goes with grow points 2i and 2i + 1: the middle heap, at x = 0, has numbers 2 and 3.
  for (const float x : {-1.3f, 0.0f, 1.3f}) {
    bed.soil.push_back(
        Hidden(site.Prop("Heap", Dome(0.8f, kSoil, 8).Scaled({1, 0.5f, 1}), {x, 0, -0.1f})));
    for (const float z : {-0.6f, 0.2f})
      bed.growPoint.push_back(site.Place("GrowPoint", {x, 0.04f, z}));
  }
  Object& plant = site.Prop("Plant", Tulip(kRed).Scaled(2).At({0.15f, 0, 0}).Around(3));
  // Copies are as active as their original, so this one is hidden by its parent.
  plant.SetParent(Hidden(site.Place("Seedlings")));
  bed.items.push_back(plant);
}

void BuildIncinerator(const Site& front) {
  constexpr Vec3 kSize{2.6f, 1.9f, 2.4f};
  constexpr float kHatch = 1.3f;
  const auto wall = [&](Vec3 corner, Vec3 opposite) {
    front.Solid(Span(corner, opposite, kBrick).DarkenedBelow(0.7f), kPavers);
  };
  for (const float side : {-1.0f, 1.0f}) {
    wall({side * (kSize.x / 2 - 0.2f), 0, 0.2f}, {side * kSize.x / 2, kSize.y, kSize.z});
    wall({side * kHatch / 2, 0, 0}, {side * kSize.x / 2, kSize.y, 0.2f});
  }
  wall({-kHatch / 2, 0, 0}, {kHatch / 2, 0.6f, 0.2f});
  wall({0.2f - kSize.x / 2, 0, kSize.z - 0.2f}, {kSize.x / 2 - 0.2f, kSize.y, kSize.z});
  front.Solid(Block({kSize.x + 0.2f, 0.2f, kSize.z + 0.2f}, kSlate).At({0, kSize.y, kSize.z / 2}));
  front.Add(Cylinder(0.25f, 2.6f, kStone, 8).At({0, 2.1f, 1.7f}) +
            Cone(0.45f, 0, 0.3f, kSlate, 8).At({0, 4.85f, 1.7f}));
  front.Board({"焼却炉"}, {-0.98f, 1.3f, 0}, {0.3f, 0.8f}, 0.02f);

  Object& mouth = front.Trigger("Incinerator", {-0.2f, 0, -0.7f}, {1.2f, 1.8f, 1.2f});
  Incinerator& incinerator = mouth.Add<Incinerator>();
  incinerator.point = front.Place("Grate", {0, 0.1f, kSize.z / 2}, 90);
  incinerator.fire = Hidden(front.Place("Fire", {0, 0.5f, 0.9f}));
  Flames(*incinerator.fire);
  incinerator.smoke = Hidden(front.Place("Smoke", {0, 4.8f, 1.7f}));
  Steam(*incinerator.smoke, 3, kStone);

  // The panel begins at x = 0 of its own object, so a turn about that origin swings it by its
  // edge. It rests on the sill at 0.6 and, being 1.3 high, meets the roof slab at 1.9.
  Object& hatch = front.Place("Hinge", {-kHatch / 2, 0.6f, -0.04f}).AddChild("Hatch");
  front.Dress(hatch, Span({0, 0, -0.03f}, {kHatch, 1.3f, 0.03f}, kCharcoal) +
                         Box({0.06f, 0.3f, 0.14f}, kSilver).At({1.15f, 0.65f, 0}));
  Door& door = hatch.Add<Door>();
  door.doorCollider = mouth.Add<DoorCollider>();
  door.DoorOpenAngle = 130;
  door.smooth = 4;
  // The root must carry a DoorManager before this runs, as the result of Get is used at once.
  front.Spots().root->Get<DoorManager>()->doors.push_back(door);

  const Site post = front.At({2.6f, 0, 0});
  post.Solid(Block({0.1f, 1.1f, 0.1f}, kSlate) +
             Block({0.3f, 0.36f, 0.16f}, kYellow, 0.02f).At({0, 1.1f, 0}) +
             Sphere(0.07f, kRed, 6).At({0, 1.28f, -0.08f}));
  post.Trigger("IncineratorSwitch", {0, 0, -0.5f}, {0.9f, 1.8f, 1})
      .Add<IncineratorSwitch>()
      .incinerator = incinerator;
}

}  // namespace town
