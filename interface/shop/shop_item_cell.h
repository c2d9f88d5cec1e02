#pragma once

#include "foundation/records/item_data.h"
#include "platform/scene/object.h"

class Text;
struct AudioClip;

/// One article in the shop panel.
class ShopItemCell : public Component {
 public:
  std::string itemId;
  int price = 0;
  ItemData::ItemCategory itemCategory{};
  Ref<Text> itemName;
  /// The animator state of eating in.
  std::string animaName;
  /// 0 fast food, 1 drink, 2 dinner, 3 noodles, 4 sushi.
  int eatType = -1;

  /// Buys it to take away.
  void OnBuy();
  /// Buys it and eats it on the spot.
  void OnBuyEat();
  /// Shows `text` for a moment, unless the label is already showing something.
  Routine Message(Ref<Text> label, std::string text);
  /// Serves the dish in front of the seated player.
  void ConsumableUseStay(const std::string& dishId);

  /// Makes this the cell of a table row.
  void Offer(const ItemData& row);
  static void ShowMoney(const Object& panel);

 private:
  bool CanCarryMore();
  bool CanAfford();
  /// Always false.
  bool Refuse(const std::string& japanese, const std::string& english);
  void Pay();
};

/// A buy point for a single article.
class BuyManager : public Component {
 public:
  std::string itemId;
  /// Drops the article above the player, to be picked up.
  bool inObject = false;
  std::shared_ptr<AudioClip> coin;

  void OnBuy();
};
