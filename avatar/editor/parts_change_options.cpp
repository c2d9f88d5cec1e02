/*
 * Carries out the option buttons, which stand for one numbered part or a switch instead of a
 * series. A press checks the lock, recolours the buttons through SelectOption where the kind has
 * highlights, updates AvatarValue, loads or removes the part and ends in Refresh. SelectOption has
 * to run before the worn numbers change, because Highlight compares the press with what is still
 * worn.
 */
#include "avatar/editor/color_sliders.h"
#include "avatar/editor/parts_change.h"
#include "avatar/editor/preview_loader.h"
#include "platform/ui/graphic.h"

using enum Parts;

namespace {

/// Whether a sibling ends up selected when `pressed` is pressed; nothing when it stays as it is.
std::optional<bool> Highlight(Parts pressed, int number, const PartsChange& sibling,
                              const AvatarValue& worn) {
  const bool same = sibling.opNum == number;
  // Female and male hair options form one group: a press unselects the others of both kinds.
  if (IsHair(pressed) && IsHair(sibling.parts)) return same;
  // OnButtonAoiOp takes any outfit off through ClearBody, so the outfit buttons lose their
  // highlight.
  if (pressed == AOI_OPTION && sibling.parts == SKINNING_OP) return false;
  if (sibling.parts != pressed) return std::nullopt;
  switch (pressed) {
    case SKINNING_OP:
      return same && worn.skinning_Num != number;
    case YUI_VRM_CLOTH:
      return same;
    case HAT_OP:
      // A second press takes the hat off: with hat 3 worn, pressing 3 gives false for it, while
      // pressing 5 gives true for 5 and false for 3.
      return same && worn.hatOP_Num != number;
    case MASK_OP:
      return same && worn.maskOP_Num != number;
    case AI_UNIFORM_OP:
      return same && worn.brevUniformOp_Num != number;
    case OPTION:
      // Options add up, so a press changes its own button and leaves the rest alone.
      if (same) return std::ranges::count(worn.optionNum, number) == 0;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

void PartsChange::SelectOption(int selectParts) {
  for (Object* sibling : Owner().Parent()->Children()) {
    const Ref<PartsChange> button = sibling->Get<PartsChange>();
    if (!button) continue;
    if (const std::optional<bool> selected = Highlight(parts, selectParts, *button, Worn())) {
      sibling->Get<Image>()->color = *selected ? kSelectedOption : kUnselectedOption;
    }
  }
}

void PartsChange::OnButtonOP() {
  if (!IsUnlocked(*this) || !modelChange->models->ActiveSelf()) return;
  SelectOption(opNum);
  AvatarValue& worn = Worn();
  switch (parts) {
    case FEMALE_HAIR_OP:
    case MALE_HAIR_OP:
      worn.hairNum = kNoPart;
      LoadPlaced(Held().hairHandle, worn.hairOP_Num = opNum);
      break;
    case OPTION:
      ToggleOption();
      break;
    case HAT_OP:
      Toggle(worn.hatOP_Num, Held().hatHandle);
      break;
    case MASK_OP:
      Toggle(worn.maskOP_Num, Held().maskHandle);
      break;
    case AI_UNIFORM_OP:
      worn.brevUniformNum = kNoPart;
      LoadBrevan(worn.brevUniformOp_Num = opNum);
      WearBra(kNoPart);
      break;
    case AI_SHOES_OP:
      worn.brevShoesNum = kNoPart;
      LoadBrevan(worn.brevShoesOp_Num = opNum);
      break;
    default:
      return;
  }
  modelChange->Refresh();
}

void PartsChange::ToggleOption() {
  std::vector<int>& numbers = Worn().optionNum;
  if (const auto worn = std::ranges::find(numbers, opNum); worn != numbers.end()) {
    // The position in optionNum serves as the position in optionHandle: with {4, 7, 9} worn,
    // pressing 7 removes entry 1. PreviewLoader::Remove counts loads still under way behind the
    // loaded ones.
    modelChange->loader->Remove(Held().optionHandle, static_cast<int>(worn - numbers.begin()));
    numbers.erase(worn);
  } else if (Assets::Exists(PartKey(OPTION, opNum))) {
    LoadPlaced(Held().optionHandle, opNum);
    numbers.push_back(opNum);
  }
}

void PartsChange::Toggle(int& worn, Instances& list) {
  worn = worn == opNum ? kNoPart : opNum;
  if (worn == kNoPart) {
    modelChange->loader->Clear(list);
  } else {
    LoadPlaced(list, opNum);
  }
}

void PartsChange::OnButtonAoiOp() {
  if (!IsUnlocked(*this)) return;
  SelectOption(opNum);
  modelChange->ClearBody();
  // Set after ClearBody, which puts meshOP_Num to kNoPart and would wipe the new number.
  Config().LoadOptionMesh(Worn().meshOP_Num = opNum);
  modelChange->Refresh();
}

void PartsChange::OnButtonVRM() {
  if (!IsUnlocked(*this)) return;
  SelectOption(opNum);
  modelChange->LoadVrmCloth(PartKey(parts, Worn().vrmClothNum = opNum));
  modelChange->Refresh();
}

void PartsChange::OnButtonSkinning() {
  if (!IsUnlocked(*this)) return;
  SelectOption(opNum);
  modelChange->ClearBody();
  Config().SkinningChange(Worn().skinning_Num = opNum);
  modelChange->Refresh();
}

void PartsChange::OnEditable() {
  if (!IsUnlocked(*this)) return;
  modelChange->ClearBody();
  // EditableColor::OnMenu does nothing until it has these pieces.
  editableColor->model = Config().editableUniform;
  Config().ShowEditableUniform(true);
  Config().LoadEditableBody();
  Worn().editable_Num = 1;
  modelChange->Refresh();
}

void PartsChange::OnSkirtLong() {
  if (!IsUnlocked(*this)) return;
  int& length = Worn().skirtLongNum;
  length = length == 1 ? 2 : 1;
  Config().SkirtLength(length);
  modelChange->Refresh();
}
