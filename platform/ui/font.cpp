/*
 * Opens the font through SDL_ttf, measures lines, and renders them to textures whose strokes are
 * thickened afterwards. WidthOf and Render both get their face from FaceOf, which opens it on
 * first use and keeps it in a shared map. CloseAll closes the faces before it quits the library,
 * and empties the map so that no closed face can be found again.
 */
#include "platform/ui/font.h"

#include <SDL_ttf.h>

#include <map>

#include "platform/core/text.h"
#include "platform/render/texture.h"
#include "platform/system/system.h"

namespace {

// The font has one light weight. Its strokes are widened by these shares of its size.
constexpr float kRegularWeight = 0.006f;
constexpr float kBoldWeight = 0.024f;

std::map<std::pair<int, int>, TTF_Font*> faces;  // by size and rim

TTF_Font* OpenFace(const Font& font, int rim) {
  const auto file = System::FontFile();
  if (!file || (!TTF_WasInit() && TTF_Init() != 0)) return nullptr;
  TTF_Font* face = TTF_OpenFont(file->c_str(), font.pixels);
  if (!face) return nullptr;
  TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
  TTF_SetFontOutline(face, rim);
  return face;
}

// The rim is part of the key because SDL_ttf stores the outline in the face: one face cannot serve
// both the letters and their rim. A failed opening is kept as null, and is not tried again until
// CloseAll.
TTF_Font* FaceOf(const Font& font, int rim) {
  const auto [entry, isNew] = faces.try_emplace({font.pixels, rim});
  if (isNew) entry->second = OpenFace(font, rim);
  return entry->second;
}

float CoverageAt(const SDL_Surface& surface, int x, int y) {
  if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
  const auto* pixels = static_cast<const uint32_t*>(surface.pixels);
  // The pitch is in bytes, four to a pixel, and may be longer than the visible row. The top byte
  // is the alpha.
  return (pixels[y * surface.pitch / 4 + x] >> 24) / 255.0f;
}

/// The letters with every edge moved outwards by `spread`, which is at most a pixel.
std::shared_ptr<Texture> Thickened(const SDL_Surface& surface, float spread) {
  auto texture = std::make_shared<Texture>();
  // One pixel more on each side, filled by the loops from -1 to w and h, gives the outermost edges
  // room to spread.
  texture->width = surface.w + 2;
  texture->height = surface.h + 2;
  texture->pixels.reserve(static_cast<size_t>(texture->width) * texture->height);
  for (int y = -1; y <= surface.h; ++y) {
    for (int x = -1; x <= surface.w; ++x) {
      const float own = CoverageAt(surface, x, y);
      const float beside = std::max({CoverageAt(surface, x - 1, y), CoverageAt(surface, x + 1, y),
                                     CoverageAt(surface, x, y - 1), CoverageAt(surface, x, y + 1)});
      // Squaring holds back faint neighbours: at a spread of 0.5, a full one adds 0.5 but a
      // half-covered one only 0.125.
      texture->pixels.push_back(Color().WithAlpha(own + spread * beside * beside));
    }
  }
  return texture;
}

}  // namespace

int Font::WidthOf(const std::string& line) const {
  TTF_Font* face = FaceOf(*this, 0);
  // Without a face, each character counts as half the font size: 4 characters at 16 pixels take
  // 32.
  if (!face) return static_cast<int>(DecodeUtf8(line).size()) * pixels / 2;
  int width = 0;
  TTF_SizeUTF8(face, line.c_str(), &width, nullptr);
  return width;
}

std::shared_ptr<Texture> Font::Render(const std::string& line, int rim) const {
  TTF_Font* face = FaceOf(*this, rim);
  if (!face || line.empty()) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(face, line.c_str(), {255, 255, 255, 255});
  if (!surface) return nullptr;
  // At 20 pixels this is 0.12 for regular and 0.48 for bold. Thickened looks only at direct
  // neighbours, so the spread must stop at 1.
  const float spread = Clamp01(pixels * (bold ? kBoldWeight : kRegularWeight));
  std::shared_ptr<Texture> texture = Thickened(*surface, spread);
  SDL_FreeSurface(surface);
  return texture;
}

void Font::CloseAll() {
  for (const auto& [key, face] : faces) TTF_CloseFont(face);
  faces.clear();
  if (TTF_WasInit()) TTF_Quit();
}
