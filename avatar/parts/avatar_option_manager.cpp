#include "avatar/parts/avatar_option_manager.h"

namespace {

template <class List>
bool Holds(const List& list, int n) {
  return n >= 0 && n < std::ssize(list);
}

}  // namespace

void AvatarOptionManager::Removed(int n, Instances& list) {
  if (!Holds(list, n)) return;
  // Hidden at once, so that a search in this same frame finds its successor and not it.
  if (const Ref<Object> instance = list[n].Result()) instance->SetActive(false);
  list[n].Release();
  list.erase(list.begin() + n);
}

void AvatarOptionManager::RemovedMat(int n, Materials& list) {
  if (Holds(list, n)) list.erase(list.begin() + n);
}

void AvatarOptionManager::RemovedMesh(int n, Meshes& list) {
  if (Holds(list, n)) list.erase(list.begin() + n);
}

void AvatarOptionManager::ReleaseBody() {
  RemovedMat(0, matListHandle);
  RemovedMesh(0, meshHandle);
}

void AvatarOptionManager::ReleaseVrmFace() {
  RemovedMat(0, vrmFaceMatHandle);
  RemovedMesh(0, vrmFaceMeshHandle);
}
