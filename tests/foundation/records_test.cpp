/*
 * Checks the game's rules and small helpers: relations, missions, observable values, saturating
 * arithmetic, random draws, lists, tables and component copies. Pure functions are called
 * directly, mostly from tables of inputs and expected results, while tests that need objects,
 * frames, random draws or logged errors first create a Stage. Callbacks report through a shared
 * journal and complaints through the stage's error log, and taking an entry also checks how often
 * it occurred. Mission data and the launch counter are static, so the mission tests fill them
 * before the code under test reads them.
 */
#include <gtest/gtest.h>

#include <map>
#include <ranges>

#include "foundation/missions/mission_data.h"
#include "foundation/missions/mission_manager.h"
#include "foundation/records/launch_app.h"
#include "foundation/records/npc_data.h"
#include "foundation/util/collections.h"
#include "foundation/util/component_extentions.h"
#include "foundation/util/observable.h"
#include "foundation/util/probability_calclator.h"
#include "foundation/util/saturating.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/table_base.h"
#include "interface/hud/ui_manager.h"
#include "tests/platform/scene_probe.h"
#include "tests/support/stage.h"

namespace {

TEST(LikeData, RelationChangesAtTenThirtyAndEighty) {
  using enum LikeData::Relation;
  // Each limit belongs to the higher relation: 10 is already ACQUAINTANCE, while 79.9 is still
  // FRIEND. NaN fails every ordered comparison and must end up at the lowest relation.
  const std::pair<float, LikeData::Relation> cases[] = {{9.9f, OTHERS},    {10, ACQUAINTANCE},
                                                        {30, FRIEND},      {79.9f, FRIEND},
                                                        {80, BEST_FRIEND}, {NAN, OTHERS}};
  for (auto [like, relation] : cases) EXPECT_EQ(LikeData::RelationChange(like), relation) << like;
}

TEST(Missions, AStoredListInAnyOrderIsMergedById) {
  // The stored entries are out of order, and id 70 lies outside the built-in range of 0 to 32.
  MissionData::mission = {{.id = 16, .value = 7},
                          {.id = 70, .clear = true},
                          {.id = 2, .title = "old", .clear = true, .achievement = true}};
  MissionData::MergeBuiltIn();
  ASSERT_EQ(MissionData::mission.size(), 33u);
  // After the merge the index equals the id. Only the two flags of id 2 carry over: the 7 stored
  // as the value of id 16 is back to 0, and id 70 is gone.
  for (int id = 0; id < 33; ++id) {
    const MissionData& mission = MissionData::mission[id];
    EXPECT_EQ(std::tuple(mission.id, mission.value, mission.clear, mission.achievement),
              std::tuple(id, 0, id == 2, id == 2));
  }
  EXPECT_EQ(MissionData::Of(Mission::kOwnDesk).title, "自分の席に座る");
}

TEST(Missions, AreAnnouncedOnceInOrderAndCountedOnTheBadge) {
  Stage stage;
  MissionData::MergeBuiltIn();
  LaunchApp::counter = 5;
  Object& manager = Object::Create("GameManager");
  auto& hud = manager.Add<UIManager>();
  hud.missionCount = manager.Add<Text>();
  manager.Add<MissionManager>().mainUI = hud;
  // 9 is not enough to clear this mission, so it must appear neither in the messages nor in the
  // count.
  MissionData::Of(Mission::kBeatYakuza).value = 9;
  MissionData::Of(Mission::kSleep).value = 3;
  // The conditions stay fulfilled through all three frames, so a mission announced per frame would
  // show up here more than once.
  stage.Frames(3);
  EXPECT_EQ(hud.msg, (std::vector<std::string>{"Sleep in bed Clear!",
                                               "Start and play the game 5 times Clear!"}));
  EXPECT_EQ(hud.missionCount->text, "2");
}

TEST(Observables, TellOfEveryAssignmentUnlessAskedNotTo) {
  Stage stage;
  Object& listener = Object::Create("Listener");
  const auto note = [](Object&, int value) { Note(std::to_string(value)); };
  NotificationObject<int> money;
  money.action.Bind(listener, note);
  money.SetValue(1);
  // Assigning an equal value still notifies, hence two entries. After Dispose the listener is cut
  // off, and the 2 goes unreported.
  money.SetValue(1);
  money.Dispose();
  money.SetValue(2);
  EXPECT_EQ(TakeJournal(), "1 1");

  Selectable<int> choice;
  choice.mChanged.Bind(listener, note);
  // The first call is silent by request and the second because 3 is already stored. The change to
  // 4 is told, and so is the plain SetValue(4) although nothing changes.
  choice.SetValueWithoutCallback(3);
  choice.SetValueIfNotEqual(3);
  choice.SetValueIfNotEqual(4);
  choice.SetValue(4);
  // Only the new entries are left, since TakeJournal emptied the journal above.
  EXPECT_EQ(journal, "4 4");
}

TEST(Counting, StopsAtTheEndsOfTheTypeInsteadOfWrapping) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::lowest();
  const struct {
    // The int range has one more negative value than positive ones, so negating kLeast does not
    // fit: kLeast * -1 and 0 - kLeast both stop at kMost. The fourth row adds to exactly -1
    // without a stop, and the last row stays in range throughout.
    int a, b, sum, difference, product;
  } ints[] = {{kMost, 10000, kMost, kMost - 10000, kMost},
              {kLeast, -1, kLeast, kLeast + 1, kMost},
              {kLeast, kLeast, kLeast, 0, kMost},
              {kMost, kLeast, -1, kMost, kLeast},
              {0, kLeast, kLeast, kMost, 0},
              {-3, 4, 1, -7, -12}};
  for (auto [a, b, sum, difference, product] : ints) {
    EXPECT_EQ(std::tuple(SaturatingAdd(a, b), SaturatingSubtract(a, b), SaturatingMultiply(a, b)),
              std::tuple(sum, difference, product))
        << a << ", " << b;
  }

