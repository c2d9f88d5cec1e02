/*
 * Turns one fixed day into time tables and fills their entries with route points. An entry has to
 * exist before points can go in, so AddCollegeTable comes before Diary::Go and SetRound, which
 * find the entry by the number of its Period. For that reason kDay, Period and routeList share one
 * order. The spot helpers make objects that such points can aim at.
 */
#include "content/cast/day_plan.h"

#include "platform/core/enum_names.h"

namespace cast {
namespace {

using enum RouteList::MoveMode;

// Holds only a start, as an entry ends where the next one begins. A row is found by its place, not
// its label: "Break" occurs twice.
struct Hours {
  const char* label;
  int hour, minute;
  RouteList::MoveMode mode;
};

// Crossing the town on foot takes about an hour of the clock.
constexpr std::array<Hours, kEnumCount<Period>> kDay{{
    {"To college", 7, 0, Pass},
    {"First lesson", 9, 30, Stay},
    {"Break", 10, 30, Pass},
    {"Second lesson", 11, 5, Stay},
    {"To lunch", 12, 0, Pass},
    {"Lunch", 13, 0, Stay},
    {"Back to college", 13, 45, Pass},
    {"Third lesson", 14, 50, Stay},
    {"Break", 15, 40, Pass},
    {"Homeroom", 16, 15, Stay},
    {"To the clubs", 16, 30, Pass},
    {"Clubs", 17, 10, Stay},
    {"To town", 18, 10, Pass},
    {"Evening", 19, 40, Stay},
    {"Stroll", 20, 50, randomLoop},
    {"Home", 22, 0, Stay},
}};

/// Just before the next day's first entry, so that nobody sets off for college at night.
constexpr Hours kDayEnd{"", 6, 55, Stay};

Object& AddSpot(Object& parent, const char* name, plan::Spot spot) {
  Object& object = parent.AddChild(name, spot.position, spot.Rotation());
  object.SetLocalScale({1, 0.001f, 1});  // a spot lifts its user by its thickness
  return object;
}

}  // namespace

int StartOf(Period period) {
  return kDay[IndexOf(period)].hour * 60 + kDay[IndexOf(period)].minute;
}

// The fields called minute and seconds take the hour and the minute: Lunch runs from 13, 0 to 13,
// 45. The last entry starts at 22, 0 and ends at 6, 55, so its end is smaller than its start.
TimeTable& AddCollegeTable(Object& parent, std::string name) {
  auto& table = parent.AddChild(name).Add<TimeTable>();
  table.timeTableName = std::move(name);
  for (size_t i = 0; i < kDay.size(); ++i) {
    const Hours& next = i + 1 < kDay.size() ? kDay[i + 1] : kDayEnd;
    table.routeList.push_back({.placeName = kDay[i].label,
                               .startMinute = kDay[i].hour,
                               .startSeconds = kDay[i].minute,
                               .endMinute = next.hour,
                               .endSeconds = next.minute,
                               .breakTime = kDay[i].mode == Pass,
                               .moveMode = kDay[i].mode});
  }
  return table;
}

// Points keep the order of the calls. The returned reference survives growth of the list, since a
// shared_ptr holds the point itself; at() throws if the table lacks the entry.
RouteBase& Diary::Go(Period period, Ref<Object> place) {
  auto& points = table_.routeList.at(IndexOf(period)).routeBase;
  return *points.emplace_back(
      std::make_shared<RouteBase>(RouteBase{.pid = pid_, .target = place, .walkSpeed = pace_}));
}

std::vector<std::shared_ptr<RouteBase>>& SetRound(TimeTable& table, Period period,
                                                  RouteList::MoveMode mode,
                                                  const std::vector<Ref<Object>>& places,
                                                  float pace) {
  // Pid 0 lies below kFirstStudent, so these points carry nobody's pid. They go behind any the
  // entry already has, and its breakTime stays as it was.
  Diary nobody(table, 0, pace);
  for (const Ref<Object>& place : places) nobody.Go(period, place);
  RouteList& entry = table.routeList.at(IndexOf(period));
  entry.moveMode = mode;
  return entry.routeBase;
}

Object& AddWaypoint(Object& parent, plan::Spot spot) { return AddSpot(parent, "Waypoint", spot); }

Object& AddStandingSpot(Object& parent, plan::Spot spot) {
  Object& object = AddSpot(parent, "StandingSpot", spot);
  object.SetTag("StayPoint");
  return object;
}

Object& AddActionSpot(Object& parent, plan::Spot spot) {
  Object& object = AddSpot(parent, "ActionSpot", spot);
  object.SetTag("ActionPoint");
  return object;
}

}  // namespace cast
