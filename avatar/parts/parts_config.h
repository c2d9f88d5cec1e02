#pragma once

#include <functional>
#include <optional>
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
  /// As EyeChange, but eye 0 is loaded too.
  void LoadEye(int num);
  Routine HairChangeOnly();
  void EyeChangeOnly(int n);
  /// Switches the spring bones of the hair on or off, if it has any.
  void SetHairPhysics(bool on);
  /// Sets the main colour of all that is drawn in a part.
  static void Tint(Object& part, Color color);

  // Body meshes and outfits.
  void MeshUniformChange(int mesh, int mesh_OP, int skinning, int editable, int uniform);
  void SkinningChange(int skinning_number);
  void EditableChange(int editable_number);
  void SkirtLength(int num);
  Routine UniformChange(int meshNum, int matNum);
  Routine UniformChangeOP(int meshNum);
  Routine ChangeNaked();
  void ChangeEditableBody();
  // Each of these puts one mesh with its material on the body, and releases nothing.
  bool LoadUniform(int mesh, int uniform);
  void LoadOptionMesh(int option);
  void LoadNaked();
  void LoadEditableBody();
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
  /// Moves the cloth from its own skeleton, which goes, to the body's bones of the same names.
  static void BoneClothChange(SkinnedRenderer& body, Object& cloth);
  /// Hangs clothes that have just arrived on the model, and binds them to its body.
  void PutOn(Object& cloth);
  /// The skin that a VRM cloth asks for, or else skin number `num`.
  void SkinUnder(const Object& cloth, int num);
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
  /// Hangs a face that has just arrived beside the eyes.
  void PutOnFace(Object& face);

  /// The key of a part in one of the series of this model's type.
  std::string Key(Parts kind, int number) const;

 private:
  using Instances = AvatarOptionManager::Instances;
  using Materials = AvatarOptionManager::Materials;

  void ReleaseAll();
  void DressBrevan();
  Routine FinishHair(bool wholeModel);
  Routine LoadPlaced(Instances* list, Parts kind, int num, Color hairColor = {});
  Routine SwapBody(std::function<void()> load);
  Routine SwapFace(std::function<void()> load);
  Routine LoadVrmCloth(std::string key);
  Routine LoadBrevanPart(std::string key, bool isFace = false);
  bool LoadBody(const std::string& key, const std::string& suffix);
  void LoadFace(const std::string& key);
  void LoadSportswear(Materials& list, Object& piece, int num);
  /// Into one slot, or else into all.
  static void LoadMaterial(Materials& list, const Object& target, const std::string& key,
                           std::optional<size_t> slot = {});
  static bool LoadMesh(AvatarOptionManager::Meshes& meshes, Materials& materials,
                       const Object& target, const std::string& key, const std::string& suffix);
};
