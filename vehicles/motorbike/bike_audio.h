#pragma once

#include <memory>

#include "platform/scene/object.h"

class AudioSource;
class BikeController;
struct AudioClip;

/// The motorbike's engine, gear changes and skids.
class BikeAudio : public Component {
 public:
  Ref<BikeController> linkToBike;
  int lastGear = 0;
  Ref<AudioSource> highRPMAudio;
  /// Shared by both wheels.
  Ref<AudioSource> skidSound;
  std::shared_ptr<AudioClip> engineStartSound;
  std::shared_ptr<AudioClip> gearingSound;
  std::shared_ptr<AudioClip> IdleRPM;
  std::shared_ptr<AudioClip> highRPM;
  std::shared_ptr<AudioClip> skid;
  bool isSkidingFront = false;
  bool isSkidingRear = false;
  Ref<AudioSource> engineSource;

  /// Starts both engine loops once the starter has been heard.
  Routine playEngineWorkSound();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  void StartEngine();
  void Screech(bool sliding, bool& heard);
};
