/*
 * Runs the timed boosts and the instant recovery that items give. ObjectAction activates a copy of
 * actionInstant and raises that copy's action; a boost then waits out kBoostSeconds and destroys
 * its object, which raises disableAction from OnDestroyed. Counts shared by all objects let boosts
 * of one kind overlap, so that ending one leaves the others in effect, and flags in each object
 * make it count once.
 */
#include "player/items/item_effect.h"

#include "foundation/loading/player_load.h"
#include "platform/animation/animator.h"
#include "player/actions/prompt.h"
#include "player/stats/status_manager.h"

namespace {

// How many boosts of each kind are running.
int proteinGolds = 0;
int speedMonsters = 0;
int strongDoubles = 0;

/// Each Protein Gold doubles the gains again, within what an int holds.
int GainFactor() { return 1 << std::min(proteinGolds, 16); }

void ApplyAttackSpeed() {
  if (const Ref<Animator> animator = Player<Animator>()) {
    // Any number of boosts gives speed 2; they do not stack as the gains do.
    animator->SetFloat("AttackSpeed", speedMonsters > 0 ? 2 : 1);
  }
}

}  // namespace

void ItemEffect::ObjectAction() {
  Object& effect = actionInstant->Copy();
  effect.SetActive(true);
  effect.Get<ItemEffect>()->EffectAction();
}

void ItemEffect::Recovery() {
  StatusManager::hp.Add(recovery);
  StatusManager::stamina.Add(recovery);
}

void ItemEffect::OnDestroyed() {
  EndSpeedMonster();
  disableAction.Invoke();
}

Routine ItemEffect::TimeOfProteinGold() {
  if (std::exchange(isProteinGold, true)) co_return;
  Announce("筋肉が喜んでいる！", "My muscles love it!");
  // The running factor is divided out before proteinGolds goes up. With one boost running, a gain
  // of 20 gives a base of 10, and the second boost makes it 40.
  tmpLegUpValue = StatusManager::legUpValue / GainFactor();
  tmpStrengthUpValue = StatusManager::strengthUpValue / GainFactor();
  tmpVitalityUpValue = StatusManager::vitalityUpValue / GainFactor();
  doublesGains_ = true;
  ++proteinGolds;
  ApplyGains();

  co_await Seconds(kBoostSeconds);
  isProteinGold = false;
  Announce("プロテインゴールドの効果がなくなった", "Protein Gold is no longer effective.");
  Destroy(Owner());
}

void ItemEffect::ProteinGoldDisable() {
  // The flag keeps an object that never started the boost, or has already ended it, from lowering
  // the shared count.
  if (!std::exchange(doublesGains_, false)) return;
  --proteinGolds;
  ApplyGains();
}

void ItemEffect::ApplyGains() const {
  StatusManager::legUpValue = tmpLegUpValue * GainFactor();
  StatusManager::strengthUpValue = tmpStrengthUpValue * GainFactor();
  StatusManager::vitalityUpValue = tmpVitalityUpValue * GainFactor();
}

Routine ItemEffect::TimeOfSpeedMonster() {
  if (std::exchange(isSpeedMonster, true)) co_return;
  Announce("攻撃スピードが高まった！！", "Increased attack speed!!");
  ++speedMonsters;
  ApplyAttackSpeed();

  co_await Seconds(kBoostSeconds);
  EndSpeedMonster();
  Announce("スピードモンスターの効果がなくなった", "Speed Monster is no longer effective.");
  Destroy(Owner());
}

void ItemEffect::EndSpeedMonster() {
  // Reached from the timer and again from OnDestroyed; the flag lets the first call alone count.
  if (!std::exchange(isSpeedMonster, false)) return;
  --speedMonsters;
  ApplyAttackSpeed();
}

Routine ItemEffect::TimeOfStrongDouble() {
  if (std::exchange(isStrongDouble, true)) co_return;
  Announce("攻撃力が高まった！！", "Increased attack power!!");
  doublesDamage_ = true;
  ++strongDoubles;
  strongDoubleNum = 2;

  co_await Seconds(kBoostSeconds);
  isStrongDouble = false;
  Announce("ストロングダブルの効果がなくなった", "Strong Double is no longer effective.");
  Destroy(Owner());
}

void ItemEffect::StrongDoubleDisable() {
  if (std::exchange(doublesDamage_, false)) --strongDoubles;
  // While another boost is running the multiplier stays at 2.
  if (strongDoubles == 0) strongDoubleNum = 1;
}
