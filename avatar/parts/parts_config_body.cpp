/*
 * Changes what the body wears: uniform meshes, outfits with their own bones, the editable uniform
 * and the skirt length. The body loaders each make a mesh key and a material suffix for LoadBody,
 * which only appends, so a model that is already dressed must have its old body released first.
 * SwapBody does this for the routines and puts a frame between release and load.
 */
#include "avatar/look/shader_change.h"
#include "avatar/parts/parts_config.h"
#include "foundation/loading/player_manager.h"
#include "foundation/records/player_data.h"
#include "interface/settings/setup_handler.h"
#include "npc/population/npc_manager.h"
#include "platform/core/text.h"
#include "platform/render/renderer.h"

namespace {

/// No asset has the empty key, so a number out of range loads nothing.
std::string NameAt(const std::vector<std::string>& names, int number) {
  return number >= 0 && number < std::ssize(names) ? names[number] : std::string();
}

// Sets the y scale of this bone and of the active bones below it, and keeps x and z. An inactive
// child ends its branch. The length is set, not multiplied, so repeating a call changes nothing
// more.
void Stretch(Object& bone, float length) {
  bone.SetLocalScale({bone.LocalScale().x, length, bone.LocalScale().z});
  for (Object* child : bone.Children()) {
    if (child->ActiveSelf()) Stretch(*child, length);
  }
}

}  // namespace

void PartsConfig::MeshUniformChange(int mesh, int mesh_OP, int skinning, int editable,
                                    int uniform) {
  // An option mesh is loaded whatever the other choices are.
  if (mesh_OP != kNoPart) {
    LoadOptionMesh(mesh_OP);
  } else if (editable == 0 && skinning == kNoPart) {
    LoadUniform(mesh, uniform);
  }
}

void PartsConfig::SkinningChange(int skinning_number) {
  if (skinning_number == kNoPart) {
    // Choosing no outfit destroys the bones of all of them instead of hiding them.
    for (const SkinBoneList& outfit : skinBoneList) {
      for (const Ref<Object>& bone : outfit.boneList) Destroy(bone);
    }
    return;
  }
  const Ref<Object> outfit = Outfit(skinning_number);
  if (!outfit) return;
  outfit->SetActive(true);
  if (IsWornOverBody(*outfit)) {
    LoadNaked();
  } else {
    meshRender->SetActive(false);
  }
}

void PartsConfig::EditableChange(int editable_number) {
  if (editable_number == 0) {
    for (const Ref<Object>& piece : editableUniform) Destroy(piece);
  } else if (editable_number == 1) {
    ShowEditableUniform(true);
    const auto& colors = PlayerData::playerData.editableColor;
    // Pieces and colours pair up by index as far as the shorter list goes; with 4 pieces and 3
    // colours, the last piece keeps its own.
    for (size_t i = 0; i < std::min(editableUniform.size(), colors.size()); ++i) {
      if (editableUniform[i]) editableUniform[i]->Get<Renderer>()->OwnMaterial().color = colors[i];
    }
    LoadEditableBody();
  }
}

void PartsConfig::SkirtLength(int num) {
  for (const Ref<Object>& bone : skirtBone) Stretch(*bone, num);
}

Routine PartsConfig::UniformChange(int meshNum, int matNum) {
  co_await SwapBody([=, this] { LoadUniform(meshNum, matNum); });
  // SkinningChange hides the body under an outfit that takes its place.
  meshRender->SetActive(true);
  const Ref<NpcManager> npc = Get<NpcManager>();
  ShowOutfit(npc ? npc->skinning : PlayerData::playerData.skinning, false);
  if (Get<PlayerManager>() && PlayerData::playerData.editable == 1) ShowEditableUniform(false);
}

Routine PartsConfig::UniformChangeOP(int meshNum) {
  // This function returns before the load runs, so the number has to be captured by value.
  return SwapBody([=, this] { LoadOptionMesh(meshNum); });
}

Routine PartsConfig::ChangeNaked() {
  return SwapBody([this] { LoadNaked(); });
}

void PartsConfig::ChangeEditableBody() {
  avatarOptionManager->ReleaseBody();
  LoadEditableBody();
}

// When two swaps begin in one frame, both do their first release before anything is loaded. After
// the wait, one loads its body, and the other's second release removes that entry before loading
// its own, so one body stays listed.
Routine PartsConfig::SwapBody(std::function<void()> load) {
  avatarOptionManager->ReleaseBody();
  SetupHandler::OnRenderFrameChange(true);
  co_await NextFrame();
  avatarOptionManager->ReleaseBody();  // of another swap in the same frame
  load();
  SetupHandler::OnRenderFrameChange(false);
  // Has to follow load(), so that it acts on the new material.
  ShaderChange::ReshadeMaterials(*meshRender);
}

bool PartsConfig::LoadUniform(int mesh, int uniform) {
  // With uniform 3, the material's key is the mesh name followed by "_3".
  return LoadBody(NameAt(meshName, mesh), UniformSuffix(uniform));
}

void PartsConfig::LoadOptionMesh(int option) {
  LoadBody(NameAt(mesh_OP_Name, option), OptionSuffix(option));
}

void PartsConfig::LoadNaked() { LoadBody(naked_MeshName, kBodySuffix); }

void PartsConfig::LoadEditableBody() { LoadBody(editableBody_MeshName, kBodySuffix); }

bool PartsConfig::LoadBody(const std::string& key, const std::string& suffix) {
  return LoadMesh(avatarOptionManager->meshHandle, avatarOptionManager->matListHandle, *meshRender,
                  key, suffix);
}

Ref<Object> PartsConfig::Outfit(int number) const {
  if (number < 0 || number >= std::ssize(skinBoneList)) return nullptr;
  const std::vector<Ref<Object>>& bones = skinBoneList[number].boneList;
  return bones.empty() ? nullptr : bones.back();
}

void PartsConfig::ShowOutfit(int number, bool shown) {
  if (const Ref<Object> outfit = Outfit(number)) outfit->SetActive(shown);
}

void PartsConfig::ShowEditableUniform(bool shown) {
  for (const Ref<Object>& piece : editableUniform) {
    if (piece) piece->SetActive(shown);
  }
}

bool PartsConfig::IsWornOverBody(const Object& outfit) {
  // Decided by the object's name alone, so renaming an outfit can change whether the body is shown
  // under it.
  return Contains(outfit.Name(), "BaseNaked");
}
