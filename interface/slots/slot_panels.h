#pragma once

#include "platform/scene/object.h"

class Text;

/// Knows which saved game the title screen's continue button loads. With none saved, it hides that
/// button and its own object.
class SelectDataManager : public Component {
 public:
  int slotData = 0;
  Ref<Text> selectSlotNum;
  Ref<Object> loadButton;

  /// The one on the object called "SelectDataManager".
  static Ref<SelectDataManager> Find();

  void OnStart() override;
};

/// One slot's panel: who is saved there, and with how much money.
class DataSlot : public Component {
 public:
  int slot = 0;
  Ref<Text> saveData;
  Ref<Text> selectSlotNum;
  Ref<Object> loadButton;

  /// The name and money saved in a slot, or "---".
  static std::string Describe(int slot);

  void OnStart() override;
  void SelectSlot();
};

class DataWindow : public Component {
 public:
  Ref<Object> selectPanel;

  void OpenSelectPanel() { selectPanel->SetActive(true); }
  void CloseSelectPanel() { selectPanel->SetActive(false); }
};
