/*
 * Draws a camera's picture in passes over one queue of draws. Aim works out what holds for the
 * whole picture, the queue is then filled for the eye and the sun, and DrawPasses goes through
 * shadows, opaque surfaces, outlines, sky and blended surfaces. Each draw is boiled down to a set
 * of feature bits, which picks a shader variant that is compiled at first use. Begin makes that
 * variant current and sets what every pass needs, after which the caller adds its own uniforms and
 * submits the draw.
 */
#include "platform/render/device/scene_pass.h"

#include "platform/render/camera.h"
#include "platform/render/device/device_texture.h"
#include "platform/render/device/framebuffer.h"
#include "platform/render/device/surface_shaders.h"
#include "platform/render/light.h"

namespace {

constexpr const char* kFeatureNames[] = {"LIT",   "TEXTURED", "CUTOUT",  "BLENDED",   "SHADOWED",
                                         "LAMPS", "WATER",    "OUTLINE", "DEPTH_ONLY"};
// Bit n switches the nth of kFeatureNames, counted from 0, so both lists must change together:
// LAMPS is the sixth name and has bit 5.
constexpr uint32_t kLit = 1 << 0;
constexpr uint32_t kTextured = 1 << 1;
constexpr uint32_t kCutout = 1 << 2;
constexpr uint32_t kBlended = 1 << 3;
constexpr uint32_t kShadowed = 1 << 4;
constexpr uint32_t kLamps = 1 << 5;
constexpr uint32_t kWater = 1 << 6;
constexpr uint32_t kOutline = 1 << 7;
constexpr uint32_t kDepthOnly = 1 << 8;

constexpr float kSmallestPiece = 3;    // pixels across
constexpr float kOutlineUnit = 0.02f;  // metres for an "_Outline" of 1
constexpr float kUsualOutline = 0.3f;
constexpr float kDecalNudge = 0.0006f;     // of its distance, towards the eye
constexpr float kPersonShadowLead = 0.9f;  // metres towards the sun, clear of their own shadow

std::string Prelude(uint32_t features) {
  std::string prelude = fmt::format("#define MOST_LAMPS {}\n#define DISSOLVE_FROM {}\n",
                                    Atmosphere::kMostLamps, SkyDome::kDissolveFrom);
  for (size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
    // Each name is defined, as 0 or 1, so shaders must test its value and not whether it exists.
    // Features of 17 give LIT and SHADOWED as 1 and the rest as 0.
    prelude += fmt::format("#define {} {}\n", kFeatureNames[bit], features >> bit & 1);
  }
  return prelude;
}

bool IsToon(Shader shader) {
  return shader == Shader::kToon || shader == Shader::kToonOutline || shader == Shader::kToonRamp;
}

float OutlineOf(const Material& material) {
  const bool capable =
      material.shader == Shader::kToonOutline || material.shader == Shader::kToonRamp;
  return capable && material.blend == Blend::kOpaque && !material.decal
             ? material.GetFloat("_Outline", kUsualOutline)
             : 0;
}

uint32_t ImageFeatures(const Material& material) {
  return (material.texture ? kTextured : 0) | (material.blend == Blend::kCutout ? kCutout : 0);
}

/// Mirrored things show their faces the other way round.
void CullFaces(const Draw& draw, GLenum faces) {
  glEnable(GL_CULL_FACE);
  glCullFace(faces);
  // Clockwise triangles are the fronts. A scale of (-1, 1, 1) has a determinant of -1 and turns
  // them counter-clockwise.
  glFrontFace(glm::determinant(glm::mat3(draw.model)) < 0 ? GL_CCW : GL_CW);
}

}  // namespace

void ScenePass::Render(const Camera& camera, const View& view, Framebuffer& target) {
  Aim(camera, view, target);
  const Frustum shadowed = sun_ ? Frustum(sun_->worldToClip) : Frustum();
  // Casters are gathered for the sun's own frustum, since a thing outside the camera's view can
  // still throw a shadow into it. Aim must therefore have run first.
  queue_.Gather(view, sun_ ? &shadowed : nullptr);
  DrawPasses(camera, target);
}

void ScenePass::Rehearse(const Camera& camera, const View& view, Framebuffer& target) {
  Aim(camera, view, target);
  queue_.GatherSpecimens(view, UploadWorld());
  for (const uint32_t light : {0u, kLamps, kShadowed, kShadowed | kLamps}) {
    // The shadowed variants read the sun's matrix, so they can't be drawn while there is no sun.
    if (light & kShadowed && !sun_) continue;
    rehearsedLight_ = light;
    DrawPasses(camera, target);
  }
  rehearsedLight_.reset();
}

