/*
 * Composes hit effects, blasts, trails and marks from a few kinds of particle burst. Small helpers
 * stack bursts on one object, the Build functions combine them, and RegisterEffects files the
 * results as templates under string keys. The first burst sits on the object itself and stands for
 * the whole effect when a HitObjectManager watches it, so the order of the helper calls matters.
 * AddEffectPools asks for the mark templates by name, so RegisterEffects has to run before it. The
 * remaining functions fill templates that belong to other code.
 */
#include "content/combat/effects.h"

#include "combat/body/ragdoll_props.h"
#include "combat/damage/hit_object_manager.h"
#include "combat/explosions/explosion.h"
#include "combat/marks/blood.h"
#include "content/combat/effect_pictures.h"
#include "content/modelling/primitives.h"
#include "content/palette.h"
#include "platform/kits/decals/decal_pool.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"

namespace {

using Picture = EffectPicture;

constexpr Color kDropRed = Color::Hex(0xE8354A);
// As an end tint, opaque white changes neither colour nor opacity. The bursts that use it vanish
// by shrinking to a fifth instead.
constexpr Color kOpaqueEnd{1, 1, 1, 1};

/// One burst. The first goes on the object itself, and must be the one that lasts longest.
ParticleSystem& AddBurst(Object& object, Picture picture, ParticleSettings settings) {
  settings.duration = 0.1f;
  // Later bursts go on children, because Get on the object must keep finding the first one. In
  // BuildStars the confetti, which lives up to 1 s, comes before the flash of 0.22 s; the other
  // way round, the effect would count as over while stars still fly.
  Object& holder = object.Get<ParticleSystem>() ? object.AddChild("Burst") : object;
  return holder.Add<ParticleSystem>(settings, MaterialOf(picture));
}

/// A picture that swells where it is and is gone.
void AddPop(Object& object, Picture picture, float size, float seconds, Color color = {}) {
  // `size` is what the picture reaches at the end: 0.95 starts at 0.475 and doubles.
  AddBurst(object, picture,
           {.burst = 1,
            .speed = {0},
            .lifetime = {seconds},
            .size = {size / 2},
            .endSize = 2,
            .angle = {-20, 20},
            .color = {color}});
}

void AddSparks(Object& object, int count, Color color, float speed = 5) {
  AddBurst(object, Picture::kSpark,
           {.burst = count,
            .speed = {speed * 0.6f, speed},
            .drag = 5,
            .lifetime = {0.25f, 0.4f},
            .size = {0.14f, 0.26f},
            .endSize = 0.2f,
            .color = {color, Color()},
            .endTint = kOpaqueEnd});
}

/// Pictures that are flung out and then drift, down or up.
void AddConfetti(Object& object, Picture picture, int count, float gravity) {
  // Spin grows with gravity: stars, with 6, turn at up to 150 either way, while hearts, with -1.5,
  // rise and turn at up to 37.5.
  AddBurst(object, picture,
           {.burst = count,
            .coneAngle = 110,
            .speed = {3.5f, 5.5f},
            .gravity = gravity,
            .drag = 4,
            .lifetime = {0.7f, 1},
            .size = {0.17f, 0.3f},
            .endSize = 0.6f,
            .angle = {-30, 30},
            .spin = {-25 * gravity, 25 * gravity}});
}

ParticleSystem& AddDrops(Object& object, int count) {
  return AddBurst(object, Picture::kDrop,
                  {.burst = count,
                   .coneAngle = 75,
                   .speed = {1.8f, 3.4f},
                   .gravity = 9,
                   .lifetime = {0.5f, 0.7f},
                   .size = {0.1f, 0.17f},
                   .angle = {-40, 40},
                   .color = {kDropRed}});
}

void AddSmoke(Object& object, int count, float size, Color color, float seconds) {
  // Speed and lift are multiples of the size, so a cloud keeps its look at any scale. A size of
  // 0.5 gives speeds from 1 to 2 and a gravity of -1.25, which makes it rise.
  AddBurst(object, Picture::kPuff,
           {.burst = count,
            .speed = {size * 2, size * 4},
            .gravity = -size * 2.5f,
            .drag = 4,
            .lifetime = {seconds * 0.75f, seconds},
            .size = {size * 0.6f, size},
            .endSize = 1.6f,
            .angle = {-25, 25},
            .color = {color, color.Shaded(0.88f)}});
}

void AddFlames(Object& object, int count, float size) {
  AddBurst(object, Picture::kFlame,
           {.burst = count,
            .box = Vec3(size),
            .coneAngle = 50,
            .speed = {0.5f, 1.8f},
            .gravity = -2,
            .lifetime = {0.45f, 0.8f},
            .size = {size * 0.6f, size},
            .endSize = 0.2f,
            .angle = {-12, 12},
            .endTint = kOpaqueEnd});
}

void BuildImpact(Object& object) {
  // Sparks live up to 0.4 s and the flash 0.22 s, hence this order.
  AddSparks(object, 8, palette::kYellow);
  AddPop(object, Picture::kImpact, 0.95f, 0.22f);
}

void BuildStars(Object& object) {
  AddConfetti(object, Picture::kStar, 7, 6);
  AddPop(object, Picture::kImpact, 1.2f, 0.22f);
}

void BuildHearts(Object& object) {
  AddConfetti(object, Picture::kHeart, 7, -1.5f);
  AddPop(object, Picture::kRing, 1.7f, 0.3f, palette::kSakura);
  AddPop(object, Picture::kImpact, 1.2f, 0.22f);
}

void BuildSplash(Object& object) {
  AddDrops(object, 8);
  AddPop(object, Picture::kSplat, 0.6f, 0.22f);
}

void BuildSmallSplash(Object& object) {
  AddDrops(object, 1);
  // Lands on the same object as the single drop, since that is the first burst; the splat goes on
  // a child.
  object.Add<BloodParticle>();
  AddPop(object, Picture::kSplat, 0.35f, 0.18f);
}

void BuildBigSplash(Object& object) {
  AddDrops(object, 16);
  AddPop(object, Picture::kSplat, 1.1f, 0.3f);
}

void BuildCritical(Object& object) {
  // Here the picture itself comes first: its 0.5 s outlast both the ring and the sparks.
  AddPop(object, Picture::kCritical, 1.4f, 0.5f);
  AddPop(object, Picture::kRing, 2.2f, 0.3f, palette::kYellow);
  AddSparks(object, 14, palette::kVermilion, 8);
}

void BuildBigFire(Object& object) {
  AddSmoke(object, 5, 0.5f, palette::kStone, 1.1f);
  AddFlames(object, 18, 0.7f);
}

void RegisterPooled(const char* key, std::function<void(Object&)> build) {
  // Key and builder are captured by value, as the lambda is kept after this call. The builder must
  // have added a particle system to the object itself, or there is nothing for the manager to
  // watch.
  Assets::RegisterObject(key, [=](Object& object) {
    build(object);
    object.Add<HitObjectManager>().particle = object.Get<ParticleSystem>();
  });
}

/// What a fuel drum dies with: a blast that hurts, and so is made anew each time.
void BuildHarmfulBlast(Object& object) {
  AddFireball(object, 2.2f);
  auto& blast = object.Add<Explosion>();
  blast.explosionRadius = 4.5f;
  blast.explosionForce = 35;
  blast.damage = 90;
  blast.playerDamage = true;
  blast.cameraShakeViolence = kGentleShake;
  // Ends by the clock instead of by a particle system. The longest smoke lives 0.8 + 2.2 * 0.3 =
  // 1.46 s, so 2 leaves room for it; a larger radius needs a longer time.
  object.Add<HitObjectManager>().destroyTime = 2;
}

void BuildTrickle(Object& object) {
  // Runs until its owner stops it. Eight drops a second that live half a second make about four in
  // the air at once.
  object.Add<ParticleSystem>(ParticleSettings{.looping = true,
                                              .perSecond = 8,
                                              .box = {0.3f, 0.1f, 0.3f},
                                              .coneAngle = 40,
                                              .speed = {0.4f, 0.8f},
                                              .gravity = 3,
                                              .lifetime = {0.5f},
                                              .size = {0.05f, 0.08f},
                                              .color = {palette::kGlass, palette::kSky}},
                             MaterialOf(Picture::kDrop));
}

void BuildMark(Object& object, Picture picture, float size) {
  // A copy, because MaterialOf shares its material: changing that one would turn the splats that
  // pop up in the air into decals too.
  const auto material = std::make_shared<Material>(*MaterialOf(picture));
  material->shader = Shader::kScenery;
  material->decal = true;
  // Lays the upright panel flat, so that the object's own rotation decides which surface it lies
  // on.
  const Shape sheet = shape::Panel(Vec2(size), Color()).Turned(Vec3(90, 0, 0));
  auto& renderer = object.Add<MeshRenderer>(sheet.ToMesh(), material);
  renderer.castsShadow = false;
  renderer.drawDistance = 30;
}

}  // namespace

