#pragma once

#include <gtest/gtest.h>

#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/npc_manager.h"
#include "player/actions/action_handler.h"
#include "tests/support/stage.h"

class UIManager;

/// A bare square with the HUD and the real player, who stands at the origin facing +Z with 100 hit
/// points, 1000 yen, strength 10 and leg strength 20.
class Arena : public testing::Test, public Stage {
 protected:
  /// `furnish` builds more while the scene is still dormant.
  explicit Arena(void (*furnish)(UIManager&) = nullptr);

  /// Timid, with 100 hit points, and standing still.
  NpcBehaviour& AddNpc(Vec3 position, float yaw = 180);
  /// A copy of an object asset that has had its first frame.
  Object& Put(const std::string& key, Vec3 position, float yaw = 0);
  /// One frame down and one up.
  void Press(std::string_view button);
  /// Empty while it is hidden.
  std::string Prompt() const;
  bool Announced(std::string_view part) const;
  static std::string Said(const Ref<OperationText>& label);

  Ref<Object> player;
  Ref<ActionHandler> actions;
  Ref<UIManager> hud;

 private:
  int nextPid_ = 1;
};
