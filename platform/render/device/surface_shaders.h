/*
 * Holds the two GLSL stages that a draw's features are cut from. The vertex stage takes each
 * vertex to world space, swells it for outlines, then projects it and hands on only what the
 * features need, as offsets from the eye. The fragment stage multiplies colour by image and light,
 * mixes in haze, and leaves in alpha how much of the pixel is present. Both stages need the same
 * set of features, since each `out` has its `in` under the same condition. SHADOWED and LAMPS use
 * the normal `n`, so they need LIT. MOST_LAMPS must be defined even without lamps, because it
 * sizes the uniform arrays.
 */
#pragma once

// The shaders of everything in the world. Each is compiled with the features that a draw needs
// defined as 1, and the others as 0. Colours are premultiplied by their alpha.

inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float glow;

uniform mat4 model, worldToClip, worldToShadow;
uniform vec3 eye, toLight, shadowOffset;
uniform vec4 tint, uvTransform;
uniform vec3 outline;  // metres wide; least and most width for each metre of distance
uniform float emission, nudge;

#if !DEPTH_ONLY
out vec4 albedo;
out vec3 fromEye;
#endif
#if TEXTURED
out vec2 imageAt;
#endif
#if LIT
out vec2 facingAndGlow;
#endif
#if SHADOWED
out vec3 shadowAt;
#endif
#if LAMPS
out vec3 outward;
#endif

void main() {
  vec3 world = (model * vec4(position, 1)).xyz;
#if LIT || OUTLINE
  vec3 n = normalize(mat3(model) * normal);
#endif
#if OUTLINE
  // The hull swells sideways and steps back, so that it shows round the form and not inside it.
  float away = distance(world, eye);
  vec3 ray = (world - eye) / away;
  float width = clamp(outline.x, outline.y * away, outline.z * away);
  world += n * width + ray * (width * 1.5);
#endif
#if TEXTURED
  imageAt = uv * uvTransform.xy + uvTransform.zw;
#endif
#if DEPTH_ONLY
  gl_Position = worldToClip * vec4(world, 1);
#else
  fromEye = world - eye;
  gl_Position = worldToClip * vec4(world - fromEye * nudge, 1);
  albedo = color * tint;
#if BLENDED
  albedo.rgb *= albedo.a;
#endif
#endif
#if LIT
  facingAndGlow = vec2(dot(n, toLight), glow * emission);
#endif
#if SHADOWED
  shadowAt = (worldToShadow * vec4(world + n * .07 + shadowOffset, 1)).xyz;
#endif
#if LAMPS
  outward = n;
#endif
})";

// Lamp places are relative to the eye, like `fromEye`, and their w is 1 over the squared reach:
// with w 1/64, light ends at 8 metres, and 4 metres away `near` is 1 - 16/64 = 0.75. Near the
// shadow map's rim, from .42 to .5 off its middle, shadows fade to light. CUTOUT discards before
// it divides by alpha, so the divisor is at least .5. With DISSOLVE_FROM .84 and a far clip of
// 100, presence is 1 up to 84 metres and 0 from 99. Blended pixels are scaled whole by it, opaque
// ones only in alpha.
inline constexpr const char* kSurfaceFragment = R"(
uniform sampler2D image;
uniform highp sampler2DShadow shadowMap;
uniform vec3 eye, litTone, shadeTone, hazeColor;
uniform vec3 ramp;  // the facings between which shade turns to light; how much form shows
uniform vec2 air;   // 1 over the far clip; the fog's density
uniform float time, coverage;
uniform vec4 lampPlaces[MOST_LAMPS], lampColors[MOST_LAMPS], lampCones[MOST_LAMPS];

#if !DEPTH_ONLY
in vec4 albedo;
in vec3 fromEye;
#endif
#if TEXTURED
in vec2 imageAt;
#endif
#if LIT
in vec2 facingAndGlow;
#endif
#if SHADOWED
in vec3 shadowAt;
#endif
#if LAMPS
in vec3 outward;
#endif
out vec4 pixel;

