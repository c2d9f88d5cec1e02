/*
 * Records whether a tap uses or deletes in a static, which InventoryCell reads when tapped, and
 * tints the two buttons to match.
 */
#include "interface/items/consumable_handler.h"

#include "interface/hud/ui_manager.h"
#include "platform/core/enum_names.h"
#include "platform/ui/graphic.h"

void ConsumableHandler::Choose(DoItem choice) {
  doItem = choice;
  for (const DoItem each : kEnumValues<DoItem>) {
    button[IndexOf(each)]->Get<Image>()->color =
        each == choice ? UIManager::kChosen : UIManager::kNotChosen;
  }
}
