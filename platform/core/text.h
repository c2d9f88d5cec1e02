#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A float's plain text: up to seven significant digits, whatever the locale. "3", "2.5".
std::string FloatText(float value);
/// With exactly `decimals` decimals; halves round away from zero.
std::string FixedText(float value, int decimals);

/// Both allow a sign and surrounding white space, and nothing else beside the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Empty pieces count.
std::vector<std::string_view> Split(std::string_view text, char separator);
inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// Bytes that are not UTF-8 come out as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
