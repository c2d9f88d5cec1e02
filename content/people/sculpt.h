#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/render/mesh.h"

namespace people {

/// A horizontal slice of a rounded form.
struct Ring {
  float y = 0;
  float halfWidth = 0;
  float front = 0;   // z
  float back = 0;    // z
  bool key = false;  // the far version keeps it too
  float x = 0;
  float squareness = 2;  // 2 is an ellipse

  static Ring Round(float y, float radius, bool key = false) {
    return {y, radius, radius, -radius, key};
  }
  Ring Grown(float margin) const;
  Ring AtHeight(float height) const;
  /// Azimuth 0 is the front, and 90 the right.
  Vec3 At(float azimuth) const;
  /// The z of its front edge.
  float FrontAt(float across) const;
};

/// Rings from the top down.
using Profile = std::vector<Ring>;

Ring Slice(const Profile& profile, float y);
Profile Grown(Profile profile, float margin);

SkinWeights OnBone(int bone);
SkinWeights Mix(const SkinWeights& from, const SkinWeights& to, float share);

/// A corner of a triangle, as a texture mapping sees it.
struct Spot {
  Vec3 position;
  Vec2 grid;   // its column and row, as shares of the form
  Vec3 facet;  // the middle of the triangle
};

/// How a form is placed, painted and bound to bones. The functions see placed positions.
struct Surface {
  using Mapping = std::function<Vec2(const Spot&)>;

  Mapping uv;
  std::function<SkinWeights(Vec3)> skin;
  Color color;
  Mat4 placement;
  /// Replaces a normal, to lead the edge of the shadow.
  std::function<Vec3(Vec3 position, Vec3 normal)> bend;

  Surface At(Vec3 position, Vec3 euler = {}, Vec3 scale = Vec3(1)) const;
  Surface In(Color tint) const;
};

/// A point of a tube's spine.
struct Bead {
  Vec3 position;
  float radius = 0;
};

/// Builds a mesh of smooth, skinned forms, in one of two levels of detail.
class Sculpt {
 public:
  using Recipe = std::function<void(Sculpt&)>;

  /// Follows the recipe twice: for the mesh, and for its far version.
  static std::shared_ptr<Mesh> Make(const Recipe& recipe, std::vector<Mesh::Bone> bones = {});

  bool Near() const { return near_; }
  int Pick(int near, int far) const { return near_ ? near : far; }
  /// The part of a profile between two heights, in this level of detail.
  Profile Span(const Profile& profile, float top, float bottom) const;

  /// Seen from outside, rows run down and columns to the left. Points that meet are smoothed over.
  void Sheet(int rows, int columns, const std::function<Vec3(int row, int column)>& point,
             const Surface& surface);
  void Loft(const Profile& profile, int sides, const Surface& surface);
  /// `flatness` below 1 thins it in the direction of `front`.
  void Tube(const std::vector<Bead>& beads, int sides, const Surface& surface,
            Vec3 front = kForward, float flatness = 1);
  void Ball(Vec3 center, Vec3 radii, int sides, const Surface& surface);
  /// A cushion over an outline in the XY plane, all of which its middle must see.
  void Plate(std::vector<Vec2> outline, float thickness, const Surface& surface);
  /// Builds what `right` builds, and its mirror image on the bones of the left.
  void Mirrored(const std::function<void()>& right);

 private:
  struct Knot {
    Vec3 position;
    Vec2 grid;
  };
  using Triangle = std::array<int, 3>;

  explicit Sculpt(bool near) : near_(near) {}
  void Add(const std::vector<Knot>& knots, const std::vector<Triangle>& triangles,
           const Surface& surface);
  uint8_t OppositeBone(uint8_t bone) const;

  bool near_;
  Mesh mesh_;
};

}  // namespace people
