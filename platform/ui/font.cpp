#include "platform/ui/font.h"

#include <SDL_ttf.h>

#include <map>
#include <tuple>

#include "platform/core/text.h"
#include "platform/render/texture.h"
#include "platform/system/system.h"

namespace {

std::map<std::tuple<int, bool, int>, TTF_Font*> faces;

TTF_Font* OpenFace(const Font& font, int rim) {
  const auto file = System::FontFile();
  if (!file || (!TTF_WasInit() && TTF_Init() != 0)) return nullptr;
  TTF_Font* face = TTF_OpenFont(file->c_str(), font.pixels);
  if (!face) return nullptr;
  TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
  TTF_SetFontStyle(face, font.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontOutline(face, rim);
  return face;
}

TTF_Font* FaceOf(const Font& font, int rim) {
  const auto [entry, isNew] = faces.try_emplace({font.pixels, font.bold, rim});
  if (isNew) entry->second = OpenFace(font, rim);
  return entry->second;
}

std::shared_ptr<Texture> CoverageOf(const SDL_Surface& surface) {
  auto texture = std::make_shared<Texture>();
  texture->width = surface.w;
  texture->height = surface.h;
  texture->pixels.resize(static_cast<size_t>(surface.w) * surface.h);
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = static_cast<const uint32_t*>(surface.pixels) + y * surface.pitch / 4;
    for (int x = 0; x < surface.w; ++x) texture->pixels[y * surface.w + x].a = row[x] >> 24;
  }
  return texture;
}

}  // namespace

int Font::WidthOf(const std::string& line) const {
  TTF_Font* face = FaceOf(*this, 0);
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
  std::shared_ptr<Texture> texture = CoverageOf(*surface);
  SDL_FreeSurface(surface);
  return texture;
}

void Font::CloseAll() {
  for (const auto& [key, face] : faces) TTF_CloseFont(face);
  faces.clear();
  if (TTF_WasInit()) TTF_Quit();
}
