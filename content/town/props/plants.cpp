/*
 * Models greenery and sets it on sites. Trees, bushes and rocks are built once, on first use, and
 * kept in function statics; a shared step then gives each copy its own turn and size, and adds
 * shade and a solid trunk where asked. Crowns are lumpy spheres ringed with leafy panels, coloured
 * and lit as one mass. Smaller plants are put together afresh on each call.
 */
#include "content/town/props/plants.h"

namespace town {
namespace {

/// A lumpy ball of foliage, lighter on top.
Shape Clump(Vec3 center, Vec3 radii, Color shade, Color light, int sides = 7) {
  Shape clump = Sphere(1, shade, sides);
  // The sphere has radius 1, so p.y runs from -1 to 1 and the middle gets an even mix of the
  // colours. The bulge, at most a tenth, depends only on position and on the clump's centre:
  // vertices that share a place move together and open no cracks.
  for (Vertex& vertex : clump.vertices) {
    const Vec3 p = vertex.position;
    vertex.color = Lerp(shade, light, p.y * 0.7f + 0.5f);
    vertex.position *= 1 + 0.1f * std::sin(p.x * 7 + p.y * 5 + p.z * 11 + center.x * 9);
  }
  return clump.Transformed(Compose(center, Euler(0, center.z * 70, 0), radii));
}

/// A tree: solid wood and clumps, and the sprays that make their outline ragged.
struct Tree {
  Shape body;
  // Kept apart from the body because Plant adds them with another surface, kFoliage.
  Shape sprays;
  float spread = 0;  // the radius of its shade

