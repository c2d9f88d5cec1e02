/*
 * Loads a character's numbered parts and records each in the AvatarOptionManager list of its kind.
 * AvatarLoad does the full dressing: it releases the old parts, starts the loads that suit the
 * model's type, then waits for the hair before shading the whole model. Placed objects go through
 * LoadPlaced, which waits for the object and lists it only once it is fitted, while materials and
 * meshes are loaded and listed within the call.
 */
#include "avatar/parts/parts_config.h"

#include "avatar/look/shader_change.h"
#include "avatar/parts/placement_file.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "platform/kits/spring_bone/spring_bone.h"
#include "platform/render/renderer.h"

void PartsConfig::PartsSetting() { StartRoutine(AvatarLoad()); }

Routine PartsConfig::AvatarLoad() {
  const PlayerData& look = PlayerData::playerData;
  ReleaseAll();
  HairChange(look.hair, look.hair_OP, networkPlayer->sex, look.hairColor);
  HatChange(look.hat_OP);
  MaskChange(look.mask_OP);
  GlassesChange(look.glasses);
  OptionChange(look.option);
  if (networkPlayer->IsUniformModel()) {
    EyeChange(look.eye);
    // This skips the plain uniform when an outfit or the editable uniform is chosen; the two calls
    // after it then see to the body.
    MeshUniformChange(look.mesh, look.mesh_OP, look.skinning, look.editable, look.uniform);
    SkinningChange(look.skinning);
    EditableChange(look.editable);
    SkirtLength(look.skirtLong);
  } else if (networkPlayer->IsVrmModel()) {
    VrmClothChange(look.vrmCloth);
    if (look.vrmAnimeFace == kNoPart) {
      VrmFaceChange(look.vrmFace);
    } else {
      VrmAnimeFaceChange(look.vrmAnimeFace);
    }
  } else if (networkPlayer->charaType == NetworkPlayer::CharaType::BREVAN) {
    DressBrevan();
  }
  co_await FinishHair(true);
}

// Takes the oldest entry from lists that normally hold one, but empties the options, as several
// can be worn together. Empty lists are left as they are, so a first dressing can pass through
// here too.
void PartsConfig::ReleaseAll() {
  AvatarOptionManager& held = *avatarOptionManager;
  for (Instances* list : {&held.hairHandle, &held.hatHandle, &held.maskHandle, &held.glassesHandle,
                          &held.vrmClothHandle}) {
    AvatarOptionManager::Removed(0, *list);
  }
  held.ReleaseBody();
  held.ReleaseVrmFace();
  AvatarOptionManager::RemovedMat(0, held.eyeHandle);
  AvatarOptionManager::RemovedMat(0, held.vrmSkinMatHandle);
  while (!held.optionHandle.empty()) AvatarOptionManager::Removed(0, held.optionHandle);
}

// Waits until LoadPlaced has listed a hair, because the shading and the spring bone search must
// find it on the model.
Routine PartsConfig::FinishHair(bool wholeModel) {
  const Instances& hair = avatarOptionManager->hairHandle;
  while (hair.empty()) co_await NextFrame();
  ShaderChange::Reshade(wholeModel ? Owner() : *hair.front().Result());
  SetHairPhysics(SetupData::setupData.hairPhys);
}

void PartsConfig::HairChange(int num, int opNum, NetworkPlayer::Sex sex, Color hairColor) {
  using enum NetworkPlayer::Sex;
  if (sex != FEMALE && sex != MALE) return;
  Instances& hair = avatarOptionManager->hairHandle;
  AvatarOptionManager::Removed(0, hair);
  // The option hair has precedence: `num` counts only when `opNum` is kNoPart. For a male
  // character, option 4 is looked up under FEMALE_HAIR_OP and option 2 under MALE_HAIR_OP.
  if (opNum != kNoPart) {
    StartRoutine(LoadPlaced(&hair, HairOptionKind(sex, opNum), opNum, hairColor));
  } else {
    StartRoutine(
        LoadPlaced(&hair, sex == FEMALE ? Parts::FEMALE_HAIR : Parts::MALE_HAIR, num, hairColor));
  }
}

void PartsConfig::HatChange(int num) {
  if (num != kNoPart) StartRoutine(LoadPlaced(&avatarOptionManager->hatHandle, Parts::HAT_OP, num));
}

