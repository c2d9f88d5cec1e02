#pragma once

#include "avatar/look/shader_change.h"

namespace people {

/// A material for people and what they wear, in the look of the default settings.
inline std::shared_ptr<Material> ToonMaterial(std::shared_ptr<Texture> texture = nullptr,
                                              Blend blend = Blend::kOpaque) {
  auto material = Material::Make(Shader::kToonRamp, {}, std::move(texture), blend);
  ShaderChange::SetLook(*material, ShaderChange::kShadedAndOutlined);
  return material;
}

}  // namespace people
