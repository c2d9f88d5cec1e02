/*
 * Lets builders work in a local frame and passes what they add to the shared Scenery in world
 * space. A Site is a light value: At, Room and In return changed copies and leave the original
 * alone. Shapes to be merged go through Merge, which picks the batch of the room or, outdoors, of
 * the block of ground. Place makes separate objects instead, for triggers, props and hulls.
 */
#include "content/town/kit/site.h"

#include <fmt/format.h>

#include "platform/physics/collider.h"
#include "platform/render/interior.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace town {
namespace {

constexpr float kPropDistance = 45;
constexpr float kWidestNearShade = 0.75f;  // narrower shade is left out from afar

Picture PictureOf(const Sign& sign, Vec2 size) {
  const bool upright = size.y > size.x;
  const float breadth = std::min(size.x, size.y);
  // The short side gets 56 pixels, or 32 on a narrow sign, unless the long side would then pass
  // 400. A sign of 2 by 0.5 becomes 224 by 56, and one of 10 by 0.5 becomes 400 by 20.
  const float scale =
      std::min((breadth < 0.45f ? 32 : 56) / breadth, 400 / std::max(size.x, size.y));
  const Vec2 pixels = glm::round(size * scale);
  const Color32 board = sign.board;
  return {fmt::format("{} {} {} {} {}", sign.text, pixels.x, pixels.y, board.r, board.b), pixels,
          [=](Drawing& drawing) {
            const float across = std::min(pixels.x, pixels.y), rim = across * 0.07f;
            drawing.Fill(sign.board);
            drawing.Stroke(Path::Rect(Vec2(rim), pixels - 2 * rim, rim),
                           sign.letters.WithAlpha(0.55f), across * 0.025f);
            drawing.Text(sign.text, pixels / 2.0f,
                         {.size = across * 0.64f,
                          .color = sign.letters,
                          .bold = true,
                          .vertical = upright,
                          .maxLength = std::max(pixels.x, pixels.y) - across * 0.36f});
          }};
}

/// Lamps light a room from all sides, whichever way it faces. So everything in it takes the light
/// as its floor does, and has its own light and shade painted on.
void LightEvenly(Shape& shape) {
  for (Vertex& vertex : shape.vertices) {
    const Vec3 normal = vertex.normal;
    // A face looking up gets 1, one towards -Z 0.95, towards +Z 0.81 and down 0.76. Merge calls
    // this before it applies the frame, so the painted light turns with the site.
    const float tone = 0.88f + 0.12f * normal.y - 0.07f * normal.z + 0.03f * normal.x;
    vertex.color = vertex.color.Unpacked().Shaded(std::min(tone, 1.0f));
    vertex.normal = kUp;
  }
}

}  // namespace

Site Site::At(plan::Spot local) const {
  Site site = *this;
  site.frame_ = frame_.ToWorld(local);
  return site;
}

Site Site::Room(std::string name, Vec3 corner, Vec3 opposite, float seenFrom) const {
  // Its meshes are in the world's space, so the object stays at the origin.
  Bounds box;
  // Turning a lot can swap which corner is the lower one; including both in the bounds sorts that
  // out.
  box.Include(ToWorld(corner));
  box.Include(ToWorld(opposite));
  Object& object = Spots().root->AddChild(std::move(name));
  object.Add<Interior>(box.Center(), box.Size()).seenFrom = seenFrom;
  Site site = *this;
  site.room_ = &scenery_->AddBatch(object);
  return site;
}

Site Site::In(const Site& other) const {
  Site site = *this;
  // Only the room changes, not the frame. A site that has no room leads back outdoors.
  site.room_ = other.room_;
  return site;
}

void Site::Add(Shape shape, Surface surface) const { Merge(std::move(shape), surface, false); }

void Site::Detail(Shape shape, Surface surface) const { Merge(std::move(shape), surface, true); }

void Site::Merge(Shape shape, Surface surface, bool detail) const {
  if (shape.Empty()) return;
  // Pattern and light are worked out in the site's own frame, before Append moves the shape into
  // the world.
  ProjectPattern(shape, surface);
  if (room_) LightEvenly(shape);
  Scenery::Batch& batch =
      room_ ? *room_ : scenery_->BlockAt(ToWorld(shape.MeasureBounds().Center()), detail);
  batch.shapes[surface].Append(shape, Compose(frame_.position, frame_.Rotation()));
}

void Site::Solid(Shape shape, Surface surface) const {
  const Bounds bounds = shape.MeasureBounds();
  // The collider is the box around the shape, whatever its form. Slopes need Hull.
  Barrier(bounds.min, bounds.max);
  // Only what stands within 0.2 of the ground at y = 0 darkens it. The shade reaches a quarter of
  // the height: 0.5 for a height of 2, and at most 0.9.
  if (std::abs(ToWorld(bounds.min).y) < 0.2f) {
    const Vec3 size = bounds.Size();
    const float reach = std::min(0.9f, size.y * 0.25f);
    At(Flat(bounds.Center())).Shade(RoundedRectangle({size.x, size.z}, 0.01f, 1), reach);
  }
  Add(std::move(shape), surface);
}

