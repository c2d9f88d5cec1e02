/*
 * Fills in the sky behind what has already been drawn. A dome is built once, and each Draw centres
 * it on the eye, turns it and blends it in by the alpha that the target holds. The shaders lay a
 * painted image over a gradient and, below the horizon, work out land and sea from the direction
 * of view. The opaque surfaces must come first, with depth writes off during the call. Culling is
 * left off and the blend function changed, so later passes must set their own.
 */
#include "platform/render/device/sky_dome.h"

#include "platform/render/device/atmosphere.h"
#include "platform/render/device/device_mesh.h"
#include "platform/render/device/device_texture.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/view.h"

namespace {

// The dome has a radius of 1, so position.y is the sine of the elevation. At 30 degrees it is .5,
// which leaves an eighth of the horizon's colour in the gradient. `toward` is turned but not
// moved, and gives the fragment shader a direction in the world.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
uniform mat4 domeToClip;
uniform mat4 domeTurn;
uniform vec3 horizon, zenith;
out vec3 gradient;
out vec3 toward;
out vec2 imageAt;
void main() {
  gl_Position = domeToClip * vec4(position, 1);
  float low = 1. - max(position.y, 0.);
  gradient = mix(zenith, horizon, low * low * low);
  toward = (domeTurn * vec4(position, 0)).xyz;
  imageAt = uv;
})";

// Below the horizon lies the rest of the land, too far to be drawn: fields and woods over rolling
// ground, and the sea beyond the shore, laid out in the haze, so that from high up the distance
// reads as country, not as fog.
constexpr const char* kFragment = R"(
uniform sampler2D image;
uniform vec4 paintTint;
uniform vec3 horizon, ground;
uniform vec3 eyeAt;  // x and z, then the height above the ground
uniform vec4 town;  // west, south, east and north; the sea lies south of it
in vec3 gradient;
in vec3 toward;
in vec2 imageAt;
out vec4 pixel;

float Pick(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453); }

/// Smooth noise between 0 and 1, for woods and the roll of the ground.
float Soft(vec2 at) {
  vec2 cell = floor(at), inside = fract(at);
  vec2 ease = inside * inside * (3. - 2. * inside);
  return mix(mix(Pick(cell), Pick(cell + vec2(1, 0)), ease.x),
             mix(Pick(cell + vec2(0, 1)), Pick(cell + vec2(1, 1)), ease.x), ease.y);
}

vec3 Sea(vec2 at) {
  float swell = Soft(at / vec2(40., 14.));
  return horizon * mix(vec3(.62, .8, .98), vec3(.7, .88, 1.02), swell);
}

/// The town's own blocks of roofs and yards, with streets between, for where it lies too far off.
vec3 Town(vec2 at) {
  float row = floor(at.y / 15.);
  vec2 along = vec2(at.x / 19. + row * .47, at.y / 15.);
  vec2 block = floor(along), inside = fract(along);
  float lot = step(.35 + .3 * Pick(block + 7.), inside.x);
  float pick = Pick(block * 2. + lot);
  vec3 tone = pick < .32 ? vec3(.9, 1.05, .84)
            : pick < .5 ? vec3(1.1, .92, .86)
            : pick < .66 ? vec3(.88, .94, 1.08)
            : pick < .82 ? vec3(1.05, 1.03, .97) : vec3(.97, 1.02, .93);
  float street = max(step(inside.x, .07), step(inside.y, .09));
  return ground * mix(tone, vec3(1.08, 1.06, 1.1), street);
}

/// Fields in rows, each of one crop and hedged about, and woods in clumps that thicken into the
/// wooded hills round the town, all over ground that rolls.
vec3 Country(vec2 at) {
  float row = floor(at.y / 28.);
  vec2 along = vec2(at.x / 44. + Pick(vec2(row, 5.)), at.y / 28.);
  vec2 field = floor(along), inside = fract(along);
  float crop = Pick(field);
  vec3 tone = crop < .3 ? vec3(.98, 1.1, .82)
            : crop < .45 ? vec3(1.22, 1.14, .72)
            : crop < .58 ? vec3(1.08, .9, .74)
            : vec3(.9, 1.0, .84);
  if (crop < .58) tone *= .95 + .07 * step(.5, fract(inside.y * 7.));
  float hedge = max(step(inside.x, .035), step(inside.y, .05));
  tone = mix(tone, vec3(.72, .86, .66), hedge);
  vec2 beyond = max(town.xy - at, at - town.zw);
  float hills = 1. - smoothstep(50., 90., max(beyond.x, beyond.y));
  float wood = max(smoothstep(.62, .7, Soft(at / 70.)), hills);
  vec2 tree = floor(at / 7.);
  float crown = length(fract(at / 7.) - .5 - .4 * (vec2(Pick(tree), Pick(tree + 3.)) - .5));
  tone = mix(tone, vec3(.6, .77, .58) * mix(1.03, .93, smoothstep(.2, .45, crown)), wood);
  return ground * tone * (.9 + .2 * Soft(at / 160.));
}

