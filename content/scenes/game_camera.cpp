/*
 * Fits out camera objects in two steps: AddGameCamera makes an object the main camera, and
 * AddUnderWaterView hangs the parts of the under-water look on such a camera. The projector, the
 * fog and the screen effect start disabled and are handed to an UnderWaterCamera on the same
 * object.
 */
#include "content/scenes/game_camera.h"

#include "content/scenes/scenes.h"
#include "foundation/camera/render_target_scaler.h"
#include "foundation/camera/under_water.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/material.h"

Camera& AddGameCamera(Object& object) {
  object.SetTag("MainCamera");
  auto& camera = object.Add<Camera>();
  object.Add<RenderTargetScaler>();
  object.Add<AudioListener>();
  return camera;
}

void AddUnderWaterView(Camera& camera) {
  Object& object = camera.Owner();
  // A tiny trigger volume that travels with the camera; the body is kinematic so that physics does
  // not push the camera about.
  object.Add<SphereCollider>(0.02f).SetTrigger(true);
  object.Add<RigidBody>().SetKinematic(true);

  // It looks where the camera does, from just behind it, and so reaches all that is seen.
  auto& projector = AddDisabled<Projector>(object.AddChild("Caustics", {0, 0, -1}));
  projector.material = Material::Make(Shader::kCaustics, Color::Hex(0xE0FFF4, 0.3f));
  projector.fieldOfView = 140;

  auto& view = object.Add<UnderWaterCamera>();
  view.pojector = projector;
  view.causticFrameCtr = object.Add<CausticFrameCtr>();
  // The view and the frame controller have to point at the same projector.
  view.causticFrameCtr->m_projector = projector;
  view.causticFrameCtr->causticSpeed = 0.5f;
  view.fogEffect = AddDisabled<FogEffect>(object);
  view.fogEffect->_mat = Material::Make(Shader::kDepthFog);
  view.fogEffect->fogColor = Color::Hex(0x2C94BE);
  view.underWaterEffect = AddDisabled<UnderWaterEffect>(object);
  view.underWaterEffect->_mat = Material::Make(Shader::kWaver);
}
