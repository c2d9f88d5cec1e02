/*
 * Tests what the player sees over the game, such as notices, alerts, labels, rising texts and
 * icons, in a bare scene with one manager and two cameras. Elements are copied from the registered
 * screen templates, given text or input, and then observed over exact stretches of time. The
 * follow camera looks along the x axis, so labels placed at different x stand in line behind each
 * other. Switching that camera off stands for a ride.
 */
#include <gtest/gtest.h>

#include "content/screens/screens.h"
#include "foundation/camera/camera_manager.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/scene_change.h"
#include "interface/alert/alert_controler.h"
#include "interface/hud/ui_manager.h"
#include "interface/labels/face_icon.h"
#include "interface/labels/operation_text.h"
#include "interface/labels/up_move_text.h"
#include "platform/assets/assets.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/ui.h"
#include "platform/ui/world_canvases.h"
#include "tests/support/stage.h"

namespace {

SceneBuild BuildBareHud() {
  Object& manager = Object::Create("GameManager");
  manager.Add<MainObject>();
  manager.Add<UIManager>().message = manager.AddChild("Message").Add<Text>();
  Object& follow = Object::Create("Follow");
  Object& ride = Object::Create("Ride");
  follow.SetTag("MainCamera");
  // A yaw of 90 makes this camera look along x; the label tests rely on this direction.
  follow.SetEulerAngles({0, 90, 0});
  // FollowCamera() takes the first entry, so the order matters.
  manager.Add<CameraManager>().cameras = {follow.Add<Camera>(), ride.Add<Camera>()};
  // Makes the function a coroutine, as a scene build has to be, although it waits for nothing.
  co_return;
}

class Hud : public testing::Test, public Stage {
 protected:
  Hud() {
    // The screen templates have to be registered before Make can copy them.
    RegisterScreens();
    Scenes::Register(kGameScene, BuildBareHud);
    Scenes::Load(kGameScene);
    Frames(2);
  }

  template <class T>
  T& Make(const std::string& key) {
    return *Assets::Template(key)->Copy().Get<T>();
  }
  Object& FollowCamera() { return Manager<CameraManager>()->cameras[0]->Owner(); }
};

TEST_F(Hud, TheQueueHoldsSixDifferentNoticesAndShowsEachForFiveSeconds) {
  UIManager& hud = *Manager<UIManager>();
  // Of these eight, the second "a" is dropped because it is already waiting, and "g" because six
  // are queued.
  for (const char* text : {"a", "b", "a", "c", "d", "e", "f", "g"}) hud.AddMsg(text);
  EXPECT_EQ(hud.msg, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));

  Wait(4.9f);
  EXPECT_EQ(hud.message->text, "a");
  Wait(0.3f);
  EXPECT_EQ(hud.message->text, "b");
  // Its first showing is over, so "a" is accepted again and becomes the seventh notice.
  hud.AddMsg("a");
  ASSERT_TRUE(WaitUntil([&] { return !hud.message->Enabled(); }, 40));
  // Seven notices of five seconds each make 35.
  EXPECT_NEAR(Time::Now(), 35, 0.7f) << "the line is never blank in between";
  EXPECT_EQ(hud.message->text, "a");
}