void PartsConfig::MaskChange(int num) {
  if (num == kNoPart) return;
  StartRoutine(LoadPlaced(&avatarOptionManager->maskHandle, Parts::MASK_OP, num));
}

void PartsConfig::GlassesChange(int num) {
  StartRoutine(LoadPlaced(&avatarOptionManager->glassesHandle, Parts::GLASSES, num));
}

void PartsConfig::OptionChange(const std::vector<int>& numbers) {
  for (const int num : numbers) {
    StartRoutine(LoadPlaced(&avatarOptionManager->optionHandle, Parts::OPTION, num));
  }
}

void PartsConfig::EyeChange(int num) {
  // Eye 0 loads nothing, so the face keeps the material that it is showing.
  if (num >= 1) LoadEye(num);
}

void PartsConfig::LoadEye(int num) {
  LoadMaterial(avatarOptionManager->eyeHandle, *meshRenderFace, Key(Parts::EYE, num));
}

Routine PartsConfig::HairChangeOnly() {
  const PlayerData& look = PlayerData::playerData;
  HairChange(look.hair, look.hair_OP, networkPlayer->sex, look.hairColor);
  co_await FinishHair(false);
}

void PartsConfig::EyeChangeOnly(int n) {
  // Released before the load, which appends, so that the new eye becomes entry 0, the one that the
  // next change releases.
  AvatarOptionManager::RemovedMat(0, avatarOptionManager->eyeHandle);
  PlayerData::playerData.eye = n;
  LoadEye(n);
  ShaderChange::ReshadeMaterials(*meshRenderFace);
}

void PartsConfig::SetHairPhysics(bool on) {
  if (const auto springs = Owner().GetInChildren<SpringBone>()) springs->SetEnabled(on);
}

void PartsConfig::Tint(Object& part, Color color) {
  for (const Ref<Renderer>& renderer : part.GetAllInChildren<Renderer>()) renderer->Tint(color);
}

// On an AOI model, EYE and 2 give "AOI_EYE2".
std::string PartsConfig::Key(Parts kind, int number) const {
  return SeriesKey(networkPlayer->charaType, kind, number);
}

Routine PartsConfig::LoadPlaced(Instances* list, Parts kind, int num, Color hairColor) {
  const std::optional<Placement> placement = PlacementFile(networkPlayer->charaType, kind).At(num);
  // A part with no placement for this model's type and number is not even requested.
  if (!placement) co_return;
  const InstanceHandle handle = Assets::InstantiateAsync(PartKey(kind, num));
  co_await handle;
  if (!handle.Succeeded()) co_return;
  placement->Apply(*handle.Result(), Owner());
  if (IsHair(kind)) {
    Tint(*handle.Result(), hairColor);
    // If two hairs are asked for before either arrives, neither call finds the other in the list.
    // The first to arrive is listed, and the second removes it here, so one remains.
    AvatarOptionManager::Removed(0, *list);  // one that was still on its way at the call
  }
  // Listed last, after placing and tinting, because FinishHair takes a hair list that is not empty
  // as the sign that the hair is ready.
  list->push_back(handle);
}

void PartsConfig::LoadMaterial(Materials& list, const Object& target, const std::string& key,
                               std::optional<size_t> slot) {
  const auto material = Assets::Load<Material>(key);
  // A key that does not load leaves both the renderer and the list untouched.
  if (!material) return;
  if (slot) {
    target.Get<Renderer>()->SetMaterial(material, *slot);
  } else {
    target.Get<Renderer>()->FillSlots(material);
  }
  list.push_back(material);
}

// The result tells whether the mesh loaded. The material is looked up only after that, under the
// mesh key plus the suffix, and its absence does not turn the result false.
bool PartsConfig::LoadMesh(AvatarOptionManager::Meshes& meshes, Materials& materials,
                           const Object& target, const std::string& key,
                           const std::string& suffix) {
  const auto mesh = Assets::Load<Mesh>(key);
  if (!mesh) return false;
  target.Get<SkinnedRenderer>()->SetMesh(mesh);
  LoadMaterial(materials, target, key + suffix);
  meshes.push_back(mesh);
  return true;
}
