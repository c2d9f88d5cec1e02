/*
 * Sorts shapes into batches by place and surface, and turns each batch into one mesh for each
 * surface at the end. Outdoor batches are found by position through BlockAt, while AddBatch makes
 * one for a given object, such as a room. Finish has to come last and only once, because it moves
 * `spots` out.
 */
#include "content/town/kit/scenery.h"

#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace town {
namespace {

constexpr float kBlockSize = 16;
constexpr float kDetailDistance = 24;

// Blocks are centred on multiples of kBlockSize: x from -8 to 8 falls in block 0. The variant
// keeps detail apart from the rest, or one heading from another.
std::tuple<int, int, int> KeyOf(Vec3 position, int variant) {
  return {std::lround(position.x / kBlockSize), std::lround(position.z / kBlockSize), variant};
}

bool CastsShadow(Surface surface) {
  using enum Surface;
  return surface == kPlain || surface == kBlocks || surface == kPlanks || surface == kRoofTiles ||
         surface == kRibs;
}

}  // namespace

Scenery::Scenery(std::string name) {
  spots.root = Object::Create(std::move(name));
  Object& night = spots.root->AddChild("Neon");
  night.SetActive(false);
  spots.neonObjects.push_back(night);
}

Scenery::Batch& Scenery::BlockAt(Vec3 position, bool detail) {
  Batch*& block = blocks_[KeyOf(position, detail)];
  if (!block) {
    block = &AddBatch(spots.root->AddChild("Block"));
    if (detail) block->drawDistance = kDetailDistance;
  }
  return *block;
}

// A deque does not move its elements as it grows, so the pointers in `blocks_` and in the sites
// stay valid.
Scenery::Batch& Scenery::AddBatch(Object& object) { return batches_.emplace_back(Batch{object}); }

void Scenery::AddCollider(plan::Spot box, Vec3 size) {
  // A box turns with its object, so those of one block and heading share one.
  const int heading = std::lround(Wrap(box.yaw, 360));
  Ref<Object>& holder = colliderHolders_[KeyOf(box.position, heading)];
  if (!holder) holder = spots.root->AddChild("Scenery", box.position, box.Rotation());
  holder->Add<BoxCollider>(size, holder->PointToLocal(box.position));
}

const std::shared_ptr<Material>& Scenery::MaterialOf(Surface surface) {
  // Both kinds of print share one material, so the atlas has to be applied only once.
  if (surface == Surface::kNightPrint) surface = Surface::kPrinted;
  std::shared_ptr<Material>& material = materials_[surface];
  if (!material) material = spots.neonMaterials.emplace_back(MakeMaterial(surface));
  return material;
}

TownSpots Scenery::Finish() {
  atlas.ApplyTo(*MaterialOf(Surface::kPrinted));
  for (const Batch& batch : batches_) AddRenderers(batch);
  return std::move(spots);
}

void Scenery::AddRenderers(const Batch& batch) {
  for (const auto& [surface, shape] : batch.shapes) {
    // Whatever batch a night print came from, it hangs under the object that is switched at dusk.
    Object& holder = surface == Surface::kNightPrint ? Night() : *batch.object;
    MeshRenderer& renderer = holder.Add<MeshRenderer>(shape.ToMesh(), MaterialOf(surface));
    renderer.SharedMesh()->onlyDrawn = true;
    renderer.drawDistance = batch.drawDistance;
    renderer.castsShadow = CastsShadow(surface) && batch.drawDistance == kInfinity;
  }
}

}  // namespace town
