#pragma once

#include <vector>

#include "platform/scene/object.h"

class NpcManager;
class PlayerManager;
class Slider;
class Text;

/// What the loading scene hands to the town, on the kept object "NpcDataObject".
class NpcDataBase : public Component {
 public:
  static constexpr const char* kObjectName = "NpcDataObject";

  /// One entry for each template; empty where a cap left the NPC out.
  std::vector<Ref<NpcManager>> npcManager;
  Ref<PlayerManager> playerManager;
  /// The NPCs' bodies, in loading order.
  std::vector<Ref<Object>> npc;
};

/// The NPC step of the loading chain: merges each template with its saved record and gives it a
/// body, one a frame, then enables the player's loader.
class NpcDataLoad : public Component {
 public:
  Ref<Slider> slider;
  Ref<Text> loadingValue;
  /// The templates, in the order in which they come to town.
  std::vector<Ref<NpcManager>> npcManager;

  float val = 0;  // progress for each template
  Ref<Object> obj;
  int studentNum = 0;
  int teacherNum = 0;

  void OnStart() override { StartRoutine(Load()); }

 private:
  Routine Load();
  bool Admit(const NpcManager& person);
  void Advance();
};

class NpcLoader : public Component {};
