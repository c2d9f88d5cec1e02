/*
 * Fires a beam gun a frame at a time and limits it by heat. StepBeam chooses between Beam, which
 * heats up, traces the bounces and sends damage, and StopBeam, which cools and removes the line.
 * `beamGO` is set only while a beam is up, and BeamLine builds it anew when needed.
 */
#include "combat/guns/aim_handler.h"
#include "combat/guns/gun_weapon.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/ui/graphic.h"

namespace {

constexpr LayerMask kBeamLayers = {Layer::Default, Layer::NPC, Layer::Object, Layer::Zarn,
                                   Layer::Enemy};
constexpr float kBeamPower = 3;
/// Keeps a bounce from meeting the surface that it leaves.
constexpr float kBounceClearance = 0.001f;

}  // namespace

void AimHandler::StepBeam() {
  if (TouchControls::Held("X") && beamHeat <= maxBeamHeat && !coolingDown) {
    Beam();
  } else {
    StopBeam();
  }
  // Two thresholds keep the beam from flickering at its limit: with a limit of 1, firing locks at
  // 1 and stays locked until the heat falls to 0.5.
  if (beamHeat >= maxBeamHeat) coolingDown = true;
  if (beamHeat <= maxBeamHeat / 2) coolingDown = false;
  ammo->text = fmt::format("Beam:{}/{}", static_cast<int>(std::min(beamHeat, maxBeamHeat) * 100),
                           static_cast<int>(maxBeamHeat * 100));
}

LineRenderer& AimHandler::BeamLine() {
  if (beamGO) return *beamGO->Get<LineRenderer>();
  beamGO = Owner().AddChild(beamTypeName);
  LineRenderer& line = beamGO->Add<LineRenderer>();
  line.startWidth = startBeamWidth;
  line.endWidth = endBeamWidth;
  if (beamMaterial) {
    line.SetMaterial(beamMaterial);
    line.OwnMaterial().SetColor("_TintColor", beamColor);
  }
  return line;
}

void AimHandler::Beam() {
  if (!infiniteBeam) beamHeat += Time::Delta();

  Ray leg{gun->firePoint->Position(), gun->firePoint->Forward()};
  std::vector<Vec3>& points = BeamLine().points;
  points.assign(1, leg.origin);
  for (int bounces = 1;; ++bounces) {
    const auto hit = Physics::Raycast(leg, gun->rayRange, kBeamLayers);
    points.push_back(hit ? hit->point : leg.At(gun->rayRange));
    if (!hit) break;

    Object& surface = hit->Other();
    surface.SendUp("GetKiller", Owner());
    surface.SendUp("GetPower", kBeamPower);
    surface.SendUp("GetPoint", hit->point);
    surface.SendUp("GunHitSound");
    surface.SendUp("ApplyDamage", gun->damage);
    // `bounces` counts legs, so a `maxReflections` of 5 allows five legs with four turns between
    // them.
    if (bounces >= maxReflections || !Reflects(surface)) break;
    leg = {hit->point + hit->normal * kBounceClearance, glm::reflect(leg.direction, hit->normal)};
  }

  // The hum is left alone while it plays, since restarting it every frame would hold it at its
  // beginning.
  if (audioSource->IsPlaying()) return;
  audioSource->clip = gun->fireSound;
  audioSource->Play();
}

bool AimHandler::Reflects(const Object& surface) const {
  if (!reflect || !reflectionMaterial) return reflect;
  const Ref<MeshRenderer> renderer = FindMeshRenderer(surface);
  return renderer && renderer->SharedMaterial() == reflectionMaterial;
}

void AimHandler::StopBeam() {
  // Cooling is done here and not in RemoveBeam, which also runs when the gun is lowered and leaves
  // the heat as it was.
  beamHeat = std::max(0.0f, beamHeat - Time::Delta());
  RemoveBeam();
}

void AimHandler::RemoveBeam() {
  // The early return leaves the audio source alone when no beam is up.
  if (!beamGO) return;
  audioSource->Stop();
  beamGO->Get<LineRenderer>()->SetEnabled(false);
  Destroy(std::exchange(beamGO, nullptr));
}
