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
uniform vec3 horizon, zenith;
out vec3 gradient;
out vec2 imageAt;
void main() {
  gl_Position = domeToClip * vec4(position, 1);
  float low = 1. - max(position.y, 0.);
  gradient = mix(zenith, horizon, low * low * low);
  imageAt = uv;
})";

constexpr const char* kFragment = R"(
uniform sampler2D image;
uniform vec4 paintTint;
in vec3 gradient;
in vec2 imageAt;
out vec4 pixel;
void main() {
  vec4 paint = texture(image, vec2(imageAt.x, clamp(imageAt.y, .002, .998))) * paintTint;
  pixel = vec4(gradient * (1. - paint.a) + paint.rgb, 1);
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
