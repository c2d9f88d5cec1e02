/*
 * Writes an outline mode into the materials of characters. A change of `shader` runs UpdateShader
 * over the active NPCs and the player, while newly loaded parts come in through the static Reshade
 * calls and take the stored setting. Both paths end in Apply, which picks the shader for the mode
 * and lets SetLook fill in its properties.
 */
#include "avatar/look/shader_change.h"

#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/records/setup_data.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/person_manager.h"
#include "platform/core/text.h"
#include "platform/render/renderer.h"

namespace {

constexpr int kPlain = 0, kOutlined = 1, kShaded = 2;

bool IsMode(int value) { return value >= kPlain && value <= ShaderChange::kShadedAndOutlined; }

float OutlineWidthOf(const Object& object) {
  if (Contains(object.Name(), "MikoBase")) return 0.05f;
  if (Contains(object.Name(), "MikoSotai")) return 0.01f;
  return ShaderChange::kOutlineWidth;
}

}  // namespace

void ShaderChange::Reshade(Object& character) {
  if (const auto shading = Manager<ShaderChange>()) shading->SetShaderInit(character);
}

void ShaderChange::ReshadeMaterials(Object& rendererObject) {
  if (const auto shading = Manager<ShaderChange>()) {
    shading->SetShaderMat(rendererObject.Get<Renderer>()->OwnMaterials());
  }
}

void ShaderChange::OnMessage(const Message& message) {
  message.Route("SetShaderInit", this, &ShaderChange::SetShaderInit);
}

void ShaderChange::SetShaderInit(Ref<Object> obj) {
  SetShaderHandler(*obj, SetupData::setupData.outLine);
}

void ShaderChange::SetShader(Ref<Object> obj) { SetShaderHandler(*obj, shader.Value()); }

void ShaderChange::UpdateShader() {
  if (const auto people = Get<PersonManager>()) {
    for (const Ref<NpcBehaviour>& npc : people->npcBehaviour) {
      // Entries can be null. A hidden NPC is passed over and keeps the look it had.
      if (npc && npc->Owner().ActiveSelf()) SetShader(npc->Owner());
    }
  }
  if (PlayerLoad::player) SetShader(PlayerLoad::player);
}

void ShaderChange::SetShaderHandler(Object& obj, int value) const {
  if (!IsMode(value)) return;
  for (const Ref<Renderer>& renderer : obj.GetAllInChildren<Renderer>()) {
    for (size_t slot = 0; slot < renderer->MaterialCount(); ++slot) {
      // The shared material is enough for the test; OwnMaterial is asked for only in slots that
      // will change.
      const std::shared_ptr<Material>& shown = renderer->SharedMaterial(slot);
      if (!shown || !Contains(ShaderName(shown->shader), "Toon")) continue;
      Apply(renderer->OwnMaterial(slot), value, OutlineWidthOf(renderer->Owner()));
    }
  }
}

void ShaderChange::SetShaderMat(const std::vector<std::shared_ptr<Material>>& materials) const {
  const int stored = SetupData::setupData.outLine;
  for (const std::shared_ptr<Material>& material : materials) {
    // A stored value out of range counts as mode 3 here, whereas SetShaderHandler ignores it.
    Apply(*material, IsMode(stored) ? stored : kShadedAndOutlined, kOutlineWidth);
  }
}

void ShaderChange::SetLook(Material& material, int mode, float outlineWidth) {
  // Plain sets no properties, so outline and ramp values from an earlier mode stay on the
  // material.
  if (mode == kPlain) return;
  material.SetFloat("_Outline", mode == kShaded ? 0 : outlineWidth);
  if (mode != kShaded) material.SetColor("_OutlineColor", Color::Grey(0));
  if (mode == kOutlined) return;
  material.SetFloat("_RampThreshold", 0.03f);
  material.SetFloat("_RampSmoothing", 0.2f);
}

void ShaderChange::Apply(Material& material, int mode, float outlineWidth) const {
  // Modes 2 and 3 share the ramp shader, since min(3, 2) = 2; the outline width that SetLook
  // writes, 0 for mode 2, tells them apart.
  material.shader = sahderFile[std::min(mode, kShaded)];
  SetLook(material, mode, outlineWidth);
}
