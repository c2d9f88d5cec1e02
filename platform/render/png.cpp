/*
 * Encodes a picture as PNG in memory and replaces the file only once that has worked, so a failed
 * encoding leaves the old file alone.
 */
#include <stb_image_write.h>

#include "platform/core/log.h"
#include "platform/render/graphics.h"
#include "platform/system/files.h"

bool SavePng(const Texture& picture, const std::filesystem::path& file) {
  std::string bytes;
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
  };
  // Four bytes per pixel; a stride of 0 means rows without gaps.
  if (!stbi_write_png_to_func(append, &bytes, picture.width, picture.height, 4,
                              picture.pixels.data(), 0)) {
    Log::Error("cannot encode {}", file.string());
    return false;
  }
  return Files::Replace(file, bytes);
}
