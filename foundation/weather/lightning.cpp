/*
 * Runs a storm while enabled: `Storm` repeats a flash, thunder shortly after it, and a pause.
 * `Flash` is a routine of its own, so the bolt fades while `Storm` already waits for the thunder.
 * Each flash gets a newly shaped bolt.
 */
#include "foundation/weather/lightning.h"

#include "platform/audio/audio_source.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"

namespace {

constexpr float kFlashTime = 0.45f;  // seconds
constexpr float kBoltDistance = 38;  // metres
constexpr float kBoltLength = 42;
constexpr int kBoltJoints = 16;

}  // namespace

void Lightning::OnEnabled() {
  random_ = RandomSource(Time::FrameCount());
  // A flash stopped midway by `OnDisabled` leaves the bolt switched on.
  bolt->SetEnabled(false);
  StartRoutine(Storm());
}

void Lightning::OnDisabled() {
  StopAllRoutines();
  // The stopped `Flash` no longer reaches its own reset, and the light would stay.
  Lighting::flash = 0;
}

Routine Lightning::Storm() {
  co_await Seconds(shortestPause / 2);
  while (true) {
    StartRoutine(Flash());
    co_await Seconds(random_.Between(0.3f, 0.9f));
    thunder->pitch = random_.Between(0.8f, 1.15f);
    thunder->Play();
    co_await Seconds(random_.Between(shortestPause, longestPause));
  }
}

Routine Lightning::Flash() {
  ShapeBolt();
  bolt->SetEnabled(true);
  for (float left = 1; left > 0; left -= Time::Delta() / kFlashTime) {
    // The light fades faster than the bolt: halfway, the bolt is at 0.5 and the light at 0.25.
    Lighting::flash = left * left;
    bolt->startColor.a = bolt->endColor.a = left;
    co_await NextFrame();
  }
  Lighting::flash = 0;
  bolt->SetEnabled(false);
}

void Lightning::ShapeBolt() {
  const Quat heading = Euler(0, random_.Between(0.0f, 360.0f), 0);
  bolt->points.clear();
  float aside = 0;
  for (int joint = 0; joint <= kBoltJoints; ++joint) {
    // The sideways steps add up, so the bolt wanders. Its 17 points each lie 2.625 metres below
    // the last.
    aside += random_.Between(-2.0f, 2.0f);
    const Vec3 offset{aside, -kBoltLength * joint / kBoltJoints, kBoltDistance};
    bolt->points.push_back(Owner().Position() + heading * offset);
  }
}
