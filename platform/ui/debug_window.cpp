/*
 * Holds one shared window that is described again in each frame. Begin resets the count of used
 * lines, stores the scale and corner that Label relies on, and adds the title as the first line.
 * Label then fills one slot after another, and Paint draws the used ones. An unused slot keeps its
 * old text, so only the first `used` lines count.
 */
#include "platform/ui/debug_window.h"

#include "platform/render/screen.h"
#include "platform/ui/painter.h"

namespace {

constexpr float kTitleHeight = 28;
constexpr Color kBackground = Color::Hex(0x1C1E2A, 0.88f);

struct Line {
  Text text;
  Rect area;  // pixels
};

struct Window {
  std::vector<Line> lines;  // outlive the frame, so that a steady text is not rendered again
  size_t used = 0;
  Vec2 scale;
  Vec2 corner;
  Rect area;
} window;

// Flips Y, which comes in from the top and leaves counted from the bottom. On a screen 900 pixels
// high at scale 2, a corner at 10 with height 20 covers 840 to 880.
Rect PixelArea(Vec2 corner, Vec2 size) {
  const Vec2 topLeft = corner * window.scale;
  const Vec2 bottomRight = (corner + size) * window.scale;
  const float height = Screen::Size().y;
  return {{topLeft.x, height - bottomRight.y}, {bottomRight.x, height - topLeft.y}};
}

}  // namespace

void DebugWindow::Begin(const std::string& title, Vec2 virtualScreen, Vec2 corner, Vec2 size) {
  window.used = 0;
  window.scale = Screen::Size() / virtualScreen;
  window.corner = corner;
  window.area = PixelArea(corner, size);
  Label(title, {}, {size.x, kTitleHeight}, 20, Color());
  // Must follow Label, which sets each line to start at the left.
  window.lines.front().text.align.x = 0.5f;
}

void DebugWindow::Label(const std::string& text, Vec2 corner, Vec2 size, float fontSize,
                        Color color) {
  const Rect area = PixelArea(window.corner + corner, size);
  // A label wholly outside the window takes no slot; one that is partly outside is kept and
  // clipped in Paint.
  if (area.Within(window.area).Empty()) return;
  if (window.used == window.lines.size()) window.lines.emplace_back();
  Line& line = window.lines[window.used++];
  line.area = area;
  line.text.text = text;
  line.text.fontSize = fontSize * window.scale.y;
  line.text.color = color;
  line.text.align = {0, 0.5f};
}

bool DebugWindow::Open() { return window.used > 0; }

std::vector<Text> DebugWindow::Texts() {
  std::vector<Text> texts;
  for (size_t i = 0; i < window.used; ++i) texts.push_back(window.lines[i].text);
  return texts;
}

void DebugWindow::Paint(QuadList& quads) {
  if (!Open()) return;
  Painter painter(quads, 1);
  painter.Fill(window.area, nullptr, kBackground);
  painter.ClipTo(window.area);
  for (const Line& line : std::span(window.lines).first(window.used)) {
    line.text.Paint(painter, line.area);
  }
}

void DebugWindow::Close() { window.used = 0; }

void DebugWindow::Shutdown() { window = {}; }
