/*
 * Fills the pages of the settings screen with buttons that each carry a SetupHandler of their own.
 * A press calls a method of that handler. The caption is written through one of the handler's
 * Opening events, supplied by a caption function when the text is shown, or fixed while building.
 * The AddOption overloads and ShowWhenOpened do this wiring, and the public functions choose which
 * options go on which page.
 */
#include "content/screens/option_buttons.h"

#include "content/screens/adverts.h"
#include "interface/adverts/advert_lock.h"
#include "interface/screen/inputfield_zenkaku_bs_fix.h"
#include "interface/settings/label_writers.h"

using namespace theme;

namespace {

using S = SetupHandler;
using Press = void (S::*)();
using Caption = std::string (*)();

// The name serves as the object's name and also as the first caption, which stands until something
// else writes the text.
Button& AddOption(Object& parent, const char* name, Press press, Place place = {},
                  Tone tone = Tone::kPlain) {
  Button& button = AddButton(parent, name, name, place, tone);
  CaptionOf(button).fontSize = 13;
  CaptionOf(button).lineSpacing = 1.15f;
  button.onClick.Bind(button.Owner().Add<S>(), press);
  return button;
}

// Adds a label writer to the plain option. `opening` picks the event of the handler that triggers
// it, and `write` is the method it calls. The writer's type follows from that method:
// &VolumeEvent::OnOpen puts a VolumeEvent on the button.
template <class Writer>
Button& AddOption(Object& grid, const char* name, Press press, S::Opening S::*opening,
                  void (Writer::*write)(S&)) {
  Button& button = AddOption(grid, name, press);
  (*button.Get<S>().*opening).Bind(button.Owner().template Add<Writer>(), write);
  return button;
}

/// For a value that has no label writer.
void ShowWhenOpened(Text& text, Caption caption) {
  // Asks for the caption at each showing, so a value changed elsewhere is up to date when the page
  // is next opened.
  WhenShown(text.Owner()).Bind(text, [caption](Text& label) { label.text = caption(); });
}

void AddFaceOption(Object& grid, const char* name, Press press, Caption caption) {
  Button& button = AddOption(grid, name, press);
  LockBehindAdvert(button, name);
  KeepUnderLockBadge(CaptionOf(button));
  Object& text = CaptionOf(button).Owner();
  // The detour through the grid takes the caption out of the button, so that it comes back as the
  // last child. It has to follow LockBehindAdvert, which adds the lock.
  text.SetParent(grid);
  text.SetParent(button.Owner());  // second, after the lock
  ShowWhenOpened(*text.Get<Text>(), caption);
}

// Lays out a label, a minus button, the value and a plus button. Measured from the right, plus
// takes 0 to 42, the value 44 to 78 and minus 80 to 122; the label stops at 126. Change one width
// and the offsets to its left have to move along.
void AddHeightRow(Object& card, float bottom, Words words, const char* valueName, Press shorter,
                  Press taller, Caption caption) {
  Object& row = AddGroup(card, std::string(valueName) + "_Row", BottomBand(bottom, 40, 12));
  AddText(row, "Label", words, Inside(2, 0, 126, 0), {12, kInk, kLeftSide});
  Object& value = AddGroup(row, valueName, At(kRightSide, {44, 0}, {34, 40}));
  ShowWhenOpened(AddText(value, "Text", "", {}, {16, kInk, kCenter, true}), caption);

  const auto addStep = [&](const char* sign, Press press, float right) {
    Button& button = AddOption(row, sign, press, At(kRightSide, {right, 0}, {42, 40}));
    // Both rows have a "-" and a "+", so the value's name goes in front to tell the objects apart,
    // as in "P_Height_Val-".
    button.Owner().SetName(std::string(valueName) + sign);
    CaptionOf(button).fontSize = 20;
  };
  addStep("-", shorter, 80);
  addStep("+", taller, 0);
}

}  // namespace

