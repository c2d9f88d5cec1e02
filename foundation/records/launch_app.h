#pragma once

/// Two counts that belong to the installation rather than to a slot.
struct LaunchApp {
  static constexpr int CHECK_CNT = 5;
  static constexpr int CHECK_CNT_AD = 20;
  static constexpr const char* kCounterKey = "LaunchApp";
  static constexpr const char* kCounterAdKey = "UnlockAd";

  static inline int counter = 0;    // launches
  static inline int counterAd = 0;  // avatar options unlocked by adverts
};