void RegisterEffects() {
  RegisterPooled("HIT_A", BuildImpact);
  RegisterPooled("HIT_STAR", BuildStars);
  RegisterPooled("HIT_HEART", BuildHearts);
  RegisterPooled("HIT_BLOOD", BuildSplash);
  RegisterPooled("HIT_BLOOD_GUN", BuildSmallSplash);
  RegisterPooled("HIT_DEATH_BLOOD", BuildBigSplash);
  RegisterPooled("HIT_CRITICAL", BuildCritical);
  RegisterPooled("HIT_FIRE", [](Object& object) { AddFlames(object, 9, 0.4f); });
  RegisterPooled("HIT_DEATH_FIRE", BuildBigFire);
  RegisterPooled("HIT_EXPLOSION", [](Object& object) { AddFireball(object, 0.45f); });
  RegisterPooled("HIT_DEATH_EXPLOSION", [](Object& object) { AddFireball(object, 1.1f); });
  Assets::RegisterObject("HIT_EXPLOSION_DAMAGE", BuildHarmfulBlast);
  Assets::RegisterObject("Effect/Piss", BuildTrickle);

  // The keys of the marks are "Mark/" and the pool's name. AddEffectPools puts them together the
  // same way, so a change here must be made there too.
  Assets::RegisterObject(std::string("Mark/") + kBulletHolePool,
                         [](Object& object) { BuildMark(object, Picture::kBulletHole, 0.16f); });
  Assets::RegisterObject(std::string("Mark/") + kSplatPool,
                         [](Object& object) { BuildMark(object, Picture::kSplat, 0.4f); });
  Assets::RegisterObject(std::string("Mark/") + kPrintPool, [](Object& object) {
    BuildMark(object, Picture::kPrint, 0.3f);
    object.Add<BloodPrintController>().step = 10;
  });
}

