#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/scene/object.h"

class NavAgent;
class Stats;

// Components for trying things out. No scene of the game carries one.

/// Drains a creature's health and fills it again, logging each step.
class TestLifeManager : public Component {
 public:
  float max = 0;
  Ref<Stats> stats;
  int stats_id = 1;

  void OnStart() override { StartRoutine(DrainAndRefill()); }

 private:
  Routine DrainAndRefill();
};

/// Logs the seconds since it was enabled.
class TimeCounter : public Component {
 public:
  void OnEnabled() override { counting_ = StartRoutine(ShowCounter()); }
  void OnDisabled() override { StopRoutine(counting_); }

 private:
  Routine ShowCounter();

  Routine counting_;
};

/// Selects the nearest item in reach.
class Trigger : public Component {
 public:
  Ref<Object> ob;
  std::vector<Ref<Object>> itemList;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// Logs the bearing of a target.
class ViewTest : public Component {
 public:
  Ref<Object> target;

  void OnFrame() override { Visibility(*target, Owner(), 60); }
  static bool Visibility(const Object& target, const Object& self, float view);
};

/// Sends the agent of its object from one target to another, at random.
class NavigateToTarget : public Component {
 public:
  std::vector<Ref<Object>> targets;  // the last is never chosen
  float testInterval = 1;
  float elapsedInterval = 0;
  bool rotationFix = false;
  float pauseAtDestinationDuration = 0;
  bool isPaused = false;
  float pauseElapsed = 0;

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void ChooseDestination();

  RandomSource random = Random::NewSource();
};

/// Keeps the agent of its object heading for a target.
class SampleNavMesh : public Component {
 public:
  Ref<Object> Target;
  Ref<NavAgent> Agent;

  void OnStart() override;
  void OnFrame() override;
};

/// Flies with the keys, and looks about while the right mouse button is held.
class CameraFreeflight : public Component {
 public:
  float speedNormal = 10;
  float speedFast = 50;
  float mouseSensitivityX = 5;
  float mouseSensitivityY = 5;
  float rotY = 0;

  void OnStart() override;
  void OnFrame() override;
};

class Sample1 : public Component {};
class CameraRay : public Component {};
