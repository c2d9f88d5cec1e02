/*
 * Handles presses on the sound and display buttons. A handler moves its value on in the shared
 * SetupData, rewrites the caption and passes the value to the system it governs. The captions read
 * that same record, so the value must change before the caption is written. InitOptimize does this
 * for several options at once, and so writes to the neighbouring buttons too.
 */
#include "avatar/look/shader_change.h"
#include "avatar/parts/parts_config.h"
#include "foundation/camera/camera_manager.h"
#include "foundation/clock/time_manager.h"
#include "foundation/debug/fps_measure.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/records/setup_data.h"
#include "foundation/sound/sound_manager.h"
#include "interface/settings/option_captions.h"
#include "interface/settings/option_steps.h"
#include "interface/settings/setup_handler.h"
#include "platform/render/light.h"
#include "platform/render/screen.h"

namespace {

// The last row of the table in captions::OutLine; the two have to grow together.
constexpr int kLastShading = 3;

SetupData& setup = SetupData::setupData;

/// Takes the value that follows it in a ring. One that is not in the ring stays.
template <class T>
void Rotate(T& value, std::initializer_list<T> ring) {
  // The match is exact, for floats too. In {0.3, 0.5, 1}, 0.5 moves to 1, 1 wraps to 0.3 and 0.7
  // is not found.
  const auto found = std::ranges::find(ring, value);
  if (found != ring.end()) value = found + 1 == ring.end() ? *ring.begin() : found[1];
}

void ApplyFrameRate() {
  // A rate of 0 stands for vertical sync. The target rate is then left as it was.
  Screen::vSyncCount = setup.frameRate == 0 ? 1 : 0;
  if (setup.frameRate != 0) Screen::targetFrameRate = setup.frameRate;
}

void ApplyRenderRate() {
  Screen::renderInterval = setup.renderFrameRate;
  SetupHandler::renderFrameRateTmp = 0;  // or the end of a mesh swap would undo the choice
}

}  // namespace

void SetupHandler::OnVolume() {
  Rotate(setup.volume, {0.0f, 1.0f});
  SetCaption(captions::Volume());
  SoundManager::ApplyVolume();
}

void SetupHandler::OnResolution() {
  Rotate(setup.resolution, {0.3f, 0.5f, 1.0f});
  SetCaption(captions::Resolution(captions::kPressed));
  Manager<CameraManager>()->SetResolution(setup.resolution);
}

void SetupHandler::OnFPS() {
  Manager<FpsMeasure>()->SetEnabled(Toggle(setup.fps));
  SetCaption(captions::Fps());
}

void SetupHandler::OnHairPhys() {
  HairPhysSet(Toggle(setup.hairPhys));
  SetCaption(captions::HairPhys(captions::kPressed));
}

// Without a PartsConfig on the player nothing is applied here, though the stored choice and the
// caption still change.
void SetupHandler::HairPhysSet(bool on) {
  if (const Ref<PartsConfig> parts = Player<PartsConfig>()) parts->SetHairPhysics(on);
}

void SetupHandler::OnShadow() {
  Lighting::shadows = Toggle(setup.shadow);
  SetCaption(captions::Shadow());
}

void SetupHandler::OnOutLine() {
  // Starts from the shading in use, not from the stored choice, so that the press goes on from
  // what the player sees.
  setup.outLine = ShaderChange::shader.Value();
  Cycle(setup.outLine, 1, kLastShading);
  ShaderChange::shader.SetValue(setup.outLine);
  SetCaption(captions::OutLine());
}

void SetupHandler::OnFrameRate() {
  // 30 goes to 60, 60 to 0, and 0 or any other value to 30, so unlike Rotate this leaves no value
  // stuck.
  setup.frameRate = setup.frameRate == 30 ? 60 : (setup.frameRate == 60 ? 0 : 30);
  SetCaption(captions::FrameRate());
  ApplyFrameRate();
}

void SetupHandler::OnRenderFrameRate() {
  Rotate(setup.renderFrameRate, {1, 2});
  SetCaption(captions::RenderFrameRate());
  ApplyRenderRate();
}

void SetupHandler::OnVisibility() {
  Cycle(setup.visibility, 30.0f, 300.0f, 60.0f);
  SetCaption(captions::Visibility(captions::kPressed));
  Manager<CameraManager>()->SetVisibility(setup.visibility);
}

void SetupHandler::OnSkyAngle() {
  Cycle(setup.skyAngle, 10.0f, 360.0f);
  SetCaption(captions::SkyAngle());
  Manager<TimeManager>()->TurnSkies();
}

void SetupHandler::InitOptimize() {
  setup.SetOptimize();
  // SetOptimize changes options that have buttons of their own, so each caption is sent to a
  // sibling by name.
  SetSiblingCaption("Resolution", captions::Resolution(captions::kPressed));
  SetSiblingCaption("FrameRate", captions::FrameRate());
  SetSiblingCaption("RenderFrameRate", captions::RenderFrameRate());
  SetSiblingCaption("Visibility", captions::Visibility(captions::kPressed));
  SetSiblingCaption("Shadow", captions::Shadow());
  SetSiblingCaption("HairPhys", captions::HairPhys(captions::kPressed));

  // The stored values are applied as they are. Calling the press handlers instead would move each
  // option one step further.
  HairPhysSet(setup.hairPhys);
  Lighting::shadows = setup.shadow;
  ApplyFrameRate();
  ApplyRenderRate();
  Manager<CameraManager>()->SetResolution(setup.resolution);
  Manager<CameraManager>()->SetVisibility(setup.visibility);
}
