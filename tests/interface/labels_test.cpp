#include <gtest/gtest.h>

#include "content/modelling/primitives.h"
#include "content/screens/screens.h"
#include "interface/labels/operation_text.h"
#include "interface/labels/up_move_text.h"
#include "platform/assets/assets.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui.h"
#include "platform/ui/world_canvases.h"
#include "tests/support/labels.h"
#include "tests/support/studio.h"

namespace {

constexpr Color kSkin{1, 0, 0};
constexpr float kBandHeight = 90;  // canvas units along the top of the screen

/// Somebody with a round head, and a band of buttons along the top of the screen.
class Labels : public testing::Test, public Studio {
 protected:
  Labels() {
    RegisterScreens();
    Screen::Resize(640, 360);
    Build([&] {
      speaker = Object::Create("Speaker");
      speaker->AddChild("Head", {0, 1.62f, 0})
          .Add<MeshRenderer>(shape::Sphere(0.13f, kSkin, 16).ToMesh(),
                             Material::Make(Shader::kUnlit));
      Object& screen = Object::Create("Screen");
      screen.Add<Canvas>();
      band = screen.AddChild("Buttons");
      Widget& place = band->Add<Widget>();
      place.anchorMin = {0, 1};
      place.anchorMax = {1, 1};
      place.pivot = {0.5f, 1};
      place.size = {0, kBandHeight};
      band->Add<KeepsBubblesOut>();
    });
  }

  Rect PlateOnScreen(const Canvas& canvas) { return PlateThrough(*camera, canvas).seen; }

  float BandBottom() { return Ui::PixelAreaOf(*band).min.y / Screen::Size().y; }

  Color ColorAt(Vec2 share) {
    const Texture picture = Graphics::Snapshot();
    const glm::ivec2 pixel = share * Vec2(picture.width, picture.height);
    return picture.pixels.at((picture.height - 1 - pixel.y) * picture.width + pixel.x).Unpacked();
  }

  Ref<Object> speaker;
  Ref<Object> band;
};

TEST_F(Labels, ALabelSeenFromCloseBelowStaysWholeUnderTheTopBarAndInFrontOfTheHead) {
  // Close enough that the label, where it stands, is above the top of the screen.
  Look({0, 1.4f, -0.5f}, {0, 1.4f, 1});
  OperationText& label =
      *Assets::Template("UI/OperationText")->CopyUnder(*speaker).Get<OperationText>();
  label.SetText("Hello");
  Frames(2);

  const Rect plate = PlateOnScreen(*label.Get<Canvas>());
  EXPECT_GT(plate.min.x, 0);
  EXPECT_LT(plate.max.x, 1);
  EXPECT_GT(plate.min.y, 0);
  EXPECT_LT(plate.max.y, BandBottom());
  // A point of the plate above the words, where the head is behind it.
  const Vec2 point{0.5f, plate.max.y - plate.Size().y * 0.06f};
  label.Owner().SetActive(false);
  ASSERT_EQ(ColorAt(point), kSkin);
  label.SetText("Hello");
  EXPECT_GT(ColorAt(point).g, 0.8f) << "the head hides the label";
  Shot("close_under_speaker");
}

TEST_F(Labels, ARisingNumberAtTheEdgeOfTheScreenComesWhollyIntoViewButNotOneForSomebodyUnseen) {
  struct Case {
    float aside;  // metres to the left of the line of sight, two metres ahead
    bool inView;
  };
  for (const Case& each : {Case{1.7f, true}, Case{3.5f, false}}) {
    SCOPED_TRACE(each.aside);
    Look({0, 1, -2}, {0, 1, 0});
    speaker->SetPosition({-each.aside, 0, 0});
    UpMoveText::SpawnAt(speaker->Position()).msg = {"+Like 10"};
    Frames(2);
    const Ref<DamageUI> number = Object::FindComponent<DamageUI>();
    ASSERT_TRUE(number);
    const Rect plate = PlateOnScreen(*number->Get<Canvas>());
    if (each.inView) {
      EXPECT_GT(plate.min.x, 0);
      EXPECT_LT(plate.max.x, 1);
    } else {
      EXPECT_LT(plate.max.x, 0);
    }
    Destroy(number->Owner());
    Frames();
  }
}

}  // namespace
