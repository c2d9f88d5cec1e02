/*
 * Looks into the town's furnished rooms, checking what they cost to draw and how they fill with
 * people, and saves pictures for a person to look at. Both tests find a room by asking for the
 * interior one metre above the centre of its lot, and place the player and the cameras in the
 * lot's own space, where z runs from the front to the back. The first walks the whole table of
 * rooms, and the second visits the eateries and then a stall. The townspeople have to be in place
 * before either starts to measure.
 */
#include <gtest/gtest.h>

#include "content/town/town_plan.h"
#include "platform/render/interior.h"
#include "platform/render/renderer.h"
#include "player/facilities/stay_point.h"
#include "tests/support/playtest.h"
#include "tests/support/studio.h"
#include "tests/support/townspeople.h"

namespace {

// The name labels a failure and also names the saved pictures, so two rows with the same name
// would share their picture names.
constexpr std::pair<const char*, plan::Lot> kRooms[] = {
    {"PlayerHome", plan::kPlayerHome}, {"ConvenienceStore", plan::kConvenienceStore},
    {"DrugStore", plan::kDrugStore},   {"HairSalon", plan::kHairSalon},
    {"BurgerShop", plan::kBurgerShop}, {"Cafe", plan::kCafe},
    {"Boutique", plan::kBoutique},     {"SushiBar", plan::kSushiBar},
    {"Diner", plan::kDiner},           {"RamenBar", plan::kRamenBar},
    {"PoliceBox", plan::kPoliceBox},
};

size_t TrianglesOf(const Object& room) {
  size_t triangles = 0;
  for (const Ref<MeshRenderer>& renderer : room.GetAllInChildren<MeshRenderer>()) {
    // Three indices make a triangle, so a mesh of 36 indices adds 12. A mesh shared by several
    // renderers counts once for each, as it is drawn that often.
    triangles += renderer->SharedMesh()->indices.size() / 3;
  }
  return triangles;
}

// Both points are in the lot's own space, so the same numbers frame a room whichever way its
// building faces.
Texture View(const plan::Lot& lot, Vec3 from, Vec3 at) {
  return PictureFrom(lot.ToWorld(from), lot.ToWorld(at), {800, 450}, 60);
}

TEST(Interiors, EveryRoomIsLightToDraw) {
  Playtest game;
  // The cap is set before the new game starts, so that it already holds when the town begins to
  // fill.
  ArrangeStudentCap(0);
  game.StartNewGame();
  WaitForTownsperson(game, 70);
  for (const auto& [name, lot] : kRooms) {
    // Dereferenced without a check, so a lot may join the table only if it has an interior at this
    // point.
    const Interior& room = *Interior::At(lot.Center() + kUp);
    EXPECT_LT(TrianglesOf(room.Owner()), 12000u) << name;
    // Turns her by 7 degrees for each metre that the door is off the middle: with doorX at 3 her
    // yaw is 21 degrees less than the lot's.
    game.ArrangePlayerAt(lot.ToWorld({lot.doorX, 0, 2.3f}), lot.front.yaw - lot.doorX * 7);
    game.Wait(0.5f);
    game.Shot(name);
    // Two views go from the front to either side, one faces the back wall from 5.5 m away, and the
    // last looks back towards the front.
    SaveContactSheet(std::vector{View(lot, {0, 2.3f, 0.8f}, {-4, 0.9f, 6}),
                                 View(lot, {0, 2.3f, 0.8f}, {4, 0.9f, 6}),
                                 View(lot, {1, 1.7f, lot.size.z - 5.5f}, {0, 1.4f, lot.size.z}),
                                 View(lot, {0, 2.3f, 5.8f}, {0, 1, 0})},
                     fmt::format("{}_round", name), 2);
  }
}

TEST(Interiors, TheEateriesFillUpInTheEveningAndKeepASeatForThePlayer) {
  Playtest game;
  game.StartNewGame();
  WaitForEveryone(game);
  ArrangePeriod(game, cast::Period::kEvening);
  ArrangeArrivals(game);
  std::vector<Texture> views;
  for (const plan::Lot& lot :
       {plan::kBurgerShop, plan::kCafe, plan::kSushiBar, plan::kDiner, plan::kRamenBar}) {
    game.ArrangePlayerAt(lot.ToWorld({lot.doorX, 0, 0.6f}), lot.front.yaw);
    game.Wait(2);
    const Interior& room = *Interior::At(lot.Center() + kUp);
    int taken = 0, vacant = 0;
    for (const Ref<StayPoint>& seat : Object::Find("Town")->GetAllInChildren<StayPoint>()) {
      const Object& place = seat->Owner();
      // The seats come from the whole town, so those outside this room are dropped by distance,
      // and stay points that are not seats by the end of their name.
      if (room.DistanceTo(place.Position()) > 0 || !place.Name().ends_with("Seat")) continue;
      // The conditional yields the counter itself, not a copy, so the increment lands in whichever
      // of the two was chosen.
      ++(seat->stay ? taken : vacant);
      // The sitter is looked up only for a taken seat. Being within 0.1 m shows that the seat is
      // filled by someone really there and not just reserved.
      if (seat->stay) EXPECT_LT(Distance(seat->nb->Owner().Position(), place.Position()), 0.1f);
    }
    EXPECT_GT(taken, 0) << room.Owner().Name();
    EXPECT_GT(vacant, 0) << room.Owner().Name();
    // The target changes sides with the door: a door left of the middle has the camera look to x =
    // 2, any other to x = -3.5.
    views.push_back(View(lot, {-1.6f, 1.7f, 6.4f}, {lot.doorX < 0 ? 2.0f : -3.5f, 0.7f, 3}));
  }
  const plan::Lot& stall = plan::kTakoyakiStall;
  game.ArrangePlayerAt(stall.ToWorld({0, 0, -3}), stall.front.yaw);
  // The stick stays tilted while the text is awaited, so she walks up from 3 m away until the
  // stall offers its goods.
  game.Stick({0, 0.5f});
  game.WaitForText("(Action)Buy", 4);
  views.push_back(View(stall, {-2, 1.6f, -3.2f}, {0, 1.4f, 1}));
  SaveContactSheet(views, "evening", 2);
}

}  // namespace
