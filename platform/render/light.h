#pragma once

#include <memory>
#include <span>

#include "platform/core/color.h"
#include "platform/scene/object.h"

struct Material;

/// The newest running sun lights the world along its object's forward axis. Of the lamps, the few
/// nearest to the camera shine; they cast no shadows.
class Light : public Component {
 public:
  enum class Kind { kSun, kPoint, kSpot };

  explicit Light(Kind kind = Kind::kSun) : kind(kind) {}

  Kind kind;
  Color color;
  float intensity = 1;
  float range = 8;       // metres
  float spotAngle = 60;  // degrees from edge to edge

  static std::span<Light* const> All();

  void OnEnabled() override;
  void OnDisabled() override;
};

/// Adds its material's light to the surfaces in front of its object.
class Projector : public Component {
 public:
  std::shared_ptr<Material> material;
  bool orthographic = false;
  float fieldOfView = 60;
  float aspectRatio = 1;
  float nearClip = 0.1f;
  float farClip = 50;

  /// From its own space to clip space.
  Mat4 Perspective() const;

  static std::span<Projector* const> All();

  void OnEnabled() override;
  void OnDisabled() override;
};

/// The light and air of the whole world.
struct Lighting {
  static inline float ambientIntensity = 1;
  static inline bool fog = false;
  static inline float fogDensity = 0.02f;  // per metre
  static inline bool shadows = false;      // hard ones from the sun, in place of blobs

  /// A gradient from "_HorizonColor" to "_ZenithColor" behind the material's texture, a panorama
  /// from kSkyBottom to kSkyTop. "_Rotation" turns it, in degrees, and "_Tint" multiplies it, mid
  /// grey changing nothing. It also colours the light: shade has "_AmbientColor", and the sun adds
  /// "_SunColor". Null is a clear day.
  static inline std::shared_ptr<Material> sky;
  static constexpr float kSkyBottom = -5;  // degrees above the horizon
  static constexpr float kSkyTop = 75;

  /// From 0 to 1: lightning, which brightens the sky and everything outdoors.
  static inline float flash = 0;
  /// From 0 by day to 1 at night: how far the outdoors is graded cool and dark, so that lamps and
  /// lit windows are what stands out.
  static inline float nightfall = 0;
};
