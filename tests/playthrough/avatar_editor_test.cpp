/*
 * Works the avatar editor through its buttons, sliders and gestures, and checks that the preview,
 * the stored choice and the player in town all look alike. LookOf turns a figure into text, and
 * most comparisons are made between such texts. Choices gather in Setting::look and reach
 * PlayerData::playerData when they are saved; tests of leaving, failing and returning depend on
 * that difference. Where something has to outlast a restart, a Profile runs two launches one after
 * the other.
 */
#include <gtest/gtest.h>

#include <set>

#include "avatar/editor/color_sliders.h"
#include "avatar/editor/editor_camera.h"
#include "avatar/editor/parts_change.h"
#include "avatar/editor/setting.h"
#include "content/editor/part_pictures.h"
#include "content/people/figure.h"
#include "foundation/loading/scene_change.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/launch_app.h"
#include "foundation/save/save_data.h"
#include "interface/adverts/advert_lock.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/system/files.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "tests/support/editing.h"
#include "tests/support/fake_adverts.h"
#include "tests/support/playtest.h"

namespace {

using enum AdvertResult::Kind;

// Looks up the shown model at each call, because the "Model" button changes typeNum. A reference
// kept across such a tap would still describe the previous figure.
Object& Preview() { return *EditorModels().modelChange.at(EditorModels().typeNum)->models; }

void ArrangeLastModelEarned() {
  // The last model needs both counts, so both are set to exactly what is required. Without this,
  // tapping "Model" skips it.
  LaunchApp::counter = LaunchApp::CHECK_CNT;
  LaunchApp::counterAd = LaunchApp::CHECK_CNT_AD;
}

/// A line for each thing that is drawn on a figure, which tells it from any other.
std::string LookOf(Object& figure) {
  // Sorted, so the order of the children does not matter, yet a multiset, so a part drawn twice
  // differs from one drawn once.
  std::multiset<std::string> lines;
  const auto describe = [&](const Renderer& renderer, const Mesh& mesh, std::string line) {
    // Renderers whose shader has no "Toon" in its name are left out of the comparison.
    if (!Contains(ShaderName(renderer.SharedMaterial()->shader), "Toon")) return;
    line += fmt::format(" {} {}", renderer.Owner().Name(), mesh.TriangleCount());
    for (size_t slot = 0; slot < renderer.MaterialCount(); ++slot) {
      const Material& material = *renderer.SharedMaterial(slot);
      const Color32 color = material.color;
      line += fmt::format(" {},{},{}", color.r, color.g, color.b);
      if (!material.texture) continue;
      // The pixels themselves are hashed, so separate textures with the same picture count as
      // equal, and a changed picture shows even in the same texture object.
      const auto bytes = std::as_bytes(std::span(material.texture->pixels));
      line +=
          fmt::format(" {:x}", std::hash<std::string_view>()(
                                   {reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
    }
    lines.insert(line);
  };
  for (const auto& part : figure.GetAllInChildren<MeshRenderer>())
    describe(*part, *part->SharedMesh(), "rigid");
  for (const auto& part : figure.GetAllInChildren<SkinnedRenderer>())
    describe(*part, *part->SharedMesh(), "skinned");
  // Expressions change blend shape weights and leave mesh and material alone, so the lines above
  // would miss them. They count only while the eye object is switched on.
  if (const Ref<Object> eyes = figure.Get<PartsConfig>()->vrmAnimeEye; eyes && eyes->ActiveSelf()) {
    const auto& shapes = *eyes->Get<SkinnedRenderer>();
    for (int i = 0; i < shapes.BlendShapeCount(); ++i)
      lines.insert(fmt::format("eyes {} {}", i, shapes.BlendShapeWeight(i)));
  }
  // Skirt length is a scale on a bone and would not show in any of the lines either.
  return fmt::format("{}\nskirt {}", fmt::join(lines, "\n"),
                     figure.Descendant("LeftSkirt")->LocalScale().y);
}

/// Of a new figure that is dressed as the player would be after a save.
std::string LookToBeStored(Playtest& game) {
  // The unsaved choice stands in for the stored one while the double is dressed. It has to be put
  // back before returning, or callers would find the choice stored without a save.
  const PlayerData stored = std::exchange(PlayerData::playerData, Setting::look);
  Construction construction;
  Object& figure = Object::Create("Double");
  // The model's name is looked up in the table and the result used at once, so Setting::look.model
  // has to be one of the names in kPlayerModels.
  BuildFigure(figure,
              std::ranges::find(kPlayerModels, Setting::look.model, &PlayerModel::name)->type);
  // Waking comes after the figure has been built and before its parts are set.
  construction.Wake();
  figure.Get<PartsConfig>()->PartsSetting();
  game.Frames(2);
  PlayerData::playerData = stored;
  const std::string look = LookOf(figure);
  // The double is removed and a frame passes, so that later searches by name do not come upon its
  // parts.
  Destroy(figure);
  game.Frames();
  return look;
}

void Slide(Playtest& game, const char* name, float share) {
  const Object& slider = *Object::Find(name);
  // Finds the point that lies the given share along the slider, at half its height, and converts
  // it from interface units to pixels. A share of 0.7 taps 70 percent of the way along.
  game.TapAt(AreaOf(slider).At({share, 0.5f}) * PixelsPerUnitOf(slider));
}

/// Each tap has to show.
void Change(Playtest& game, std::initializer_list<const char*> buttons) {
  for (const char* button : buttons) {
    // Taken anew for each button, so a name that occurs twice in the list has to make a visible
    // difference both times.
    const std::string before = LookOf(Preview());
    game.TapNamed(button);
    game.Frames(2);
    EXPECT_NE(LookOf(Preview()), before) << button;
  }
}

void ChangeEverything(Playtest& game, int model) {
  // The model is not switched in here, so one reference serves throughout. Its kind decides which
  // outfit buttons are tapped, and its sex which hair buttons.
  const NetworkPlayer& identity = *Preview().Get<NetworkPlayer>();
  const bool woman = identity.sex == NetworkPlayer::Sex::FEMALE;
  Change(game, {"GLASSES", woman ? "FEMALE_HAIR" : "MALE_HAIR"});
  if (model % 2) Change(game, {woman ? "FEMALE_HAIR_OP8" : "MALE_HAIR_OP8"});
  game.Tap("Accessories");
  Change(game, {"HAT_OP1", "HAT_OP2", "MASK_OP2", "OPTION2", "OPTION3", "OPTION2"});
  game.Shot(fmt::format("model{}_accessories", model));
  game.Tap("Outfits");
  if (identity.IsUniformModel()) {
    Change(game, {"EYE", "SKINNING_OP0", "Body", "UNIFORM", "SKINNING_OP3", "AOI_OPTION0"});
    if (woman) Change(game, {"SkirtLength"});
    if (model == 1) Change(game, {"SKINNING_OP1"});
  } else if (identity.IsVrmModel()) {
    Change(game, {woman ? "YUI_VRM_CLOTH1" : "TORU_VRM_CLOTH2", "VRM_SKIN", "VRM_ANIME_FACE",
                  "VRM_FACE"});
    if (!woman) Change(game, {"VRM_ANIME_FACE", "VRM_ANIME_FACE"});
  } else {
    Change(game, {"AI_BIKINI", "AI_BIKINI", "AI_PANTS", "AI_UNIFORM", "AI_BOTTOMS", "AI_SKIRT",
                  "AI_SHOES", "AI_FACE", "AI_EYE", "AI_SKIN", "AI_UNIFORM_OP1", "AI_SHOES_OP0"});
  }
  game.Shot(fmt::format("model{}_outfits", model));
  if (model == 0) {
    Change(game, {"EDITABLE_UNIFORM"});
    Slide(game, "Blue", 0.7f);
    // The sliders dye the piece that is selected. After this tap that is the second one, so the
    // red slider at 0.2 has to arrive in editableColor[1].
    game.Tap("Next piece");
    Slide(game, "Red", 0.2f);
    EXPECT_LT(Setting::look.editableColor[1].r, 0.3f);
    game.Shot("dyeing");
  }
  game.Tap("Hair colour");
  Slide(game, "Green", 0.55f);
  // New hair is put on between the two slides. At the end both the green from before and the blue
  // from after have to be there, so the chosen colour outlives the hair it was chosen on.
  Change(game, {woman ? "FEMALE_HAIR" : "MALE_HAIR"});
  Slide(game, "Blue", 0.7f);  // still works after new hair has come
  EXPECT_NEAR(Setting::look.hairColor.g, 0.55f, 0.1f);
  EXPECT_NEAR(Setting::look.hairColor.b, 0.7f, 0.1f);
}

void DressAndWalkIntoTown(int model) {
  SCOPED_TRACE(kPlayerModels[model].name);
  Profile profile;
  profile.Launch([&](Playtest& game) {
    // Needed for the last model: with it locked, five taps on "Model" would come round to index 0
    // instead of 5.
    ArrangeLastModelEarned();
    OpenEditor(game);
    for (int i = 0; i < model; ++i) game.Tap("Model");
    game.Frames(3);
    game.Shot(fmt::format("model{}", model));
    ChangeEverything(game, model);
    // The preview's text is noted before leaving, for the second launch to compare with the figure
    // that it builds from the save.
    profile.Note("look", LookOf(Preview()));
    LeaveEditor(game, "Yes");
  });
  profile.Launch([&](Playtest& game) {
    EXPECT_EQ(PlayerData::playerData.model, kPlayerModels[model].name);
    game.StartNewGame();
    EXPECT_EQ(LookOf(game.PlayerObject()), profile.Recall("look"));
    game.Wait(0.5f);
    game.Shot(fmt::format("model{}_in_town", model));
  });
}

TEST(AvatarEditor, AUniformModelWalksIntoTownAsItsPreviewLooked) {
  for (const int model : {0, 1, 2}) DressAndWalkIntoTown(model);
}

TEST(AvatarEditor, AVrmOrBrevanModelWalksIntoTownAsItsPreviewLooked) {
  for (const int model : {3, 4, 5}) DressAndWalkIntoTown(model);
}

/// The hair options that are coloured as chosen.
std::vector<std::string> HighlightedHair() {
  std::vector<std::string> names;
  for (const auto& button : EditorPanel().GetAllInChildren<PartsChange>(true)) {
    // Both sexes' options are searched, so a highlight left on the wrong list would be found too.
    const bool option =
        button->parts == Parts::FEMALE_HAIR_OP || button->parts == Parts::MALE_HAIR_OP;
    if (option && button->Get<Image>()->color == kSelectedOption)
      names.push_back(button->Owner().Name());
  }
  return names;
}

// What each icon of the salon shows is drawn afresh from the hair that it has put on; the
// "Hairstyle" button takes the hair from a list of its own, so it leaves no icon chosen.
TEST(AvatarEditor, EachSalonIconPutsOnTheHairItPictures) {
  Playtest game;
  ArrangeLastModelEarned();
  OpenEditor(game);
  // "Model" is tapped in the loop's step, after the checks on each model, so the index and the
  // preview advance together.
  for (int model = 0; model < std::ssize(kPlayerModels); ++model, game.Tap("Model")) {
    SCOPED_TRACE(kPlayerModels[model].name);
    const NetworkPlayer& identity = *Preview().Get<NetworkPlayer>();
    const bool woman = identity.sex == NetworkPlayer::Sex::FEMALE;
    game.Tap("Salon");
    // For model 0 these are 0, 6, 17 and 3, and for model 5 they are 5, 6, 17 and 8. Icons 3 to 5
    // bear the female name on men as well: a man's 4 is FEMALE_HAIR_OP4, his 17 MALE_HAIR_OP17.
    for (const int number : {model, 6, 17, 3 + model}) {
      Object& icon = *EditorPanel().Descendant(fmt::format(
          "{}{}", woman || (number >= 3 && number <= 5) ? "FEMALE_HAIR_OP" : "MALE_HAIR_OP",
          number));
      game.TapObject(icon);
      // The hair is not ready while a "Loading" object exists, and the handle's result is read
      // just below.
      game.WaitUntil([] { return !Object::Find("Loading"); });
      const AvatarOptionManager& held = *Preview().Get<PartsConfig>()->avatarOptionManager;
      // A single handle shows that the hair worn before has been let go.
      ASSERT_EQ(held.hairHandle.size(), 1u);
      const Object& hair = *held.hairHandle.front().Result();
      EXPECT_EQ(hair.Parent()->Name(), "Head");
      // The name is cut before "(Clone)" and then at its first digit, so FEMALE_HAIR6(Clone) would
      // give the kind FEMALE_HAIR and the number 6. The expected picture is thus found from the
      // hair really worn, not from the icon's name.
      const std::string key = hair.Name().substr(0, hair.Name().find("(Clone)"));
      const size_t digits = key.find_first_of("0123456789");
      // The pictures of each sex are drawn once, on the first model of it.
      const auto worn = PartPictures().Of(
          woman ? NetworkPlayer::CharaType::AOI : NetworkPlayer::CharaType::TAICHI,
          ParseEnum<Parts>(key.substr(0, digits)).value(), std::stoi(key.substr(digits)));
      Texture& picture = *icon.Child("Picture")->Get<Image>()->sprite->texture;
      // The icon's pixels have to be recalled before the line below can compare them.
      Graphics::RecallPixels(picture);
      EXPECT_TRUE(picture.pixels == worn->texture->pixels) << icon.Name() << " put on " << key;
      EXPECT_EQ(HighlightedHair(), std::vector{icon.Name()});
    }
    game.Shot(fmt::format("salon{}", model));
    game.Tap("Hairstyle");
    game.WaitUntil([] { return !Object::Find("Loading"); });
    EXPECT_EQ(HighlightedHair(), std::vector<std::string>());
    EXPECT_EQ(Setting::look.hair_OP, kNoPart);
  }
}

TEST(AvatarEditor, NoKeepsTheOldLookAndASecondVisitStartsAfresh) {
  Playtest game;
  OpenEditor(game);
  const std::string first = LookOf(Preview());
  game.Tap("Accessories");
  Change(game, {"MASK_OP0", "SkirtLength", "EYE"});
  game.Tap("Model");
  LeaveEditor(game, "NO");
  // Refusing must leave no save behind, and the player's data must still name the first model
  // although another was on show.
  EXPECT_FALSE(SaveData::ContainsKey(PlayerData::SAVE_DATA_NAME));
  EXPECT_EQ(PlayerData::playerData.model, kPlayerModels[0].name);

  OpenEditor(game);
  EXPECT_EQ(LookOf(Preview()), first);
  // The preview alone could look right over a stale choice, so what would be saved is checked as
  // well.
  EXPECT_EQ(LookToBeStored(game), first);
}

TEST(AvatarEditor, AFailedSaveSaysSoAndStaysOpen) {
  Playtest game;
  OpenEditor(game);
  Change(game, {"EYE"});
  // Makes the write step fail until the hook is cleared. That has to happen before the second
  // attempt, which is expected to succeed.
  Files::failsAt = [](Files::Step step) { return step == Files::Step::kWrite; };
  game.Tap("Done");
  game.Tap("Yes");
  game.Wait(1);
  Files::failsAt = nullptr;
  EXPECT_GT(game.errors.Take(""), 0);
  EXPECT_TRUE(game.Shows("Save failed"));
  EXPECT_EQ(Scenes::ActiveName(), kAvatarScene);
  // The new eye must not count as stored after the failure. It becomes 1 once the repeated save
  // has gone through.
  EXPECT_EQ(PlayerData::playerData.eye, 0);
  game.Shot("save_failed");
  LeaveEditor(game, "Yes");
  EXPECT_EQ(PlayerData::playerData.eye, 1);
}

TEST(AvatarEditor, QuickPressesDoubleLoseAndLeakNothing) {
  Playtest game;
  ArrangeLastModelEarned();
  OpenEditor(game);
  for (int round = 0; round < 36; ++round) {
    // Gathered afresh in each round, because the model on show may have changed and other buttons
    // may be open.
    std::vector<Ref<Button>> buttons;
    for (const auto& lock : EditorPanel().GetAllInChildren<ModelLock>(true)) {
      const auto change = lock->Get<PartsChange>();
      // There are so many hair options that they would crowd out all else.
      if (lock->unLock == 1 && !(change && IsHair(change->parts) && change->opNum > 4)) {
        buttons.push_back(lock->Get<Button>());
      }
    }
    // Faster than any finger: several presses in one frame, and no wait before the model goes.
    for (int press = 0; press < 24; ++press) {
      if (Random::Index(4) == 0) game.Frames();
      buttons[Random::Index(buttons.size())]->onClick.Invoke();
    }
    // This happens in rounds 2, 5, 8 and so on, twelve times in all, straight after the presses,
    // while parts may still be on their way.
    if (round % 3 == 2) EditorModels().OnButton();
    game.Frames(3);
    // The preview has to match a figure dressed from the final choice, so a part that arrives late
    // must not replace one chosen after it.
    ASSERT_EQ(LookOf(Preview()), LookToBeStored(game)) << "round " << round;
    EXPECT_FALSE(Object::Find("Loading"));
  }
  for (const Ref<ModelChange>& model : EditorModels().modelChange) {
    const AvatarOptionManager& held = *model->partsConfig->avatarOptionManager;
    // Hair has one handle and options one for each number chosen. A higher count would mean that a
    // replaced part was still being held.
    EXPECT_EQ(held.hairHandle.size(), 1u);
    EXPECT_EQ(held.optionHandle.size(), model->partsConfig->avatarValue->optionNum.size());
    EXPECT_LE(held.meshHandle.size() + held.matListHandle.size() + held.vrmFaceMatHandle.size(),
              2u);
    EXPECT_LE(held.eyeHandle.size(), 2u);
  }
  for (const Parts kind : {Parts::FEMALE_HAIR, Parts::HAT_OP, Parts::OPTION, Parts::GLASSES}) {
    for (int number = 0; number < 6; ++number) {
      const Ref<Object> part = Object::Find(PartKey(kind, number) + "(Clone)");
      // A part found by its name has to hang on the model on show; anything else would be a stray
      // left by the quick presses.
      EXPECT_TRUE(!part || part->IsUnder(Preview())) << PartKey(kind, number);
    }
  }
}

TEST(AvatarEditor, FingersAndTheWheelTurnAndZoomThePreview) {
  Playtest game({.japanese = true, .window = {960, 720}});
  OpenEditor(game);
  game.Shot("japanese_4_3");
  const Camera& camera = *Camera::Main();
  const float fieldOfView = camera.fieldOfView;
  // This drag and the wheel after it are at x = 700 and 600, over the right side of the window,
  // where they must neither turn nor zoom the figure.
  game.Drag({700, 20}, {600, 20});
  game.Wheel({700, 300}, 2);
  EXPECT_EQ(Preview().EulerAngles().y, 0);
  game.Drag({100, 300}, {160, 300});
  const float turned = Preview().EulerAngles().y;
  // Dragging 60 pixels to the right turns the figure from 0 to about 330, which is 30 degrees
  // backwards, or half a degree per pixel.
  EXPECT_NEAR(turned, 330, 5);
  EXPECT_EQ(camera.fieldOfView, fieldOfView);

  game.Pinch({240, 300}, 100, 200);
  // Spreading the fingers from 100 to 200 pixels apart narrows the view by about 5 degrees, and
  // must hardly turn the figure meanwhile.
  EXPECT_NEAR(camera.fieldOfView, fieldOfView - 5, 1);
  EXPECT_NEAR(Preview().EulerAngles().y, turned, 3);
  game.Wheel({240, 300}, -4);
  EXPECT_GT(camera.fieldOfView, fieldOfView);

  game.ArrangeWindow(1600, 720);
  game.TapNamed("Zoom");
  game.Shot("close_20_9");
  // A quarter of the width is the middle of the window's left half.
  EXPECT_NEAR(camera.WorldToViewport(Preview().Descendant("Head")->Position()).x, 0.25f, 0.03f);
  EXPECT_LT(camera.Owner().Position().z, 2);
  game.TapNamed("Zoom");
  EXPECT_GT(camera.Owner().Position().z, 3);
}

TEST(Unlocks, ALockedPartAsksRefusesOpensAndStaysOpen) {
  Profile profile;
  profile.Launch([](Playtest& game) {
    OpenEditor(game);
    game.Tap("Accessories");
    game.TapNamed("HAT_OP4");
    game.Shot("question");
    game.Tap("NO");
    // After the refusal the hat is not worn and no unlock is counted. After agreeing, the part
    // first opens, and it takes a further tap to put it on.
    EXPECT_EQ(Setting::look.hat_OP, kNoPart);
    EXPECT_EQ(LaunchApp::counterAd, 0);
    game.TapNamed("HAT_OP4");
    game.AgreeAndSkipAdvert();
    game.WaitUntil([] { return Object::Find("HAT_OP4")->Get<ModelLock>()->unLock == 1; });
    game.Wait(4);
    Change(game, {"HAT_OP4"});
    game.Shot("unlocked");
  });
  profile.Launch([](Playtest& game) {
    EXPECT_EQ(LaunchApp::counterAd, 1);
    OpenEditor(game);
    game.Tap("Accessories");
    // The opened lock is remembered in the next launch, while its neighbour is still shut, so the
    // unlock applied to this one part.
    EXPECT_FALSE(Object::Find("HAT_OP4")->Child("Lock")->Active());
    EXPECT_TRUE(Object::Find("HAT_OP5")->Child("Lock")->Active());
    Change(game, {"HAT_OP4"});
  });
}

TEST(Unlocks, TwentyUnlocksOfAnyOutcomeEarnBothMissionsAndTheLastModel) {
  const std::vector<AdvertResult::Kind> outcomes[] = {
      {kLoadFailed},
      {kLoaded, kShowFailed},
      {kLoaded, kShowStarted, kSkipped},
      {kLoaded, kShowStarted, kShowClicked, kCompleted},
      {kLoaded, kShowStarted, kEndedUnknown}};
  // The test keeps its own pointer, so that it can change the script while the game is using the
  // same adverts.
  const auto adverts = std::make_shared<FakeAdverts>();
  Playtest game({.adverts = adverts});
  OpenEditor(game);
  std::set<std::string> keys;
  for (int model = 0; model < 5; ++model) {
    for (const auto& lock : EditorPanel().GetAllInChildren<ModelLock>(true)) {
      // A set, because the same modelID may turn up on several models. The test needs more
      // distinct locks than the twenty it is going to open.
      if (lock->unLock == 0) keys.insert(lock->modelID);
    }
    game.Tap("Model");
  }
  EXPECT_GE(keys.size(), 24u);
  EXPECT_EQ(EditorModels().typeNum, 0) << "the last model is skipped";

  int unlocked = 0;
  for (int model = 0; model < 2; ++model, game.Tap("Model")) {
    for (const char* tab : {"Salon", "Outfits", "Accessories"}) {
      game.Tap(tab);
      for (const auto& lock : EditorPanel().GetAllInChildren<ModelLock>()) {
        // Skips parts that are already open, and all that remain once twenty have been unlocked.
        if (lock->unLock == 1 || unlocked == LaunchApp::CHECK_CNT_AD) continue;
        // The five outcomes take turns, so each comes up four times in twenty unlocks.
        adverts->script = outcomes[unlocked % std::size(outcomes)];
        game.TapObject(lock->Owner());
        game.Tap("Yes");
        // The count must rise by exactly one whatever became of the advert, even when it failed to
        // load.
        ASSERT_EQ(LaunchApp::counterAd, ++unlocked);
      }
    }
  }
  // The loop above ended on index 2, so three more taps go to 3, 4 and, with the last model still
  // locked, back to 0. Once the launches suffice, five taps from 0 reach index 5.
  for (int i = 0; i < 3; ++i) game.Tap("Model");
  EXPECT_EQ(EditorModels().typeNum, 0) << "it also takes five launches";
  LaunchApp::counter = LaunchApp::CHECK_CNT;
  for (int i = 0; i < 5; ++i) game.Tap("Model");
  EXPECT_EQ(Preview().Name(), kPlayerModels.back().name);

  LeaveEditor(game, "Yes");
  adverts->script = {kLoaded, kShowStarted, kCompleted};
  game.StartNewGame();
  // Both missions are waited for after the new game has begun, not expected at once.
  game.WaitUntil([] {
    return MissionData::Of(Mission::kUnlockFive).clear &&
           MissionData::Of(Mission::kUnlockTwenty).clear;
  });
}

}  // namespace
