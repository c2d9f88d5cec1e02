#pragma once

#include <memory>

#include "foundation/records/npc_data.h"
#include "platform/scene/object.h"

/// Holds the player's live stats. Only the player has one, beside the loading scene's templates.
class PlayerManager : public Component {
 public:
  std::shared_ptr<NpcData> playerData = std::make_shared<NpcData>();
};
