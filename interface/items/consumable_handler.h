#pragma once

#include <array>

#include "platform/scene/object.h"

/// The toggle that decides what tapping a consumable does.
class ConsumableHandler : public Component {
 public:
  enum class DoItem { USE, DELETE };

  static inline DoItem doItem = DoItem::USE;

  /// In the order of DoItem; each has an Image.
  std::array<Ref<Object>, 2> button;

  void OnConsumableUse() { Choose(DoItem::USE); }
  void OnConsumableDelete() { Choose(DoItem::DELETE); }

 private:
  void Choose(DoItem choice);
};
