/*
 * FurnishShops walks a fixed table that ties a shop's name and planned lot to the function that
 * fits it out, and hands that function a Premises made from the name, the room and the lot's size.
 */
#include "content/town/interiors/interiors.h"

namespace town {

void FurnishShops(const std::map<std::string, Site>& rooms) {
  const std::tuple<const char*, plan::Lot, void (*)(const Premises&)> shops[] = {
      {"ConvenienceStore", plan::kConvenienceStore, FurnishConvenienceStore},
      {"DrugStore", plan::kDrugStore, FurnishDrugStore},
      {"PoliceBox", plan::kPoliceBox, FurnishPoliceBox},
      {"BurgerShop", plan::kBurgerShop, FurnishBurgerShop},
      {"Cafe", plan::kCafe, FurnishCafe},
      {"RamenBar", plan::kRamenBar, FurnishRamenBar},
      {"Diner", plan::kDiner, FurnishDiner},
      {"TakoyakiStall", plan::kTakoyakiStall, FurnishTakoyakiStall},
      {"SushiBar", plan::kSushiBar, FurnishSushiBar},
      {"HairSalon", plan::kHairSalon, FurnishHairSalon},
      {"Boutique", plan::kBoutique, FurnishBoutique},
  };
  // A name with no entry in rooms makes at() throw std::out_of_range, and the shops after it in
  // the table stay bare.
  for (const auto& [name, lot, furnish] : shops) furnish({name, rooms.at(name), lot.size});
}

}  // namespace town
