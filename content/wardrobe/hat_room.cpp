/*
 * Swaps the meshes of parts that share a head with a hat: after each frame the hat fits its
 * siblings, and when disabled it gives them back their bare shapes.
 */
#include "content/wardrobe/hat_room.h"

#include "platform/animation/humanoid.h"
#include "platform/render/renderer.h"

namespace people {
namespace {

constexpr Vec3 kBelowTheBrim{0, -0.125f, 0};

}  // namespace

void MakesRoomForHat::Fit(bool underHat) {
  MeshRenderer& renderer = *Get<MeshRenderer>();
  const std::shared_ptr<Mesh>& shape = underHat ? hatted : bare;
  // This runs after every frame while a hat is on, so it stops early. The scalp therefore moves
  // only together with a change of mesh.
  if (renderer.SharedMesh() == shape) return;
  renderer.SetMesh(shape);
  if (scalp) scalp->SetLocalPosition(underHat ? kBelowTheBrim : Vec3());
}

void TakesHeadroom::FitNeighbours(bool underHat) const {
  const Ref<Object> head = Owner().Parent();
  if (!head || head->Name() != kEnumNames<Bone>[IndexOf(Bone::Head)]) return;  // on a shelf
  for (const Object* part : head->Children()) {
    if (const auto room = part->Get<MakesRoomForHat>()) room->Fit(underHat);
  }
}

MakesRoomForHat& AddHattedShape(Object& part, std::shared_ptr<Mesh> hatted) {
  auto& room = part.Add<MakesRoomForHat>();
  room.bare = part.Get<MeshRenderer>()->SharedMesh();
  room.hatted = std::move(hatted);
  return room;
}

}  // namespace people
