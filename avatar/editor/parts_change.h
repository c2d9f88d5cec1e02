#pragma once

#include "avatar/editor/model_change.h"

class ColorChange;
class EditableColor;

/// A part button of the avatar editor. A selector steps through a series of parts; an option button
/// stands for the one numbered `opNum`. A press does nothing while the button is locked.
class PartsChange : public Component {
 public:
  using Parts = ::Parts;

  Parts parts = Parts::FEMALE_HAIR;
  int opNum = 0;  // on a Brevan selector, the part to start with
  Ref<ModelChange> modelChange;
  Ref<ColorChange> hairColor;
  Ref<EditableColor> editableColor;
  int dataLength = 0;  // lines of the placement file that it last read

  /// Loads the model's present part of this kind.
  void OnStart() override;

  /// The selector's press.
  void OnButton();
  /// Unselects the hair options, if this is a hair button: the hair they picture is off.
  void SelectNorOption();

  // The option buttons' presses.
  void OnButtonOP();
  void OnButtonAoiOp();
  void OnButtonVRM();
  void OnButtonSkinning();
  void OnEditable();
  void OnSkirtLong();

  /// Colours this button and its siblings for a press that is about to take effect.
  void SelectOption(int selectParts);

 private:
  using Instances = AvatarOptionManager::Instances;

  PartsConfig& Config() const { return *modelChange->partsConfig; }
  AvatarValue& Worn() const { return *Config().avatarValue; }
  AvatarOptionManager& Held() const { return *Config().avatarOptionManager; }

  void Step();
  /// The number after `num` in a series whose keys begin with `key`, or 0 at its end.
  static int Next(const std::string& key, int num);
  int Next(Parts series, int num) const;

  void SelectParts();
  void SelectMesh();
  void SelectMat();
  void SelectSkin();
  void SelectFace();
  void SelectAnimeFace();
  void SelectBrevItem();
  void SelectBrevSkin();
  void SelectBrevPants();
  void SelectBrevBra();
  void SelectBrevEye();
  void SelectBrevSkirt();
  void SelectBrevBottoms();

  void ToggleOption();
  /// For something of which at most one is worn.
  void Toggle(int& worn, Instances& list);
  void LoadPlaced(Instances& list, int num);
  void LoadBrevan(int num);
  void WearPants(int num);
  void WearBra(int num);
};
