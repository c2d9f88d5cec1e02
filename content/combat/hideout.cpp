/*
 * Furnishes the gang's yard with enemies, cover and things to break. RegisterBreakables stores the
 * crate, the drum and their debris as templates, and AddHideout copies the first two into the
 * world by name, so registration has to come first. AddHideout also needs the yakuza, boss and
 * gunman templates to exist. It gives the gang's templates and positions to a YakuzaManager, while
 * barriers and gunmen are placed directly.
 */
#include "content/combat/hideout.h"

#include "combat/damage/damage_handler.h"
#include "combat/damage/hit.h"
#include "combat/explosions/vibration.h"
#include "combat/props/hostile_props.h"
#include "combat/props/object_manager.h"
#include "content/combat/effects.h"
#include "content/combat/enemies.h"
#include "content/combat/player_zone.h"
#include "content/modelling/primitives.h"
#include "content/palette.h"
#include "content/town/town_plan.h"
#include "foundation/map/culling_manager.h"
#include "npc/spawners/town_spawners.h"
#include "platform/assets/assets.h"
#include "platform/kits/destructible/destructible.h"
#include "platform/kits/enemy_ai/tactics.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace {

using namespace palette;
using Noise = SoundManager::SE_Sound;

// World positions, all at ground level. AddHideout copies the whole array, so a post can be added
// here alone.
constexpr Vec3 kYakuzaPosts[] = {{60, 0, -96},  {67, 0, -99}, {62, 0, -81},  {83, 0, -100},
                                 {90, 0, -94},  {88, 0, -82}, {100, 0, -99}, {110, 0, -95},
                                 {120, 0, -97}, {113, 0, -84}};
// The third crate rests on the first two: its height of 0.9 is the side of a crate.
constexpr Vec3 kCrates[] = {
    {54, 0, -92},    {55.1f, 0, -92.2f}, {54.5f, 0.9f, -92.1f}, {70, 0, -102}, {81, 0, -90.5f},
    {97, 0, -90.4f}, {98.1f, 0, -90.6f}, {57, 0, -75},          {66, 0, -74},  {124, 0, -91}};
// Drums are 0.63 wide at their bands, so neighbours need more than that between centres; the first
// two are about 0.81 apart.
constexpr Vec3 kDrums[] = {{64, 0, -98},  {64.7f, 0, -98.4f}, {86.5f, 0, -97}, {102.5f, 0, -96},
                           {114, 0, -99}, {94, 0, -79},       {120, 0, -80}};
/// Each shields from what is ahead of it and behind. Those in the yard stand clear of the road
/// along its middle, so that cars can drive the length of the yard.
constexpr plan::Spot kBarriers[] = {
    {{74, 0, -100.5f}, 90}, {{94, 0, -100}, 90},   {{106, 0, -93}, 90},  {{86, 0, -77}, 0},
    {{94, 0, -75}, 0},      {{112.5f, 0, -79}, 0}, {{119.5f, 0, -77}, 0}};

Shape Crate() {
  constexpr float kSide = 0.9f;
  const Shape face = shape::Box({kSide, 0.1f, 0.04f}, kWood).Row(2, {0, kSide - 0.1f, 0}) +
                     shape::Box({0.1f, kSide - 0.2f, 0.04f}, kWood).Row(2, {kSide - 0.1f, 0, 0}) +
                     shape::Box({1.02f, 0.09f, 0.03f}, kWood.Shaded(0.92f)).Turned(Vec3(0, 0, 45));
  // The core is 0.86 wide, so its sides lie at 0.43; planks 0.04 thick, centred there, bring the
  // outside to 0.45, half of kSide. Lifting it all by that half puts the origin at the bottom, so
  // a position's height is that of the surface underneath.
  return (shape::Box(Vec3(kSide - 0.04f), kPaleWood) + face.At({0, 0, -0.43f}).Around(4))
      .At({0, kSide / 2, 0})
      .DarkenedBelow(0.85f);
}

