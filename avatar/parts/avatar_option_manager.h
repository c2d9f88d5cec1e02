#pragma once

#include <memory>
#include <vector>

#include "platform/assets/assets.h"

struct Material;
struct Mesh;

/// Holds every appearance asset that one model has loaded, a list for each kind, oldest first.
class AvatarOptionManager : public Component {
 public:
  using Instances = std::vector<InstanceHandle>;
  using Materials = std::vector<std::shared_ptr<Material>>;
  using Meshes = std::vector<std::shared_ptr<Mesh>>;

  Instances hairHandle, glassesHandle, hatHandle, maskHandle, optionHandle;
  Materials eyeHandle;
  Meshes meshHandle;
  Materials matListHandle;
  Instances vrmClothHandle;
  Meshes vrmFaceMeshHandle;
  Materials vrmFaceMatHandle, vrmSkinMatHandle;
  Instances brevFaceHandle, brevUniformHandle, brevSkirtHandle, brevShoesHandle, brevBottomsHandle;
  Materials brevPantsMatHandle, brevBraMatHandle, brevSkinMatHandle;

  // Each releases entry `n` and removes it; a list without that entry stays as it is. An instance
  // is destroyed, while renderers keep the material or mesh that they show.
  static void Removed(int n, Instances& list);
  static void RemovedMat(int n, Materials& list);
  static void RemovedMesh(int n, Meshes& list);

  void ReleaseBody();
  void ReleaseVrmFace();
};