  constexpr float kHuge = std::numeric_limits<float>::max();
  constexpr float kInfinite = std::numeric_limits<float>::infinity();
  constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float a, b, sum, product;
  } floats[] = {{kHuge, kHuge, kHuge, kHuge},
                {-kHuge, kHuge, 0, -kHuge},
                {kInfinite, 1, kHuge, kHuge},
                {kInfinite, -kInfinite, 0, -kHuge},
                {kNoNumber, 5, 5, 0},
                {2.5f, -kNoNumber, 2.5f, 0},
                {1.5f, 2, 3.5f, 3}};
  for (auto [a, b, sum, product] : floats) {
    EXPECT_EQ(std::pair(SaturatingAdd(a, b), SaturatingMultiply(a, b)), std::pair(sum, product))
        << a << ", " << b;
  }

  // kMost has no exact float: the nearest is 2147483648, one too many, which must be stopped.
  // 2147483520 is the largest float below that and passes unchanged. Fractions are cut towards
  // zero, so -2.7 becomes -2.
  const std::pair<float, int> casts[] = {{3e38f, kMost},   {2147483648.0f, kMost},
                                         {-3e38f, kLeast}, {kNoNumber, 0},
                                         {-2.7f, -2},      {2147483520.0f, 2147483520}};
  for (auto [from, to] : casts) EXPECT_EQ(Saturated<int>(from), to) << from;
  EXPECT_EQ(Saturated<float>(1e300), kHuge);

  // The observable value must saturate too: 5 below the top plus 10000 stays at the top, and
  // subtracting from the bottom stays at the bottom.
  NotificationObject<int> money(kMost - 5);
  money.Add(10000);
  EXPECT_EQ(money.Value(), kMost);
  money.SetValue(kLeast);
  money.Subtract(kMost);
  EXPECT_EQ(money.Value(), kLeast);
}

TEST(Chances, ComeUpAsOftenAsTheirPercentOrWeight) {
  Stage stage;
  constexpr int kDraws = 100000;
  for (const float percent : {0.0f, 0.5f, 30.0f, 100.0f}) {
    int hits = 0;
    for (int i = 0; i < kDraws; ++i) hits += ProbabilityCalclator::DetectFromPercent(percent);
    // The tolerance shrinks to nothing at 0 and 100 percent, where a single wrong draw fails. At
    // 0.5 percent it is 0.075, so 425 to 575 hits pass around the expected 500.
    EXPECT_NEAR(hits * 100.0f / kDraws, percent, std::min(percent, 100 - percent) * 0.15f);
  }
  std::map<char, int> drawn;
  const std::map<char, int> weights{{'a', 1}, {'b', 0}, {'c', 3}};
  for (int i = 0; i < 4000; ++i) ++drawn[ProbabilityCalclator::DetermineFromDict(weights)];
  // Weight 1 out of a total of 4 should take a quarter of the 4000 draws; a weight of 0 must not
  // be drawn at all.
  EXPECT_NEAR(drawn['a'], 1000, 100);
  EXPECT_EQ(drawn['b'], 0);

  // With no weight to draw by, the first key is returned and one error is logged.
  EXPECT_EQ(ProbabilityCalclator::DetermineFromDict(std::map<char, float>{{'x', 0}, {'y', 0}}),
            'x');
  EXPECT_EQ(stage.errors.Take("抽選ができませんでした"), 1);
}