TEST_F(Hud, AnAlertAnswersByItsTypeAndTheButtonsThatAreHeld) {
  using enum AlertControler::AlertType;
  struct Case {
    AlertControler::AlertType type;
    std::vector<int> held;
    int answer;
    std::string shown;
  };
  // The digits show which of the four buttons are visible. An answer is one less than the button's
  // index, with 3 for none; button 0 of ONE_SELECT gives 1. When 1 and 2 are both held, button 1
  // wins and gives 0. NO_SELECT shows two buttons but ignores them.
  const Case cases[] = {{ONE_SELECT, {0}, 1, "1000"},   {TWO_SELECT, {}, 3, "0110"},
                        {TWO_SELECT, {2}, 1, "0110"},   {TWO_SELECT, {1, 2}, 0, "0110"},
                        {THREE_SELECT, {3}, 2, "0111"}, {NO_SELECT, {1}, 3, "0110"}};
  for (const Case& each : cases) {
    AlertControler& alert = Make<AlertControler>("UI/Alert");
    alert.alertType = each.type;
    Frames();
    std::string shown;
    for (const auto& button : alert.selectButton) shown += button->ActiveSelf() ? '1' : '0';
    EXPECT_EQ(shown, each.shown);
    for (const int i : each.held) alert.selectButton[i]->Get<Button>()->onDown.Invoke();
    EXPECT_EQ(alert.AlertSelect(), each.answer);
    // The buttons are released, yet the answer must not fall back to 3.
    for (const int i : each.held) alert.selectButton[i]->Get<Button>()->onUp.Invoke();
    EXPECT_EQ(alert.AlertSelect(), each.answer) << "an answer stays";
  }
}

TEST_F(Hud, AQuestionGoesWithThePanelThatAskedItAndCanBeAskedAgain) {
  SceneChange& asker = Object::Create("Panel").Add<SceneChange>();
  // The second round shows that closing the panel leaves the asker able to ask again.
  for (int round = 0; round < 2; ++round) {
    asker.Owner().SetActive(true);
    asker.OnConfirm();
    Frames();
    ASSERT_TRUE(Object::Find("Alert(Clone)"));
    asker.Owner().SetActive(false);
    Frames();
    EXPECT_FALSE(Object::Find("Alert(Clone)"));
  }
}

TEST_F(Hud, ALabelFacesTheCameraAndHidesAWhileAfterItsLastText) {
  OperationText& label = Make<OperationText>("UI/OperationText");
  label.exitTime = 2;
  label.SetText("one");
  Wait(1.5f);
  label.SetText("two");
  // This is 3.4 seconds after "one" but only 1.9 after "two", so the label is still up: each text
  // starts the exitTime of 2 anew.
  Wait(1.9f);
  EXPECT_TRUE(label.Owner().Active());
  EXPECT_NEAR(label.Owner().EulerAngles().y, 90, 0.01f);
  Wait(0.2f);
  EXPECT_FALSE(label.Owner().Active());

  FollowCamera().SetActive(false);
  label.SetText("three");
  // Without the follow camera a text is not accepted, and the old one stays.
  EXPECT_EQ(label.inputText->text, "two");
}

TEST_F(Hud, ALabelThatFirstSpokeDuringARideStillSpeaksAfterIt) {
  // The label is made while the other camera is the only active one, so it must not hold on to
  // that camera for good.
  FollowCamera().SetActive(false);
  OperationText& label = Make<OperationText>("UI/OperationText");
  label.SetText("during");
  Frames();
  Object::Find("Ride")->SetActive(false);
  FollowCamera().SetActive(true);
  Frames();
  label.SetText("after");
  Frames();
  EXPECT_TRUE(label.Owner().Active());
  EXPECT_EQ(label.inputText->text, "after");
}

TEST_F(Hud, TheFartherOfTwoLabelsInLineIsLiftedClearOfTheNearer) {
  for (const float distance : {2.0f, 2.8f}) {
    OperationText& label = Make<OperationText>("UI/OperationText");
    label.Owner().SetPosition({distance, 0, 0});
    label.SetText("Hello");
  }
  Frames();
  const auto placed = PlaceWorldCanvases(FollowCamera());
  ASSERT_EQ(placed.size(), 2u);
  // The farther label comes first in the result and is lifted; the nearer one stays at its own
  // height.
  EXPECT_GT(TransformPoint(placed[0].toWorld, {}).y, 0.15f);
  EXPECT_EQ(TransformPoint(placed[1].toWorld, {}).y, 0);
}

