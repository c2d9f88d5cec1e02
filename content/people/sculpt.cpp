/*
 * Turns stacks of horizontal rings, spines of beads and flat outlines into smooth, skinned
 * triangle meshes. The shape builders reduce their form to a grid of points, which becomes knots
 * and triangles and is then welded, smoothed, mapped and appended to the one mesh that the builder
 * holds. A recipe is run once for each level of detail, so it must be repeatable. The bone list is
 * set before the recipe runs, because its being empty or not decides whether skin weights are
 * written beside the vertices.
 */
#include "content/people/sculpt.h"

#include <map>

namespace people {
namespace {

float SignedPower(float value, float power) {
  // At a power of 0.5, a sine of 1e-7 that should be zero would come out as about 3e-4.
  constexpr float kNoise = 1e-5f;  // a root would blow it up, and open the seam
  return std::abs(value) < kNoise ? 0 : std::copysign(std::pow(std::abs(value), power), value);
}

// Cells are about a tenth of a millimetre wide, so points that differ by rounding error can still
// count as one place.
std::array<int, 3> GridCell(Vec3 position) {
  const Vec3 cell = glm::round(position * 9973.0f);
  return {static_cast<int>(cell.x), static_cast<int>(cell.y), static_cast<int>(cell.z)};
}

}  // namespace

Ring Ring::Grown(float margin) const {
  return {y, halfWidth + margin, front + margin, back - margin, key, x, squareness};
}

Ring Ring::AtHeight(float height) const {
  return {height, halfWidth, front, back, key, x, squareness};
}

Vec3 Ring::At(float azimuth) const {
  // A squareness of 4 gives a power of 0.5, which pushes the points between the axes outwards,
  // towards the corners of the box.
  const float power = 2 / squareness;
  return {x + halfWidth * SignedPower(std::sin(Radians(azimuth)), power), y,
          (front + back + (front - back) * SignedPower(std::cos(Radians(azimuth)), power)) / 2};
}

// Solves the ring's curve for z at a given x. Beyond the half width the share is clamped to 1,
// which gives the z midway between front and back.
float Ring::FrontAt(float across) const {
  const float out = Clamp01(std::abs(across - x) / halfWidth);
  return (front + back + (front - back) * std::pow(1 - std::pow(out, squareness), 1 / squareness)) /
         2;
}

// Needs at least two rings. With rings at 1, 0.8 and 0.5, a height of 0.6 falls between the last
// two, two thirds of the way down. The result is not a key ring, whatever its neighbours are.
Ring Slice(const Profile& profile, float y) {
  size_t below = 1;
  while (below + 1 < profile.size() && profile[below].y > y) ++below;
  const Ring &a = profile[below - 1], &b = profile[below];
  const float t = InverseLerp(a.y, b.y, y);
  return {.y = y,
          .halfWidth = Lerp(a.halfWidth, b.halfWidth, t),
          .front = Lerp(a.front, b.front, t),
          .back = Lerp(a.back, b.back, t),
          .x = Lerp(a.x, b.x, t),
          .squareness = Lerp(a.squareness, b.squareness, t)};
}

Profile Grown(Profile profile, float margin) {
  for (Ring& ring : profile) {
    // A ring of no width is a tip that closes the form. Widening it would open a hole, so it moves
    // up by half the margin instead.
    ring = ring.halfWidth > 0 ? ring.Grown(margin) : ring.AtHeight(ring.y + margin / 2);
  }
  return profile;
}

SkinWeights OnBone(int bone) { return {.bones = {static_cast<uint8_t>(bone)}}; }

// Both inputs may name the same bone, so weights are summed by bone before the four strongest are
// kept.
SkinWeights Mix(const SkinWeights& from, const SkinWeights& to, float share) {
  std::map<uint8_t, float> sums;
  for (int i = 0; i < 4; ++i) {
    sums[from.bones[i]] += from.weights[i] * (1 - share);
    sums[to.bones[i]] += to.weights[i] * share;
  }
  std::vector<std::pair<uint8_t, float>> strongest(sums.begin(), sums.end());
  std::ranges::stable_sort(strongest, std::greater(), &std::pair<uint8_t, float>::second);
  // Also pads with zero weights when fewer than four bones are involved.
  strongest.resize(4);
  float total = 0;
  for (const auto& [bone, weight] : strongest) total += weight;
  SkinWeights mixed;
  for (int i = 0; i < 4; ++i) {
    mixed.bones[i] = strongest[i].first;
    // Dropping the weaker bones loses weight, so the rest is scaled to add up to 1 again.
    mixed.weights[i] = strongest[i].second / total;
  }
  return mixed;
}

Surface Surface::At(Vec3 position, Vec3 euler, Vec3 scale) const {
  Surface moved = *this;
  // The new transform acts inside the existing one, so successive calls nest.
  moved.placement = placement * Compose(position, Euler(euler), scale);
  return moved;
}

Surface Surface::In(Color tint) const {
  Surface tinted = *this;
  tinted.color = tint;
  return tinted;
}

std::shared_ptr<Mesh> Sculpt::Make(const Recipe& recipe, std::vector<Mesh::Bone> bones) {
  const auto follow = [&](bool near) {
    Sculpt sculpt(near);
    sculpt.mesh_.bones = bones;
    recipe(sculpt);
    return std::make_shared<Mesh>(std::move(sculpt.mesh_));
  };
  std::shared_ptr<Mesh> mesh = follow(true);
  mesh->far = follow(false);
  return mesh;
}

// The ends are sliced exactly at the clamped heights. A ring within 4 mm of either is left out, as
// it would make a sliver: from a top of 1, one at 0.997 goes.
Profile Sculpt::Span(const Profile& profile, float top, float bottom) const {
  constexpr float kLeastGap = 0.004f;
  top = std::min(top, profile.front().y);
  bottom = std::max(bottom, profile.back().y);
  Profile span{Slice(profile, top)};
  for (const Ring& ring : profile) {
    const bool inside = ring.y < top - kLeastGap && ring.y > bottom + kLeastGap;
    if (inside && (near_ || ring.key)) span.push_back(ring);
  }
  span.push_back(Slice(profile, bottom));
  return span;
}

// Needs at least two rows and two columns, since the grid shares divide by one less than each.
void Sculpt::Sheet(int rows, int columns, const std::function<Vec3(int, int)>& point,
                   const Surface& surface) {
  std::vector<Knot> knots;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      knots.push_back({point(row, column), {column / (columns - 1.0f), row / (rows - 1.0f)}});
    }
  }
  std::vector<Triangle> triangles;
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const int a = row * columns + column, b = a + 1, c = a + columns, d = c + 1;
      // The diagonals of the two halves mirror each other, and so does the shading.
      if (column * 2 < columns - 1) {
        // With 5 columns, the quads at columns 0 and 1 are cut from b to c, those at 2 and 3 from
        // a to d. Both cuts keep the same winding, on which the normals depend.
        triangles.insert(triangles.end(), {{a, c, b}, {b, c, d}});
      } else {
        triangles.insert(triangles.end(), {{a, c, d}, {a, d, b}});
      }
    }
  }
  Add(knots, triangles, surface);
}

