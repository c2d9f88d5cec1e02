/*
 * Switches the under-water look with the water trigger and feeds the shaders behind it. Entering
 * water enables the projector, the fog and the wavering and lowers the render scale; leaving
 * undoes both. While they run, the effects copy their fields into their materials on each frame,
 * so a changed field shows at once. The caustics go through global shader properties instead.
 */
#include "foundation/camera/under_water.h"

#include "foundation/camera/render_target_scaler.h"
#include "foundation/records/setup_data.h"
#include "platform/physics/collider.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/material.h"

namespace {

constexpr float kUnderWaterScale = 0.5f;
constexpr int kCausticFrames = 48;

bool IsWater(const Collider& collider) { return collider.Owner().Name() == "Water"; }

}  // namespace

void FogEffect::OnStart() { Get<Camera>()->depthTexture = true; }

void FogEffect::OnFrame() {
  _mat->SetColor("_FogColor", fogColor);
  _mat->SetFloat("_DepthStart", depthStart);
  _mat->SetFloat("_DepthDistance", depthDistance);
}

void UnderWaterEffect::OnFrame() {
  _mat->SetFloat("_PixelOffset", pixelOffset);
  _mat->SetFloat("_NoiseScale", noiseScale);
  _mat->SetFloat("_NoiseFrequency", noiseFrequency);
  _mat->SetFloat("_NoiseSpeed", noiseSpeed);
  _mat->SetFloat("_DepthStart", depthStart);
  _mat->SetFloat("_DepthDistance", depthDistance);
}

void CausticFrameCtr::OnBeforeRender() {
  // An orthographic projector is passed over, which leaves the global matrix as it was.
  if (m_projector && !m_projector->orthographic) {
    const Object& lens = m_projector->Owner();
    const Mat4 pose = Compose(lens.Position(), lens.Rotation(), lens.LocalScale());
    ShaderProperties::Global().SetMatrix("_MyProjector",
                                         m_projector->Perspective() * glm::inverse(pose));
  }
  // Derived from the total of rendered frames and not added up, so a new speed makes the animation
  // jump. At a speed of 0.5 each picture lasts two rendered frames.
  frameCount = static_cast<int>(causticSpeed * Graphics::FramesRendered());
  frameIndex = frameCount % kCausticFrames;
  // Frame 37, for example, is on sheet 2; its place there is 5, which gives row 1 and column 1,
  // passed on as offsets of 0.25 each.
  mask = frameIndex / 16;
  row = frameIndex % 16 / 4;
  col = frameIndex % 4;
  CausticFrameVar = {mask, col * 0.25f, row * 0.25f, 0};
  ShaderProperties::Global().SetVector("_CausticFrameVar", CausticFrameVar);
}

void UnderWaterCamera::OnTriggerEnter(Collider& other) {
  if (!IsWater(other)) return;
  ShowEffects(true);
  Get<RenderTargetScaler>()->Setup(kUnderWaterScale);
}

void UnderWaterCamera::OnTriggerExit(Collider& other) {
  if (!IsWater(other)) return;
  ShowEffects(false);
  // Read anew from the settings, so a resolution changed during the dive takes effect on leaving.
  Get<RenderTargetScaler>()->Setup(SetupData::setupData.resolution);
}

// A camera that is switched off under water hears of no exit, and would come back with its effects.
void UnderWaterCamera::OnDisabled() { ShowEffects(false); }

void UnderWaterCamera::ShowEffects(bool shown) {
  pojector->SetEnabled(shown);
  fogEffect->SetEnabled(shown);
  underWaterEffect->SetEnabled(shown);
}
