/*
 * Registers the meshes, materials and objects that people wear under string keys, with builders
 * that make them from a type's physique, skin and eyes. RegisterWardrobe is the way in: it covers
 * each type's plain body and face, adds uniforms and outfits where the type has uniforms, and adds
 * VRM parts for two types. Meshes and materials are paired by name, a material's key being that of
 * its mesh plus a suffix, so the two have to be built from the same parts.
 */
#include "avatar/parts/part_keys.h"
#include "content/palette.h"
#include "content/people/figure.h"
#include "content/wardrobe/accessories.h"
#include "content/wardrobe/catalogue.h"
#include "content/wardrobe/hair.h"
#include "platform/assets/assets.h"
#include "platform/render/renderer.h"

namespace people {
namespace {

using Sex = NetworkPlayer::Sex;

constexpr Color kFairSkin = Color::Hex(0xFFE9DA);
constexpr Color kDeepSkin = Color::Hex(0xB07C58);

void RegisterBody(CharaType type, const std::string& key, Cut cut) {
  // Captured by value, so that the builder does not depend on this call's arguments. The same
  // holds for the builders below.
  Assets::Register<Mesh>(key, [=] { return Tailor(PhysiqueOf(type), cut); });
}

void RegisterDye(const std::string& key, Cut cut, Dye dye, Color skin) {
  Assets::Register<Material>(key, [=] { return DyeClothes(cut, dye, skin); });
}

/// The college's uniforms are the same for all, but the socks and shoes under them are one's own.
Dye WornBy(CharaType type, Dye dye) {
  // A field that still equals the default counts as not chosen by the design, even if the design
  // names that very value.
  const Dye usual;
  if (type != CharaType::SATOMI) return dye;
  // Both fields must be untouched, so a design that sets just the height keeps its own socks. The
  // first kSummer dye sets neither, nor shoes, so SATOMI wears it with white socks of 0.24 and
  // charcoal shoes.
  if (dye.socks == usual.socks && dye.sockHeight == usual.sockHeight) {
    dye.socks = palette::kWhite;
    dye.sockHeight = 0.24f;
  }
  if (dye.shoes == usual.shoes) dye.shoes = palette::kCharcoal;
  return dye;
}

void RegisterUniformModel(CharaType type) {
  for (const Uniform uniform : UniformsOf(type)) {
    const UniformDesign design = DesignOf(uniform, SexOf(type));
    RegisterBody(type, MeshKey(type, uniform), design.cut);
    for (size_t i = 0; i < design.dyes.size(); ++i) {
      RegisterDye(MeshKey(type, uniform) + UniformSuffix(i), design.cut,
                  WornBy(type, design.dyes[i]), SkinOf(type));
    }
  }
  int option = 0;
  for (const Costume& costume : OptionMeshesOf(SexOf(type))) {
    const std::string key = MeshKey(type, costume.name);
    RegisterBody(type, key, costume.cut);
    // The number runs on across the costumes and does not start again for each: the first has
    // suffix 0, the second suffix 1.
    RegisterDye(key + OptionSuffix(option++), costume.cut, costume.dye, SkinOf(type));
  }
  for (const Costume& outfit : OutfitsOf(SexOf(type))) {
    const std::string key = MeshKey(type, outfit.name);
    // Although outfit is a reference, the capture copies the costume itself, so the builder can
    // outlast the list.
    Assets::Register<Mesh>(key, [=] {
      return Tailor(PhysiqueOf(type), outfit.cut, outfit.overPlainBody ? kClothes : kDressedBody);
    });
    RegisterDye(key + kBodySuffix, outfit.cut, outfit.dye, SkinOf(type));
  }
  for (int eye = 0; eye < kEyeCount; ++eye) {
    Assets::Register<Material>(SeriesKey(type, Parts::EYE, eye),
                               [=] { return FaceMaterial(EyesOf(type, eye)); });
  }
}

void RegisterVrmModel(CharaType type) {
  int number = 0;
  for (const Color skin : SkinTonesOf(type)) {
    RegisterDye(SeriesKey(type, Parts::VRM_SKIN, number++), {}, PlainDye(), skin);
  }
  const std::vector<Costume> clothes = VrmClothesOf(SexOf(type));
  for (size_t i = 0; i < clothes.size(); ++i) {
    // The costume is copied into the builder, because the vector ends with this function.
    Assets::RegisterObject(VrmClothKey(type, i), [type, cloth = clothes[i]](Object& root) {
      BuildClothing(root, type, cloth, kClothes);
    });
  }
  const auto addFace = [=](const std::string& key, int eyes, FaceParts parts) {
    Assets::Register<Mesh>(key, [=] { return FaceMesh(PhysiqueOf(type), parts); });
    Assets::Register<Material>(key + kFaceSuffix, [=] { return FaceMaterial(EyesOf(type, eyes)); });
  };
  for (int face = 0; face < kVrmFaceCount; ++face) {
    addFace(SeriesKey(type, Parts::VRM_FACE, face), face, {.expressive = true});
  }
  addFace(SeriesKey(type, Parts::VRM_ANIME_FACE), 0, {.eyes = false, .expressive = true});
}

}  // namespace

Sex SexOf(CharaType type) {
  using enum NetworkPlayer::CharaType;
  // Types not named here count as female, so a new man has to be added.
  return type == TAICHI || type == TORU || type == GOROU ? Sex::MALE : Sex::FEMALE;
}

const Physique& PhysiqueOf(CharaType type) {
  // Asked first, since GOROU is male as well and would otherwise get the common build.
  if (type == CharaType::GOROU) return Physique::HeavyMan();
  return SexOf(type) == Sex::MALE ? Physique::Man() : Physique::Woman();
}

Color SkinOf(CharaType type) {
  using enum NetworkPlayer::CharaType;
  if (type == SATOMI || type == YUI) return kFairSkin;
  if (type == TAICHI) return Lerp(palette::kSkin, palette::kTan, 0.25f);
  if (type == GOROU) return Lerp(palette::kSkin, palette::kTan, 0.7f);
  return palette::kSkin;
}

std::array<Color, 4> SkinTonesOf(CharaType type) {
  return {SkinOf(type), Lerp(palette::kSkin, palette::kTan, 0.55f), palette::kTan.Shaded(0.94f),
          kDeepSkin};
}

Features EyesOf(CharaType type, int number) {
  constexpr Features kLooks[kEyeCount] = {
      {.iris = Color::Hex(0x3F8FDB)},
      {.iris = Color::Hex(0x9A5FD0),
       .openness = 0.88f,
       .slant = 0.8f,
       .frown = 0.2f,
       .smile = 0.5f,
       .blush = 0.7f},
      {.iris = Color::Hex(0xB8702F),
       .openness = 1.04f,
       .slant = -0.7f,
       .frown = -0.3f,
       .smile = 1.3f},
      {.iris = Color::Hex(0x3FAE6C),
       .openness = 0.96f,
       .slant = 0.2f,
       .brow = 1.5f,
       .freckles = true},
      {.iris = Color::Hex(0xDB4A5C),
       .openness = 0.8f,
       .slant = 1,
       .frown = 0.5f,
       .smile = 0.1f,
       .blush = 0.5f},
      {.iris = Color::Hex(0xE0A82E),
       .openness = 0.84f,
       .slant = -0.5f,
       .smile = 0.8f,
       .blush = 1.3f},
  };
  // Each type begins with another look.
  constexpr int kFirstLook[] = {0, 1, 2, 3, 0, 4, 5};
  // Counting wraps round: a type whose first look is 5 gets look 4 for number kEyeCount - 1. A new
  // type needs an entry in kFirstLook, which is read by the type's index without a check.
  Features features = kLooks[(kFirstLook[IndexOf(type)] + number) % kEyeCount];
  // Men get the same look made narrower and sterner. A slant of 1 becomes 0.9 and one of -0.7
  // becomes -0.12, so differences shrink and the middle shifts up.
  if (SexOf(type) == Sex::MALE) {
    features.lashes = false;
    features.openness *= 0.76f;
    features.slant = features.slant * 0.6f + 0.3f;
    features.frown += 0.35f;
    features.brow += 0.9f;
    features.blush *= 0.35f;
  }
  return features;
}

std::string MeshKey(CharaType type, Uniform uniform) {
  // Drops the leading k of the enumerator, so kSummer for AOI becomes AOI_Summer. Renaming an
  // enumerator changes the key.
  return MeshKey(type, NameOf(uniform).substr(1));
}

std::string MeshKey(CharaType type, const std::string& name) { return NameOf(type) + "_" + name; }

void AddSkinned(Object& object, Object& figure, std::shared_ptr<Mesh> mesh,
                std::shared_ptr<Material> material) {
  auto& renderer = object.Add<SkinnedRenderer>(std::move(mesh), std::move(material));
  renderer.farDistance = kNearPeople;
  // Read back from the renderer, because the material argument has been moved from and is empty by
  // now.
  renderer.castsShadow = renderer.SharedMaterial()->blend == Blend::kOpaque;
  renderer.SetRootBone(figure.Child(NameOf(Bone::Hips)));
}

void BuildClothing(Object& root, CharaType type, const Costume& costume, Pieces pieces) {
  // The skeleton comes first, since AddSkinned looks up the hips among the children of root.
  PhysiqueOf(type).BuildSkeleton(root);
  // They go over any skin, so their necklines show the T-shirt.
  AddSkinned(root.AddChild(costume.name), root, Tailor(PhysiqueOf(type), costume.cut, pieces),
             DyeClothes(costume.cut, costume.dye, PlainDye().top));
}

}  // namespace people

void RegisterWardrobe() {
  using namespace people;
  RegisterHairstyles();
  RegisterAccessories();
  for (const CharaType type : kEnumValues<CharaType>) {
    Assets::Register<Mesh>(PlainBodyKey(type), [=] { return PlainBody(PhysiqueOf(type)); });
    RegisterDye(PlainBodyKey(type) + kBodySuffix, {}, PlainDye(), SkinOf(type));
    Assets::Register<Mesh>(MeshKey(type, "Face"), [=] { return FaceMesh(PhysiqueOf(type)); });
    // The option meshes and outfits are registered in there too, so a type without uniforms goes
    // without those as well.
    if (!UniformsOf(type).empty()) RegisterUniformModel(type);
  }
  RegisterVrmModel(CharaType::YUI);
  RegisterVrmModel(CharaType::TORU);
  RegisterBrevanWardrobe();
}
