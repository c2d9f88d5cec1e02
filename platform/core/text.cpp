/*
 * Converts between text and numbers and between UTF-8 and code points, and splits text. Number
 * parsing takes the whole text or gives nothing, while decoding always goes on, putting U+FFFD for
 * broken bytes.
 */
#include "platform/core/text.h"

#include <charconv>
#include <cmath>

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  // `from_chars` refuses a leading plus. The plus of "+-5" is kept so that the text fails instead
  // of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Refuses leftovers as in "12px", numbers out of range, and the "inf" and "nan" that
  // `from_chars` accepts for floats.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t kBroken = 0xfffd;
  // The least character for each count of following bytes; a smaller one was written longer than
  // needed and counts as broken.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xc0 || lead >= 0xf8) return kBroken;

  const int following = lead >= 0xf0 ? 3 : (lead >= 0xe0 ? 2 : 1);
  char32_t character = lead & 0x3f >> following;
  for (int i = 0; i < following; ++i) {
    // The offending byte is left in place, so the next call can read it as the start of a
    // character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kBroken;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  const bool surrogate = character >= 0xd800 && character < 0xe000;
  return character < kSmallest[following] || character > 0x10ffff || surrogate ? kBroken
                                                                               : character;
}

}  // namespace

std::string FloatText(float value) { return fmt::format("{:.7G}", value == 0 ? 0.0f : value); }

std::string FixedText(float value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Adding 0.0 turns a negative zero positive: -0.04 to one decimal gives "0.0", not "-0.0".
  return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

// The pieces are views into the caller's text and must not outlive it. Empty pieces are kept, so
// "a,,b" gives three and an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t at; (at = text.find(separator)) != std::string_view::npos;) {
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned kLeads[] = {0, 0xc0, 0xe0, 0xf0};
  std::string bytes;
  for (const char32_t character : text) {
    // U+20AC passes two of the limits, so it takes two following bytes: 0xe2, 0x82, 0xac.
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    bytes += static_cast<char>(kLeads[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) {
      bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
    }
  }
  return bytes;
}
