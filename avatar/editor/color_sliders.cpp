/*
 * Turns slider positions into colours for the hair or for a piece of the editable uniform, and
 * back. OnColor writes the mix to both the preview and Setting::look; new hair or another piece
 * goes the other way, through Show.
 */
#include "avatar/editor/color_sliders.h"

#include "avatar/editor/avatar_value.h"
#include "avatar/editor/setting.h"
#include "avatar/parts/parts_config.h"
#include "platform/render/renderer.h"
#include "platform/ui/controls.h"

Color ColorSliders::Mixed() const {
  return {red->Value() / kFull, green->Value() / kFull, blue->Value() / kFull};
}

void ColorSliders::Show(Color color) {
  // Quietly, because the sliders move one by one: an event after the first would mix the new red
  // with the old green and blue.
  red->SetValueQuietly(color.r * kFull);
  green->SetValueQuietly(color.g * kFull);
  blue->SetValueQuietly(color.b * kFull);
  ShowValues();
}

void ColorSliders::ShowValues() {
  rVal->text = std::to_string(static_cast<int>(red->Value()));
  gVal->text = std::to_string(static_cast<int>(green->Value()));
  bVal->text = std::to_string(static_cast<int>(blue->Value()));
}

void ColorChange::OnColor() {
  if (!process || !model) return;
  Setting::look.hairColor = wearer_->hairColor = Mixed();
  PartsConfig::Tint(*model, Mixed());
  ShowValues();
}

void ColorChange::TakeOver(Object& hair, AvatarValue& wearer) {
  model = hair;
  wearer_ = wearer;
  Show(wearer.hairColor);
  PartsConfig::Tint(hair, wearer.hairColor);
}

void EditableColor::OnMenu() {
  if (model.empty()) return;
  // Opening goes back to piece 0 and loads its colour into the sliders.
  if (!menu->ActiveSelf()) Select(0);
  menu->SetActive(!menu->ActiveSelf());
}

void EditableColor::OnColor() {
  Setting::look.editableColor.at(num) = Cloth().color = Mixed();
  ShowValues();
}

Material& EditableColor::Cloth() const { return model.at(num)->Get<Renderer>()->OwnMaterial(); }

void EditableColor::Select(int piece) {
  num = piece;
  selectName->text = model.at(num)->Name();
  Show(Cloth().color);
}
