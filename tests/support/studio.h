#pragma once

#include <string_view>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "tests/support/stage.h"

/// Writes build/shots/<running test's suite>/<name>.png.
void SaveShot(const Texture& picture, std::string_view name);

/// The same of several pictures in rows.
void SaveContactSheet(const std::vector<Texture>& cells, std::string_view name, int columns);
/// The running game through a camera of its own, without the HUD.
Texture PictureFrom(Vec3 from, Vec3 at, glm::ivec2 size, float fieldOfView = 35);

/// A stage with a sun and a camera, for looking at what content builds.
///
///     Studio studio;
///     studio.Build([] { BuildRamenBar(...); });
///     studio.Look({6, 2, -9}, {0, 1.5f, 0});
///     studio.Shot("ramen_bar");
///
///     for (float yaw : {0, 90, 180}) {
///       studio.Portray(person, yaw);
///       studio.AddToSheet();
///     }
///     studio.SaveSheet("person");
class Studio : public Stage {
 public:
  Studio();

  void Look(Vec3 from, Vec3 at, float fieldOfView = 60);
  /// Fills the picture with all that is drawn under `subject`. Yaw 0 sees its front, 90 its right.
  void Portray(Object& subject, float yaw = 0, float pitch = 8);
  /// A plain floor at height 0.
  void AddGround();
  /// The light of the game's night. Switching "_EMISSION" on is up to the caller.
  void Night();

  /// Runs a frame and saves it at full resolution.
  void Shot(std::string_view name);
  /// Runs a frame and keeps it as the next cell of the contact sheet.
  void AddToSheet(int width = 256, int height = 384);
  /// Saves the cells so far, and starts a new sheet.
  void SaveSheet(std::string_view name, int columns = 6);

  Ref<Camera> camera;
  Ref<Object> sun;

 private:
  std::vector<Texture> cells_;
};
