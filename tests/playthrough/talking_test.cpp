/*
 * Plays conversations with townspeople and checks what they leave behind: feelings on both sides,
 * missions, money and contacts. Meet puts the partner and the player face to face, TalkTo gives
 * one command, and FeelingOf and FeelingFor read the two records that a talk can change. A second
 * group of tests measures the screen, so that labels stay whole, clear of the HUD and in front of
 * the speakers, and the partner is not covered by the talk card. The order of commands matters
 * throughout, as each answer depends on the feelings built up before it.
 */
#include <gtest/gtest.h>

#include "content/cast/roster.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/loading/player_manager.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/npc_data.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "foundation/text/text_localizer.h"
#include "interface/hud/ui_manager.h"
#include "interface/labels/operation_text.h"
#include "interface/labels/up_move_text.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui.h"
#include "platform/ui/world_canvases.h"
#include "player/actions/action_handler.h"
#include "player/stats/status_manager.h"
#include "tests/support/fighting.h"
#include "tests/support/labels.h"
#include "tests/support/playtest.h"
#include "tests/support/shops.h"
#include "tests/support/townspeople.h"

namespace {

using Relation = LikeData::Relation;
using BehaviourMode = BehaviourMotor::BehaviourMode;

/// A quiet stretch of the park, where nobody passes in the morning.
const plan::Spot kMeetingPlace{plan::kParkGate.ToWorld({0, 0, 9}), 270};

/// Has somebody wait for the player at the meeting place.
NpcBehaviour& Meet(Playtest& game, int pid) {
  // The partner must have turned up before being placed. The player stands 4 in front and 0.8 to
  // the side, and yaw 90 looks back at somebody who faces 270.
  NpcBehaviour& npc = WaitForTownsperson(game, pid);
  ArrangeStanding(game, npc, kMeetingPlace);
  game.ArrangePlayerAt(kMeetingPlace.ToWorld({0.8f, 0, 4}), 90);
  return npc;
}

// What the townsperson feels about the player. The reference is to the live record, so reading it
// again after a talk gives the new value.
LikeData& FeelingOf(const NpcBehaviour& npc) { return npc.Record().LikeFor(PlayerData::id); }

// The other direction: what the player's own data holds about the townsperson. The two can differ,
// so tests check them separately.
LikeData& FeelingFor(const NpcBehaviour& npc) {
  return Player<PlayerManager>()->playerData->LikeFor(npc.Record().pid);
}

/// Sits out the cool-down whenever it strikes.
void Flatter(Playtest& game, NpcBehaviour& npc, std::string_view command) {
  // A copy of the value, as the record itself changes during the talk. No gain means that the
  // words fell into the cool-down, so they are repeated once after 30.5 seconds, just past its
  // half minute.
  const float before = FeelingOf(npc).like;
  TalkTo(game, npc, command);
  if (FeelingOf(npc).like > before) return;
  game.Wait(30.5f);
  TalkTo(game, npc, command);
}

TEST(Talking, AStrangerBecomesALover) {
  Playtest game;
  game.StartNewGame();
  NpcBehaviour& npc = Meet(game, cast::kFirstStudent);

  Approach(game, npc);
  game.WaitForText("#1 Hiyori Harukawa");
  game.Shot("menu");
  game.Press("X");
  game.Wait(1);
  game.Shot("commands");
  game.Tap("Praise");
  game.WaitForText("+Like 5");
  game.Wait(0.6f);
  game.Shot("praised");
  EXPECT_TRUE(MissionData::Of(Mission::kTalk).clear);

  // The first praise gave 5, and this second one is enough to turn a stranger into an
  // acquaintance, who agrees to swap contacts.
  Flatter(game, npc, "Praise");
  EXPECT_EQ(FeelingOf(npc).relation, Relation::ACQUAINTANCE);
  TalkTo(game, npc, "Swap SNS");
  EXPECT_TRUE(npc.Record().sns);
  // A second swap changes nothing but the answer, which now says that it has been done.
  TalkTo(game, npc, "Swap SNS");
  game.WaitForText("Have already exchanged", 20);
  game.Tap("Nickname");
  game.Type("Piyo");
  game.Tap("Give");
  game.Tap("Status");
  game.WaitForText("Nickname:Piyo");
  game.Shot("status");
  game.Press("Talk");

  while (FeelingFor(npc).relation != Relation::BEST_FRIEND) Flatter(game, npc, "Praise");
  // Best friends are not yet enough: the answer is about the player's reputation. The loop further
  // down encourages her until repute is above 70, and only then is the question put again.
  TalkTo(game, npc, "Ask Out");
  game.WaitForText("you don't have a good reputation");
  // The amount lent is not known here, so the sum of both purses is compared. Borrowing may move
  // money between them but neither make nor lose any.
  const int money = StatusManager::money.Value() + npc.Record().money;
  TalkTo(game, npc, "Borrow");
  game.WaitForText("G Get");
  EXPECT_EQ(StatusManager::money.Value() + npc.Record().money, money);

  while (StatusManager::repute.Value() <= 70) Flatter(game, npc, "Encourage");
  TalkTo(game, npc, "Ask Out");
  game.Wait(2);
  game.Shot("asking_out");
  game.WaitForText("OK!");
  EXPECT_EQ(FeelingOf(npc).relation, Relation::LOVER);
  EXPECT_EQ(FeelingFor(npc).relation, Relation::LOVER);

  TalkTo(game, npc, "Ask Out");
  game.WaitForText("Have already become lovers");
  game.Tap("Kiss");
  game.Wait(2);
  EXPECT_LT(Distance(npc.Owner().Position(), game.PlayerObject().Position()), 0.45f);
  game.Shot("kiss");
  // The cross product with the up direction gives a line at right angles to the one between the
  // two. The camera stands 2.2 along it from their midpoint, so both are seen from the side.
  const Vec3 between = (npc.Owner().Position() + game.PlayerObject().Position()) * 0.5f;
  const Vec3 aside = Normalized(Cross(kUp, npc.Owner().Position() - between)) * 2.2f;
  ShotFrom("kiss_side", between + aside + kUp * 1.5f, between + kUp * 1.3f);
  // Lets the kiss run out before the missions are read and the player is asked to walk.
  game.Wait(4);
  for (const Mission mission :
       {Mission::kLover, Mission::kKiss, Mission::kBorrowMoney, Mission::kExchangeSns}) {
    EXPECT_TRUE(MissionData::Of(mission).clear) << MissionData::Of(mission).titleEng;
  }

  // The player can walk again, and a mere compliment undoes it all.
  game.WalkTo(kMeetingPlace.ToWorld({0, 0, 5}));
  Flatter(game, npc, "Praise");
  EXPECT_EQ(FeelingOf(npc).relation, Relation::BEST_FRIEND);
}

/// Where a screen object lies, in parts of the window from 0 to 1.
Rect ViewAreaOf(const Object& object) {
  // Dividing by the window's size gives the scale that the camera's viewport uses, so HUD areas
  // and projected labels can be compared. In a window 1280 wide, pixel 320 becomes 0.25.
  const Rect area = Ui::PixelAreaOf(object);
  return {area.min / Vec2(Screen::Size()), area.max / Vec2(Screen::Size())};
}

/// Each text shows whole and clear of the HUD.
void ExpectWholeAndClearOfTheHud(const std::vector<Ref<Canvas>>& texts) {
  // The last camera in the list is the one that the labels are measured through.
  const Camera& camera = *Camera::All().back();
  std::vector<Rect> keepOuts;
  // The HUD parts that labels must avoid carry KeepsBubblesOut, so a new part is covered here as
  // soon as it has that component.
  for (const KeepsBubblesOut* keeper : KeepsBubblesOut::All()) {
    keepOuts.push_back(ViewAreaOf(keeper->Owner()));
  }
  for (const Ref<Canvas>& text : texts) {
    SCOPED_TRACE(text->Owner().GetInChildren<Text>()->text);
    const DrawnPlate plate = PlateThrough(camera, *text);
    // If both the smallest and the largest corner lie within 0 to 1, the whole rectangle does.
    EXPECT_TRUE(Rect({}, Vec2(1)).Contains(plate.seen.min)) << "cut off";
    EXPECT_TRUE(Rect({}, Vec2(1)).Contains(plate.seen.max)) << "cut off";
    // Within cuts the plate down to the part inside the HUD area, and nothing may be left of it.
    for (const Rect& out : keepOuts) EXPECT_TRUE(plate.seen.Within(out).Empty()) << "under the HUD";
  }
}

TEST(Talking, BothSidesOfATalkStayWholeOnScreenAndInFrontWithTheCameraClose) {
  Playtest game;
  game.StartNewGame();
  NpcBehaviour& npc = Meet(game, cast::kFirstStudent);
  game.Tap("Settings");
  game.Tap("System");
  // The button is tapped until the distance reads 0.5, which a float holds exactly, so comparing
  // for equality works. Twelve taps are the most it will try.
  for (int tap = 0; tap < 12 && SetupData::setupData.cameraDistance != 0.5f; ++tap) {
    game.TapNamed("CameraDist");
  }
  game.Tap("Close");
  TalkTo(game, npc, "Praise");
  game.WaitForText("+Like 5");
  game.Shot("close_camera");

  Object* const speakers[] = {&game.PlayerObject(), &npc.Owner()};
  // Three texts are measured: the floating "+Like 5" and the speech label of each speaker.
  std::vector<Ref<Canvas>> texts = {Object::FindComponent<DamageUI>()->Get<Canvas>()};
  for (Object* speaker : speakers) {
    texts.push_back(speaker->GetInChildren<OperationText>()->Get<Canvas>());
  }
  // A hidden label would prove nothing about what is seen, so all three must be showing.
  for (const Ref<Canvas>& text : texts) ASSERT_TRUE(text->Owner().Active());
  ExpectWholeAndClearOfTheHud(texts);
  // Both of them stand where the labels are seen, and neither may hide one.
  const Camera& camera = *Camera::All().back();
  // Starts at infinity so that the first head always replaces it. What remains is the depth of the
  // head closer to the camera.
  float nearestHead = kInfinity;
  for (Object* speaker : speakers) {
    const Object& head = *speaker->GetInChildren<Animator>()->BoneObject(Bone::Head);
    nearestHead = std::min(nearestHead, camera.WorldToViewport(head.Position()).z);
  }
  for (const Ref<Canvas>& text : texts) {
    SCOPED_TRACE(text->Owner().GetInChildren<Text>()->text);
    // Every label must be at least 0.15 closer to the camera than that head. With the head at a
    // depth of 1, a label may be no deeper than 0.85.
    EXPECT_LT(PlateThrough(camera, *text).depth, nearestHead - 0.15f) << "behind somebody";
  }
}

/// Whatever of the partner the talk card covers: her head, chest, hips and the plate of her label.
std::vector<std::string> HiddenByTheTalkCard(NpcBehaviour& partner) {
  const Camera& camera = *Camera::All().back();
  const Rect card = ViewAreaOf(*Object::FindComponent<UIManager>()->talkPanel);
  std::vector<std::string> hidden;
  Animator& body = *partner.Owner().GetInChildren<Animator>();
  for (const auto& [bone, name] :
       {std::pair{Bone::Head, "head"}, {Bone::Chest, "chest"}, {Bone::Hips, "hips"}}) {
    const Vec3 seen = camera.WorldToViewport(body.BoneObject(bone)->Position());
    // A point behind the camera can still project into the card's area, so only points with a
    // positive depth count. Each bone is tested as a single point, not as the outline of the body.
    if (seen.z > 0 && card.Contains(Vec2(seen))) hidden.push_back(name);
  }
  const Canvas& label = *partner.Owner().GetInChildren<OperationText>()->Get<Canvas>();
  // A label that is not showing cannot be hidden. One that shows counts as soon as any part of its
  // plate touches the card.
  if (label.Owner().Active() && !PlateThrough(camera, label).seen.Within(card).Empty()) {
    hidden.push_back("label");
  }
  return hidden;
}

/// Steps up to every clerk behind a counter from her left, from straight ahead and from her right,
/// and opens a talk.
void TalkToEveryClerkFromEachSide(bool japanese, glm::ivec2 window) {
  Playtest game({.japanese = japanese, .window = window});
  game.StartNewGame();
  const ActionHandler& actions = *Player<ActionHandler>();
  const std::pair<const char*, float> sides[] = {{"her left", -1}, {"ahead", 0}, {"her right", 1}};
  for (const cast::Shopkeeper& keeper : cast::Shopkeepers()) {
    if (cast::ArticlesOf(keeper.shop).empty()) continue;  // no counter to step up to
    NpcBehaviour& clerk = WaitForKeeper(game, keeper.shop);
    for (const auto& [side, across] : sides) {
      SCOPED_TRACE(fmt::format("{} from {}", keeper.shop, side));
      // The player starts 4.5 ahead and walks in on a straight line, keeping the same offset to
      // the side, so the talk opens from that side of the counter.
      game.ArrangePlayerAt(keeper.post.ToWorld({across, 0, 4.5f}), keeper.post.yaw + 180);
      game.WalkTo(keeper.post.ToWorld({across, 0, 1.7f}), 0.2f);
      game.WaitUntil([&] { return actions.target == clerk.Owner(); }, 2, "the clerk");
      game.Press("Talk");
      game.Press("X");
      Object* const speakers[] = {&game.PlayerObject(), &clerk.Owner()};
      // While the view swings round and once it has settled.
      for (int frame = 1; frame <= 75; ++frame) {
        game.Frames(1);
        std::vector<Ref<Canvas>> texts;
        for (Object* speaker : speakers) {
          const Ref<Canvas> label = speaker->GetInChildren<OperationText>()->Get<Canvas>();
          // A speaker may have nothing to say in a given frame, and only labels that show are
          // measured.
          if (label->Owner().Active()) texts.push_back(label);
        }
        SCOPED_TRACE(fmt::format("frame {}", frame));
        ExpectWholeAndClearOfTheHud(texts);
        // Compared with an empty list, so a failure prints the names of the parts that are
        // covered.
        if (frame % 15 == 0) EXPECT_EQ(HiddenByTheTalkCard(clerk), std::vector<std::string>{});
      }
      // One picture for each shop and language is enough, so it is taken from her left only.
      if (across < 0) game.Shot(fmt::format("{}_{}", keeper.shop, japanese ? "ja" : "en"));
      game.Tap(TextLocalizer::textSet("閉じる", "Close"));
      // The talk must be over before the player is put down for the next side.
      game.WaitUntil([&] { return actions.actionMode != ActionManager::ActionMode::TALK; }, 5,
                     "the end of the talk");
    }
  }
}

TEST(Talking, EveryClerkStaysInSightBesideTheTalkCardInEnglishOnAWideScreen) {
  TalkToEveryClerkFromEachSide(false, {1280, 720});
}
TEST(Talking, EveryClerkStaysInSightBesideTheTalkCardInJapaneseOnASquarishScreen) {
  TalkToEveryClerkFromEachSide(true, {960, 720});
}

TEST(Talking, AStrangerRefusesAllButWords) {
  Playtest game;
  game.StartNewGame();
  NpcBehaviour& npc = Meet(game, cast::kFirstStudent);

  // Each command is paired with part of the answer that a stranger gives. None of them may leave a
  // mark except the request for money, which counts for its mission even when refused.
  const std::pair<const char*, const char*> refusals[] = {
      {"Kiss", "you are stupid?"},
      {"Hold Hands", "Do not touch!"},
      {"Swap SNS", "Refused ToT"},
      {"Borrow", "-Repute 5"},
      {"Ask Out", "I wish we could get along better"},
  };
  for (const auto& [command, answer] : refusals) {
    TalkTo(game, npc, command);
    game.WaitForText(answer);
  }
  EXPECT_EQ(MissionData::Of(Mission::kBorrowMoney).value, 1) << "asking is enough";
  // Set back to 0, so that the later request to somebody without money can be seen not to count.
  MissionData::Of(Mission::kBorrowMoney).value = 0;
  Approach(game, npc);
  game.Press("X");
  game.Tap("Nickname");
  game.Type("Piyo");
  game.Tap("Give");
  game.WaitForText("Don't call me familiar");
  game.Tap("Close");

  // Somebody who sees who is asking has a ruder word to say afterwards.
  npc.Record().money = 0;
  Approach(game, npc);
  // The player is facing her, so giving her the player's own yaw turns her back to them and she
  // does not see who is asking.
  ArrangeStanding(game, npc, {npc.Owner().Position(), game.PlayerObject().EulerAngles().y});
  TalkTo(game, npc, "Borrow");
  game.WaitForText("No Money");

  // Neither the refused nickname nor the refused swap may have reached her record.
  EXPECT_EQ(npc.Record().nickname, "");
  EXPECT_FALSE(npc.Record().sns);
  for (const Mission mission : {Mission::kKiss, Mission::kExchangeSns, Mission::kHoldHands}) {
    EXPECT_EQ(MissionData::Of(mission).value, 0) << MissionData::Of(mission).titleEng;
  }
  EXPECT_EQ(MissionData::Of(Mission::kBorrowMoney).value, 0) << "but not of somebody with nothing";
}

TEST(Talking, TheSeventhComplimentIsTooMuchForHalfAMinute) {
  Playtest game;
  game.StartNewGame();
  NpcBehaviour& npc = Meet(game, cast::kFirstStudent);

  for (int i = 0; i < 7; ++i) TalkTo(game, npc, "Praise");
  game.WaitForText("noisy");
  // Six compliments at 5 each make 30, and the seventh adds nothing.
  EXPECT_EQ(FeelingOf(npc).like, 30);
  // Abuse still works during the cool-down and takes 5, from 30 to 25. Once the half minute is
  // over, an encouragement adds 8, which makes 33.
  TalkTo(game, npc, "Abuse");
  EXPECT_EQ(FeelingOf(npc).like, 25);
  game.Wait(30);
  TalkTo(game, npc, "Encourage");
  EXPECT_EQ(FeelingOf(npc).like, 33);
  // The player's own side keeps its own count and ends at 25.
  EXPECT_EQ(FeelingFor(npc).like, 25);
}

TEST(Talking, ATeacherWhoIsAskedForMoneyHitsBack) {
  Playtest game;
  game.StartNewGame();
  NpcBehaviour& teacher = Meet(game, cast::kCoach);
  // Copied before the question, so that any later loss of health shows as a blow.
  const float hp = StatusManager::hp.Value();

  TalkTo(game, teacher, "Borrow");
  EXPECT_EQ(teacher.behaviourMode, BehaviourMode::ATTACK);
  game.WaitUntil([&] { return StatusManager::hp.Value() < hp; }, 10, "a blow");
}

TEST(Talking, AContactComesWhenPhonedAndFollowsUntilSentAway) {
  Playtest game({.japanese = true});
  game.StartNewGame();
  NpcBehaviour& npc = Meet(game, cast::kFirstStudent + 2);
  // Nobody has swapped contacts yet, so calling everyone must find no one to call.
  game.Tap("電話");
  game.Tap("全員を呼ぶ");
  game.Tap("閉じる");
  game.WaitForText("連絡先が無かった");
  // Encouragement and praise come before the swap, because a stranger would refuse it.
  TalkTo(game, npc, "はげます");
  Approach(game, npc);
  game.Press("X");
  game.Wait(1);
  game.Shot("commands_japanese");
  game.Tap("ほめる");
  game.Wait(0.6f);
  game.Shot("praised_japanese");
  TalkTo(game, npc, "SNS交換");

  game.WalkTo(Vec3(30, 0, plan::kPavementOffset));
  game.Tap("電話");
  game.Shot("phone_japanese");
  game.Tap("#3 槙野 しおり");
  game.Tap("閉じる");
  // The same check serves twice: first for the contact who comes when phoned, then for the
  // follower after the player has moved on.
  const auto isNear = [&] {
    return Distance(npc.Owner().Position(), game.PlayerObject().Position()) < 2.1f;
  };
  game.WaitUntil(isNear, 30, "the contact");
  game.WalkTo(Vec3(0, 0, 20));
  game.WaitUntil(isNear, 15, "the follower");

  Approach(game, npc);
  game.Press("B");
  EXPECT_EQ(npc.behaviourMode, BehaviourMode::DEFAULT);
}

TEST(Talking, TheSpeedDialReachesTheRepresentativeHoweverFewTeachersCame) {
  Playtest game;
  // The cap has to be set before the new game starts.
  ArrangeTeacherCap(1);
  game.StartNewGame();
  const NpcBehaviour& representative = WaitForTownsperson(game, cast::kFirstStudent);
  game.Tap("Phone");
  EXPECT_TRUE(game.Shows(cast::Students().front().person.nameEng));
  game.Tap("Speed Dial");
  // The speed dial makes the first student the target of the player's actions, even with the
  // teachers capped at one.
  EXPECT_EQ(Player<ActionHandler>()->target, Ref(representative.Owner()));
}

TEST(Talking, ThePlayerCanWalkOutOfACrowdOfContacts) {
  Playtest game;
  game.StartNewGame();
  WaitForEveryone(game);
  game.ArrangePlayerAt(plan::kCollegeYard.Center());
  // Ids below the first teacher's belong to students, so they all become contacts and everybody
  // else is struck off.
  for (const Ref<NpcBehaviour>& npc : Townspeople())
    npc->Record().sns = npc->Record().pid < cast::kFirstTeacher;

  game.Tap("Phone");
  game.Tap("Call Everyone");
  game.Tap("Close");
  game.Wait(50);
  const auto isNear = [&](Ref<NpcBehaviour> npc) {
    return Distance(npc->Owner().Position(), game.PlayerObject().Position()) < 4;
  };
  // At least 44 must stand within 4 of the player, or the walk that follows would not be out of a
  // crowd.
  EXPECT_GE(std::ranges::count_if(Townspeople(), isNear), 44);

  game.Stick({1, 0}, 3);
  // The player has stood at the centre of the yard until now, so this distance is how far the push
  // of 3 seconds got them through.
  EXPECT_GT(Distance(game.PlayerObject().Position(), plan::kCollegeYard.Center()), 6);
}

TEST(Talking, TheFortuneTellerChargesAHundredYen) {
  Playtest game;
  game.StartNewGame();
  NpcBehaviour& teller = WaitForTownsperson(game, cast::kFirstShopkeeper + 10);
  game.ArrangePlayerNear(teller.Owner(), 4);
  // Enough for one reading but not for two: 199 falls to 99, and the second request is refused
  // without a charge.
  game.ArrangeMoney(199);
  game.WalkTo(Ref(teller.Owner()), 1.1f);

  game.Press("Action");
  // The reading can take either form, so one of the two words is enough.
  EXPECT_TRUE(game.Shows("fortune") || game.Shows("blessing"));
  game.Shot("fortune");
  game.Press("Action");
  game.WaitForText("Not enough money (100G)");
  EXPECT_EQ(StatusManager::money.Value(), 99);
}

TEST(Talking, BothSidesRememberAfterLoadTalkSaveLoad) {
  Profile profile;
  for (const int launch : {0, 1, 2}) {
    profile.Launch([launch](Playtest& game) {
      launch == 0 ? game.StartNewGame() : game.ContinueGame(0);
      NpcBehaviour& npc = Meet(game, cast::kFirstTeacher);
      // Checked before anything is said, so these are the values that were loaded. Praise gives 5
      // and encouragement 8, so the three launches expect 0, 13 and 26 on her side, and 0, 5 and
      // 10 on the player's. The third launch shows that a talk held after loading is saved as
      // well.
      EXPECT_EQ(FeelingOf(npc).like, 13 * launch);
      EXPECT_EQ(FeelingFor(npc).like, 5 * launch);
      EXPECT_EQ(npc.Record().sns, launch > 0);
      TalkTo(game, npc, "Praise");
      TalkTo(game, npc, "Encourage");
      // Swapped in the first launch only and after the kind words, so later launches must find the
      // contact in the save.
      if (launch == 0) TalkTo(game, npc, "Swap SNS");
      game.SaveGame(0);
    });
  }
}

}  // namespace
