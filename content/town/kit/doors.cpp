/*
 * Builds doors and entrances from a site at the middle of the threshold, with the street towards
 * -Z. Sliding and hinged doors pair a sensor with moving leaves and add themselves to the
 * DoorManager on the root object, which must already be there. The classroom door is not added to
 * it and carries its own clips instead. Entrances and the shut door are shapes without behaviour.
 */
#include "content/town/kit/doors.h"

#include "content/town/kit/shell.h"
#include "foundation/doors/door.h"
#include "platform/animation/clip_player.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"

namespace town {
namespace {

constexpr float kLeafWidth = kDoorWidth / 2;
constexpr Vec3 kSensedSpace{kDoorWidth + 0.6f, 2.4f, 4.4f};

DoorManager& Doors(const Site& site) { return *site.Spots().root->Get<DoorManager>(); }

// The origin is the bottom middle of the leaf. The crosspieces are 0.1 narrower than the leaf and
// the uprights take 0.07 on each side, so they overlap by 0.02 and leave no gap.
Shape LeafFrame(Color color, float kickPlate) {
  return Block({0.07f, kDoorHeight, 0.05f}, color).At({kLeafWidth / 2 - 0.035f, 0, 0}).MirroredX() +
         Block({kLeafWidth - 0.1f, kickPlate, 0.04f}, color) +
         Block({kLeafWidth - 0.1f, 0.14f, 0.04f}, color).At({0, kDoorHeight - 0.14f, 0});
}

Shape LeafPane(Color color) {
  return Panel({kLeafWidth, kDoorHeight}, color).At({0, kDoorHeight / 2, 0});
}

/// A bar to pull by, upright beside the edge where the leaves meet, through to the other side.
Shape Handle(float side, float depth) {
  // `side` is -1 for the left leaf and 1 for the right. Negating it puts the bar near the edge at
  // the doorway's middle, 0.16 in from it.
  return Block({0.04f, 0.7f, depth}, kSilver).At({-side * (kLeafWidth / 2 - 0.16f), 0.75f, 0});
}

/// Leaves have no colliders: one that shuts behind a first visitor must not stop a second.
Object& SlidingLeaf(const Site& doorway, float side, DoorStyle style) {
  // Dark frames and bright handles, so that the leaves stand out from the shop windows beside them.
  const Shape frame = style == DoorStyle::kGlazed
                          ? LeafFrame(kCharcoal, 0.2f) + Handle(side, 0.12f)
                          : LeafFrame(kWood, 0.7f) +
                                Block({0.03f, kDoorHeight, 0.03f}, kWood).Row(5, {0.18f, 0, 0}) +
                                Panel({kLeafWidth, kDoorHeight}, kCream)
                                    .At({0, kDoorHeight / 2, 0})
                                    .TwoSided()
                                    .Glowing() +
                                Handle(side, 0.09f).Painted(kDarkWood);
  Object& leaf = doorway.Prop("Leaf", frame, {side * kLeafWidth / 2, 0, kWallThickness / 2});
  if (style == DoorStyle::kGlazed) doorway.Dress(leaf, LeafPane(kGlass.WithAlpha(0.45f)), kPane);
  // Shut, it still keeps the camera out of the shop.
  Object& pane = leaf.AddChild("Pane");
  pane.SetLayer(Layer::Sightline);
  // With every layer excluded the box pushes nobody, which keeps the rule that leaves never block
  // a visitor. As a child of the leaf it slides away with it.
  pane.Add<BoxCollider>(Vec3(kLeafWidth, kDoorHeight, 0.06f), kUp * (kDoorHeight / 2))
      .excludeLayers = LayerMask::All();
  return leaf;
}

Shape PanelledLeaf(Vec2 size, Color color) {
  return Block({size, 0.06f}, color) +
         Box({0.16f, size.y * 0.6f, 0.08f}, kLamp)
             .Glowing()
             .At({-size.x * 0.2f, size.y * 0.55f, 0}) +
         Box({0.04f, 0.4f, 0.16f}, kGold).At({size.x * 0.38f, 1.05f, 0});
}

// Positions are fractions of the way open: 0 is shut and 1 is open, so (0, 1) opens and (1, 0)
// closes. The names and the shut positions must match the leaves that ClassroomDoor adds. An open
// leaf stops 0.05 short of its width, so a strip of it stays in view.
std::shared_ptr<Clip> SlideClip(float from, float to) {
  constexpr float kSeconds = 0.35f;
  auto clip = std::make_shared<Clip>(kSeconds);
  for (const auto& [name, side] : {std::pair("Left", -1.0f), {"Right", 1.0f}}) {
    const Vec3 shut(side * kLeafWidth / 2, 0, kWallThickness / 2),
        way(side * (kLeafWidth - 0.05f), 0, 0);
    clip->Move(name, EasedKeys({{0, shut + way * from}, {kSeconds, shut + way * to}}));
  }
  return clip;
}

}  // namespace

void SlidingDoor(const Site& doorway, DoorStyle style) {
  Object& sensor = doorway.Trigger("AutoDoor", {}, kSensedSpace);
  AutoDoor& door = sensor.Add<AutoDoor>();
  door.doorCollider = sensor.Add<DoorCollider>();
  door.doorL = SlidingLeaf(doorway, -1, style);
  door.doorR = SlidingLeaf(doorway, 1, style);
  door.openR = true;
  door.openMax = kLeafWidth - 0.05f;
  door.speed = 8;
  Doors(doorway).autoDoors.push_back(door);
}

void Entrance(const Site& doorway, float width, Color frame) {
  // The middle of each upright. For a width of 2 it is 1.12, and as the upright is 0.16 wide its
  // inner face is at 1.04, clear of the opening.
  const float half = width / 2 + 0.12f;
  // The surround stands proud of the wall on the street side.
  doorway.Add(Block({0.16f, kDoorHeight + 0.16f, 0.08f}, frame).At({half, 0, -0.04f}).MirroredX() +
              Block({2 * half + 0.16f, 0.16f, 0.08f}, frame).At({0, kDoorHeight, -0.04f}));
  // A low step with a mat on it, in colours that the pavement never has.
  doorway.Add(Block({2 * half + 0.3f, 0.05f, 1}, kStone).DarkenedBelow().At({0, 0, -0.5f}) +
              Tile({width - 0.2f, 0.8f}, kNavy.Shaded(0.8f)).At({0, 0.053f, -0.5f}) +
              Tile({width - 0.5f, 0.55f}, kTeal.Shaded(0.7f)).At({0, 0.056f, -0.5f}));
}

void ShopEntrance(const Site& doorway, float width, Color frame) {
  Entrance(doorway, width, frame);
  const Picture welcome{"entrance lamp", {160, 36}, [](Drawing& d) {
                          d.Fill(kLamp)
                              .Text("いらっしゃいませ", {80, 12},
                                    {.size = 15, .color = kInk, .bold = true, .maxLength = 150})
                              .Text("WELCOME", {80, 28},
                                    {.size = 15, .color = kInk, .bold = true, .maxLength = 150});
                        }};
  // The surround's front is at z = -0.08, so -0.09 puts the sign just ahead of it.
  doorway.Add(doorway.Print(welcome, {0.9f, 0.2f}).Glowing().At({0, kDoorHeight + 0.3f, -0.09f}),
              kPrinted);
}

void HingedDoor(const Site& doorway, float width, Color color) {
  const Vec3 middle(width / 2, 0, 0);
  // The hinge stands at the doorway's edge, half a width to the side. The leaf's shape and box are
  // moved back by the same half, so the shut door fills the opening but turns about its edge.
  Object& hinge = doorway.Place("Hinge", Vec3(0, 0, kWallThickness / 2) - middle);
  Object& leaf = hinge.AddChild("Door");
  doorway.Dress(leaf, PanelledLeaf({width, kDoorHeight}, color).At(middle));
  leaf.Add<BoxCollider>(Vec3(width, kDoorHeight, 0.1f), middle + kUp * (kDoorHeight / 2));
  leaf.Add<NavPassable>();
  Door& door = leaf.Add<Door>();
  // The sensor hangs from the doorway and not from the leaf, so it stays still while the door
  // swings.
  door.doorCollider =
      doorway.Trigger("DoorSensor", {}, {width + 1, 2.4f, 4.6f}).Add<DoorCollider>();
  door.DoorOpenAngle = -95;
  door.smooth = 6;
  Doors(doorway).doors.push_back(door);
}

void ClassroomDoor(const Site& doorway) {
  Object& sensor = doorway.Trigger("ClassDoor", {}, {kDoorWidth, 2.4f, 3.4f});
  for (const auto& [name, side] : {std::pair("Left", -1.0f), {"Right", 1.0f}}) {
    // The leaves are children of the object that holds the clip player, under the names that
    // SlideClip moves.
    Object& leaf = sensor.AddChild(name, {side * kLeafWidth / 2, 0, kWallThickness / 2});
    doorway.Dress(leaf, LeafFrame(kPaleWood, 1.2f));
    doorway.Dress(leaf, LeafPane(kGlass.WithAlpha(0.4f)), kPane);
  }
  CalssDoor& door = sensor.Add<CalssDoor>();
  door.openName = "Open";
  door.closeName = "Close";
  door.animation = sensor.Add<ClipPlayer>();
  door.animation->AddClip(door.closeName, SlideClip(1, 0));
  door.animation->AddClip(door.openName, SlideClip(0, 1));
}

void ShutDoor(const Site& wall, Color color) {
  // The backing's front is at z = -0.05 and the leaf's at -0.08, so the leaf stands out by 0.03.
  wall.Add(Block({1.25f, 2.3f, 0.1f}, kWhite) +
           PanelledLeaf({1.05f, 2.2f}, color).At({0, 0, -0.05f}));
}

}  // namespace town
