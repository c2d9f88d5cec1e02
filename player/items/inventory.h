#pragma once

#include <string>

#include "foundation/records/item_data.h"

inline int CountOwned(const std::string& itemId) {
  return static_cast<int>(std::ranges::count(InventoryData::inventoryData.inventory, itemId));
}

/// Takes one copy out of the inventory, if it has any.
inline void RemoveOwned(const std::string& itemId) {
  std::vector<std::string>& owned = InventoryData::inventoryData.inventory;
  const auto copy = std::ranges::find(owned, itemId);
  if (copy != owned.end()) owned.erase(copy);
}
