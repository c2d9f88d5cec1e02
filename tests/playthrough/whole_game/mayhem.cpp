/*
 * Plays the violent part of the whole-game story: arming the player, changing the settings for it,
 * and fighting at the docks and against the police. Fight repeats one small move at a time and
 * checks health, time and the mission between moves, so a move must be short and must let the game
 * run on. ShootBack is tried first, and its false result tells the caller to do something else.
 * The rifle has to be in the first weapon slot before any of this, which RaidThePoliceBox sees to.
 */
#include "content/cast/roster.h"
#include "foundation/loading/player_load.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/item_data.h"
#include "foundation/records/npc_data.h"
#include "foundation/records/setup_data.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "player/items/pick_up_handler.h"
#include "player/stats/status_manager.h"
#include "tests/playthrough/whole_game/story.h"
#include "tests/support/fighting.h"
#include "tests/support/shops.h"
#include "tests/support/townspeople.h"

namespace story {
namespace {

constexpr char kRifle[] = "M4";
constexpr int kMostRounds = 20;  // of a fight, each ended by a game over or by running out of time
constexpr float kRoundSeconds = 120;

void PickUp(Playtest& game, const std::string& itemId) {
  const auto owned = [&] { return CountOwned(itemId) > 0; };
  Persevere(game, itemId, owned, [&] {
    const std::vector<Ref<Object>> lying = Object::FindAllWithTag("Item");
    const auto found = std::ranges::find(
        lying, itemId, [](Ref<Object> thing) { return thing->Get<Item>()->itemData->itemId; });
    // Thrown as a runtime_error so that Persevere counts it as a setback and tries again.
    if (found == lying.end()) throw std::runtime_error(itemId + " lies nowhere");
    game.WalkTo(*found, 0.5f);
    game.WaitForText("(Action)Pickup", 1);
    game.Press("Action");
  });
}

void SelectSlot(Playtest& game, int slot) {
  // Gives up quietly after five presses, so the slot wanted is not guaranteed on return.
  for (int press = 0; press < 5 && Player<PickUpHandler>()->slotNum != slot; ++press) {
    game.Press("R1");
  }
}

// Slot 0 matches weapon[0], where RaidThePoliceBox puts the rifle.
void DrawRifle(Playtest& game) { SelectSlot(game, 0); }
void PutRifleAway(Playtest& game) { SelectSlot(game, PickUpHandler::kBareHands); }

/// Makes move after move until the mission is clear, through any number of continues.
void Fight(Playtest& game, Mission mission, const std::function<void()>& move) {
  const auto round = [&] {
    // The move runs as the loop's last step, so the mission is looked at again after each one and
    // no move follows the one that clears it. The time is checked only between moves, so a round
    // can overrun 120 by the length of one move. Either throw ends the round, not the fight:
    // Persevere catches it and starts the next.
    for (const float end = Time::Now() + kRoundSeconds; !MissionData::Of(mission).clear; move()) {
      if (StatusManager::hp.Value() <= 0) throw std::runtime_error("game over");
      if (Time::Now() > end) throw std::runtime_error("the fight drags on");
    }
  };
  Pursue(game, mission, round, kMostRounds);
}

/// Null when nobody who is still standing will do.
Ref<Object> NearestTownsperson(Playtest& game, bool (*wanted)(const NpcBehaviour&), float range) {
  Ref<Object> nearest;
  for (const Ref<NpcBehaviour>& npc : Townspeople()) {
    if (!npc || npc->Owner().HasTag("Corpse") || !wanted(*npc)) continue;
    const float distance = Distance(npc->Owner().Position(), game.PlayerObject().Position());
    // The range shrinks to the best distance so far. With a range of 4 and people at 3, 5 and 2,
    // the first is taken, the second skipped and the third returned. Somebody exactly at the limit
    // is left out.
    if (distance >= range) continue;
    range = distance;
    nearest = npc->Owner();
  }
  return nearest;
}

bool HitsBack(const NpcBehaviour& npc) {
  return npc.behaviourMode == BehaviourMotor::BehaviourMode::ATTACK;
}

/// Neither one of the brave, nor a contact, nor somebody with a shop to mind.
bool IsSparringPartner(const NpcBehaviour& npc) {
  return npc.npcManager->actionType != NpcManager::ActionType::ATTACK && !npc.Record().sns &&
         npc.Record().pid < cast::kFirstShopkeeper;
}

/// False when there is nobody to shoot back at.
bool ShootBack(Playtest& game, std::initializer_list<std::string_view> enemies) {
  // A townsperson hitting back within 4 comes before the named enemies, however near those are.
  Ref<Object> foe = NearestTownsperson(game, HitsBack, 4);
  if (!foe) foe = NearestFoe(game, enemies);
  if (!foe) return false;
  DrawRifle(game);
  Engage(game, *foe);
  return true;
}

/// A kick, or a few steps towards somebody to kick. Sooner or later a witness calls the police.
void MakeTrouble(Playtest& game) {
  const Ref<Object> partner = NearestTownsperson(game, IsSparringPartner, kInfinity);
  if (!partner) return game.Wait(1);
  PutRifleAway(game);
  const Vec3 way = partner->Position() - game.PlayerObject().Position();
  // One step per call, to give Fight its checks in between. At 12 away the player walks up, at 5
  // advances a little, and at 1 goes on to the kick below.
  if (Length(way) > 10) return game.WalkTo(partner, 5);
  if (Length(way) > 1.1f) return Advance(game, partner->Position());
  // A brief, light push turns the player towards the partner, and the stick is let go before the
  // strike.
  game.StickTowards(way, 0.3f);
  game.Wait(0.15f);
  game.Stick({});
  Strike(game);
}

}  // namespace

void AllowKicking(Playtest& game) {
  const auto allowed = [] { return SetupData::setupData.attack; };
  Persevere(game, "the setting", allowed, [&] {
    for (const char* caption : {"Settings", "System", "Kick"}) game.Tap(caption);
  });
}

void SetOfficersPerReport(Playtest& game, int officers) {
  const auto set = [=] { return SetupData::setupData.police == officers; };
  Persevere(game, "the setting", set, [&] {
    for (const char* caption : {"Settings", "System"}) game.Tap(caption);
    // Each tap moves the setting on, and the loop stops at the number wanted or after POLICE_NUM
    // taps. The menu is left open here, since Persevere taps Close after the attempt.
    for (int tap = 0; tap < SetupData::POLICE_NUM && !set(); ++tap) game.TapNamed("Police");
  });
}

void RaidThePoliceBox(Playtest& game) {
  PickUp(game, "BulletproofVest");
  PickUp(game, kRifle);
  const auto slotted = [] { return InventoryData::inventoryData.weapon[0] == kRifle; };
  Persevere(game, "the rifle in its slot", slotted, [&] {
    for (const char* caption : {"Items", "Weapons", kRifle}) game.Tap(caption);
  });
}

void VisitTheMerchant(Playtest& game) {
  Pursue(game, Mission::kMerchant, [&] {
    StepUpToCounter(game, "Alley");
    TapArticle(game, "RifleBullet");
  });
}

void ClearTheDocks(Playtest& game) {
  for (const Mission mission : {Mission::kBeatYakuza, Mission::kBeatBoss}) {
    Fight(game, mission, [&] {
      // Lets the game run on while nobody is there to shoot at, instead of spinning in Fight's
      // loop.
      if (!ShootBack(game, {"Yakuza", "Enemy"})) game.Frames();
    });
  }
}

void TakeOnThePolice(Playtest& game) {
  for (const Mission mission :
       {Mission::kKickPractice, Mission::kWreckPoliceCar, Mission::kBeatPolice}) {
    Fight(game, mission, [&] {
      if (!ShootBack(game, {"SpawnPolice", "PoliceCar"})) MakeTrouble(game);
    });
  }
}

}  // namespace story
