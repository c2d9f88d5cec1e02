/*
 * Builds sky materials from a table with one row for each kind of sky. SkyOf picks the row by the
 * kind's number, reuses or paints the panorama texture that goes with it, and hands the colours to
 * the sky shader through a fresh material. DayPhaseSkies gathers five of these for the phases of
 * the day. Calls share the textures through weak pointers, so the cache alone keeps none of them
 * alive.
 */
#include "content/sky/skies.h"

#include "content/sky/panorama.h"
#include "content/town/town_plan.h"
#include "platform/render/material.h"

namespace {

constexpr Color Hex(uint32_t rgb) { return Color::Hex(rgb); }

// The rows of kSkies have to stay in the order of SkyKind, since SkyOf uses the kind as the index.
struct Sky {
  Color zenith;
  Color ambient;  // the colour of shade
  // A channel may be negative: at sunset, blue goes from 0.96 in shade to 0.86 in full sun, while
  // red goes from 0.88 to 1.26.
  Color sun;      // what full sunlight adds to it
  Panorama panorama;
};

// The discs stand where the clock's sun shines from in each phase.
const Sky kSkies[] = {
    {.zenith = Hex(0x58A8F2),
     .ambient = {0.81f, 0.83f, 0.95f},
     .sun = {0.23f, 0.19f, 0.03f},
     .panorama = {.horizon = Hex(0xE2F1F6),
                  .cloud = Hex(0xFFFFFF),
                  .cloudShade = Hex(0xCFDFF5),
                  .farHills = Hex(0xA5C6E0),
                  .nearHills = Hex(0x93C6A8),
                  .disc = Hex(0xFFFCEB),
                  .discAt = {35, 50},
                  .seed = 3}},
    {.zenith = Hex(0x3F97F0),
     .ambient = {0.8f, 0.83f, 0.95f},
     .sun = {0.23f, 0.2f, 0.05f},
     .panorama = {.horizon = Hex(0xD6EDFA),
                  .cloud = Hex(0xFFFFFF),
                  .cloudShade = Hex(0xC6D9F3),
                  .farHills = Hex(0x9CC1E2),
                  .nearHills = Hex(0x88C39F),
                  .disc = Hex(0xFFFFF6),
                  .discAt = {320, 45},
                  .seed = 8}},
    {.zenith = Hex(0x62A0E4),
     .ambient = {0.83f, 0.81f, 0.92f},
     .sun = {0.27f, 0.22f, -0.02f},
     .panorama = {.horizon = Hex(0xFAEBD2),
                  .cloud = Hex(0xFFF8E8),
                  .cloudShade = Hex(0xDDD2E4),
                  .farHills = Hex(0xB4BEDA),
                  .nearHills = Hex(0xA3BF98),
                  .disc = Hex(0xFFF3CC),
                  .discAt = {305, 22},
                  .seed = 5}},
    {.zenith = Hex(0x5C5CAE),
     .ambient = {0.88f, 0.76f, 0.96f},
     .sun = {0.38f, 0.24f, -0.1f},
     .panorama = {.horizon = Hex(0xFFBE8C),
                  .cloud = Hex(0xFFD2AE),
                  .cloudShade = Hex(0xB985AC),
                  .farHills = Hex(0xC08AA6),
                  .nearHills = Hex(0x8E7A9A),
                  .disc = Hex(0xFFE9B0),
                  .discAt = {305, 13},
                  .seed = 5}},
    {.zenith = Hex(0x0C1238),
     .ambient = {0.56f, 0.64f, 1.0f},
     .sun = {0.3f, 0.34f, 0.36f},
     .panorama = {.horizon = Hex(0x36447E),
                  .cloud = Hex(0x4A5892),
                  .cloudShade = Hex(0x2C376C),
                  .farHills = Hex(0x25305F),
                  .nearHills = Hex(0x1C2850),
                  .disc = Hex(0xFFF8D8),
                  .discAt = {150, 27},
                  .clouds = 7,
                  .night = true,
                  .seed = 11}},
    {.zenith = Hex(0x7C8AA2),
     .ambient = {0.93f, 0.97f, 1.08f},
     .sun = {0.2f, 0.2f, 0.17f},
     .panorama = {.horizon = Hex(0xB9C3D0),
                  .cloud = Hex(0xAAB4C5),
                  .cloudShade = Hex(0x7F8BA2),
                  .farHills = Hex(0x9CAABC),
                  .nearHills = Hex(0x8CA1A6),
                  .disc = {0, 0, 0, 0},
                  .clouds = 60,
                  .seed = 2}},
};

}  // namespace

std::shared_ptr<Material> SkyOf(SkyKind kind) {
  // One slot for each row. A slot expires once the last owner of its texture is gone, and the next
  // call then paints the panorama again.
  static std::weak_ptr<Texture> painted[std::size(kSkies)];
  const auto index = static_cast<size_t>(kind);
  const Sky& sky = kSkies[index];
  std::shared_ptr<Texture> texture = painted[index].lock();
  // The local shared pointer is set first and owns the new texture. Stored straight into the weak
  // slot, the texture would be destroyed at once.
  if (!texture) painted[index] = texture = PaintPanorama(sky.panorama);

  std::shared_ptr<Material> material = Material::Make(Shader::kSky, {}, texture);
  material->SetColor("_HorizonColor", sky.panorama.horizon);
  material->SetColor("_ZenithColor", sky.zenith);
  // The land that lies beyond what is drawn.
  material->SetColor("_GroundColor", sky.panorama.nearHills);
  // The bounds travel as one vector, in the order west, south, east, north, which the shader has
  // to share.
  material->SetVector("_TownArea",
                      {plan::kTown.west, plan::kTown.south, plan::kTown.east, plan::kTown.north});
  material->SetColor("_AmbientColor", sky.ambient);
  material->SetColor("_SunColor", sky.sun);
  material->SetColor("_Tint", Color::Grey(0.5f));
  return material;
}

std::array<std::shared_ptr<Material>, 5> DayPhaseSkies() {
  using enum SkyKind;
  // The order matters to anyone who indexes the array by phase. The wet sky is no phase of the day
  // and comes from SkyOf alone.
  return {SkyOf(kMorning), SkyOf(kNoon), SkyOf(kAfternoon), SkyOf(kSunset), SkyOf(kNight)};
}
