#pragma once

#include <string>
#include <string_view>

#include "platform/core/random.h"

class StringUtils {
 public:
  static constexpr std::string_view PASSWORD_CHARS = "0123456789abcdefghijklmnopqrstuvwxyz";

  /// A random text. It is guessable, so it must guard nothing.
  static std::string GeneratePassword(int length) {
    RandomSource source = Random::NewSource();
    std::string text;
    while (std::ssize(text) < length) text += PASSWORD_CHARS[source.Index(PASSWORD_CHARS.size())];
    return text;
  }
};
