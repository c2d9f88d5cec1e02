#pragma once

#include <string>

#include "foundation/util/table_base.h"
#include "platform/scene/object.h"

/// Uniform mesh numbers by the name of a character type.
using UniformValue = Serialize::TableBase<std::string, int>;

/// On a changing zone: what everybody wears inside it.
class UniformC : public Component {
 public:
  UniformValue uniformValue;
};
