/*
 * Keeps a depth texture that is drawn from the sun. For each picture Aim places it, BindForDrawing
 * clears it for the casters, and BindForReading hands it to the surface shaders, which find their
 * texel through Lookup.
 */
#include "platform/render/device/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/device/context.h"
#include "platform/render/device/program.h"

namespace {

constexpr float kHalfWidth = 20;  // metres
constexpr float kAhead = 13;      // from the camera to the map's middle
constexpr float kHalfDepth = 50;
constexpr float kFarAway = 1e4f;
constexpr float kSmallestCaster = 0.3f;

}  // namespace

ShadowMap::ShadowMap() : size_(Context::IsSoftware() ? 1024 : 2048) {
  Allocate(depths_, GL_DEPTH_COMPONENT16, glm::ivec2(size_), GL_LINEAR);
  // Sampling now compares depths and, with linear filtering, can return a share between lit and
  // shaded.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  BindTexture(0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths_, 0);
}

Onlooker ShadowMap::Aim(const View& view, Vec3 toSun) const {
  const Quat worldToSun = Inverse(LookRotation(-toSun));
  const Vec3 middle = view.position + view.forward * kAhead;
  // Moving by whole texels keeps the shadows' edges from crawling.
  const float texel = 2 * kHalfWidth / static_cast<float>(size_);
  // A map of 2048 texels over 40 m has steps of about 0.02 m.
  const Vec3 at = glm::round(worldToSun * middle / texel) * texel;
  const Mat4 projection = glm::ortho(at.x - kHalfWidth, at.x + kHalfWidth, at.y - kHalfWidth,
                                     at.y + kHalfWidth, at.z - kHalfDepth, at.z + kHalfDepth);
  // The distant position makes directions to the sun nearly parallel, and 0.3 / 10000 per metre
  // comes to about 0.3 m at the ground.
  return {.worldToClip = projection * glm::mat4_cast(worldToSun),
          .position = middle + toSun * kFarAway,
          .smallest = kSmallestCaster / kFarAway,
          .hasReach = false};
}

void ShadowMap::BindForDrawing() const {
  // A texture must not be readable while it is being drawn into.
  BindTexture(Program::kShadowUnit, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindForReading() const { BindTexture(Program::kShadowUnit, depths_); }

Mat4 ShadowMap::Lookup(const Onlooker& sun) {
  return Compose(Vec3(0.5f), {}, Vec3(0.5f)) * sun.worldToClip;
}