void AddSharedOptions(Object& grid) {
  AddOption(grid, "Volume", &S::OnVolume, &S::volumeEnable, &VolumeEvent::OnOpen);
  Button& hits = AddOption(grid, "Blood", &S::OnBlood, &S::bloodEnable, &BloodEvent::OnOpen);
  // The caption gives way to one side of the centre, because this button also carries a fixed name
  // on the other side.
  CaptionOf(hits).Get<Widget>()->position.y -= 8;
  AddText(hits.Owner(), "Name", {"ヒット効果", "Hit effect"}, At(kCenter, {0, 9}, {110, 18}), {13});
  AddOption(grid, "Train", &S::OnTrain, &S::trainEnable, &TrainEvent::OnOpen);
  S& cloth = *AddOption(grid, "NpcCloth", &S::OnNpcCloth).Get<S>();
  // The handler answers its own opening event here, so this option needs no separate label writer.
  cloth.npcClothEnable.Bind(cloth, &S::SetNpcCloth);

  AddOption(grid, "Student", &S::OnStudent, &S::studentEnable, &NpcNumberEvent::OnStudentOpen);
  AddOption(grid, "Civilian", &S::OnCivilian, &S::civilianEnable, &NpcNumberEvent::OnCivilianOpen);
  AddOption(grid, "Police", &S::OnPolice, &S::policeEnable, &PoliceNumberEvent::OnPoliceOpen);
  AddOption(grid, "PoliceCar", &S::OnPoliceCar, &S::policeCarEnable,
            &PoliceNumberEvent::OnPoliceCarOpen);
}

void AddPlayerOptions(Object& grid) {
  using Follow = CameraSetEvent;
  // The three camera options share the event cameraEnable by name only. Each button has its own
  // handler and thus its own event, so opening one writes just the label bound to it. The same
  // goes for the three aim options and aimCameraEnable.
  AddOption(grid, "CameraDist", &S::OnCameraDist, &S::cameraEnable, &Follow::OnOpenDist);
  AddOption(grid, "CameraHeight", &S::OnCameraHeight, &S::cameraEnable, &Follow::OnOpenHeight);
  AddOption(grid, "RotateSpeed", &S::OnRotateSpeed, &S::cameraEnable, &Follow::OnOpenRotate);
  AddOption(grid, "Fps", &S::OnFPS, &S::fpsEnable, &FpsEvent::OnOpen);

  using Aim = AimCameraEvent;
  AddOption(grid, "AimDist", &S::OnAimCameraDist, &S::aimCameraEnable, &Aim::OnOpenDist);
  AddOption(grid, "AimHeight", &S::OnAimCameraHeight, &S::aimCameraEnable, &Aim::OnOpenHeight);
  AddOption(grid, "AimOffset", &S::OnAimCameraOffset, &S::aimCameraEnable, &Aim::OnOpenOffset);
  Button& kick =
      AddOption(grid, "Attack", &S::OnAttack, &S::attackSetupEnable, &AttackSetupEvent::OnOpen);
  // This badge depends on KickEarned and not on an advert. The check runs whenever the button is
  // shown, so a kick earned in the meantime loses its lock at the next opening.
  WhenShown(kick.Owner()).Bind(AddLockBadge(kick), [](Object& lock) {
    lock.SetActive(!S::KickEarned());
  });
}

