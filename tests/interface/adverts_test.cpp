/*
 * Runs the advert buttons and the banner against a fake service that plays a script of outcomes or
 * reports them on demand. A test adds a lock or a reward, calls LoadAd and then checks what was
 * unlocked, paid or remembered. Unlocks are stored in Preferences by key, so a key that was opened
 * once stays open for later objects in the same test.
 */
#include "content/screens/adverts.h"

#include <gtest/gtest.h>

#include "foundation/records/launch_app.h"
#include "interface/adverts/advert_lock.h"
#include "interface/adverts/monetization.h"
#include "platform/system/preferences.h"
#include "platform/system/system.h"
#include "player/stats/status_manager.h"
#include "tests/support/fake_adverts.h"
#include "tests/support/stage.h"

namespace {

using enum AdvertResult::Kind;

class Adverts : public testing::Test, public Stage {
 protected:
  Adverts() {
    // The fake has to be in place before the adverts manager is built, since that is what the
    // manager will talk to.
    AdvertService::current = service;
    Build([&] { banner = BuildAdsManager(); });
    Frames();
  }

  // The caller names the field that holds the key, so one helper serves both kinds of lock. Key
  // and image are set inside Build, before the first frame in which the lock runs.
  template <class Lock>
  Lock& AddLock(std::string Lock::*key, const std::string& name) {
    Ref<Lock> lock;
    Build([&] {
      lock = Object::Create(name).Add<Lock>();
      *lock.*key = name;
      lock->lockImage = lock->Owner().AddChild("Lock");
    });
    Frames();
    return *lock;
  }
  ReWardHandler& AddReward(const std::string& name, void (ReWardHandler::*grant)()) {
    ReWardHandler& reward = AddLock(&ReWardHandler::rewardKey, name);
    reward.action.Bind(reward, grant);
    return reward;
  }

  std::shared_ptr<FakeAdverts> service = std::make_shared<FakeAdverts>();
  Ref<MonetizationBanner> banner;
};

TEST_F(Adverts, AModelOpensOnEveryOutcomeAndARewardOnlyWhenEarned) {
  struct Case {
    std::vector<AdvertResult::Kind> script;  // none: the service is down
    bool earned;
    bool earnedInDebugMode;
  };
  // An advert that could not be shown earns nothing, except in debug mode. A click counts as
  // earned, while an advert that was skipped or ended unknown pays in neither mode. The model
  // opens in all eight cases.
  const Case cases[] = {{{}, false, true},
                        {{kLoadFailed}, false, true},
                        {{kLoaded, kShowFailed}, false, true},
                        {{kLoaded, kShowStarted}, false, true},
                        {{kLoaded, kShowClicked}, true, true},
                        {{kLoaded, kCompleted}, true, true},
                        {{kLoaded, kSkipped}, false, false},
                        {{kLoaded, kEndedUnknown}, false, false}};
  int unlocks = 0;
  for (const Case& each : cases) {
    // A new name for each case keeps an unlock remembered from the last one from hiding a failure.
    const std::string name = std::to_string(++unlocks);
    SCOPED_TRACE(name);
    service->script = each.script;
    service->reachable = !each.script.empty();

    ModelLock& model = AddLock(&ModelLock::modelID, "Model" + name);
    model.LoadAd();
    EXPECT_FALSE(model.lockImage->Active());
    EXPECT_EQ(Preferences::Get("Model" + name), 1);

    for (const bool debug : {false, true}) {
      DebugMode::isDebug = debug;
      ReWardHandler& warp =
          AddReward(fmt::format("Warp{}{}", name, debug), &ReWardHandler::OnRewardWarp);
      warp.LoadAd();
      EXPECT_EQ(warp.unLock, debug ? each.earnedInDebugMode : each.earned);
    }
    // The rewards in this round have run too, so a count equal to the number of rounds shows that
    // they add nothing.
    EXPECT_EQ(Preferences::Get("UnlockAd"), unlocks) << "only models count";
    EXPECT_FALSE(AdsManager<MonetizationVideo>()->loadingPanel->Active());
  }
  // A new object with an old key opens without any advert.
  EXPECT_FALSE(AddLock(&ModelLock::modelID, "Model1").lockImage->Active()) << "it is remembered";
}

TEST_F(Adverts, EachAdvertPaysItsMoneyOnceAndOnlyForItsOwnPlacement) {
  ReWardHandler& money = AddReward("Money", &ReWardHandler::OnRewardMoney);
  // Two clicks and a completion all belong to one advert, so together they pay 10000 once.
  service->script = {kLoaded, kShowStarted, kShowClicked, kShowClicked, kCompleted};
  money.LoadAd();
  EXPECT_EQ(StatusManager::money.Value(), 10000);

  // The script stops after loading, which leaves the advert open for the reports made by hand
  // below.
  service->script = {kLoaded};
  money.LoadAd();
  // A result for another placement is ignored and does not use up the reward: the next report
  // still pays.
  service->Report(kCompleted, "another");
  EXPECT_EQ(StatusManager::money.Value(), 10000);
  service->Report(kCompleted);
  EXPECT_EQ(StatusManager::money.Value(), 20000);

  service->reachable = false;
  money.isStartReWard = true;
  money.LoadAd();
  EXPECT_EQ(StatusManager::money.Value(), 30000);
}

TEST_F(Adverts, AMoneyRewardOrAnUnlockAtTheTopOfTheRangeStaysThere) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // One less than the reward: adding 10000 would pass the largest int by 1, so the sum has to stop
  // at the top.
  StatusManager::money.SetValue(kMost - 9999);
  service->script = {kLoaded, kCompleted};
  AddReward("Money", &ReWardHandler::OnRewardMoney).LoadAd();
  EXPECT_EQ(StatusManager::money.Value(), kMost);

