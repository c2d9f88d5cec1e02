#pragma once

#include "platform/scene/object.h"

/// What a clerk or a shop point sells.
class ShopManager : public Component {
 public:
  /// In the order in which they are shown.
  std::vector<std::string> itemId;
  /// The template, with a ShopItemCell.
  Ref<Object> cell;
  std::string greeting;
  std::string greetingEng;

  /// Opens the HUD's shop panel with these articles.
  void ItemListOpen();
};
