#pragma once

#include "platform/scene/object.h"

/// Puts a random civilian at each spawn point when the scene starts.
class CivilianManger : public Component {
 public:
  std::vector<Ref<Object>> spawnPoints;
  /// Templates.
  std::vector<Ref<Object>> civilians;
  std::vector<Ref<Object>> civilianList;

  void EnableCivilian() { ShowAll(true); }
  void DisableCivilian() { ShowAll(false); }

  void OnStart() override { StartRoutine(Spawn()); }

 private:
  Routine Spawn();
  void ShowAll(bool shown);
};

/// Puts the boss and his men at their posts when the scene starts.
class YakuzaManager : public Component {
 public:
  std::vector<Vec3> spawnPoints;
  Vec3 bossSpawnPoints;
  // Templates, each with an EnemyAI.
  Ref<Object> yakuza;
  Ref<Object> yakuzaBoss;
  /// Men of other looks, who take the posts in turn with `yakuza`.
  std::vector<Ref<Object>> otherYakuza;

  void OnStart() override { StartRoutine(Spawn()); }

 private:
  Routine Spawn();
};
