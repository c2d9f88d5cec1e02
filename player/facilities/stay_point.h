#pragma once

#include "platform/scene/object.h"

class NpcBehaviour;

/// Marks a spot as taken.
class UseObject : public Component {
 public:
  bool inUse = false;
};

/// A usable spot and its poses. Enabled with `nb` set, it holds that NPC for `totalTime` and then
/// hands it back to its routine. It is disabled while free.
class StayPoint : public Component {
 public:
  /// The names are animator states.
  enum class AnimName {
    None,
    IsSit,
    IsSitB,
    IsSitC,
    IsSleep,
    IsSleepB,
    IsSleepC,
    IsTyping,
    IsTeach,
    IsPoseM,
    IsEat,
    IsShower,
    IsDrink,
    IsDance,
    IsPushUps,
    IsSquat,
    IsSitEat,
  };

  std::vector<AnimName> animFlag;
  float totalTime = 180;  // seconds
  Ref<NpcBehaviour> nb;
  /// An arriving NPC only turns to face as the spot does, and is not placed on it.
  bool ignoreHight = false;
  Ref<UseObject> useObject;
  /// The NPC has settled, and its time is running.
  bool stay = false;

  void EndStay();

  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnQuit() override { _isQuitting = true; }

 private:
  Routine StartStay();
  bool NpcIsStaying() const;
  bool NpcIsCarried() const;

  /// Somebody seated by the player never settles, and sits until given something else to do.
  bool putDownHere_ = false;

  Routine StartStayTmp;
  bool _isQuitting = false;
};
