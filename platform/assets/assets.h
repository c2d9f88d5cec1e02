#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/scene/object.h"

/// An object that was asked for by key. Copies of the handle share it, and a routine can
/// `co_await` it. A load whose every handle is gone before its result is read leaves nothing.
class InstanceHandle {
 public:
  InstanceHandle() = default;
  /// Like a Ref, it follows an instance that is copied along with its holder.
  InstanceHandle(const InstanceHandle& other);
  InstanceHandle(InstanceHandle&&) noexcept = default;
  InstanceHandle& operator=(const InstanceHandle&) = default;
  InstanceHandle& operator=(InstanceHandle&&) noexcept = default;

  bool Done() const { return !load_ || load_->done; }
  /// Null until done, and when the key has no asset or the instance is gone.
  Ref<Object> Result() const;
  bool Succeeded() const { return static_cast<bool>(Result()); }
  /// Destroys the instance, or sees that it never comes.
  void Release() const;
  Routine UntilDone() const;

 private:
  friend class Assets;
  struct Load {
    std::string key;
    bool done = false;
    bool unclaimed = false;  // made for somebody who has not looked at it yet
    Ref<Object> instance;

    explicit Load(std::string key) : key(std::move(key)) {}
    Load(const Load&) = default;
    ~Load();
  };
  std::shared_ptr<Load> load_;
};

/// Maps a key to a builder function. Each asset is built on first use and then shared. A key
/// without an asset is no error: the result is null.
class Assets {
 public:
  /// A mesh, material, texture, sprite, clip, controller or sound.
  template <class T>
  static void Register(std::string key, std::function<std::shared_ptr<T>()> builder) {
    RegisterShared(std::move(key), typeid(T), std::move(builder));
  }
  /// The builder fills an empty, dormant object that is named after the key's last part.
  static void RegisterObject(std::string key, std::function<void(Object&)> builder);

  static bool Exists(const std::string& key);

  /// The pointer is the handle: dropping it releases the asset, and whoever else uses it keeps it.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& key) {
    return std::static_pointer_cast<T>(LoadShared(key, typeid(T)));
  }
  /// The dormant original of an object asset, to be copied.
  static Ref<Object> Template(const std::string& key);
  /// Makes a copy of the template at once.
  static InstanceHandle Instantiate(const std::string& key);
  /// Makes it at the start of the next frame.
  static InstanceHandle InstantiateAsync(const std::string& key);

  /// Forgets built assets that nobody uses; they are built again when asked for.
  static void UnloadUnused();

  // For the engine.
  static void FinishLoads();
  static void Shutdown();

 private:
  static void RegisterShared(std::string key, std::type_index type,
                             std::function<std::shared_ptr<void>()> builder);
  static std::shared_ptr<void> LoadShared(const std::string& key, std::type_index type);
  static void Finish(InstanceHandle::Load& load);

  static std::vector<std::weak_ptr<InstanceHandle::Load>> pending_;
};
