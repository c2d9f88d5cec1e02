/*
 * Drives the rewarded video and the banner through the shared AdvertService. For the video,
 * Request starts a load and Relay follows it, turning a finished load into a show and handing
 * other results to the caller. The banner listens to itself in the same way: loaded leads to
 * shown, and shown leads to a check whether it still belongs there. BannerView starts the banner
 * once the service is initialised.
 */
#include "interface/adverts/monetization.h"

#include "foundation/loading/scene_change.h"
#include "foundation/records/launch_app.h"
#include "interface/hud/ui_manager.h"
#include "platform/scene/scenes.h"
#include "platform/system/system.h"

namespace {

constexpr int kUnlocksBeforeChannelPage = 5;

bool ServiceReady() { return AdvertService::current && AdvertService::current->Initialised(); }

void LogInitialisation(const std::string& error, const std::string& message) {
  if (error.empty()) {
    Log::Info("Adverts: initialisation complete");
  } else {
    Log::Info("Adverts: initialisation failed: {} - {}", error, message);
  }
}

}  // namespace

void MonetizationVideo::InitKorvoAds() {
  _gameId = googlePlayStoreGameId;
  if (AdvertService::current)
    AdvertService::current->Initialise(_gameId, testMode, LogInitialisation);
}

void MonetizationVideo::OpenYoutube() const {
  if (LaunchApp::counterAd >= kUnlocksBeforeChannelPage) System::OpenAddress(url);
}

bool MonetizationVideo::Request(const AdvertService::VideoListener& react) {
  // Refuses before the loading panel is switched on, so a caller that takes its fallback has no
  // panel to clear away.
  if (!ServiceReady()) return false;
  loadingPanel->SetActive(true);
  AdvertService::current->Load(placementId, Relay(react));
  return true;
}

AdvertService::VideoListener MonetizationVideo::Relay(const AdvertService::VideoListener& react) {
  return [self = Ref(*this), react](const AdvertResult& result) {
    // The service may answer after this component is gone, hence the Ref. An end that belongs to
    // another placement is dropped as well, before it can touch the panel or the caller.
    if (!self || (result.Ended() && result.placement != self->placementId)) return;
    self->loadingPanel->SetActive(false);
    if (result.kind == AdvertResult::Kind::kLoaded) {
      // The load itself is not reported to the caller. Wrapping the same listener again sends the
      // results of the show along this path, so that a load followed by a completion reaches react
      // once, as the completion.
      AdvertService::current->Show(self->placementId, self->Relay(react));
    } else {
      react(result);
    }
  };
}

void MonetizationBanner::ShowBanner() {
  if (!isShow) return CloseBanner();
  if (!AdvertService::current) return;
  AdvertService::current->SetBannerPosition(bannerPosition);
  AdvertService::current->LoadBanner(placementId, Listener());
}

void MonetizationBanner::CloseBanner() {
  if (AdvertService::current) AdvertService::current->HideBanner();
}

AdvertService::BannerListener MonetizationBanner::Listener() {
  return [self = Ref(*this)](BannerResult result) {
    if (self) self->OnBanner(result);
  };
}

void MonetizationBanner::OnBanner(BannerResult result) {
  if (result == BannerResult::kLoaded) AdvertService::current->ShowBanner(placementId, Listener());
  // The player may have shut the settings or changed the scene while the banner was loading, so
  // its place is checked again once it is up.
  if (result == BannerResult::kShown && !BelongsOnScreen()) CloseBanner();
  if (result == BannerResult::kClicked) CloseBanner();
}

bool MonetizationBanner::BelongsOnScreen() const {
  if (Scenes::ActiveName() == kGameScene) return uIManager->setupPanel->ActiveSelf();
  return Scenes::ActiveName() != kTitleScene;
}

Routine BannerView::ShowWhenReady() {
  while (!ServiceReady()) co_await NextFrame();
  monetizationBanner->ShowBanner();
}
