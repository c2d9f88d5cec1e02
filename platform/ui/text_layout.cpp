/*
 * Fits a text into a box by trying font sizes from the one asked for downwards. Each try splits
 * the text at newlines, fills lines greedily up to the box's width and measures the result. The
 * first size at which both width and height fit is kept, together with the lines broken for it.
 */
#include "platform/ui/text_layout.h"

#include "platform/core/text.h"

namespace {

constexpr int kSmallestFont = 5;  // pixels
constexpr char32_t kFirstWideCharacter = 0x3000;
constexpr std::u32string_view kNeverStartsALine =
    U" 、。！？!?）」ー〜ゃゅょっャュョッァィェォ\u3099\u309A";

// A space may not start a line either, so a run of spaces stays at the end of the line before,
// where Measure trims it.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (kNeverStartsALine.find(after) != std::u32string_view::npos) return false;
  return before == U' ' || before >= kFirstWideCharacter || after >= kFirstWideCharacter;
}

TextLayout::Line Measure(std::u32string_view characters, const Font& font) {
  while (characters.ends_with(U' ')) characters.remove_suffix(1);
  std::string text = EncodeUtf8(characters);
  const int width = font.WidthOf(text);
  return {std::move(text), width};
}

/// How many characters go on the first line. A word that is too long stays whole.
size_t FirstLineLength(std::u32string_view rest, const Font& font, float width) {
  size_t fitting = 0;
  for (size_t end = 1; end <= rest.size(); ++end) {
    if (end < rest.size() && !MayBreakBetween(rest[end - 1], rest[end])) continue;
    // The first piece is taken even if too wide, so the length is never 0 for a text that has
    // characters, and the loop in BreakLines always advances.
    if (fitting > 0 && Measure(rest.substr(0, end), font).width > width) break;
    fitting = end;
  }
  return fitting;
}

std::vector<TextLayout::Line> BreakLines(std::string_view text, const Font& font, float width) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  std::vector<TextLayout::Line> lines;
  for (const std::string_view paragraph : Split(text, '\n')) {
    const std::u32string characters = DecodeUtf8(paragraph);
    std::u32string_view rest = characters;
    TextLayout::Line line = Measure(rest, font);
    while (line.width > width) {
      const size_t length = FirstLineLength(rest, font, width);
      // Nowhere left to break: the line stays too wide, and the constructor then tries a smaller
      // font.
      if (length == rest.size()) break;
      lines.push_back(Measure(rest.substr(0, length), font));
      rest.remove_prefix(length);
      line = Measure(rest, font);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

TextLayout::TextLayout(Request asked) : request(std::move(asked)), font(request.font) {
  font.pixels = std::max(font.pixels, kSmallestFont);
  // Large sizes shrink in bigger steps: 48 goes to 45, then 43, and below 24 the step is 1, so the
  // size lands exactly on the smallest. There the loop stops even if the text still overflows.
  for (;; font.pixels -= 1 + font.pixels / 24) {
    lines = BreakLines(request.text, font, request.wraps ? request.room.x : kInfinity);
    const bool fits = Size().x <= request.room.x && Size().y <= request.room.y;
    if (fits || font.pixels <= kSmallestFont) break;
  }
}

Vec2 TextLayout::Size() const {
  int widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  return {widest, LineHeight() * lines.size()};
}
