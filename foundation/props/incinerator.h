#pragma once

#include <vector>

#include "platform/scene/object.h"

class Incinerator : public Component {
 public:
  std::vector<Ref<Object>> obj;  // what has been put in
  Ref<Object> point;             // where it lands
  Ref<Object> fire;
  Ref<Object> smoke;
};

class IncineratorSwitch : public Component {
 public:
  Ref<Incinerator> incinerator;
};
