#pragma once

#include <cstdlib>

#include "platform/core/text.h"

/// A size that an environment variable can raise for a long run.
inline int SoakSetting(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return text ? ParseInt(text).value_or(usual) : usual;
}
