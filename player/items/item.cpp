/*
 * Creates item objects from table rows and gives them back through the instance handle they keep.
 */
#include "player/items/item.h"

Ref<Item> Item::Spawn(const std::shared_ptr<ItemData>& row) {
  const InstanceHandle instance = Assets::Instantiate(row->AssetKey());
  if (!instance.Succeeded()) return nullptr;
  const Ref<Item> item = instance.Result()->Get<Item>();
  item->itemData = row;
  item->handle.push_back(instance);
  return item;
}

Ref<Item> Item::Spawn(const std::string& itemId) {
  if (const auto row = ItemData::Find(itemId)) return Spawn(row);
  Log::Warning("The item table has no \"{}\"", itemId);
  return nullptr;
}

void Item::Release() {
  // The list is emptied before the handle is released, so a second call does nothing, as for an
  // item the scene placed.
  if (!handle.empty()) std::exchange(handle, {}).front().Release();
}

void Item::MarkAsLying() {
  Owner().SetTag("Item");
  Owner().SetLayer(Layer::Object);
}
