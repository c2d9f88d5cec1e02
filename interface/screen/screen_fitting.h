#pragma once

#include "platform/scene/object.h"

class WorldText;

/// Fits its widget into the part of the screen that nothing covers, once.
class SafeAreaAdjuster : public Component {
 public:
  void OnStart() override;
};

/// Chooses how its canvas scales, by the shape of the screen.
class AspectSetting : public Component {
 public:
  float match = 0;

  void OnWake() override;
};

/// Keeps a text in the world the same size, however finely its letters are drawn.
class FontScalable : public Component {
 public:
  float fontScale = 1;
  Ref<WorldText> tetxMesh;

  void OnStart() override;
  void OnFrame() override;
};

/// Shows the game's version in the text of its object.
class Version : public Component {
 public:
  void OnStart() override;
};
