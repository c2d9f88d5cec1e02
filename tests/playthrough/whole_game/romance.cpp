#include "foundation/loading/player_load.h"
#include "foundation/loading/player_manager.h"
#include "foundation/records/npc_data.h"
#include "foundation/records/player_data.h"
#include "platform/navigation/nav_mesh.h"
#include "player/actions/action_handler.h"
#include "player/items/inventory.h"
#include "player/stats/status_manager.h"
#include "tests/playthrough/whole_game/story.h"
#include "tests/support/shops.h"
#include "tests/support/townspeople.h"

namespace story {
namespace {

constexpr char kPresent[] = "Onigiri";
constexpr int kPresents = 7;
constexpr int kMostTries = 12;  // at getting one word in with somebody in a crowd

/// The way from somebody in which there is most room between them and anybody else.
Vec3 OpenSideOf(const Object& person) {
  const auto roomAt = [&](Vec3 spot) {
    if (!NavMesh::Nearest(spot, 0.3f)) return 0.0f;
    float room = 3;
    for (const Ref<NpcBehaviour>& other : Townspeople()) {
      if (!other || &other->Owner() == &person) continue;
      room = std::min(room, Distance(other->Owner().Position(), spot));
    }
    return room - 0.01f * Distance(PlayerLoad::player->Position(), spot);
  };
  std::vector<Vec3> ways;
  for (float yaw = 0; yaw < 360; yaw += 30) ways.push_back(Euler(0, yaw, 0) * kForward);
  return std::ranges::max(ways, {},
                          [&](Vec3 way) { return roomAt(person.Position() + way * 1.5f); });
}

/// Until "Talk" is meant for them. The first to come into reach is the one who is noticed, so the
/// player gets clear of everybody and then closes in from the open side.
void CatchUpWith(Playtest& game, Object& person) {
  constexpr float kOutOfReach = 2.2f;
  const ActionHandler& player = *Player<ActionHandler>();
  const auto noticed = [&] { return player.target == person; };
  const auto headFor = [&](Vec3 goal) {
    game.SteerTowards(goal);
    return Distance(game.PlayerObject().Position(), goal);
  };
  if (Distance(game.PlayerObject().Position(), person.Position()) > 6) game.WalkTo(Ref(person), 4);
  for (int pass = 0; pass < 5 && !noticed(); ++pass) {
    const Vec3 side = OpenSideOf(person) * kOutOfReach;
    static_cast<void>(
        game.Happens([&] { return noticed() || headFor(person.Position() + side) < 0.5f; }, 4));
    static_cast<void>(
        game.Happens([&] { return noticed() || headFor(person.Position()) < 0.8f; }, 3));
  }
  game.Stick({});
}

/// Somebody whom the player is getting to know, wherever their day takes them.
class Courtship {
 public:
  Courtship(Playtest& game, NpcBehaviour& npc) : game_(game), npc_(npc) {}

  void Ask(const char* command, Mission mission, float seconds = 0) {
    const auto ask = [&] {
      Say(command);
      game_.Wait(seconds);
    };
    Pursue(game_, mission, ask, kMostTries);
  }

  void GivePresent() {
    BeLikedMore([&] {
      Say("Present");
      game_.Tap(kPresent);
    });
  }

  /// With presents while they last, and then with words.
  void Charm() {
    constexpr float kBestFriends = 80;
    constexpr float kGoodName = 70;
    const auto close = [&] {
      return Player<PlayerManager>()->playerData->LikeFor(npc_.Record().pid).like >= kBestFriends;
    };
    while (CountOwned(kPresent) > 0) GivePresent();
    while (!close()) BeLikedMore([&] { Say("Praise"); });
    while (StatusManager::repute.Value() <= kGoodName) {
      BeLikedMore([&] { Say("Encourage"); });
    }
  }

  void HoldHands() {
    Ask("Hold Hands", Mission::kHoldHands, 1);
    const auto parted = [] { return !Player<ActionHandler>()->holdHand; };
    Persevere(game_, "letting go", parted, [&] { game_.Press("Action"); });
  }

 private:
  void Say(const char* command) {
    CatchUpWith(game_, npc_.Owner());
    TalkTo(game_, npc_, command);
  }

  void BeLikedMore(const std::function<void()>& kindness) {
    const LikeData& feeling = npc_.Record().LikeFor(PlayerData::id);
    const float before = feeling.like;
    const auto attempt = [&] {
      game_.WaitUntil([] { return !Player<ActionHandler>()->talkWait; }, 31, "a pause in flattery");
      kindness();
    };
    Persevere(
        game_, "being liked more", [&] { return feeling.like > before; }, attempt, kMostTries);
  }

  Playtest& game_;
  NpcBehaviour& npc_;
};

}  // namespace

void BuyPresents(Playtest& game) {
  const auto enough = [] { return CountOwned(kPresent) >= kPresents; };
  Persevere(game, "the presents", enough, [&] {
    StepUpToCounter(game, "ConvenienceStore");
    for (int missing = kPresents - CountOwned(kPresent); missing > 0; --missing) {
      TapArticle(game, kPresent);
    }
  });
}

void WinAHeart(Playtest& game, int pid) {
  Courtship courtship(game, WaitForTownsperson(game, pid));
  courtship.Ask("Praise", Mission::kTalk);
  courtship.GivePresent();
  courtship.Ask("Swap SNS", Mission::kExchangeSns);
  courtship.Charm();
  courtship.Ask("Ask Out", Mission::kLover, 5);
  courtship.HoldHands();
  courtship.Ask("Borrow", Mission::kBorrowMoney);
  // Last, because whoever sees it starts a fight.
  courtship.Ask("Kiss", Mission::kKiss);
}

}  // namespace story