void ScenePass::Aim(const Camera& camera, const View& view, const Framebuffer& target) {
  // A new number makes the one kept in each variant stale, so its shared uniforms are set again at
  // its next use. Counting up before the first picture matters, as new variants start at 0.
  ++picture_;
  view_ = view;
  // With a halfHeight of 0.5 and 1000 rows, a pixel covers 0.001 m at one metre, and the smallest
  // piece worth drawing is 0.003 m for each metre of distance.
  pixelSize_ = 2 * view.halfHeight / static_cast<float>(target.Size().y);
  eye_ = {view.worldToClip, view.position, pixelSize_ * kSmallestPiece};
  fadesIntoSky_ = camera.clear == Camera::Clear::kSky;
  multisampled_ = target.Multisampled();
  atmosphere_.Measure(view);

  sun_.reset();
  if (Lighting::shadows && atmosphere_.outdoors.toLight.y > 0) {
    if (!shadowMap_) shadowMap_.emplace();
    sun_ = shadowMap_->Aim(view, atmosphere_.outdoors.toLight);
  }
}

void ScenePass::DrawPasses(const Camera& camera, Framebuffer& target) {
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  // The shadow map has a framebuffer of its own, so it is drawn before the target is bound.
  if (sun_) DrawShadowMap();
  target.BindForDrawing();
  Clear(camera);
  for (const Draw& draw : queue_.opaque) DrawSurface(draw);
  for (const Draw& draw : queue_.opaque) DrawOutline(draw);

  // The sky and blended surfaces are still tested against the opaque depths but leave none of
  // their own.
  glDepthMask(GL_FALSE);
  if (fadesIntoSky_) sky_.Draw(view_, atmosphere_);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Draw& draw : queue_.blended) DrawSurface(draw);
  // Depth writes must be on again before the next picture, because glClear leaves the depth buffer
  // alone while they are masked.
  glDepthMask(GL_TRUE);
  target.Resolve();
}

void ScenePass::DrawShadowMap() {
  shadowMap_->BindForDrawing();
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Depths are pushed away from the sun, and more so on slanting faces, so that rounding doesn't
  // make a lit surface shade itself.
  glPolygonOffset(1.5f, 8);
  for (const Draw& draw : queue_.casters) {
    const Material& material = *draw.material;
    // Only cutouts need their image here, for the holes in their shadows. Other casters share the
    // plain depth variant.
    Begin(draw, kDepthOnly | (material.blend == Blend::kCutout ? ImageFeatures(material) : 0));
    queue_.Submit(draw, *sun_, material.twoSided);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  shadowMap_->BindForReading();
}

void ScenePass::Clear(const Camera& camera) const {
  // An alpha of 0 marks the pixels that the sky is to fill completely.
  const Color color = fadesIntoSky_ ? Color{0, 0, 0, 0} : camera.background;
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_DEPTH_BUFFER_BIT |
          (camera.clear == Camera::Clear::kNothing ? 0 : GL_COLOR_BUFFER_BIT));
}

uint32_t ScenePass::FeaturesOf(const Draw& draw) const {
  const Material& material = *draw.material;
  // A textured opaque toon surface outdoors, with the sun up and no lamp in reach, comes to 1 + 2
  // + 16 = 19.
  const uint32_t features = ImageFeatures(material) | (IsBlended(material) ? kBlended : 0);
  if (material.shader == Shader::kUnlit) return features;
  return features | kLit | (material.shader == Shader::kWater ? kWater : 0) | LightFeaturesOf(draw);
}

uint32_t ScenePass::LightFeaturesOf(const Draw& draw) const {
  // In a rehearsal this goes before the room and the lamps, so that each lit material meets every
  // set of light features.
  if (rehearsedLight_) return *rehearsedLight_;
  if (draw.room) return 0;
  return (sun_ ? kShadowed : 0) | (atmosphere_.LampsReach(draw.extent) ? kLamps : 0);
}

void ScenePass::DrawSurface(const Draw& draw) {
  const Material& material = *draw.material;
  const uint32_t features = FeaturesOf(draw);
  Program& program = Begin(draw, features);
  if (features & kLit) {
    program.Set("tint", Rgba(material.color));
    SetLight(program, draw);
  } else {
    program.Set("tint", Rgba(material.color * material.GetColor("_TintColor")));
  }
  // Zero is set as well, since a uniform keeps its value and a decal may have just used the same
  // variant.
  program.Set("nudge", material.decal ? kDecalNudge : 0.0f);
  if (features & kBlended) program.Set("coverage", material.blend == Blend::kAlpha ? 1.0f : 0.0f);
  queue_.Submit(draw, eye_, material.twoSided);
}

