/*
 * Supplies the fixed table of items and the operations on single item rows. BuiltIn returns the
 * constant table, while Find searches the separate, changeable itemDataList, so a row present in
 * one need not be in the other. The item id ties things together: Find matches on it, and AssetKey
 * builds the object's key from it.
 */
#include "foundation/records/item_data.h"

#include <algorithm>

#include "platform/core/enum_names.h"

// Defined outside the class because InventoryData is still incomplete within its own body, where a
// member of that type could not be defined.
InventoryData InventoryData::inventoryData;

// The English name is not a parameter, so rows made this way start with an empty itemNameEng. In
// the initializer list, the name inside the parentheses means the parameter and not the member.
ItemData::ItemData(std::string itemId, std::string itemName, int price, ItemCategory itemCategory,
                   ItemType itemType, HandType handType, MotionType motionType)
    : itemId(std::move(itemId)),
      itemName(std::move(itemName)),
      price(price),
      itemCategory(itemCategory),
      itemType(itemType),
      handType(handType),
      motionType(motionType) {}

// ItemType gets a short alias instead of `using enum`, because its OBJECT and DRINK would clash
// with those of ItemCategory and MotionType. In the Cola row, Type::DRINK is thus the item type
// and the bare DRINK the motion.
const std::vector<ItemData>& ItemData::BuiltIn() {
  using Type = ItemType;
  using enum ItemCategory;
  using enum HandType;
  using enum MotionType;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The values of a row follow the constructor's order.
  static const std::vector<ItemData> table{
      {"Katana", "刀", 0, WEAPON, Type::MELEE_WEAPON, ONE_HAND, ONEHAND_ATK_2},
      {"KitchenKnife", "包丁", 0, WEAPON, Type::MELEE_WEAPON, ONE_HAND, ONEHAND_ATK_0},
      {"CutterKnife", "カッターナイフ", 0, WEAPON, Type::MELEE_WEAPON, ONE_HAND, ONEHAND_ATK_0},
      {"Frypan", "フライパン", 0, WEAPON, Type::MELEE_WEAPON, ONE_HAND, ONEHAND_ATK_1},
      {"Hammer", "ハンマー", 0, WEAPON, Type::MELEE_WEAPON, TWO_HAND, TOWHAND_ATK_0},
      {"IronPipe", "鉄パイプ", 0, WEAPON, Type::MELEE_WEAPON, TWO_HAND, TOWHAND_ATK_3},
      {"M4", "M4", 0, WEAPON, Type::GUN, TWO_HAND, RIFLE_ATK},
      {"ShotGun", "ショットガン", 0, WEAPON, Type::GUN, TWO_HAND, RIFLE_ATK},
      {"RocketLauncher", "ロケットランチャー", 0, WEAPON, Type::GUN, TWO_HAND, RIFLE_ATK},
      {"BulletproofVest", "防弾チョッキ", 0, INPORTANT, Type::NONE, ONE_HAND, DEFAULT},
      {"RifleBullet", "ライフルの弾", 2000, BULLET, Type::NONE, ONE_HAND, DEFAULT},
      {"ShotGunBullet", "ショットガンの弾", 3000, BULLET, Type::NONE, ONE_HAND, DEFAULT},
      {"RocketLauncherBullet", "ロケットランチャーの弾", 4000, BULLET, Type::NONE, ONE_HAND,
       DEFAULT},
      {"Bat", "バット", 0, WEAPON, Type::MELEE_WEAPON, TWO_HAND, TOWHAND_ATK_1},
      {"BatNails", "釘付きバット", 0, WEAPON, Type::MELEE_WEAPON, TWO_HAND, TOWHAND_ATK_1},
      {"MeatCleaver", "肉切り包丁", 0, WEAPON, Type::MELEE_WEAPON, ONE_HAND, ONEHAND_ATK_1},
      {"Onigiri", "おにぎり", 80, CONSUMABLE, Type::FOOD, ONE_HAND, FAST_FOOD},
      {"Sandwich", "サンドイッチ", 150, CONSUMABLE, Type::FOOD, ONE_HAND, FAST_FOOD},
      {"SakeBento", "鮭弁当", 250, CONSUMABLE, Type::FOOD, ONE_HAND, FAST_FOOD},
      {"CupNoodle", "カップラーメン", 100, CONSUMABLE, Type::FOOD, ONE_HAND, FAST_FOOD},
      {"PotatoChips", "ポテトチップス", 120, CONSUMABLE, Type::FOOD, ONE_HAND, FAST_FOOD},
      {"CheeseBurger", "チーズバーガー", 150, CONSUMABLE, Type::FOOD, ONE_HAND, FAST_FOOD},
      {"TeriyakiBurger", "テリヤキバーガー", 150, CONSUMABLE, Type::FOOD, ONE_HAND, FAST_FOOD},
      {"Poteto", "ポテト", 100, CONSUMABLE, Type::FOOD, ONE_HAND, FAST_FOOD},
      {"StrawberryCake", "イチゴケーキ", 200, CONSUMABLE, Type::FOOD, ONE_HAND, FAST_FOOD},
      {"CheeseCake", "チーズケーキ", 200, CONSUMABLE, Type::FOOD, ONE_HAND, FAST_FOOD},
      {"Donut", "ドーナツ", 120, CONSUMABLE, Type::FOOD, ONE_HAND, FAST_FOOD},
      {"Coffee", "コーヒー", 120, CONSUMABLE, Type::FOOD, ONE_HAND, DRINK},
      {"Croissant", "クロワッサン", 120, CONSUMABLE, Type::FOOD, ONE_HAND, FAST_FOOD},
      {"CoffeeSet", "コーヒーセット", 550, CONSUMABLE, Type::FOOD, ONE_HAND, DINNER},
      {"CanOfBeer", "缶ビール", 150, CONSUMABLE, Type::FOOD, ONE_HAND, DRINK},
      {"Cola", "コーラ", 100, CONSUMABLE, Type::DRINK, ONE_HAND, DRINK},
      {"OctopusBall", "たこ焼き", 200, CONSUMABLE, Type::FOOD, ONE_HAND, SUSHI},
      {"Ramen", "ラーメン", 550, CONSUMABLE, Type::FOOD, ONE_HAND, NOODLE},
      {"TempuraMeal", "天ぷら定食", 700, CONSUMABLE, Type::FOOD, ONE_HAND, SUSHI},
      {"RiceBallMeal", "おにぎり定食", 300, CONSUMABLE, Type::FOOD, ONE_HAND, SUSHI},
      {"Chowder", "寄せ鍋", 600, CONSUMABLE, Type::FOOD, ONE_HAND, SUSHI},
      {"Taco", "タコス", 150, CONSUMABLE, Type::FOOD, ONE_HAND, FAST_FOOD},
      {"LambChops", "ラムチョップ", 500, CONSUMABLE, Type::FOOD, ONE_HAND, DINNER},
      {"RoastedPork", "豚の丸焼き", 750, CONSUMABLE, Type::FOOD, ONE_HAND, DINNER},
      {"ProteinGold", "プロテインゴールド", 2500, CONSUMABLE, Type::DRUG, ONE_HAND, DINNER},
      {"SpeedMonster", "スピードモンスター", 2000, CONSUMABLE, Type::DRUG, ONE_HAND, DINNER},
      {"StrongDouble", "ストロングダブル", 2000, CONSUMABLE, Type::DRUG, ONE_HAND, DINNER},
      {"Milk", "牛乳", 200, CONSUMABLE, Type::DRINK, ONE_HAND, DRINK},
  };
  return table;
}

// Scans from the front and compares exactly, case included. The result shares ownership with the
// list, so a change made through it alters the listed row; Clone gives an independent one. Entries
// must not be null, as the search reads the id through each pointer.
std::shared_ptr<ItemData> ItemData::Find(std::string_view itemId) {
  const auto found = std::ranges::find(itemDataList, itemId, &ItemData::itemId);
  return found == itemDataList.end() ? nullptr : *found;
}

std::shared_ptr<ItemData> ItemData::Clone() const {
  auto copy = std::make_shared<ItemData>(*this);
  // The copy constructor takes over every field, so the English name has to be emptied afterwards.
  copy->itemNameEng.clear();
  return copy;
}

// Changing a row's category or id changes its key as well: Katana under WEAPON gives
// WEAPON_Katana.
std::string ItemData::AssetKey() const { return NameOf(itemCategory) + "_" + itemId; }
