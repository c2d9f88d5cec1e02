/*
 * Builds assets from registered builders when they are first asked for. A shared asset is handed
 * out as the one built instance, while an object asset is built once as a template and copied for
 * every instance. Asynchronous loads wait in `pending_` until FinishLoads builds them, and the
 * handles that share a load find the result there.
 */
#include "platform/assets/assets.h"

#include <unordered_map>

#include "platform/scene/scenes.h"

namespace {

struct SharedAsset {
  std::type_index type;
  std::function<std::shared_ptr<void>()> builder;
  std::shared_ptr<void> built;
};

struct ObjectAsset {
  std::function<void(Object&)> builder;
  Ref<Object> built;
};

// One key can name assets of several types, such as a mesh and its material.
std::unordered_multimap<std::string, SharedAsset> sharedAssets;
std::unordered_map<std::string, ObjectAsset> objectAssets;

SharedAsset* FindShared(const std::string& key, std::type_index type) {
  for (auto [entry, end] = sharedAssets.equal_range(key); entry != end; ++entry) {
    if (entry->second.type == type) return &entry->second;
  }
  return nullptr;
}

// Takes the handle by value, so the routine keeps the load alive even if the caller drops its own.
Routine WaitFor(InstanceHandle handle) {
  while (!handle.Done()) co_await NextFrame();
}

}  // namespace

std::vector<std::weak_ptr<InstanceHandle::Load>> Assets::pending_;

InstanceHandle::Load::~Load() {
  // An asynchronous instance that nobody fetched through Result() goes with its last handle.
  if (unclaimed) Destroy(instance);
}

InstanceHandle::InstanceHandle(const InstanceHandle& other) : load_(other.load_) {
  if (!detail::copying || !load_ || !load_->done) return;
  // A finished load is duplicated, so that releasing one handle leaves the other's state alone. An
  // unfinished one stays shared, because FinishLoads fills only the load that was queued.
  load_ = std::make_shared<Load>(*load_);
  load_->unclaimed = false;
}

Ref<Object> InstanceHandle::Result() const {
  if (!load_) return nullptr;
  // Whoever asks takes the instance over. Asking too early does not count, as FinishLoads sets the
  // flag afterwards.
  load_->unclaimed = false;
  return load_->instance;
}

void InstanceHandle::Release() const {
  if (!load_) return;
  // Also cancels a load that is still queued, since FinishLoads skips those marked done.
  load_->done = true;
  Destroy(std::exchange(load_->instance, nullptr));
}

Routine InstanceHandle::UntilDone() const { return WaitFor(*this); }

void Assets::RegisterShared(std::string key, std::type_index type,
                            std::function<std::shared_ptr<void>()> builder) {
  SharedAsset asset{type, std::move(builder)};
  if (SharedAsset* known = FindShared(key, type)) {
    *known = std::move(asset);
  } else {
    sharedAssets.emplace(std::move(key), std::move(asset));
  }
}

void Assets::RegisterObject(std::string key, std::function<void(Object&)> builder) {
  ObjectAsset& asset = objectAssets[std::move(key)];
  Destroy(asset.built);  // by a builder that this one replaces
  asset = {std::move(builder)};
}

bool Assets::Exists(const std::string& key) {
  return sharedAssets.contains(key) || objectAssets.contains(key);
}

std::shared_ptr<void> Assets::LoadShared(const std::string& key, std::type_index type) {
  SharedAsset* asset = FindShared(key, type);
  if (!asset) return nullptr;
  if (!asset->built) asset->built = asset->builder();
  return asset->built;
}

Ref<Object> Assets::Template(const std::string& key) {
  const auto entry = objectAssets.find(key);
  if (entry == objectAssets.end()) return nullptr;
  ObjectAsset& asset = entry->second;
  if (!asset.built) {
    const Construction neverWoken;
    // "props/door" gives "door"; without a slash, npos + 1 wraps to 0 and the whole key is the
    // name.
    Object& root = Object::Create(key.substr(key.rfind('/') + 1));
    asset.builder(root);
    asset.built = root;
  }
  return asset.built;
}

InstanceHandle Assets::Instantiate(const std::string& key) {
  InstanceHandle handle;
  handle.load_ = std::make_shared<InstanceHandle::Load>(key);
  Finish(*handle.load_);
  return handle;
}

InstanceHandle Assets::InstantiateAsync(const std::string& key) {
  InstanceHandle handle;
  handle.load_ = std::make_shared<InstanceHandle::Load>(key);
  pending_.push_back(handle.load_);
  return handle;
}

void Assets::Finish(InstanceHandle::Load& load) {
  // Set first, so that waiting ends even for an unknown key or a builder that throws.
  load.done = true;
  if (const Ref<Object> original = Template(load.key)) load.instance = original->Copy();
}

void Assets::FinishLoads() {
  // Taking the list out first lets a builder queue further loads, which wait for the next call.
  for (const auto& wanted : std::exchange(pending_, {})) {
    const auto load = wanted.lock();
    if (!load || load->done) continue;
    try {
      Finish(*load);
      load->unclaimed = true;
    } catch (const std::exception& failure) {
      Log::Error("the asset \"{}\" could not be built: {}", load->key, failure.what());
    }
  }
}

void Assets::UnloadUnused() {
  for (auto& [key, asset] : sharedAssets) {
    // A count of 1 means that only this table holds the asset. The builder stays, so the next load
    // builds it again.
    if (asset.built.use_count() == 1) asset.built = nullptr;
  }
}

void Assets::Shutdown() {
  pending_.clear();
  sharedAssets.clear();
  objectAssets.clear();
}
