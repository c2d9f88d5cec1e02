/*
 * Checks what counts as seen without taking a picture, and then the tools that work on renderers,
 * meshes and particles. The sight tests move a cube or the camera, run frames so that visibility
 * is worked out anew, and read Visible or the marks that SightLog collects. The remaining tests
 * need only a Stage, and compare materials, bounds and particle counts directly.
 */
#include <gtest/gtest.h>

#include "content/modelling/primitives.h"
#include "platform/render/interior.h"
#include "platform/render/mesh_tools.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "tests/support/studio.h"

namespace {

MeshRenderer& AddCube(Vec3 position) {
  Object& object = Object::Create("Cube");
  object.SetPosition(position);
  return object.Add<MeshRenderer>(shape::Box(Vec3(1), Color()).ToMesh(),
                                  Material::Make(Shader::kScenery));
}

// Keeps the sight hooks in the order they came, one mark per call, so a repeated or missing
// announcement changes the string.
struct SightLog : Component {
  std::string heard;

  void OnBecameVisible() override { heard += '+'; }
  void OnBecameInvisible() override { heard += '-'; }
};

TEST(Seeing, ChangesOfSightAreAnnouncedOnceThoughNothingIsDrawn) {
  Studio studio;
  studio.Look({}, kForward);
  Object& cube = AddCube({0, 0, 10}).Owner();
  const auto& log = cube.Add<SightLog>();
  // The expected strings grow from move to move because the log is not cleared. The cube is ahead,
  // behind the camera, ahead again, and finally too far off: sight ends somewhere between 50 and
  // 70. Three frames per move would expose a hook that fires every frame.
  const std::pair<Vec3, const char*> moves[] = {
      {{0, 0, 10}, "+"}, {{0, 0, -10}, "+-"}, {{3, 0, 50}, "+-+"}, {{0, 0, 70}, "+-+-"}};
  for (const auto& [position, heard] : moves) {
    cube.SetPosition(position);
    studio.Frames(3);
    EXPECT_EQ(log.heard, heard);
  }
}

TEST(Seeing, WhatIsInARoomIsSeenOnlyFromInsideOrCloseBy) {
  Studio studio;
  auto& room = Object::Create("Room").Add<Interior>(Vec3(0, 0, 30), Vec3(8));
  room.outlook = 10;
  const Renderer& inside = AddCube({0, 0, 32});
  const Renderer& beyond = AddCube({0, 0, 50});
  // From z = 0 the room is too far off for its contents to show. From 20 both cubes are seen, and
  // from 27 the viewer counts as inside, which hides the cube beyond.
  const std::tuple<float, bool, bool> cases[] = {
      {0, false, true}, {20, true, true}, {27, true, false}};
  for (const auto& [z, seesInside, seesBeyond] : cases) {
    studio.Look({0, 0, z}, {0, 0, 60});
    studio.Frames();
    EXPECT_EQ(inside.Visible(), seesInside) << z;
    EXPECT_EQ(beyond.Visible(), seesBeyond) << z;
  }

  // A renderer is not tied to the room it started in: once moved out, it is seen from the same
  // distance that hid it before.
  inside.Owner().SetPosition({0, 0, 20});
  studio.Look({}, kForward);
  studio.Frames();
  EXPECT_TRUE(inside.Visible());
}

TEST(Seeing, ARayThroughAScreenPointMeetsWhatIsShownThere) {
  Studio studio;
  studio.Look({1, 2, 3}, {5, 1, 9});
  // The point is given in the camera's own space, 2 to the right and 1 up, so it has to land right
  // of and above the middle of the screen.
  const Vec3 point = studio.camera->Owner().PointToWorld({2, 1, 7});
  const Vec3 shown = studio.camera->WorldToScreen(point);
  EXPECT_GT(shown.x, Screen::Width() / 2);
  EXPECT_GT(shown.y, Screen::Height() / 2);
  const Ray ray = studio.camera->ScreenPointToRay(shown);
  // The distance is measured from the ray's own origin, so the check holds wherever along the line
  // of sight the ray begins.
  EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-3f);
}

TEST(Renderer, TintingTouchesNeitherTheSharedMaterialNorACopy) {
  Stage stage;
  Renderer& original = AddCube({});
  const std::shared_ptr<Material> shared = original.SharedMaterial();
  original.Tint(Color::Hex(0xFF0000));
  // Copied between the two tints, so the copy has to keep the red while the original turns blue.
  const Ref<Renderer> copy = original.Owner().Copy().Get<Renderer>();
  original.Tint(Color::Hex(0x0000FF));
  EXPECT_EQ(shared->color, Color());
  EXPECT_EQ(copy->SharedMaterial()->color, Color::Hex(0xFF0000));
}

TEST(MeshTools, FarVersionsAndMergesKeepTheShape) {
  Stage stage;
  const std::shared_ptr<Mesh> ball = shape::Sphere(1, Color(), 32).ToMesh();
  const std::shared_ptr<Mesh> far = Simplified(*ball, 300);
  // The target of 300 is approximate: up to half as many again is accepted.
  EXPECT_LE(far->TriangleCount(), 450u);
  EXPECT_LT(far->vertices.size(), ball->vertices.size());
  EXPECT_NEAR(far->MeasureBounds().Size().x, 2, 0.15f);

  Object& block = Object::Create("Block");
  const std::shared_ptr<Material> plaster = Material::Make(Shader::kScenery);
  // Balls of radius 1 at -3 and 3 reach from -4 to 4, hence the merged width of 8. They share one
  // material, and a single renderer has to remain in place of the two.
  for (const float x : {-3, 3}) block.AddChild("Ball", {x, 0, 0}).Add<MeshRenderer>(ball, plaster);
  MergeRenderers(block);
  ASSERT_EQ(Renderer::All().size(), 1u);
  const Mesh& merged = *block.Child("Merged")->Get<MeshRenderer>()->SharedMesh();
  EXPECT_NEAR(merged.MeasureBounds().Size().x, 8, 0.01f);
}

TEST(Particles, ABurstStopsWithItsLastParticleAndReplaysWhereItIsShownAgain) {
  Stage stage;
  Object& effect = Object::Create("Puff");
  const auto& puff = effect.Add<ParticleSystem>(
      ParticleSettings{.duration = 0.1f, .burst = 9, .lifetime = {0.5f}});
  // At 0.3 s emission is over, but the particles live for 0.5 s, so the system is still running;
  // by 0.6 s the last one is gone.
  stage.Wait(0.3f);
  EXPECT_EQ(puff.ParticleCount(), 9);
  EXPECT_FALSE(puff.Stopped());
  stage.Wait(0.3f);
  EXPECT_TRUE(puff.Stopped());

  effect.SetActive(false);
  effect.SetActive(true);
  // Moved after the restart but before the next frame: the new burst has to appear here, not where
  // the effect was switched on.
  effect.SetPosition({50, 0, 0});
  EXPECT_FALSE(puff.Stopped());
  stage.Frames();
  EXPECT_NEAR(puff.Extent().center.x, 50, 0.5f);
}

}  // namespace
