#pragma once

#include <string>

#include "interface/alert/yes_no_asker.h"
#include "platform/scene/event.h"

class MonetizationVideo;
struct AdvertResult;

/// A button that stays locked until the player has watched an advert for it.
class AdvertLock : public YesNoAsker {
 public:
  int unLock = 0;  // 1 once unlocked
  Ref<Object> lockImage;
  Ref<MonetizationVideo> monetizationVideo;

  void OnEnabled() override { ReadLock(); }
  void OnStart() override;

  /// Offers the advert, while locked.
  void OnAdTry();
  void LoadAd();

 protected:
  /// Opens the lock for good. False when it was open already.
  bool Unlock();

 private:
  virtual const std::string& PreferenceKey() const = 0;
  virtual void OnNoService() = 0;
  /// Whether this result earns the grant.
  virtual bool Earns(const AdvertResult& result) = 0;
  virtual void Grant() = 0;

  void OnYes() override { LoadAd(); }
  void ReadLock();
  void OnAdvert(const AdvertResult& result);

  bool granted_ = false;  // for the request under way
};

/// The lock of an avatar model or part. Once the player agrees, every outcome opens it.
class ModelLock : public AdvertLock {
 public:
  std::string modelID;  // its preference key

  void OnReward();

 private:
  const std::string& PreferenceKey() const override { return modelID; }
  void OnNoService() override;
  bool Earns(const AdvertResult& result) override;
  void Grant() override { OnReward(); }
};

/// Any other reward. It takes an advert that is clicked, or watched to its end.
class ReWardHandler : public AdvertLock {
 public:
  std::string rewardKey;  // its preference key
  Event<> action;
  bool isStartReWard = false;  // granted even without an advert service

  void OnRewardWarp() { Unlock(); }
  void OnRewardMoney();

 private:
  const std::string& PreferenceKey() const override { return rewardKey; }
  void OnNoService() override;
  bool Earns(const AdvertResult& result) override;
  void Grant() override { action.Invoke(); }
};

/// A hidden button. Pressed often enough, it makes rewards come without their advert.
class DebugMode : public Component {
 public:
  static constexpr int kPressesNeeded = 20;
  static inline int count = 0;
  static inline bool isDebug = false;

  void ChangeDebugMode() { isDebug |= ++count > kPressesNeeded; }
};
