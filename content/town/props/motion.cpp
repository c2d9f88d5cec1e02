#include "content/town/props/motion.h"

#include "foundation/props/animated_props.h"
#include "platform/render/particle_system.h"

namespace town {
namespace {

void Emit(Object& object, ParticleSettings settings) {
  settings.looping = true;
  object.Add<ParticleSystem>(settings).drawDistance = 30;
}

}  // namespace

void Spin(Object& object, Vec3 degreesPerSecond) {
  rotator& spin = object.Add<rotator>();
  spin.direction = degreesPerSecond;
  spin.speed = 1;
}

void Steam(Object& object, float scale, Color color) {
  Emit(object, {.perSecond = 4,
                .box = {0.5f, 0, 0.3f},
                .coneAngle = 12,
                .speed = {0.4f * scale},
                .lifetime = {2.2f},
                .size = {0.22f * scale},
                .endSize = 3,
                .color = {color.WithAlpha(0.45f)}});
}

void Flames(Object& object) {
  Emit(object, {.perSecond = 28,
                .box = {0.9f, 0.1f, 0.6f},
                .coneAngle = 10,
                .speed = {0.7f, 1.3f},
                .lifetime = {0.6f},
                .size = {0.4f, 0.6f},
                .endSize = 0.3f,
                .color = {kYellow, kVermilion}});
}

void FallingPetals(const Site& site, float width) {
  Object& petals = site.Place("Petals", {0, 3.8f, 0});
  Emit(petals, {.perSecond = width * 0.6f,
                .box = {width, 1, width},
                .direction = Normalized({0.7f, -1, 0.2f}),
                .coneAngle = 25,
                .speed = {0.6f, 1},
                .lifetime = {5.5f},
                .size = {0.07f, 0.11f},
                .color = {kSakura, Lerp(kSakura, kPink, 0.5f)}});
  site.Whole().ornaments.push_back(petals);
}

}  // namespace town
