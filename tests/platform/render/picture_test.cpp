/*
 * Renders small scenes and checks single pixels, so that haze, culling, skinning, shadows, night
 * light and depth order are judged by what shows. Each test places objects, aims the camera that
 * the fixture gets from Studio, and asks ColorAt for the colour at a world point. ColorAt takes a
 * new snapshot on each call, so a reference colour has to be read before the scene is changed.
 */
#include <gtest/gtest.h>

#include "content/modelling/primitives.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/quad_list.h"
#include "platform/render/renderer.h"
#include "tests/support/studio.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

/// A small screen, and a camera at the origin that looks north.
class Picture : public testing::Test, public Studio {
 protected:
  Picture() {
    Screen::Resize(320, 180);
    Look({}, kForward);
  }

  static MeshRenderer& Show(const Shape& shape, Shader shader = Shader::kUnlit) {
    return Object::Create("Thing").Add<MeshRenderer>(shape.ToMesh(), Material::Make(shader));
  }

  Color ColorAt(Vec3 point) {
    const Texture picture = Graphics::Snapshot();
    const glm::ivec2 pixel = camera->WorldToScreen(point);
    // Screen heights count up from the bottom while rows are stored from the top, so in a picture
    // 180 high y = 0 reads row 179. The point has to project inside the picture: an x past the
    // side would read a neighbouring row, and an index past the array makes at() throw.
    return picture.pixels.at((picture.height - 1 - pixel.y) * picture.width + pixel.x).Unpacked();
  }
};

TEST_F(Picture, ThingsDissolveIntoTheSkyBeforeTheFarClip) {
  const Color sky = ColorAt({0, 1, 10});
  Object& wall = Show(shape::Box({40, 40, 0.1f}, kRed)).Owner();
  // The sight line through (0, 1, 10) climbs 1 in 10, so it meets the wall at a height of about 4
  // here and 5.9 at z = 59, both well within its half height of 20.
  wall.SetPosition({0, 0, 40});
  EXPECT_LT(ColorAt({0, 1, 10}).b, 0.4f);
  wall.SetPosition({0, 0, 59});
  EXPECT_NEAR(ColorAt({0, 1, 10}).b, sky.b, 0.02f);
}

TEST_F(Picture, FromHighUpTheLandGoesOnBeyondTheFarClipInsteadOfHaze) {
  Look({0, 40, 0}, {0, 40, 100});
  // This line of sight falls by 1 in 100 and would need 4000 units to reach height 0, so it stands
  // for the horizon.
  const Color horizon = ColorAt({0, 39, 100});
  Look({0, 40, 0}, {0, 0, 40});
  const Color land = ColorAt({0, 0, 40});
  EXPECT_LT(land.b, horizon.b - 0.06f);
  EXPECT_GT(land.g, land.b);
}

TEST_F(Picture, ALargeMeshLosesMostOfItsTrianglesAndNoneThatShow) {
  Shape town;
  // 61 by 62 boxes surround the camera on all sides, so a large share of this single mesh lies
  // outside the view.
  for (int x = -60; x <= 60; x += 2) {
    for (int z = -61; z <= 61; z += 2) town += shape::Box(Vec3(1), kRed).At({x, -2, z});
  }
  const size_t whole = Show(town).SharedMesh()->TriangleCount();
  // The points lie on a front face and on the inner side faces of the boxes at x = 4 and x = -4.
  for (const Vec3 face : {Vec3(0, -2.2f, 4.5f), Vec3(3.5f, -1.8f, 7), Vec3(-3.5f, -1.8f, 7)}) {
    EXPECT_EQ(ColorAt(face), kRed);
  }
  EXPECT_LT(Graphics::LastWork().triangles, whole / 5);
}

TEST_F(Picture, BonesFoundByNameAndBlendShapesMoveAMesh) {
  const std::shared_ptr<Mesh> mesh = shape::Box(Vec3(1), kRed).ToMesh();
  mesh->bones = {{"Arm", Mat4()}};
  mesh->skin.resize(mesh->vertices.size());
  mesh->blendShapes = {{"Lift", std::vector(mesh->vertices.size(), kUp * 4.0f)}};
  Object& figure = Object::Create("Figure");
  figure.AddChild("Body").Add<SkinnedRenderer>(mesh, Material::Make(Shader::kUnlit));
  // The original's arm is behind the camera, so red at (3, 0, 8) proves that the copy follows its
  // own "Arm" and not this one.
  figure.AddChild("Arm", {0, 0, -8});

  Object& copy = figure.Copy();
  copy.Child("Arm")->SetPosition({3, 0, 8});
  EXPECT_EQ(ColorAt({3, 0, 8}), kRed);
  // Weights are percentages: 50 of a lift of 4 raises the box by 2, so it leaves y = 0 and shows
  // at y = 2.
  copy.GetInChildren<SkinnedRenderer>()->SetBlendShapeWeight(0, 50);
  EXPECT_NE(ColorAt({3, 0, 8}), kRed);
  EXPECT_EQ(ColorAt({3, 2, 8}), kRed);
}

