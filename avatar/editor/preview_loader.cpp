/*
 * Queues asynchronous loads and fits the parts in the order they were requested. OnFrame handles
 * only the front of the queue, so a slow load holds back later ones, and the loading plane shows
 * while orders wait.
 */
#include "avatar/editor/preview_loader.h"

void PreviewLoader::Replace(Instances& list, const std::string& key, Fitting fit) {
  // Pending loads for this list are dropped, yet the worn part stays until its successor has
  // loaded.
  Cancel(list);
  Append(list, key, std::move(fit));
  orders_.back().replaces = true;
}

void PreviewLoader::Append(Instances& list, const std::string& key, Fitting fit) {
  orders_.push_back({&list, Assets::InstantiateAsync(key), std::move(fit)});
  assetLodingPlane->SetActive(true);
}

void PreviewLoader::Remove(Instances& list, int n) {
  if (n < std::ssize(list)) return AvatarOptionManager::Removed(n, list);
  // `n` counts loaded parts first, then pending ones: with 2 loaded, 3 means the second order for
  // this list.
  int ahead = n - static_cast<int>(list.size());
  const auto order = std::ranges::find_if(
      orders_, [&](const Order& other) { return other.list == &list && ahead-- == 0; });
  if (order == orders_.end()) return;
  order->handle.Release();
  orders_.erase(order);
}

void PreviewLoader::Clear(Instances& list) {
  Cancel(list);
  while (!list.empty()) AvatarOptionManager::Removed(0, list);
}

void PreviewLoader::Cancel(const Instances& list) {
  std::erase_if(orders_, [&](const Order& order) {
    if (order.list == &list) order.handle.Release();
    return order.list == &list;
  });
}

void PreviewLoader::OnFrame() {
  while (!orders_.empty() && orders_.front().handle.Done()) {
    const Order order = std::move(orders_.front());
    // Taken out before `fit` runs, so that `fit` may queue orders itself.
    orders_.erase(orders_.begin());
    if (!order.handle.Succeeded()) continue;
    if (order.replaces) AvatarOptionManager::Removed(0, *order.list);
    order.list->push_back(order.handle);
    order.fit(*order.handle.Result());
  }
  assetLodingPlane->SetActive(!orders_.empty());
}
