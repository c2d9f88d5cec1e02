#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

struct Texture;

/// How a material turns into pixels. The names in quotes are the properties that it reads.
enum class Shader {
  kScenery,      // two tones of light; vertices with glow shine while "_EMISSION" is on
  kToon,         // people, evenly lit
  kToonOutline,  // the same with "_Outline" and "_OutlineColor"
  kToonRamp,     // also shaded, by "_RampThreshold" and "_RampSmoothing"
  kUnlit,        // times "_TintColor"
  kWater,        // ripples and glints that move by themselves
  kSky,          // see Lighting::sky
  kDepthFog,     // a camera filter: "_FogColor", "_DepthStart", "_DepthDistance"
  kWaver,        // a camera filter: "_PixelOffset", "_NoiseScale", "_NoiseFrequency", "_NoiseSpeed"
  kCaustics,     // for a Projector, with the globals "_MyProjector" and "_CausticFrameVar"
};

/// The three shaders for people, and only those, have "Toon" in their name.
std::string_view ShaderName(Shader shader);

enum class Blend {
  kOpaque,
  kCutout,  // not drawn where the alpha is below a half
  kAlpha,
  kAdditive,
};

/// Values that shaders read by name.
class ShaderProperties {
 public:
  void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
  void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
  void SetVector(std::string_view name, Vec4 value);
  void SetMatrix(std::string_view name, const Mat4& value);
  float GetFloat(std::string_view name, float unset = 0) const;
  Color GetColor(std::string_view name, Color unset = {}) const;
  Vec4 GetVector(std::string_view name, Vec4 unset = {}) const;
  Mat4 GetMatrix(std::string_view name) const;

  void SetKeyword(std::string_view name, bool on) { SetFloat(name, on ? 1 : 0); }
  bool HasKeyword(std::string_view name) const { return GetFloat(name) != 0; }

  /// Those that belong to no material.
  static ShaderProperties& Global();

 private:
  struct Property {
    std::string name;
    Mat4 value;  // anything smaller is its first column
  };
  const Property* Find(std::string_view name) const;

  std::vector<Property> properties_;
};

/// A surface shows its vertex colour times the texture times the main colour.
struct Material : ShaderProperties {
  static std::shared_ptr<Material> Make(Shader shader, Color color = {},
                                        std::shared_ptr<Texture> texture = nullptr,
                                        Blend blend = Blend::kOpaque);

  Shader shader = Shader::kScenery;
  Color color;
  std::shared_ptr<Texture> texture;
  Vec2 textureOffset;  // of the part that is shown, from the texture's bottom left corner
  Vec2 textureScale{1};
  /// Only an opaque material gets an outline.
  Blend blend = Blend::kOpaque;
  bool twoSided = false;
  /// Lies flat on another surface and wins against it: road paint, splats, eyes.
  bool decal = false;
};
