#pragma once

#include <string>
#include <vector>

#include "avatar/network_player.h"
#include "avatar/parts/avatar_option_manager.h"
#include "avatar/parts/part_keys.h"
#include "platform/core/color.h"

class AvatarValue;
class SkinnedRenderer;

/// An outfit that comes with a model: its own bones, and last the object that shows it.
struct SkinBoneList {
  explicit SkinBoneList(std::vector<Ref<Object>> bones) : boneList(std::move(bones)) {}

  std::vector<Ref<Object>> boneList;
};

/// Puts numbered appearance parts on a character model. Objects such as hair arrive some frames
/// later; meshes and materials are in place when a call returns. What fails to load is left out.
class PartsConfig : public Component {
 public:
  std::vector<SkinBoneList> skinBoneList;
  std::vector<Ref<Object>> editableUniform;
  Ref<Object> meshRender;  // the body
  Ref<Object> meshRenderFace;
  Ref<Object> meshRenderBra;
  Ref<Object> meshRenderPants;
  std::vector<Ref<Object>> skirtBone;
  std::vector<std::string> meshName;
  std::vector<std::string> mesh_OP_Name;
  std::string naked_MeshName;
  std::string editableBody_MeshName;
  int vrmFaceNum = 0;  // the highest face number
  Ref<Object> vrmAnimeEye;
  Ref<NetworkPlayer> networkPlayer;
  Ref<AvatarOptionManager> avatarOptionManager;
  Ref<AvatarValue> avatarValue;  // only in the avatar editor

  /// Dresses the model in the player's stored appearance.
  void PartsSetting();
  Routine AvatarLoad();

  // Placed parts and eyes. Only HairChange takes off what it replaces.
  void HairChange(int num, int opNum, NetworkPlayer::Sex sex, Color hairColor);
  void HatChange(int num);
  void MaskChange(int num);
  void GlassesChange(int num);
  void OptionChange(const std::vector<int>& numbers);
  void EyeChange(int num);
  Routine HairChangeOnly();
  void EyeChangeOnly(int n);
  /// Switches the spring bones of the hair on or off, if it has any.
  void SetHairPhysics(bool on);

  // Body meshes and outfits.
  void MeshUniformChange(int mesh, int mesh_OP, int skinning, int editable, int uniform);
  void SkinningChange(int skinning_number);
  void EditableChange(int editable_number);
  void SkirtLength(int num);
  Routine UniformChange(int meshNum, int matNum);
  Routine UniformChangeOP(int meshNum);
  Routine ChangeNaked();
  void ChangeEditableBody();
  /// The object that shows a skin-bone outfit; null when there is no such outfit.
  Ref<Object> Outfit(int number) const;
  /// Does nothing when there is no such outfit.
  void ShowOutfit(int number, bool shown);
  void ShowEditableUniform(bool shown);
  /// Whether the outfit needs the plain body under it; any other takes the body's place.
  static bool IsWornOverBody(const Object& outfit);

  // VRM models.
  void VrmClothChange(int num);
  void VrmSkinChange(int num);
  void VrmFaceChange(int num);
  /// Returns the expression that it shows.
  int VrmAnimeFaceChange(int num);
  void BoneClothChange(SkinnedRenderer& body, Object& cloth);
  Routine VrmFaceSetup(int num);
  Routine VrmAnimeFaceSetup(int num);

  // Brevan models.
  void BrevanClothChange(int num, int opNum);
  void BrevanShoesChange(int num, int opNum);
  void BrevanBottomsChange(int num);
  void BrevanSkirtChange(int num);
  void BrevanFaceChange(int num);
  void BrevanSkinChange(int num);
  void BrevanPantsChange(int num);
  void BrevanBraChange(int num);
  void BrevanEyeChange(int num);
};
