/*
 * Keeps a button locked until an advert pays for it. A yes in the dialog leads to LoadAd, whose
 * request reports back to OnAdvert, and the subclass settles through Earns, Grant and OnNoService
 * what each outcome is worth. The open state is held in unLock and repeated in a preference, which
 * ReadLock consults while the lock is shut.
 */
#include "interface/adverts/advert_lock.h"

#include "foundation/records/launch_app.h"
#include "foundation/save/write_failures.h"
#include "foundation/util/saturating.h"
#include "interface/adverts/monetization.h"
#include "platform/system/preferences.h"
#include "player/stats/status_manager.h"

namespace {

constexpr float kQuestionSize = 16;
constexpr int kMoneyReward = 10000;  // yen

void Remember(const std::string& key, int value) {
  if (!Preferences::Set(key, value)) WriteFailures::ReportSaveFailed();
}

}  // namespace

void AdvertLock::OnStart() {
  monetizationVideo = AdsManager<MonetizationVideo>();
  ReadLock();
}

void AdvertLock::ReadLock() {
  if (unLock == 0 && Preferences::Get(PreferenceKey()) == 1) unLock = 1;
  if (unLock != 0 && lockImage) lockImage->SetActive(false);
}

void AdvertLock::OnAdTry() {
  if (unLock == 0) Ask(kQuestionSize);
}

void AdvertLock::LoadAd() {
  // One request can report several results, such as a start and then a completion. The flag is
  // cleared for each request, and lets only the first result that earns something reach Grant.
  granted_ = false;
  if (monetizationVideo->Request(*this, &AdvertLock::OnAdvert)) return;
  monetizationVideo->InitKorvoAds();
  OnNoService();
}

void AdvertLock::OnAdvert(const AdvertResult& result) {
  if (granted_ || !Earns(result)) return;
  granted_ = true;
  Grant();
}

bool AdvertLock::Unlock() {
  if (unLock != 0) return false;
  if (lockImage) lockImage->SetActive(false);
  unLock = 1;
  // Unlocked for this launch all the same: the player has earned it.
  Remember(PreferenceKey(), 1);
  return true;
}

void ModelLock::OnReward() {
  // An already open lock makes Unlock return false, so a repeated reward does not raise the
  // counter twice.
  if (Unlock()) Remember(LaunchApp::kCounterAdKey, Raise(LaunchApp::counterAd, 1));
}

void ModelLock::OnNoService() {
  monetizationVideo->OpenYoutube();
  OnReward();
}

bool ModelLock::Earns(const AdvertResult& result) {
  // Runs before Grant raises the counter, so this unlock does not count yet: with four unlocks
  // behind the player nothing opens here, with five the page does.
  if (result.Failed()) monetizationVideo->OpenYoutube();
  return true;
}

void ReWardHandler::OnRewardMoney() { StatusManager::money.Add(kMoneyReward); }

void ReWardHandler::OnNoService() {
  if (DebugMode::isDebug || isStartReWard) Grant();
}

bool ReWardHandler::Earns(const AdvertResult& result) {
  using enum AdvertResult::Kind;
  // In debug mode a failure or a mere start pays, and granted_ then stops the later click or
  // completion from paying again.
  if (result.Failed() || result.kind == kShowStarted) return DebugMode::isDebug;
  return result.kind == kShowClicked || result.kind == kCompleted;
}
