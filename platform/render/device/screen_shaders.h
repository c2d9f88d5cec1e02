/*
 * Holds the GLSL for passes over a finished picture and for overlays on top of it. The sources
 * have no version line and count on text being put before them, as Program does. The refining
 * shader needs one of the two sets of defines below it, and the fog, waver and caustics shaders
 * need kFilterPrelude, which finds each pixel's place in the world from its depth. They take `at`
 * from kScreenVertex, which needs no vertex buffer, while the overlay shaders form a pair of their
 * own.
 */
#pragma once

// Shaders that work on finished pictures.

/// One triangle that covers the target.
inline constexpr const char* kScreenVertex = R"(
out vec2 at;
void main() {
  at = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.;
  gl_Position = vec4(at * 2. - 1., 0, 1);
})";

// The triangle's corners have `at` at (0, 0), (2, 0) and (0, 2), so it runs from 0 to 1 over the
// part that isn't clipped.
inline constexpr const char* kCopyFragment = R"(
uniform sampler2D image;
in vec2 at;
out vec4 pixel;
void main() { pixel = texture(image, at); })";

/// Smooths a picture along each edge and steepens it across, so that neither the stairs of its
/// pixels nor the blur of stretching it shows.
inline constexpr const char* kRefineFragment = R"(
uniform sampler2D image;
uniform vec2 texel;
in vec2 at;
out vec4 pixel;
vec3 Tap(vec2 offset) { return textureLod(image, at + offset * texel, 0.).rgb; }
void main() {
  vec3 a = Tap(vec2(-.6, -.6)), b = Tap(vec2(.6, -.6));
  vec3 c = Tap(vec2(-.6, .6)), d = Tap(vec2(.6, .6));
  const vec3 kLuma = vec3(.3, .55, .15);
  vec2 rise = vec2(dot(b + d - a - c, kLuma), dot(c + d - a - b, kLuma));
  vec2 along = vec2(-rise.y, rise.x) * (REACH / (length(rise) + CALM));
  vec3 line = (Tap(along) + Tap(-along)) * .5;
  vec3 steep = line + (line - (a + b + c + d) * .25) * STEEPEN;
  vec3 least = min(min(min(a, b), min(c, d)), line), most = max(max(max(a, b), max(c, d)), line);
  pixel = vec4(clamp(steep, least - .02, most + .015), 1);
})";
// The taps along an edge lie REACH * rise / (rise + CALM) texels out: none on flat colour, and
// half of REACH where the rise equals CALM, here .275 at .04.
inline constexpr const char* kRefineWhileStretching =
    "#define REACH .55\n#define CALM .04\n#define STEEPEN .9\n";
inline constexpr const char* kRefineBeforeStretching =
    "#define REACH .9\n#define CALM .12\n#define STEEPEN .45\n";

/// What the filters share.
inline constexpr const char* kFilterPrelude = R"(
uniform sampler2D image;
uniform highp sampler2D depths;
uniform mat4 clipToWorld;
uniform vec3 eye;
uniform vec2 depthRange;  // start and length, in metres
uniform float time;

vec3 WorldAt(vec2 at) {
  vec4 world = clipToWorld * vec4(vec3(at, texture(depths, at).r) * 2. - 1., 1);
  return world.xyz / world.w;
}

float ShareOfRange(vec2 at) {
  return clamp((distance(WorldAt(at), eye) - depthRange.x) / depthRange.y, 0., 1.);
}
)";

// Halfway through the range .5 cubed leaves an eighth of the picture. The floor of .01 avoids
// dividing by zero when the fog has no blue.
inline constexpr const char* kDepthFogFragment = R"(
uniform vec3 fogColor;
in vec2 at;
out vec4 pixel;
void main() {
  float clear = 1. - ShareOfRange(at);
  vec3 dyed = texture(image, at).rgb * mix(fogColor / max(fogColor.b, .01), vec3(1), .55);
  pixel = vec4(mix(fogColor, dyed, clear * clear * clear), 1);
})";

inline constexpr const char* kWaverFragment = R"(
uniform vec4 noise;  // offset, scale, frequency, speed
in vec2 at;
out vec4 pixel;
void main() {
  vec2 phase = at.yx * noise.z * 6.283 + time * noise.w * vec2(.5, .37);
  vec2 sway = sin(phase + sin(phase.yx * .7)) * noise.x * noise.y * .3;
  pixel = texture(image, at + sway * (1. - ShareOfRange(at)));
})";

// The light fades over the outer quarter of the projector's width and height: at .9 from the
// middle .1 * 4 = .4 is left. The step drops what lies behind the projector or outside its depth.
// `phase` enters the sines unscaled, so a full turn ends where it began.
inline constexpr const char* kCausticsFragment = R"(
uniform mat4 worldToProjector;
uniform vec4 color;
uniform float phase;  // once round for the whole animation
in vec2 at;
out vec4 pixel;
void main() {
  vec3 world = WorldAt(at);
  vec4 projected = worldToProjector * vec4(world, 1);
  vec3 inside = 1. - abs(projected.xyz / projected.w);
  float reached = clamp(min(inside.x, inside.y) * 4., 0., 1.) * step(0., min(inside.z, projected.w));

  vec2 p = (world.xz + world.y * .4) * 3.1;
  p += sin(p.yx * .83 + phase) * .7 + sin(p.yx * 1.7 - phase + 2.) * .3;
  float net = 1. - abs(sin(p.x) + sin(p.y * 1.13) + sin((p.x + p.y) * .61 + phase) * .6);
  float near = 1. - smoothstep(8., 20., distance(world, eye));
  pixel = texture(image, at) + vec4(color.rgb * color.a * smoothstep(.6, 1., net) * reached * near, 0);
})";

inline constexpr const char* kOverlayVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 toClip;
out vec2 imageAt;
out vec4 tint;
void main() {
  gl_Position = toClip * vec4(position, 1);
  imageAt = uv;
  tint = vec4(color.rgb, 1) * color.a;
})";

// With a scene depth of .9 the limit is .1 * .95 = .095, so a fragment at .904 still shows and one
// at .906 is hidden.
inline constexpr const char* kOverlayFragment = R"(
uniform sampler2D image;
uniform highp sampler2D depths;
uniform vec2 screenSize;
in vec2 imageAt;
in vec4 tint;
out vec4 pixel;
void main() {
  pixel = texture(image, imageAt) * tint;
#ifdef HIDEABLE
  // What is left of the depth range falls with distance, so this lets it sink in by a twentieth.
  float scene = texture(depths, gl_FragCoord.xy / screenSize).r;
  pixel *= step((1. - scene) * .95, 1. - gl_FragCoord.z);
#endif
})";
