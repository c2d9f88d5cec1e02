/*
 * Joins the built-in mission table with the player's stored progress. The table gives titles,
 * rewards and conditions, and a stored record adds only its clear and achievement values.
 * MergeBuiltIn rebuilds the list in table order, so that a mission's id is also its index, which
 * Of relies on. Code that replaces the list with stored records has to merge again before Of is
 * used.
 */
#include "foundation/missions/mission_data.h"

#include <algorithm>

#include "platform/core/enum_names.h"

namespace {

struct Row {
  const char* title;
  const char* titleEng;
  int reward;
  int condition;
};

// A row's position is its id, and stored progress is matched by that id. A row put in the middle
// would hand the progress of later missions to their neighbours, so new ones belong at the end,
// here and in Mission.
constexpr Row kTable[] = {
    {"ベッドで寝る", "Sleep in bed", 100, 1},
    {"トイレに座る", "Sit in the toilet", 100, 1},
    {"自分の席に座る", "Take a seat", 200, 1},
    {"車を運転する", "Drive a car", 200, 1},
    {"バイクを運転する", "Ride a motorcycle", 200, 1},
    {"自転車に乗る", "Ride a bicycle", 200, 1},
    {"NPCと話をする", "Talk to NPC", 100, 1},
    {"馬に乗る", "Ride a horse", 200, 1},
    {"お風呂に入る", "Take a bath", 100, 1},
    {"アバターオプションを5個解放する", "Unlock 5 Avatar Options", 5000, 5},
    {"ブランコに乗る", "Ride a swing", 300, 1},
    {"シーソーに乗る", "Ride a seesaw", 300, 1},
    {"跳び箱を飛ぶ", "Fly the vaulting box", 500, 1},
    {"寿司を作る", "Make sushi", 3000, 1},
    {"恋人を作る", "Make a lover", 10000, 1},
    {"TAVIRAに５回勝利する", "Win TAVIRA 5 times", 5000, 5},
    {"悪の手下を10人倒す", "Win 10 Evil", 10000, 10},
    {"悪のボスを倒す", "Win the Evil Boss", 10000, 1},
    {"敵の車を壊す", "Destroy an enemy car", 12000, 1},
    {"キスする", "to Kiss", 3000, 1},
    {"NPCからお金を貸してもらう", "Get money from an NPC", 500, 1},
    {"NPCにプレゼントする", "Present to NPC", 1000, 1},
    {"NPCと手を繋ぐ", "Hold Hand to NPC", 2000, 1},
    {"SNS交換する", "Exchange SNS", 2000, 1},
    {"シャワーを浴びる", "I take a shower", 500, 1},
    {"ヘアサロンで髪型を変える", "change hairstyle in hair salon", 1000, 1},
    {"キックの練習をする", "Practice kicking", 1000, 1},
    {"食事をする", "have a meal", 800, 1},
    {"アイテム(消耗品)を使う", "Use items (consumables)", 500, 1},
    {"謎の商人に会い買い物をする", "Shop with a mysterious merchant", 2000, 1},
    {"アイテム(消耗品)を買う", "Buy items (consumables)", 1500, 1},
    {"ゲームを５回起動して遊ぶ", "Start and play the game 5 times", 10000, 5},
    {"アバターオプションを20個解放する", "Unlock 20 Avatar Options", 30000, 20},
};
// Catches a row or an enum value without its partner. The order of the two has to be kept by hand.
static_assert(std::size(kTable) == kEnumCount<Mission>);

}  // namespace

std::vector<MissionData> MissionData::mission;

// The reference holds until the next MergeBuiltIn, which replaces the whole vector.
MissionData& MissionData::Of(Mission id) {
  if (mission.empty()) MergeBuiltIn();
  return mission.at(IndexOf(id));
}

void MissionData::MergeBuiltIn() {
  std::vector<MissionData> merged;
  for (const Row& row : kTable) {
    const int id = static_cast<int>(merged.size());
    const auto stored = std::ranges::find(mission, id, &MissionData::id);
    // Tested before stored is read, since end() must not be dereferenced. A cleared record with id
    // 9 becomes "Unlock 5 Avatar Options" with reward 5000 and condition 5, still cleared; an id
    // without a record starts uncleared. Records whose id is not in the table are dropped.
    const bool known = stored != mission.end();
    merged.push_back({id, row.title, row.titleEng, known && stored->clear, row.reward,
                      known && stored->achievement, 0, row.condition});
  }
  mission = std::move(merged);
}