Shape Drum() {
  // The black mark sits 0.003 in front of the yellow triangle, and the triangle 0.005 outside the
  // drum's wall, so that none of these surfaces coincide and flicker.
  const Shape warning = shape::Polygon({{-0.13f, -0.1f}, {0.13f, -0.1f}, {0, 0.13f}}, kYellow) +
                        shape::Panel({0.03f, 0.11f}, kInk).At({0, -0.015f, -0.003f});
  return shape::Cylinder(0.3f, 0.92f, kRed, 12).DarkenedBelow(0.85f) +
         shape::Cylinder(0.315f, 0.035f, kWine, 12).Repeated(4, {0, 0.3f, 0}) +
         warning.At({0, 0.47f, -0.305f}).Around(3);
}

Hit& BuildBreakable(Object& object, const Shape& shape, float hitPoints, const char* debris) {
  object.SetTag("Object");
  object.SetLayer(Layer::Object);
  // Mesh and vibration go on a child, apart from the collider and the rigid body, which stay on
  // the object itself.
  Object& model = object.AddChild("Model");
  model.Add<MeshRenderer>(shape.ToMesh(), Material::Make(Shader::kScenery)).drawDistance = 45;
  model.Add<Vibration>().vibrateOnAwake = false;
  const Bounds bounds = shape.MeasureBounds();
  object.Add<BoxCollider>(bounds.Size(), bounds.Center());
  object.Add<RigidBody>().mass = 20;

  auto& breaking = object.Add<Destructible>();
  // The same hit points go to the Destructible and to the ObjectManager; change one and the other
  // must follow.
  breaking.totalHitPoints = hitPoints;
  breaking.remains = {Assets::Template(debris)};
  auto& manager = object.Add<ObjectManager>();
  manager.hp = hitPoints;
  manager.destructible = breaking;
  object.Add<DamageHandler>();

  auto& hit = object.Add<Hit>();
  hit.hitEffectName = Hit::HitEffectName::HIT_A;
  hit.meleeHitSound = hit.gunHitSound = Noise::MELEE_HIT;
  return hit;
}

void RegisterDebris(const char* key, Color color) {
  Assets::RegisterObject(key, [=](Object& object) {
    // The pieces start at 0.45, half the height of a crate and close to the middle of a drum,
    // which is 0.92 tall.
    AddDebris(object.AddChild("Pieces", {0, 0.45f, 0}), color, 0.7f);
    LimitLife(object, 1.5f);
  });
}

void AddBarrier(const plan::Spot& spot) {
  // The profile is 0.6 wide at the foot and 0.2 at the top. Both rows of blocks step by 0.6, and
  // with four yellow and three dark ones the dark fall into the gaps, giving a stripe of 2.1 along
  // the 2.4 of the barrier.
  const Shape block =
      shape::ExtrudeSide({{-0.3f, 0},
                          {0.3f, 0},
                          {0.3f, 0.15f},
                          {0.12f, 0.45f},
                          {0.1f, 0.95f},
                          {-0.1f, 0.95f},
                          {-0.12f, 0.45f},
                          {-0.3f, 0.15f}},
                         2.4f, kConcrete)
          .DarkenedBelow() +
      shape::Box({0.3f, 0.2f, 0.25f}, kYellow).At({0, 0.75f, 0}).Row(4, {0.6f, 0, 0}) +
      shape::Box({0.3f, 0.2f, 0.25f}, kCharcoal).At({0, 0.75f, 0}).Row(3, {0.6f, 0, 0});
  Object& barrier = Object::Create("Barrier");
  barrier.SetPose(spot.position, spot.Rotation());
  barrier.Add<MeshRenderer>(block.ToMesh(), Material::Make(Shader::kScenery));
  barrier.Add<BoxCollider>(Vec3(2.4f, 0.95f, 0.4f), Vec3(0, 0.475f, 0));
  // One point on either side, 0.8 from the middle, the second turned round so that both face the
  // barrier. At the first spot, turned by 90, they come to x 73.2 and 74.8.
  barrier.AddChild("CoverPoint", {0, 0, -0.8f}).Add<CoverPoint>();
  barrier.AddChild("CoverPoint", {0, 0, 0.8f}, Euler(0, 180, 0)).Add<CoverPoint>();
}

