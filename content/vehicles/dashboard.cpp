/*
 * Draws the driving instruments and lays out the touch screen around them: a steering wheel and
 * the dial left of the middle, three pedals on the right. The pedals and the joystick go to the
 * ZarnManager, while the display that is given the needle sits with the HUD and borrows its speed
 * text. For that, hud.speedMeter has to be set before BuildDashboard runs.
 */
#include "content/vehicles/dashboard.h"

#include "content/scenes/scenes.h"
#include "content/screens/hud.h"
#include "content/screens/theme.h"
#include "interface/hud/ui_manager.h"
#include "platform/kits/car/car_controls.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/render/drawing.h"
#include "vehicles/car/zarn_manager.h"

using namespace theme;

namespace {

constexpr int kArtSize = 256;
constexpr Vec2 kMiddle{kArtSize / 2.0f};

std::shared_ptr<Sprite> SpriteFrom(const Drawing& drawing) {
  return std::make_shared<Sprite>(Sprite{drawing.ToTexture()});
}

std::shared_ptr<Sprite> Dial(const CarDashboardDisplay& display) {
  Drawing d(kArtSize, kArtSize);
  d.Translate(kMiddle).Fill(Path::Circle({}, 124), kGlass);
  d.Stroke(Path::Circle({}, 123), kWhite.WithAlpha(0.85f), 6);
  for (int speed = 0; speed <= display.dialSpeed; speed += 10) {
    // Zero sits half a sweep left of straight up and dialSpeed half a sweep right, so half of
    // dialSpeed points straight up. dialSpeed must not be zero, as it is the divisor.
    const float angle = Radians(display.dialSweep * (speed / display.dialSpeed - 0.5f));
    // Y runs downwards in the drawing, hence the minus: angle 0 gives (0, -1), the top.
    const Vec2 out(std::sin(angle), -std::cos(angle));
    const bool numbered = speed % 20 == 0;
    d.Stroke(Path::Line({out * (numbered ? 100.0f : 106.0f), out * 113.0f}), kWhite, 5);
    if (numbered)
      d.Text(std::to_string(speed), out * 77.0f, {.size = 27, .color = kWhite, .bold = true});
  }
  return SpriteFrom(d);
}

std::shared_ptr<Sprite> Needle() {
  Drawing d(kArtSize, kArtSize);
  // Drawn pointing straight up from the centre of a picture as large as the dial's, so turning the
  // picture about its middle keeps the hub in place, and no turn at all reads half of dialSpeed.
  d.Translate(kMiddle).Fill(Path::Polygon({{-7, 14}, {-2, -104}, {2, -104}, {7, 14}}), kAccent);
  d.Fill(Path::Circle({}, 13), kWhite);
  return SpriteFrom(d);
}

std::shared_ptr<Sprite> SteeringWheel() {
  Drawing d(kArtSize, kArtSize);
  d.Translate(kMiddle).Fill(Path::Circle({}, 124), kGlass);
  d.Stroke(Path::Circle({}, 96), kWhite, 22);
  d.Stroke(Path::Curve({{-92, 4}, {0, -8}, {92, 4}}), kWhite, 24);
  d.Stroke(Path::Line({{0, 0}, {0, 92}}), kWhite, 24);
  d.Fill(Path::Circle({0, 4}, 32), kWhite).Fill(Path::Circle({0, 4}, 15), kAccent);
  return SpriteFrom(d);
}

// Off the bottom edge by as much as the stick, and the height of the dial above it.
constexpr float kFoot = 18;
constexpr float kDialSize = 92;

/// The same button once more, in the shape of a pedal, with its own sign over the caption.
CarPedal& AddPedal(Object& screen, const char* button, const Words& caption, Icon icon, float x,
                   float height) {
  Image& plate = AddPlate(screen, std::string(button) + "-Pedal",
                          At(kBottom, {x, kFoot}, {46, height}), kGlass, 8);
  plate.catchesPointer = true;
  Object& pedal = plate.Owner();
  AddPicture(pedal, "Icon", At(kTop, {0, 5}, {22, 22}), SpriteOf(icon));
  AddText(pedal, "Text", caption, BottomBand(3, 16, 1), {10, kWhite, kCenter, true}).wraps = false;
  pedal.Add<TouchButton>().button = button;
  auto& control = pedal.Add<CarPedal>();
  control.button = button;
  return control;
}

}  // namespace

void BuildDashboard(ZarnManager& manager, UIManager& hud) {
  Object& screen = AddScreen("Dashboard", Order::kHud);
  screen.SetParent(manager.zarn);

  manager.zarn_UIJoystick = screen.Add<CarJoystick>();
  manager.zarn_UIJoystick->wheel =
      AddPicture(screen, "Wheel", At(kBottom, {-186, kFoot}, {64, 64}), SteeringWheel());

  using Controls = CarController::Controls;
  // The member pointer says which field of Controls the pedal works, so one helper serves all
  // three.
  const auto addPedal = [&](float Controls::*function, const char* button, Words caption, Icon icon,
                            float x, float height) {
    CarPedal& pedal = AddPedal(screen, button, caption, icon, x, height);
    pedal.pedal = function;
    manager.zarn_UIController.push_back(pedal);
  };
  // Plates 46 wide stand 50 apart, which leaves 4 between them.
  addPedal(&Controls::reverse, "B", {"バック", "Back"}, Icon::kReverse, 84, 46);
  addPedal(&Controls::brake, "A", {"ブレーキ", "Brake"}, Icon::kBrake, 134, 46);
  addPedal(&Controls::throttle, "X", {"アクセル", "Go"}, Icon::kThrottle, 184, 54);
  KeepMessagesAbove(hud, screen, kFoot + kDialSize);

  Object& instruments = hud.speedMeter->Owner().Root();
  AddDisabled<CarDashboardInputs>(instruments);
  // Has to come before the dial, because Dial reads dialSpeed and dialSweep from it to place the
  // marks. Like the inputs it starts disabled, and nothing here enables either.
  auto& display = AddDisabled<CarDashboardDisplay>(instruments);
  Object& dial =
      AddPicture(screen, "Dial", At(kBottom, {-102, kFoot}, Vec2(kDialSize)), Dial(display))
          .Owner();
  display.gearText = AddText(dial, "Gear", "", BottomBand(6, 22), {17, kGold, kCenter, true});
  display.needle = AddPicture(dial, "Needle", {}, Needle());
  display.speedText = hud.speedMeter;
}
