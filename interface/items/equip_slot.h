#pragma once

#include <array>

#include "platform/scene/object.h"

class Button;
class ItemInventory;

/// One of the four tabs of the weapon page.
class EquipSlot : public Component {
 public:
  enum class Slot { SLOT1, SLOT2, SLOT3, DOUBLE_WEAPON };

  Slot slot = Slot::SLOT1;
  Ref<ItemInventory> itemInventory;
  /// All four tabs, in slot order.
  std::array<Ref<Button>, 4> slotButton;

  void SelectSlot();
  /// Rebuilds the list with the marks of this tab's slot.
  Routine ReloadData();

  void OnStart() override { Highlight(Slot::SLOT1); }
  void OnDisabled() override;

 private:
  void Highlight(Slot chosen);
};
