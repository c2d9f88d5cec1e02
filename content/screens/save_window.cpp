/*
 * Builds the save window with one button for each slot. Each button has its own SaveManager for
 * saving, while the first slot's also opens and closes the window for all of them.
 */
#include "content/screens/save_window.h"

#include "foundation/loading/loading_chain.h"
#include "foundation/save/save_manager.h"
#include "interface/slots/slot_panels.h"

using namespace theme;

Button& AddSlotButton(Object& panel, const std::string& name, int slot) {
  const std::string number = std::to_string(slot);
  // Slots are 72 apart and 66 high, which leaves a gap of 6: slot 0 starts at 62, slot 1 at 134.
  Button& button = AddButton(panel, name + number, "", TopBand(62 + 72 * slot, 66, 14));
  Text& caption = CaptionOf(button);
  caption.align = kLeftSide;
  caption.fontSize = 15;
  Put(caption.Owner(), Inside(76, 4, 10, 6));

  Object& tag = AddPlate(button.Owner(), "Tag", At(kLeftSide, {10, 1}, {52, 46}), kAccent).Owner();
  AddText(tag, "Word", "Slot", TopBand(2, 15), {11, kWhite});
  AddText(tag, "Number", number, BottomBand(2, 29), {22, kWhite, kCenter, true});
  return button;
}

void BuildSaveWindow(Button& opener) {
  const Window window = AddWindow("SaveSlot", {"セーブ", "Save"}, Icon::kSave, kSlotWindowSize);
  window.root.SetParent(Object::Create("SaveWindow"));
  // Offsets count from the centre, so minus half the height is the lower edge and 22 brings the
  // message back inside.
  const Place foot = At(kCenter, {0, 22 - kSlotWindowSize.y / 2}, {340, 24});
  AddText(window.root, "Message", "", foot, {16, kAccent.Shaded(0.85f), kCenter, true});

  const auto describe = [](Text& caption, int slot) { caption.text = DataSlot::Describe(slot); };
  for (int slot = 0; slot < GameDataManager::kSlotCount; ++slot) {
    Button& button = AddSlotButton(window.panel, "SaveSlot", slot);
    SaveManager& saver = button.Owner().Add<SaveManager>();
    saver.slot = slot;
    saver.window = window.root;
    button.onClick.Bind(saver, &SaveManager::OnSave);
    // Comes after the binding of OnSave, so that the press that saves also renews the slot's
    // description.
    button.onClick.Bind(CaptionOf(button), describe, slot);
    WhenShown(button.Owner()).Bind(CaptionOf(button), describe, slot);
    // The opener and the close button need one receiver only; binding every slot would open and
    // close the same window several times for one press.
    if (slot > 0) continue;
    opener.onClick.Bind(saver, &SaveManager::OnOpen);
    window.close.onClick.Bind(saver, &SaveManager::OnCloce);
  }
}
