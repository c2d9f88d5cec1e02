/*
 * Moves a schedule on with the clock and hands out the route points of its entries. A step ends at
 * most one entry, so a table that starts late catches up over several clock values. After the last
 * entry it goes back to the first and waits for that entry's start time and for a day newer than
 * that of the last restart.
 */
#include "npc/routes/time_table.h"

#include "foundation/clock/time_manager.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/modes/npc_idle.h"
#include "platform/core/random.h"

namespace {

/// Earlier hours are the small hours of the day before.
constexpr int kFirstHour = 7;

}  // namespace

void TimeTable::ManagedHandler(float nowTime) {
  if (nowTime == nowTimeTmp) return;
  nowTimeTmp = nowTime;

  const RouteList& entry = routeList.at(nowRoute);
  const bool daytime = TimeManager::setMinute >= kFirstHour;
  if (daytime && day == dayTmp) ++day;
  if (routeEnd) {
    if (entry.Start() > nowTime || day <= dayTmp) return;
    NpcIdle();
    routeEnd = false;
    dayTmp = day;
  }

  // An end before 07:00 belongs to the following night. An entry that ends at 01:00 has an End()
  // of 60, which 22:00, or 1320, has already passed, so it may end only once the hour is below 7.
  const bool endsByMidnight = entry.endMinute >= kFirstHour && entry.endMinute <= 23;
  if (entry.End() <= nowTime && (endsByMidnight || !daytime)) RouteNumNext();
}

void TimeTable::NpcIdle() {
  using enum BehaviourMotor::ActionMode;
  for (const Ref<NpcBehaviour>& npc : nb) {
    if (!npc) continue;
    // Whoever is busy must not come back to the new entry with the old one's progress.
    npc->npcIdle->ResetRoute();
    const bool down = npc->actionMode == DIE || npc->actionMode == DOWN;
    if (!down && npc->behaviourMode == BehaviourMotor::BehaviourMode::DEFAULT) npc->Resume();
  }
}

void TimeTable::RouteNumNext() {
  if (Entry(++nowRoute)) return NpcIdle();
  routeEnd = true;
  nowRoute = 0;
}

const RouteList* TimeTable::Entry(int num) const {
  return num >= 0 && num < std::ssize(routeList) ? &routeList[num] : nullptr;
}

std::shared_ptr<RouteBase> TimeTable::NextRouteNum(int pid, int num) const {
  const RouteList* entry = Entry(num);
  if (!entry) return nullptr;
  const auto own = std::ranges::find(entry->routeBase, pid, &RouteBase::pid);
  return own != entry->routeBase.end() ? *own : nullptr;
}

std::shared_ptr<RouteBase> TimeTable::NextRouteLoop(int num) const {
  const auto& points = routeList.at(nowRoute).routeBase;
  return num >= 0 && num < std::ssize(points) ? points[num] : nullptr;
}

std::shared_ptr<RouteBase> TimeTable::NextRouteRandomLoop(int num) const {
  const RouteList* entry = Entry(num);
  if (!entry || entry->routeBase.empty()) return nullptr;
  // The draw may give the same point twice running.
  return entry->routeBase[Random::Index(entry->routeBase.size())];
}
