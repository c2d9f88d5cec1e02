#pragma once

#include <optional>
#include <vector>

#include "content/modelling/shape.h"

/// The shapes that everything is modelled from. Sizes are in metres.
namespace shape {

// Boxes.
/// Centred on the origin. A bevel cuts the edges: 44 triangles instead of 12.
Shape Box(Vec3 size, Color color, float bevel = 0);
/// A box that stands on the origin.
Shape Block(Vec3 size, Color color, float bevel = 0);
/// The box between two opposite corners.
Shape Span(Vec3 corner, Vec3 opposite, Color color, float bevel = 0);
/// A bar from one point to another, `section` wide and high.
Shape Beam(Vec3 from, Vec3 to, Vec2 section, Color color);

// Single faces.
/// Upright and centred, seen from -Z, with a whole texture on it.
Shape Panel(Vec2 size, Color color);
/// Level and centred, seen from above; `size` is along X and Z.
Shape Tile(Vec2 size, Color color);
/// Upright and centred, seen from -Z.
Shape Disc(float radius, Color color, int sides = 12);
/// Any outline in XY that does not cross itself, seen from -Z.
Shape Polygon(std::vector<Vec2> outline, Color color);

// Round things.
/// Turns a profile of (radius, height) points, listed from the bottom up, about Y. Gentle bends
/// are smooth and sharp ones stay creased; an end is closed by a point of radius 0.
Shape Lathe(const std::vector<Vec2>& profile, Color color, int sides = 12);
/// Stands on the origin.
Shape Cylinder(float radius, float height, Color color, int sides = 10);
/// Stands on the origin; `topRadius` may be 0.
Shape Cone(float radius, float topRadius, float height, Color color, int sides = 10);
/// Centred; scale it for an ellipsoid.
Shape Sphere(float radius, Color color, int sides = 10);
/// The upper half of a sphere, open below.
Shape Dome(float radius, Color color, int sides = 10);
/// Lies flat about Y; `thickness` is the radius of its tube.
Shape Torus(float radius, float thickness, Color color, int sides = 16, int tubeSides = 6);
/// A cylinder from one point to another.
Shape Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 6);
/// A rod with round ends, whose centres are the two points.
Shape Capsule(Vec3 from, Vec3 to, float radius, Color color, int sides = 8);

// Extrusions. An outline may run either way round and be concave. A bevel draws both caps in.
/// An outline of (x, y) points, `depth` thick along Z and centred on z = 0.
Shape Extrude(std::vector<Vec2> outline, float depth, Color color, float bevel = 0);
/// A side view of (z, y) points, `width` wide along X and centred on x = 0: a car's body.
Shape ExtrudeSide(std::vector<Vec2> outline, float width, Color color, float bevel = 0);
/// A plan of (x, z) points, rising from y = 0.
Shape ExtrudeUp(std::vector<Vec2> outline, float height, Color color, float bevel = 0);

// Lofts.
/// One cross-section of a loft.
struct Ring {
  Vec3 center;
  Vec2 radii;                  // across (X, unless the path runs that way) and the other way
  std::optional<Color> color;  // from this ring on
  float squareness = 0;        // 0 an ellipse, 1 nearly a rectangle
};
/// A smooth skin over rings that stand square to the path through their centres, with closed
/// ends: a limb, a horse's neck, a lock of hair.
Shape Loft(const std::vector<Ring>& rings, Color color, int sides = 8);
/// A loft of constant radius: a wire, a rail, a handlebar.
Shape Tube(const std::vector<Vec3>& path, float radius, Color color, int sides = 6);
/// A smooth open skin over closed loops of equally many points. A loop runs anticlockwise as seen
/// when looking on towards the next one.
Shape Skin(const std::vector<std::vector<Vec3>>& loops, Color color);

// Paths and outlines.
/// A smooth path through the points, with `steps` pieces between each two.
std::vector<Vec3> Curve(const std::vector<Vec3>& points, int steps = 4);
/// The same for rings, their radii included.
std::vector<Ring> Curve(const std::vector<Ring>& rings, int steps);
/// `steps` + 1 points; angles run anticlockwise from +X.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);
/// Centred, running anticlockwise.
std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int cornerSteps = 3);

}  // namespace shape
