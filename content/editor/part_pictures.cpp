/*
 * Draws the small pictures on the editor's option buttons by dressing a figure in its modelling
 * pose. A Portrait gathers meshes with their textures as layers; Take adds a face, turns the
 * layers and renders the stretch between two heights. Draw decides for each kind of part what to
 * wear under it and how to frame it. PartPictures keeps the results, whereas HeadPicture draws
 * anew at each call.
 */
#include "content/editor/part_pictures.h"

#include "avatar/parts/placement_file.h"
#include "content/items/shape_icon.h"
#include "content/wardrobe/accessories.h"
#include "content/wardrobe/catalogue.h"
#include "content/wardrobe/hair.h"
#include "platform/assets/assets.h"
#include "platform/render/renderer.h"

using namespace people;

namespace {

constexpr int kPixels = 128;
constexpr Color kHairColor = Color::Hex(0xB98462);

/// Collects meshes in the pose that they are modelled in.
class Portrait {
 public:
  explicit Portrait(CharaType type) : type_(type) {}

  // Copies the mesh, so the placement and the tint leave the shared asset as it is. The tint
  // multiplies the vertex colours, and of the material only the texture is used.
  void AddMesh(const Mesh& mesh, const Material& material, const Mat4& placement = {},
               Color tint = {}) {
    Shape shape;
    shape.vertices = mesh.vertices;
    shape.indices = mesh.indices;
    layers_.push_back({shape.Transformed(placement).PaintedBy(
                           [&](const Vertex& vertex) { return vertex.color.Unpacked() * tint; }),
                       material.texture});
  }

  void AddBody(const std::string& key, const std::string& suffix) {
    AddMesh(*Assets::Load<Mesh>(key), *Assets::Load<Material>(key + suffix));
  }

  void AddPlainBody() { AddBody(PlainBodyKey(type_), kBodySuffix); }

  // Reads the meshes straight from the template without making an instance. Rigid and skinned
  // parts are gathered separately, as they hang on different renderers.
  void AddObject(const std::string& key, const Mat4& placement = {}, Color tint = {}) {
    const Object& original = *Assets::Template(key);
    for (const auto& part : original.GetAllInChildren<MeshRenderer>()) {
      AddMesh(*part->SharedMesh(), *part->SharedMaterial(), placement, tint);
    }
    for (const auto& part : original.GetAllInChildren<SkinnedRenderer>()) {
      AddMesh(*part->SharedMesh(), *part->SharedMaterial(), placement, tint);
    }
  }

  // Puts a part where it would sit on the resting figure: the bone's rest position plus the offset
  // from the placement file. The number must have a placement and its parentName must be a Bone,
  // as both values are taken without a fallback.
  void AddPlaced(Parts kind, int number, Color tint = {}) {
    const Placement at = PlacementFile(type_, kind).At(number).value();
    const Vec3 bone = RestPosition(ParseEnum<Bone>(at.parentName).value());
    AddObject(PartKey(kind, number), Compose(bone + at.position, at.rotation, at.scale), tint);
  }

  /// Of all between two heights. Yaw 0 sees the front.
  std::shared_ptr<Sprite> Take(float bottom, float top, float yaw = 25, int eyes = 0) {
    // The face comes from one lender for each sex, whatever the type. Take adds it to the layers
    // and turns them in place, so a Portrait is good for one picture; a second call would add
    // another face and turn the rest again.
    const CharaType lender =
        SexOf(type_) == NetworkPlayer::Sex::MALE ? CharaType::TAICHI : CharaType::AOI;
    AddMesh(*Assets::Load<Mesh>(MeshKey(lender, "Face")),
            *Assets::Load<Material>(SeriesKey(lender, Parts::EYE, eyes)));
    for (IconLayer& layer : layers_) layer.shape = layer.shape.Yawed(180 + yaw);
    return IconOf(layers_, {{0, bottom, 0}, {0, top, 0}}, kPixels);
  }