void AddEffectPools() {
  Object::Create("EffectContainer");
  // Naming the type std::string turns the char constants into strings, without which "Mark/" +
  // name would not compile.
  for (const std::string name : {kBulletHolePool, kSplatPool, kPrintPool}) {
    Object::Create(name).Add<DecalPool>().decal = Assets::Template("Mark/" + name);
  }
}

Object& AddLoveHearts(Object& figure) {
  // They bloom just over the heads and hardly rise, or a close camera shows them over the HUD.
  Object& hearts = figure.AddChild("Hearts", {0, 1.75f, 0.2f});
  // Switched off before the components are added, so that nothing plays until somebody switches it
  // on.
  hearts.SetActive(false);
  // One heart at once and two a second for 2.5 s make about six. The last of them fades 1.4 s
  // after it appears, well after the emission has ended.
  hearts.Add<HitObjectManager>().particle =
      hearts.Add<ParticleSystem>(ParticleSettings{.duration = 2.5f,
                                                  .burst = 1,
                                                  .perSecond = 2,
                                                  .box = {0.3f, 0.04f, 0.2f},
                                                  .coneAngle = 25,
                                                  .speed = {0.03f, 0.08f},
                                                  .lifetime = {1.4f},
                                                  .size = {0.1f, 0.15f},
                                                  .endSize = 1.4f,
                                                  .angle = {-15, 15}},
                                 MaterialOf(Picture::kHeart));
  return hearts;
}

