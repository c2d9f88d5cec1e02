#pragma once

#include <functional>
#include <string>

#include "platform/kits/adverts/advert_service.h"
#include "platform/scene/object.h"

class UIManager;

/// A component of the scene's object "AdsManager".
template <class T>
Ref<T> AdsManager() {
  return Object::Find("AdsManager")->Get<T>();
}

/// Starts the advert service, and runs requests for its rewarded video.
class MonetizationVideo : public Component {
 public:
  bool testMode = false;
  std::string googlePlayStoreGameId;
  std::string placementId;
  std::string url;  // the makers' channel page
  std::string _gameId;
  Ref<Object> loadingPanel;

  void OnStart() override { InitKorvoAds(); }

  void InitKorvoAds();
  /// Only for a player who has unlocked five things or more.
  void OpenYoutube() const;

  /// Loads the video and shows it; the user hears all that follows, for as long as it lives. False,
  /// with nothing done, when the service is not initialised.
  template <class User>
  bool Request(User& user, void (User::*react)(const AdvertResult&)) {
    return Request([user = Ref(user), react](const AdvertResult& result) {
      if (user) (*user.*react)(result);
    });
  }

 private:
  bool Request(const AdvertService::VideoListener& react);
  AdvertService::VideoListener Relay(const AdvertService::VideoListener& react);
};

/// The banner, which in town shows only beside the settings screen.
class MonetizationBanner : public Component {
 public:
  std::string placementId;
  BannerPosition bannerPosition = BannerPosition::kBottomCenter;
  bool isShow = true;  // banners are allowed
  Ref<UIManager> uIManager;

  void ShowBanner();
  void CloseBanner();

 private:
  AdvertService::BannerListener Listener();
  void OnBanner(BannerResult result);
  bool BelongsOnScreen() const;
};

/// Shows the banner as soon as the service is ready.
class BannerView : public Component {
 public:
  Ref<MonetizationBanner> monetizationBanner;

  void OnStart() override { StartRoutine(ShowWhenReady()); }

 private:
  Routine ShowWhenReady();
};
