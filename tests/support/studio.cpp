/*
 * Renders objects and saves the pictures as PNG files. In a Studio, Look or Portray aims the
 * camera, then Shot saves one picture, or AddToSheet gathers cells until SaveSheet joins them.
 * PictureFrom does the same for a running game through a temporary camera. Screen size and overlay
 * are shared state, so whoever changes them for a picture puts them back.
 */
#include "tests/support/studio.h"

#include <gtest/gtest.h>

#include "content/sky/skies.h"
#include "platform/physics/collider.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/quads.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/system/system.h"

namespace {

/// Of what stands at rest under the object.
Bounds MeasureDrawn(Object& subject) {
  Bounds bounds;
  const auto include = [&]<class T>(const std::vector<Ref<T>>& renderers) {
    for (const Ref<T>& renderer : renderers) {
      if (!renderer->Enabled() || !renderer->SharedMesh()) continue;
      // Skinned meshes are measured by their stored vertices, so a pose does not change the
      // bounds.
      for (const Vertex& vertex : renderer->SharedMesh()->vertices) {
        bounds.Include(renderer->Owner().PointToWorld(vertex.position));
      }
    }
  };
  include(subject.GetAllInChildren<MeshRenderer>());
  include(subject.GetAllInChildren<SkinnedRenderer>());
  // With nothing to draw, the bounds shrink to the object's position, which still gives Portray a
  // centre.
  if (bounds.Empty()) bounds.Include(subject.Position());
  return bounds;
}

// Copies row by row. The cell must fit in the sheet at this place; a smaller cell leaves the rest
// of its slot untouched.
void Paste(const Texture& cell, Texture& sheet, int left, int top) {
  for (int y = 0; y < cell.height; ++y) {
    std::copy_n(cell.pixels.begin() + y * cell.width, cell.width,
                sheet.pixels.begin() + (top + y) * sheet.width + left);
  }
}

}  // namespace

void SaveShot(const Texture& picture, std::string_view name) {
  // Null when no test is running, in which case the picture goes to "Bench".
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path folder =
      System::ProgramFolder() / "shots" / (test ? test->test_suite_name() : "Bench");
  EXPECT_TRUE(SavePng(picture, folder / fmt::format("{}.png", name)));
}

void SaveContactSheet(const std::vector<Texture>& cells, std::string_view name, int columns) {
  // A failed ASSERT returns from the function, so the maxima below never see an empty list.
  ASSERT_FALSE(cells.empty());
  const int count = static_cast<int>(cells.size());
  columns = std::min(columns, count);
  const int width = std::ranges::max(cells, {}, &Texture::width).width;
  const int height = std::ranges::max(cells, {}, &Texture::height).height;
  // Slots take the largest width and height among the cells, and the row count rounds up: 7 cells
  // in 3 columns need 3 rows.
  Texture sheet{width * columns, height * ((count + columns - 1) / columns)};
  sheet.pixels.resize(sheet.width * sheet.height);
  for (int i = 0; i < count; ++i) Paste(cells[i], sheet, i % columns * width, i / columns * height);
  SaveShot(sheet, name);
}

Texture PictureFrom(Vec3 from, Vec3 at, glm::ivec2 size, float fieldOfView) {
  Object& tripod = Object::Create("Tripod");
  tripod.SetPose(from, LookRotation(at - from));
  auto& camera = tripod.Add<Camera>();
  camera.order = 1;
  camera.fieldOfView = fieldOfView;

  const glm::ivec2 usual = Screen::Size();
  // Without its painter the overlay stays out of the picture; it is restored below.
  const auto overlay = std::exchange(Graphics::paintOverlay, nullptr);
  Screen::Resize(size.x, size.y);
  Texture picture = Graphics::Snapshot();
  Screen::Resize(usual.x, usual.y);
  Graphics::paintOverlay = overlay;

  // Switched off first, so the camera is out of use whenever the destruction itself takes place.
  tripod.SetActive(false);
  Destroy(tripod);
  return picture;
}

Studio::Studio() {
  Build([&] {
    sun = Object::Create("Studio Sun");
    sun->SetEulerAngles({50, -145, 0});
    sun->Add<Light>().color = Color::Grey(0.95f);

    Object& eye = Object::Create("Studio Camera");
    eye.SetTag("MainCamera");
    camera = eye.Add<Camera>();
  });
  // Lighting is shared by everything drawn, and Night overwrites these two values.
  Lighting::sky = SkyOf(SkyKind::kMorning);
  Lighting::nightfall = 0;
  Look({0, 1.5f, 4}, {0, 1, 0});
}

void Studio::Look(Vec3 from, Vec3 at, float fieldOfView) {
  camera->Owner().SetPose(from, LookRotation(at - from));
  camera->fieldOfView = fieldOfView;
}

void Studio::Portray(Object& subject, float yaw, float pitch) {
  constexpr float kFieldOfView = 28;
  const Bounds bounds = MeasureDrawn(subject);
  const Vec3 size = bounds.Size();
  // The flat diagonal stands in for the width, so the subject fits from any yaw. A figure 1.7 high
  // on a 0.6 by 0.4 footprint is ruled by its height: 1.7 * 1.12 is about 1.9 across, seen from
  // about 3.8 away. The 0.05 keeps the distance above zero for a single point.
  const float across = std::max({size.y, Length(Flat(size)) * 1.1f, 0.05f}) * 1.12f;
  const float distance = across / 2 / std::tan(Radians(kFieldOfView) / 2);
  // Yaw counts from the subject's own front, whichever way it faces in the world.
  const Vec3 towardsCamera = subject.Rotation() * Euler(-pitch, yaw, 0) * kForward;
  Look(bounds.Center() + towardsCamera * distance, bounds.Center(), kFieldOfView);
  // Only ever raised, so a large subject is not cut off at the back.
  camera->farClip = std::max(camera->farClip, distance * 4);
}

void Studio::AddGround() {
  constexpr float kHalfWidth = 200;
  auto floor = std::make_shared<Mesh>();
  AddQuad(floor->vertices, {}, kRight * kHalfWidth, kForward * kHalfWidth, Color::Hex(0xCFD3CB));
  floor->indices = {0, 1, 2, 0, 2, 3};
  Build([&] {
    Object& ground = Object::Create("Studio Ground");
    ground.Add<MeshRenderer>(floor, Material::Make(Shader::kScenery));
    // One thick and centred at -0.5, so its top lies level with the drawn floor at 0.
    ground.Add<BoxCollider>(Vec3(2 * kHalfWidth, 1, 2 * kHalfWidth), Vec3(0, -0.5f, 0));
  });
}

void Studio::Night() {
  sun->SetEulerAngles({60, -30, 130});
  sun->Get<Light>()->color = Color::Grey(95 / 255.0f);
  Lighting::ambientIntensity = 0.2f;
  Lighting::nightfall = 1;
  Lighting::sky = SkyOf(SkyKind::kNight);
}

void Studio::Shot(std::string_view name) {
  Frames(2);  // the first tells who is seen, and the second poses them
  SaveShot(Graphics::Snapshot(), name);
}

void Studio::AddToSheet(int width, int height) {
  const glm::ivec2 usual = Screen::Size();
  Screen::Resize(width, height);
  // The frame runs after the resize, so the game has seen the new size before the snapshot.
  Frames();
  cells_.push_back(Graphics::Snapshot());
  Screen::Resize(usual.x, usual.y);
}

void Studio::SaveSheet(std::string_view name, int columns) {
  // Empties the list before saving, so the next sheet starts fresh even if this one cannot be
  // written.
  SaveContactSheet(std::exchange(cells_, {}), name, columns);
}
