#pragma once

#include <string>

#include "platform/scene/event.h"

/// One option button of the settings screen. A handler steps its setting, applies it and rewrites
/// the caption; the settings are saved when the button goes out of sight.
class SetupHandler : public Component {
 public:
  /// Raised when the button appears. A button binds its own option's list to a label writer.
  using Opening = Event<SetupHandler&>;
  Opening volumeEnable, resolutionEnable, bloodEnable, fpsEnable, hairPhysEnable, shadowEnable,
      weatherEnable, nameChangeEnable, npcClothEnable, cameraEnable, aimCameraEnable,
      frameRateEnable, outLineEnable, renderFrameRateEnable, visibilityEnable, skyAngleEnable,
      trainEnable, walkModeEnable, fogEnable, weatherChangeEnable, studentEnable, civilianEnable,
      policeEnable, policeCarEnable, attackSetupEnable;
  int weatherNum = 0;  // sunny, rain, thunderstorm, snow
  static inline int renderFrameRateTmp = 0;

  /// True before a mesh swap and false after it: in between, every frame is drawn.
  static void OnRenderFrameChange(bool change);

  void OnEnabled() override;
  void OnDisabled() override;

  /// The caption is the text of the button's first child or, if that is its lock, the second. An
  /// empty one changes nothing.
  void SetCaption(std::string caption);
  /// Five cleared missions earn the kick, and so do twenty unlocks.
  static bool KickEarned();

  // Sound, display and performance.
  void OnVolume();
  void OnResolution();
  void OnFPS();
  void OnHairPhys();
  void HairPhysSet(bool on);
  void OnShadow();
  void OnOutLine();
  void OnFrameRate();
  void OnRenderFrameRate();
  void OnVisibility();
  void OnSkyAngle();
  void InitOptimize();

  // The world and its people.
  void OnWeather();
  void OnWeatherChange();
  void OnFog();
  void OnTrain();
  void OnStudent();
  void OnCivilian();
  void OnPolice();
  void OnPoliceCar();
  void OnNpcCloth();
  void SetNpcCloth();
  void OnBlood();

  // The player, the cameras and bodies.
  void OnCameraDist();
  void OnCameraHeight();
  void OnRotateSpeed();
  void OnAimCameraDist();
  void OnAimCameraHeight();
  void OnAimCameraOffset();
  void OnWalkMode();
  void OnAttack();
  void OnNameChange();
  void OnVrmFaceChange();
  void OnVrmAnimeFaceChange();
  void OnVrmBlendShape();
  void OnHeadSize();
  void OnHeadSizeN();
  void OnHeadSizeE();
  void OnHeightSize();
  void OnHeightSizeM();
  void OnHeightSizeN();
  void OnHeightSizeNM();

 private:
  void SetSiblingCaption(std::string_view sibling, std::string caption);
  bool Unlocked() const;
  Routine SwapFace(Routine swap, std::string (*caption)());
  void ApplyPlayerHeight();
  void ApplyNpcHeight();
};