std::shared_ptr<Material> BeamMaterial() { return MaterialOf(Picture::kBeam); }

void AddFireball(Object& object, float radius) {
  // Smoke comes first and its life grows with the radius: 0.94 s at 0.45 and 1.46 s at 2.2. Even
  // at a radius near 0 it keeps 0.8 s, longer than the 0.55 s of the fire.
  AddSmoke(object, 7, radius * 0.75f, palette::kStone, 0.8f + radius * 0.3f);
  AddBurst(object, Picture::kFireball,
           {.burst = 8,
            .speed = {radius * 1.5f, radius * 4},
            .drag = 6,
            .lifetime = {0.35f, 0.55f},
            .size = {radius * 0.7f, radius},
            .endSize = 1.5f,
            .angle = {-40, 40}});
  AddPop(object, Picture::kImpact, radius * 3, 0.18f);
  AddPop(object, Picture::kRing, radius * 4, 0.3f, palette::kLamp);
  AddSparks(object, 12, palette::kYellow, radius * 9);
}

void AddDebris(Object& object, Color color, float size) {
  // The chips outlast the dust, 1.2 s against 0.7 s, and so take the object itself.
  AddBurst(object, Picture::kChip,
           {.burst = 16,
            .box = Vec3(size),
            .coneAngle = 60,
            .speed = {2.5f, 5.5f},
            .gravity = 10,
            .lifetime = {0.9f, 1.2f},
            .size = {size * 0.3f, size * 0.6f},
            .angle = {0, 360},
            .spin = {-500, 500},
            .color = {color, color.Shaded(0.7f)}});
  AddSmoke(object, 6, size * 0.7f, palette::kCream, 0.7f);
}

void AddMuzzleFlash(Object& object, float size) {
  AddPop(object, Picture::kImpact, size, 0.07f);
  // Lets the flash move along with the gun. This reaches the burst just added only if the object
  // had no particle system before; otherwise the pop sits on a child and the older system is
  // changed.
  object.Get<ParticleSystem>()->settings.worldSpace = false;
}

void AddRicochet(Object& object, float size) {
  AddSmoke(object, 2, size, palette::kCream, 0.4f);
  AddSparks(object, 4, palette::kYellow, size * 14);
}

void AddSmokeTrail(Object& object) {
  // Emits by distance, so a projectile at rest leaves no smoke. At 20 metres a second it makes 60
  // puffs a second that live up to 0.7 s, about 42 at once and below the limit of 60.
  object.Add<ParticleSystem>(ParticleSettings{.looping = true,
                                              .perMetre = 3,
                                              .maxParticles = 60,
                                              .speed = {0.1f, 0.4f},
                                              .lifetime = {0.5f, 0.7f},
                                              .size = {0.18f, 0.26f},
                                              .endSize = 2.5f,
                                              .angle = {0, 360}},
                             MaterialOf(Picture::kPuff));
}

void AddBlaze(Object& object) {
  AddFlames(object, 2, 0.95f);
  // Given a child of its own, the smoke becomes that child's first burst and starts above the
  // flames.
  AddSmoke(object.AddChild("Smoke", kUp), 1, 0.6f, palette::kAsphalt, 1.5f);
  // Looping is set afterwards on all the parts, children included. The bursts last 0.1 s, so
  // repeating two flames comes to about twenty a second, and one puff to about ten.
  for (const Ref<ParticleSystem>& part : object.GetAllInChildren<ParticleSystem>()) {
    part->settings.looping = true;
  }
}

// Serves as a plain countdown here, whatever the component's name suggests.
void LimitLife(Object& object, float seconds) { object.Add<DestoryRagdoll>().t = seconds; }
