#pragma once

#include <span>
#include <string>
#include <vector>

#include "avatar/network_player.h"
#include "content/people/face.h"
#include "content/wardrobe/garment.h"
#include "content/wardrobe/uniforms.h"

/// The clothes and faces of each character type, as tables.
namespace people {

using CharaType = NetworkPlayer::CharaType;

NetworkPlayer::Sex SexOf(CharaType type);
const Physique& PhysiqueOf(CharaType type);
Color SkinOf(CharaType type);
/// The first is the type's own.
std::array<Color, 4> SkinTonesOf(CharaType type);
/// Eye 0 is the type's own.
Features EyesOf(CharaType type, int number);
inline constexpr int kEyeCount = 6;

struct Costume {
  std::string name;
  Cut cut;
  Dye dye;
  bool overPlainBody = false;
};

/// A uniform mesh with its materials.
struct UniformDesign {
  Cut cut;
  std::vector<Dye> dyes;
};

/// In the order of the type's mesh numbers; none for a type without uniforms.
std::span<const Uniform> UniformsOf(CharaType type);
UniformDesign DesignOf(Uniform uniform, NetworkPlayer::Sex sex);
std::vector<Costume> OptionMeshesOf(NetworkPlayer::Sex sex);
std::vector<Costume> OutfitsOf(NetworkPlayer::Sex sex);
std::vector<Costume> VrmClothesOf(NetworkPlayer::Sex sex);
inline constexpr int kVrmFaceCount = 4;

/// The T-shirt and shorts.
Dye PlainDye();

// Asset keys of meshes.
std::string MeshKey(CharaType type, Uniform uniform);
std::string MeshKey(CharaType type, const std::string& name);
inline std::string PlainBodyKey(CharaType type) { return MeshKey(type, "Plain"); }

/// Gives `object` a renderer of a mesh on the skeleton under `figure`.
void AddSkinned(Object& object, Object& figure, std::shared_ptr<Mesh> mesh,
                std::shared_ptr<Material> material);
/// Makes `root` clothes on a skeleton of their own, to be moved over to a body's.
void BuildClothing(Object& root, CharaType type, const Costume& costume, Pieces pieces);

void RegisterBrevanWardrobe();

}  // namespace people