void ScenePass::DrawOutline(const Draw& draw) {
  if (!draw.near || !draw.mesh) return;
  const Material& material = *draw.material;
  const float width = OutlineOf(material);
  if (width <= 0) return;

  // The line keeps a trace of the colour beside it, as in a painted cel.
  const Vec3 ink =
      Rgb(material.color) * Vec3(0.3f, 0.22f, 0.27f) * atmosphere_.TonesIn(draw.room).lit;
  // A line of the usual width gets at least one pixel, or 0.8 with multisampling. Half that width
  // halves the floor too, so fine lines fade and don't turn heavy with distance.
  const float thinnest =
      pixelSize_ * (multisampled_ ? 0.8f : 1) * std::min(1.0f, width / kUsualOutline);
  // The share of the view's height exceeds one pixel only on targets of more than 444 rows. Below
  // that, the single pixel holds.
  const float thickest = std::max(pixelSize_, view_.halfHeight * 0.0045f);
  Program& program = Begin(draw, kOutline);
  program.Set("tint", Vec4(ink + Rgb(material.GetColor("_OutlineColor", Color::Grey(0))), 1));
  program.Set("outline", Vec3(width * kOutlineUnit, thinnest, thickest));
  // Begin has set the culling for surfaces, so this must follow it. With the fronts gone, the
  // widened far side shows just round the edge, and Submit is told to keep patches that face away.
  CullFaces(draw, GL_FRONT);
  queue_.Submit(draw, eye_, true);
}

Program& ScenePass::Begin(const Draw& draw, uint32_t features) {
  KeepDeviceBusy();
  Variant& variant = variants_[features];
  if (!variant.program) {
    variant.program =
        std::make_unique<Program>(kSurfaceVertex, kSurfaceFragment, Prelude(features));
  }
  Program& program = *variant.program;
  program.Use();
  // Programs keep their uniforms, so the shared ones are sent once per picture and variant, not
  // once per draw.
  if (std::exchange(variant.picture, picture_) != picture_) SetSharedUniforms(program, features);

  const Material& material = *draw.material;
  program.Set("model", draw.model);
  if (features & kTextured) {
    const Vec2 scale = material.textureScale;
    const Vec2 offset = material.textureOffset;
    // Taken as scale and then offset, this gives 1 - (scale * (1 - v) + offset), so the material's
    // v counts from the opposite edge to the mesh's. A scale of 0.5 and an offset of 0.25 give
    // 0.25.
    program.Set("uvTransform", Vec4(scale, offset.x, 1 - scale.y - offset.y));
    DeviceTexture::Bind(material.texture.get());
  }
  if (material.twoSided || !draw.mesh) {
    glDisable(GL_CULL_FACE);
  } else {
    CullFaces(draw, GL_BACK);
  }
  return program;
}

void ScenePass::SetSharedUniforms(Program& program, uint32_t features) const {
  // One matrix per picture is enough, as depth-only variants have a bit of their own and never
  // share a program with the camera's passes.
  program.Set("worldToClip", features & kDepthOnly ? sun_->worldToClip : view_.worldToClip);
  program.Set("eye", view_.position);
  program.Set("hazeColor", atmosphere_.horizon);
  program.Set(
      "air", Vec2(fadesIntoSky_ ? 1 / view_.farClip : 0, Lighting::fog ? Lighting::fogDensity : 0));
  if (features & kWater) program.Set("time", Time::Now());
  if (features & kShadowed) program.Set("worldToShadow", ShadowMap::Lookup(*sun_));
  if (features & kLamps) {
    program.Set("lampPlaces", atmosphere_.lampPlaces);
    program.Set("lampColors", atmosphere_.lampColors);
    program.Set("lampCones", atmosphere_.lampCones);
  }
}

void ScenePass::SetLight(Program& program, const Draw& draw) const {
  const Material& material = *draw.material;
  Tones tones = atmosphere_.TonesIn(draw.room);
  Vec3 ramp{0.02f, 0.1f, 0.05f};
  Vec3 shadowOffset;
  if (IsToon(material.shader)) {
    // People are lit as on a film set: partly from the camera, in a warmer shade, and a little
    // less dimly than the night round them.
    shadowOffset = tones.toLight * kPersonShadowLead;
    // The shadow offset above was taken first, so it follows the real light and not this one,
    // which is bent towards the camera.
    tones.toLight = Normalized(tones.toLight * Vec3(1, 0.6f, 1) - view_.forward * 0.55f);
    // By day 30 percent of white is mixed in, at full nightfall 14.
    tones.lit = glm::mix(tones.lit, Vec3(1), 0.3f - 0.16f * Lighting::nightfall);
    tones.shade = tones.lit * Vec3(0.84f, 0.77f, 0.85f);
    // The defaults give 0.25 and 0.051, so the ramp runs from 0.199 to 0.301. The added 0.001
    // keeps its ends apart when the smoothing is 0.
    const float threshold = material.GetFloat("_RampThreshold", 0.03f) + 0.22f;
    const float softness = material.GetFloat("_RampSmoothing", 0.2f) / 4 + 0.001f;
    ramp = material.shader == Shader::kToonRamp
               ? Vec3(threshold - softness, threshold + softness, 0)
               : Vec3(-3, -2, 0.06f);
  }
  program.Set("toLight", tones.toLight);
  program.Set("litTone", tones.lit);
  program.Set("shadeTone", tones.shade);
  program.Set("ramp", ramp);
  program.Set("shadowOffset", shadowOffset);
  program.Set("emission", material.HasKeyword("_EMISSION") ? 1.0f : 0.0f);
}
