/*
 * Walks the renderers under the world's roots, hands their meshes and textures to the device and
 * gathers one specimen for each distinct set of traits. Specimens point to materials without
 * owning them, so the materials must outlive the list.
 */
#include "platform/render/device/inventory.h"

#include <bit>

#include "platform/render/device/device_mesh.h"
#include "platform/render/device/device_texture.h"
#include "platform/scene/world.h"

namespace {

/// Software GL builds the state of blending, culling and sampling into its shaders.
auto TraitsOf(const Specimen& specimen) {
  static const Texture none;
  const Material& material = *specimen.material;
  const Texture& texture = material.texture ? *material.texture : none;
  // Of the size only powers of two count: 64 by 64 and 256 by 256 are alike, 256 by 300 is not. A
  // missing texture reads as width 0, which is no power of two.
  return std::tuple(specimen.kind, material.shader, material.blend, material.twoSided,
                    texture.width == 0, texture.repeats, texture.mipmaps,
                    std::has_single_bit(static_cast<unsigned>(texture.width)),
                    std::has_single_bit(static_cast<unsigned>(texture.height)));
}

Mesh* MeshOf(const Renderer& renderer) {
  switch (renderer.GetKind()) {
    case Renderer::Kind::kMesh:
      return static_cast<const MeshRenderer&>(renderer).SharedMesh().get();
    case Renderer::Kind::kSkinned:
      return static_cast<const SkinnedRenderer&>(renderer).SharedMesh().get();
    case Renderer::Kind::kQuads:
      break;
  }
  return nullptr;
}

void Upload(const Renderer& renderer, std::vector<Specimen>& specimens) {
  for (Mesh* mesh = MeshOf(renderer); mesh; mesh = mesh->far.get()) {
    // Has to come before the arrays are emptied below.
    DeviceMesh::Of(*mesh);
    if (!mesh->onlyDrawn) continue;
    // Assigning an empty vector gives the memory back, which clear() would not.
    mesh->vertices = std::vector<Vertex>();
    mesh->indices = std::vector<uint32_t>();
  }
  for (size_t slot = 0; slot < renderer.MaterialCount(); ++slot) {
    const Specimen specimen{renderer.SharedMaterial(slot).get(), renderer.GetKind()};
    if (!specimen.material) continue;
    if (specimen.material->texture) DeviceTexture::TakeOver(*specimen.material->texture);
    // Compares by traits, so the first material found with a given set stands for the rest.
    if (std::ranges::find(specimens, TraitsOf(specimen), TraitsOf) == specimens.end()) {
      specimens.push_back(specimen);
    }
  }
}

}  // namespace

std::vector<Specimen> UploadWorld() {
  std::vector<Specimen> specimens;
  for (const Object* root : World::Roots()) {
    for (const Ref<Renderer>& renderer : root->GetAllInChildren<Renderer>(true)) {
      Upload(*renderer, specimens);
    }
  }
  return specimens;
}
