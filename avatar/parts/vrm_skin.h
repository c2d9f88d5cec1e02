#pragma once

#include <string>

#include "platform/scene/object.h"

/// On a VRM cloth that brings its own skin material for the body.
class VrmSkin : public Component {
 public:
  std::string skinName;
};
