/*
 * Lays one faint quad on the ground under an object. AddQuads casts a ray down from just above the
 * object, turns the quad to match the surface it meets and lets it fade with height. One material
 * serves every blob, so the draw queue can merge their quads.
 */
#include "platform/render/blob_shadow.h"

#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/quads.h"
#include "platform/render/soft_dot.h"

namespace {

constexpr float kLookFromAbove = 0.4f;  // metres
constexpr float kFadesOutAt = 3;        // metres above the ground
constexpr float kLift = 0.025f;

const std::shared_ptr<Material>& BlobMaterial() {
  static const std::shared_ptr<Material> material = [] {
    auto made =
        Material::Make(Shader::kUnlit, Color::Hex(0x141838, 0.3f), SoftDot(), Blend::kAlpha);
    made->decal = true;
    return made;
  }();
  return material;
}

}  // namespace

BlobShadow::BlobShadow(Vec2 size) : size(size) {
  drawDistance = 30;
  SetMaterial(BlobMaterial());
}

Sphere BlobShadow::Extent() const {
  return {Owner().Position() + kUp * kLookFromAbove, Length(size) / 2 + kLookFromAbove};
}

void BlobShadow::AddQuads(const View&, std::vector<Vertex>& corners) const {
  // With real shadows on, only objects in a room get a blob, since the draw queue lets nothing in
  // a room cast.
  if (Lighting::shadows && !Room()) return;
  const Mat4 drawn = Owner().DrawnMatrix();
  // Starting 0.4 m up still finds ground that is slightly above the object's origin.
  const std::optional<RayHit> ground =
      Physics::Raycast({Vec3(drawn[3]) + kUp * kLookFromAbove, kDown}, kFadesOutAt,
                       QueryFilter(Layer::Default).Ignoring(Owner()));
  if (!ground) return;

  const Vec3 across = Normalized(Cross(ground->normal, drawn[2]));
  const Vec3 along = Cross(across, ground->normal);
  // A ray distance of 0.4 gives 1, 1.7 gives 0.5 and 3 gives 0.
  const float strength = InverseLerp(kFadesOutAt, kLookFromAbove, ground->distance);
  AddQuad(corners, ground->point + ground->normal * kLift, across * (size.x / 2),
          along * (size.y / 2), Color().WithAlpha(strength));
}
