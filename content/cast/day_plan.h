#pragma once

#include "content/town/town_plan.h"
#include "npc/routes/time_table.h"

namespace cast {

/// Two real seconds to the minute: the last student is in town by eight, and at her desk by ten.
inline constexpr float kSecondsPerMinute = 2;

/// The entries of every college time table. In one whose name begins with "To", people call
/// somewhere and go straight on to their place of the next.
enum class Period {
  kToCollege,
  kFirstLesson,
  kToSecondLesson,
  kSecondLesson,
  kToLunch,
  kLunch,
  kToThirdLesson,
  kThirdLesson,
  kToHomeroom,
  kHomeroom,
  kToClubs,
  kClubs,
  kToTown,
  kEvening,
  kStroll,
  kNight,
};

constexpr Period Before(Period period) { return static_cast<Period>(static_cast<int>(period) - 1); }

/// When a period begins, in minutes since midnight.
int StartOf(Period period);

/// Adds a table with an entry for each period, and no points yet.
TimeTable& AddCollegeTable(Object& parent, std::string name);

/// One person's points in a table.
class Diary {
 public:
  Diary(TimeTable& table, int pid, float pace) : table_(table), pid_(pid), pace_(pace) {}

  RouteBase& Go(Period period, Ref<Object> place);

 private:
  TimeTable& table_;
  int pid_;
  float pace_;  // metres a second
};

/// Makes the entry a round of these points, and gives them in order.
std::vector<std::shared_ptr<RouteBase>>& SetRound(TimeTable& table, Period period,
                                                  RouteList::MoveMode mode,
                                                  const std::vector<Ref<Object>>& places,
                                                  float pace);

// Invisible places on the ground.
/// Whoever gets here goes on at once.
Object& AddWaypoint(Object& parent, plan::Spot spot);
/// Whoever gets here stands, facing its way.
Object& AddStandingSpot(Object& parent, plan::Spot spot);
/// Whoever gets here faces its way, and the point's listener takes over.
Object& AddActionSpot(Object& parent, plan::Spot spot);

inline plan::Spot SpotOf(const Object& object) {
  return {object.Position(), YawOf(object.Forward())};
}

}  // namespace cast
