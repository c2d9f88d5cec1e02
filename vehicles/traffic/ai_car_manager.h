#pragma once

#include <vector>

#include "foundation/records/setup_data.h"
#include "platform/scene/object.h"

/// Runs the trains, or not, as the settings say.
class AICarManager : public Component {
 public:
  std::vector<Ref<Object>> car;
  std::vector<Ref<Object>> train;

  void OnStart() override { SwitchTrains(); }

  void SwitchTrains() {
    for (const Ref<Object>& each : train) each->SetActive(SetupData::setupData.train);
  }
};

class AICounter : public Component {};
