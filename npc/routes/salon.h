#pragma once

#include <vector>

#include "platform/scene/object.h"

/// A salon chair, on an object that is both named and tagged "SalonPoint".
class SalonPoint : public Component {
 public:
  Ref<Object> hairdresser;
  Ref<Object> hairdresserPoint;  // where the hairdresser stands to cut
  Ref<Object> target;            // the customer: an NPC or the player

  /// Whether a living hairdresser is in town.
  bool HasHairdresser() const;
  /// Makes `customer` this chair's, and calls the hairdresser unless she is busy.
  void Receive(Object& customer);
  /// Lets the customer go, and frees the chair.
  void Release();

  void OnFrame() override;
};

/// Makes an NPC the hairdresser.
class SalonHandler : public Component {
 public:
  bool inAction = false;  // busy with a customer
  std::vector<Ref<SalonPoint>> salonPoint;
  Ref<Object> target;  // the customer being served

  /// Gives the customer a new style and colour, and lets them go.
  void FinishHaircut();
};
