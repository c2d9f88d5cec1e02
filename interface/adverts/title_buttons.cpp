/*
 * Starts a game by way of an advert. The save slot is set before the question is asked, and a yes
 * leads through LoadAd to the SceneChange on the same object.
 */
#include "interface/adverts/title_buttons.h"

#include "foundation/loading/loading_chain.h"
#include "foundation/loading/scene_change.h"
#include "interface/adverts/monetization.h"
#include "interface/slots/slot_panels.h"
#include "platform/system/system.h"

void KorvoAds::OnStart() { monetizationVideo = AdsManager<MonetizationVideo>(); }

void KorvoAds::OnAdTry() {
  GameDataManager::slot = GameDataManager::kNewGame;  // a declined continue has left its slot here
  Ask();
}

void KorvoAds::OnAdTryContinue() {
  GameDataManager::slot = SelectDataManager::Find()->slotData;
  Ask();
}

void KorvoAds::LoadAd() {
  // A refused request sends nothing to OnAdvert, so the game has to be started from here.
  if (!monetizationVideo->Request(*this, &KorvoAds::OnAdvert)) Get<SceneChange>()->OnButton();
}

void KorvoAds::OnAdvert(const AdvertResult& result) {
  // Other results, such as the start of the show, are passed over, which keeps the scene from
  // changing before the advert is over.
  if (result.Failed() || result.Ended()) Get<SceneChange>()->OnButton();
}

void ReviewManager::Request() {
  System::OpenAddress(
      fmt::format("market://details?id=com.{}.{}", System::kCompanyName, System::kProductName));
}

void OpenUrl::OnButton() { System::OpenAddress(url); }
