#pragma once

#include <string>
#include <vector>

#include "foundation/missions/mission_id.h"
#include "foundation/util/saturating.h"

struct MissionData {
  static constexpr const char* SAVE_DATA_NAME = "MISSION_DATA";
  /// An entry's index is its id.
  static std::vector<MissionData> mission;

  int id = 0;
  std::string title;
  std::string titleEng;
  bool clear = false;
  int reward = 0;            // yen
  bool achievement = false;  // the reward has been collected
  int value = 0;             // progress
  int condition = 0;         // the progress at which it is clear

  static MissionData& Of(Mission id);
  /// Notes that the player has done what a one-off mission asks for.
  static void Accomplish(Mission id) { Of(id).value = 1; }
  /// Counts one more towards a mission.
  static void Advance(Mission id) { Raise(Of(id).value, 1); }
  /// Makes `mission` the built-in table, keeping what was cleared and collected. Progress restarts.
  static void MergeBuiltIn();

  MissionData Clone() const { return *this; }

  void Fields(auto&& field) {
    field("id", id);
    field("title", title);
    field("titleEng", titleEng);
    field("clear", clear);
    field("reward", reward);
    field("achievement", achievement);
    field("value", value);
    field("condition", condition);
  }
};
