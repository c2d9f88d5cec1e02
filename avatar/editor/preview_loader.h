#pragma once

#include <functional>
#include <string>
#include <vector>

#include "avatar/parts/avatar_option_manager.h"

/// Makes the parts of the preview models that are objects. It stays active while panels and models
/// come and go, and however fast parts are asked for, the last one of a kind is worn.
class PreviewLoader : public Component {
 public:
  using Instances = AvatarOptionManager::Instances;
  using Fitting = std::function<void(Object& part)>;

  Ref<Object> assetLodingPlane;  // shown while anything is on its way

  /// When the part is there, it takes the place of what `list` holds.
  void Replace(Instances& list, const std::string& key, Fitting fit);
  /// The part joins the list, after all that were asked for before it.
  void Append(Instances& list, const std::string& key, Fitting fit);
  /// Releases entry `n`, counting on into those that are on their way.
  void Remove(Instances& list, int n);
  void Clear(Instances& list);

  void OnFrame() override;

 private:
  struct Order {
    Instances* list;
    InstanceHandle handle;
    Fitting fit;
    bool replaces = false;
  };

  void Cancel(const Instances& list);

  std::vector<Order> orders_;
};
