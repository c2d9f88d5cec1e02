#pragma once

#include <memory>

#include "content/people/physique.h"

struct Material;

namespace people {

/// What a face looks like, as a drawing.
struct Features {
  Color iris = Color::Hex(0x8a5a3c);
  float openness = 1;  // the height of the eyes
  float slant = 0;     // 1 lifts the outer corners, -1 lets them droop
  bool lashes = true;
  float brow = 1;   // thickness
  float frown = 0;  // 1 lowers the brows' inner ends
  float smile = 1;  // below 0 the mouth turns down
  float blush = 1;
  bool freckles = false;
  bool moustache = false;
};

/// Which features a face mesh carries. They float just off the head, and eye bones move the irises.
struct FaceParts {
  bool eyes = true;         // the left and the right eye take the slots 0 and 1 when `split`
  bool rest = true;         // brows, nose, mouth and cheeks
  bool expressive = false;  // with a blend shape for each expression preset
  bool split = false;
};

std::shared_ptr<Mesh> FaceMesh(const Physique& physique, FaceParts parts = {});
std::shared_ptr<Material> FaceMaterial(const Features& features);

/// Comic eyes, hidden but for the pair whose blend shape is on.
std::shared_ptr<Mesh> ComicEyesMesh(const Physique& physique);
std::shared_ptr<Material> ComicEyesMaterial();

/// The layout of a face's texture.
namespace face_cells {

struct Cell {
  Vec2 corner, size;  // pixels
};

inline constexpr Vec2 kTextureSize{384, 256};
inline constexpr float kPixelsPerMetre = 1900;

inline constexpr Cell kRightEye{{0, 0}, {128, 128}};
inline constexpr Cell kLeftEye{{128, 0}, {128, 128}};
inline constexpr Cell kShutEye{{256, 0}, {128, 64}};
inline constexpr Cell kHappyEye{{256, 64}, {128, 64}};
inline constexpr Cell kBrow{{0, 128}, {128, 64}};
inline constexpr Cell kCheek{{128, 128}, {128, 64}};
inline constexpr Cell kMouth{{256, 128}, {128, 64}};
inline constexpr Cell kRoundMouth{{0, 192}, {64, 64}};
inline constexpr Cell kWideMouth{{64, 192}, {64, 64}};
inline constexpr Cell kLaugh{{128, 192}, {64, 64}};
inline constexpr Cell kPout{{192, 192}, {64, 64}};
inline constexpr Cell kNose{{256, 192}, {64, 64}};

inline constexpr int kComicEyeCount = 6;
constexpr Cell ComicEye(int number) {
  const int column = number % 3, row = number / 3;
  return {{128.0f * column, 128.0f * row}, {128, 128}};
}

}  // namespace face_cells
}  // namespace people
