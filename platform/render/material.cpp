/*
 * Names the shaders and keeps their properties in a flat list that is searched by name. Setters
 * end in SetMatrix and getters start from Find, so a float, a colour and a matrix under one name
 * share a single entry and the last write wins.
 */
#include "platform/render/material.h"

std::string_view ShaderName(Shader shader) {
  // In the order of the Shader enum, whose value is the index here, so both lists must change
  // together.
  constexpr std::string_view kNames[] = {"Scenery", "Toon",    "Toon Outline", "Toon Ramp",
                                         "Unlit",   "Water",   "Sky",          "Depth Fog",
                                         "Waver",   "Caustics"};
  return kNames[static_cast<int>(shader)];
}

const ShaderProperties::Property* ShaderProperties::Find(std::string_view name) const {
  for (const Property& property : properties_) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

void ShaderProperties::SetMatrix(std::string_view name, const Mat4& value) {
  for (Property& property : properties_) {
    if (property.name != name) continue;
    property.value = value;
    return;
  }
  properties_.push_back({std::string(name), value});
}

void ShaderProperties::SetVector(std::string_view name, Vec4 value) {
  // Overwrites the whole matrix, so one that was set earlier under this name loses its other three
  // columns.
  SetMatrix(name, Mat4(value, Vec4(), Vec4(), Vec4()));
}

Mat4 ShaderProperties::GetMatrix(std::string_view name) const {
  const Property* property = Find(name);
  return property ? property->value : Mat4();
}

Vec4 ShaderProperties::GetVector(std::string_view name, Vec4 unset) const {
  const Property* property = Find(name);
  return property ? property->value[0] : unset;
}

float ShaderProperties::GetFloat(std::string_view name, float unset) const {
  // SetFloat spreads its number over all four components, so x alone gives it back.
  return GetVector(name, Vec4(unset)).x;
}

Color ShaderProperties::GetColor(std::string_view name, Color unset) const {
  const Vec4 value = GetVector(name, {unset.r, unset.g, unset.b, unset.a});
  return {value.r, value.g, value.b, value.a};
}

ShaderProperties& ShaderProperties::Global() {
  static ShaderProperties global;
  return global;
}

std::shared_ptr<Material> Material::Make(Shader shader, Color color,
                                         std::shared_ptr<Texture> texture, Blend blend) {
  auto material = std::make_shared<Material>();
  material->shader = shader;
  material->color = color;
  material->texture = std::move(texture);
  material->blend = blend;
  return material;
}