  LaunchApp::counterAd = kMost;
  service->script = {kLoaded, kCompleted};
  AddLock(&ModelLock::modelID, "Model").LoadAd();
  EXPECT_EQ(Preferences::Get("UnlockAd"), kMost);
}

TEST_F(Adverts, AResultForAButtonThatIsGoneOnlyHidesTheLoadingPanel) {
  // With nothing in the script no result arrives, so the loading panel stays up until the report
  // below.
  service->script = {};
  ModelLock& model = AddLock(&ModelLock::modelID, "Model");
  model.LoadAd();
  EXPECT_TRUE(AdsManager<MonetizationVideo>()->loadingPanel->Active());
  Destroy(model.Owner());
  // The report must come after the button is really gone, so a frame passes first.
  Frames();
  service->Report(kLoadFailed);
  EXPECT_FALSE(AdsManager<MonetizationVideo>()->loadingPanel->Active());
  EXPECT_EQ(LaunchApp::counterAd, 0);
}

TEST_F(Adverts, AFailedAdvertOpensTheChannelPageFromTheSixthUnlockOn) {
  int opened = 0;
  // Counts the call and returns true, as if the page had opened.
  System::overrides.openAddress = [&](const std::string&) { return ++opened > 0; };
  AdsManager<MonetizationVideo>()->url = "https://example.org/channel";
  service->script = {kLoadFailed};
  for (int unlock = 1; unlock <= 6; ++unlock) {
    AddLock(&ModelLock::modelID, std::to_string(unlock)).LoadAd();
    // The first five failures open nothing; the sixth unlock opens the page once.
    EXPECT_EQ(opened, unlock == 6);
  }
}

TEST_F(Adverts, ABannerViewWaitsForTheServiceAndAClickOrABanHidesTheBanner) {
  service->reachable = false;
  Build([&] { Object::Create("View").Add<BannerView>().monetizationBanner = banner; });
  // Several frames without a service must neither show the banner nor make the view give up.
  Frames(5);
  EXPECT_FALSE(service->bannerShown);
  service->reachable = true;
  Frames();
  EXPECT_TRUE(service->bannerShown);
  service->ClickBanner();
  EXPECT_FALSE(service->bannerShown);

  banner->ShowBanner();
  // With isShow off, ShowBanner ends with no banner in view.
  banner->isShow = false;
  banner->ShowBanner();
  EXPECT_FALSE(service->bannerShown);
}

}  // namespace
