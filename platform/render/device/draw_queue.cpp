/*
 * Turns the running renderers into sorted lists of draws for one view, and later submits them one
 * at a time. Gathering appends posed vertices and quad corners to shared arrays, and a Draw holds
 * only its offsets into them, so the arrays may grow until UploadGeometry sends them off together.
 * Submit then picks the right vertex source and skips the patches of a rigid mesh that the
 * onlooker cannot see. Gather or GatherSpecimens has to run before Submit, and each starts by
 * emptying the lists.
 */
#include "platform/render/device/draw_queue.h"

#include "platform/render/quads.h"

namespace {

/// Half the picture's height one metre ahead, at the field of view that far distances are meant
/// for.
constexpr float kUsualHalfHeight = 0.577f;
/// Metres that a moving thing may be drawn away from where it is.
constexpr float kInterpolationSlack = 0.3f;

const Material* OrPlain(const std::shared_ptr<Material>& material) {
  // Draws keep a bare pointer to their material, so the fallback has to outlive them all.
  static const Material plain;
  return material ? material.get() : &plain;
}

bool CastsShadow(const Material& material) {
  // Blended surfaces, decals and water let light past or lie flat on something else, so they stay
  // out of the shadow pass.
  return !IsBlended(material) && !material.decal && material.shader != Shader::kWater;
}

/// The version of its mesh that suits the distance; null when it has none.
template <class MeshHolder>
const Mesh* ChooseMesh(const MeshHolder& renderer, float apparentDistance, Draw& draw) {
  const Mesh* mesh = renderer.SharedMesh().get();
  draw.near = apparentDistance < renderer.farDistance;
  // A mesh without a far version is used at any distance, though `near` still turns false.
  if (mesh && mesh->far && !draw.near) mesh = mesh->far.get();
  if (mesh) draw.mesh = &DeviceMesh::Of(*mesh);
  return mesh;
}

}  // namespace

// A null `shadowed` means no shadows are wanted, and the list of casters stays empty.
void DrawQueue::Gather(const View& view, const Frustum* shadowed) {
  Clear();
  for (const Renderer* renderer : Renderer::All()) AddRenderer(*renderer, view, shadowed);
  Sort();
  UploadGeometry();
}

void DrawQueue::GatherSpecimens(const View& view, std::span<const Specimen> specimens) {
  constexpr float kHalfWidth = 0.02f;
  Clear();
  AddQuad(corners_, view.position + view.forward, view.right * kHalfWidth, view.up * kHalfWidth,
          {});
  // One tiny square serves every specimen, as mesh, posed mesh or quad, so each kind goes down its
  // usual path in Submit.
  square_.emplace(Mesh{.vertices = corners_, .indices = {0, 1, 2, 0, 3, 2}});
  for (const Vertex& corner : corners_) {
    const Vec3 at = corner.position;
    posed_.emplace_back().position = PosedVertex::Lanes{at.x, at.y, at.z};
    posed_.back().normal = PosedVertex::Lanes{0, 1, 0};
  }

  for (const auto [material, kind] : specimens) {
    Draw draw{.material = material, .near = true, .patches = &square_->sections[0], .quadCount = 1};
    // A draw without a mesh is what Submit takes for quads.
    if (kind != Renderer::Kind::kQuads) draw.mesh = &*square_;
    if (kind == Renderer::Kind::kSkinned) draw.firstPosedVertex = 0;
    Add(draw);
    if (draw.mesh && CastsShadow(*material)) casters.push_back(draw);
  }
  UploadGeometry();
}

void DrawQueue::Clear() {
  opaque.clear();
  blended.clear();
  casters.clear();
  posed_.clear();
  corners_.clear();
  // It is an index into `blended`, which has just been emptied.
  lastDecals_.reset();
}

void DrawQueue::UploadGeometry() {
  Upload(GL_ARRAY_BUFFER, posedBuffer_, posed_, GL_STREAM_DRAW);
  quads_.Fill(corners_);
  PointAtVertices();
}

void DrawQueue::AddRenderer(const Renderer& renderer, const View& view, const Frustum* shadowed) {
  Sphere extent = renderer.Extent();
  extent.radius += kInterpolationSlack;
  const Renderer::Kind kind = renderer.GetKind();
  const float distance = Distance(extent.center, view.position);
  const bool seen = view.Sees(renderer, extent);
  // People out of sight are not posed, and so cast nothing.
  const bool casts = shadowed && renderer.castsShadow && (seen || kind == Renderer::Kind::kMesh) &&
                     distance - extent.radius < renderer.drawDistance &&
                     shadowed->Touches(extent.center, extent.radius) && !renderer.Room();
  if (!seen && !casts) return;

  Draw draw{.room = renderer.Room(), .extent = extent, .distance = distance};
  draw.reach = std::min(renderer.drawDistance, view.ReachInto(draw.room));
  // A narrower view magnifies, so things count as nearer: at a half height of 0.2885, half the
  // usual one, 40 m counts as 20. This picks the mesh version only; sorting uses the true
  // distance.
  const float apparentDistance = distance * view.halfHeight / kUsualHalfHeight;
  switch (kind) {
    case Renderer::Kind::kMesh:
      if (!ChooseMesh(static_cast<const MeshRenderer&>(renderer), apparentDistance, draw)) return;
      draw.model = renderer.Owner().DrawnMatrix();
      return AddSections(renderer, draw, seen, casts);
    case Renderer::Kind::kSkinned: {
      const auto& skinned = static_cast<const SkinnedRenderer&>(renderer);
      const Mesh* mesh = ChooseMesh(skinned, apparentDistance, draw);
      if (!mesh) return;
      // Taken before the append, while the size is still the index of this renderer's first
      // vertex.
      draw.firstPosedVertex = posed_.size();
      AppendPosed(skinned, *mesh, draw.mesh->usedBones, posed_);
      return AddSections(renderer, draw, seen, casts);
    }
    case Renderer::Kind::kQuads:
      return AddQuads(static_cast<const QuadRenderer&>(renderer), view, draw);
  }
}

