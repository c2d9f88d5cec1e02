/*
 * Carries out the selector buttons, which step a preview model through series of hair, clothes,
 * faces and skins. OnButton checks the lock and passes to Step, whose `parts` case picks the
 * method; that method writes the new number into AvatarValue, takes off what conflicts and loads
 * the part. Parts ordered from PreviewLoader reach the model only when their callback runs, so
 * OnButton's Refresh covers the changes made at once and the callback's Refresh the rest.
 */
#include "avatar/editor/parts_change.h"

#include "avatar/editor/color_sliders.h"
#include "avatar/editor/preview_loader.h"
#include "avatar/parts/placement_file.h"
#include "platform/render/renderer.h"

using enum Parts;

void PartsChange::OnStart() {
  switch (parts) {
    case FEMALE_HAIR:
    case MALE_HAIR:
      return LoadPlaced(Held().hairHandle, Worn().hairNum);
    case GLASSES:
      return LoadPlaced(Held().glassesHandle, Worn().glassesNum);
    case EYE:
      if (Config().networkPlayer->IsUniformModel()) Config().LoadEye(Worn().eyeNum);
      return modelChange->Refresh();
    case AI_SHOES:
    case AI_SKIRT:
    case AI_UNIFORM:
    case AI_FACE:
      return LoadBrevan(opNum);
    default:
      return;
  }
}

void PartsChange::OnButton() {
  if (!IsUnlocked(*this)) return;
  // A hidden model does not step, so presses count only for the model on show.
  if (modelChange->models->ActiveSelf()) Step();
  modelChange->Refresh();
}

void PartsChange::Step() {
  switch (parts) {
    case FEMALE_HAIR:
    case MALE_HAIR:
    case GLASSES:
      return SelectParts();
    case UNIFORM:
      return SelectMesh();
    case EYE:
      return SelectMat();
    case VRM_SKIN:
      return SelectSkin();
    case VRM_FACE:
      return SelectFace();
    case VRM_ANIME_FACE:
      return SelectAnimeFace();
    case AI_SKIN:
      return SelectBrevSkin();
    case AI_PANTS:
      return SelectBrevPants();
    case AI_BIKINI:
      return SelectBrevBra();
    case AI_EYE:
      return SelectBrevEye();
    case AI_SKIRT:
      return SelectBrevSkirt();
    case AI_BOTTOMS:
      return SelectBrevBottoms();
    case AI_SHOES:
    case AI_UNIFORM:
    case AI_FACE:
      return SelectBrevItem();
    default:
      return;
  }
}

void PartsChange::SelectNorOption() {
  if (parts != FEMALE_HAIR && parts != MALE_HAIR) return;
  // Both kinds of hair option, because female and male hair share hairOP_Num.
  ModelChange::UnselectOptions(Owner(), FEMALE_HAIR_OP);
  ModelChange::UnselectOptions(Owner(), MALE_HAIR_OP);
}

int PartsChange::Next(const std::string& key, int num) {
  // Asks the assets instead of keeping a count: from 4 it goes to 5 if key 5 exists, else to 0. A
  // gap in the numbering therefore ends the series.
  return Assets::Exists(key + std::to_string(num + 1)) ? num + 1 : 0;
}

int PartsChange::Next(Parts series, int num) const {
  return Next(SeriesKey(Config().networkPlayer->charaType, series), num);
}

void PartsChange::SelectParts() {
  const bool hair = IsHair(parts);
  // A reference, so the step below changes AvatarValue itself.
  int& num = hair ? Worn().hairNum : Worn().glassesNum;
  // With 12 placement lines, 11 is followed by 0. While dataLength is 0 there is no known end, and
  // the number just rises.
  num = dataLength > 0 && num + 1 >= dataLength ? 0 : num + 1;
  if (hair) Worn().hairOP_Num = kNoPart;
  SelectNorOption();
  LoadPlaced(hair ? Held().hairHandle : Held().glassesHandle, num);
}

void PartsChange::SelectMesh() {
  AvatarValue& worn = Worn();
  // Variants of one mesh share its name plus an underscore, so only the number behind it changes.
  worn.uniformNum = Next(Config().meshName.at(worn.meshNum) + "_", worn.uniformNum);
  ModelChange::UnselectOptions(Owner(), SKINNING_OP);
  modelChange->ClearBody();
  Config().LoadUniform(worn.meshNum, worn.uniformNum);
}

void PartsChange::SelectMat() {
  AvatarOptionManager::RemovedMat(0, Held().eyeHandle);
  Config().LoadEye(Worn().eyeNum = Next(EYE, Worn().eyeNum));
}

void PartsChange::SelectSkin() {
  const int num = Worn().vrmSkinNum = Next(VRM_SKIN, Worn().vrmSkinNum);
  // As in town, a cloth with a skin of its own keeps it. One that is on its way brings the new one.
  const Instances& cloth = Held().vrmClothHandle;
  Config().SkinUnder(cloth.empty() ? *modelChange->models : *cloth.front().Result(), num);
}

void PartsChange::SelectFace() {
  Held().ReleaseVrmFace();
  Config().VrmFaceChange(Worn().vrmFaceNum = Next(VRM_FACE, Worn().vrmFaceNum));
  Worn().vrmAnimeFaceNum = kNoPart;
}

void PartsChange::SelectAnimeFace() {
  Held().ReleaseVrmFace();
  // Notes the number that the change returns, not the one it was asked for.
  Worn().vrmAnimeFaceNum = Config().VrmAnimeFaceChange(Worn().vrmAnimeFaceNum + 1);
}

