/*
 * Presses the buttons of the settings panel and compares each caption with the state the running
 * game really has. Options() is a table of buttons, the steps their presses go through and a
 * function that reads the effect; the first test walks it in one launch and checks in a second
 * what was kept. The other tests cover what doesn't fit the table: the preset, height limits,
 * police, locked options, adverts, the typed name, the banner and the layout. CaptionOf and
 * OpenTab serve most of them, and the readers of people need WaitForPeople to have run first.
 */
#include <gtest/gtest.h>

#include "avatar/look/face_controller.h"
#include "avatar/look/shader_change.h"
#include "foundation/camera/render_target_scaler.h"
#include "foundation/clock/time_manager.h"
#include "foundation/debug/fps_measure.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "foundation/weather/weather_manager.h"
#include "interface/hud/ui_manager.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/person_manager.h"
#include "npc/spawners/police_manager.h"
#include "npc/spawners/town_spawners.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/text.h"
#include "platform/kits/spring_bone/spring_bone.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/screen.h"
#include "platform/system/files.h"
#include "player/camera/k_third_person_camera.h"
#include "player/movement/k_third_person_input.h"
#include "player/stats/status_manager.h"
#include "tests/support/playtest.h"
#include "vehicles/traffic/ai_car_manager.h"

namespace {

/// What a press writes on the button, and what it makes of the effect.
struct Step {
  std::string caption;
  float effect;
};
using Steps = std::vector<Step>;

// One row of the table. The tab and button are object names for TapNamed and CaptionOf, not the
// words on screen, which change with each press.
struct Option {
  const char* tab;
  const char* button;
  // The caption before the first press. It is kept apart from the cycle because the two can be
  // worded differently: Visibility opens as "60", but a press that comes back to that value writes
  // "60.0".
  std::string opening;
  // One entry for each press, in order, starting with the first press after the opening state.
  Steps cycle;
  // Reads the value afresh at each call. Flags, enum positions and counts all become floats, so
  // that one comparison serves every row.
  std::function<float()> effect;
  // False means that a relaunch must bring back the opening caption instead of the last one
  // chosen.
  bool stored = true;
};

// Joins the stretches of a cycle, usually the part up to the top and the part after the wrap. A
// bare braced list can't be an operand of +, so the table spells out Steps{...}.
Steps operator+(Steps a, const Steps& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Lists the steps from first to last, both included. Each value is computed from the index so that
// rounding doesn't pile up, and the half step in the bound keeps last in despite rounding: from 0
// to 2 by 0.5 the bound is 2.25, so 2 is taken and 2.5 is not.
Steps Count(const char* format, float first, float last, float step) {
  Steps steps;
  for (int i = 0; first + i * step < last + step / 2; ++i) {
    steps.push_back({fmt::format(fmt::runtime(format), first + i * step), first + i * step});
  }
  return steps;
}

// ON comes first, so this suits options that open switched off. The name must bring its own
// separator, such as the line break in "FPS\n".
Steps Switch(const std::string& name) { return {{name + "ON", 1}, {name + "OFF", 0}}; }

// Looks the button up by name under the panel and reads its "Text" child directly. Tabs and the
// height rows have such a child too, so they can be passed as well.
std::string CaptionOf(std::string_view button) {
  return Manager<UIManager>()->setupPanel->Descendant(button)->Child("Text")->Get<Text>()->text;
}

// Returns a reference into the camera's own list, so the aim rows see the values that the last
// press left there.
const FocusList& AimFocus() {
  return *std::ranges::find(kThirdPersonCamera::instance()->focusList, FocusList::FocusType::AIM,
                            &FocusList::focusType);
}

float HeadSizeOf(Ref<Object> person) {
  return person->Get<Animator>()->BoneObject(Bone::Head)->LocalScale().x;
}

// Throws while nobody has been spawned, so WaitForPeople has to come first.
Object& FirstNpc() { return Manager<PersonManager>()->npcBehaviour.at(0)->Owner(); }

std::vector<Option> Options() {
  // Refers to the one static SetupData, so the effects that use it stay valid and current after
  // Options() has returned.
  const SetupData& setup = SetupData::setupData;
  // A local object, unlike setup, so the effects copy it with [=]; a reference to it would dangle
  // once the table is returned. It asks for the camera at each call instead of holding on to one.
  const auto follow = [] { return kThirdPersonCamera::instance(); };
  return {
      {"Move",
       "WeatherChange",
       "Weather Change\nON",
       {{"Weather Change\nOFF", 0}, {"Weather Change\nON", 1}},
       [] { return WeatherManager::weatherChange; },
       false},
      {"Move", "Fog", "Lighting Fog\nOFF", Switch("Lighting Fog\n"), [] { return Lighting::fog; },
       false},
      {"Move", "SkyAngle", "SkyAngle\n0.0",
       Count("SkyAngle\n{:.1f}", 10, 360, 10) + Steps{{"SkyAngle\n0.0", 0}},
       [] { return Lighting::sky->GetFloat("_Rotation"); }},
      {"Move",
       "WalkMode",
       "Walk Mode\nSPRINT",
       {{"Walk Mode\nRUN", 1}, {"Walk Mode\nWALK", 2}, {"Walk Mode\nSPRINT", 0}},
       [] { return IndexOf(Player<kThirdPersonInput>()->walkMode); },
       false},

      {"System",
       "Volume",
       "Sound\nON",
       {{"Sound\nOFF", 0}, {"Sound\nON", 1}},
       [] { return Object::Find("Sound")->Get<AudioSource>()->volume; }},
      {"System",
       "Blood",
       "HIT_HEART",
       {{"HIT_BLOOD", 4},
        {"HIT_EXPLOSION", 5},
        {"HIT_FIRE", 6},
        {"NONE", 0},
        {"HIT_A", 1},
        {"HIT_STAR", 2},
        {"HIT_HEART", 3}},
       [&] { return setup.hitEffects; }},
      {"System",
       "Train",
       "no train",
       {{"With train", 1}, {"no train", 0}},
       [] { return Manager<AICarManager>()->train.at(0)->Active(); }},
      {"System", "NpcCloth", "NPC Cloth\nSeason setting",
       Count("NPC Cloth\nBlazer long {}", 1, 3, 1) + Steps{{"NPC Cloth\nBlazer Short", 4},
                                                           {"NPC Cloth\nSailor Short", 5},
                                                           {"NPC Cloth\nSailor long 0", 6},
                                                           {"NPC Cloth\nSailor long 1", 7},
                                                           {"NPC Cloth\nSailor long 2", 8},
                                                           {"NPC Cloth\nSeason setting", 9}},
       [&] { return setup.npcCloth; }},
      {"System", "Student", "Student\n44people",
       Count("Student\n{}people", 9, 36, 9) + Steps{{"Student\n44people", 44}},
       [&] { return setup.student; }},
      {"System", "Civilian", "Civilian OFF", Switch("Civilian "),
       [] { return Manager<CivilianManger>()->civilianList.at(0)->Active(); }},
      {"System", "Police", "Police\n2people",
       Count("Police\n{}people", 3, 50, 1) + Count("Police\n{}people", 0, 2, 1),
       [&] { return setup.police; }},
      {"System", "PoliceCar", "PoliceCar\n1unit",
       Steps{{"PoliceCar\n2unit", 2}} + Count("PoliceCar\n{}unit", 0, 1, 1),
       [&] { return setup.policeCar; }},
      {"System", "CameraDist", "Camera\nDistance\n2",
       Count("Camera\nDistance\n{:.1f}", 2.5f, 5, 0.5f) +
           Count("Camera\nDistance\n{:.1f}", 0, 2, 0.5f),
       [=] { return follow()->defaultDistance; }},
      {"System", "CameraHeight", "Camera\nHeight\n1.2",
       Count("Camera\nHeight\n{:.1f}", 1.3f, 5, 0.1f) +
           Count("Camera\nHeight\n{:.1f}", 0, 1.2f, 0.1f),
       [=] { return follow()->height; }},
      {"System", "RotateSpeed", "Camera Sensitivity\n3",
       Count("Camera Sensitivity\n{}", 3.5f, 10, 0.5f) +
           Count("Camera Sensitivity\n{}", 1.5f, 3, 0.5f),
       [&] { return setup.rotateSpeed; }},
      {"System", "Fps", "FPS\nOFF", Switch("FPS\n"),
       [] { return Manager<FpsMeasure>()->fpsText->Enabled(); }},
      {"System", "AimDist", "AimCamera\nDistance\n1.2",
       Count("Aim Camera\nDistance\n{:.1f}", 1.7f, 3.7f, 0.5f) +
           Count("Aim Camera\nDistance\n{:.1f}", 0, 4, 0.5f),
       [] { return AimFocus().distance; }},
      {"System", "AimHeight", "AimCamera\nHeight\n1.6",
       Count("Aim Camera\nHeight\n{:.1f}", 1.7f, 2, 0.1f) +
           Count("Aim Camera\nHeight\n{:.1f}", 0, 1.6f, 0.1f),
       [] { return AimFocus().height; }},
      {"System", "AimOffset", "AimCamera\nRight Offset\n0.2",
       Count("Aim Camera\nRight Offset\n{:.1f}", 0.3f, 0.9f, 0.1f) +
           Count("Aim Camera\nRight Offset\n{:.1f}", 0, 0.2f, 0.1f),
       [] { return AimFocus().rightOffset; }},

      {"Optimize",
       "Resolution",
       "Resolution\nMiddle",
       {{"Resolution\nHigh", 1}, {"Resolution\nLow", 0.3f}, {"Resolution\nMiddle", 0.5f}},
       [=] { return follow()->Get<RenderTargetScaler>()->Scale(); }},
      {"Optimize",
       "FrameRate",
       "FrameRate\n60FPS",
       {{"FrameRate\nvsync", 0}, {"FrameRate\n30FPS", 30}, {"FrameRate\n60FPS", 60}},
       [] { return Screen::vSyncCount ? 0 : Screen::targetFrameRate; }},
      {"Optimize",
       "RenderFrameRate",
       "Render\nFrameRate\nFull",
       {{"Render\nFrameRate\nHaif", 2}, {"Render\nFrameRate\nFull", 1}},
       [] { return Screen::renderInterval; }},
      {"Optimize", "Visibility", "Visibility\n60",
       Count("Visibility\n{:.1f}", 90, 300, 30) + Steps{{"Visibility\n60.0", 60}},
       [] { return Camera::Main()->farClip; }},
      {"Optimize", "Shadow", "Shadow\nOFF", Switch("Shadow\n"), [] { return Lighting::shadows; }},
      {"Optimize", "HairPhys", "Hair Physics\nOFF", Switch("HairPhysics\n"),
       [] { return PlayerLoad::player->GetInChildren<SpringBone>()->Enabled(); }},
      {"Optimize",
       "OutLine",
       "Chara Shadow\nOutLine ON",
       {{"Chara OutLine\nON", 1},
        {"Chara Shadow\nON", 2},
        {"Chara Shadow\nOutLine ON", 3},
        {"Chara OutLine\nOFF", 0}},
       [] { return ShaderChange::shader.Value(); }},

      {"Character", "HeadSize", "Head Size\n(Player)\n1",
       Count("Head Size\n(Player)\n{}", 2, 10, 1) + Steps{{"Head Size\n(Player)\n1", 1}},
       [] { return HeadSizeOf(PlayerLoad::player); }, false},
      {"Character", "HeadSizeN", "Head Size\n(NPC)\n1",
       Count("Head Size\n(NPC)\n{}", 2, 10, 1) + Steps{{"Head Size\n(NPC)\n1", 1}},
       [] { return HeadSizeOf(FirstNpc()); }, false},
      {"Character", "HeadSizeE", "Head Size\n(Enemy)\n1",
       Steps{{"Head Size\n(Enemy)\n1", 1}} + Count("Head Size\n(Enemy)\n{}", 2, 10, 1) +
           Steps{{"Head Size\n(Enemy)\n1", 1}},
       [] { return HeadSizeOf(Object::FindWithTag("Yakuza")); }, false},
  };
}

// Taps "Settings" only when the panel is closed, so a test can move from tab to tab or call this
// again after "Close".
void OpenTab(Playtest& game, const char* tab) {
  if (!Manager<UIManager>()->setupPanel->Active()) game.TapNamed("Settings");
  game.TapNamed(tab);
}

void WaitForPeople(Playtest& game) {
  game.WaitUntil([] { return !Manager<PersonManager>()->npcBehaviour.empty(); });
}

/// The default haircut has nothing that could swing.
void StartWithPonytail(Playtest& game) {
  // Has to be set before the game starts, and in both launches, because the HairPhys effect looks
  // for a SpringBone under the player.
  PlayerData::playerData.hair = 2;
  game.StartNewGame();
  WaitForPeople(game);
}

TEST(Settings, EveryOptionGoesRoundItsCycleAndTheStoredOnesOutliveARelaunch) {
  Profile profile;
  profile.Launch([&](Playtest& game) {
    StartWithPonytail(game);
    for (const Option& option : Options()) {
      SCOPED_TRACE(option.button);
      OpenTab(game, option.tab);
      EXPECT_EQ(CaptionOf(option.button), option.opening);
      for (const Step& step : option.cycle) {
        game.TapNamed(option.button);
        EXPECT_EQ(CaptionOf(option.button), step.caption);
        // The tolerance absorbs float rounding in steps such as 1.3 plus several times 0.1.
        EXPECT_NEAR(option.effect(), step.effect, 1e-3f) << step.caption;
      }
      // One press beyond the cycle. Many cycles end on their opening value, where a lost setting
      // would look like a kept one: Sound goes OFF, ON and is now OFF again, which the next launch
      // can tell from its default.
      game.TapNamed(option.button);
      game.Tap("Close");
      OpenTab(game, option.tab);
      // Noted after the panel was closed and opened again, so the caption is the one a returning
      // player sees. The notes stay with the Profile for the second launch to recall.
      profile.Note(option.button, CaptionOf(option.button));
      profile.Note(option.button + std::string("Effect"), FloatText(option.effect()));
    }
  });
  profile.Launch([&](Playtest& game) {
    StartWithPonytail(game);
    for (const Option& option : Options()) {
      SCOPED_TRACE(option.button);
      // OutLine is stored as well, but only its caption is compared after the relaunch, not its
      // effect.
      const bool takesEffectAtLaunch = option.stored && option.button != std::string("OutLine");
      if (takesEffectAtLaunch) {
        EXPECT_EQ(FloatText(option.effect()),
                  profile.Recall(option.button + std::string("Effect")));
      }
      OpenTab(game, option.tab);
      EXPECT_EQ(CaptionOf(option.button),
                option.stored ? profile.Recall(option.button) : option.opening);
    }
  });
}

TEST(Settings, ThePresetRestoresSixOptionsAndLeavingTheTabWritesTheFileOnce) {
  Playtest game;
  game.Tap("Settings");
  game.Tap("Optimize");
  for (const char* button :
       {"Resolution", "FrameRate", "RenderFrameRate", "Visibility", "Shadow", "HairPhys"}) {
    // One press moves each of the six off its default, for example Visibility from 60 to 90, so
    // the preset has something to restore.
    game.TapNamed(button);
  }
  game.Tap("Recommended");
  for (const char* caption : {"Resolution\nMiddle", "FrameRate\n60FPS", "Render\nFrameRate\nFull",
                              "Visibility\n60.0", "Shadow\nOFF", "HairPhysics\nOFF"}) {
    EXPECT_TRUE(game.Shows(caption)) << caption;
  }
  EXPECT_EQ(Screen::renderInterval, 1);
  EXPECT_EQ(Screen::vSyncCount, 0);
  EXPECT_EQ(Camera::Main()->farClip, 60);

  game.TapNamed("OutLine");
  int writes = 0;
  // Used here as a counter, not to cause failures: it returns false for every step and adds one
  // for each rename. It is installed after all the presses, so only what "Close" writes is
  // counted.
  Files::failsAt = [&](Files::Step step) {
    writes += step == Files::Step::kRename;
    return false;
  };
  game.Tap("Close");
  EXPECT_EQ(writes, 1);
  // The hook is static and refers to the local counter, so it must be gone before the test ends.
  Files::failsAt = nullptr;
}

TEST(Settings, HeightsStopOrWrapAtTheirLimits) {
  Playtest game;
  game.StartNewGame();
  WaitForPeople(game);
  OpenTab(game, "Character");
  // Each height in the list stands for one tap on the row's button, whose name is the row plus the
  // sign, as in "P_Height_Val-". Caption and body must agree after every tap.
  const auto expect = [&](const std::string& row, const char* sign, const Object& body,
                          std::initializer_list<float> heights) {
    for (const float height : heights) {
      game.TapNamed(row + sign);
      EXPECT_EQ(CaptionOf(row), FloatText(height));
      EXPECT_EQ(body.LocalScale().y, height);
    }
  };
  // The repeated 0.5 is a tap at the lower limit that changes nothing. Going up, the first step is
  // from 0.5 to 1, then by whole numbers.
  expect("P_Height_Val", "-", game.PlayerObject(), {0.5f, 0.5f});
  expect("P_Height_Val", "+", game.PlayerObject(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1});
  expect("N_Height_Val", "-", FirstNpc(), {0.5f});
  // The upper ends differ: the player's height wraps from 10 to 1, while this one stays at 10.
  expect("N_Height_Val", "+", FirstNpc(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10});
}

TEST(Settings, NoPoliceAndNoPoliceCarsSendAwayThoseWhoAreOut) {
  Playtest game;
  game.StartNewGame();
  Manager<PoliceManager>()->SpawnPoliceNums();
  game.WaitUntil(
      [] { return PoliceManager::spawn.Value() == 2 && Object::FindWithTag("PoliceCar"); }, 30);
  // Starts from the top so that one press comes round to 0; from 2 it would take 49, through 3 to
  // 50. PoliceCar opens at 1 and needs two presses, to 2 and then 0.
  SetupData::setupData.police = SetupData::POLICE_NUM;
  OpenTab(game, "System");
  for (const char* button : {"Police", "PoliceCar", "PoliceCar"}) game.TapNamed(button);
  game.Tap("Close");
  game.Wait(2);
  for (const char* tag : {"Police", "SpawnPolice", "PoliceCar"})
    EXPECT_FALSE(Object::FindWithTag(tag)) << tag;
  EXPECT_EQ(PoliceManager::spawn.Value(), 0);
  EXPECT_EQ(PoliceManager::spawnCar.Value(), 0);
}

TEST(Settings, TheKickTakesFiveClearedMissions) {
  Playtest game;
  game.StartNewGame();
  for (int cleared = 1; cleared <= 5; ++cleared) {
    MissionData::mission.at(cleared).clear = true;
    OpenTab(game, "System");
    game.Tap("Kick");
    // The button is tapped by its words but read by its object name, "Attack". The first four
    // rounds must leave it OFF, and the fifth cleared mission lets the same tap switch it ON.
    EXPECT_EQ(CaptionOf("Attack"), cleared == 5 ? "Kick\nON" : "Kick\nOFF");
    game.Tap("Close");
  }
}

TEST(Settings, AVrmFaceChangesOnceItsAdvertHasBeenWatched) {
  Playtest game;
  PlayerData::playerData.model = "YUI_BaseAvatar";
  game.StartNewGame();
  OpenTab(game, "Character");
  // Each button goes through its own advert. The skipped one earns nothing, so the second tap has
  // to be confirmed again; the one watched to the end still leaves the caption alone, and only the
  // tap after it changes the face.
  for (const char* button : {"VrmFace", "VrmAnimeFace", "VrmBlendShape"}) {
    const std::string before = CaptionOf(button);
    game.TapNamed(button);
    game.AgreeAndSkipAdvert();
    game.TapNamed(button);
    game.Tap("Yes");
    game.Wait(3.2f);
    EXPECT_EQ(CaptionOf(button), before);
    game.TapNamed(button);
    EXPECT_NE(CaptionOf(button), before);
  }
  EXPECT_EQ(CaptionOf("VrmFace"),
            fmt::format("Face Change\nType {}", PlayerData::playerData.vrmFace));
  // The loop above already made one change, so these bring it to 16 presses; the next one must
  // wrap to 0.
  for (int press = 0; press < 15; ++press) game.TapNamed("VrmBlendShape");
  EXPECT_EQ(CaptionOf("VrmBlendShape"), "Facial\nexpression\nBlink_R");
  game.TapNamed("VrmBlendShape");
  EXPECT_EQ(FaceController::blendShape.Value(), 0);
}

TEST(Settings, ATypedNameAndAnAdvertsMoneyAreSavedAndShownOnTheSlotPanel) {
  Profile profile;
  profile.Launch([](Playtest& game) {
    game.StartNewGame();
    game.ArrangeMoney(500);
    OpenTab(game, "Status");
    game.TapNamed("NameField");
    game.Type("町中 はなこ");
    game.TapNamed("MoneyReward");
    game.Tap("Yes");
    // The advert adds 10000 to the 500 arranged. Saving before this text appears could store the
    // old amount.
    game.WaitForText("Money:10500円");
    game.Tap("Close");
    game.SaveGame(1);
  });
  profile.Launch([](Playtest& game) {
    game.Tap("Slots");
    EXPECT_TRUE(game.Shows("Name 町中 はなこ\nMoney 10500円"));
  });
}

TEST(Settings, TheBannerShowsOnlyBesideTheTownsSettings) {
  Playtest game;
  game.Tap("Settings");
  EXPECT_FALSE(Object::Find("Banner"));
  game.Tap("Close");
  game.StartNewGame();
  game.Tap("Settings");
  EXPECT_TRUE(Object::Find("Banner"));
  game.PressKey(Key::kBack);
  EXPECT_FALSE(Object::Find("Banner"));
  // The back key must close the panel and go no further, or it would also ask the game to quit.
  EXPECT_FALSE(Engine::QuitRequested());
}

TEST(Settings, EveryTabFitsEveryScreenInBothLanguages) {
  const std::pair<const char*, glm::ivec2> screens[] = {
      {"4x3", {1024, 768}}, {"16x9", {1280, 720}}, {"20x9", {1600, 720}}};
  const std::pair<const char*, const char*> farthestButtons[] = {{"Move", "WalkMode"},
                                                                 {"System", "Attack"},
                                                                 {"Optimize", "InitOptimize"},
                                                                 {"Status", "Status"},
                                                                 {"Character", "N_Height_Val-"}};
  for (const bool japanese : {false, true}) {
    // A new Profile for each language, so the second run doesn't start from the settings pressed
    // in the first. Two languages, three shapes and five tabs make 30 pictures.
    Profile().Launch(
        [&](Playtest& game) {
          game.StartNewGame();
          for (const auto& [shape, size] : screens) {
            game.ArrangeWindow(size.x, size.y);
            for (const auto& [tab, button] : farthestButtons) {
              OpenTab(game, tab);
              const auto& views = Manager<UIManager>()->setupView;
              const Ref<Object> shown = *std::ranges::find_if(
                  views, [](const Ref<Object>& view) { return view->ActiveSelf(); });
              // Compares two texts of the game with each other instead of with a literal, so the
              // same line holds in both languages.
              EXPECT_EQ(shown->Child("Heading")->Get<Text>()->text, CaptionOf(tab));
              game.Shot(fmt::format("{}_{}_{}", tab, japanese ? "ja" : "en", shape));
              // Compared with an empty list instead of asking for empty(), so a failure prints the
              // texts concerned.
              EXPECT_EQ(game.TextsUnderLocks(), std::vector<std::string>()) << tab << shape;
              game.TapNamed(button);
            }
            // Makes the next shape open the panel anew at its own window size.
            game.TapNamed("Close");
          }
        },
        {.japanese = japanese});
  }
}

TEST(Settings, TheOutlineModesAndShadowsInPictures) {
  Playtest game;
  game.StartNewGame();
  game.ArrangeTime(13);
  // By the cycle in Options these presses give outline modes 1, 2 and 3, then shadows, then mode
  // 0. Mode 3 is thus pictured both without and with shadows.
  for (const char* button : {"OutLine", "OutLine", "OutLine", "Shadow", "OutLine"}) {
    OpenTab(game, "Optimize");
    game.TapNamed(button);
    game.Tap("Close");
    game.Shot(fmt::format("outline_{}{}", SetupData::setupData.outLine,
                          Lighting::shadows ? "_shadows" : ""));
  }
  EXPECT_TRUE(Lighting::shadows);
}

}  // namespace
