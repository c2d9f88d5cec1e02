#pragma once

#include "platform/scene/object.h"

class ActionHandler;

/// Puts the player into a pose of the selected stay object and applies what that facility does.
class ActionStayAction : public Component {
 public:
  static constexpr int kSalonFee = 150;

  /// The pose used last. One counter serves every spot.
  int a = 0;

  void StayAction(ActionHandler& actionHandler);

 private:
  void ApplyFacility(ActionHandler& player, Object& spot);
};
