/*
 * Finds a skinned mesh's bones by name and bounds the mesh without going through its vertices each
 * time. SetMesh picks one anchor bone and measures a sphere round its joint in the rest pose;
 * Extent then carries that sphere along with the bone. Bones are looked up on first use and kept
 * until SetMesh or SetBones replaces them.
 */
#include "platform/render/renderer.h"

namespace {

/// Limbs that bend can reach a little farther from the anchor than they do at rest.
constexpr float kReachAllowance = 1.2f;

/// Level by level, because somebody who is carried hangs deeper and has bones of the same names.
Ref<Object> NearestBelow(Object& top, std::string_view name) {
  std::vector<Object*> queue{&top};
  for (size_t next = 0; next < queue.size(); ++next) {
    Object* object = queue[next];
    if (object->Name() == name) return object;
    // Inserting may move the queue's storage, so the loop goes by index.
    queue.insert(queue.end(), object->Children().begin(), object->Children().end());
  }
  return nullptr;
}

}  // namespace

SkinnedRenderer::SkinnedRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  SetMesh(std::move(mesh));
  SetMaterial(std::move(material));
}

void SkinnedRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  bones_.clear();
  // Needs the new mesh_ for its count. Weights at indexes that remain carry over; added ones start
  // at 0.
  blendWeights_.resize(BlendShapeCount());
  anchorBone_ = -1;
  restExtent_ = mesh_ ? Sphere::Round(mesh_->MeasureBounds()) : Sphere();
  if (mesh_) ChooseAnchor();
}

/// The anchor is the bone nearest to the mesh's middle among those that move it.
void SkinnedRenderer::ChooseAnchor() {
  std::array<bool, 256> used{};
  // Only a vertex's first bone counts as moving it.
  for (const SkinWeights& skin : mesh_->skin) used[skin.bones[0]] = true;

  const Vec3 middle = restExtent_.center;
  float nearest = kInfinity;
  for (size_t bone = 0; bone < std::min(mesh_->bones.size(), used.size()); ++bone) {
    if (!used[bone]) continue;
    // Undoing the inverse gives the bind pose, whose last column is the joint's place in the mesh.
    const Vec3 joint = glm::inverse(mesh_->bones[bone].inverseBindPose)[3];
    if (Distance(joint, middle) >= nearest) continue;
    nearest = Distance(joint, middle);
    anchorBone_ = static_cast<int>(bone);
    // Distances go to `middle`, so moving the centre here does not disturb the search.
    restExtent_.center = joint;
  }

  float farthest = 0;
  for (const Vertex& vertex : mesh_->vertices) {
    farthest = std::max(farthest, LengthSquared(vertex.position - restExtent_.center));
  }
  // A farthest vertex 1.5 from the joint gives a radius of 1.8.
  restExtent_.radius = std::sqrt(farthest) * kReachAllowance;
}

Ref<Object> SkinnedRenderer::FindBone(std::string_view name) const {
  if (Ref<Object> bone = rootBone_ ? NearestBelow(*rootBone_, name) : nullptr) return bone;
  for (Ref<Object> above = Owner(); above; above = above->Parent()) {
    if (Ref<Object> bone = NearestBelow(*above, name)) return bone;
  }
  return nullptr;
}

const std::vector<Ref<Object>>& SkinnedRenderer::Bones() const {
  // Bones that were not found stay in the list as null and are not sought again; only an empty
  // list starts a search.
  if (bones_.empty() && mesh_) {
    for (const Mesh::Bone& bone : mesh_->bones) bones_.push_back(FindBone(bone.name));
  }
  return bones_;
}

int SkinnedRenderer::BlendShapeCount() const {
  return mesh_ ? static_cast<int>(mesh_->blendShapes.size()) : 0;
}

int SkinnedRenderer::BlendShapeIndex(std::string_view name) const {
  for (int index = 0; index < BlendShapeCount(); ++index) {
    if (mesh_->blendShapes[index].name == name) return index;
  }
  return -1;
}

float SkinnedRenderer::BlendShapeWeight(int index) const {
  return index >= 0 && index < BlendShapeCount() ? blendWeights_[index] : 0;
}

void SkinnedRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index >= 0 && index < BlendShapeCount()) blendWeights_[index] = weight;
}

Sphere SkinnedRenderer::Extent() const {
  const std::vector<Ref<Object>>& bones = Bones();
  const bool anchored = anchorBone_ >= 0 && anchorBone_ < std::ssize(bones) && bones[anchorBone_];
  if (!anchored) return restExtent_.Transformed(Owner().Matrix());
  // Takes the sphere from the mesh's rest pose into the bone's space, then into the world; its
  // centre lands on the joint, whichever way the bone turns.
  return restExtent_.Transformed(bones[anchorBone_]->Matrix() *
                                 mesh_->bones[anchorBone_].inverseBindPose);
}
