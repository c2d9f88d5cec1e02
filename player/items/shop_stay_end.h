#pragma once

#include "platform/scene/object.h"

/// Clears a served meal away when the player gets up.
class ShopStayEnd : public Component {
 public:
  void OnStart() override { StartRoutine(ClearAway()); }

 private:
  Routine ClearAway();
};
