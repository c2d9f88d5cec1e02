/*
 * Applies a light preset to the settings and puts unusable values back to their defaults.
 */
#include "foundation/records/setup_data.h"

SetupData SetupData::setupData;

void SetupData::SetOptimize() {
  resolution = 0.5f;
  hairPhys = false;
  shadow = false;
  frameRate = 60;
  renderFrameRate = 1;
  visibility = 60;
}

void SetupData::RepairUnusable() {
  const SetupData defaults;
  // 0 and 1.5 become 0.5, while 1 is kept.
  if (resolution <= 0 || resolution > 1) resolution = defaults.resolution;
  if (renderFrameRate <= 0) renderFrameRate = defaults.renderFrameRate;
  if (visibility <= 0) visibility = defaults.visibility;
}
