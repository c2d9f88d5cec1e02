#pragma once

#include <array>
#include <memory>

struct Material;

/// The first five are in the order of the clock's `skybox`.
enum class SkyKind { kMorning, kNoon, kAfternoon, kSunset, kNight, kWet };

/// A new material each time, round a panorama that is painted once.
std::shared_ptr<Material> SkyOf(SkyKind kind);
/// From morning to night.
std::array<std::shared_ptr<Material>, 5> DayPhaseSkies();
