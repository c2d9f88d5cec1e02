#pragma once

#include <deque>
#include <map>
#include <tuple>

#include "content/town/kit/sign_atlas.h"
#include "content/town/kit/surface.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"

namespace town {

/// Gathers what the town's builders make, and merges it into a few meshes for each block of ground
/// and each room. Builders reach it through a Site.
class Scenery {
 public:
  /// Shapes that are drawn, or not drawn, together.
  struct Batch {
    Ref<Object> object;
    float drawDistance = kInfinity;
    std::map<Surface, Shape> shapes;
  };

  explicit Scenery(std::string name);

  /// The batch of the block that holds `position`.
  Batch& BlockAt(Vec3 position, bool detail);
  Batch& AddBatch(Object& object);
  /// `box.position` is its centre.
  void AddCollider(plan::Spot box, Vec3 size);
  const std::shared_ptr<Material>& MaterialOf(Surface surface);
  /// Active only after dusk.
  Object& Night() const { return *spots.neonObjects.front(); }

  /// Makes the meshes. Nothing is added afterwards.
  TownSpots Finish();

  TownSpots spots;
  SignAtlas atlas;
  /// Moving decoration, which the map area that it stands in switches.
  std::vector<Ref<Object>> ornaments;

 private:
  using BlockKey = std::tuple<int, int, int>;

  void AddRenderers(const Batch& batch);

  std::deque<Batch> batches_;
  std::map<BlockKey, Batch*> blocks_;
  std::map<BlockKey, Ref<Object>> colliderHolders_;
  std::map<Surface, std::shared_ptr<Material>> materials_;
};

}  // namespace town
