#pragma once

#include <array>
#include <memory>
#include <vector>

#include "foundation/util/observable.h"
#include "platform/render/material.h"

/// Gives characters the look of the outline setting: 0 plain, 1 outlined, 2 shaded, 3 both. It sits
/// on the scene's manager object.
class ShaderChange : public Component {
 public:
  /// Setting it re-shades the player and every active NPC.
  static inline NotificationObject<int> shader;

  std::array<Shader, 3> sahderFile{Shader::kToon, Shader::kToonOutline, Shader::kToonRamp};

  // Through the manager object's ShaderChange; nothing happens in a scene without one.
  static void Reshade(Object& character);
  static void ReshadeMaterials(Object& rendererObject);

  void OnEnabled() override { shader.action.Bind(this, &ShaderChange::UpdateShader); }
  void OnDisabled() override { shader.action.Unbind(*this); }
  void OnMessage(const Message& message) override;

  /// By the stored setting.
  void SetShaderInit(Ref<Object> obj);
  /// By the value of `shader`.
  void SetShader(Ref<Object> obj);
  void UpdateShader();
  /// Only toon materials change, and none for a mode out of range.
  void SetShaderHandler(Object& obj, int value) const;
  /// Every one of these changes, by the stored setting.
  void SetShaderMat(const std::vector<std::shared_ptr<Material>>& materials) const;

  /// Sets the properties of a mode, and leaves the shader alone.
  static void SetLook(Material& material, int mode, float outlineWidth = kOutlineWidth);

  static constexpr int kShadedAndOutlined = 3;
  static constexpr float kOutlineWidth = 0.3f;

 private:
  void Apply(Material& material, int mode, float outlineWidth) const;
};
