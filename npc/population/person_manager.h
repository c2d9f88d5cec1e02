#pragma once

#include <vector>

#include "npc/behaviour/npc_behaviour.h"

/// Brings the loaded NPCs into the town one at a time, and lists those who are there.
class PersonManager : public Component {
 public:
  /// In the order of their arrival.
  std::vector<Ref<NpcBehaviour>> npcBehaviour;

  void OnStart() override { StartRoutine(BringEveryoneIn()); }

 private:
  Routine BringEveryoneIn();
  Routine BringIn(Ref<Object> npc);
};