 private:
  CharaType type_;
  std::vector<IconLayer> layers_;
};

/// Turned so that every tail shows, or the picture of a pair would pass for a ponytail.
float HairYaw(Parts kind, int number) {
  const std::span<const Hairstyle> styles = kind == Parts::FEMALE_HAIR_OP ? WomensHairstyles()
                                            : kind == Parts::MALE_HAIR_OP
                                                ? MensHairstyles()
                                                : std::span<const Hairstyle>();
  // Numbers past the end of the list, and kinds with no list, get a yaw of 42.
  return number < std::ssize(styles) ? PortraitYaw(styles[number]) : 42;
}

std::shared_ptr<Sprite> Draw(CharaType type, Parts kind, int number) {
  using enum Parts;
  const NetworkPlayer::Sex sex = SexOf(type);
  Portrait portrait(type);
  if (IsHair(kind)) {
    portrait.AddPlainBody();
    portrait.AddPlaced(kind, number, kHairColor);
    return portrait.Take(1.3f, 1.7f, HairYaw(kind, number));
  }
  // Parts other than hair are shown with hairstyle 0, so the head is not bald.
  portrait.AddPlaced(sex == NetworkPlayer::Sex::MALE ? MALE_HAIR : FEMALE_HAIR, 0);
  // These meshes replace the body, so no plain body is added under them.
  if (kind == AOI_OPTION) {
    portrait.AddBody(MeshKey(type, OptionMeshesOf(sex).at(number).name), OptionSuffix(number));
    return portrait.Take(0.55f, 1.67f);
  }
  if (kind == SKINNING_OP) {
    const Costume outfit = OutfitsOf(sex).at(number);
    // Only outfits marked for it are worn over the plain body; the others bring their own.
    if (outfit.overPlainBody) portrait.AddPlainBody();
    portrait.AddBody(MeshKey(type, outfit.name), kBodySuffix);
    return portrait.Take(0.55f, 1.67f);
  }
  portrait.AddPlainBody();
  switch (kind) {
    case YUI_VRM_CLOTH:
    case TORU_VRM_CLOTH:
      portrait.AddObject(PartKey(kind, number));
      return portrait.Take(0.55f, 1.67f);
    case AI_UNIFORM_OP:
      portrait.AddObject(SeriesKey(type, kind, number));
      return portrait.Take(0.85f, 1.67f);
    case AI_SHOES_OP:
      portrait.AddObject(SeriesKey(type, kind, number));
      // Frames the feet alone, from just under the floor to 0.38, and from further to the side.
      return portrait.Take(-0.04f, 0.38f, 55);
    default:
      portrait.AddPlaced(kind, number);
      if (kind == HAT_OP) return portrait.Take(1.36f, 1.86f);
      if (kind == MASK_OP)
        return portrait.Take(1.32f, 1.71f, number == IndexOf(Mask::kFox) ? -25 : 25);
      // Worn at the back, so the figure is turned by 140 degrees to show them.
      const bool behind = number == IndexOf(Trinket::kHairBow) ||
                          number == IndexOf(Trinket::kBackpack) ||
                          number == IndexOf(Trinket::kWings);
      // Relies on the order of Trinket: from kBackpack on the frame starts at 0.98, and before it
      // at 1.33, close to the head.
      return portrait.Take(number >= IndexOf(Trinket::kBackpack) ? 0.98f : 1.33f, 1.73f,
                           behind ? 140 : 25);
  }
}

}  // namespace

std::shared_ptr<Sprite> PartPictures::Of(CharaType type, Parts kind, int number) {
  // A missing entry is created as a null pointer, which the next line fills. The key holds the sex
  // and not the type, so the first type to ask supplies the picture for the others of its sex.
  std::shared_ptr<Sprite>& picture = drawn_[{SexOf(type), kind, number}];
  if (!picture) picture = Draw(type, kind, number);
  return picture;
}

// Bypasses the store of PartPictures, since hair colour and eyes are not part of its key.
std::shared_ptr<Sprite> HeadPicture(CharaType type, int hairOption, Color hairColor, int eyes) {
  Portrait portrait(type);
  portrait.AddPlainBody();
  portrait.AddPlaced(HairOptionKind(SexOf(type), hairOption), hairOption, hairColor);
  return portrait.Take(1.28f, 1.72f, 15, eyes);
}
