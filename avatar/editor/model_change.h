#pragma once

#include <vector>

#include "avatar/editor/avatar_value.h"
#include "avatar/parts/parts_config.h"

class ModelChange;
class PreviewLoader;

/// Whether the ModelLock beside an editor button's component lets it act.
bool IsUnlocked(const Component& button);

// The colours of option buttons.
inline constexpr Color kSelectedOption = Color::Hex(0x00BE00);
inline constexpr Color kUnselectedOption = Color::Hex(0xFFCC00);

/// The model button: it shows one preview model at a time, with its panel.
class ModelType : public Component {
 public:
  int typeNum = 0;
  std::vector<Ref<ModelChange>> modelChange;  // the last has to be earned
  std::vector<Ref<Object>> configUI;

  void OnStart() override;

  void OnButton();
  /// Copies all that the model wears into the Setting.
  void SetConfig(Object& models);
};

/// Looks after one preview model, and is the button that steps through its body meshes.
class ModelChange : public Component {
 public:
  int modelNum = 0;
  Ref<Object> models;
  Ref<ModelType> modelType;
  Ref<PreviewLoader> loader;
  Ref<PartsConfig> partsConfig;

  void OnWake() override { partsConfig = models->Get<PartsConfig>(); }
  void OnStart() override;

  void OnButtonAoi();
  /// Unselects every outfit button.
  void SelectNorOption() { UnselectOptions(Owner(), Parts::SKINNING_OP); }

  /// Takes off whichever body, outfit or editable uniform is worn, for another to be put on.
  void ClearBody();
  void LoadVrmCloth(const std::string& dataName);
  /// Loads clothes or, without `isBone`, a face of the Brevan model.
  void LoadBrevanPart(AvatarOptionManager::Instances& list, const std::string& dataName,
                      bool isBone);
  /// Follows every change: re-shades the model and, if it is on show, notes its look.
  void Refresh();

  /// In the option list beside `button`.
  static void UnselectOptions(const Object& button, Parts kind);

 private:
  void LoadBodyMesh(int num);
};
