/*
 * Assembles people out of a bare root object: a skeleton first, then skinned pieces that are hung
 * in it. BuildFigure makes a figure with a PartsConfig and picks one of four ways to fill it by
 * the character's type; BuildDressedFigure takes a finished Look and needs no PartsConfig. Both
 * start with AddSkeleton, because the pieces and the head lookup need the bones to be there. Dress
 * serves both, as the last branch of BuildFigure also wears a Look.
 */
#include "content/people/figure.h"

#include "avatar/look/face_controller.h"
#include "avatar/parts/parts_config.h"
#include "content/people/looks.h"
#include "content/people/skirt_hang.h"
#include "foundation/text/text_localizer.h"
#include "platform/render/renderer.h"

using namespace people;

namespace {

// The result of the lookup is dereferenced at once, so the skeleton must have been built before
// this is called.
Object& HeadOf(Object& figure) { return *figure.Descendant(NameOf(Bone::Head)); }

// `parent` decides where the piece hangs, while `figure` is handed on for the skinning. That is
// why a face can be a child of the head and still be skinned to the whole figure.
Object& AddPiece(Object& parent, Object& figure, std::string name, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material) {
  Object& piece = parent.AddChild(std::move(name));
  AddSkinned(piece, figure, std::move(mesh), std::move(material));
  return piece;
}

// Mesh and material share one key, and the suffix tells the material from the mesh.
Object& AddBody(Object& figure, std::string name, const std::string& key,
                const std::string& suffix) {
  return AddPiece(figure, figure, std::move(name), Assets::Load<Mesh>(key),
                  Assets::Load<Material>(key + suffix));
}

// Each outfit gets a list of its own in skinBoneList, so an index there follows the order of
// OutfitsOf. The "_BaseNaked" ending goes into the object's name but not into the mesh key.
void AddOutfits(PartsConfig& parts, CharaType type) {
  for (const Costume& costume : OutfitsOf(SexOf(type))) {
    const std::string name = costume.name + (costume.overPlainBody ? "_BaseNaked" : "");
    Object& outfit = AddBody(parts.Owner(), name, MeshKey(type, costume.name), kBodySuffix);
    outfit.SetActive(false);
    parts.skinBoneList.emplace_back(std::vector<Ref<Object>>{outfit});
  }
}

/// White all over, for the player to colour piece by piece.
void AddEditableUniform(PartsConfig& parts, CharaType type) {
  const bool woman = SexOf(type) == NetworkPlayer::Sex::FEMALE;
  const Cut cut =
      woman ? Cut{Top::kSailor, Sleeves::kLong, Bottom::kPleats, Shoes::kLoafers, Neckwear::kScarf}
            : Cut{Top::kShirt, Sleeves::kLong, Bottom::kTrousers, Shoes::kLoafers, Neckwear::kTie};
  const Color white;
  const auto material = DyeClothes(
      cut,
      {.top = white, .bottom = white, .accent = white, .trim = Color::Grey(0.6f), .shoes = white},
      white);
  // The editor's colour panel shows these names.
  const auto named = TextLocalizer::textSet;
  const std::pair<std::string, Pieces> pieces[] = {
      {named("トップス", "Top"), {.top = true}},
      {named("えり", "Collar"), {.collar = true}},
      {woman ? named("スカーフ", "Scarf") : named("ネクタイ", "Tie"), {.neckwear = true}},
      {woman ? named("スカート", "Skirt") : named("ズボン", "Trousers"), {.bottom = true}},
      {named("靴", "Shoes"), {.shoes = true}}};
  // The order of the table becomes the order in editableUniform: 0 top, 1 collar, 2 neckwear, 3
  // bottom, 4 shoes. The pieces share one material, and each mesh is tailored from the same cut
  // with a single flag set.
  for (const auto& [name, which] : pieces) {
    Object& figure = parts.Owner();
    parts.editableUniform.push_back(
        AddPiece(figure, figure, name, Tailor(PhysiqueOf(type), cut, which), material));
  }
  // Comes after the loop, when the list of pieces is full.
  parts.ShowEditableUniform(false);
}

// The name lists are filled before the body is made, because the body takes its mesh from the
// front of meshName. UniformsOf must therefore give at least one uniform.
void FitUniformModel(PartsConfig& parts, CharaType type, SpareClothes spare) {
  Object& figure = parts.Owner();
  for (const Uniform uniform : UniformsOf(type)) parts.meshName.push_back(MeshKey(type, uniform));
  for (const Costume& costume : OptionMeshesOf(SexOf(type))) {
    parts.mesh_OP_Name.push_back(MeshKey(type, costume.name));
  }
  parts.naked_MeshName = parts.editableBody_MeshName = PlainBodyKey(type);
  for (const char* bone : kSkirtBones) parts.skirtBone.push_back(figure.Descendant(bone));
  parts.meshRender = AddBody(figure, "Body", parts.meshName.front(), UniformSuffix(0));
  parts.meshRenderFace =
      AddPiece(HeadOf(figure), figure, "Face", Assets::Load<Mesh>(MeshKey(type, "Face")),
               Assets::Load<Material>(SeriesKey(type, Parts::EYE, 0)));
  // kOutfits passes the first test alone, kAll passes both, and kNone passes neither.
  if (spare != SpareClothes::kNone) AddOutfits(parts, type);
  if (spare == SpareClothes::kAll) AddEditableUniform(parts, type);
}

// One key serves the face twice: bare for the mesh, and with kFaceSuffix for the material.
void FitVrmModel(PartsConfig& parts, CharaType type) {
  Object& figure = parts.Owner();
  const std::string face = SeriesKey(type, Parts::VRM_FACE, 0);
  parts.meshRender = AddPiece(figure, figure, "Body", Assets::Load<Mesh>(PlainBodyKey(type)),
                              Assets::Load<Material>(SeriesKey(type, Parts::VRM_SKIN, 0)));
  parts.meshRenderFace = AddPiece(HeadOf(figure), figure, "Face", Assets::Load<Mesh>(face),
                                  Assets::Load<Material>(face + kFaceSuffix));
  parts.vrmAnimeEye = AddPiece(HeadOf(figure), figure, "AnimeEye", ComicEyesMesh(PhysiqueOf(type)),
                               ComicEyesMaterial());
  parts.vrmAnimeEye->SetActive(false);
  // This is the last face index, not the number of faces: 10 faces would give 9.
  parts.vrmFaceNum = kVrmFaceCount - 1;
  // The proxy takes the renderer of the face, so the face has to exist by now.
  figure.Add<ExpressionProxy>().face = parts.meshRenderFace->Get<SkinnedRenderer>();
  figure.Add<FaceController>();
}

void FitBrevan(PartsConfig& parts, CharaType type) {
  Object& figure = parts.Owner();
  const Physique& physique = PhysiqueOf(type);
  // The number is part of `rest` here, since SeriesKey is called without one. This lets the eyes
  // put a side before it, as in "_L0".
  const auto material = [&](Parts kind, const char* rest) {
    return Assets::Load<Material>(SeriesKey(type, kind) + rest);
  };
  parts.meshRender = AddPiece(figure, figure, "Body", Assets::Load<Mesh>(PlainBodyKey(type)),
                              material(Parts::AI_SKIN, "0"));
  parts.meshRenderFace =
      AddPiece(HeadOf(figure), figure, "Eyes", FaceMesh(physique, {.rest = false, .split = true}),
               material(Parts::AI_EYE, "_L0"));
  // The left eye's material came with the piece; the right one goes into slot 1 of the split mesh.
  parts.meshRenderFace->Get<Renderer>()->SetMaterial(material(Parts::AI_EYE, "_R0"), 1);
  const Cut sportswear{.top = Top::kSportsTop, .sleeves = Sleeves::kNone};
  const auto addSportswear = [&](const char* name, Pieces piece) -> Object& {
    return AddPiece(figure, figure, name, Tailor(physique, sportswear, piece, ease::kSports),
                    material(Parts::AI_PANTS, "0"));
  };
  parts.meshRenderPants = addSportswear("SportsShorts", {.bottom = true});
  parts.meshRenderBra = addSportswear("SportsTop", {.top = true});
  // The shorts stay visible, and the top waits hidden.
  parts.meshRenderBra->SetActive(false);
}

/// Gives the body and the face.
std::pair<Object&, Object&> Dress(Object& figure, const Look& look) {
  constexpr int kPixels = 256;  // seldom seen from close by
  const Physique& physique = PhysiqueOf(look.type);
  // kSkullCenter is measured from the feet, but a child of the head needs an offset from the head
  // bone, hence the subtraction. No stature comes in, as BuildSkeleton leaves what hangs below the
  // head unscaled too.
  const auto onSkull = [&](const char* name) -> Object& {
    return HeadOf(figure).AddChild(name, kSkullCenter - RestPosition(Bone::Head));
  };
  BuildHair(onSkull("Hair"), look.hair, look.hairColor);
  // An unset hat or mask leaves no child behind. The glasses get their object even when they are
  // Glasses::kNone.
  if (look.hat) BuildAccessory(onSkull("Hat"), *look.hat);
  if (look.mask) BuildAccessory(onSkull("Mask"), *look.mask);
  BuildAccessory(onSkull("Glasses"), look.glasses);
  return {AddPiece(figure, figure, "Body", Tailor(physique, look.cut),
                   DyeClothes(look.cut, look.dye, SkinOf(look.type), kPixels)),
          AddPiece(HeadOf(figure), figure, "Face", Assets::Load<Mesh>(MeshKey(look.type, "Face")),
                   FaceMaterial(look.features))};
}

// The bones come before SkirtHang is fitted, since BuildSkeleton also makes the skirt bones. Sex
// is derived from the type, so the two cannot disagree.
NetworkPlayer& AddSkeleton(Object& root, CharaType type) {
  PhysiqueOf(type).BuildSkeleton(root);
  root.Add<SkirtHang>().Fit();
  auto& identity = root.Add<NetworkPlayer>();
  identity.charaType = type;
  identity.sex = SexOf(type);
  return identity;
}

}  // namespace