TEST_F(Picture, ShadowsAreCoolAndFallOnlyWhileTheyAreOn) {
  AddGround();
  Look({0, 3, -5}, {});
  sun->SetForward(kDown);
  // With the sun straight overhead the box, 2 wide, shades the ground from -1 to 1; the point at x
  // = 3 checked last stays sunlit.
  Show(shape::Box(Vec3(2), kRed).At({0, 12, 0}));
  const Color sunny = ColorAt({});
  Lighting::shadows = true;
  const Color shaded = ColorAt({});
  EXPECT_LT(shaded.r, sunny.r * 0.85f);
  EXPECT_GT(shaded.b, shaded.r);
  EXPECT_NEAR(ColorAt({3, 0, 0}).r, sunny.r, 0.01f);
}

TEST_F(Picture, OnlyGlowingVerticesShineAtNight) {
  Night();
  const Shape pane = shape::Box(Vec3(1), Color());
  // Both panes share one mesh and one material, so a difference between them can only come from
  // their vertices.
  Renderer& house = Show(pane.At({-1, 0, 5}) + pane.Glowing().At({1, 0, 5}), Shader::kScenery);
  EXPECT_LT(ColorAt({1, 0, 5}).r, 0.5f);
  house.SharedMaterial()->SetKeyword("_EMISSION", true);
  EXPECT_GT(ColorAt({1, 0, 5}).r, 0.95f);
  EXPECT_NEAR(ColorAt({-1, 0, 5}).g, 0.45f, 0.15f);  // dim, yet readable
}

TEST_F(Picture, NightDimsTheGroundAndPeopleButALampLightsAPoolBelowIt) {
  AddGround();
  Look({0, 1.7f, -6}, {0, 0, 6});
  const Vec3 belowLamp{0, 0, 6}, awayFromLamp{5, 0, 2};
  Show(shape::Box(Vec3(0.5f), Color::Grey(0.8f)).At({-1.5f, 0.25f, 2}), Shader::kToon);
  const Vec3 person{-1.5f, 0.3f, 1.75f};
  const Color ground = ColorAt(awayFromLamp), skin = ColorAt(person);

  Night();
  Object& lamp = Object::Create("Lamp");
  lamp.SetPosition({0, 3.6f, 6});
  lamp.Add<Light>(Light::Kind::kPoint).color = Color::Hex(0xFFE2A8);
  const Color dark = ColorAt(awayFromLamp), pool = ColorAt(belowLamp);
  EXPECT_LT(dark.g, ground.g * 0.45f);
  EXPECT_GT(dark.b, dark.r);  // moonlit, not merely dimmed
  EXPECT_LT(ColorAt(person).g, skin.g * 0.6f);
  EXPECT_GT(pool.g, dark.g * 2);
  EXPECT_GT(pool.r, pool.b);
}

TEST_F(Picture, AWallHidesALabelInTheWorld) {
  // The wall covers x from -2 to 0 at z = 4. The line to (-1, 0, 6) crosses that depth at x =
  // -0.67 and is blocked, while the line to (1, 0, 6) passes at 0.67.
  Show(shape::Box({2, 4, 0.1f}, kRed).At({-1, 0, 4}));
  Graphics::paintOverlay = [](QuadList& list) {
    list.SetSpace(QuadList::Space::kWorld);
    list.Add(nullptr, {{{{-2, -1, 6}, {}, kGreen},
                        {{2, -1, 6}, {}, kGreen},
                        {{2, 1, 6}, {}, kGreen},
                        {{-2, 1, 6}, {}, kGreen}}});
  };
  EXPECT_EQ(ColorAt({-1, 0, 6}), kRed);
  EXPECT_EQ(ColorAt({1, 0, 6}), kGreen);
}

}  // namespace
