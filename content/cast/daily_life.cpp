/*
 * Lays the walkable paths and writes a day's route for each shopkeeper, student and teacher. A
 * Planner first sorts the town's seats, desks and spots into pools; planning a person then takes
 * places from them and enters these in a diary on a shared time table, with event handlers bound
 * to some stops. Pools only run down, so the order of planning decides who gets which place.
 * Rounds such as laps and strolls belong to whole tables and are added last.
 */
#include "content/cast/cast.h"
#include "content/cast/day_plan.h"
#include "content/cast/errands.h"
#include "content/cast/roster.h"
#include "content/town/town.h"
#include "foundation/clock/time_manager.h"
#include "foundation/records/item_data.h"
#include "npc/routes/agent_manager.h"
#include "npc/routes/school_event.h"
#include "npc/small/needs.h"
#include "platform/assets/assets.h"
#include "platform/navigation/nav_mesh.h"
#include "player/sushi/sushi_receiver.h"

namespace cast {
namespace {

using enum Period;
using Spots = TownSpots::Spots;

/// Hands places out, each to one person.
class Places {
 public:
  explicit Places(Spots spots = {}) : spots_(std::move(spots)) {}

  /// Null when all are given away.
  Ref<Object> Take() { return next_ < spots_.size() ? spots_[next_++] : nullptr; }

 private:
  Spots spots_;
  // Only moves forward, so a place once taken is not handed out again by this pool.
  size_t next_ = 0;
};

/// The first of each list, then the second of each, and so on, so that no place stays empty.
Spots InTurn(const std::vector<Spots>& lists) {
  Spots all;
  // `before` starts at the largest size_t, so the first pass runs; a pass that adds nothing ends
  // the loop. The lists {a, b, c} and {x} give a, x, b, c.
  for (size_t index = 0, before = -1; all.size() != before; ++index) {
    before = all.size();
    for (const Spots& list : lists) {
      if (index < list.size()) all.push_back(list[index]);
    }
  }
  return all;
}

constexpr std::pair<const char*, const char*> kGreetings[] = {
    {"おはようございます！", "Good morning!"},
    {"おはよ〜", "Morning!"},
    {"ねむい…", "So sleepy..."},
    {"今日もがんばるぞ！", "Let's do our best!"},
    {"間に合った！", "Made it!"},
};

/// Writes everybody's day.
class Planner {
 public:
  Planner(Object& gameManager, const TownSpots& town);

  void PlanShopkeepers();
  void PlanTeacher(int pid);
  void PlanStudent(const Student& student, int pid);
  void PlanRounds();

 private:
  TimeTable& Table(const std::string& name);
  TownSpots::Shop Shop(const std::string& name) const;
  std::vector<Spots> Tables() const;
  Spots Circles(Vec3 first, Vec3 step, int circles);

  void PlanMorning(Diary& diary, int pid);
  void PlanLessons(Diary& diary, const Student& student, int pid);
  void PlanGym(Diary& diary, int pid, Period lesson);
  void PlanClub(Diary& diary, const Student& student, int pid);
  void PlanEvening(Diary& diary, const Student& student, int pid);
  void PlanNight(Diary& diary, int pid);
  void VisitToilet(Diary& diary, Period period, const Student& student, Ref<Object> otherwise);
  void Sit(Diary& diary, Period period, Ref<Object> seat);
  Object& GymDoor(int pid);
  Object& AddCounter(const std::string& shop, Ref<Object> stand);

  const TownSpots& town_;
  // Has to stay above `school_` and `errands_`: members are initialised in the order of
  // declaration, and those two are added to this object.
  Object& root_;
  AgentManager& agents_;
  SchoolEvent& school_;
  Errands& errands_;
  // The tables made by Table, by name. The shopkeepers' table is not among them, so PlanRounds
  // gives it no stroll.
  std::map<std::string, Ref<TimeTable>> tables_;

