#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/screen.h"
#include "platform/render/texture.h"

/// Textured, blended quads that are laid over the finished picture in the order given, at the
/// window's full resolution.
class QuadList {
 public:
  enum class Space {
    kScreen,      // pixels from the bottom left corner
    kWorld,       // metres, through the camera on screen; hidden by what stands in front
    kWorldOnTop,  // the same, never hidden
  };
  struct Corner {
    Vec3 position;
    Vec2 uv;  // (0, 0) is the texture's top left corner
    Color32 color;
  };
  /// Neighbouring quads that are drawn alike.
  struct Batch {
    std::shared_ptr<const Texture> texture;
    Space space = Space::kScreen;
    std::optional<PixelRect> clip;
    size_t quadCount = 0;
  };

  // These hold for the quads added from now on.
  void SetSpace(Space space) { space_ = space; }
  void SetClip(std::optional<PixelRect> clip) { clip_ = clip; }

  /// The corners go round the edge, either way. A null texture is white.
  void Add(const std::shared_ptr<const Texture>& texture, const std::array<Corner, 4>& corners);
  void Clear();

  const std::vector<Corner>& Corners() const { return corners_; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  std::vector<Corner> corners_;
  std::vector<Batch> batches_;
  Space space_ = Space::kScreen;
  std::optional<PixelRect> clip_;
};
