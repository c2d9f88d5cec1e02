#pragma once

#include <string_view>

#include "content/modelling/primitives.h"
#include "content/palette.h"
#include "content/town/kit/scenery.h"
#include "platform/core/random.h"
#include "platform/scene/object.h"

namespace town {

// The town's builders describe places in these words.
using namespace palette;
using namespace shape;
using shape::Panel;
using shape::Sphere;
using enum Surface;

/// Lettering on a board. One that is taller than wide is written from top to bottom.
struct Sign {
  std::string text;
  Color board = kWhite;
  Color letters = kInk;
  bool lit = false;
};

/// A place to build at: an origin and a heading, outdoors or in a room. Fronts of things face -Z,
/// towards someone who looks along the site's heading.
class Site {
 public:
  explicit Site(Scenery& scenery) : scenery_(&scenery) {}

  Site At(Vec3 local, float yaw = 0) const { return At(plan::Spot{local, yaw}); }
  Site At(plan::Spot local) const;
  /// The same place, but what is built there belongs to a new room between the two corners.
  Site Room(std::string name, Vec3 corner, Vec3 opposite, float seenFrom = 12) const;
  /// The same place, in the room that `other` is in.
  Site In(const Site& other) const;

  void Add(Shape shape, Surface surface = kPlain) const;
  /// Drawn only from nearby.
  void Detail(Shape shape, Surface surface = kPlain) const;
  /// Drawn, and as solid as the box round it. On the ground it casts a little shade.
  void Solid(Shape shape, Surface surface = kPlain) const;
  /// Darkens the ground along an outline of (x, z) points that runs anticlockwise, fading out
  /// over `reach`, and all within it if it is `filled`.
  void Shade(const std::vector<Vec2>& outline, float reach, bool filled = true) const;
  /// An unseen solid box.
  void Barrier(Vec3 corner, Vec3 opposite) const;
  /// An unseen solid post that stands on the origin.
  void Post(float radius, float height) const;
  /// An unseen solid with the shape's own triangles, or the convex hull round them.
  void Hull(const Shape& shape, bool convex = true) const;

  /// A panel for the surface kPrinted.
  Shape Print(const Picture& picture, Vec2 size) const;
  Shape Print(const Sign& sign, Vec2 size) const;
  /// Puts up a flat sign or picture with its centre at `center`.
  template <class Art>
  void Show(const Art& art, Vec3 center, Vec2 size) const {
    Add(Print(art, size).At(center), kPrinted);
  }
  /// A sign with a body behind it; `center` is on the wall.
  void Board(const Sign& sign, Vec3 center, Vec2 size, float depth = 0.12f) const;
  /// A sign that reads from both sides.
  void Blade(const Sign& sign, Vec3 center, Vec2 size, float depth = 0.12f) const;

  /// An empty object.
  Object& Place(std::string name, Vec3 local = {}, float yaw = 0) const;
  /// An object with a box that senses, `size` large and standing on `local`.
  Object& Trigger(std::string name, Vec3 local, Vec3 size) const;
  /// An object that can move or hide, since it has a mesh of its own.
  Object& Prop(std::string name, const Shape& shape, Vec3 local = {}, float yaw = 0) const;
  /// Gives an object one more mesh.
  void Dress(Object& object, Shape shape, Surface surface = kPlain) const;
  /// A light that burns after dusk.
  void Lamp(Vec3 local, float range = 9, Color color = kLamp) const;

  Vec3 ToWorld(Vec3 local = {}) const { return frame_.ToWorld(local); }
  /// Numbers that depend on the place alone.
  RandomSource Dice() const;
  Scenery& Whole() const { return *scenery_; }
  TownSpots& Spots() const { return scenery_->spots; }

 private:
  void Merge(Shape shape, Surface surface, bool detail) const;

  Scenery* scenery_;
  Scenery::Batch* room_ = nullptr;
  plan::Spot frame_;
};

/// One of the choices, by the dice.
template <class T>
T Pick(RandomSource& dice, std::initializer_list<T> choices) {
  return choices.begin()[dice.Index(choices.size())];
}

}  // namespace town
