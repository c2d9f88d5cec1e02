#pragma once

#include "foundation/util/observable.h"
#include "platform/scene/object.h"

/// Answers a report with officers round the player and a car nearby, and keeps the HUD's counters
/// and the chase music in step with them.
class PoliceManager : public Component {
 public:
  /// Officers that have been sent since the scene began.
  static inline int totalNumber = 0;
  /// Officers and cars that are out.
  static inline NotificationObject<int> spawn;
  static inline NotificationObject<int> spawnCar;

  // Templates. Officers carry an EnemyAI, and the car the tag "PoliceCar".
  std::vector<Ref<Object>> enemyGrupe;
  Ref<Object> policeCar;
  std::vector<Ref<Object>> policeCarPoint;
  /// How far from the player officers appear, and on what bearing in degrees.
  float distance = 30;
  int yAngle = 0;
  /// The officer made last.
  Ref<Object> obj;
  bool inReport = false;
  Routine corTmp;

  void SpawnPoliceNums();
  void SpawnPoliceCarNums(int num);
  /// The police give up: everyone who was sent is taken away.
  void Escape();
  void UpdateSpawnValue(int n);
  void UpdateSpawnCarValue(int n);

  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

 private:
  void EndRun();
  Routine SpawnPoliceLoop(int num);
  Routine SendOfficer(Ref<Object> target, Vec3 position);
  Routine SpawnPoliceCar(int num);
};
