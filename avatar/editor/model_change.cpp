/*
 * Switches between the editor's preview models and copies what the model on show wears into
 * Setting::look. ModelChange puts bodies and loaded parts on one model and follows a change with
 * Refresh, which re-shades that model and, if it is active, has ModelType::SetConfig copy the worn
 * numbers. Parts from the loader arrive later, so their callbacks call Refresh again.
 */
#include "avatar/editor/model_change.h"

#include "avatar/editor/editor_camera.h"
#include "avatar/editor/parts_change.h"
#include "avatar/editor/preview_loader.h"
#include "avatar/editor/setting.h"
#include "avatar/look/shader_change.h"
#include "foundation/records/launch_app.h"
#include "interface/adverts/advert_lock.h"
#include "platform/render/renderer.h"
#include "platform/ui/graphic.h"

bool IsUnlocked(const Component& button) { return button.Get<ModelLock>()->unLock == 1; }

void ModelType::OnStart() { modelChange.at(typeNum)->models->SetActive(true); }

void ModelType::OnButton() {
  if (!IsUnlocked(*this)) return;
  Object& leaving = *modelChange.at(typeNum)->models;
  // A model that comes back starts with skirt length 1. The number and the model are set together
  // so that they agree.
  leaving.Get<PartsConfig>()->avatarValue->skirtLongNum = 1;
  leaving.Get<PartsConfig>()->SkirtLength(1);
  leaving.SetActive(false);

  const bool earnedLast =
      LaunchApp::counterAd >= LaunchApp::CHECK_CNT_AD && LaunchApp::counter >= LaunchApp::CHECK_CNT;
  // The index to wrap after. With four models the steps run 0, 1, 2, 0 until both counters reach
  // their thresholds, and 0, 1, 2, 3, 0 from then on.
  const int last = static_cast<int>(modelChange.size()) - (earnedLast ? 1 : 2);
  typeNum = typeNum < last ? typeNum + 1 : 0;
  // SwitchCamera uses this as its index into `pos`, so that list has to follow the order of
  // modelChange.
  SwitchCamera::i = typeNum;

  Object& coming = *modelChange.at(typeNum)->models;
  coming.SetActive(true);
  for (int i = 0; i < std::ssize(configUI); ++i) configUI[i]->SetActive(i == typeNum);
  SetConfig(coming);
}

void ModelType::SetConfig(Object& models) {
  const PartsConfig& parts = *models.Get<PartsConfig>();
  const AvatarValue& worn = *parts.avatarValue;
  // Assigns a whole new look: a field not named here falls back to its default, so a part added to
  // AvatarValue needs a line here to be saved.
  Setting::look = {.model = models.Name(),
                   .hair = worn.hairNum,
                   .uniform = worn.uniformNum,
                   .eye = worn.eyeNum,
                   .glasses = worn.glassesNum,
                   .hair_OP = worn.hairOP_Num,
                   .uniform_OP = worn.uniformOP_Num,
                   .hat_OP = worn.hatOP_Num,
                   .mask_OP = worn.maskOP_Num,
                   .mesh = worn.meshNum,
                   .mesh_OP = worn.meshOP_Num,
                   .skirtLong = worn.skirtLongNum,
                   .skinning = worn.skinning_Num,
                   .editable = worn.editable_Num,
                   .vrmSkin = worn.vrmSkinNum,
                   .vrmFace = worn.vrmFaceNum,
                   .vrmAnimeFace = worn.vrmAnimeFaceNum,
                   .vrmCloth = worn.vrmClothNum,
                   .brevUniformNum = worn.brevUniformNum,
                   .brevUniformOp_Num = worn.brevUniformOp_Num,
                   .brevSkirtNum = worn.brevSkirtNum,
                   .brevShoesNum = worn.brevShoesNum,
                   .brevShoesOp_Num = worn.brevShoesOp_Num,
                   .brevSkinNum = worn.brevSkinNum,
                   .brevBottomsNum = worn.brevBottomsNum,
                   .brevPantsNum = worn.brevPantsNum,
                   .brevBraNum = worn.brevBraNum,
                   .brevFaceNum = worn.brevFaceNum,
                   .option = worn.optionNum,
                   .hairColor = worn.hairColor};
  for (size_t i = 0; i < parts.editableUniform.size(); ++i) {
    Setting::look.editableColor.at(i) =
        parts.editableUniform[i]->Get<Renderer>()->SharedMaterial()->color;
  }
}

void ModelChange::OnStart() {
  const NetworkPlayer& identity = *partsConfig->networkPlayer;
  if (identity.IsUniformModel()) LoadBodyMesh(0);
  if (identity.IsVrmModel()) LoadVrmCloth(VrmClothKey(identity.charaType, 0));
  Refresh();
}

void ModelChange::OnButtonAoi() {
  if (!IsUnlocked(*this)) return;
  // With three mesh names the steps run 0, 1, 2, 0.
  modelNum = modelNum + 1 < std::ssize(partsConfig->meshName) ? modelNum + 1 : 0;
  SelectNorOption();
  ClearBody();
  LoadBodyMesh(modelNum);
  Refresh();
}

void ModelChange::ClearBody() {
  AvatarValue& worn = *partsConfig->avatarValue;
  partsConfig->avatarOptionManager->ReleaseBody();
  partsConfig->ShowOutfit(worn.skinning_Num, false);
  partsConfig->ShowEditableUniform(false);
  partsConfig->meshRender->SetActive(true);
  // Reset only now, because ShowOutfit above needs the number of the outfit to hide.
  worn.meshOP_Num = worn.skinning_Num = kNoPart;
  worn.editable_Num = 0;
}

void ModelChange::LoadBodyMesh(int num) {
  // When LoadUniform returns false, the noted mesh and uniform numbers stay as they were.
  if (!partsConfig->LoadUniform(num, 0)) return;
  partsConfig->avatarValue->meshNum = num;
  partsConfig->avatarValue->uniformNum = 0;
}

void ModelChange::LoadVrmCloth(const std::string& dataName) {
  loader->Replace(partsConfig->avatarOptionManager->vrmClothHandle, dataName,
                  [this](Object& cloth) {
                    partsConfig->PutOn(cloth);
                    // The skin number is read when the cloth arrives, so a skin chosen during the
                    // load is the one applied.
                    partsConfig->SkinUnder(cloth, partsConfig->avatarValue->vrmSkinNum);
                    Refresh();
                  });
}

void ModelChange::LoadBrevanPart(AvatarOptionManager::Instances& list, const std::string& dataName,
                                 bool isBone) {
  loader->Replace(list, dataName, [=, this](Object& part) {
    if (isBone) {
      partsConfig->PutOn(part);
    } else {
      partsConfig->PutOnFace(part);
    }
    Refresh();
  });
}

void ModelChange::Refresh() {
  ShaderChange::Reshade(*models);
  // A load can still finish for a hidden model; noting it would overwrite the look of the model on
  // show.
  if (models->ActiveSelf()) modelType->SetConfig(*models);
}

void ModelChange::UnselectOptions(const Object& button, Parts kind) {
  for (Object* option : button.Parent()->Child("OptionScroll/Viewport/Content")->Children()) {
    const Ref<PartsChange> change = option->Get<PartsChange>();
    if (change && change->parts == kind) option->Get<Image>()->color = kUnselectedOption;
  }
}
