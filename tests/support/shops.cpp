#include "tests/support/shops.h"

#include "content/cast/roster.h"
#include "foundation/loading/player_load.h"
#include "foundation/records/item_data.h"
#include "platform/physics/collider.h"
#include "player/actions/action_handler.h"
#include "player/items/pick_up_handler.h"
#include "tests/support/playtest.h"
#include "tests/support/townspeople.h"

const cast::Shopkeeper& KeeperOf(std::string_view shop) {
  return *std::ranges::find(cast::Shopkeepers(), shop, &cast::Shopkeeper::shop);
}

NpcBehaviour& WaitForKeeper(Playtest& game, std::string_view shop) {
  const auto place = &KeeperOf(shop) - cast::Shopkeepers().data();
  return WaitForTownsperson(game, cast::kFirstShopkeeper + place);
}

void StepUpToCounter(Playtest& game, std::string_view shop) {
  const NpcBehaviour& clerk = WaitForKeeper(game, shop);
  game.WalkTo(KeeperOf(shop).post.ToWorld({0, 0, 1.7f}), 0.2f);
  game.WaitUntil([&] { return Player<ActionHandler>()->target == clerk.Owner(); }, 2, shop);
  game.Press("Action");
}

void TapArticle(Playtest& game, const std::string& itemId) {
  game.Tap(fmt::format("{}\n{}円", itemId, ItemData::Find(itemId)->price));
}

void Consume(Playtest& game, const std::string& itemId) {
  game.Tap("Items");
  game.Tap(itemId);
  game.Wait(2.2f);
}

void TakeTopping(Playtest& game, const Object& topping) {
  // The toppings stand side by side. Whichever she comes within reach of first is the one on
  // offer until she leaves it, so she backs off and comes straight at it again if it was another.
  const auto offered = [&] {
    const Ref<Collider> sensed = Player<PickUpHandler>()->col;
    return sensed && &sensed->Owner() == &topping;
  };
  for (int attempt = 0; attempt < 3 && !offered(); ++attempt) {
    game.WalkTo(Flat(topping.Position()) - topping.Forward() * 1.7f, 0.1f);
    game.StickTowards(topping.Forward(), 0.4f);
    game.WaitForText("(Action)Pickup", 3);
    game.Stick({});
  }
  if (!offered()) throw std::runtime_error("another topping is on offer");
  game.Press("Action");
}