// The last column repeats the first one's position but has a grid share of 1 instead of 0, so a
// texture can run all the way round. With 8 sides there are 9 columns.
void Sculpt::Loft(const Profile& profile, int sides, const Surface& surface) {
  Sheet(
      static_cast<int>(profile.size()), sides + 1,
      [&](int row, int column) { return profile[row].At(360.0f * (column % sides) / sides); },
      surface);
}

// Each bead's direction comes from its neighbours, or from itself and one neighbour at an end.
// `front` must not run along the spine, or nothing is left of it after projection.
void Sculpt::Tube(const std::vector<Bead>& beads, int sides, const Surface& surface, Vec3 front,
                  float flatness) {
  const int last = static_cast<int>(beads.size()) - 1;
  std::vector<std::pair<Vec3, Vec3>> axes;
  for (int i = 0; i <= last; ++i) {
    const Vec3 along =
        Normalized(beads[std::min(i + 1, last)].position - beads[std::max(i - 1, 0)].position);
    // Carried on from bead to bead, so that the cross-section turns with the spine and doesn't
    // twist abruptly.
    front = Normalized(ProjectOnPlane(front, along));
    axes.emplace_back(front * flatness, Cross(front, along));
  }
  Sheet(
      last + 1, sides + 1,
      [&](int row, int column) {
        const float angle = 2 * kPi * (column % sides) / sides;
        const Vec3 out = axes[row].first * std::cos(angle) + axes[row].second * std::sin(angle);
        return beads[row].position + out * beads[row].radius;
      },
      surface);
}

void Sculpt::Ball(Vec3 center, Vec3 radii, int sides, const Surface& surface) {
  const int bands = std::max(2, (sides + 1) / 2);
  Profile profile;
  for (int i = 0; i <= bands; ++i) {
    const float angle = kPi * i / bands;
    // The poles get a radius of exactly 0, which the sine of a rounded pi would miss, so that
    // their points coincide.
    profile.push_back(Ring::Round(std::cos(angle), i % bands == 0 ? 0 : std::sin(angle)));
  }
  Loft(profile, sides, surface.At(center, {}, radii));
}

void Sculpt::Plate(std::vector<Vec2> outline, float thickness, const Surface& surface) {
  const int count = static_cast<int>(outline.size());
  Vec2 middle;
  float area = 0;
  for (int i = 0; i < count; ++i) {
    const Vec2 &a = outline[i], &b = outline[(i + 1) % count];
    // The mean of the corners, not of the area: closely spaced corners pull it towards them.
    middle += a / static_cast<float>(count);
    area += a.x * b.y - a.y * b.x;
  }
  // The sum is twice the signed area, negative for a clockwise outline. Reversing that one makes
  // the faces point outwards.
  if (area < 0) std::ranges::reverse(outline);
  Sheet(
      3, count + 1,
      [&](int row, int column) {
        return row == 1 ? Vec3(outline[column % count], 0)
                        : Vec3(middle, row == 0 ? thickness / 2 : -thickness / 2);
      },
      surface);
}

