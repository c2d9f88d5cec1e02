#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

/// The objects that outlive scenes for the length of one game.
class DontDestroyObjectManager {
 public:
  static inline std::vector<Ref<Object>> dontDestroyObjects;

  static void DontDestroyOnLoad(Object& obj);
  static void DestoryAll();
};

/// Ends the game that was being played, as its scene wakes. The title scene carries one.
class KeptObjectSweeper : public Component {
 public:
  void OnWake() override { DontDestroyObjectManager::DestoryAll(); }
};

/// Holds on to some objects for as long as the game lasts.
class ResourceRef : public Component {
 public:
  std::vector<Ref<Object>> models;

  void OnStart() override;
};

/// One scene is loaded at a time, so moving an object into it means that it is no longer kept.
class SceneObjectExtension {
 public:
  /// Throws when no scene of that name is loaded.
  static void MoveScene(Object& obj, const std::string& sceneName);
  static void MoveActiveScene(Object& obj);
  static void DestroyOnLoad(Object& obj) { MoveActiveScene(obj); }
};
