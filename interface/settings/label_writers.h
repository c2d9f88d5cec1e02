/*
 * Small components that refresh the settings page. An opening receives the button as a
 * SetupHandler, asks the captions namespace for a text and hands it to SetCaption. They keep no
 * values themselves, so the text follows the state at that moment. Captions that differ between an
 * opening and a press are asked for with kOpening.
 */
#pragma once

#include "interface/settings/option_captions.h"
#include "interface/settings/setup_handler.h"

// Each of these shows an option's current value on its button, when the button appears.

struct VolumeEvent : Component {
  void OnOpen(SetupHandler& button) { button.SetCaption(captions::Volume()); }
};

struct ResolutionEvent : Component {
  // kOpening changes more than spelling here: a resolution outside the three steps reads as low
  // instead of blank.
  void OnOpen(SetupHandler& button) { button.SetCaption(captions::Resolution(captions::kOpening)); }
};

struct BloodEvent : Component {
  // Shows the name of the chosen effect, not an on or off state.
  void OnOpen(SetupHandler& button) { button.SetCaption(captions::HitEffects()); }
};

struct FpsEvent : Component {
  void OnOpen(SetupHandler& button) { button.SetCaption(captions::Fps()); }
};

struct HairPhysEvent : Component {
  void OnOpen(SetupHandler& button) { button.SetCaption(captions::HairPhys(captions::kOpening)); }
};

struct ShadowEvent : Component {
  /// Applies the setting again, too.
  void OnOpen(SetupHandler& button);
};

struct WeatherEvent : Component {
  /// Lets the next press go on from the weather as it is.
  void OnOpen(SetupHandler& button);
  // Fog and changing weather are read from static flags of their managers, not from SetupData.
  void OnFogOpen(SetupHandler& button) { button.SetCaption(captions::Fog()); }
  void OnWeatherChangeOpen(SetupHandler& button) { button.SetCaption(captions::WeatherChange()); }
};

struct NameChangeEvent : Component {
  // The handler must share its object with an InputField, because the name goes there and not into
  // a caption.
  void OnOpen(SetupHandler& field);
};

struct NpcClothEvent : Component {};

struct CameraSetEvent : Component {
  void OnOpenDist(SetupHandler& button) {
    button.SetCaption(captions::CameraDistance(captions::kOpening));
  }
  // Height has one decimal at any time and sensitivity is always plain, so neither needs to know
  // the moment.
  void OnOpenHeight(SetupHandler& button) { button.SetCaption(captions::CameraHeight()); }
  void OnOpenRotate(SetupHandler& button) { button.SetCaption(captions::RotateSpeed()); }
};

struct AimCameraEvent : Component {
  void OnOpenDist(SetupHandler& button) {
    button.SetCaption(captions::AimDistance(captions::kOpening));
  }
  // Here the moment changes only the English wording; the number has one decimal either way.
  void OnOpenHeight(SetupHandler& button) {
    button.SetCaption(captions::AimHeight(captions::kOpening));
  }
  void OnOpenOffset(SetupHandler& button) {
    button.SetCaption(captions::AimOffset(captions::kOpening));
  }
};

struct FrameRateEvent : Component {
  // Any rate other than 30 and 60 reads as vertical sync.
  void OnOpen(SetupHandler& button) { button.SetCaption(captions::FrameRate()); }
};

struct OutLineEvent : Component {
  void OnOpen(SetupHandler& button) { button.SetCaption(captions::OutLine()); }
};

struct RenderFrameRateEvent : Component {
  // Only 1 and 2 have a text; another value leaves the caption empty.
  void OnOpen(SetupHandler& button) { button.SetCaption(captions::RenderFrameRate()); }
};

struct VisibilityEvent : Component {
  void OnOpen(SetupHandler& button) { button.SetCaption(captions::Visibility(captions::kOpening)); }
};

struct SkyAngleEvent : Component {
  void OnOpen(SetupHandler& button) { button.SetCaption(captions::SkyAngle()); }
};

struct TrainEvent : Component {
  void OnOpen(SetupHandler& button) { button.SetCaption(captions::Train()); }
};

struct WalkModeEvent : Component {
  // The mode comes from the player's input component, so the player has to exist by now.
  void OnOpen(SetupHandler& button) { button.SetCaption(captions::WalkMode()); }
};

struct NpcNumberEvent : Component {
  // Students are shown as a number, civilians only as on or off.
  void OnStudentOpen(SetupHandler& button) { button.SetCaption(captions::Students()); }
  void OnCivilianOpen(SetupHandler& button) { button.SetCaption(captions::Civilians()); }
};

struct PoliceNumberEvent : Component {
  void OnPoliceOpen(SetupHandler& button) { button.SetCaption(captions::Police()); }
  void OnPoliceCarOpen(SetupHandler& button) { button.SetCaption(captions::PoliceCars()); }
};

struct AttackSetupEvent : Component {
  void OnOpen(SetupHandler& button) { button.SetCaption(captions::Kick()); }
};