void Site::Shade(const std::vector<Vec2>& outline, float reach, bool filled) const {
  constexpr Color kDeepest = kNavy.WithAlpha(0.24f);
  const size_t count = outline.size();
  std::vector<Vec3> inner, outer;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 point = outline[i];
    // The outline is closed, so the neighbours wrap around. It has to run from +X towards +Z, or
    // the shade would spread inwards.
    const Vec2 along = outline[(i + 1) % count] - outline[(i + count - 1) % count];
    inner.emplace_back(point.x, 0.008f, point.y);
    outer.push_back(inner.back() + Normalized({along.y, 0, -along.x}) * reach);
  }
  Shape shade = Skin({inner, outer}, kDeepest);
  // The inner ring comes first and keeps its colour; the outer one turns transparent, which makes
  // the shade fade out.
  for (Vertex& vertex : std::span(shade.vertices).subspan(count)) vertex.color.a = 0;
  // Reversed, the face looks up.
  std::reverse(inner.begin(), inner.end());
  if (filled) shade.AddFace(inner, kDeepest);
  Merge(std::move(shade), kShade, reach < kWidestNearShade);
}

void Site::Barrier(Vec3 corner, Vec3 opposite) const {
  scenery_->AddCollider({ToWorld((corner + opposite) / 2.0f), frame_.yaw},
                        glm::abs(opposite - corner));
}

void Site::Post(float radius, float height) const {
  // The box is given no heading, so a post stays square to the world however the site is turned.
  scenery_->AddCollider({ToWorld({0, height / 2, 0})}, {2 * radius, height, 2 * radius});
}

void Site::Hull(const Shape& shape, bool convex) const {
  // The mesh stays in local coordinates, so it needs an object of its own that stands in the
  // site's frame.
  Place("Scenery").Add<MeshCollider>(shape.ToMesh(), convex);
}

Shape Site::Print(const Picture& picture, Vec2 size) const {
  return scenery_->atlas.Panel(picture, size);
}

Shape Site::Print(const Sign& sign, Vec2 size) const {
  return Print(PictureOf(sign, size), size).Glowing(sign.lit ? 1 : 0);
}

void Site::Board(const Sign& sign, Vec3 center, Vec2 size, float depth) const {
  // `center` is the middle of the board's back, and the board grows from there towards -Z. The
  // picture floats 12 mm in front of it to avoid flicker.
  Add(Box({size + 0.06f, depth}, sign.board.Shaded(0.8f)).At(center - kForward * (depth / 2)));
  Show(sign, center - kForward * (depth + 0.012f), size);
}

void Site::Blade(const Sign& sign, Vec3 center, Vec2 size, float depth) const {
  Add(Box({size + 0.04f, depth}, sign.board.Shaded(0.8f)).At(center));
  // The copy for the other side is made before the move to `center`, so that it turns about the
  // board's own middle.
  Add(Print(sign, size).At({0, 0, -depth / 2 - 0.012f}).Around(2).At(center), kPrinted);
}

Object& Site::Place(std::string name, Vec3 local, float yaw) const {
  const plan::Spot spot = frame_.ToWorld(plan::Spot{local, yaw});
  return Spots().root->AddChild(std::move(name), spot.position, spot.Rotation());
}

Object& Site::Trigger(std::string name, Vec3 local, Vec3 size) const {
  Object& object = Place(std::move(name), local);
  object.SetLayer(Layer::IgnoreRaycast);
  // Raised by half its height, the box stands on `local`.
  object.Add<BoxCollider>(size, Vec3(0, size.y / 2, 0)).SetTrigger(true);
  return object;
}

Object& Site::Prop(std::string name, const Shape& shape, Vec3 local, float yaw) const {
  Object& object = Place(std::move(name), local, yaw);
  // A room finds only small things by itself.
  if (room_) object.SetParent(room_->object);
  Dress(object, shape);
  return object;
}

void Site::Dress(Object& object, Shape shape, Surface surface) const {
  ProjectPattern(shape, surface);
  // The mesh belongs to the object alone and is not merged, so it moves with it.
  MeshRenderer& renderer = object.Add<MeshRenderer>(shape.ToMesh(), scenery_->MaterialOf(surface));
  renderer.drawDistance = kPropDistance;
  renderer.castsShadow = surface == kPlain;
}

void Site::Lamp(Vec3 local, float range, Color color) const {
  Light& light = scenery_->Night().AddChild("Lamp", ToWorld(local)).Add<Light>(Light::Kind::kPoint);
  light.range = range;
  light.color = color;
}

RandomSource Site::Dice() const {
  // The seed depends only on the position, rounded to an eighth, so a place looks the same each
  // time it is built. Sites in the same cell draw the same numbers, whatever their heading.
  const glm::ivec3 cell(glm::round(frame_.position * 8.0f));
  return RandomSource(static_cast<uint64_t>(cell.x) * 73856093 +
                      static_cast<uint64_t>(cell.z) * 19349663 + static_cast<uint64_t>(cell.y));
}

}  // namespace town
