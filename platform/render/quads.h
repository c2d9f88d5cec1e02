#pragma once

#include <vector>

#include "platform/render/mesh.h"

/// Appends the corners of a quad that reaches `across` and `up` from its centre, either way.
inline void AddQuad(std::vector<Vertex>& corners, Vec3 center, Vec3 across, Vec3 up,
                    Color32 color) {
  corners.push_back({center - across + up, kUp, {0, 0}, color});
  corners.push_back({center + across + up, kUp, {1, 0}, color});
  corners.push_back({center + across - up, kUp, {1, 1}, color});
  corners.push_back({center - across - up, kUp, {0, 1}, color});
}
