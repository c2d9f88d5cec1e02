/*
 * Holds what the option buttons share: filling in the caption when a button appears, rewriting it
 * after a press, and storing the settings when the button goes. It also lifts half-rate drawing
 * for the length of a mesh swap. The saved interval is static, so it is common to all buttons.
 */
#include "interface/settings/setup_handler.h"

#include "foundation/records/setup_data.h"
#include "foundation/save/save_data.h"
#include "foundation/save/write_failures.h"
#include "platform/render/screen.h"
#include "platform/ui/graphic.h"

namespace {

constexpr int kHalfRate = 2;

// A first child without a Text is taken for the lock, and then the second child must have one.
Text& CaptionOf(const Object& button) {
  const Ref<Text> first = button.Children().at(0)->Get<Text>();
  return first ? *first : *button.Children().at(1)->Get<Text>();
}

}  // namespace

// With an interval of 2, true stores the 2 and sets 1; false puts the 2 back and clears the store
// to 0. At any other interval both calls do nothing, and a repeated true does not overwrite the
// stored value.
void SetupHandler::OnRenderFrameChange(bool change) {
  if (change && Screen::renderInterval == kHalfRate) {
    renderFrameRateTmp = std::exchange(Screen::renderInterval, 1);
  } else if (!change && renderFrameRateTmp == kHalfRate) {
    Screen::renderInterval = std::exchange(renderFrameRateTmp, 0);
  }
}

void SetupHandler::OnEnabled() {
  // Every list is raised, and the button's own binding decides which label writer answers. A new
  // Opening member must be added here too, or it is never raised.
  for (const Opening* list :
       {&volumeEnable,     &resolutionEnable,      &bloodEnable,      &fpsEnable,
        &hairPhysEnable,   &shadowEnable,          &weatherEnable,    &nameChangeEnable,
        &npcClothEnable,   &cameraEnable,          &aimCameraEnable,  &frameRateEnable,
        &outLineEnable,    &renderFrameRateEnable, &visibilityEnable, &skyAngleEnable,
        &trainEnable,      &walkModeEnable,        &fogEnable,        &weatherChangeEnable,
        &studentEnable,    &civilianEnable,        &policeEnable,     &policeCarEnable,
        &attackSetupEnable}) {
    list->Invoke(*this);
  }
}

void SetupHandler::OnDisabled() {
  // Hands over the whole settings record, not just this button's option, and must come before
  // Save.
  SaveData::SetClass(SetupData::SAVE_DATA_NAME, SetupData::setupData);
  // The settings stay as chosen for this launch, and the store keeps them for the next save.
  if (!SaveData::Save()) WriteFailures::ReportSaveFailed();
}

void SetupHandler::SetCaption(std::string caption) {
  if (!caption.empty()) CaptionOf(Owner()).text = std::move(caption);
}

// Unlike SetCaption, this also writes an empty text. The named object must exist under the same
// parent.
void SetupHandler::SetSiblingCaption(std::string_view sibling, std::string caption) {
  CaptionOf(*Owner().Parent()->Child(sibling)).text = std::move(caption);
}