TEST(Lists, RemoveTheFirstEqualElementAndComplainWhenEmpty) {
  Stage stage;
  // Both ends hold a 7, so the returned value does not tell which one was removed; the remaining
  // list shows that it was the front one.
  std::vector list{7, 8, 9, 7};
  EXPECT_EQ(ListExtension::Pop(list), 7);
  EXPECT_EQ(list, (std::vector{8, 9, 7}));
  // The first occurrence of a value stays in its place and the later ones go.
  list = {1, 2, 1, 3, 2};
  ListExtension::RemoveDuplicate(list);
  EXPECT_EQ(list, (std::vector{1, 2, 3}));
  while (!list.empty()) ListExtension::GetAndRemoveAtRandom(list);
  // On the list emptied above, both calls must throw, and the log must hold one of each message.
  EXPECT_THROW(ListExtension::Dequeue(list), std::out_of_range);
  EXPECT_THROW(ListExtension::GetAtRandom(list), std::out_of_range);
  EXPECT_EQ(stage.errors.Take("リストの範囲を超えています！(ListCount : 0, No : 0)"), 1);
  EXPECT_EQ(stage.errors.Take("リストが空です！"), 1);
}

TEST(Lists, ShufflesAndPicksReachEveryOutcome) {
  Stage stage;
  std::set<std::vector<int>> arrayOrders, listOrders;
  std::set<std::pair<int, char>> picks;
  for (int i = 0; i < 200; ++i) {
    // Fresh lists in each round make every shuffle start from the same order, so the variety comes
    // from a single call.
    std::vector array{1, 2, 3}, list{1, 2, 3};
    ArrayExtension::Shuffle(array);
    arrayOrders.insert(array);
    // The array version is judged by the container it changed, this one by what it returns.
    listOrders.insert(ListExtension::Shuffle(list));
    picks.insert(DictionaryExt::RandomAt(std::map<int, char>{{1, 'a'}, {2, 'b'}}));
  }
  // Three elements have 3! = 6 orders and the map has two entries. With even chances, 200 rounds
  // miss one of them practically never.
  EXPECT_EQ(std::tuple(arrayOrders.size(), listOrders.size(), picks.size()),
            std::tuple(6u, 6u, 2u));
  const std::string text = StringUtils::GeneratePassword(40);
  EXPECT_EQ(text.size(), 40u);
  EXPECT_EQ(text.find_first_not_of(StringUtils::PASSWORD_CHARS), std::string::npos);
}

TEST(Tables, AreBuiltOnceAndRefuseADoubledKey) {
  Serialize::TableBase<std::string, int> table;
  table.list = {{"AOI", 3}, {"AOI", 4}};
  // The failed build must not be kept: once the second "AOI" is removed, the same table builds
  // normally.
  EXPECT_THROW(table.GetTable(), std::invalid_argument);
  table.list.pop_back();
  EXPECT_EQ(table.GetTable().at("AOI"), 3);
  // Clearing the list no longer matters, because the table built by the previous call is kept and
  // still has its one entry.
  table.list.clear();
  EXPECT_EQ(table.GetTable().size(), 1u);
}

TEST(ComponentCopies, CarryTheFieldsAndStayOnTheirOwnObject) {
  Stage stage;
  const Ref<Probe> original = MakeProbe("a");
  // The field points at the original's own object, so a copy can be told apart by having a
  // different owner but the same friend "a".
  original->friendObject = original->Owner();
  Probe& other = MakeProbe("b");
  ComponentExtentions::CopyComponent(other, *original);
  const Probe& moved = ComponentExtentions::MoveComponent(Object::Create("c"), *original);
  // The moved component must be gone from its old object after this frame. The object "a" itself
  // stays, so its name can still be read through both copies.
  stage.Frames();
  EXPECT_FALSE(original);
  EXPECT_EQ(other.Owner().Name() + other.friendObject->Name(), "ba");
  EXPECT_EQ(moved.Owner().Name() + moved.friendObject->Name(), "ca");
}

}  // namespace