vec3 Land(vec3 down) {
  float reach = eyeAt.z / max(-down.y, .002);
  vec2 at = eyeAt.xy + down.xz * reach;
  bool inTown = all(greaterThan(at, town.xy)) && all(lessThan(at, town.zw));
  vec3 near = at.y < town.y ? Sea(at) : inTown ? Town(at) : Country(at);
  // Far off it all melts together, so that nothing shimmers or stands out.
  vec3 far = at.y < town.y ? horizon * vec3(.7, .86, 1.) : ground;
  vec3 land = mix(far, near, exp(-reach / 420.));
  float haze = .42 + .58 * (1. - exp(-reach / 300.));
  return mix(land, horizon, haze);
}

void main() {
  vec3 down = normalize(toward);
  vec3 behind = gradient;
  float under = smoothstep(-.005, -.09, down.y);
  if (down.y < 0.) behind = mix(gradient, Land(down), smoothstep(0., -.025, down.y));
  vec4 paint = texture(image, vec2(imageAt.x, clamp(imageAt.y, .002, .998))) * paintTint;
  // The painting's foot is haze, which would hide the land beneath the hills.
  paint *= 1. - under;
  pixel = vec4(behind * (1. - paint.a) + paint.rgb, 1);
})";

Mesh MakeDome() {
  constexpr uint32_t kSides = 32;
  // The gradient is worked out at the vertices and bends at the horizon, so a ring has to lie at
  // 0. Rings are closest just above it, where the colour changes fastest, and grow from 5 to 15
  // degrees apart.
  constexpr float kElevations[] = {-90, -40, -5, 0, 5, 11, 18, 26, 35, 46, 60, 75, 90};
  Mesh dome;
  for (const float elevation : kElevations) {
    const auto ring = static_cast<uint32_t>(dome.vertices.size());
    // This is 0 at kSkyTop and 1 at kSkyBottom. Rings beyond them fall outside that range, and the
    // fragment shader's clamp stretches the image's edge rows over them.
    const float v = (Lighting::kSkyTop - elevation) / (Lighting::kSkyTop - Lighting::kSkyBottom);
    // The last vertex of a ring repeats the first one's place with a u of 1, not 0. Without it the
    // final strip would run back through the whole image.
    for (uint32_t side = 0; side <= kSides; ++side) {
      const float u = static_cast<float>(side) / kSides;
      dome.vertices.push_back({.position = Euler(-elevation, u * 360, 0) * kForward, .uv = {u, v}});
      // The first ring has none below it, and the first vertex of a ring has no neighbour before
      // it to close a quad with.
      if (ring == 0 || side == 0) continue;
      const uint32_t here = ring + side;
      // A ring has 33 vertices, so this is the same side one ring down. For the second ring's side
      // 1, `here` is 34 and `below` is 1, which gives the triangles 33, 34, 1 and 33, 1, 0.
      const uint32_t below = here - kSides - 1;
      dome.indices.insert(dome.indices.end(), {here - 1, here, below, here - 1, below, below - 1});
    }
  }
  return dome;
}

}  // namespace

SkyDome::SkyDome() : dome_(MakeDome()), program_(kVertex, kFragment) {}

void SkyDome::Draw(const View& view, const Atmosphere& atmosphere) {
  const Material& sky = *atmosphere.sky;
  // The same kDissolveFrom goes into the prelude of the surface shaders. Surfaces nearer than the
  // dome hide it by depth, while those beyond it are blended with it by their alpha.
  const Mat4 placed = Compose(view.position, Euler(0, sky.GetFloat("_Rotation"), 0),
                              Vec3(view.farClip * kDissolveFrom));
  program_.Use();
  program_.Set("domeToClip", view.worldToClip * placed);
  // Only the turn is wanted here, without place or size. It brings the dome's directions back into
  // the world's, so the land stays put when the painting is rotated.
  program_.Set("domeTurn", Compose({}, Euler(0, sky.GetFloat("_Rotation"), 0), Vec3(1)));
  // The shader divides the height by the downward slope to find how far off the ground is: 1.5 m
  // at a slope of .01 gives 150 m. The least height keeps the land from shrinking to a point when
  // the eye is at or below the ground.
  program_.Set("eyeAt", Vec3(view.position.x, view.position.z, std::max(view.position.y, 1.5f)));
  program_.Set("ground", atmosphere.ground);
  // The default has no width, so no place counts as in town, and its southern edge is so far off
  // that no sea comes into sight.
  program_.Set("town", sky.GetVector("_TownArea", Vec4(0, -1e9f, 0, 0)));
  // The land takes on this colour with distance as well, from 42 percent close by to about 79
  // percent at 300 m.
  program_.Set("horizon", atmosphere.horizon);
  program_.Set("zenith", atmosphere.zenith);
  // A tint of zero wipes out whatever the sampler returns, so without a painting just the gradient
  // and the land remain.
  program_.Set("paintTint", sky.texture ? Vec4(atmosphere.skyTint, 1) : Vec4());
  if (sky.texture) DeviceTexture::TakeOver(*sky.texture);
  DeviceTexture::Bind(sky.texture.get());

  // The eye is inside the dome.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The sky gets the share that the target's alpha leaves open: all of a pixel cleared to 0, three
  // quarters where a surface left .25, and nothing where it left 1.
  glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_DST_ALPHA);
  DeviceMesh::Of(dome_).Bind();
  DrawTriangles(0, dome_.indices.size());
}
