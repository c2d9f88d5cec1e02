/*
 * Sends a camera's picture through a chain of full-screen shaders, the projectors' first and then
 * the camera's own effects. Each step reads the latest image and the scene's depth and draws into
 * one of two scratch framebuffers in turn, so no step samples what it is writing. The picture's
 * colours must already be in its colour texture, since nothing here resolves its samples.
 */
#include "platform/render/device/filter_pass.h"

#include "platform/render/camera.h"
#include "platform/render/device/screen_shaders.h"
#include "platform/render/light.h"
#include "platform/render/view.h"

namespace {

const char* SourceOf(Shader shader) {
  switch (shader) {
    case Shader::kDepthFog:
      return kDepthFogFragment;
    case Shader::kWaver:
      return kWaverFragment;
    case Shader::kCaustics:
      return kCausticsFragment;
    default:
      throw std::logic_error(fmt::format("{} is no filter", ShaderName(shader)));
  }
}

/// The frame vector names a cell on one of three sheets of four by four.
float CausticPhase() {
  // The result is an angle, with 48 cells to a full turn: x 0.5, y 0 and z 1 give 24 / 48 of it,
  // which is pi.
  const Vec4 cell = ShaderProperties::Global().GetVector("_CausticFrameVar");
  return (cell.x * 16 + cell.z * 16 + cell.y * 4) / 48 * 2 * kPi;
}

}  // namespace

void FilterPass::Apply(const Camera& camera, const View& view, Framebuffer& picture) {
  latest_ = &picture;
  for (const Projector* projector : Projector::All()) {
    if (projector->material) Step(*projector->material, view, picture);
  }
  ForEachEffect(camera, [&](const CameraEffect& effect) {
    if (const Material* filter = effect.Filter()) Step(*filter, view, picture);
  });
  // If no step was taken, latest_ still points to the picture and there is nothing to copy.
  if (latest_ != &picture) picture.CopyColorFrom(*latest_);
}

Program& FilterPass::ProgramFor(Shader shader) {
  if (const auto known = programs_.find(shader); known != programs_.end()) return known->second;
  const std::string fragment = std::string(kFilterPrelude) + SourceOf(shader);
  // A map never moves its entries, so this reference stays good when other programs are added.
  return programs_.try_emplace(shader, kScreenVertex, fragment.c_str()).first->second;
}

void FilterPass::Step(const Material& filter, const View& view, Framebuffer& picture) {
  Program& program = ProgramFor(filter.shader);
  program.Use();
  program.Set("clipToWorld", glm::inverse(view.worldToClip));
  program.Set("eye", view.position);
  program.Set("time", Time::Now());
  program.Set("depthRange",
              Vec2(filter.GetFloat("_DepthStart"), filter.GetFloat("_DepthDistance", 1)));
  program.Set("fogColor", Rgb(filter.GetColor("_FogColor")));
  program.Set("noise", Vec4(filter.GetFloat("_PixelOffset"), filter.GetFloat("_NoiseScale"),
                            filter.GetFloat("_NoiseFrequency"), filter.GetFloat("_NoiseSpeed")));
  program.Set("worldToProjector", ShaderProperties::Global().GetMatrix("_MyProjector"));
  program.Set("color", Rgba(filter.color));
  program.Set("phase", CausticPhase());

  // Slot 1 is used only while slot 0 holds the latest image. Fit has to run before the textures
  // are bound, because a new framebuffer binds its own to unit 0.
  Framebuffer& next = Framebuffer::Fit(scratch_[latest_ == scratch_[0].get()], {picture.Size()});
  BindTexture(Program::kDepthUnit, picture.DepthTexture());
  BindTexture(0, latest_->ColorTexture());
  next.BindForDrawing();
  UseFlatState(false);
  DrawScreenTriangle();
  latest_ = &next;
}
