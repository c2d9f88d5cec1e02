/*
 * Builds the face as small textured grids laid over the front of the head. Compose adds the
 * patches to a Collage in a fixed order, and a Mien says which of them show and how they are
 * moved. For an expressive face it runs again for each expression, and the differences in position
 * from the resting face become blend shapes. This works only while both runs add the same patches,
 * so a patch that is not wanted is hidden in the head and never left out. Comic eyes are made the
 * same way.
 */
#include "content/people/face.h"
#include "content/people/flesh.h"
#include "platform/kits/vrm/expression_proxy.h"

namespace people {
namespace {

using namespace face_cells;

// On the head as seen from the front, for the right side.
constexpr Vec2 kEyeAt{0.0425f, 1.484f};
constexpr Vec2 kBrowAt{0.043f, 1.519f};
constexpr Vec2 kCheekAt{0.048f, 1.455f};
constexpr Vec2 kMouthAt{0, 1.429f};
constexpr Vec2 kNoseAt{0, 1.456f};
constexpr float kIrisFollow = 0.2f;  // of the eye bone's turn

// Each state has a patch of its own in AddEye, and the one that matches is shown.
enum class Eye { kOpen, kShut, kHappy };
enum class Mouth { kShut, kRound, kWide, kLaugh, kPout };

// The defaults are the resting face, from which the blend shapes are measured.
struct Mien {
  Eye left = Eye::kOpen;
  Eye right = Eye::kOpen;
  // Taken off the open eye's height: 0.38 leaves 0.62 of it, and -0.1 widens it to 1.1.
  float squint = 0;
  Vec2 gaze;           // metres
  float browTurn = 0;  // degrees; positive lifts the outer end
  float browLift = 0;  // metres
  Mouth mouth = Mouth::kShut;
  // Scales the open mouths and the pout; the shut mouth keeps its size.
  Vec2 mouthSize{1};
};

Mien MienOf(Expression expression) {
  using enum Expression;
  switch (expression) {
    case A:
      return {.browLift = 0.002f, .mouth = Mouth::kRound, .mouthSize = {1.15f, 1.1f}};
    case I:
      return {.mouth = Mouth::kWide, .mouthSize = {1.2f, 0.7f}};
    case U:
      return {.mouth = Mouth::kRound, .mouthSize = {0.45f, 0.45f}};
    case E:
      return {.mouth = Mouth::kWide, .mouthSize = {1, 1.3f}};
    case O:
      return {.browLift = 0.004f, .mouth = Mouth::kRound, .mouthSize = {0.7f, 1}};
    case Blink:
      return {.left = Eye::kShut, .right = Eye::kShut, .browLift = -0.002f};
    case Joy:
      return {.left = Eye::kHappy,
              .right = Eye::kHappy,
              .browLift = 0.002f,
              .mouth = Mouth::kLaugh,
              .mouthSize = Vec2(1.2f)};
    case Angry:
      return {.squint = 0.22f, .browTurn = 24, .browLift = -0.011f, .mouth = Mouth::kPout};
    case Sorrow:
      return {.squint = 0.12f,
              .gaze = {0, -0.002f},
              .browTurn = -22,
              .browLift = -0.004f,
              .mouth = Mouth::kPout,
              .mouthSize = {0.7f, 0.8f}};
    case Fun:
      return {.squint = 0.15f, .browLift = 0.002f, .mouth = Mouth::kLaugh, .mouthSize = {1, 0.7f}};
    // The eyes go as far as they can, so that the glance reads from across a room.
    case LookUp:
      return {.squint = -0.1f, .gaze = {0, 0.0065f}, .browLift = 0.007f};
    case LookDown:
      return {.squint = 0.38f, .gaze = {0, -0.006f}, .browLift = -0.003f};
    case LookLeft:
      // Gaze is added after the mirroring, so one sign moves both irises the same way across the
      // face.
      return {.squint = 0.06f, .gaze = {-0.0088f, 0}, .browTurn = 6};
    case LookRight:
      return {.squint = 0.06f, .gaze = {0.0088f, 0}, .browTurn = 6};
    case Blink_L:
      return {.left = Eye::kShut};
    case Blink_R:
      return {.right = Eye::kShut};
    // An expression without a case gets the resting face, so its blend shape moves nothing.
    default:
      return {};
  }
}

/// One cell of the texture, laid on the face.
struct Patch {
  Cell cell;
  Vec2 center;
  float side = 1;  // -1 mirrors it on to the left
  Vec2 scale{1};
  // In degrees and applied before the mirroring, so a positive turn lifts the outer end on both
  // sides.
  float turn = 0;
  bool shown = true;
  // Metres in front of the head. Differing lifts keep overlapping patches apart: cheeks at 0.0015,
  // eyes at 0.003, brows at 0.004.
  float lift = 0.0025f;
  bool hasIris = false;
  Vec2 gaze;
};

/// Lays patches on a head. Any two meshes with the same patches have the same vertices in order.
class Collage {
 public:
  Collage(const Physique& physique, bool near) : head_(physique.head), near_(near) {
    mesh.bones = physique.MeshBones();
    // The skin uses only the head and the two eyes, so the list can end at the right eye. The
    // other two must not come after it in Bone.
    mesh.bones.resize(IndexOf(Bone::RightEye) + 1);
  }

