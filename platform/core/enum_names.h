#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Value names double as asset keys, sound names and animator states. These work for any
// `enum class` whose values count up from 0.

namespace detail {

/// Reads the name out of the compiler's own signature; empty for a number without a name.
template <auto kValue>
constexpr std::string_view EnumeratorName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("kValue = ") + 9);
  name = name.substr(0, name.find_first_of(";]"));
  return name.front() == '(' ? std::string_view() : name.substr(name.rfind(':') + 1);
}

template <class Enum, int kSoFar = 0>
constexpr int CountEnumerators() {
  if constexpr (EnumeratorName<static_cast<Enum>(kSoFar)>().empty()) {
    return kSoFar;
  } else {
    return CountEnumerators<Enum, kSoFar + 1>();
  }
}

}  // namespace detail

template <class Enum>
inline constexpr int kEnumCount = detail::CountEnumerators<Enum>();

template <class Enum>
inline constexpr auto kEnumValues = []<int... kIndex>(std::integer_sequence<int, kIndex...>) {
  return std::array{static_cast<Enum>(kIndex)...};
}(std::make_integer_sequence<int, kEnumCount<Enum>>());

template <class Enum>
inline constexpr auto kEnumNames = []<int... kIndex>(std::integer_sequence<int, kIndex...>) {
  return std::array{detail::EnumeratorName<static_cast<Enum>(kIndex)>()...};
}(std::make_integer_sequence<int, kEnumCount<Enum>>());

template <class Enum>
  requires std::is_enum_v<Enum>
constexpr int IndexOf(Enum value) {
  return static_cast<int>(value);
}

/// The value's name, or its number when it has none.
template <class Enum>
  requires std::is_enum_v<Enum>
std::string NameOf(Enum value) {
  const int index = IndexOf(value);
  if (index < 0 || index >= kEnumCount<Enum>) return std::to_string(index);
  return std::string(kEnumNames<Enum>[index]);
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
  for (const Enum value : kEnumValues<Enum>) {
    if (kEnumNames<Enum>[IndexOf(value)] == name) return value;
  }
  return std::nullopt;
}
