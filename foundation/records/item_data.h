#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A row of the item table.
struct ItemData {
  enum class ItemCategory { WEAPON, CONSUMABLE, INPORTANT, OBJECT, BULLET };
  enum class ItemType { NONE, MELEE_WEAPON, GUN, FOOD, DRUG, OBJECT, OPTION, DRINK };
  enum class HandType { ONE_HAND, TWO_HAND, SHOULDER_L, SHOULDER_R, BACKPACK, FOOT };
  enum class MotionType {
    DEFAULT,
    ONEHAND_ATK_0,
    ONEHAND_ATK_1,
    RIFLE_ATK,
    DOUBLE_ATK,
    TOWHAND_ATK_0,
    EMPTY_HANDS,
    FAST_FOOD,
    DRINK,
    DINNER,
    NOODLE,
    SUSHI,
    TOWHAND_ATK_1,
    TOWHAND_ATK_2,
    TOWHAND_ATK_3,
    ONEHAND_ATK_2,
  };
  using List = std::vector<std::shared_ptr<ItemData>>;

  static constexpr const char* SAVE_DATA_NAME = "ITEM_DATA";
  static constexpr int MAX_CONSUMABLE = 15;
  static constexpr int SHOP_RIFLE_AMMO = 100;
  static constexpr int SHOP_SHOGUN_AMMO = 30;
  static constexpr int SHOP_ROCKETLAUNCHER_AMMO = 10;
  static inline List itemDataList;

  std::string itemId;
  std::string itemName;
  std::string itemNameEng;
  int price = 0;  // yen
  ItemCategory itemCategory = ItemCategory::WEAPON;
  ItemType itemType = ItemType::NONE;
  HandType handType = HandType::ONE_HAND;
  MotionType motionType = MotionType::DEFAULT;

  ItemData() = default;
  ItemData(std::string itemId, std::string itemName, int price, ItemCategory itemCategory,
           ItemType itemType, HandType handType, MotionType motionType);

  /// The rows that the game ships with.
  static const std::vector<ItemData>& BuiltIn();
  /// The first row of `itemDataList` with this id; null when there is none.
  static std::shared_ptr<ItemData> Find(std::string_view itemId);

  /// Everything but the English name.
  std::shared_ptr<ItemData> Clone() const;
  /// The key of the item's object, such as "CONSUMABLE_Ramen".
  std::string AssetKey() const;

  void Fields(auto&& field) {
    field("itemId", itemId);
    field("itemName", itemName);
    field("itemNameEng", itemNameEng);
    field("price", price);
    field("itemCategory", itemCategory);
    field("itemType", itemType);
    field("handType", handType);
    field("motionType", motionType);
  }
};

/// What the player owns, as item ids.
struct InventoryData {
  static constexpr const char* SAVE_DATA_NAME = "InventoryData";
  static InventoryData inventoryData;

  std::vector<std::string> inventory;
  std::array<std::string, 3> weapon;
  std::array<std::string, 2> double_weapon;  // right, left

  void Fields(auto&& field) {
    field("inventory", inventory);
    field("weapon", weapon);
    field("double_weapon", double_weapon);
  }
};
