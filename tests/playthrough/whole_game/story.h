#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/missions/mission_id.h"
#include "tests/support/playtest.h"

/// The steps of a game that is played from start to finish. None arranges anything: they read the
/// game's state to decide what to do, and change it only through the controls.
namespace story {

// perseverance.cpp
/// Makes attempts until `done`. The town is alive, so any one of them may be spoilt; the player
/// then gets out of whatever they are in, goes on after a game over, and tries again.
void Persevere(Playtest& game, std::string_view goal, const std::function<bool()>& done,
               const std::function<void()>& attempt, int mostAttempts = 6);
/// Perseveres until the mission is clear.
void Pursue(Playtest& game, Mission mission, const std::function<void()>& attempt,
            int mostAttempts = 6);
/// Walks a few metres off, so that whatever was in reach is noticed afresh on the way back.
void StepAway(Playtest& game);
void Save(Playtest& game, int slot);

// daily_life.cpp
void TryEverythingAtHome(Playtest& game);
void GoToCollege(Playtest& game);
void HaveAHaircut(Playtest& game);
void BuyASnackAndEatIt(Playtest& game);
void EatRamen(Playtest& game);
void MakeSushi(Playtest& game);
void CollectRewards(Playtest& game);
/// At the title screen.
void UnlockAvatarOptions(Playtest& game, int count);

// outings.cpp
void TryTheVehiclesOutside(Playtest& game);
void PlayInThePark(Playtest& game);

// romance.cpp
void BuyPresents(Playtest& game);
void WinAHeart(Playtest& game, int pid);

// mayhem.cpp
void AllowKicking(Playtest& game);
void SetOfficersPerReport(Playtest& game, int officers);
void RaidThePoliceBox(Playtest& game);
void VisitTheMerchant(Playtest& game);
void ClearTheDocks(Playtest& game);
void TakeOnThePolice(Playtest& game);

}  // namespace story
