/*
 * Lists the objects kept across scenes so that DestoryAll can end them together. ResourceRef joins
 * them by moving its owner under a new holder, which is then kept.
 */
#include "foundation/loading/kept_objects.h"

#include <stdexcept>

#include "platform/scene/scenes.h"

void DontDestroyObjectManager::DontDestroyOnLoad(Object& obj) {
  Scenes::Keep(obj);
  dontDestroyObjects.emplace_back(obj);
}

void DontDestroyObjectManager::DestoryAll() {
  for (const Ref<Object>& kept : dontDestroyObjects) Destroy(kept);
  // Emptied so that the next game starts its own list.
  dontDestroyObjects.clear();
}

void ResourceRef::OnStart() {
  Object& holder = Object::Create("ResourceManager");
  Owner().SetParent(holder);
  DontDestroyObjectManager::DontDestroyOnLoad(holder);
}

void SceneObjectExtension::MoveScene(Object& obj, const std::string& sceneName) {
  // The check comes before the release, so obj is left as it was when this throws.
  if (sceneName != Scenes::ActiveName()) {
    throw std::invalid_argument(fmt::format("the scene \"{}\" is not loaded", sceneName));
  }
  MoveActiveScene(obj);
}

void SceneObjectExtension::MoveActiveScene(Object& obj) { Scenes::Release(obj); }
