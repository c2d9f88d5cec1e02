/*
 * Counts frames and writes the total to a text about once a second, hiding the text when it is
 * disabled.
 */
#include "foundation/debug/fps_measure.h"

#include "foundation/records/setup_data.h"
#include "platform/ui/graphic.h"

void FpsMeasure::OnEnabled() {
  fpsText->SetEnabled(true);
  // The time spent switched off is no part of any count.
  frameCount = 0;
  nextTime = Time::Now() + 1;
}

void FpsMeasure::OnStart() {
  if (!SetupData::setupData.fps) SetEnabled(false);
}

void FpsMeasure::OnFrame() {
  ++frameCount;
  if (Time::Now() < nextTime) return;
  fpsText->SetEnabled(true);
  fpsText->text = std::to_string(std::exchange(frameCount, 0)) + "FPS";
  // Moves on from the planned time, not the current one, so late frames don't add up.
  nextTime += 1;
}

void FpsMeasure::OnDisabled() {
  if (fpsText) fpsText->SetEnabled(false);
}