TEST_F(Hud, BubblesSinkBelowTheButtonsAlongTheTopOfTheScreenInsteadOfClimbingOverThem) {
  Object& screen = Object::Create("Screen");
  screen.Add<Canvas>();
  Object& buttons = screen.AddChild("Buttons");
  Widget& band = buttons.Add<Widget>();
  // Both anchors at y 1 and a pivot at the top edge make a band 90 high along the top, across the
  // full width.
  band.anchorMin = {0, 1};
  band.anchorMax = {1, 1};
  band.pivot = {0.5f, 1};
  band.size = {0, 90};
  buttons.Add<KeepsBubblesOut>();
  Frames();

  const Camera& camera = *FollowCamera().Get<Camera>();
  // Pixels count from the bottom, so min.y is the band's lower edge, here as a share of the screen
  // height.
  const float bandBottom = Ui::PixelAreaOf(buttons).min.y / Screen::Size().y;
  // Both start with their feet on the band's lower edge, the farther one in line behind.
  const Vec3 edge = camera.ViewportToWorld({0.5f, bandBottom, 1});
  for (const float distance : {2.0f, 2.8f}) {
    OperationText& label = Make<OperationText>("UI/OperationText");
    // Scaling the same ray by 2 and 2.8 puts both labels on one point of the screen at different
    // depths.
    label.Owner().SetPosition(FollowCamera().Position() +
                              (edge - FollowCamera().Position()) * distance);
    label.SetText("Hello");
  }
  Frames();
  const auto placed = PlaceWorldCanvases(FollowCamera());
  ASSERT_EQ(placed.size(), 2u);
  // Gives the screen height of a point on the bubble; a y of 0 is its foot.
  const auto height = [&](const PlacedCanvas& bubble, float y) {
    return camera.WorldToViewport(TransformPoint(bubble.toWorld, {0, y, 0})).y;
  };
  const PlacedCanvas &farther = placed[0], &nearer = placed[1];
  EXPECT_LT(height(nearer, 10), bandBottom);
  // The nearer bubble lies directly below the band and the farther one below its foot, so neither
  // covers the other.
  EXPECT_LT(height(farther, 10), height(nearer, 0));
}

TEST_F(Hud, RisingTextsComeHalfASecondApartAndLeaveNothingBehind) {
  const Ref<UpMoveText> spawner = UpMoveText::SpawnAt({0, 1, 0});
  spawner->msg = {"+Like 1", "+Like 2", "+Like 3"};
  for (const size_t released : {1, 2, 3}) {
    // The first text is out within 0.2 seconds, and each wait of 0.5 after that releases one more.
    Wait(released == 1 ? 0.2f : 0.5f);
    EXPECT_EQ(Canvas::All().size(), released);
  }
  // The spawner removes itself after its last text, while the texts it released go on rising.
  EXPECT_FALSE(spawner);
  const DamageUI& first = *Object::FindComponent<DamageUI>();
  EXPECT_EQ(first.damageText->text, "+Like 1");
  EXPECT_NEAR(Distance(first.Owner().Position(), {-0.2f, 1.47f, 0}), 0, 0.03f);
  Wait(3);
  EXPECT_TRUE(Canvas::All().empty());
}

TEST_F(Hud, AFaceIconBobsAboveItsRestHeightAndThenHides) {
  // The template itself is changed before the copy is made, so the icon starts with a rest height
  // of 12.
  Assets::Template("UI/FaceIcon")->Get<Widget>()->position.y = 12;
  FaceIcon& icon = Make<FaceIcon>("UI/FaceIcon");
  Bounds travel;
  // The condition also records the position each time it is checked, which gives the whole range
  // of the movement until the icon switches itself off.
  WaitUntil([&] {
    travel.Include(Vec3(icon.rect->position, 0));
    return !icon.Enabled();
  });
  EXPECT_EQ(travel.min.y, 12);
  EXPECT_NEAR(travel.max.y, 12.3f, 0.02f);
  EXPECT_FALSE(icon.canvas->Enabled());
}

}  // namespace
