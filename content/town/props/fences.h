#pragma once

#include "content/town/kit/site.h"

/// Solid boundaries that run straight from point to point.
namespace town {

using Corners = std::vector<Vec3>;

void BlockWall(const Site& site, const Corners& corners, float height = 1.3f,
               Color color = kConcrete);
void ChainLinkFence(const Site& site, const Corners& corners, float height = 2.4f);
/// Its points may differ in height, as beside stairs.
void Railing(const Site& site, const Corners& corners, Color color = kWhite);
void RailFence(const Site& site, const Corners& corners, Color color = kWood);

/// One stretch of chain-link fence along X, as frame and as mesh.
Shape FenceFrame(float length, float height);
Shape FenceMesh(float length, float height);

}  // namespace town