/// He waits at the back until somebody comes up to the door.
void PostGunman(const plan::Lot& warehouse, Vec3 post) {
  // The template must have a DispatchScript, which the zone calls. Each gunman gets a zone of his
  // own at the same doorway, so one entry sends out both of those posted in a warehouse.
  Object& gunman = Assets::Template(kGunmanKey)->Copy(warehouse.ToWorld(post), Euler(0, 180, 0));
  PlayerZone::Create("Doorway", warehouse.ToWorld({0, 0, 1}), {12, 5, 14})
      .onEnter.Bind(gunman.Get<DispatchScript>(), &DispatchScript::OnDispatch);
}

}  // namespace

void RegisterBreakables() {
  RegisterDebris(kSplintersKey, kPaleWood);
  RegisterDebris("Debris/Drum", kRed);
  // BuildBreakable returns the Hit, so that crate and drum share everything but shape, hit points,
  // debris and the way they end.
  Assets::RegisterObject("Breakable/Crate", [](Object& object) {
    Hit& hit = BuildBreakable(object, Crate(), 50, kSplintersKey);
    hit.deathEffectName = Hit::DeathEffectName::HIT_A;
    hit.deathSound = Noise::CRASH_EXPLOSION;
  });
  Assets::RegisterObject("Breakable/Drum", [](Object& object) {
    Hit& hit = BuildBreakable(object, Drum(), 35, "Debris/Drum");
    hit.deathEffectName = Hit::DeathEffectName::HIT_EXPLOSION_DAMAGE;
    hit.deathSound = Noise::DESTRUCT_EXPLOSION;
  });
}

void AddHideout(Object& manager) {
  auto& gang = manager.Add<YakuzaManager>();
  gang.yakuza = Assets::Template(YakuzaKey());
  // Starts at 1 because look 0 is YakuzaKey's default and is already in `yakuza`; with
  // kYakuzaLooks at 10, nine others are added.
  for (int look = 1; look < kYakuzaLooks; ++look) {
    gang.otherYakuza.push_back(Assets::Template(YakuzaKey(look)));
  }
  gang.yakuzaBoss = Assets::Template(kBossKey);
  gang.spawnPoints.assign(std::begin(kYakuzaPosts), std::end(kYakuzaPosts));
  gang.bossSpawnPoints = plan::kYakuzaBoss.position;
  PostGunman(plan::kWarehouses[1], {-3, 0, 15});
  PostGunman(plan::kWarehouses[1], {5, 0, 16});

  for (const plan::Spot& spot : kBarriers) AddBarrier(spot);
  // They lie still until somebody comes into the yard.
  for (const Vec3 place : kCrates) {
    // The turn comes from the position, so crates look scattered yet stand the same each time: x
    // 54 gives 162 degrees and 55.1 gives 165.3.
    Assets::Template("Breakable/Crate")
        ->Copy(place, Euler(0, place.x * 3, 0))
        .Add<MapTriggerObject>();
  }
  for (const Vec3 place : {Vec3(48.5f, 0.05f, -89), {49.2f, 0.05f, -88.4f}}) {
    // Multiplying by 40 spreads two close planks apart: x 48.5 gives 1940 degrees, which is 140,
    // and 49.2 gives 168.
    Assets::Template("OBJECT_Plank")
        ->Copy(place, Euler(0, place.x * 40, 90))
        .Add<MapTriggerObject>();
  }
  for (const Vec3 place : kDrums) {
    Assets::Template("Breakable/Drum")->Copy(place, {}).Add<MapTriggerObject>();
  }
}
