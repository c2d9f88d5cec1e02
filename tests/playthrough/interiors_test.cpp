#include <gtest/gtest.h>

#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/render/interior.h"
#include "platform/render/renderer.h"
#include "player/facilities/stay_point.h"
#include "tests/support/playtest.h"
#include "tests/support/townspeople.h"

namespace {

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
    triangles += renderer->SharedMesh()->indices.size() / 3;
  }
  return triangles;
}

TEST(Interiors, EveryRoomIsLightToDrawAndEverySeatInItCanBeWalkedTo) {
  Playtest game;
  ArrangeStudentCap(0);
  game.StartNewGame();
  WaitForTownsperson(game, 70);
  for (const auto& [name, lot] : kRooms) {
    const Interior& room = *Interior::At(lot.Center() + kUp);
    EXPECT_LT(TrianglesOf(room.Owner()), 12000u) << name;
    for (const Ref<StayPoint>& seat : Object::Find("Town")->GetAllInChildren<StayPoint>()) {
      const Vec3 place = seat->Owner().Position();
      if (room.DistanceTo(place) > 0) continue;
      const auto path = NavMesh::FindPath(lot.Doorstep().position, place).corners;
      const bool solid = seat->Owner().Name() == "Bed" || seat->Owner().Name() == "Bath";
      ASSERT_FALSE(path.empty());
      EXPECT_LT(Distance(path.back(), place), solid ? 1.2f : 0.35f)
          << name << " " << seat->Owner().Name();
    }
    game.ArrangePlayerAt(lot.ToWorld({lot.doorX, 0, 2.3f}), lot.front.yaw - lot.doorX * 7);
    game.Wait(0.5f);
    game.Shot(name);
  }
}

}  // namespace