#if LAMPS
vec3 Lamplight() {
  vec3 sum = vec3(0);
  // A fixed count is unrolled; software GL would fetch uniforms at a varying index pixel by pixel.
  for (int i = 0; i < MOST_LAMPS; ++i) {
    vec3 toLamp = lampPlaces[i].xyz - fromEye;
    float squared = dot(toLamp, toLamp);
    toLamp *= inversesqrt(squared);
    float near = max(1. - squared * lampPlaces[i].w, 0.);
    // A pool is bright right across and soft only at its rim; a beam fades all the way.
    float fall = mix(near * near, smoothstep(0., .55, near), lampColors[i].w);
    float facing = clamp(dot(outward, toLamp) * 1.5 + .45, 0., 1.);
    float cone = clamp(dot(vec4(toLamp, 1), lampCones[i]), 0., 1.);
    sum += lampColors[i].rgb * (fall * facing * cone);
  }
  return sum;
}
#endif

#if LIT
vec3 Illumination() {
  float lit = smoothstep(ramp.x, ramp.y, facingAndGlow.x);
#if SHADOWED
  vec2 edge = abs(shadowAt.xy - .5);
  lit *= max(texture(shadowMap, shadowAt), smoothstep(.42, .5, max(edge.x, edge.y)));
#endif
  vec3 light = mix(shadeTone, litTone, lit) * (1. + ramp.z * (facingAndGlow.x - .4));
#if LAMPS
  light += min(Lamplight(), 1.) * max(vec3(1.05, .93, .8) - light, 0.) * .9;
#endif
  return mix(light, vec3(1.06), facingAndGlow.y);
}
#endif

#if WATER
vec2 Wave(vec2 phase) { return smoothstep(0., 1., abs(fract(phase) * 2. - 1.)); }

vec4 Ripple(vec4 water, float away) {
  vec2 at = (fromEye + eye).xz;
  vec2 swell = Wave(at.yx * vec2(.23, .19) + time * vec2(.11, -.08));
  vec2 chop = Wave((at + swell * 1.3) * vec2(.31, .57) + time * vec2(.05, .09));
  float crest = chop.x * chop.y + (swell.x - swell.y) * .12;
  float glint = smoothstep(.9, .96, crest) * .55 + smoothstep(.4, .46, crest) * .08;
  float grazing = 1. - abs(fromEye.y) / away;
  water = mix(water, vec4(hazeColor, 1), grazing * grazing * grazing * .3);
  return mix(water, vec4(litTone, 1), glint);
}
#endif

void main() {
#if DEPTH_ONLY
#if CUTOUT && TEXTURED
  if (texture(image, imageAt).a < .5) discard;
#endif
#else
  vec4 surface = albedo;
#if TEXTURED
  surface *= texture(image, imageAt, -.4);
#endif
#if CUTOUT
  if (surface.a < .5) discard;
  surface.rgb /= surface.a;
#endif
#if !BLENDED
  surface.a = 1.;
#endif
  float away = length(fromEye);
  float haze = smoothstep(.25, 1.1, away * air.x) * .55;
#if LIT
  surface.rgb *= Illumination();
  haze *= 1. - facingAndGlow.y * .7;
#endif
#if WATER
  surface = Ripple(surface, away);
#endif
  haze = 1. - (1. - haze) / (1. + away * air.y * (.4 + away * air.y));
  // What is missing from an opaque pixel's alpha is later filled with sky.
  float presence = 1. - smoothstep(DISSOLVE_FROM, .99, away * air.x);
#if BLENDED
  surface.a *= coverage;
  pixel = vec4(mix(surface.rgb, hazeColor * surface.a, haze), surface.a) * presence;
#else
  pixel = vec4(mix(surface.rgb, hazeColor, haze), presence);
#endif
#endif
})";
