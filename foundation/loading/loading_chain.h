#pragma once

#include <array>

#include "foundation/loading/player_manager.h"

class AlertControler;
class LoadingSceneAdd;

// The links of the loading chain sit on one object of the loading scene. StartPlayer and
// GameDataManager start by themselves; each later link is enabled by the one before it:
// GameDataManager, NpcDataLoad, PlayerDataLoad, LoadingSceneAdd.

/// Clears away the last game, and makes the player's body.
class StartPlayer : public Component {
 public:
  Ref<Object> spawnPoint;
  Ref<Object> alertUi;
  Ref<Object> alertObj;  // a notice that the scene shows, if any
  Ref<AlertControler> alertView;

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
};

/// Reads the chosen slot's records.
class GameDataManager : public Component {
 public:
  static constexpr int kSlotCount = 3;
  static constexpr int kNewGame = 99;
  static inline int slot = kNewGame;

  void OnStart() override;
};

/// Gives the player their stats: the model's own in a new game, the slot's in a saved one.
class PlayerDataLoad : public Component {
 public:
  enum class ModelKey {
    f02_blazer_010_h,
    f05_blazer_030_h,
    m01_blazer_000_h,
    YUI_BaseAvatar,
    TORU_BaseAvatar,
    BREVAN_BaseAvatar,
  };

  std::array<Ref<PlayerManager>, 6> playerManagers;  // by ModelKey
  Ref<PlayerManager> playerManager;
  Ref<LoadingSceneAdd> loadingSceneAdd;

  void OnStart() override;
};
