#pragma once

#include <vector>

#include "platform/kits/adverts/advert_service.h"

/// An advert service whose every outcome a test chooses.
///
///     auto adverts = std::make_shared<FakeAdverts>();
///     adverts->script = {kLoaded, kShowStarted, kShowClicked, kCompleted};
///     Playtest game({.adverts = adverts});
class FakeAdverts : public AdvertService {
 public:
  using Kind = AdvertResult::Kind;

  bool reachable = true;  // otherwise it is not initialised, and cannot be
  /// What each request reports at once: the first to the load, the rest to the showing.
  std::vector<Kind> script{Kind::kLoaded, Kind::kShowStarted, Kind::kCompleted};

  int initialisations = 0;
  int requests = 0;
  bool bannerShown = false;

  /// Reports one more result of the last request, as if later.
  void Report(Kind kind) { Report(kind, placement_); }
  void Report(Kind kind, const std::string& placement) {
    VideoListener{listener_}({kind, placement});
  }
  void ClickBanner() { bannerListener_(BannerResult::kClicked); }

  void Initialise(const std::string&, bool, InitListener listener) override {
    ++initialisations;
    listener(reachable ? "" : "UNREACHABLE", "");
  }
  bool Initialised() const override { return reachable && initialisations > 0; }

  void Load(const std::string& placement, VideoListener listener) override {
    ++requests;
    placement_ = placement;
    listener_ = listener;
    if (!script.empty()) Report(script.front());
  }
  void Show(const std::string&, VideoListener listener) override {
    listener_ = listener;
    for (size_t i = 1; i < script.size(); ++i) Report(script[i]);
  }

  void SetBannerPosition(BannerPosition) override {}
  void LoadBanner(const std::string&, BannerListener listener) override {
    listener(reachable ? BannerResult::kLoaded : BannerResult::kLoadFailed);
  }
  void ShowBanner(const std::string&, BannerListener listener) override {
    bannerShown = true;
    bannerListener_ = listener;
    listener(BannerResult::kShown);
  }
  void HideBanner() override { bannerShown = false; }

 private:
  std::string placement_;
  VideoListener listener_;
  BannerListener bannerListener_;
};
