#pragma once

#include <string>

/// Named integers that outlive a launch. Each change is written at once.
class Preferences {
 public:
  static bool Has(const std::string& key);
  static int Get(const std::string& key, int fallback = 0);
  /// False, with the reason logged and the file as it was, when it cannot be written. The value
  /// holds for this launch either way.
  [[nodiscard]] static bool Set(const std::string& key, int value);

  /// For the engine: the next use reads the file again.
  static void Close();
};
