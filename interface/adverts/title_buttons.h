#pragma once

#include <string>

#include "interface/alert/yes_no_asker.h"

class MonetizationVideo;
struct AdvertResult;

/// Puts an advert before the start of a game. Whatever comes of it, the SceneChange of the same
/// object follows.
class KorvoAds : public YesNoAsker {
 public:
  Ref<MonetizationVideo> monetizationVideo;

  void OnStart() override;

  void OnAdTry();
  void OnAdTryContinue();
  void LoadAd();

 private:
  void OnYes() override { LoadAd(); }
  void OnAdvert(const AdvertResult& result);
};

/// Opens the game's page in the store.
class ReviewManager : public Component {
 public:
  void Request();
};

class OpenUrl : public Component {
 public:
  std::string url;
  Ref<Object> subwindow;

  void OnButton();
  void OnSubWindow() { subwindow->SetActive(true); }
  void OnSubWindowClose() { subwindow->SetActive(false); }
};