  void Add(const Patch& patch);
  void AddEye(float side, Eye state, const Mien& mien, bool expressive);
  void AddRest(const Mien& mien, bool expressive);
  /// What was added since the last section takes the next material slot.
  void EndSection();

  Mesh mesh;

 private:
  // A reference, so the physique has to outlive the collage.
  const Profile& head_;
  bool near_;
};

// Lays a grid of vertices over the patch, places each on the head's surface and joins them into
// triangles. The number of vertices depends only on the cell's size and on `near_`, never on what
// is shown or moved.
void Collage::Add(const Patch& patch) {
  // Shares of the cell where the grid is cut. An eye gets 4 by 4 vertices, a cell of 128 by 64
  // gets 4 by 3, a small one 3 by 3, and from afar each is a single quad.
  const std::vector<float> square{0, 0.37f, 0.63f, 1}, halves{0, 0.5f, 1}, ends{0, 1};
  const bool tall = patch.cell.size.y > 64;
  const std::vector<float>& columns = !near_ ? ends : patch.cell.size.x > 64 ? square : halves;
  const std::vector<float>& rows = !near_ ? ends : tall ? square : halves;
  const uint32_t first = mesh.vertices.size(), stride = columns.size();
  for (const float v : rows) {
    for (const float u : columns) {
      // Only the four inner vertices of an eye carry the iris; the rim stays put, so the iris
      // slides while the lids keep their place. A far quad has no inner vertices and so no gaze.
      const bool iris = patch.hasIris && u > 0 && u < 1 && v > 0 && v < 1;
      // v runs down the texture and Y up the face, hence 0.5 - v. At a scale of 1, 128 pixels come
      // to about 0.067 m.
      const Vec2 flat = Vec2(u - 0.5f, 0.5f - v) * patch.cell.size * patch.scale / kPixelsPerMetre;
      // What is not shown lies shrunk inside the head, ready for a blend shape to bring it out.
      Vec2 at = patch.center + Vec2(AngleAxis(patch.turn, kForward) * Vec3(flat, 0)) *
                                   (patch.shown ? 1.0f : 0.001f);
      at.x *= patch.side;
      // Must come before the slice below, so that a moved iris still follows the curve of the
      // head.
      if (iris) at += patch.gaze;
      const Ring ring = Slice(head_, at.y);
      // A single quad cuts straight across the curved head, so from afar it stands further off.
      const float lift = near_ ? patch.lift : 0.008f;
      const Vec3 position(at, ring.FrontAt(at.x) + (patch.shown ? lift : -0.02f));
      const Vec3 normal = FaceNormal(position, Normalized({at.x, 0, 0.09f}));
      mesh.vertices.push_back({position, Normalized(normal),
                               (patch.cell.corner + Vec2(u, v) * patch.cell.size) / kTextureSize});
      const Bone eye = patch.side > 0 ? Bone::RightEye : Bone::LeftEye;
      mesh.skin.push_back(Mix(OnBone(Bone::Head), OnBone(eye), iris ? kIrisFollow : 0));
    }
  }
  for (uint32_t row = 0; row + 1 < rows.size(); ++row) {
    for (uint32_t column = 0; column + 1 < stride; ++column) {
      const uint32_t a = first + row * stride + column, d = a + stride + 1;
      // Mirroring would turn the triangles round, so the left side swaps b and c. With a stride of
      // 4 and a = 0, d is 5; b and c are 1 and 4 on the right, 4 and 1 on the left.
      const uint32_t b = patch.side > 0 ? a + 1 : a + stride, c = a + d - b;
      mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
    }
  }
}

void Collage::AddEye(float side, Eye state, const Mien& mien, bool expressive) {
  Add({.cell = side > 0 ? kRightEye : kLeftEye,
       .center = kEyeAt,
       .side = side,
       .scale = {1, 1 - mien.squint},
       .shown = state == Eye::kOpen,
       .lift = 0.003f,
       .hasIris = true,
       .gaze = mien.gaze});
  // The base mesh needs the shut and happy eyes too, though hidden, or the blend shapes would have
  // no vertices to bring out.
  if (!expressive) return;
  Add({.cell = kShutEye,
       .center = kEyeAt + Vec2(0, -0.004f),
       .side = side,
       .shown = state == Eye::kShut});
  Add({.cell = kHappyEye, .center = kEyeAt, .side = side, .shown = state == Eye::kHappy});
}

void Collage::AddRest(const Mien& mien, bool expressive) {
  Add({.cell = kMouth, .center = kMouthAt, .shown = mien.mouth == Mouth::kShut});
  // From afar the mouth is all that is left of these features.
  if (!near_) return;
  Add({.cell = kNose, .center = kNoseAt, .scale = Vec2(0.5f), .lift = 0.0095f});
  for (const float side : {1, -1}) {
    Add({.cell = kCheek, .center = kCheekAt, .side = side, .scale = Vec2(0.75f), .lift = 0.0015f});
    Add({.cell = kBrow,
         .center = kBrowAt + Vec2(0, mien.browLift),
         .side = side,
         .turn = mien.browTurn,
         .lift = 0.004f});
  }
  if (!expressive) return;
  const std::pair<Mouth, Cell> mouths[] = {{Mouth::kRound, kRoundMouth},
                                           {Mouth::kWide, kWideMouth},
                                           {Mouth::kLaugh, kLaugh},
                                           {Mouth::kPout, kPout}};
  // At most one of these shows, and none while the mouth is shut.
  for (const auto& [mouth, cell] : mouths) {
    Add({.cell = cell, .center = kMouthAt, .scale = mien.mouthSize, .shown = mien.mouth == mouth});
  }
}

void Collage::EndSection() {
  // A section starts where the last one ended. The first starts at index 0 and takes in whatever
  // was added before it.
  const uint32_t first =
      mesh.sections.empty() ? 0 : mesh.sections.back().firstIndex + mesh.sections.back().indexCount;
  mesh.sections.push_back({first, static_cast<uint32_t>(mesh.indices.size()) - first});
}

Mesh Compose(const Physique& physique, FaceParts parts, const Mien& mien, bool near) {
  Collage collage(physique, near);
  if (parts.rest) collage.AddRest(mien, parts.expressive && near);
  if (!parts.eyes) return std::move(collage.mesh);
  // Left comes first, which gives it the first section when the eyes are split.
  for (const auto& [side, state] : {std::pair(-1, mien.left), std::pair(1, mien.right)}) {
    collage.AddEye(side, state, mien, parts.expressive && near);
    if (parts.split) collage.EndSection();
  }
  // A member of a local object is not moved by a plain return, so without std::move the whole mesh
  // would be copied.
  return std::move(collage.mesh);
}

// Pairs vertices by their index, so `target` must come from the same patches in the same order.
// Only positions are stored; normals get no offsets.
void AddBlendShape(Mesh& mesh, std::string name, const Mesh& target) {
  Mesh::BlendShape& shape = mesh.blendShapes.emplace_back(Mesh::BlendShape{std::move(name)});
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    shape.offsets.push_back(target.vertices[i].position - mesh.vertices[i].position);
  }
}

Mesh ComicEyes(const Physique& physique, int shown) {
  Collage collage(physique, true);
  for (int number = 0; number < kComicEyeCount; ++number) {
    for (const float side : {1, -1}) {
      collage.Add({.cell = ComicEye(number),
                   .center = kEyeAt,
                   .side = side,
                   .shown = number == shown,
                   .lift = 0.003f});
    }
  }
  return std::move(collage.mesh);
}

}  // namespace

std::shared_ptr<Mesh> FaceMesh(const Physique& physique, FaceParts parts) {
  auto mesh = std::make_shared<Mesh>(Compose(physique, parts, {}, true));
  mesh->far = std::make_shared<Mesh>(Compose(physique, parts, {}, false));
  if (!parts.expressive) return mesh;
  for (const Expression expression : kEnumValues<Expression>) {
    // Has to repeat the physique, the parts and the near grid of the base mesh; only the mien may
    // differ.
    AddBlendShape(*mesh, NameOf(expression), Compose(physique, parts, MienOf(expression), true));
  }
  return mesh;
}

std::shared_ptr<Mesh> ComicEyesMesh(const Physique& physique) {
  // No eye has the number -1, so the base mesh hides all six pairs.
  auto mesh = std::make_shared<Mesh>(ComicEyes(physique, -1));
  for (int number = 0; number < kComicEyeCount; ++number) {
    AddBlendShape(*mesh, "Comic" + std::to_string(number), ComicEyes(physique, number));
  }
  return mesh;
}

}  // namespace people
