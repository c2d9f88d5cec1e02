#include "content/items/shape_icon.h"

#include "content/palette.h"
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace {

// Twice what a screen needs: the texture's mipmaps smooth the edges.
constexpr int kSize = 256;
constexpr int kOutline = 5;  // pixels

class IconCanvas {
 public:
  explicit IconCanvas(const Bounds& bounds)
      : center_(bounds.Center()),
        scale_((kSize - 4 * kOutline) / std::max(bounds.Size().x, bounds.Size().y)) {}

  void Fill(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec3 p = Project(a), q = Project(b), r = Project(c);
    const float area = Area(p, q, r);
    if (area <= 0) return;
    const glm::ivec2 low = glm::min(p, glm::min(q, r)), high = glm::max(p, glm::max(q, r));
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec3 pixel(x + 0.5f, y + 0.5f, 0);
        const Vec3 share = Vec3(Area(q, r, pixel), Area(r, p, pixel), Area(p, q, pixel)) / area;
        const float depth = Dot3(share, {p.z, q.z, r.z});
        if (std::min({share.x, share.y, share.z}) < 0 || depth >= depths_[y * kSize + x]) continue;
        depths_[y * kSize + x] = depth;
        pixels_[y * kSize + x] =
            Lit(a.color.Unpacked(), a.normal * share.x + b.normal * share.y + c.normal * share.z);
      }
    }
  }

  std::vector<Color32> Outlined() {
    for (int i = 0; i < kSize * kSize; ++i) {
      if (Covered(i) &&
          !(Covered(i - 1) && Covered(i + 1) && Covered(i - kSize) && Covered(i + kSize))) {
        InkAround(i);
      }
    }
    return pixels_;
  }

 private:
  static float Area(Vec3 a, Vec3 b, Vec3 c) { return Cross(b - a, c - a).z; }

  static Color Lit(Color color, Vec3 normal) {
    constexpr Color kShade{0.74f, 0.74f, 0.86f};
    const float light = Dot3(Normalized(normal), Normalized({-0.45f, 0.7f, -0.55f}));
    return color * Lerp(kShade, Color(), InverseLerp(0.05f, 0.65f, light));
  }

  Vec3 Project(const Vertex& vertex) const {
    return (vertex.position - center_) * Vec3(scale_, -scale_, 1) + Vec3(kSize / 2, kSize / 2, 0);
  }

  bool Covered(int index) const { return depths_[index] < kInfinity; }

  void InkAround(int index) {
    for (int y = -kOutline; y <= kOutline; ++y) {
      for (int x = -kOutline; x <= kOutline; ++x) {
        const int near = index + y * kSize + x;
        if (x * x + y * y <= kOutline * kOutline && !Covered(near)) pixels_[near] = palette::kInk;
      }
    }
  }

  Vec3 center_;
  float scale_;
  std::vector<float> depths_ = std::vector(kSize * kSize, kInfinity);
  std::vector<Color32> pixels_ = std::vector<Color32>(kSize * kSize, palette::kInk.WithAlpha(0));
};

}  // namespace

std::shared_ptr<Sprite> IconOf(const Shape& shape) {
  IconCanvas canvas(shape.MeasureBounds());
  const auto corner = [&](size_t index) { return shape.vertices[shape.indices[index]]; };
  for (size_t i = 0; i < shape.indices.size(); i += 3)
    canvas.Fill(corner(i), corner(i + 1), corner(i + 2));
  return std::make_shared<Sprite>(
      Sprite{std::make_shared<Texture>(Texture{kSize, kSize, canvas.Outlined()})});
}