void AddDisplayOptions(Object& grid) {
  AddOption(grid, "Resolution", &S::OnResolution, &S::resolutionEnable, &ResolutionEvent::OnOpen);
  AddOption(grid, "FrameRate", &S::OnFrameRate, &S::frameRateEnable, &FrameRateEvent::OnOpen);
  AddOption(grid, "RenderFrameRate", &S::OnRenderFrameRate, &S::renderFrameRateEnable,
            &RenderFrameRateEvent::OnOpen);
  AddOption(grid, "Visibility", &S::OnVisibility, &S::visibilityEnable, &VisibilityEvent::OnOpen);
  AddOption(grid, "Shadow", &S::OnShadow, &S::shadowEnable, &ShadowEvent::OnOpen);
  AddOption(grid, "HairPhys", &S::OnHairPhys, &S::hairPhysEnable, &HairPhysEvent::OnOpen);
  AddOption(grid, "OutLine", &S::OnOutLine, &S::outLineEnable, &OutLineEvent::OnOpen);
  // No writer is bound, so the text set here is the one that stays; "InitOptimize" remains the
  // object's name.
  CaptionOf(AddOption(grid, "InitOptimize", &S::InitOptimize, {}, Tone::kAccent)).text =
      Words("おすすめに戻す", "Recommended").Chosen();
}

void AddSkyAndGaitOptions(Object& grid) {
  AddOption(grid, "Weather", &S::OnWeather, &S::weatherEnable, &WeatherEvent::OnOpen);
  AddOption(grid, "WeatherChange", &S::OnWeatherChange, &S::weatherChangeEnable,
            &WeatherEvent::OnWeatherChangeOpen);
  AddOption(grid, "Fog", &S::OnFog, &S::fogEnable, &WeatherEvent::OnFogOpen);
  AddOption(grid, "SkyAngle", &S::OnSkyAngle, &S::skyAngleEnable, &SkyAngleEvent::OnOpen);
  AddOption(grid, "WalkMode", &S::OnWalkMode, &S::walkModeEnable, &WalkModeEvent::OnOpen);
}

void AddBodyOptions(Object& card) {
  // The grid's area runs down to the card's lower edge, but the two height rows cover 14 to 54 and
  // 60 to 100 units from there. The six options have to fit above that.
  Object& grid = AddGrid(card, "Options", Inside(12, 58, 12, 0), {110, 66});
  AddFaceOption(grid, "VrmFace", &S::OnVrmFaceChange, captions::VrmFace);
  ShowWhenOpened(CaptionOf(AddOption(grid, "HeadSize", &S::OnHeadSize)), captions::PlayerHead);
  AddFaceOption(grid, "VrmAnimeFace", &S::OnVrmAnimeFaceChange, captions::VrmAnimeFace);
  ShowWhenOpened(CaptionOf(AddOption(grid, "HeadSizeN", &S::OnHeadSizeN)), captions::NpcHead);
  AddFaceOption(grid, "VrmBlendShape", &S::OnVrmBlendShape, captions::Expression);
  ShowWhenOpened(CaptionOf(AddOption(grid, "HeadSizeE", &S::OnHeadSizeE)), captions::EnemyHead);

  AddHeightRow(card, 60, {"身長\n(プレイヤー)", "Height\n(Player)"}, "P_Height_Val",
               &S::OnHeightSizeM, &S::OnHeightSize, captions::PlayerHeight);
  AddHeightRow(card, 14, {"身長\n(NPC)", "Height\n(NPC)"}, "N_Height_Val", &S::OnHeightSizeNM,
               &S::OnHeightSizeN, captions::NpcHeight);
}

// Gives the input field the same kind of handler as the option buttons: its opening event goes to
// NameChangeEvent, and OnNameChange is called when editing ends, not at each key. The label ends
// at 58 + 20 = 78, just above the field at 80.
InputField& AddNameField(Object& card) {
  AddText(card, "NameLabel", {"名前", "Name"}, At(kTopRight, {14, 58}, {190, 20}),
          {13, kSoftInk, kLeftSide, true});
  InputField& field = AddInputField(card, "NameField", {"名前を入力", "Your name"},
                                    At(kTopRight, {14, 80}, {190, 40}));
  field.Owner().Add<InputfieldZenkakuBSFix>();
  S& handler = field.Owner().Add<S>();
  handler.nameChangeEnable.Bind(field.Owner().Add<NameChangeEvent>(), &NameChangeEvent::OnOpen);
  field.onEndEdit.Bind(handler, &S::OnNameChange);
  return field;
}
