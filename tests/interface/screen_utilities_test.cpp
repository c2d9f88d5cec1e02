/*
 * Tries small screen components one by one on a bare stage. Most tests put the component on a
 * fresh object, let frames run so that it can act, and then read back the field, file or window it
 * changed. The screen size, the system overrides, the input queue and the render interval are
 * static, so a test sets the ones it depends on before it looks at a result. The render interval
 * test needs no stage, because it goes through static calls alone.
 */
#include <gtest/gtest.h>

#include "foundation/debug/qv_debug_log.h"
#include "interface/screen/inputfield_zenkaku_bs_fix.h"
#include "interface/screen/screen_fitting.h"
#include "interface/screen/screenshots.h"
#include "interface/settings/setup_handler.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/system/files.h"
#include "platform/system/system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/debug_window.h"
#include "tests/support/stage.h"

namespace {

class ScreenUtilities : public testing::Test, public Stage {};

TEST_F(ScreenUtilities, TheShapeOfTheScreenChoosesHowACanvasScales) {
  // The height stays at 900, so the widths stand for ratios of about 1.78, 2, 1.33, 1.6 and 1.9.
  // The scaler starts at 1 and no frame is run, so the 0 and 0.5 cases must be settled by the time
  // Add returns.
  const std::pair<int, float> cases[] = {
      {1600, 0}, {1800, 0.5f}, {1200, 0.5f}, {1440, 1}, {1710, 1}};
  for (const auto& [width, match] : cases) {
    Screen::Resize(width, 900);
    Object& canvas = Object::Create("Canvas");
    canvas.Add<CanvasScaler>().match = 1;
    canvas.Add<AspectSetting>();
    EXPECT_EQ(canvas.Get<CanvasScaler>()->match, match) << width;
  }
}

TEST_F(ScreenUtilities, ATextInTheWorldIsNeverDrawnBelowTwelvePixels) {
  Object& sign = Object::Create("Sign");
  WorldText& text = sign.Add<WorldText>();
  text.fontSize = 10;
  sign.Add<FontScalable>().fontScale = 2;
  Frames();
  EXPECT_EQ(text.fontSize, 12);
  EXPECT_NEAR(text.characterSize, 2.133f, 0.001f);
}

TEST_F(ScreenUtilities, TextThatAnInputMethodDoubledIsRepairedByCharacter) {
  struct Case {
    const char* before;
    int caret;
    const char* entered;
    const char* repaired;
  };
  // Carets count bytes: 桜 takes three in UTF-8, so 3 is just behind it. A caret of 1 falls inside
  // も and 9 lies past the end of the old text; in both cases the entered text must stay as it is.
  const Case cases[] = {{"", 0, "はなはな", "はな"},
                        {"", 0, "はなび", "はなび"},
                        {"桜", 3, "桜はなはな", "桜はな"},
                        {"桜子", 3, "桜はなはな子", "桜はな子"},
                        {"も", 1, "もも", "もも"},
                        {"桜", 0, "桜はなはな", "桜はなはな"},
                        {"桜", 9, "桜はなはな", "桜はなはな"}};
  InputField& field = Object::Create("Field").Add<InputField>();
  auto& fix = field.Owner().Add<InputfieldZenkakuBSFix>();
  for (const Case& each : cases) {
    field.SetValue(each.before);
    Frames();
    // The frame before this shows the component the old text. The caret is then set by hand, ahead
    // of the new value and the tap.
    fix.pos = each.caret;
    field.SetValue(each.entered);
    Input::Post(FingerEvent{FingerEvent::Kind::kDown});
    Input::Post(FingerEvent{FingerEvent::Kind::kUp});
    Frames(2);
    EXPECT_EQ(field.Value(), each.repaired) << each.before << each.caret;
  }
}

TEST_F(ScreenUtilities, F1SavesTheScreenUnderTheFirstFreeName) {
  std::filesystem::current_path(profile.Path());
  for (const char* taken : {"screenshot1.png", "screenshot2.png"}) {
    ASSERT_TRUE(Files::Replace(taken, "old"));
  }
  Object::Create("Shots").Add<TakeScreenshot>();
  Input::Post(KeyEvent{Key::kF1, true});
  Frames(2);
  EXPECT_EQ(Files::Read("screenshot2.png"), "old");
  EXPECT_TRUE(Files::Read("screenshot3.png").value().starts_with("\x89PNG"));
}

TEST_F(ScreenUtilities, ACameraCaptureIsASmallSquarePicture) {
  System::overrides.streamingFolder = profile.Path();
  Object& object = Object::Create("Camera");
  object.Add<CaptureCamera>()._captureCamera = object.Add<Camera>();
  Frames(2);
  const std::string png = Files::Read(profile.Path() / "EXAMPLE_NAME.png").value();
  // In a PNG, bytes 16 to 23 hold width and height, big-endian, so 0x80 twice means 128 by 128.
  // The length 8 is given because the string starts with a zero byte.
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\x80\0\0\0\x80", 8));
}

TEST_F(ScreenUtilities, TheLogWindowListsTheNewestFirstWithErrorsInRed) {
  QvDebugLog& log = Object::Create("Log").Add<QvDebugLog>();
  Log::Warning("older");
  Log::Error("newer");
  errors.Take("newer");
  Frames();
  const std::vector<Text> texts = DebugWindow::Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].text, "newer");
  EXPECT_EQ(texts[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(texts[2].color, Color());

  log.DebugMode = false;
  Frames();
  EXPECT_FALSE(DebugWindow::Open());
}

TEST(RenderRate, AMeshSwapLiftsOnlyTheHalfRateAndTheFirstEndRestoresIt) {
  for (const int interval : {1, 2}) {
    Screen::renderInterval = interval;
    SetupHandler::OnRenderFrameChange(true);
    SetupHandler::OnRenderFrameChange(true);
    // With an interval of 2 the values run 2, 1, 1, 2: the second start must not take the lifted 1
    // for the value to restore.
    EXPECT_EQ(Screen::renderInterval, 1);
    SetupHandler::OnRenderFrameChange(false);
    EXPECT_EQ(Screen::renderInterval, interval);
  }
}

}  // namespace
