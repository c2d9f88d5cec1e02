#pragma once

class GameInitial {
 public:
  /// Once for each launch, after the first scene has loaded: reads the records that belong to no
  /// slot, applies the display settings and counts the launch.
  static void OnRuntimeMethodLoad();
};
