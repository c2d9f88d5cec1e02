#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

class NpcBehaviour;
class UseObject;

/// While enabled, the NPC uses the toilet that is its target.
class NpcToilet : public Component {
 public:
  Ref<NpcBehaviour> nb;
  std::string animFlag;  // the animator bool that is held meanwhile
  Ref<UseObject> useObject;

  void OnEnabled() override { using_ = StartRoutine(Use()); }
  void OnDisabled() override;

 private:
  Routine Use();

  Routine using_;
};

/// A counter at which an NPC buys one of the goods and carries it off.
class NpcItemBuy : public Component {
 public:
  std::vector<Ref<Object>> item;  // templates

  void Buy(Ref<NpcBehaviour> nb, int money);
};

/// An NPC's growing hunger, which it announces once.
class VitalHungry : public Component {
 public:
  bool hungry = false;  // it has been announced
  bool ignore = false;

  /// One tick.
  void Observ(Ref<NpcBehaviour> nb);
};