void PartsChange::SelectBrevItem() {
  AvatarValue& worn = Worn();
  if (parts == AI_SHOES) {
    LoadBrevan(worn.brevShoesNum = Next(parts, worn.brevShoesNum));
    worn.brevShoesOp_Num = kNoPart;
  } else if (parts == AI_UNIFORM) {
    LoadBrevan(worn.brevUniformNum = Next(parts, worn.brevUniformNum));
    worn.brevUniformOp_Num = kNoPart;
    // A uniform and the bra exclude each other: SelectBrevBra takes the uniform off in turn.
    WearBra(kNoPart);
  } else {
    LoadBrevan(worn.brevFaceNum = Next(parts, worn.brevFaceNum));
  }
}

void PartsChange::SelectBrevSkin() {
  AvatarOptionManager::RemovedMat(0, Held().brevSkinMatHandle);
  Config().BrevanSkinChange(Worn().brevSkinNum = Next(AI_SKIN, Worn().brevSkinNum));
}

void PartsChange::SelectBrevPants() {
  modelChange->loader->Clear(Held().brevSkirtHandle);
  modelChange->loader->Clear(Held().brevBottomsHandle);
  // 0 stands for no skirt and no bottoms, as in the two selectors below.
  Worn().brevSkirtNum = Worn().brevBottomsNum = 0;
  WearPants(Next(AI_PANTS, Worn().brevPantsNum));
}

void PartsChange::SelectBrevBra() {
  modelChange->loader->Clear(Held().brevUniformHandle);
  Worn().brevUniformNum = Worn().brevUniformOp_Num = kNoPart;
  WearBra(Next(AI_PANTS, Worn().brevBraNum));
}

void PartsChange::SelectBrevEye() {
  const std::string series = SeriesKey(Config().networkPlayer->charaType, AI_EYE);
  Held().eyeHandle.clear();
  // The `_L` keys alone decide how far the eye series goes.
  Config().BrevanEyeChange(Worn().eyeNum = Next(series + "_L", Worn().eyeNum));
}

void PartsChange::SelectBrevSkirt() {
  AvatarValue& worn = Worn();
  modelChange->loader->Clear(Held().brevBottomsHandle);
  worn.brevBottomsNum = 0;
  // Pants are off if bottoms were worn, since SelectBrevBottoms removes them, so a skirt brings
  // pants 0 back.
  if (worn.brevPantsNum == kNoPart) WearPants(0);
  worn.brevSkirtNum = Next(AI_SKIRT, worn.brevSkirtNum);
  if (worn.brevSkirtNum == 0) return modelChange->loader->Clear(Held().brevSkirtHandle);
  LoadBrevan(worn.brevSkirtNum);
}

void PartsChange::SelectBrevBottoms() {
  AvatarValue& worn = Worn();
  modelChange->loader->Clear(Held().brevSkirtHandle);
  worn.brevSkirtNum = 0;
  worn.brevBottomsNum = Next(AI_BOTTOMS, worn.brevBottomsNum);
  // From 0, a press that finds bottoms 1 takes the pants off; past the last one the number is 0
  // again, pants 0 return and the bottoms are cleared.
  WearPants(worn.brevBottomsNum == 0 ? 0 : kNoPart);
  if (worn.brevBottomsNum == 0) return modelChange->loader->Clear(Held().brevBottomsHandle);
  LoadBrevan(worn.brevBottomsNum);
}

void PartsChange::LoadPlaced(Instances& list, int num) {
  const PlacementFile file(Config().networkPlayer->charaType, parts);
  dataLength = file.Count();
  const std::optional<Placement> placement = file.At(num);
  if (!placement) return;
  // Runs once the part has loaded, after this method has returned, so it holds its own copy of the
  // placement.
  const auto fit = [=, this](Object& part) {
    placement->Apply(part, *modelChange->models);
    if (IsHair(parts)) hairColor->TakeOver(part, Worn());
    modelChange->Refresh();
  };
  // Several options can be worn together; the other kinds replace what their list holds.
  if (parts == OPTION) {
    modelChange->loader->Append(list, PartKey(parts, num), fit);
  } else {
    modelChange->loader->Replace(list, PartKey(parts, num), fit);
  }
}

void PartsChange::LoadBrevan(int num) {
  AvatarOptionManager& held = Held();
  // Both uniform kinds fall through to the last list. Uniforms and shoes each share one list with
  // their `OP` kind, so loading either replaces the other.
  Instances& list = parts == AI_FACE                            ? held.brevFaceHandle
                    : parts == AI_SKIRT                         ? held.brevSkirtHandle
                    : parts == AI_BOTTOMS                       ? held.brevBottomsHandle
                    : parts == AI_SHOES || parts == AI_SHOES_OP ? held.brevShoesHandle
                                                                : held.brevUniformHandle;
  modelChange->LoadBrevanPart(list, Config().Key(parts, num), parts != AI_FACE);
}

void PartsChange::WearPants(int num) {
  AvatarOptionManager::RemovedMat(0, Held().brevPantsMatHandle);
  Config().BrevanPantsChange(Worn().brevPantsNum = num);
}

void PartsChange::WearBra(int num) {
  AvatarOptionManager::RemovedMat(0, Held().brevBraMatHandle);
  Config().BrevanBraChange(Worn().brevBraNum = num);
}
