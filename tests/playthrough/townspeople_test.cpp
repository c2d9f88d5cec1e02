/*
 * Runs the populated town through whole days and checks that people arrive in time, come to no
 * harm and do their errands. For the long day, Register hooks into the time tables and collects
 * arrivals by itself, while Warden has to be called at regular intervals to look at everybody's
 * state. Both need a game that has already started. The remaining tests cover the shops, the cap
 * on students, leaving the town at odd hours, a haircut cut short and the repeatability of a seed.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/cast/roster.h"
#include "foundation/clock/time_manager.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/scene_change.h"
#include "foundation/records/item_data.h"
#include "foundation/records/npc_data.h"
#include "foundation/records/player_data.h"
#include "interface/shop/shop_manager.h"
#include "npc/population/npc_manager.h"
#include "npc/routes/agent_manager.h"
#include "npc/routes/salon.h"
#include "npc/routes/school_event.h"
#include "npc/small/needs.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "player/stats/status_manager.h"
#include "tests/support/playtest.h"
#include "tests/support/staying.h"
#include "tests/support/townspeople.h"

namespace {

using cast::Period;
using ActionMode = BehaviourMotor::ActionMode;

constexpr int kMidnight = 24 * 60;

/// The clock, counting on past midnight.
int Clock() {
  // Minutes before the start of kToCollege belong to the day before: 00:10 gives 10 + 1440 = 1450,
  // which still compares as later than 23:50, or 1430.
  const int minute = TimeManager::MinuteOfDay();
  return minute < cast::StartOf(Period::kToCollege) ? minute + kMidnight : minute;
}

std::string Describe(const NpcBehaviour& npc) {
  const Vec3 at = npc.Owner().Position();
  // In the clock's static fields, setMinute fills the place of the hour and setSeconds that of the
  // minutes.
  return fmt::format("{} at ({:.1f}, {:.1f}, {:.1f}), {:02}:{:02}", npc.Record().NumberedName(),
                     at.x, at.y, at.z, TimeManager::setMinute, TimeManager::setSeconds);
}

/// Notes when everybody first gets to each of their own route points.
class Register {
 public:
  // Reads the time tables as they are at this moment, so it has to be built after the game has
  // started and before the first arrival that counts.
  Register() {
    for (const Ref<TimeTable>& table : Manager<AgentManager>()->timeTable_list) {
      if (table->timeTableName == cast::kShopHours) continue;
      for (int num = 0; const RouteList& entry : table->routeList) {
        for (const auto& point : entry.routeBase) {
          // Someone whose entry before this one already had the same target does not arrive there
          // anew, so no line is kept that would wait for it.
          const auto before = table->NextRouteNum(point->pid, num - 1);
          const bool thereAlready = before && before->target == point->target;
          if (point->pid != 0 && !thereAlready) Watch(*table, entry, *point);
        }
        ++num;
      }
    }
  }

  void ExpectEveryoneWasInTime() const {
    // Guards against time tables that are empty or half filled, with which the loop below would
    // pass without checking much.
    EXPECT_GT(lines_.size(), 400u);
    for (const auto& line : lines_) {
      EXPECT_LE(line->arrival, line->due) << "#" << line->pid << " for " << line->what;
    }
  }

 private:
  struct Line {
    int pid;
    std::string what;
    int due;
    // Stands for "never came": 2880 is later than anything Clock returns, so a missing arrival
    // shows up as a late one.
    int arrival = 2 * kMidnight;
  };

  void Watch(TimeTable& table, const RouteList& entry, RouteBase& point) {
    constexpr int kGrace = 5;  // clock minutes
    // A point to be passed may be reached until its entry ends, any other within the grace: an
    // entry that starts at 480 is due by 485. Entries that start with the night have until
    // midnight.
    int due = entry.moveMode == RouteList::MoveMode::Pass ? entry.End() : entry.Start() + kGrace;
    if (entry.Start() == cast::StartOf(Period::kNight)) due = kMidnight;
    const auto line = std::make_shared<Line>(Line{point.pid, entry.placeName, due});
    // The callback holds its own share of the line, so the line outlives the vector if need be.
    // The minimum keeps the first arrival when the event fires again.
    point.routeStayEvent.Bind(
        table, [line](TimeTable&) { line->arrival = std::min(line->arrival, Clock()); });
    lines_.push_back(line);
  }

  std::vector<std::shared_ptr<Line>> lines_;
};

/// Looks at everybody once a second, and reports each one's first mishap.
class Warden {
 public:
  void Inspect() {
    for (const Ref<NpcBehaviour>& npc : Townspeople()) {
      // Comes before the test for mishaps, so that people already reported still count for their
      // errands.
      NoteErrands(*npc);
      const std::string mishap = MishapOf(*npc);
      // The empty mishap is ruled out first, so a pid enters the set with its first real mishap,
      // and later ones are passed over.
      if (mishap.empty() || !reported_.insert(npc->Record().pid).second) continue;
      ADD_FAILURE() << Describe(*npc) << " " << mishap;
    }
  }

  /// How many people were seen at this.
  size_t Saw(const std::string& errand) { return errands_[errand].size(); }

 private:
  struct Mark {
    Vec3 position;
    float time = 0;
  };

  void NoteErrands(const NpcBehaviour& npc) {
    const NpcManager& person = *npc.npcManager;
    // These are samples of the present state, so an errand that begins and ends between two
    // inspections goes unnoticed. A haircut is known by the hair being gone.
    const std::pair<const char*, bool> signs[] = {
        {"toilet", npc.Get<NpcToilet>()->Enabled()},
        {"vault", npc.animator->InState("IsTobibako", BehaviourMotor::actionLayer)},
        {"swim", npc.animator->GetBool("IsSwim")},
        {"meal", static_cast<bool>(person.routeItem)},
        {"purchase", static_cast<bool>(person.pickupHandR)},
        {"haircut", person.hair == kNoPart},
    };
    for (const auto& [errand, seen] : signs) {
      if (seen) errands_[errand].insert(npc.Record().pid);
    }
  }

  std::string MishapOf(const NpcBehaviour& npc) {
    const Vec3 feet = npc.Owner().Position();
    Mark& mark = marks_[npc.Record().pid];
    // The mark follows anyone who is not in MOVE or is more than 1 unit away from it. It therefore
    // ages only under someone who tries to walk and gets nowhere, and pacing about within that
    // unit does not renew it.
    if (npc.actionMode != ActionMode::MOVE || Distance(feet, mark.position) > 1)
      mark = {feet, Time::Now()};
    if (npc.actionMode == ActionMode::DOWN) return "was run over";
    if (Time::Now() - mark.time > 10) return "is stuck";
    // The ray starts 0.9 above the feet and is 1.3 long, so it finds ground down to 0.4 below
    // them.
    if (!Physics::Raycast({feet + kUp * 0.9f, kDown}, 1.3f, Layer::Default))
      return "has left the ground";

    for (const Ref<NpcBehaviour>& other : Townspeople()) {
      // Two people may head for the same target at once; it is a mishap when both have settled
      // there.
      const bool bothStay =
          npc.actionMode == ActionMode::STAY && other->actionMode == ActionMode::STAY;
      if (&*other == &npc || !bothStay || npc.target != other->target) continue;
      return "shares a seat with " + other->Record().NumberedName();
    }
    return "";
  }

  std::map<int, Mark> marks_;
  std::set<int> reported_;
  std::map<std::string, std::set<int>> errands_;
};

TEST(Townspeople, EveryoneKeepsTheirTimeTableForAWholeDay) {
  Playtest game;
  game.StartNewGame();
  const Register attendance;
  Warden warden;
  // Inspects once for each second of play, and returns at once if the clock is already past the
  // minute.
  const auto liveUntil = [&](int minute) {
    for (; Clock() < minute; game.Wait(1)) warden.Inspect();
  };
  const auto lookIn = [&](int minute, const char* shot, plan::Spot from) {
    liveUntil(minute);
    game.ArrangePlayerAt(from.position, from.yaw);
    game.Wait(1);
    game.Shot(shot);
    // Back to the spawn point, so that the player does not stand in people's way until the next
    // picture.
    game.ArrangePlayerAt(plan::kSpawn.position);
  };

  lookIn(8 * 60 + 20, "gate", plan::kCollegeGate.ToWorld(plan::Spot{{-2.5f, 0, 9}, 165}));
  lookIn(cast::StartOf(Period::kFirstLesson) + 15, "lesson", {{-7.6f, 0, 80}, 300});
  lookIn(cast::StartOf(Period::kSecondLesson) + 15, "gym",
         plan::kGym.front.ToWorld(plan::Spot{{0, 0, 5}}));
  lookIn(cast::StartOf(Period::kLunch) + 10, "lunch",
         plan::kCafe.front.ToWorld(plan::Spot{{-2, 0, 5.5f}, 115}));
  lookIn(cast::StartOf(Period::kClubs) + 15, "pool", {{-41.8f, 0, 75.5f}, 12});
  lookIn(cast::StartOf(Period::kStroll) + 40, "stroll", {{-20, 0, 5}, 95});
  // Entries of the night are due by 1440, so ten minutes more let late arrivals be recorded with
  // their real time.
  liveUntil(kMidnight + 10);

  EXPECT_EQ(Townspeople().size(), 60u);
  attendance.ExpectEveryoneWasInTime();
  for (const char* errand : {"toilet", "vault", "swim", "meal", "purchase", "haircut"}) {
    EXPECT_GE(warden.Saw(errand), 2u) << errand;
  }

  // The next morning it all begins again.
  game.ArrangeTime(6, 50);
  game.Wait(30);
  liveUntil(cast::StartOf(Period::kFirstLesson) + 5);
  for (const Ref<NpcBehaviour>& npc : Townspeople()) {
    if (npc->Record().npcType != NpcData::NpcType::STUDENT) continue;
    // Students have to be settled at a target that is a desk, with nothing left hanging from
    // either shoulder.
    const auto desk = npc->target->Get<DeskOption>();
    EXPECT_TRUE(desk && npc->actionMode == ActionMode::STAY) << Describe(*npc);
    EXPECT_FALSE(npc->npcManager->pickupShoulderL || npc->npcManager->pickupShoulderR);
  }
}

TEST(Townspeople, TheShopsOpenWithinHalfAMinuteAndSellEveryConsumable) {
  Playtest game;
  game.StartNewGame();
  game.Wait(30);

  std::set<std::string> onSale;
  for (const Ref<NpcBehaviour>& npc : Townspeople()) {
    const auto shop = npc->Get<ShopManager>();
    if (!shop) continue;
    onSale.insert(shop->itemId.begin(), shop->itemId.end());
    // Shopkeepers' pids run on from kFirstShopkeeper in the order of the list, so the difference
    // is the index.
    const plan::Spot post = cast::Shopkeepers()[npc->Record().pid - cast::kFirstShopkeeper].post;
    EXPECT_LT(Distance(npc->Owner().Position(), post.position), 0.4f) << Describe(*npc);
  }
  for (const ItemData& row : ItemData::BuiltIn()) {
    if (row.price > 0) EXPECT_TRUE(onSale.contains(row.itemId)) << row.itemId;
  }
}

TEST(Townspeople, TheStudentCapLeavesStudentsOutButKeepsTheirRecords) {
  Playtest game;
  // Set before the game starts, as that is when the town is filled.
  ArrangeStudentCap(9);
  game.StartNewGame();
  WaitForEveryone(game);

  const auto isStudent = [](const NpcData& person) {
    // The player's own record is left out of the count by its pid.
    return person.npcType == NpcData::NpcType::STUDENT && person.pid != PlayerData::id;
  };
  EXPECT_EQ(
      std::ranges::count_if(Townspeople(), [&](auto npc) { return isStudent(npc->Record()); }), 9);
  // The full town has 60 people, 16 of them not students: 9 + 16 = 25 are present, while the
  // records still hold all 60 - 16 = 44 students.
  EXPECT_EQ(Townspeople().size(), 25u);
  EXPECT_EQ(
      std::ranges::count_if(NpcData::persons, [&](auto record) { return isStudent(*record); }), 44);
}

TEST(Townspeople, TheTownCanBeLeftAtAnyHourAndANewGameStartsAfresh) {
  Playtest game;
  ArrangeStudentCap(12);
  for (const Period period : {Period::kToSecondLesson, Period::kSecondLesson, Period::kToTown}) {
    game.StartNewGame();
    WaitForEveryone(game);
    EXPECT_EQ(Object::FindAllWithTag("NPC").size(), 28u);
    ArrangePeriod(game, period);
    ArrangeArrivals(game);
    // Takes the coach out of the daily routine just before leaving, so the town is also torn down
    // with someone in FOLLOW.
    WaitForTownsperson(game, cast::kCoach)
        .BehaviourUpdate(ActionMode::IDLE, BehaviourMotor::BehaviourMode::FOLLOW);
    for (const char* button : {"Settings", "To title", "Yes"}) game.Tap(button);
    game.WaitForScene(kTitleScene);
    // Lets the title run on, so that anything left over from the town has time to make trouble
    // before the next round.
    game.Wait(1);
  }
}

TEST(Townspeople, APlayerWhoseHairdresserDiesGetsUpWithTheFee) {
  Playtest game;
  game.StartNewGame();
  game.Wait(30);
  Object& chair = game.Nearest("SalonPoint");
  game.ArrangePlayerAt(plan::kHairSalon.Doorstep().position);
  game.ArrangeMoney(150);
  GoTo(game, chair);
  game.Press("Action");
  game.WaitForText("Cut hair");
  EXPECT_EQ(StatusManager::money.Value(), 0);

  Object& hairdresser = *chair.Get<SalonPoint>()->hairdresser;
  hairdresser.Get<NpcBehaviour>()->Record().money = 1;  // her purse goes to the player too
  hairdresser.SendUp("ApplyDamage", 1000.0f);
  game.Wait(6);
  // The fee of 150 comes back and the purse adds 1. A total of 1 would mean that the fee was lost.
  EXPECT_EQ(StatusManager::money.Value(), 151);
  EXPECT_EQ(PlayerData::playerData.hair_OP, kNoPart);
  // Getting to the doorstep shows that the player is out of the chair and can walk again.
  game.WalkTo(plan::kHairSalon.Doorstep().position);
}

TEST(Townspeople, TheSameSeedGivesTheSameDay) {
  const auto eveningOf = [](uint64_t seed) {
    // A new profile for each run keeps anything stored by one from reaching the next.
    Profile profile;
    const auto play = [&](Playtest& game) {
      game.StartNewGame();
      game.Wait(60);
      ArrangePeriod(game, Period::kStroll);
      game.Wait(60);
      std::string everybody;
      for (const Ref<NpcBehaviour>& npc : Townspeople()) {
        // The coordinates are written without rounding, so even a tiny drift between two runs
        // makes the texts differ.
        everybody += fmt::format("{} {}\n", npc->Owner().Position().x, npc->Owner().Position().z);
      }
      profile.Note("positions", everybody);
    };
    profile.Launch(play, {.seed = seed});
    return profile.Recall("positions");
  };
  const std::string evening = eveningOf(7);
  EXPECT_EQ(eveningOf(7), evening);
  // Without this, a game that ignored its seed would pass as well.
  EXPECT_NE(eveningOf(8), evening);
}

}  // namespace
