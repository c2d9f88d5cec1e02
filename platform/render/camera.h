#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/object.h"

class RenderTarget;
struct CommandList;
struct Material;
struct View;

/// Draws the world as seen along its object's forward axis. Screen points are window pixels from
/// the bottom left corner, whatever the camera draws into; viewport points run from 0 to 1.
class Camera : public Component {
 public:
  enum class Clear { kSky, kColor, kNothing };

  float fieldOfView = 60;  // degrees from bottom to top
  float nearClip = 0.1f;
  float farClip = 60;  // things fade into the sky just before it
  int order = 0;       // a higher one is drawn later; among equals, the newer one
  LayerMask cullingMask = LayerMask::All();
  Ref<Object> hidden;  // nothing on or below it is drawn
  Clear clear = Clear::kSky;
  Color background = Color::Hex(0xDDE8F4);  // for Clear::kColor
  bool multisampled = true;                 // where the device is fast enough
  bool depthTexture = false;                // its filters can read each pixel's distance
  std::shared_ptr<RenderTarget> target;     // null: the screen
  std::vector<std::shared_ptr<CommandList>> afterEverything;

  /// The first running camera whose object is tagged "MainCamera", if there is one.
  static Ref<Camera> Main();
  /// The running cameras, in the order in which they are drawn.
  static std::span<Camera* const> All();

  /// Width over height.
  float Aspect() const;
  /// It starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;
  Ray ViewportPointToRay(Vec2 point) const;
  /// In these, z is the distance ahead of the camera.
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;

  /// From where it is drawn, which lags a little if it moves in physics steps.
  View CurrentView() const;
  /// Draws into its target at once.
  void Render();

  void OnEnabled() override;
  void OnDisabled() override;
};

/// A component that takes part in the pictures of the camera on its object while it is enabled.
class CameraEffect : public Component {
 public:
  virtual void OnBeforeRender() {}
  /// The finished picture is copied through this material, if there is one.
  virtual const Material* Filter() const { return nullptr; }
};

/// Calls `visit(effect)`, guarded, for each running effect of the camera.
template <class Visit>
void ForEachEffect(const Camera& camera, Visit&& visit) {
  const auto& components = camera.Owner().Components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (!component.Running() || !IsA<CameraEffect>(component)) continue;
    Guarded(&component, [&] { visit(static_cast<CameraEffect&>(component)); });
  }
}