void Sculpt::Mirrored(const std::function<void()>& right) {
  const size_t firstVertex = mesh_.vertices.size(), firstIndex = mesh_.indices.size();
  right();
  const size_t endVertex = mesh_.vertices.size(), endIndex = mesh_.indices.size();
  for (size_t i = firstVertex; i < endVertex; ++i) {
    // A copy, since appending may move the array that it is read from.
    Vertex vertex = mesh_.vertices[i];
    vertex.position.x *= -1;
    vertex.normal.x *= -1;
    mesh_.vertices.push_back(vertex);
    if (mesh_.bones.empty()) continue;
    SkinWeights skin = mesh_.skin[i];
    for (uint8_t& bone : skin.bones) bone = OppositeBone(bone);
    mesh_.skin.push_back(skin);
  }
  for (size_t i = firstIndex; i < endIndex; i += 3) {
    // Mirroring turns a triangle inside out, so two corners trade places. If 40 vertices were
    // added from 100 on, index 105 becomes 145.
    for (const size_t corner : {i, i + 2, i + 1}) {
      mesh_.indices.push_back(mesh_.indices[corner] + (endVertex - firstVertex));
    }
  }
}

// Smoothing works within one call: forms added separately keep their own normals even where they
// touch.
void Sculpt::Add(const std::vector<Knot>& knots, const std::vector<Triangle>& triangles,
                 const Surface& surface) {
  std::vector<Vec3> positions, normals(knots.size());
  std::vector<int> shared;  // the first knot at the same place
  std::map<std::array<int, 3>, int> places;
  for (const Knot& knot : knots) {
    positions.push_back(TransformPoint(surface.placement, knot.position));
    shared.push_back(places.emplace(GridCell(positions.back()), shared.size()).first->second);
  }

  std::vector<Triangle> solid;
  for (const auto& [a, b, c] : triangles) {
    // Triangles that collapse at a pole or tip have no direction and are dropped.
    if (shared[a] == shared[b] || shared[b] == shared[c] || shared[c] == shared[a]) continue;
    solid.push_back({a, b, c});
    // Left unnormalized, so larger triangles weigh more in the shared normal. The factor changes
    // only the length.
    const Vec3 facing = Cross(positions[b] - positions[a], positions[c] - positions[a]) * 1e4f;
    for (const int corner : {a, b, c}) normals[shared[corner]] += facing;
  }

  std::vector<std::vector<uint32_t>> made(knots.size());
  for (const Triangle& triangle : solid) {
    const Vec3 facet =
        (positions[triangle[0]] + positions[triangle[1]] + positions[triangle[2]]) / 3.0f;
    for (const int corner : triangle) {
      const Vec3 position = positions[corner];
      // The mapping sees the triangle's middle, so one place can get different coordinates on
      // either side of a texture seam. It then becomes two vertices with the same smoothed normal.
      const Vec2 uv = surface.uv ? surface.uv({position, knots[corner].grid, facet}) : Vec2();
      std::vector<uint32_t>& candidates = made[shared[corner]];
      const auto same = std::ranges::find_if(
          candidates, [&](uint32_t index) { return mesh_.vertices[index].uv == uv; });
      if (same != candidates.end()) {
        mesh_.indices.push_back(*same);
        continue;
      }
      Vec3 normal = Normalized(normals[shared[corner]]);
      if (surface.bend) normal = Normalized(surface.bend(position, normal));
      // The index is taken before the vertex is appended, so it is the one that the vertex will
      // get.
      candidates.push_back(mesh_.vertices.size());
      mesh_.indices.push_back(mesh_.vertices.size());
      mesh_.vertices.push_back({position, normal, uv, surface.color});
      // Keeps the weights parallel to the vertices. A surface used in a mesh with bones must
      // therefore have a skin function.
      if (!mesh_.bones.empty()) mesh_.skin.push_back(surface.skin(position));
    }
  }
}

// Swaps the side in the name, as from RightSkirt to LeftSkirt. A bone with neither prefix maps to
// itself; for the others the mesh must hold both sides.
uint8_t Sculpt::OppositeBone(uint8_t bone) const {
  std::string name = mesh_.bones[bone].name;
  if (name.starts_with("Right")) {
    name.replace(0, 5, "Left");
  } else if (name.starts_with("Left")) {
    name.replace(0, 4, "Right");
  }
  return std::ranges::find(mesh_.bones, name, &Mesh::Bone::name) - mesh_.bones.begin();
}

}  // namespace people
