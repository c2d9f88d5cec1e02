/*
 * Builds the on-screen controls: a stick at the lower left and round buttons at the lower right,
 * with caps that name their keys. PadBuilder measures from the bottom right corner, and its
 * buttons share one disc sprite. BuildTouchPad creates the screen, hands it to the HUD together
 * with the Talk button, and fills it.
 */
#include "content/screens/touch_pad.h"

#include "interface/hud/ui_manager.h"
#include "interface/screen/screen_fitting.h"
#include "platform/assets/assets.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/render/drawing.h"

using namespace theme;

namespace {

constexpr Vec2 kDiamond{96, 90};  // its centre, from the bottom right corner
constexpr float kDiamondReach = 49;

std::shared_ptr<Sprite> GlassDisc() {
  Drawing d(192, 192);
  d.Fill(Path::Circle({96, 96}, 91), kGlass.WithAlpha(0.42f));
  d.Stroke(Path::Circle({96, 96}, 91), kWhite.WithAlpha(0.85f), 6);
  return std::make_shared<Sprite>(Sprite{d.ToTexture()});
}

std::shared_ptr<Sprite> StickBase() {
  Drawing d(320, 320);
  d.Translate({160, 160}).Fill(Path::Circle({}, 155), kGlass.WithAlpha(0.3f));
  d.Stroke(Path::Circle({}, 155), kWhite.WithAlpha(0.75f), 5);
  for (int i = 0; i < 4; ++i) {
    d.Rotate(90).Stroke(Path::Line({{-14, -116}, {0, -130}, {14, -116}}), kWhite.WithAlpha(0.8f),
                        7);
  }
  return std::make_shared<Sprite>(Sprite{d.ToTexture()});
}

void AddStick(Object& pad) {
  Image& base = AddPicture(pad, "Stick", At(kBottomLeft, {28, 24}, {128, 128}), StickBase());
  base.catchesPointer = true;
  // A plate lets fingers through, so a touch on the knob still reaches the base, which carries the
  // TouchStick. A radius of 28 on a side of 56 makes the plate a circle.
  Image& knob =
      AddPlate(base.Owner(), "Knob", At(kCenter, {}, {56, 56}), kWhite.WithAlpha(0.9f), 28);
  AddPicture(knob.Owner(), "Icon", Inside(14), SpriteOf(Icon::kBlossom), kAccent.WithAlpha(0.8f));
  base.Owner().Add<TouchStick>().knob = knob.Get<Widget>();
  AddKeyCap(base.Owner(), "WASD");
}

class PadBuilder {
 public:
  explicit PadBuilder(Object& pad) : pad_(pad) {}

  /// `center` is measured from the bottom right corner.
  Object& Round(const std::string& name, const std::string& key, Vec2 center, float size) {
    // The inset leads to the disc's near edges, hence the half size taken off: Action, centred on
    // {54, 208} with size 62, gets {23, 177}.
    Image& disc =
        AddPicture(pad_, name + "-Button", At(kBottomRight, center - size / 2, Vec2(size)), disc_);
    disc.catchesPointer = true;
    disc.Owner().Add<TouchButton>().button = name;
    AddKeyCap(disc.Owner(), key);
    return disc.Owner();
  }

  // Positive x in `direction` leads left, since distances count from the right edge: X with {1, 0}
  // is centred 145 from it, and B with {-1, 0} is 47 from it. Neighbouring centres are about 69
  // apart, which leaves 13 between discs of 56.
  void Letter(const std::string& name, const std::string& key, Vec2 direction, Color color) {
    Object& button = Round(name, key, kDiamond + direction * kDiamondReach, 56);
    AddText(button, "Text", name, {}, {24, color, kCenter, true});
  }

  Object& Captioned(const std::string& name, const std::string& key, Vec2 center, Icon icon) {
    Object& button = Round(name, key, center, 62);
    AddPicture(button, "Icon", At(kTop, {0, 8}, {26, 26}), SpriteOf(icon));
    AddText(button, "Text", name, BottomBand(11, 16), {12, kWhite, kCenter, true});
    return button;
  }

 private:
  Object& pad_;
  std::shared_ptr<Sprite> disc_ = GlassDisc();
};

}  // namespace

void AddKeyCap(Object& control, const std::string& key) {
  // Grows with the key's name: "E" gives a width of 16 and "Shift" 40. size() counts bytes, so a
  // name outside ASCII would get too wide a cap.
  const Vec2 size(10 + 6 * key.size(), 15);
  Object& cap =
      AddPlate(control, "Key", At(kTopRight, {-3, -1}, size), kWhite.WithAlpha(0.92f), 5).Owner();
  AddText(cap, "Text", key, {}, {10, kInk});
}

void BuildTouchPad(UIManager& hud) {
  Object& screen = AddScreen("TouchControls", Order::kControls);
  hud.controlPanel = screen;
  // Lies on the screen itself and not in the safe area, so a camera drag can also start in the
  // margins.
  AddLookPad(screen);
  Object& pad = AddGroup(screen, "SafeArea");
  pad.Add<SafeAreaAdjuster>();
  AddStick(pad);

  PadBuilder buttons(pad);
  buttons.Letter("X", "F", {1, 0}, Color::Hex(0xA8D8FF));
  buttons.Letter("Y", "Space", {0, 1}, Color::Hex(0xFFE58F));
  buttons.Letter("A", "C", {0, -1}, Color::Hex(0xA9F0C6));
  buttons.Letter("B", "Shift", {-1, 0}, Color::Hex(0xFFB3C7));
  buttons.Captioned("Action", "E", {54, 208}, Icon::kHand);
  hud.talkButton = buttons.Captioned("Talk", "T", {134, 208}, Icon::kTalk);
  hud.talkButton->SetActive(false);

  Object& weapon = buttons.Round("R1", "Q", {42, 280}, 56);
  // The margins leave a square of 34 for the picture, with the caption under it.
  AddPicture(weapon, "R1-Button-Sprite", Inside(11, 6, 11, 16),
             Assets::Load<Sprite>("SPRITE_Kobushi"));
  AddText(weapon, "Text", "R1", BottomBand(3, 14), {11, kWhite, kCenter, true});
}
