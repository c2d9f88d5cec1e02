#pragma once

#include "platform/kits/adverts/advert_service.h"
#include "platform/ui/controls.h"

/// A picture that stands in for a video. Its skip button and the picture itself are bound to it.
class AdvertCard : public Component {
 public:
  float length = 3;  // seconds
  Ref<Slider> progress;
  std::function<void(AdvertResult::Kind)> report;

  void OnFrame() override;
  void Click() { report(AdvertResult::Kind::kShowClicked); }
  void Skip() { End(AdvertResult::Kind::kSkipped); }

 private:
  void End(AdvertResult::Kind how);

  float played_ = 0;
};

/// Adverts that never leave the machine: cards and strips that the game builds itself.
class LocalAdvertService : public AdvertService {
 public:
  /// Each builds its screen, for the n-th showing. The strip is a button on a screen of its own.
  std::function<AdvertCard&(int showing)> buildCard;
  std::function<Button&(int showing)> buildStrip;

  void Initialise(const std::string& gameId, bool testMode, InitListener listener) override;
  bool Initialised() const override { return initialised_; }

  void Load(const std::string& placement, VideoListener listener) override;
  void Show(const std::string& placement, VideoListener listener) override;

  void SetBannerPosition(BannerPosition position) override { position_ = position; }
  void LoadBanner(const std::string& placement, BannerListener listener) override;
  void ShowBanner(const std::string& placement, BannerListener listener) override;
  void HideBanner() override;

 private:
  bool initialised_ = false;
  int showings_ = 0;
  BannerPosition position_ = BannerPosition::kBottomCenter;
  Ref<Button> strip_;
  BannerListener bannerListener_;
};
