/*
 * Plays the part of an advert network with screens that the game builds. Loading succeeds at once,
 * and a showing builds a card that reports its own end when its time runs out or it is skipped.
 * Videos and banners share one count of showings, which is passed to the builders.
 */
#include "platform/kits/adverts/local_advert_service.h"

#include "platform/core/enum_names.h"
#include "platform/scene/scenes.h"

namespace {

/// In the order of BannerPosition.
constexpr Vec2 kBannerAnchors[] = {{0, 1},    {0.5f, 1}, {1, 1},      {0, 0},
                                   {0.5f, 0}, {1, 0},    {0.5f, 0.5f}};

}  // namespace

void AdvertCard::OnFrame() {
  played_ += Time::Delta();
  progress->SetValue(played_ / length);
  if (played_ >= length) End(AdvertResult::Kind::kCompleted);
}

void AdvertCard::End(AdvertResult::Kind how) {
  // A skip and the end of the time can fall in the same frame; only the first is reported.
  if (Owner().Doomed()) return;
  Destroy(Owner());
  report(how);
}

void LocalAdvertService::Initialise(const std::string&, bool, InitListener listener) {
  // Only the first call is answered; later ones are silent.
  if (!std::exchange(initialised_, true)) listener("", "");
}

void LocalAdvertService::Load(const std::string& placement, VideoListener listener) {
  listener({AdvertResult::Kind::kLoaded, placement});
}

void LocalAdvertService::Show(const std::string& placement, VideoListener listener) {
  Construction construction;
  // The card outlives this call, so it keeps its own copies of the listener and the placement.
  buildCard(showings_++).report = [=](AdvertResult::Kind kind) { listener({kind, placement}); };
  construction.Wake();
  listener({AdvertResult::Kind::kShowStarted, placement});
}

void LocalAdvertService::LoadBanner(const std::string&, BannerListener listener) {
  listener(BannerResult::kLoaded);
}

void LocalAdvertService::ShowBanner(const std::string&, BannerListener listener) {
  // The old strip's listener must hear of its end before it is replaced below.
  HideBanner();
  Construction construction;
  strip_ = buildStrip(showings_++);
  Widget& widget = *strip_->Get<Widget>();
  // The same share serves as anchor and pivot, so {0.5, 0} puts the strip's bottom centre on the
  // screen's.
  widget.anchorMin = widget.anchorMax = widget.pivot = kBannerAnchors[IndexOf(position_)];
  strip_->onClick.Bind(strip_, [listener](Button&) { listener(BannerResult::kClicked); });
  construction.Wake();
  bannerListener_ = listener;
  listener(BannerResult::kShown);
}

void LocalAdvertService::HideBanner() {
  if (!strip_) return;
  // The strip has a screen of its own, so the whole screen goes with it.
  Destroy(std::exchange(strip_, nullptr)->Owner().Root());
  bannerListener_(BannerResult::kHidden);
}
