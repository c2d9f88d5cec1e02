/*
 * Fills the asset registry with builders for small interface templates: the alert box, the speech
 * label, rising text and the face icon. Each builder is handed a root object, hangs components and
 * children on it, and links them through the fields of the main component. Three of them stand in
 * the world rather than on the screen and share StandInWorld for that. RegisterScreens ties
 * builders to keys, then registers the shop's cells and sets up the adverts.
 */
#include "content/screens/screens.h"

#include "content/screens/adverts.h"
#include "content/screens/shop_panel.h"
#include "content/screens/theme.h"
#include "interface/alert/alert_controler.h"
#include "interface/labels/face_icon.h"
#include "interface/labels/operation_text.h"
#include "interface/labels/up_move_text.h"
#include "platform/assets/assets.h"

using namespace theme;

namespace {

constexpr float kMetresPerLabelUnit = 0.015f;
constexpr float kWaistHeight = 0.8f;
constexpr float kAboveTheHead = 1.85f;

// Each button carries an AlertControler of its own, which takes the press and the release.
// `alert`, the one on the root, only receives the button's object and caption in slot `index`.
Button& AddAlertButton(AlertControler& alert, size_t index, Object& parent, Place place,
                       Tone tone) {
  Button& button = AddButton(parent, fmt::format("Button{}", index), "OK", place, tone);
  AlertControler& flag = button.Owner().Add<AlertControler>();
  button.onDown.Bind(flag, &AlertControler::OnDown);
  button.onUp.Bind(flag, &AlertControler::OnUp);
  alert.selectButton[index] = button.Owner();
  alert.buttonText[index] = CaptionOf(button);
  alert.buttonText[index]->fontSize = 16;
  return button;
}

void BuildAlert(Object& root) {
  root.Add<Canvas>().order = static_cast<int>(Order::kAlert);
  AddScrim(root);
  Object& card = AddCard(root, "Panel", At(kCenter, {}, {340, 176}));
  // The negative inset lifts the seal 22 units over the card's top edge, and a radius of half its
  // side makes it round.
  Object& seal = AddPlate(card, "Seal", At(kTop, {0, -22}, {46, 46}), kAccent, 23).Owner();
  AddPicture(seal, "Icon", Inside(8), SpriteOf(Icon::kBlossom));

  AlertControler& alert = root.Add<AlertControler>();
  alert.msg = AddText(card, "Message", "", Inside(20, 30, 20, 70));
  alert.inputField = AddInputField(card, "InputField", "", BottomBand(68, 34, 20));
  alert.inputField->Owner().SetActive(false);

  Object& row = AddRow(card, "Choices", 16, {146, 46});
  AddAlertButton(alert, 0, row, {}, Tone::kAccent).shortcut = Key::kEnter;
  AddAlertButton(alert, 1, row, {}, Tone::kPlain).shortcut = Key::kBack;
  AddAlertButton(alert, 2, row, {}, Tone::kAccent).shortcut = Key::kEnter;
  AddAlertButton(alert, 3, row, {}, Tone::kPlain);
  // This leaves 1 and 2 showing: a plain button for Back and an accented one for Enter.
  for (const size_t spare : {0, 3}) alert.selectButton[spare]->SetActive(false);
}

/// Makes the object a canvas in the world that stands on its origin.
void StandInWorld(Object& root, Vec2 size, float metresPerUnit) {
  // With its pivot at the bottom the canvas extends upwards from the origin. Units times scale
  // give metres, so 96 by 32 at 0.015 is 1.44 by 0.48.
  root.Add<Canvas>().inWorld = true;
  Widget& widget = root.Add<Widget>();
  widget.size = size;
  widget.pivot = kBottom;
  root.SetLocalScale(Vec3(metresPerUnit));
}

void BuildSpeechLabel(Object& root) {
  StandInWorld(root, {96, 32}, kMetresPerLabelUnit);
  root.Get<Canvas>()->bubble = true;
  root.SetLocalPosition({0, kAboveTheHead, 0});
  Text& text = AddText(root, "Text", "", Inside(2), {6, kInk, kBottom, true});
  text.plate = Rounded(5);
  text.plateColor = kWhite.WithAlpha(0.92f);
  text.platePadding = {4, 1.6f};

  OperationText& label = root.Add<OperationText>();
  label.inputText = text;
  label.exitTime = 3;
  root.SetActive(false);
}

void BuildRisingText(Object& root) {
  StandInWorld(root, {140, 24}, kMetresPerLabelUnit);
  root.Get<Canvas>()->neverHidden = true;
  root.Get<Canvas>()->keptInView = true;
  // The position counts in canvas units, so the metres are divided by the scale: 0.8 / 0.015 is
  // about 53.
  root.Get<Widget>()->position.y = kWaistHeight / kMetresPerLabelUnit;  // it is let go at the feet
  DamageUI& rising = root.Add<DamageUI>();
  rising.damageText = AddText(root, "Text", "", {}, {7.5f, kAccent, kBottom, true});
  rising.damageText->outline = kWhite;
  rising.up = 0.9f;
}

void BuildFaceIcon(Object& root) {
  StandInWorld(root, {0.5f, 0.5f}, 0.6f);
  root.SetLocalPosition({0, kAboveTheHead, 0});
  FaceIcon& icon = root.Add<FaceIcon>();
  icon.icon = {SpriteOf(Icon::kHeart), SpriteOf(Icon::kStar), SpriteOf(Icon::kTalk)};
  // Takes the front of the list, so the list has to be filled first.
  icon.image = AddPicture(root, "Icon", {}, icon.icon.front(), kAccent);
  icon.exitTime = 3;
}

}  // namespace

void RegisterScreens() {
  Assets::RegisterObject("UI/Alert", BuildAlert);
  Assets::RegisterObject("UI/OperationText", BuildSpeechLabel);
  Assets::RegisterObject("UI/UpMoveText", [](Object& root) { root.Add<UpMoveText>(); });
  Assets::RegisterObject("UI/DamageUI", BuildRisingText);
  Assets::RegisterObject("UI/FaceIcon", BuildFaceIcon);
  RegisterShopCells();
  ChooseTownAdverts();
}