void DrawQueue::AddQuads(const QuadRenderer& renderer, const View& view, Draw draw) {
  draw.material = OrPlain(renderer.SharedMaterial());
  // Corners come in fours, so a renderer has to append whole quads or the ones after it are
  // misread.
  draw.firstQuad = corners_.size() / 4;
  renderer.AddQuads(view, corners_);
  draw.quadCount = corners_.size() / 4 - draw.firstQuad;
  // A renderer may add nothing, as a blob shadow does with no ground below.
  if (draw.quadCount == 0) return;

  // Unlit decals, such as everybody's blob shadows, need no order and can share a draw.
  if (lastDecals_ && blended[*lastDecals_].material == draw.material) {
    blended[*lastDecals_].quadCount += draw.quadCount;
    return;
  }
  const Material& material = *draw.material;
  const bool shares = material.decal && material.shader == Shader::kUnlit && IsBlended(material);
  // The index is right because Add is about to put this draw at the end of `blended`. Sorting
  // moves the draws, so joining can only happen while gathering.
  lastDecals_ = shares ? std::optional(blended.size()) : std::nullopt;
  Add(draw);
}

void DrawQueue::AddSections(const Renderer& renderer, Draw draw, bool seen, bool casts) {
  for (size_t section = 0; section < draw.mesh->sections.size(); ++section) {
    draw.material = OrPlain(renderer.MaterialOfSection(section));
    draw.patches = &draw.mesh->sections[section];
    // Seeing and casting are separate: a section may land in either list or in both.
    if (seen) Add(draw);
    if (casts && CastsShadow(*draw.material)) casters.push_back(draw);
  }
}

void DrawQueue::Add(Draw draw) {
  std::vector<Draw>& list = IsBlended(*draw.material) ? blended : opaque;
  // The sort is not stable, so this number keeps draws at equal distances in the same order from
  // picture to picture.
  draw.order = static_cast<uint32_t>(list.size());
  list.push_back(draw);
}

void DrawQueue::Sort() {
  // False sorts before true, so decals follow the surfaces they lie on. Near things go first, so
  // that the depth test can reject what they hide.
  std::ranges::sort(opaque, {}, [](const Draw& draw) {
    return std::tuple(draw.material->decal, draw.distance, draw.order);
  });
  // Water is wide and lies under whatever else is blended, wherever its middle is.
  std::ranges::sort(blended, {}, [](const Draw& draw) {
    return std::tuple(!draw.material->decal, draw.material->shader != Shader::kWater,
                      -draw.distance, draw.order);
  });
}

void DrawQueue::Submit(const Draw& draw, const Onlooker& onlooker, bool backsToo) const {
  if (!draw.mesh) {
    quads_.Bind();
    return QuadStream::Draw(draw.firstQuad, draw.quadCount);
  }
  const std::vector<Patch>& patches = *draw.patches;
  if (patches.empty()) return;
  if (draw.firstPosedVertex) {
    draw.mesh->BindPosed(posedBuffer_, *draw.firstPosedVertex);
  } else {
    draw.mesh->Bind();
  }
  size_t first = patches.front().firstIndex;
  // Posing moves vertices out of the bounds that were measured on the resting mesh, so a posed
  // section is drawn whole. The sum runs from the first patch's start to the last one's end, which
  // needs the patches to lie in index order without gaps.
  if (patches.size() == 1 || draw.firstPosedVertex) {
    return DrawTriangles(first, patches.back().firstIndex + patches.back().indexCount - first);
  }

  // Patches are judged in the mesh's own space, and neighbours that pass share a call.
  const Frustum frustum(onlooker.worldToClip * draw.model);
  const Vec3 eye = TransformPoint(glm::inverse(draw.model), onlooker.position);
  // Brings the reach into the mesh's units: at a scale of 2, 60 m becomes 30. Only the first axis
  // is measured, so the scale is taken to be even.
  const float reach = onlooker.hasReach ? draw.reach / Length(Vec3(draw.model[0])) : kInfinity;
  size_t count = 0;
  for (const Patch& patch : patches) {
    // Clamping the eye to the box gives the box's nearest point; from inside, the distance is 0.
    const float away = Distance(eye, glm::clamp(eye, patch.bounds.min, patch.bounds.max));
    // `smallest` is a size per metre of distance: at 0.002, a patch 50 units away needs pieces
    // larger than 0.1.
    if (away < reach && patch.pieceSize > away * onlooker.smallest &&
        (backsToo || !patch.FacesAwayFrom(eye)) && frustum.Touches(patch.bounds)) {
      count += patch.indexCount;
      continue;
    }
    // A patch that fails ends the run. With four patches of 30 indices and the third failing, this
    // draws 60 from 0, and the call after the loop draws 30 from 90. The count is 0 when two fail
    // in a row.
    DrawTriangles(first, std::exchange(count, 0));
    first = patch.firstIndex + patch.indexCount;
  }
  DrawTriangles(first, count);
}
