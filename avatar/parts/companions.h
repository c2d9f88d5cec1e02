#pragma once

#include "platform/scene/object.h"

class PartsConfig;

// Marks and notes that a scene may put on a model or a part. None of them does anything.

class PartsColor : public Component {};

class PartsTransform : public Component {};

class ShaderOption : public Component {
 public:
  float outline = 0;
};

class PosView : public Component {
 public:
  Ref<PartsConfig> partsConfig;
};
