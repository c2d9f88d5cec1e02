#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/object.h"

class Interior;
struct View;

struct Sphere {
  Vec3 center;
  float radius = 0;

  static Sphere Round(const Bounds& box);
  Sphere Transformed(const Mat4& matrix) const;
};

/// Something that cameras draw. It tells its object's components when it comes into or goes out of
/// every camera's sight, whether or not the frame is drawn.
class Renderer : public Component {
 public:
  enum class Kind { kMesh, kSkinned, kQuads };

  float drawDistance = kInfinity;  // metres from the camera to its nearest edge
  bool castsShadow = true;

  size_t MaterialCount() const { return slots_.size(); }
  /// What the slot shows, which others may show too. Null for a slot that it does not have.
  const std::shared_ptr<Material>& SharedMaterial(size_t slot = 0) const;
  /// Sections beyond the last slot use that one.
  const std::shared_ptr<Material>& MaterialOfSection(size_t section) const {
    return SharedMaterial(std::min(section, slots_.size() - 1));
  }
  /// This renderer's own copy, made on first use. Throws for a slot that it does not have.
  Material& OwnMaterial(size_t slot = 0);
  std::vector<std::shared_ptr<Material>> OwnMaterials();
  /// Adds slots when there are too few.
  void SetMaterial(std::shared_ptr<Material> material, size_t slot = 0);
  void SetMaterials(const std::vector<std::shared_ptr<Material>>& materials);
  void FillSlots(const std::shared_ptr<Material>& material);
  /// Sets the main colour of its own copy of every material.
  void Tint(Color color);

  /// Whether it is in, or a step away from, the sight of a camera as they stood last frame.
  bool Visible() const;
  /// In the world; it encloses all that is drawn.
  virtual Sphere Extent() const = 0;
  virtual Kind GetKind() const = 0;
  /// The room that it is in, if any.
  const Interior* Room() const;

  void OnEnabled() override;
  void OnDisabled() override;

  // For the engine.
  static std::span<Renderer* const> All();
  static void AnnounceVisibility();

 private:
  struct Slot {
    std::shared_ptr<Material> material;
    bool owned = false;

    Slot() = default;
    Slot(const Slot& original);
    Slot(Slot&&) = default;
    Slot& operator=(Slot&&) = default;
  };
  struct RoomMemo {
    const Interior* room = nullptr;
    Vec3 center;
    int revision = -1;
  };

  std::vector<Slot> slots_;
  Transient<size_t> listIndex_;
  Transient<bool> announcedVisible_;
  mutable Transient<RoomMemo> roomMemo_;
};

/// Draws a mesh with its object's transform. A large mesh is culled piece by piece, so scenery is
/// best given as one mesh for a whole building or block.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

  /// From here on the mesh's far version is drawn, if it has one, and no outline.
  float farDistance = 14;

  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh);

  Sphere Extent() const override;
  Kind GetKind() const override { return Kind::kMesh; }

 private:
  std::shared_ptr<Mesh> mesh_;
  Sphere localExtent_;
};

/// Draws a mesh that bones and blend shapes deform. Bones need not be active, and a vertex whose
/// bone is missing stays with the renderer's own object.
class SkinnedRenderer : public Renderer {
 public:
  SkinnedRenderer() = default;
  SkinnedRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

  /// From here on the mesh's far version is drawn, if it has one, and no outline.
  float farDistance = 10;

  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  /// The new mesh's bones are found by their names.
  void SetMesh(std::shared_ptr<Mesh> mesh);

  Ref<Object> RootBone() const { return rootBone_; }
  void SetRootBone(Ref<Object> bone) { rootBone_ = bone; }
  /// One for each of the mesh's bones. Unless they were set, they are found on first use: under the
  /// root bone, or else under the nearest ancestor that has one of that name.
  const std::vector<Ref<Object>>& Bones() const;
  void SetBones(std::vector<Ref<Object>> bones) { bones_ = std::move(bones); }

  int BlendShapeCount() const;
  /// -1 when the mesh has none of that name.
  int BlendShapeIndex(std::string_view name) const;
  /// From 0 to 100. An index that the mesh does not have reads 0 and is not written.
  float BlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

  Sphere Extent() const override;
  Kind GetKind() const override { return Kind::kSkinned; }

 private:
  Ref<Object> FindBone(std::string_view name) const;
  void ChooseAnchor();

  std::shared_ptr<Mesh> mesh_;
  Ref<Object> rootBone_;
  mutable std::vector<Ref<Object>> bones_;
  std::vector<float> blendWeights_;
  Sphere restExtent_;  // round the anchor bone, so that it holds however that turns
  int anchorBone_ = -1;
};

/// A renderer that makes its shape anew for every picture, out of two-sided quads.
class QuadRenderer : public Renderer {
 public:
  /// Appends four corners for each quad, in order round its edge and in world space.
  virtual void AddQuads(const View& view, std::vector<Vertex>& corners) const = 0;

  Kind GetKind() const final { return Kind::kQuads; }
};