// `spare` matters to the uniform models alone. The model tests take no argument and go by the
// identity that AddSkeleton has just filled in.
void BuildFigure(Object& root, CharaType type, SpareClothes spare) {
  NetworkPlayer& identity = AddSkeleton(root, type);
  auto& parts = root.Add<PartsConfig>();
  parts.networkPlayer = identity;
  parts.avatarOptionManager = root.Add<AvatarOptionManager>();
  if (identity.IsUniformModel()) {
    FitUniformModel(parts, type, spare);
  } else if (identity.IsVrmModel()) {
    FitVrmModel(parts, type);
  } else if (type == CharaType::BREVAN) {
    FitBrevan(parts, type);
  } else {
    // The merchant's look brings its own type, GOROU, from which Dress takes the physique, while
    // the skeleton was built for `type`. A further type that ends up here would need a look of its
    // own to match its bones.
    const auto [body, face] = Dress(root, LookOf(Role::kMerchant, 0));
    parts.meshRender = body;
    parts.meshRenderFace = face;
  }
}

// The skeleton must be of the look's own type, or the clothes would be tailored to another body.
void BuildDressedFigure(Object& root, Role role, int variant) {
  const Look look = LookOf(role, variant);
  AddSkeleton(root, look.type);
  Dress(root, look);
  // Scales the whole person, hat and glasses included, on top of the physique's stature: a height
  // of 1.04 makes everything 4% larger. It replaces any scale that the root had.
  root.SetLocalScale(Vec3(look.height));
}
