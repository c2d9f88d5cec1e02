#pragma once

#include "platform/scene/object.h"

class ActionHandler;
class MonetizationVideo;
class Stats;
struct AdvertResult;

/// Game over. It sits disabled on the player until their death enables it.
class GameState : public Component {
 public:
  Ref<MonetizationVideo> monetizationVideo;
  Ref<ActionHandler> actionHandler;
  bool inputContinue = false;  // a continue is under way
  Ref<Stats> stats;

  void OnEnabled() override { GameOver(); }
  void OnStart() override;
  void OnFrame() override { GameOverInput(); }

  void GameOver();
  void GameOverInput();
  void LoadAd();
  Routine GameContinue();
  void GameReturn();

 private:
  void OnAdvert(const AdvertResult& result);
  void RefillHealth();
};
