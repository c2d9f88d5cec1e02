/*
 * Sounds a motorbike's engine, gears and tyres from its BikeController. Enabling sets up the
 * sources and plays the start sound, with the running loops a second behind; each frame then
 * blends them by engine speed.
 */
#include "vehicles/motorbike/bike_audio.h"

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "vehicles/motorbike/bike_controller.h"

void BikeAudio::OnEnabled() {
  linkToBike = Get<BikeController>();
  engineSource = Get<AudioSource>();
  // Added only once, then reused whenever the component is enabled again.
  if (!highRPMAudio) highRPMAudio = Owner().Add<AudioSource>();
  if (!skidSound) skidSound = Owner().Add<AudioSource>();
  highRPMAudio->clip = highRPM;
  highRPMAudio->loop = true;
  highRPMAudio->pitch = highRPMAudio->volume = 0;
  skidSound->clip = skid;
  // Keeps the first frame from sounding a gear change.
  lastGear = linkToBike->CurrentGear;
  StartEngine();
}

void BikeAudio::OnDisabled() {
  // Ends a pending playEngineWorkSound, which could otherwise start the loops after the sources
  // stop.
  StopAllRoutines();
  for (const Ref<AudioSource>& source : {engineSource, highRPMAudio, skidSound}) source->Stop();
}

void BikeAudio::StartEngine() {
  engineSource->PlayOneShot(engineStartSound);
  StartRoutine(playEngineWorkSound());
}

Routine BikeAudio::playEngineWorkSound() {
  co_await Seconds(1);
  engineSource->clip = IdleRPM;
  engineSource->Play();
  highRPMAudio->Play();
}

void BikeAudio::OnFrame() {
  const BikeController& bike = *linkToBike;
  // At 3000 of 6000 RPM, revs is 0.5: the idle sound plays at pitch 1.5 and half volume, the high
  // one at 0.5 for both.
  const float revs = std::abs(bike.EngineRPM / bike.MaxEngineRPM);
  engineSource->pitch = revs + 1;
  engineSource->volume = Clamp01(1 - revs);
  highRPMAudio->pitch = revs;
  highRPMAudio->volume = Clamp01(revs);

  if (Input::Held(Key::kR)) {
    engineSource->Stop();
    engineSource->pitch = 1;
    StartEngine();
  }
  if (std::exchange(lastGear, bike.CurrentGear) != bike.CurrentGear) {
    engineSource->PlayOneShot(gearingSound);
  }
  Screech(bike.RearSlides(), isSkidingRear);
  Screech(bike.FrontLocks(), isSkidingFront);
}

void BikeAudio::Screech(bool sliding, bool& heard) {
  // Acts only on a change, so a lasting slide does not restart the clip every frame.
  if (std::exchange(heard, sliding) == sliding) return;
  if (sliding) {
    skidSound->Play();
  } else {
    skidSound->Stop();
  }
}