  void AddCrown(Vec3 center, Vec3 radii, Color shade, Color light, int sprayCount) {
    const auto lightUp = [&](Shape shape) {
      for (Vertex& vertex : shape.vertices) {
        // Light shines through leaves, so their colours do most of the shading.
        const Vec3 out = (vertex.position - center) / radii;
        // The upward pull of 1.5 outweighs the unit vector outwards, so the sum is never zero and
        // no normal points down. Straight out to the side becomes about (0.55, 0.83, 0).
        vertex.normal = Normalized(Normalized(out) + kUp * 1.5f);
        vertex.color = Lerp(shade, light, out.y * 0.6f + 0.5f);
      }
      return shape;
    };
    body += lightUp(Clump(center, radii * 0.78f, shade, light, 8));
    // Seeded with the vertices so far, which differ from crown to crown: each gets its own
    // scatter, the same on every run. Adding wood before a crown changes its sprays.
    RandomSource dice(body.vertices.size());
    for (int i = 0; i < sprayCount; ++i) {
      // Even steps in the sine spread the sprays evenly over the surface. With nine, it goes from
      // about 0.66 to -0.76, which leaves both poles bare and stays within what asin accepts.
      const Quat outwards =
          Euler(Degrees(std::asin(0.75f - 1.6f * (i + 0.5f) / sprayCount)), 137.5f * i, 0);
      // Turned well away from the crown, a spray shows its edge as a flat sliver.
      const Quat askew = Euler(dice.Between(-25.0f, 25.0f), dice.Between(-25.0f, 25.0f),
                               dice.Between(0.0f, 360.0f));
      // Seen from outside only: every layer of sprays is dear on software GL.
      sprays += lightUp(Panel(Vec2(radii.x * 1.2f), light)
                            .InsideOut()
                            .Transformed(Compose(center + outwards * kForward * radii * 0.78f,
                                                 outwards * askew)));
    }
  }
};

// The wood thins by the point, not by the metre: four points from 0.3 give 0.3, 0.21, 0.147 and
// 0.103. An extra point in the path makes the end thinner.
Shape Bough(std::vector<Vec3> path, float radius, Color bark) {
  std::vector<Ring> rings;
  for (const Vec3 point : path) {
    rings.push_back({point, Vec2(radius)});
    radius *= 0.7f;
  }
  return Loft(rings, bark, 5);
}

/// Stands the tree on the site, turned and stretched a little.
void Plant(const Site& site, const Tree& tree, float scale, float trunkRadius = 0) {
  RandomSource dice = site.Dice();
  scale *= dice.Between(0.9f, 1.12f);
  // Sunk by 5 cm whatever the scale, so that the foot doesn't hover.
  const Mat4 placed = Compose({0, -0.05f, 0}, Euler(0, dice.Between(0.0f, 360.0f), 0), Vec3(scale));
  site.Add(tree.body.Transformed(placed));
  site.Add(tree.sprays.Transformed(placed), kFoliage);
  const float spread = tree.spread * scale;
  // Zero means none: a model without spread casts no shade here, and one planted without a trunk
  // radius gets no post. Both follow the varied scale, so they fit the tree as it stands.
  if (spread > 0) site.Shade(Arc({}, spread * 0.55f, 0, 320, 8), spread * 0.5f);
  if (trunkRadius > 0) site.Post(trunkRadius * scale, 2.4f * scale);
}

Tree ModelCherryTree() {
  const Color bark = kDarkWood, shade = Lerp(kPink, kSakura, 0.5f),
              light = Lerp(kSakura, kWhite, 0.5f);
  Tree tree{.spread = 3};
  tree.AddCrown({0, 4.8f, 0}, {1.8f, 1.3f, 1.8f}, shade, light, 12);
  for (int i = 0; i < 6; ++i) {
    const float size = i % 2 ? 1.15f : 1.4f;
    // Crowns alternate between large ones, nearer and higher, and small ones, farther out and
    // lower.
    const Vec3 center = Euler(0, 60.0f * i, 0) * Vec3(i % 2 ? 2.2f : 1.8f, i % 2 ? 3.4f : 3.9f, 0);
    tree.AddCrown(center, Vec3(size, size * 0.75f, size), shade, light, 9);
  }
  // Blossom is lit up at night.
  tree.sprays = tree.sprays.Glowing(0.3f);
  // The crowns are made to glow before the boughs join them, or the bark would shine as well. The
  // three side boughs rise towards the large crowns at 0, 120 and 240 degrees.
  tree.body = tree.body.Glowing(0.3f) +
              Bough({{0, 0, 0}, {0.08f, 1.2f, 0}, {-0.1f, 2.3f, 0.1f}, {0, 4.2f, 0}}, 0.3f, bark) +
              Bough({{0, 1.6f, 0}, {0.8f, 2.6f, 0.1f}, {1.6f, 3.9f, 0}}, 0.14f, bark).Around(3);
  return tree;
}

Tree ModelLeafyTree() {
  const Color shade = Lerp(kGreen, kLeaf, 0.2f), light = Lerp(kGrass, kLime, 0.5f);
  Tree tree{.spread = 2.3f};
  tree.body =
      Bough({{0, 0, 0}, {0, 1.6f, 0.05f}, {0.1f, 4.2f, 0}}, 0.24f, Lerp(kWood, kDarkWood, 0.6f));
  tree.AddCrown({0, 4.9f, 0}, {1.5f, 1.4f, 1.5f}, kLeaf, light, 12);
  for (int i = 0; i < 4; ++i) {
    tree.AddCrown(Euler(0, 90.0f * i, 0) * Vec3(1.05f, 3.3f + 0.4f * (i % 2), 0),
                  {1.35f, 1.15f, 1.35f}, shade, Lerp(kLeaf, light, 0.6f), 9);
  }
  return tree;
}

Tree ModelRoundTree(Vec3 center, Vec3 radii, Color shade, Color light, float spread = 0) {
  Tree tree{.spread = spread};
  tree.AddCrown(center, radii, shade, light, 9);
  return tree;
}

Shape ModelPineTree() {
  Shape tree =
      Bough({{0, 0, 0}, {0.35f, 1.1f, 0}, {-0.2f, 2.2f, 0.1f}, {0.1f, 3.3f, 0}}, 0.2f, kDarkWood);
  // Each pad gets a beam from the trunk's line, half a metre lower, so that none floats.
  for (const Vec3 pad :
       {Vec3(0.1f, 3.45f, 0), {1.1f, 2.7f, 0.3f}, {-1.15f, 2.35f, -0.3f}, {0.3f, 2.05f, -1}}) {
    tree += Clump(pad, {0.9f, 0.38f, 0.8f}, kPine, kGreen, 6) +
            Beam({0, pad.y - 0.5f, 0}, pad, {0.07f, 0.07f}, kDarkWood);
  }
  return tree;
}

Shape Tiers(int count, int sides) {
  Shape tiers;
  for (int i = 0; i < count; ++i) {
    // `t` stays below 1, so the top tier is wider than 0.6. Four tiers have radii of 2.1, 1.725,
    // 1.35 and 0.975, stand 1.5 apart and are 3 high, so each reaches well into the next.
    const float t = 1.0f * i / count, radius = Lerp(2.1f, 0.6f, t);
    tiers += Lathe({{0, 0.3f}, {radius, 0}, {0, 2 + 4.0f / count}},
                   Lerp(kPine, kGreen, 0.25f + t / 2), sides)
                 .DarkenedBelow(0.85f)
                 .At({0, 2.3f + 6 * t, 0});
  }
  return tiers;
}

}  // namespace

void CherryTree(const Site& site, float scale) {
  // All cherry trees share this model, so nothing that belongs to one site may go into it.
  static const Tree tree = ModelCherryTree();
  Plant(site, tree, scale, 0.24f);
  RandomSource dice = site.Dice();
  Shape petals;
  // Petals lie up to 3 m out, the tree's spread, times the scale asked for, and 4 mm up so that
  // they don't flicker against the ground.
  for (int i = 0; i < 26; ++i) {
    const Quat turn = Euler(0, dice.Between(0.0f, 360.0f), 0);
    petals.Append(Tile({0.07f, 0.1f}, kSakura),
                  Compose(turn * Vec3(dice.Between(0.4f, 3.0f) * scale, 0.004f, 0), turn));
  }
  site.Detail(petals);
}

void LeafyTree(const Site& site, float scale) {
  static const Tree tree = ModelLeafyTree();
  Plant(site, tree, scale, 0.2f);
}

void PineTree(const Site& site, float scale) {
  static const Tree tree{.body = ModelPineTree(), .spread = 1.4f};
  Plant(site, tree, scale, 0.2f);
}

void Cedar(const Site& site, float scale) {
  // The trunk ends at 3, above the lowest tier's base at 2.3, so the foliage hides its top.
  static const Tree tree{.body = Lathe({{0.32f, 0}, {0.2f, 3}}, kDarkWood, 6) + Tiers(4, 7),
                         .spread = 2};
  Plant(site, tree, scale, 0.26f);
}

void DistantTree(const Site& site) {
  // These have no trunks: the cone's tiers are lowered by 2, and the round crowns reach below the
  // ground. With no spread or trunk radius they get neither shade nor post.
  static const Tree trees[] = {
      {Tiers(2, 6).At({0, -2, 0})},
      ModelRoundTree({0, 2, 0}, {3.4f, 3, 3.4f}, kPine, kLeaf),
      ModelRoundTree({0, 2, 0}, {3.6f, 2.8f, 3.6f}, kGreen, kGrass),
      ModelRoundTree({0, 2, 0}, {3.2f, 3.4f, 3.2f}, kPine, kGreen),
      ModelRoundTree({0, 2, 0}, {3, 2.5f, 3}, Lerp(kPink, kSakura, 0.5f), kSakura)};
  Plant(site, trees[site.Dice().Index(std::size(trees))], 1.15f);
}

void Bush(const Site& site, float scale) {
  // The spread of 0.9 gives a bush its shade, but no trunk radius is passed to Plant, so it gets
  // no post.
  const auto model = [](Color top) {
    return ModelRoundTree({0, 0.3f, 0}, {0.65f, 0.52f, 0.65f}, kGreen, top, 0.9f);
  };
  static const Tree bushes[] = {model(kGrass), model(kLime), model(Lerp(kPink, kSakura, 0.3f))};
  Plant(site, bushes[site.Dice().Index(std::size(bushes))], scale);
}

void Hedge(const Site& site, float length) {
  // Sunk by 0.16, so 0.99 of its height shows.
  site.Solid(Block({length, 1.15f, 0.7f}, kLeaf, 0.16f).DarkenedBelow(0.72f).At({0, -0.16f, 0}),
             kTurf);
}

Shape Tulip(Color petals) {
  // The stem ends inside the bloom, which starts 3 cm lower. The bloom's profile turns back down
  // to 0.36 from a rim at 0.39, which makes it a cup.
  return Lathe({{0.014f, 0}, {0.01f, 0.28f}}, kGreen, 3) +
         Polygon({{0, 0}, {0.1f, 0.22f}, {0.02f, 0.14f}}, kLeaf).MirroredX().TwoSided() +
         Lathe({{0, 0.25f}, {0.06f, 0.3f}, {0.04f, 0.39f}, {0, 0.36f}}, petals, 4);
}

void Flowers(const Site& site, Vec2 extent, int count) {
  RandomSource dice = site.Dice();
  Shape bed;
  for (int i = 0; i < count; ++i) {
    // Each flower keeps to its own slot along X and strays only in depth. Four over a width of 2
    // stand at -0.75, -0.25, 0.25 and 0.75. A count of zero skips the loop, so nothing divides by
    // it.
    const Vec3 at(((i + 0.5f) / count - 0.5f) * extent.x, 0, dice.Between(-0.5f, 0.5f) * extent.y);
    bed.Append(
        Tulip(Pick(dice, {kRed, kYellow, kPink, kWhite})),
        Compose(at, Euler(0, dice.Between(0.0f, 180.0f), 0), Vec3(dice.Between(0.85f, 1.2f))));
  }
  site.Detail(bed);
}

void Planter(const Site& site, float length) {
  site.Solid(Block({length, 0.4f, 0.6f}, kBrick).DarkenedBelow(), kPavers);
  // Its rim is low enough for a stride to reach, so the flowers are fenced with air: nobody climbs
  // in among them and finds no way to step back down.
  site.Barrier({-length / 2 - 0.05f, 0, -0.35f}, {length / 2 + 0.05f, 1.2f, 0.35f});
  // The greenery rises 6 cm above the brick, and hides the feet of the flowers that start at 0.4.
  site.Add(Block({length - 0.14f, 0.1f, 0.46f}, kLeaf).At({0, 0.36f, 0}), kTurf);
  // Four flowers a metre, rounded down: a length of 2 gives 8 of them over 1.7 m.
  Flowers(site.At({0, 0.4f, 0}), {length - 0.3f, 0.3f}, static_cast<int>(length * 4));
}

void PottedPlant(const Site& site) {
  // The leaves reach down to about 0.26, inside the pot's rim at 0.34, so no gap shows between
  // them.
  site.Detail(Cone(0.15f, 0.21f, 0.34f, kBrick, 7) +
              Clump({0, 0.68f, 0}, {0.3f, 0.42f, 0.3f}, kGreen, kGrass, 6));
  // As wide as its leaves, so that nobody's legs pass through them.
  site.Post(0.25f, 1);
}

void Rock(const Site& site, float scale) {
  // A clump in stone colours, with few sides and flat facets. Its lower part is below the ground,
  // so the rock looks embedded.
  static const Tree rock{Clump({0, 0.1f, 0}, {0.7f, 0.45f, 0.55f}, kStone, kConcrete, 5).Faceted()};
  Plant(site, rock, scale);
}

}  // namespace town
