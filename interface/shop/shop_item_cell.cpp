/*
 * Sells articles in two ways: from a cell of the shop panel, and from a buy point for one article.
 * A cell is first filled from a table row by Offer, then checks stock limits and money, takes the
 * price and only then hands over the goods. Refusals appear for a moment in the panel's message
 * label. The buy point keeps only an id and looks up its price at each purchase.
 */
#include "interface/shop/shop_item_cell.h"

#include "combat/guns/aim_handler.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/loading/player_manager.h"
#include "foundation/missions/mission_data.h"
#include "foundation/text/text_localizer.h"
#include "interface/hud/ui_manager.h"
#include "interface/items/inventory_cell.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/graphic.h"
#include "player/actions/action_handler.h"
#include "player/actions/prompt.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "player/items/item_effect.h"
#include "player/items/pick_up_handler.h"
#include "player/items/serving.h"
#include "player/items/shop_stay_end.h"
#include "player/stats/status_manager.h"

namespace {

using Category = ItemData::ItemCategory;

/// Lower values of `eatType` are eaten from the hand.
constexpr int kFirstDish = 2;
// Types 2 to 4 are dishes, served where the player sits.
constexpr int kLastDish = 4;

// Links the id of an ammunition box to the rounds it holds. OnBuy refills only for ids found here,
// so a new kind of box needs a row.
constexpr std::pair<std::string_view, int> kRoundsPerBox[] = {
    {"RifleBullet", ItemData::SHOP_RIFLE_AMMO},
    {"ShotGunBullet", ItemData::SHOP_SHOGUN_AMMO},
    {"RocketLauncherBullet", ItemData::SHOP_ROCKETLAUNCHER_AMMO},
};

// The affordability checks read the player's record, while payments go through StatusManager, so
// both must hold the same amount.
int MoneyInPurse() { return Player<PlayerManager>()->playerData->money; }

}  // namespace

void ShopItemCell::Offer(const ItemData& row) {
  itemId = row.itemId;
  price = row.price;
  itemCategory = row.itemCategory;
  itemName->text = fmt::format("{}\n{}円", LabelOf(row), price);
  // Counts from FAST_FOOD, so the motion types for food must stand in the enum in the order of the
  // eatType numbers: the third one after FAST_FOOD gives 3. For any other motion type eatType
  // keeps its value, which is -1 in a fresh cell.
  const int style = IndexOf(row.motionType) - IndexOf(ItemData::MotionType::FAST_FOOD);
  if (style >= 0 && style <= kLastDish) eatType = style;
  animaName = NameOf(StayPoint::AnimName::IsSitEat);
}

void ShopItemCell::ShowMoney(const Object& panel) {
  panel.Child("Panel/Money")->Get<Text>()->text = fmt::format("¥ {}", StatusManager::money.Value());
}

void ShopItemCell::OnBuy() {
  // The carrying limit is tested first, and a refusal there skips the money test, so one press
  // brings up one message at most.
  if (!CanCarryMore() || !CanAfford()) return;
  Pay();
  if (itemCategory == Category::WEAPON || itemCategory == Category::CONSUMABLE) {
    InventoryData::inventoryData.inventory.push_back(itemId);
    MissionData::Accomplish(Mission::kBuyItem);
  } else if (itemCategory == Category::BULLET) {
    for (const auto& [box, rounds] : kRoundsPerBox) {
      if (itemId == box) Player<AimHandler>()->RefillAmmo(rounds, itemId);
    }
    MissionData::Accomplish(Mission::kMerchant);
  }
}

void ShopItemCell::OnBuyEat() {
  if (!CanAfford()) return;
  const bool isDish = eatType >= kFirstDish && eatType <= kLastDish;
  const bool isSnack = eatType >= 0 && eatType < kFirstDish;
  const auto row = ItemData::Find(itemId);
  // Tested ahead of Pay, so that food whose row or asset is missing costs nothing.
  if ((isDish || isSnack) && !(row && Assets::Exists(row->AssetKey()))) return;

  Pay();
  // A dish is spawned by this cell, while a snack is left to PickUpHandler.
  if (isDish) ConsumableUseStay(itemId);
  if (isSnack) Player<PickUpHandler>()->StartConsumableStay(itemId);
  Manager<UIManager>()->CloseUI();
}

void ShopItemCell::ConsumableUseStay(const std::string& dishId) {
  const Ref<Item> dish = Item::Spawn(dishId);
  if (!dish) return;
  ActionHandler& diner = *Player<ActionHandler>();
  Object& plate = dish->Owner();
  ServeDish(plate, diner.Owner(), 0.5f);

  // Set before the pose starts, so that the eating state finds the right kind of food from its
  // beginning.
  diner.animator->SetFloat("EatType", eatType);
  diner.Pose(animaName);
  // The name must spell a member of StayPoint::AnimName, as the one set by Offer does.
  diner.isStayName = ParseEnum<StayPoint::AnimName>(animaName).value();
  diner.Say("うまい", "Delicious");
  plate.Add<ShopStayEnd>();
  plate.Get<ItemEffect>()->EffectAction();
  MissionData::Accomplish(Mission::kMeal);
}

// One weapon of a kind is the limit, and MAX_CONSUMABLE of one consumable: at one below it a
// purchase passes, at the limit it is refused. Other categories have no limit here.
bool ShopItemCell::CanCarryMore() {
  if (itemCategory == Category::WEAPON && CountOwned(itemId) > 0) {
    return Refuse("既に持っている", "Already have");
  }
  if (itemCategory == Category::CONSUMABLE && CountOwned(itemId) >= ItemData::MAX_CONSUMABLE) {
    return Refuse("これ以上持てない", "I can't have any more");
  }
  return true;
}

bool ShopItemCell::CanAfford() {
  // A price equal to the money still passes. Refuse runs only when the comparison fails, and its
  // false becomes the result.
  return MoneyInPurse() >= price || Refuse("お金が足りない", "Not enough money");
}

bool ShopItemCell::Refuse(const std::string& japanese, const std::string& english) {
  const Ref<Text> label = Manager<UIManager>()->shopPanel->Child("Panel/Message")->Get<Text>();
  StartRoutine(Message(label, TextLocalizer::textSet(japanese, english)));
  return false;
}

Routine ShopItemCell::Message(Ref<Text> label, std::string text) {
  // A second message is dropped while one is showing. Otherwise the first routine's clearing would
  // wipe the newer text too early.
  if (!label->text.empty()) co_return;
  label->text = text;
  co_await Seconds(1.5f);
  label->text.clear();
}

void ShopItemCell::Pay() {
  StatusManager::Pay(price);
  // Drawn after the payment, so that the panel shows what is left.
  ShowMoney(*Manager<UIManager>()->shopPanel);
}

void BuyManager::OnBuy() {
  const auto row = ItemData::Find(itemId);
  if (!row) return Log::Warning("The item table has no \"{}\" to sell", itemId);
  if (MoneyInPurse() < row->price) return AnnounceNotEnoughMoney();

  Player<AudioSource>()->PlayOneShot(coin);
  StatusManager::money.Subtract(row->price);
  if (const Ref<Item> article = inObject ? Item::Spawn(row) : nullptr) {
    const Object& buyer = *PlayerLoad::player;
    // Two units along the player's own up direction.
    article->Owner().SetPosition(buyer.Position() + buyer.Up() * 2.0f);
  }
}
