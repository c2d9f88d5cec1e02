#pragma once

#include <span>
#include <vector>

#include "platform/render/mesh.h"

class SkinnedRenderer;

/// In world space. Each vector has a fourth float so that it is written with one instruction.
struct PosedVertex {
  using Lanes = float __attribute__((vector_size(16)));

  PosedVertex() {}  // left unset: there are tens of thousands in a frame

  Lanes position;
  Lanes normal;
};

std::vector<uint8_t> UsedBones(const Mesh& mesh);

/// Appends the mesh's vertices as the renderer's bones and blend shapes place them. It is done on
/// the processor because the result serves colour, outline and shadow alike, and because software
/// GL looks up bones several times more slowly.
void AppendPosed(const SkinnedRenderer& renderer, const Mesh& mesh,
                 std::span<const uint8_t> usedBones, std::vector<PosedVertex>& posed);
