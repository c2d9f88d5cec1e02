/*
 * Fits out a sushi bar round a counter island with a running belt. The order of building matters:
 * the making point needs the object that BuildBelt returns, and each customer's place needs the
 * finished list of toppings. That object is the shared state, since the side dishes are its
 * children and the components for the view, the speed and the making all refer to it. Track
 * supplies the rounded outline for the island, the belt and its waypoints, so they stay
 * concentric.
 */
#include "content/clips/measures.h"
#include "content/items/item_shapes.h"
#include "content/items/items.h"
#include "content/scenes/scenes.h"
#include "content/town/interiors/fittings.h"
#include "content/town/kit/facade.h"
#include "content/town/kit/facilities.h"
#include "content/town/props/plants.h"
#include "foundation/loading/player_load.h"
#include "foundation/records/item_data.h"
#include "platform/kits/conveyor/conveyor.h"
#include "platform/physics/physics.h"
#include "player/actions/action_handler.h"
#include "player/items/item.h"
#include "player/sushi/sushi_counter.h"
#include "player/sushi/sushi_receiver.h"

namespace town {
namespace {

using measures::kDeskEdge;
using measures::kDeskHeight;

// The island is two straights along X between half circles. Radii are from its middle line.
constexpr float kHalfStraight = 2.5f;
constexpr float kIslandRadius = 1.15f;
// The line that dishes travel on, 0.53 inside the counter's edge. The waypoints, side dishes,
// customers' triggers and making position are all derived from it.
constexpr float kBeltRadius = 0.62f;
constexpr float kBeltHeight = kDeskHeight + 0.14f;

struct Topping {
  const char* name;
  const char* nameEng;
  int price;
};

// The index is the kind passed to goods::SushiDish, so both must keep the same order. If
// kSushiKinds grew, the added entries would have null names.
constexpr Topping kToppings[goods::kSushiKinds] = {
    {"まぐろ", "Tuna", 200}, {"サーモン", "Salmon", 180}, {"たまご", "Egg", 100},
    {"えび", "Prawn", 150},  {"いか", "Squid", 120},      {"かっぱ巻き", "Cucumber roll", 100},
};

/// Shows the belt's speed control to a player who stands at the making point.
class BeltControl : public Component {
 public:
  Ref<SushiBeltHandler> belt;
  Ref<Slider> slider;

