#pragma once

#include <string>

class TextLocalizer {
 public:
  /// The text of the pair that is in the system's language.
  static std::string textSet(std::string jpn, std::string eng);
};
