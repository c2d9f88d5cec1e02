/*
 * Rasterises triangles on the CPU into a square picture with a depth buffer, then inks a line
 * around what was drawn. Both IconOf functions fit a canvas to some bounds, fill it and end with
 * Outlined, which moves the pixels out into the Sprite, so nothing may be filled after it. The
 * depth buffer has two uses: it hides what lies behind, and it marks the covered pixels from which
 * the outline is traced.
 */
#include "content/items/shape_icon.h"

#include "content/palette.h"
#include "platform/render/graphics.h"
#include "platform/ui/graphic.h"

namespace {

// Twice what a screen needs: the texture's mipmaps smooth the edges.
constexpr int kItemPixels = 256;
constexpr int kPixelsPerOutline = 50;

class IconCanvas {
 public:
  // scale_ reads size_ and outline_, and both buffers read size_, so those fields must stay
  // declared first. At 256 pixels the outline is 5, which leaves 256 - 20 = 236 pixels for the
  // longer side of the bounds.
  IconCanvas(const Bounds& bounds, int pixels)
      : size_(pixels),
        outline_(pixels / kPixelsPerOutline),
        center_(bounds.Center()),
        scale_((size_ - 4 * outline_) / std::max(bounds.Size().x, bounds.Size().y)) {}

  void Fill(const Shape& shape, const Texture* texture) {
    const auto corner = [&](size_t index) -> const Vertex& {
      return shape.vertices[shape.indices[index]];
    };
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
      Fill(corner(i), corner(i + 1), corner(i + 2), texture);
    }
  }

  void Fill(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture) {
    const Vec3 p = Project(a), q = Project(b), r = Project(c);
    // Project flips y, so front faces come out positive. Back faces and triangles without area are
    // dropped, which also keeps the division below away from zero.
    const float area = Area(p, q, r);
    if (area <= 0) return;
    // The margin stays free for the outline.
    const glm::ivec2 low = glm::max(glm::min(p, glm::min(q, r)), Vec3(outline_));
    const glm::ivec2 high = glm::min(glm::max(p, glm::max(q, r)), Vec3(size_ - 1 - outline_));
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec3 pixel(x + 0.5f, y + 0.5f, 0);
        const Vec3 share = Vec3(Area(q, r, pixel), Area(r, p, pixel), Area(p, q, pixel)) / area;
        const float depth = Dot3(share, {p.z, q.z, r.z});
        if (std::min({share.x, share.y, share.z}) < 0 || depth >= depths_[y * size_ + x]) continue;
        const Color texel = Sample(texture, a.uv * share.x + b.uv * share.y + c.uv * share.z);
        const Color lit = Lit(a.color.Unpacked() * texel.WithAlpha(1),
                              a.normal * share.x + b.normal * share.y + c.normal * share.z);
        // Partly clear texels blend but leave the depth alone, so they neither hide later
        // triangles nor count as covered for the outline.
        if (texel.a == 1) depths_[y * size_ + x] = depth;
        pixels_[y * size_ + x] = Lerp(pixels_[y * size_ + x].Unpacked(), lit, texel.a);
      }
    }
  }

  std::shared_ptr<Sprite> Outlined() {
    for (int i = 0; i < size_ * size_; ++i) {
      // An edge pixel is covered but has a bare neighbour. Inking changes colours and not depths,
      // so the line does not grow from its own ink.
      if (Covered(i) &&
          !(Covered(i - 1) && Covered(i + 1) && Covered(i - size_) && Covered(i + size_))) {
        InkAround(i);
      }
    }
    return std::make_shared<Sprite>(
        Sprite{std::make_shared<Texture>(Texture{size_, size_, std::move(pixels_)})});
  }

 private:
  static float Area(Vec3 a, Vec3 b, Vec3 c) { return Cross(b - a, c - a).z; }

  static Color Sample(const Texture* texture, Vec2 uv) {
    if (!texture) return {};
    const glm::ivec2 size(texture->width, texture->height);
    // fract wraps the coordinates, and rounding can make it exactly 1, hence the clamp to the last
    // texel.
    const glm::ivec2 at = glm::min(glm::ivec2(glm::fract(uv) * Vec2(size)), size - 1);
    return texture->pixels[at.y * size.x + at.x].Unpacked();
  }

  static Color Lit(Color color, Vec3 normal) {
    constexpr Color kShade{0.74f, 0.74f, 0.86f};
    const float light = Dot3(Normalized(normal), Normalized({-0.45f, 0.7f, -0.55f}));
    return color * Lerp(kShade, Color(), InverseLerp(0.05f, 0.65f, light));
  }

  Vec3 Project(const Vertex& vertex) const {
    return (vertex.position - center_) * Vec3(scale_, -scale_, 1) + Vec3(size_ / 2, size_ / 2, 0);
  }

  bool Covered(int index) const { return depths_[index] < kInfinity; }

  void InkAround(int index) {
    for (int y = -outline_; y <= outline_; ++y) {
      for (int x = -outline_; x <= outline_; ++x) {
        const int near = index + y * size_ + x;
        if (x * x + y * y <= outline_ * outline_ && !Covered(near)) pixels_[near] = palette::kInk;
      }
    }
  }

  int size_;
  int outline_;  // pixels
  Vec3 center_;
  float scale_;
  std::vector<float> depths_ = std::vector(size_ * size_, kInfinity);
  // Clear pixels hold the ink colour, so filtering at the rim mixes towards ink.
  std::vector<Color32> pixels_ = std::vector<Color32>(size_ * size_, palette::kInk.WithAlpha(0));
};

}  // namespace

std::shared_ptr<Sprite> IconOf(const Shape& shape) {
  IconCanvas canvas(shape.MeasureBounds(), kItemPixels);
  canvas.Fill(shape, nullptr);
  return canvas.Outlined();
}

std::shared_ptr<Sprite> IconOf(std::span<const IconLayer> layers, const Bounds& frame, int pixels) {
  IconCanvas canvas(frame, pixels);
  for (const IconLayer& layer : layers) {
    // Sample reads texture->pixels, so they are recalled before Fill.
    if (layer.texture) Graphics::RecallPixels(*layer.texture);
    canvas.Fill(layer.shape, layer.texture.get());
  }
  return canvas.Outlined();
}
