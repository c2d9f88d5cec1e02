#pragma once

#include <functional>
#include <map>
#include <string>

#include "content/modelling/shape.h"
#include "platform/render/drawing.h"
#include "platform/render/material.h"

namespace town {

/// A picture for the atlas. It is drawn once, however many panels show it.
struct Picture {
  std::string key;
  Vec2 pixels;
  std::function<void(Drawing&)> draw;
};

/// One texture that holds every sign, poster and painted window of a scene.
class SignAtlas {
 public:
  SignAtlas() : drawing_(kWidth, kHeight) {}

  /// An upright panel that shows the picture towards -Z. Throws when the atlas is full.
  Shape Panel(const Picture& picture, Vec2 size);
  /// Gives the material as much of the atlas as is filled.
  void ApplyTo(Material& material) const;

 private:
  static constexpr int kWidth = 2048;
  static constexpr int kHeight = 3072;
  static constexpr float kGutter = 8;  // keeps neighbours apart in the smaller mipmaps

  struct Shelf {
    float top, height, used;
  };

  float Filled() const {
    return shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  }
  Vec2 Reserve(Vec2 pixels);
  Vec2 Draw(const Picture& picture);

  Drawing drawing_;
  std::map<std::string, Vec2> corners_;
  std::vector<Shelf> shelves_;
};

}  // namespace town
