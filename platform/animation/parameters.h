#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <vector>

/// The name of an animator parameter, kept as its hash.
class ParameterName {
 public:
  constexpr ParameterName() = default;
  template <std::convertible_to<std::string_view> Text>
  constexpr ParameterName(const Text& name) {
    for (const char letter : std::string_view(name)) {
      hash_ = (hash_ ^ static_cast<uint8_t>(letter)) * 0x100000001b3u;
    }
  }

  constexpr bool operator==(const ParameterName&) const = default;

 private:
  uint64_t hash_ = 0xcbf29ce484222325u;
};

/// Named numbers; a flag is 0 or 1.
class Parameters {
 public:
  /// 0 for one that was never set.
  float Get(ParameterName name) const {
    for (const Entry& entry : entries_) {
      if (entry.name == name) return entry.value;
    }
    return 0;
  }
  void Set(ParameterName name, float value);
  /// Takes over those that are not set here yet.
  void FillFrom(const Parameters& defaults);

 private:
  struct Entry {
    ParameterName name;
    float value;
  };

  std::vector<Entry> entries_;
};
