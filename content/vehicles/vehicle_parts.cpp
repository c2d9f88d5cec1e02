/*
 * Supplies the building blocks that vehicles share: a way to hang a shape on an object with a
 * chosen finish, plus a wheel, a lamp and a headlight beam. Wheel and RoundLamp only return
 * shapes, which a caller then passes to AddPart, while AddPart and AddBeam change the scene.
 */
#include "content/vehicles/vehicle_parts.h"

#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace vehicle_parts {

using namespace palette;

Object& AddPart(Object& parent, std::string name, const Shape& shape, Vec3 position,
                Finish finish) {
  const auto material = Material::Make(Shader::kScenery);
  // A lit part takes both this keyword and the glowing version of its mesh, chosen below.
  material->SetKeyword("_EMISSION", finish == Finish::kLit);
  if (finish == Finish::kGlass || finish == Finish::kTinted) {
    material->blend = Blend::kAlpha;
    // Clear glass lets more through, 0.3 against 0.55. Panes are drawn from both sides so that
    // they also show from within.
    material->color.a = finish == Finish::kGlass ? 0.3f : 0.55f;
    material->twoSided = true;
  }
  Object& part = parent.AddChild(std::move(name), position);
  const auto mesh = (finish == Finish::kLit ? shape.Glowing() : shape).ToMesh();
  // Lamps and glass cast no shadow; only painted parts do.
  part.Add<MeshRenderer>(mesh, material).castsShadow = finish == Finish::kPaint;
  return part;
}

Shape Wheel(float radius, float width, Color rim, int spokes) {
  const float half = width / 2;
  const float inner = radius * 0.66f;
  // The tread is full height over the middle half of the width and drops to 0.92 at the edges,
  // which rounds the shoulders. A radius of 0.3 gives shoulders at 0.276.
  const Shape tyre = shape::Lathe({{inner, -half},
                                   {radius * 0.92f, -half},
                                   {radius, -half * 0.5f},
                                   {radius, half * 0.5f},
                                   {radius * 0.92f, half},
                                   {inner, half}},
                                  kCharcoal, 16);
  const Shape lip = shape::Lathe(
      {{inner * 0.84f, -half * 0.7f}, {inner, -half}, {inner, half}, {inner * 0.84f, half * 0.7f}},
      rim, 16);
  // The dark core is the narrowest layer at 0.7 of the width. The spokes at 0.86 and the hub at
  // full width stand out from it on both faces.
  const Shape well = shape::Cylinder(inner * 0.9f, width * 0.7f, kInk, 12).At({0, -half * 0.7f, 0});
  const Shape spoke = shape::Box({inner * 0.9f, width * 0.86f, inner * 0.3f}, rim);
  const Shape hub = shape::Cylinder(inner * 0.3f, width, rim.Shaded(1.1f), 8).At({0, -half, 0});
  return (tyre + lip + well + spoke.At({inner * 0.48f, 0, 0}).Around(spokes) + hub)
      .Turned(Vec3(0, 0, 90));
}

// Modelled facing up, then turned so that up becomes +Z.
Shape RoundLamp(float radius, Color lens) {
  const Shape ring = shape::Cylinder(radius * 1.18f, 0.1f, kSilver, 12).At({0, -0.09f, 0});
  const Shape glass = shape::Dome(radius, lens, 12).Scaled({1, 0.4f, 1}).At({0, 0.01f, 0});
  return (ring + glass).Turned(Vec3(90, 0, 0));
}

void AddBeam(Object& parent, Vec3 position) {
  // The turn dips the beam by 14 degrees: from 0.7 m up, its middle meets the road about 2.8 m
  // ahead.
  auto& beam = parent.AddChild("Beam", position, Euler(14, 0, 0)).Add<Light>(Light::Kind::kSpot);
  beam.color = kLamp;
  beam.intensity = 2.2f;
  beam.range = 26;
  beam.spotAngle = 75;
}

}  // namespace vehicle_parts