  void OnFrame() override {
    // The check for a loaded player comes first, so that the action handler is not asked for
    // without one.
    const bool here = PlayerLoad::player && Player<ActionHandler>()->col == Owner();
    belt->speedControlPanel->SetActive(here);
    if (!here) return;
    // Each frame, so that a dish which has just been made runs with the others.
    belt->speed = Lerp(0.15f, 1.15f, slider->Value());
    belt->OnChangeSpeed();
  }
};

/// An (x, z) outline round the island's middle line.
std::vector<Vec2> Track(float radius) {
  // The straights are not listed. The step from one arc to the next makes the first, and the step
  // from the last point back to the first makes the second, so whatever uses the outline has to
  // close it.
  std::vector<Vec2> outline = Arc({kHalfStraight, 0}, radius, -90, 90, 8);
  for (const Vec2 point : Arc({-kHalfStraight, 0}, radius, 90, 270, 8)) outline.push_back(point);
  return outline;
}

Shape Tier(float radius, float from, float to, Color color) {
  return ExtrudeUp(Track(radius), to - from, color).At({0, from, 0});
}

void BuildIsland(const Site& middle) {
  // The body's radius is 0.85 under a top of 1.15, which leaves 0.3 for knees. The wine tier
  // reaches 0.80, the belt from BuildBelt 0.76, and the pale middle 0.45, so the belt shows as a
  // ring from 0.45 to 0.76. Small steps in height keep the tops out of one plane, where they would
  // flicker.
  middle.Add(Tier(kIslandRadius - 0.3f, 0, kDeskHeight, kDarkWood).DarkenedBelow() +
             Tier(kIslandRadius, kDeskHeight - 0.06f, kDeskHeight, kPaleWood) +
             Tier(kBeltRadius + 0.18f, kDeskHeight, kBeltHeight - 0.01f, kWine) +
             Tier(kBeltRadius - 0.17f, kDeskHeight, kBeltHeight + 0.03f, kPaleWood) +
             Tier(kBeltRadius - 0.24f, kDeskHeight, kBeltHeight + 0.035f, kLeaf));
  middle.Hull(Tier(kIslandRadius - 0.05f, 0, kDeskHeight, kWhite));
  middle.Shade(Track(kIslandRadius - 0.3f), 0.5f);

  const Site garden = middle.At({0, kBeltHeight + 0.035f, 0});
  const Shape bonsai =
      Block({0.34f, 0.08f, 0.22f}, kNavy) +
      Tube({{0, 0, 0}, {0.06f, 0.18f, 0}, {-0.03f, 0.32f, 0}}, 0.02f, kDarkWood, 4) +
      Dome(0.16f, kPine, 6).Scaled({1, 0.6f, 1}).At({-0.05f, 0.3f, 0}) +
      Dome(0.11f, kPine, 6).Scaled({1, 0.6f, 1}).At({0.15f, 0.19f, 0});
  // MirroredX keeps the original beside its reflection, so a bonsai stands at both x = 1.9 and x =
  // -1.9.
  garden.Add(bonsai.At({1.9f, 0, 0}).MirroredX() + LuckyCat().At({0.9f, 0, 0}) +
             Cone(0.06f, 0.1f, 0.16f, kSky, 8).At({-0.9f, 0, 0}));
  garden.Blade({"本日のおすすめ", kWhite, kRed}, {0, 0.14f, 0}, {0.95f, 0.22f}, 0.03f);
}

/// What goes round besides the player's sushi: tea and sweets, which no customer asks for.
void AddSideDishes(const Site& middle, Object& dishes) {
  const Shape plate = goods::Plate(0.11f, kWhite);
  const Shape sides[] = {
      plate + Cup(kGreen).Scaled(1.3f),
      plate + Cone(0.07f, 0.05f, 0.07f, kYellow, 8) + Cylinder(0.05f, 0.085f, kRust, 8),
      plate + Sphere(0.035f, kSakura, 5).At({0, 0.04f, 0}).Row(3, {0.06f, 0, 0}),
      plate + Cone(0.04f, 0.075f, 0.07f, kWine, 8) + Cylinder(0.065f, 0.072f, kSand, 8)};
  constexpr int kPerSide = 6;
  for (int i = 0; i < 2 * kPerSide; ++i) {
    // Dishes 0 to 5 stand at x = -2.5, -1.5 and so on to 2.5, and 6 to 11 repeat this on the other
    // straight. The float divisor keeps the fractions.
    const float along = Lerp(-kHalfStraight, kHalfStraight, i % kPerSide / (kPerSide - 1.0f));
    Object& dish =
        dishes.AddChild("SideDish", {along, 0, i < kPerSide ? kBeltRadius : -kBeltRadius});
    // Six places do not divide evenly by four kinds, so dish 0 shows kind 0 while dish 6,
    // opposite, shows kind 2.
    middle.Dress(dish, sides[i % std::size(sides)]);
    dish.Add<ConveyorAgent>();
    dish.Add<ConveyorFollower>();
  }
}

/// Gives the object that dishes run under.
Object& BuildBelt(const Site& middle) {
  Object& dishes = middle.Place("SushiDishes", {0, kBeltHeight, 0});
  auto& belt = dishes.Add<ConveyorBelt>();
  for (const Vec2 point : Track(kBeltRadius)) belt.waypoints.emplace_back(point.x, 0, point.y);
  AddSideDishes(middle, dishes);

  // Twenty gaps of 0.25 span the 5 metres of a straight, and the mirrored copy marks the other
  // one.
  const Shape joints = Tile({0.015f, 0.28f}, kSlate)
                           .At({0, kBeltHeight + 0.002f, kBeltRadius})
                           .Row(21, {kHalfStraight / 10, 0, 0})
                           .MirroredZ();
  middle.Prop("SushiBelt", Tier(kBeltRadius + 0.14f, kDeskHeight, kBeltHeight, kSilver) + joints)
      .Add<SushiViewHandler>()
      .shushi = dishes;
  return dishes;
}

/// A dish that gives a copy of itself to whoever picks it up.
Object& AddTopping(const Site& wall, int kind) {
  // `kind` is not checked, so it must lie from 0 to kSushiKinds - 1.
  const Topping& topping = kToppings[kind];
  const auto row = std::make_shared<ItemData>(
      topping.nameEng, topping.name, topping.price, ItemData::ItemCategory::OBJECT,
      ItemData::ItemType::OBJECT, ItemData::HandType::ONE_HAND, ItemData::MotionType::DEFAULT);
  row->itemNameEng = topping.nameEng;

  const Site top = Cupboards(wall, 1.3f, kNavy, kPaleWood, 0.55f);
  top.Add(Block({0.8f, 0.03f, 0.42f}, kWhite) + Tile({0.7f, 0.34f}, kLeaf).At({0, 0.032f, 0}) +
          goods::SushiDish(kind).Scaled(2.2f).At({0, 0.032f, 0.06f}));
  wall.Board({topping.name, kPaleWood, kInk}, {0, 1.6f, 0}, {0.9f, 0.3f}, 0.03f);
  wall.Show(Sign{topping.nameEng, kNavy, kWhite}, {0, 1.3f, -0.02f}, {0.9f, 0.2f});

  Object& dish = top.Place(fmt::format("Dish_sushi_{}", topping.nameEng), {0.26f, 0.035f, -0.12f});
  Item& item = FitAsItem(dish, goods::SushiDish(kind), row);
  item.picupDuplicate = true;
  item.rg->SetKinematic(true);
  // Both are present but off, as this dish has to stay on its cupboard. The side dishes get the
  // same pair running.
  AddDisabled<ConveyorAgent>(dish);
  AddDisabled<ConveyorFollower>(dish);
  return dish;
}

void AddCustomersPlace(const Premises& shop, const Site& sitter,
                       const std::vector<Ref<Object>>& toppings) {
  sitter.Add(Stool(kNavy) + Cup(kGreen).At({0.28f, kDeskHeight, 0.42f}) +
             Cruet().Yawed(90).At({-0.4f, kDeskHeight, 0.52f}));
  // The seat's room is 1.24 wide and the places are 1.35 apart, so neighbours do not overlap.
  Object& seat = AddStayPoint(sitter, "SushiSeat", {Stay::IsSit}, "StayPoint",
                              kSeatRoom.Left(-0.62f).Right(0.62f).Ahead(kDeskEdge));
  SolidSeat(sitter, seat);
  shop.Spots().seats.push_back(seat);

  // The island's middle line is kDeskEdge + 1.15 ahead of the sitter. Taking off the belt's 0.62
  // puts the box right on the line of the dishes.
  Object& stretch = sitter.Trigger(
      "SushiTrigger", {0, kBeltHeight, kDeskEdge + kIslandRadius - kBeltRadius}, Vec3(0.25f));
  auto& trigger = stretch.Add<SushiTrigger>();
  trigger.boxCollider = stretch.Get<BoxCollider>();
  // Starts off, so passing dishes do not set off the trigger until its box is enabled.
  trigger.boxCollider->SetEnabled(false);
  auto& place = seat.Add<SushiReceiver>();
  place.item = toppings;
  place.sushiTrigger = trigger;
  // The receiver and the trigger refer to each other, so both must exist before they are linked.
  trigger.sushiReceiver = {place};
}

void AddSpeedControl(Object& point, Object& dishes) {
  Object& screen = theme::AddScreen("BeltSpeed", theme::Order::kHud);
  Object& panel = theme::AddCard(screen, "Panel", theme::At(theme::kLeftSide, {12, 20}, {170, 66}));
  theme::AddText(panel, "Caption", {"ベルトの速さ", "Belt speed"}, theme::TopBand(6, 22));
  // This has to sit on the point itself, because OnFrame compares what the player is at with its
  // own owner.
  auto& control = point.Add<BeltControl>();
  control.slider = theme::AddSlider(panel, "BeltSlider", theme::BottomBand(6, 30, 14));
  // With 0.2 on the slider the belt's speed is 0.15 + 0.2 * (1.15 - 0.15) = 0.35.
  control.slider->SetValue(0.2f);
  control.belt = point.Add<SushiBeltHandler>();
  control.belt->sushiParent = dishes;
  control.belt->speedControlPanel = screen;
  // Hidden until a player arrives. BeltControl sits on the point and not on this screen, so it
  // goes on running and can show it again.
  screen.SetActive(false);
}

/// `chef` faces the end of the island.
void AddMakingPoint(const Site& chef, Object& dishes) {
  // A slatted duckboard, flat and square, which nobody takes for a seat.
  chef.Add(Block({0.12f, 0.02f, 0.8f}, kPaleWood, 0.005f).Row(7, {0.16f, 0, 0}) +
           Tile({1.1f, 0.8f}, kDarkWood).At({0, 0.004f, 0}));
  chef.Add((Block({0.45f, 0.04f, 0.24f}, kCream) +
            (Cone(0.12f, 0.14f, 0.1f, kWood, 8) + Dome(0.12f, kWhite, 8).At({0, 0.05f, 0}))
                .At({0.42f, 0, 0.12f}))
               .At({0, kDeskHeight, 0.66f}));
  chef.Show(Sign{"にぎり体験", kRed, kWhite}, {0, 0.5f, 0.52f}, {0.8f, 0.24f});

  Object& point = chef.Trigger("SushiActionPoint", {}, {0.9f, 1.6f, 0.6f});
  auto& counter = point.Add<SushiAction>();
  counter.sushiParent = dishes;
  // At x = 2.5 + 0.62 = 3.12, the belt's outermost point on the chef's side. A height of 0 is the
  // belt's surface, where the parent lies.
  counter.sushiMakePosition = dishes.AddChild("MakePosition", {kHalfStraight + kBeltRadius, 0, 0});
  AddSpeedControl(point, dishes);
}

void FishTank(const Site& wall) {
  const Site top = Cupboards(wall, 2, kDarkWood, kInk, 0.55f);
  const Shape fish = Polygon({{-0.12f, 0},
                              {-0.03f, 0.055f},
                              {0.07f, 0.01f},
                              {0.13f, 0.05f},
                              {0.13f, -0.05f},
                              {0.07f, -0.01f},
                              {-0.03f, -0.055f}},
                             kOrange);
  // The tank's front is at z = -0.24, and the flat fish and weeds lie at -0.245, just before it.
  top.Add(Block({1.9f, 0.75f, 0.48f}, kWater).DarkenedBelow(0.7f).Glowing() +
          Block({1.94f, 0.06f, 0.52f}, kInk).At({0, 0.75f, 0}) +
          (fish.Row(3, {0.55f, 0.09f, 0}).At({0, 0.5f, 0}) +
           fish.Painted(kWhite).Row(2, {0.7f, -0.06f, 0}).At({0.1f, 0.27f, 0}) +
           Polygon({{-0.05f, 0}, {0.05f, 0}, {0.02f, 0.3f}}, kLeaf).Row(5, {0.4f, 0, 0}))
              .At({0, 0, -0.245f}));
}

}  // namespace

void FurnishSushiBar(const Premises& shop) {
  using enum Poster::Motif;
  CeilingBeams(shop.floor, shop.size);
  ShopCounter(shop, kPaleWood, kCream, -2.6f, kPlanks)
      .Add(Sample("RiceBallMeal", 0.4f).At({-1.6f, 0, 0}));
  Cupboards(shop.Back(0), 6, kNavy, kPaleWood);
  JarShelf(shop.Back(0), 5, 1.45f, {kPine, kNavy, kDarkWood});
  WallMenu(shop.Back(0), shop.name, kNavy, kWhite, 2.45f);
  MenuSlips(shop.Back(3.2f), {"大とろ", "うに", "いくら", "あなご", "ほたて", "たい"}, 2.45f);
  FishTank(shop.Back(-4.9f));
  Hang(shop.Left(5.4f), {kWaves, "大漁", kCream, kBlue}, 2, 1.5f);
  Hang(shop.Left(7.4f), {kMountain, "産地直送", kGlass, kNavy});
  PottedPlant(shop.At(-5.8f, 0.8f));
  // The bench gets a list that ends with this function, so its places stay out of shop.Spots(),
  // where the customers' seats go.
  TownSpots::Spots waiting;
  Bench(shop.At(-5.85f, 3, 90), waiting, {Stay::IsSit}, kVermilion);
  Hang(shop.Left(3), {kSunrise, "一皿100円〜", kWhite, kRed});

  const Site island = shop.At(0, 4.6f);
  BuildIsland(island);
  Object& dishes = BuildBelt(island);
  AddMakingPoint(island.At({kHalfStraight + kIslandRadius + 0.5f, 0, 0}, 270), dishes);
  std::vector<Ref<Object>> toppings;
  toppings.reserve(goods::kSushiKinds);
  for (int kind = 0; kind < goods::kSushiKinds; ++kind) {
    toppings.push_back(AddTopping(shop.Right(1.3f + 1.33f * kind), kind));
  }
  shop.Right(4.6f).Board({"ネタを取ってベルトへどうぞ", kWhite, kNavy}, {0, 2.35f, 0},
                         {4.4f, 0.5f});

  // The row runs from 1.7 to -2.35 and not evenly about 0, which leaves more room at the end where
  // the chef stands.
  for (const float x : {1.7f, 0.35f, -1.0f, -2.35f}) {
    for (const float side : {-1.0f, 1.0f}) {
      // A sitter looks along +Z, so side -1 needs no turn and side 1 needs half a turn to face the
      // island.
      AddCustomersPlace(shop,
                        island.At({x, 0, side * (kIslandRadius + kDeskEdge)}, side < 0 ? 0 : 180),
                        toppings);
    }
  }
  for (const float x : {-2.2f, 0.0f, 2.2f}) Lantern(shop.Ceiling(x, 4.6f), kLamp);
  TableForTwo(shop, shop.At(-5.6f, 6.4f), {Chair(kNavy, kWood), kPaleWood, kDarkWood, Cruet()});
}

}  // namespace town
