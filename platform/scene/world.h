#pragma once

#include "platform/scene/object.h"

/// The engine's side of the objects: whose turn it is, and what goes at the end of the frame.
class World {
 public:
  static void RunStarts();
  /// kPhysicsStep, kFrame or kAfterFrame, for every started and running component that has it.
  static void RunPhase(Hook phase);
  static void BeginPhysicsStep();
  static void EndPhysicsStep();
  static void DestroyDoomed();
  static void AnnounceQuit();
  /// Dooms the scene's objects; with `everything`, kept objects and templates too.
  static void DoomAll(bool everything);

  /// Live objects and components, templates included.
  static size_t EntityCount();
  static const std::vector<Object*>& Roots() { return Object::Roots(); }

 private:
  friend class Component;
  friend class Object;
  friend class Scenes;
  friend void Destroy(Ref<Object>, float);
  friend void Destroy(Ref<Component>);

  static void Enlist(Component& component);
  static void SetKept(Object& object, bool kept) { object.kept_ = kept; }
  static void Doom(Object& object);
  static void Retire(std::vector<Component*>& components);
  static void Free(const std::vector<Object*>& objects);
  static void Free(Component& component);
};
