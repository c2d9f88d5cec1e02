/*
 * Plays the peaceful errands of the whole-game story: home, college, shops, rewards and the avatar
 * editor. Nearly every errand hands Pursue or Persevere an attempt that may fail and be repeated,
 * so an attempt has to work from wherever the last one left the player. Where a place can be taken
 * by somebody else, the attempt goes through UseFree.
 */
#include "avatar/editor/model_change.h"
#include "content/cast/roster.h"
#include "foundation/loading/player_load.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/launch_app.h"
#include "interface/adverts/advert_lock.h"
#include "player/facilities/stay_point.h"
#include "player/items/pick_up_handler.h"
#include "tests/playthrough/whole_game/story.h"
#include "tests/support/editing.h"
#include "tests/support/shops.h"
#include "tests/support/staying.h"
namespace story {
namespace {

/// Takes the nearest place of this name that nobody is using, waiting for one if need be.
void UseFree(Playtest& game, std::string_view name) {
  // The places are sorted once, from where the player stands now, so the first one not in use is
  // also the nearest free one. With no place of that name the list is empty and the wait for a
  // free one cannot succeed.
  const Vec3 here = game.PlayerObject().Position();
  std::vector<Ref<UseObject>> places = Object::Find("Town")->GetAllInChildren<UseObject>();
  std::erase_if(places, [&](Ref<UseObject> place) { return place->Owner().Name() != name; });
  std::ranges::sort(
      places, {}, [&](Ref<UseObject> place) { return Distance(place->Owner().Position(), here); });
  const auto free = [&] { return std::ranges::find(places, false, &UseObject::inUse); };
  game.WaitUntil([&] { return free() != places.end(); }, 60, fmt::format("a free {}", name));
  // Looked up again after the wait, which has just made sure that there is one to dereference.
  GoTo(game, (*free())->Owner());
  game.Press("Action");
  game.Wait(0.8f);
}

void UnlockOnThisModel(Playtest& game, int count) {
  for (const char* tab : {"Salon", "Outfits", "Accessories"}) {
    game.Tap(tab);
    for (const Ref<ModelLock>& lock : EditorPanel().GetAllInChildren<ModelLock>()) {
      // The count is a total for counterAd, not a number of locks to open here. It is checked
      // before each lock, so the taps stop in the middle of a tab once it is reached: with
      // counterAd at 4 and a count of 5, one more advert is watched.
      if (lock->unLock == 1 || LaunchApp::counterAd >= count) continue;
      game.TapObject(lock->Owner());
      game.AgreeAndSkipAdvert();
      game.WaitUntil([&] { return lock->unLock == 1; }, 5, "the lock to open");
    }
  }
}

}  // namespace

void TryEverythingAtHome(Playtest& game) {
  const std::pair<Mission, const char*> facilities[] = {{Mission::kSleep, "Bed"},
                                                        {Mission::kToilet, "Toilet"},
                                                        {Mission::kBath, "Bath"},
                                                        {Mission::kShower, "Shower_Base"}};
  for (const auto& facility : facilities) {
    Pursue(game, facility.first, [&] { UseFree(game, facility.second); });
  }
}

void GoToCollege(Playtest& game) {
  Pursue(game, Mission::kOwnDesk, [&] { UseFree(game, "MyDesk"); });
  Pursue(game, Mission::kVaultingBox, [&] {
    Use(game, "Tobibako");
    game.Wait(3);
  });
}

void HaveAHaircut(Playtest& game) {
  WaitForKeeper(game, cast::kHairSalon);
  Pursue(game, Mission::kHaircut, [&] {
    UseFree(game, "SalonPoint");
    game.WaitForText("Finished", 40);
  });
}

void BuyASnackAndEatIt(Playtest& game) {
  const std::string snack = "Onigiri";
  Pursue(game, Mission::kBuyItem, [&] {
    StepUpToCounter(game, "ConvenienceStore");
    TapArticle(game, snack);
  });
  // Eats what the purchase above put in the inventory, so the two pursuits cannot change places.
  Pursue(game, Mission::kUseItem, [&] { Consume(game, snack); });
}

void EatRamen(Playtest& game) {
  Pursue(game, Mission::kMeal, [&] {
    UseFree(game, "RamenBarSeat");
    TapArticle(game, "Ramen");
    game.Wait(3);
  });
}

void MakeSushi(Playtest& game) {
  Pursue(game, Mission::kMakeSushi, [&] {
    // A retry may begin with the topping still in hand from the last attempt, and then goes
    // straight to the counter.
    if (!Player<PickUpHandler>()->pickupItem) TakeTopping(game, game.Nearest("Dish_sushi_Salmon"));
    Use(game, "SushiActionPoint");
  });
}

void CollectRewards(Playtest& game) {
  const auto allCollected = [] {
    return std::ranges::all_of(MissionData::mission, [](const MissionData& each) {
      // A mission that is not clear and has no achievement counts as equal too, so missions still
      // open do not hold this up.
      return each.achievement == each.clear;
    });
  };
  Persevere(game, "the rewards", allCollected, [&] { UseFree(game, "MyHomeCair"); });
}

void UnlockAvatarOptions(Playtest& game, int count) {
  OpenEditor(game);
  const int ownModel = EditorModels().typeNum;
  do {
    if (LaunchApp::counterAd < count) UnlockOnThisModel(game, count);
    // Steps on to the next model even when the count is reached, until the one the player came
    // with is back. Leaving earlier would confirm the editor on a different model.
    game.Tap("Model");
  } while (EditorModels().typeNum != ownModel);
  LeaveEditor(game, "Yes");
}

}  // namespace story