  std::array<Places, 2> desks_;  // by class
  std::array<Places, 2> gymPlaces_;
  std::map<std::pair<Period, bool>, Places> toilets_;  // by break, and whether for women
  std::map<Club, Places> clubPlaces_;
  Places lunchSeats_, eveningPlaces_, salonChairs_, counters_;
};

Planner::Planner(Object& gameManager, const TownSpots& town)
    : town_(town),
      root_(Object::Create("DailyLife")),
      agents_(gameManager.Add<AgentManager>()),
      school_(root_.Add<SchoolEvent>()),
      errands_(root_.Add<Errands>()) {
  for (const int room : {0, 1}) {
    desks_[room] = Places(town.classrooms[room].desks);
    // Both classes get the full list, since they use the gym in different lessons.
    gymPlaces_[room] = Places(InTurn({town.danceFloor, town.trainingMats}));
  }
  // Each break starts with the full set of toilets. VisitToilet looks the pool up with `at`, so a
  // visit in another period needs an entry here, or it throws.
  for (const Period period : {kToSecondLesson, kToHomeroom}) {
    toilets_[{period, true}] = Places(town.ladiesToilets);
    toilets_[{period, false}] = Places(town.mensToilets);
  }
  clubPlaces_[Club::kDance] = Places(town.danceFloor);
  clubPlaces_[Club::kTraining] = Places(town.trainingMats);
  Spots roof = town.roofSeats;
  // Put first, so the first member of the rooftop club who is planned gets the edge.
  roof.insert(roof.begin(), town.roofEdge);
  clubPlaces_[Club::kRooftop] = Places(roof);
  clubPlaces_[Club::kNone] = Places(InTurn({town.yardSeats, town.poolSide}));

  // Friends stand about in the avenue, which also leaves nobody without a place.
  const Spots chatting = Circles({-3, 0, 12}, {0, 0, 4}, 6);
  const Spots loitering = Circles({-16, 0, -23}, {6, 0, 0}, 6);
  std::vector<Spots> lunch = Tables();
  // One list among the six, so outdoor places make up one in six of the picks until a list runs
  // out.
  lunch.push_back(InTurn({chatting, town.yardSeats, town.roofSeats}));
  lunchSeats_ = Places(InTurn(lunch));
  // The inner call merges the restaurants into one list. They then take turns as equals with the
  // park and the street, instead of five to each of those.
  eveningPlaces_ =
      Places(InTurn({InTurn(Tables()), town.parkSeats, InTurn({loitering, town.streetSeats})}));
  salonChairs_ = Places(Shop("HairSalon").seats);

  Spots counters;
  for (const char* shop : {"ConvenienceStore", "TakoyakiStall", "DrugStore"}) {
    for (const Ref<Object>& stand : Shop(shop).stands) counters.push_back(AddCounter(shop, stand));
  }
  counters_ = Places(counters);
}

TimeTable& Planner::Table(const std::string& name) {
  Ref<TimeTable>& table = tables_[name];
  // `table` refers to the map's own entry, so filling it in here makes later calls for this name
  // find the same table.
  if (!table) table = agents_.timeTable_list.emplace_back(AddCollegeTable(root_, name));
  return *table;
}

TownSpots::Shop Planner::Shop(const std::string& name) const {
  const auto shop = town_.shops.find(name);
  // An unknown name gives an empty shop, so the callers just find no seats or stands.
  return shop != town_.shops.end() ? shop->second : TownSpots::Shop();
}

/// The seats of every place to eat, less one in each that is kept for the player.
std::vector<Spots> Planner::Tables() const {
  std::vector<Spots> seats;
  for (const char* shop : {"SushiBar", "BurgerShop", "Cafe", "RamenBar", "Diner"}) {
    seats.push_back(Shop(shop).seats);
    // The check is needed because pop_back on an empty vector is undefined.
    if (!seats.back().empty()) seats.back().pop_back();
  }
  return seats;
}

/// Rings of three who face one another.
Spots Planner::Circles(Vec3 first, Vec3 step, int circles) {
  Spots spots;
  for (int i = 0; i < 3 * circles; ++i) {
    const int circle = i / 3;
    // Three steps of 120 degrees close a ring, and each ring is turned 35 further than the last.
    // For i = 4 the circle is 1 and the angle 480 + 35, which is 155. The offset of -0.7 puts the
    // person behind the middle along that heading, and so facing it.
    const plan::Spot middle{first + step * static_cast<float>(circle), i * 120.0f + circle * 35};
    spots.push_back(AddStandingSpot(root_, middle.ToWorld(plan::Spot{{0, 0, -0.7f}})));
  }
  return spots;
}

Object& Planner::GymDoor(int pid) {
  // Spreads people over seven columns from -3 to 3 and two rows, so places repeat only after 14
  // pids. Pid 8 stands at -2 in the nearer row.
  return AddWaypoint(root_, {plan::kGym.ToWorld({pid % 7 - 3.0f, 0, 2 + pid % 2 * 0.8f})});
}

Object& Planner::AddCounter(const std::string& shop, Ref<Object> stand) {
  // A waypoint of its own, because the goods are attached to it and not to the stand.
  Object& counter = AddWaypoint(root_, SpotOf(*stand));
  auto& goods = counter.Add<NpcItemBuy>();
  for (const ItemData& row : ItemData::BuiltIn()) {
    if (std::ranges::count(ArticlesOf(shop), row.itemId) == 0) continue;
    goods.item.push_back(Assets::Template(row.AssetKey()));
  }
  return counter;
}

void Planner::PlanShopkeepers() {
  auto& table = root_.AddChild(kShopHours).Add<TimeTable>();
  table.timeTableName = kShopHours;
  // One entry covers the keepers' day, so each of them needs just one stop, entered under the
  // enum's zero value.
  table.routeList = {{.placeName = "At work", .startMinute = 7, .endMinute = 6, .endSeconds = 55}};
  agents_.timeTable_list.push_back(table);
  for (int pid = kFirstShopkeeper; const Shopkeeper& keeper : Shopkeepers()) {
    Diary(table, pid++, 2).Go(Period{}, AddStandingSpot(root_, keeper.post));
  }
}

void Planner::PlanTeacher(int pid) {
  Diary diary(Table(kStaffHours), pid, 1.6f);
  const int number = pid - kFirstTeacher;
  // `at` throws if the staff room has fewer desks than there are teachers.
  const Ref<Object> desk = town_.staffDesks.at(number);
  if (pid == kPrincipal) {
    const plan::Spot gate = plan::kCollegeGate.ToWorld(plan::Spot{{2.6f, 0, 4.5f}, 215});
    Object& welcome = AddStandingSpot(root_, gate);
    // The principal stays at the gate through the first lesson too, and is therefore left out of
    // the first-lesson line further down.
    diary.Go(kToCollege, welcome);
    diary.Go(kFirstLesson, welcome);
  } else {
    PlanMorning(diary, pid);
  }

  // While a class is in the gym, its tutor marks papers.
  const auto post = [&](Period lesson) -> Ref<Object> {
    // Mirrors PlanLessons, where class 0 has gym in the second lesson and class 1 in the third;
    // change both together. Teacher 0 is thus at the lectern in the first and third lessons and in
    // homeroom, and at the staff desk in the second.
    const int inGym = lesson == kSecondLesson ? 0 : lesson == kThirdLesson ? 1 : -1;
    if (pid == kCoach && (inGym >= 0 || lesson == kClubs)) return town_.gymCoach;
    const bool teaching = number < 2 && number != inGym && lesson != kLunch && lesson != kClubs;
    return teaching ? town_.classrooms[number].lectern : desk;
  };
  if (pid != kPrincipal) diary.Go(kFirstLesson, post(kFirstLesson));
  for (const Period lesson : {kSecondLesson, kLunch, kThirdLesson, kHomeroom, kClubs}) {
    // The break before a lesson already leads to its post, so the teacher is on the way before the
    // lesson begins.
    diary.Go(Before(lesson), post(lesson));
    diary.Go(lesson, post(lesson));
  }
  const Ref<Object> supper = eveningPlaces_.Take();
  Sit(diary, kToTown, supper);
  Sit(diary, kEvening, supper);
  PlanNight(diary, pid);
}

void Planner::PlanStudent(const Student& student, int pid) {
  // The pid's share runs from 0 to 0.27 and differs between neighbours: pid 3 gives 21 % 10 = 1,
  // and so 1.68.
  Diary diary(Table(TimeTableOf(student)), pid, 1.65f + pid * 7 % 10 * 0.03f);
  PlanMorning(diary, pid);
  PlanLessons(diary, student, pid);
  PlanClub(diary, student, pid);
  PlanEvening(diary, student, pid);
  PlanNight(diary, pid);
}

void Planner::PlanMorning(Diary& diary, int pid) {
  // Seven columns and three rows inside the gate give 21 different places before they repeat.
  const Vec3 inside = plan::kCollegeGate.ToWorld({(pid % 7 - 3) * 0.6f, 0, 2 + pid % 3 * 0.6f});
  RouteBase& gate = diary.Go(kToCollege, AddWaypoint(root_, {inside}));
  // The tie assigns both languages from one row, so they stay a pair. Pid 7 takes row 2.
  std::tie(gate.eventValue.str, gate.eventValue.strEng) = kGreetings[pid % std::size(kGreetings)];
  gate.routeStayEvent.Bind(school_, &SchoolEvent::GateArrival);
  constexpr int kFirstLateRiser = 36;
  if (pid >= kFirstLateRiser && !Commutes(pid)) gate.walkSpeed = 3.2f;
}

void Planner::PlanLessons(Diary& diary, const Student& student, int pid) {
  const int room = (pid - kFirstStudent) % 2;
  // The desk is dereferenced on the next line, so each classroom needs at least as many desks as
  // it has students.
  const Ref<Object> desk = desks_[room].Take();
  const auto bags = desk->Get<DeskOption>();
  const auto changeBack = [&](Period period) {
    diary.Go(period, GymDoor(pid)).routeStayEvent.Bind(school_, &SchoolEvent::UniformRetrun);
  };
  const Ref<Object> lunch = lunchSeats_.Take();

  diary.Go(kFirstLesson, desk).routeStayEvent.Bind(bags, &DeskOption::SetBag);
  Sit(diary, kLunch, lunch);
  // The classes swap gym and toilet breaks. While class 0 goes to change before the second lesson,
  // class 1 has the toilets; before homeroom it is the other way round. That way one class at a
  // time draws on each break's toilets.
  if (room == 0) {
    PlanGym(diary, pid, kSecondLesson);
    changeBack(kToLunch);
    diary.Go(kToThirdLesson, desk);
    diary.Go(kThirdLesson, desk);
    VisitToilet(diary, kToHomeroom, student, desk);
  } else {
    VisitToilet(diary, kToSecondLesson, student, desk);
    diary.Go(kSecondLesson, desk);
    Sit(diary, kToLunch, lunch);
    PlanGym(diary, pid, kThirdLesson);
    changeBack(kToHomeroom);
  }
  diary.Go(kHomeroom, desk).routeStayEvent.Bind(bags, &DeskOption::GetBag);
}

void Planner::PlanGym(Diary& diary, int pid, Period lesson) {
  diary.Go(Before(lesson), GymDoor(pid)).routeStayEvent.Bind(school_, &SchoolEvent::UniformGym);
  // Numbers 0 and 1 are the first students of the two classes. From 2 on, the remainder by two
  // picks the same class as `room` in PlanLessons.
  const int number = pid - kFirstStudent;
  if (number >= 2) {
    diary.Go(lesson, gymPlaces_[number % 2].Take());
    return;
  }
  // The first of each class takes the vaulting box, over and over.
  RouteBase& vault = diary.Go(lesson, AddActionSpot(root_, SpotOf(*town_.vaultStart)));
  vault.eventValue.str = "IsTobibako";
  vault.routeStayEvent.Bind(school_, &SchoolEvent::OnRootClip);
}

void Planner::VisitToilet(Diary& diary, Period period, const Student& student,
                          Ref<Object> otherwise) {
  const Ref<Object> toilet = toilets_.at({period, IsWoman(student.person)}).Take();
  // First come, first served: once the pool for this break and sex is empty, the rest go straight
  // to `otherwise`.
  if (!toilet) {
    diary.Go(period, otherwise);
    return;
  }
  // The person walks to a spot made at the toilet, while the toilet itself is handed to the
  // handler as a bound argument.
  diary.Go(period, AddActionSpot(root_, SpotOf(*toilet)))
      .routeStayEvent.Bind(errands_, &Errands::UseToilet, toilet);
}

void Planner::Sit(Diary& diary, Period period, Ref<Object> seat) {
  RouteBase& point = diary.Go(period, seat);
  // The seat must not be null. Only seats with a SushiReceiver place an order; elsewhere sitting
  // down is all that happens.
  if (seat->Get<SushiReceiver>()) point.routeStayEvent.Bind(errands_, &Errands::OrderSushi);
}

void Planner::PlanClub(Diary& diary, const Student& student, int pid) {
  // Runners and swimmers get only the way to their club here; PlanRounds fills in the club period
  // itself for their whole tables. The remainder spreads them over the track points or lanes, of
  // which there must be at least one.
  if (student.club == Club::kTrack) {
    const plan::Spot start = SpotOf(*town_.runningTrack.at(pid % town_.runningTrack.size()));
    diary.Go(kToClubs, AddWaypoint(root_, start))
        .routeStayEvent.Bind(school_, &SchoolEvent::UniformGym);
  } else if (student.club == Club::kSwimming) {
    diary.Go(kToClubs, town_.poolLanes.at(pid % town_.poolLanes.size()));
  } else {
    const Ref<Object> place = clubPlaces_.at(student.club).Take();
    diary.Go(kToClubs, place);
    diary.Go(kClubs, place);
  }
}

void Planner::PlanEvening(Diary& diary, const Student& student, int pid) {
  // Taken before the branches, because the evening needs a place whatever the student does on the
  // way to town.
  const Ref<Object> place = eveningPlaces_.Take();
  Sit(diary, kEvening, place);
  if (student.club == Club::kTrack) {
    const Vec3 fieldGate{plan::kSportsField.east, 0, plan::kSportsField.south + pid % 5};
    diary.Go(kToTown, AddWaypoint(root_, {fieldGate}))
        .routeStayEvent.Bind(school_, &SchoolEvent::UniformRetrun);
  } else if (const Ref<Object> chair = pid % 5 == 0 ? salonChairs_.Take() : nullptr) {
    diary.Go(kToTown, chair);
  } else if (const Ref<Object> counter = pid % 2 == 0 ? counters_.Take() : nullptr) {
    diary.Go(kToTown, counter).routeStayEvent.Bind(errands_, &Errands::Buy);
  } else {
    Sit(diary, kToTown, place);
  }
}

void Planner::PlanNight(Diary& diary, int pid) {
  if (Commutes(pid)) {
    // Teachers queue from place 15 on, behind the students' three rows of five. Pid 12 has place
    // 4, which is column 4 of row 0: 3.4 to one side of the middle and 2.55 along the other axis.
    const int place = pid >= kFirstTeacher ? pid - kFirstTeacher + 15 : pid / 3;
    const int column = place % 5, row = place / 5;
    const Vec3 queue = plan::kStation.Center() + Vec3(column - 2, 0, row - 1.5f) * 1.7f;
    diary.Go(kNight, AddStandingSpot(root_, {queue, 180}));
    return;
  }
  // Closes the gaps that commuters leave when each third pid commutes: pids 1, 2, 4 and 5 become
  // 0, 1, 2 and 3. The result is unsigned, so pid 0 would wrap round.
  const size_t resident = pid - pid / 3 - 1;
  const size_t doors = town_.homeDoors.size();
  const plan::Spot door = SpotOf(*town_.homeDoors.at(resident % doors));
  const size_t lap = resident / doors;  // residents already placed at this door
  // With ten doors, resident 12 shares door 2 on lap 1 and stands 0.8 beside the first one there.
  const float aside = 0.8f * static_cast<float>(lap);
  diary.Go(kNight, AddStandingSpot(root_, door.ToWorld(plan::Spot{{aside, 0, 0}})));
}

void Planner::PlanRounds() {
  using enum RouteList::MoveMode;
  // These two exist only to ask TimeTableOf for the tables of their clubs.
  const Student runner{.club = Club::kTrack};
  const Student swimmer{.club = Club::kSwimming};
  for (const auto& lap :
       SetRound(Table(TimeTableOf(runner)), kClubs, Loop, town_.runningTrack, 3.5f)) {
    lap->routeStayEvent.Bind(errands_, &Errands::WorkUpAppetite);
  }
  SetRound(Table(TimeTableOf(swimmer)), kClubs, randomLoop, town_.poolLanes, 1.2f);

  Spots promenade;
  // Thirteen steps on two pavements give 26 waypoints; the four below join them to make one shared
  // promenade.
  for (int x = -42; x <= 42; x += 7) {
    for (const float side : {-plan::kPavementOffset, plan::kPavementOffset}) {
      promenade.push_back(AddWaypoint(root_, {{x, 0, plan::kCrossStreetZ + side}}));
    }
  }
  for (const float z : {-22.0f, -14.0f, 16.0f, 28.0f})
    promenade.push_back(AddWaypoint(root_, {{0, 0, z}}));
  // Covers the tables that exist by now, so it has to follow the planning of students and
  // teachers.
  for (const auto& [name, table] : tables_) SetRound(*table, kStroll, randomLoop, promenade, 1.3f);
}

Bounds Roadway(plan::Area area) {
  return {{area.west, -1, area.south}, {area.east, 1, area.north}};
}

/// People keep to the pavements, and cross the road by the shortest way.
void LayPaths(NavSurface& paths) {
  const plan::Area town = plan::kTown;
  // Reaches from below the water's floor to above the college roof, so that the rooftop places lie
  // inside.
  paths.bounds = {{town.west, -3, town.south},
                  {town.east, plan::kCollegeRoofHeight + 4, town.north}};
  paths.origin = plan::kSpawn.position;

  const plan::Area loop = plan::kLoop;
  // Each area is a road's centre line, without width in one direction, until Grown widens it by
  // half a road on each side.
  for (const plan::Area middle :
       {plan::Area{loop.west, loop.south, loop.east, loop.south},
        plan::Area{loop.west, loop.north, loop.east, loop.north},
        plan::Area{loop.west, loop.south, loop.west, loop.north},
        plan::Area{loop.east, loop.south, loop.east, loop.north},
        plan::Area{loop.west, plan::kCrossStreetZ, loop.east, plan::kCrossStreetZ}}) {
    paths.avoided.push_back(Roadway(middle.Grown(plan::kRoadHalfWidth)));
  }
  for (const plan::Area water : {plan::kPond, plan::kPool}) {
    // The boxes end at -0.3, so they shut off the sunken floor but not the ground at level 0.
    paths.avoided.push_back({{water.west, -3, water.south}, {water.east, -0.3f, water.north}});
  }
}

}  // namespace
}  // namespace cast

void AddDailyLife(Object& gameManager, const TownSpots& town) {
  // The game manager must already carry a TimeManager, as the result is used unchecked.
  gameManager.Get<TimeManager>()->interval = cast::kSecondsPerMinute;
  cast::LayPaths(Object::Create("Paths").Add<NavSurface>());

  // The planner lives only for this call, but the objects, tables and components that it made stay
  // in the scene.
  cast::Planner planner(gameManager, town);
  planner.PlanShopkeepers();
  // Students are planned before teachers and so have first pick of the evening places that both
  // draw from.
  for (int pid = cast::kFirstStudent; const cast::Student& student : cast::Students()) {
    planner.PlanStudent(student, pid++);
  }
  for (int i = 0; i < std::ssize(cast::Teachers()); ++i)
    planner.PlanTeacher(cast::kFirstTeacher + i);
  planner.PlanRounds();
}
