#pragma once

#include <unordered_map>

#include "platform/render/device/atmosphere.h"
#include "platform/render/device/draw_queue.h"
#include "platform/render/device/program.h"
#include "platform/render/device/shadow_map.h"
#include "platform/render/device/sky_dome.h"

class Camera;
class Framebuffer;

/// Draws the world as one camera sees it: shadows, opaque things, outlines, sky, blended things.
class ScenePass {
 public:
  void Render(const Camera& camera, const View& view, Framebuffer& target);
  /// Has the device take in the whole world and compile what it needs for it, by day and by night,
  /// so that nothing stutters at first sight. It spoils the target's picture.
  void Rehearse(const Camera& camera, const View& view, Framebuffer& target);

 private:
  struct Variant {
    std::unique_ptr<Program> program;
    int picture = 0;  // that its shared uniforms were last set for
  };

  void Aim(const Camera& camera, const View& view, const Framebuffer& target);
  void DrawPasses(const Camera& camera, Framebuffer& target);
  void DrawShadowMap();
  void Clear(const Camera& camera) const;
  void DrawSurface(const Draw& draw);
  void DrawOutline(const Draw& draw);
  uint32_t FeaturesOf(const Draw& draw) const;
  uint32_t LightFeaturesOf(const Draw& draw) const;
  Program& Begin(const Draw& draw, uint32_t features);
  void SetSharedUniforms(Program& program, uint32_t features) const;
  void SetLight(Program& program, const Draw& draw) const;

  DrawQueue queue_;
  Atmosphere atmosphere_;
  SkyDome sky_;
  std::optional<ShadowMap> shadowMap_;
  std::unordered_map<uint32_t, Variant> variants_;  // by features

  // Of the picture in hand.
  int picture_ = 0;
  View view_;
  Onlooker eye_;
  std::optional<Onlooker> sun_;
  float pixelSize_ = 0;  // metres, one metre ahead
  bool fadesIntoSky_ = false;
  bool multisampled_ = false;
  std::optional<uint32_t> rehearsedLight_;  // features that stand in for the real light's
};
