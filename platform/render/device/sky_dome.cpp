#include "platform/render/device/sky_dome.h"

#include "platform/render/device/atmosphere.h"
#include "platform/render/device/device_mesh.h"
#include "platform/render/device/device_texture.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/view.h"

namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
uniform mat4 domeToClip;
uniform mat4 domeTurn;
uniform vec3 horizon, zenith;
out vec3 gradient;
out vec3 toward;
out vec2 imageAt;
void main() {
  gl_Position = domeToClip * vec4(position, 1);
  float low = 1. - max(position.y, 0.);
  gradient = mix(zenith, horizon, low * low * low);
  toward = (domeTurn * vec4(position, 0)).xyz;
  imageAt = uv;
})";

// Below the horizon lies the rest of the land, too far to be drawn: fields, roofs and roads laid
// out on the ground in the haze, so that from high up the distance reads as country, not as fog.
constexpr const char* kFragment = R"(
uniform sampler2D image;
uniform vec4 paintTint;
uniform vec3 horizon, ground;
uniform vec3 eyeAt;  // x and z, then the height above the ground
in vec3 gradient;
in vec3 toward;
in vec2 imageAt;
out vec4 pixel;

float Pick(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453); }

vec3 Land(vec3 down) {
  float reach = eyeAt.z / max(-down.y, .002);
  vec2 at = eyeAt.xy + down.xz * reach;
  // Blocks of two lots each, in rows that are shifted against each other, with streets between.
  float row = floor(at.y / 15.);
  vec2 along = vec2(at.x / 19. + row * .47, at.y / 15.);
  vec2 block = floor(along), inside = fract(along);
  float lot = step(.35 + .3 * Pick(block + 7.), inside.x);
  float pick = Pick(block * 2. + lot);
  vec3 tone = pick < .32 ? vec3(.9, 1.05, .84)
            : pick < .5 ? vec3(1.1, .92, .86)
            : pick < .66 ? vec3(.88, .94, 1.08)
            : pick < .82 ? vec3(1.05, 1.03, .97) : vec3(.97, 1.02, .93);
  float street = max(step(inside.x, .07), step(inside.y, .09));
  tone = mix(tone, vec3(1.08, 1.06, 1.1), street);
  // Blocks far off melt together, so that they neither shimmer nor stand out.
  tone = mix(vec3(1), tone, exp(-reach / 420.));
  float haze = .42 + .58 * (1. - exp(-reach / 300.));
  return mix(ground * tone, horizon, haze);
}

void main() {
  vec3 down = normalize(toward);
  vec3 behind = gradient;
  float under = smoothstep(-.005, -.09, down.y);
  if (down.y < 0.) behind = mix(gradient, Land(down), smoothstep(0., -.025, down.y));
  vec4 paint = texture(image, vec2(imageAt.x, clamp(imageAt.y, .002, .998))) * paintTint;
  // The painting's foot is haze, which would hide the land beneath the hills.
  paint *= 1. - under;
  pixel = vec4(behind * (1. - paint.a) + paint.rgb, 1);
})";

Mesh MakeDome() {
  constexpr uint32_t kSides = 32;
  constexpr float kElevations[] = {-90, -40, -5, 0, 5, 11, 18, 26, 35, 46, 60, 75, 90};
  Mesh dome;
  for (const float elevation : kElevations) {
    const auto ring = static_cast<uint32_t>(dome.vertices.size());
    const float v = (Lighting::kSkyTop - elevation) / (Lighting::kSkyTop - Lighting::kSkyBottom);
    for (uint32_t side = 0; side <= kSides; ++side) {
      const float u = static_cast<float>(side) / kSides;
      dome.vertices.push_back({.position = Euler(-elevation, u * 360, 0) * kForward, .uv = {u, v}});
      if (ring == 0 || side == 0) continue;
      const uint32_t here = ring + side;
      const uint32_t below = here - kSides - 1;
      dome.indices.insert(dome.indices.end(), {here - 1, here, below, here - 1, below, below - 1});
    }
  }
  return dome;
}

}  // namespace

SkyDome::SkyDome() : dome_(MakeDome()), program_(kVertex, kFragment) {}

void SkyDome::Draw(const View& view, const Atmosphere& atmosphere) {
  const Material& sky = *atmosphere.sky;
  const Mat4 placed = Compose(view.position, Euler(0, sky.GetFloat("_Rotation"), 0),
                              Vec3(view.farClip * kDissolveFrom));
  program_.Use();
  program_.Set("domeToClip", view.worldToClip * placed);
  program_.Set("domeTurn", Compose({}, Euler(0, sky.GetFloat("_Rotation"), 0), Vec3(1)));
  program_.Set("eyeAt", Vec3(view.position.x, view.position.z, std::max(view.position.y, 1.5f)));
  program_.Set("ground", atmosphere.ground);
  program_.Set("horizon", atmosphere.horizon);
  program_.Set("zenith", atmosphere.zenith);
  program_.Set("paintTint", sky.texture ? Vec4(atmosphere.skyTint, 1) : Vec4());
  if (sky.texture) DeviceTexture::TakeOver(*sky.texture);
  DeviceTexture::Bind(sky.texture.get());

  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_DST_ALPHA);
  DeviceMesh::Of(dome_).Bind();
  DrawTriangles(0, dome_.indices.size());
}
