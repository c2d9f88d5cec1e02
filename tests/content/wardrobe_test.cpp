#include <gtest/gtest.h>

#include "avatar/look/face_controller.h"
#include "avatar/parts/parts_config.h"
#include "avatar/parts/placement_file.h"
#include "content/combat/enemies.h"
#include "content/editor/part_pictures.h"
#include "content/people/figure.h"
#include "content/people/looks.h"
#include "content/people/skirt_hang.h"
#include "content/wardrobe/catalogue.h"
#include "content/wardrobe/garment.h"
#include "content/wardrobe/hair.h"
#include "content/wardrobe/uniforms.h"
#include "foundation/records/player_data.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"
#include "tests/support/studio.h"

namespace {

using CharaType = NetworkPlayer::CharaType;
using enum NetworkPlayer::CharaType;

constexpr size_t kNearBudget = 3800, kFarBudget = 800;  // triangles, without accessories

/// Shows one person at a time.
class Wardrobe : public testing::Test {
 protected:
  Wardrobe() { RegisterWardrobe(); }
  ~Wardrobe() override { PlayerData::playerData = {}; }

  void Show(const std::function<void(Object&)>& build) {
    Destroy(person);
    studio.Build([&] { build(*(person = Object::Create("Person"))); });
    for (const float side : {-1, 1}) {
      person->Descendant(side < 0 ? "LeftUpperArm" : "RightUpperArm")
          ->SetLocalEuler({0, 0, side * 11});
    }
  }

  PartsConfig& Dress(CharaType type, const PlayerData& look = {}) {
    PlayerData::playerData = look;
    Show([&](Object& root) { BuildFigure(root, type); });
    person->Get<PartsConfig>()->PartsSetting();
    studio.Frames(2);
    return *person->Get<PartsConfig>();
  }

  void AddView(float height, float distance, float yaw, int width, int tall) {
    const Vec3 at = kUp * height;
    studio.Look(at + Euler(-5, yaw, 0) * kForward * distance, at, 24);
    studio.AddToSheet(width, tall);
  }
  void AddFigure(float yaw = 20) { AddView(0.9f, 4.5f, yaw, 240, 480); }
  void AddHead(float yaw, int size = 160, float distance = 1.45f) {
    AddView(person->Descendant("Head")->Position().y + 0.07f, distance, yaw, size, size);
  }

  void ExpectWithinBudget() {
    size_t near = 0, far = 0;
    const auto count = [&](const Mesh& mesh) {
      near += mesh.TriangleCount();
      far += (mesh.far ? *mesh.far : mesh).TriangleCount();
    };
    for (const auto& part : person->GetAllInChildren<SkinnedRenderer>()) count(*part->SharedMesh());
    for (const auto& part : person->GetAllInChildren<MeshRenderer>()) count(*part->SharedMesh());
    EXPECT_LE(near, kNearBudget);
    EXPECT_LE(far, kFarBudget);
  }

  /// The vertices of the body's skirt whose rest positions `pick` chooses, where the bones now
  /// place them.
  std::vector<Vec3> PlacedSkirt(const std::function<bool(Vec3)>& pick) const {
    const auto& body = *person->Descendant("Body")->Get<SkinnedRenderer>();
    const Mesh& shape = *body.SharedMesh();
    const std::vector<Ref<Object>>& bones = body.Bones();
    std::vector<Vec3> placed;
    for (size_t i = 0; i < shape.vertices.size(); ++i) {
      const Vec3 rest = shape.vertices[i].position;
      const SkinWeights& skin = shape.skin[i];
      if (shape.bones[skin.bones[0]].name.find("Skirt") == std::string::npos || !pick(rest)) {
        continue;
      }
      Vec3 at{};
      for (int k = 0; k < 4; ++k) {
        const Mat4 to = bones[skin.bones[k]]->Matrix() * shape.bones[skin.bones[k]].inverseBindPose;
        at += TransformPoint(to, rest) * skin.weights[k];
      }
      placed.push_back(at);
    }
    return placed;
  }

  Studio studio;
  Ref<Object> person;
};

TEST_F(Wardrobe, EveryModelComesDressedAndWithinBudget) {
  for (const PlayerModel& model : kPlayerModels) {
    const PartsConfig& parts = Dress(model.type, {.hair = model.hair, .brevSkirtNum = 1});
    EXPECT_EQ(parts.avatarOptionManager->hairHandle.size(), 1u) << model.name;
    ExpectWithinBudget();
    AddFigure();
  }
  studio.SaveSheet("models");
  for (const CharaType type : {AOI, TAICHI}) {
    Dress(type);
    for (const float yaw : {0, 40, 90, 180}) AddView(0.88f, 4.3f, yaw, 360, 720);
    studio.SaveSheet(NameOf(type), 4);
    for (const float yaw : {0, 35, 90, 160}) AddHead(yaw, 400, 1.1f);
    studio.SaveSheet(NameOf(type) + "_head", 4);
  }
}

TEST_F(Wardrobe, TheFarVersionKeepsTheOutlineOfTheNearOne) {
  for (int i = 0; i < 6; ++i) {
    Dress(i % 2 ? TAICHI : AOI, {.hair = i, .hat_OP = i < 4 ? kNoPart : i, .mesh = i});
    const auto useFar = [](auto renderers) {
      for (const auto& renderer : renderers) {
        const Mesh& near = *renderer->SharedMesh();
        EXPECT_LT(Distance(near.MeasureBounds().Size(), near.far->MeasureBounds().Size()), 0.11f)
            << renderer->Owner().Name();
        renderer->farDistance = 0;
      }
    };
    useFar(person->GetAllInChildren<SkinnedRenderer>());
    useFar(person->GetAllInChildren<MeshRenderer>());
    for (const float yaw : {20, 150}) AddView(0.9f, 4.5f, yaw, 120, 240);
  }
  studio.SaveSheet("far", 12);
}

TEST_F(Wardrobe, UniformsHaveTheMaterialsThatSeasonsAndShopsAskFor) {
  const std::tuple<CharaType, int, int, int> asked[] = {
      {AOI, 10, 0, 3},   {AOI, 10, 9, 2},   {AOI, 10, UniformMesh(AOI, Uniform::kWork), 9},
      {SATOMI, 8, 0, 3}, {SATOMI, 8, 7, 2}, {TAICHI, 7, 6, 0}};
  for (const auto& [type, meshes, mesh, material] : asked) {
    const PartsConfig& parts = Dress(type);
    EXPECT_EQ(std::ssize(parts.meshName), meshes);
    EXPECT_TRUE(Assets::Exists(parts.meshName.at(mesh) + UniformSuffix(material)));
  }
  for (const CharaType type : {AOI, TAICHI}) {
    const int count = Dress(type).meshName.size();
    for (int mesh = 0; mesh < count; ++mesh) {
      const PartsConfig& parts = Dress(type, {.hair = mesh % 6, .eye = mesh % 6, .mesh = mesh});
      EXPECT_EQ(parts.avatarOptionManager->matListHandle.size(), 1u);
      ExpectWithinBudget();
      AddFigure();
    }
  }
  studio.SaveSheet("uniforms", 9);
}

TEST_F(Wardrobe, EveryCostumeCanBeWorn) {
  for (const CharaType type : {SATOMI, TAICHI}) {
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(Dress(type, {.hair = i, .mesh_OP = i}).avatarOptionManager->matListHandle.size(),
                1u);
      AddFigure();
      EXPECT_TRUE(Dress(type, {.hair = 5 - i, .skinning = i}).Outfit(i)->Active());
      AddFigure(-30);
    }
    Dress(type, {.skirtLong = 2,
                 .editable = 1,
                 .editableColor = {Color{1, 1, 0.8f},
                                   {0.3f, 0.6f, 0.5f},
                                   {1, 0.4f, 0.3f},
                                   {0.3f, 0.6f, 0.5f},
                                   {0.5f, 0.3f, 0.3f}}});
    AddFigure();
  }
  studio.SaveSheet("costumes", 9);
  for (int i = 0; i < 4; ++i) {
    for (const CharaType type : {YUI, TORU}) {
      const auto& held = *Dress(type, {.hair = i + 1, .vrmSkin = i, .vrmFace = i, .vrmCloth = i})
                              .avatarOptionManager;
      EXPECT_EQ(
          held.vrmClothHandle.size() + held.vrmSkinMatHandle.size() + held.vrmFaceMatHandle.size(),
          3u);
      AddFigure();
    }
    const PlayerData looks[] = {{.eye = i,
                                 .brevUniformNum = i,
                                 .brevSkirtNum = i + 1,
                                 .brevShoesNum = i,
                                 .brevSkinNum = i,
                                 .brevFaceNum = i},
                                {.hair = 3,
                                 .eye = 5 - i,
                                 .brevUniformOp_Num = i,
                                 .brevShoesOp_Num = i,
                                 .brevBottomsNum = i + 1,
                                 .brevPantsNum = kNoPart}};
    for (const PlayerData& look : looks) {
      EXPECT_EQ(Dress(BREVAN, look).avatarOptionManager->brevUniformHandle.size(), 4u);
      AddFigure();
    }
  }
  Dress(BREVAN, {.brevUniformNum = kNoPart, .brevPantsNum = 1, .brevBraNum = 2});
  AddFigure();
  studio.SaveSheet("vrm_and_brevan", 9);
}

TEST_F(Wardrobe, EveryLineOfEveryPlacementFileHasItsPartAndBone) {
  for (const CharaType type : kEnumValues<CharaType>) {
    const bool woman = Dress(type).networkPlayer->sex == NetworkPlayer::Sex::FEMALE;
    const std::pair<Parts, int> series[] = {{woman ? Parts::FEMALE_HAIR : Parts::MALE_HAIR, 6},
                                            {Parts::FEMALE_HAIR_OP, woman ? 36 : 6},
                                            {Parts::MALE_HAIR_OP, woman ? 0 : 24},
                                            {Parts::HAT_OP, 6},
                                            {Parts::MASK_OP, 6},
                                            {Parts::GLASSES, 6},
                                            {Parts::OPTION, 6}};
    for (const auto& [kind, count] : series) {
      const PlacementFile file(type, kind);
      ASSERT_EQ(file.Count(), count) << SeriesKey(type, kind);
      for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(Assets::Exists(PartKey(kind, i)));
        EXPECT_TRUE(file.At(i) && person->Descendant(file.At(i)->parentName));
      }
    }
  }
}

TEST_F(Wardrobe, EveryHairstyleAndAccessoryIsPutOn) {
  constexpr Color kColors[] = {Color::Hex(0xB07A55), Color::Hex(0x4A4860), Color::Hex(0xF5D080),
                               Color::Hex(0xF29AB5), Color::Hex(0x88AEE8)};
  for (const auto& [type, count] : {std::pair(AOI, 36), std::pair(TAICHI, 24)}) {
    for (int i = 0; i < count; ++i) {
      const auto& parts = Dress(type, {.eye = i % 6, .hair_OP = i, .hairColor = kColors[i % 5]});
      EXPECT_EQ(parts.avatarOptionManager->hairHandle.size(), 1u);
      ExpectWithinBudget();
      AddHead(20);
      AddHead(130);
    }
    studio.SaveSheet("hair_" + NameOf(type), 12);
  }
  for (int i = 0; i < 6; ++i) {
    for (const PlayerData& look :
         {PlayerData{.hat_OP = i}, {.mask_OP = i}, {.glasses = i}, {.option = {i}}}) {
      Dress(i % 2 ? TAICHI : AOI, look);
      const bool onBody = !look.option.empty() && i >= 3;
      for (const float yaw : {20, 120})
        AddView(onBody ? 1.3f : 1.58f, onBody ? 2.2f : 1.4f, yaw, 220, 220);
    }
  }
  studio.SaveSheet("accessories", 8);
}

/// Pixels in which two pictures of one size differ.
int Differing(const Sprite& one, const Sprite& other) {
  const std::vector<Color32>& a = one.texture->pixels;
  const std::vector<Color32>& b = other.texture->pixels;
  int count = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    count += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 60;
  }
  return count;
}

// A salon picture that hid a tail would show another style than the one it puts on: twin tails
// seen from aside pass for a ponytail, and a side ponytail seen from its other side for a bob. The
// right one of twin tails is a side ponytail; so, from where either style is pictured, the one
// tail has to show about half of what the pair shows, or, in a side ponytail's picture, most.
TEST_F(Wardrobe, EveryTailOfAHairstyleShowsInItsSalonPicture) {
  using enum people::Tail;
  const auto pictureAs = [](Parts kind, int number, people::Hairstyle style, people::Tail tail) {
    style.tail = tail;
    Assets::RegisterObject(PartKey(kind, number),
                           [=](Object& root) { people::BuildHair(root, style); });
    return PartPictures().Of(AOI, kind, number);
  };
  const std::span<const people::Hairstyle> styles = people::WomensHairstyles();
  int pictured = 0;
  for (int number = 0; number < std::ssize(styles); ++number) {
    const people::Hairstyle& style = styles[number];
    if (style.tail != kTwins && style.tail != kSidePony) continue;
    SCOPED_TRACE(PartKey(Parts::FEMALE_HAIR_OP, number));
    const auto bare = pictureAs(Parts::FEMALE_HAIR_OP, number, style, kNone);
    const int pair = Differing(*pictureAs(Parts::FEMALE_HAIR_OP, number, style, kTwins), *bare);
    const int right = Differing(*pictureAs(Parts::FEMALE_HAIR_OP, number, style, kSidePony), *bare);
    if (style.tail == kTwins) {
      EXPECT_GT(right, 0.3f * pair);
      EXPECT_LT(right, 0.7f * pair);
    } else {
      EXPECT_GT(right, 0.6f * pair);
    }
    ++pictured;
  }
  EXPECT_GE(pictured, 4);
  people::RegisterHairstyles();
}

TEST_F(Wardrobe, HairAndAccessoriesDuckUnderAHatAndComeBackWithoutIt) {
  constexpr float kCrownOfTheLowestHat = 0.128f;  // metres above the middle of the skull
  const auto topOf = [](const InstanceHandle& part) {
    return part.Result()->Get<MeshRenderer>()->SharedMesh()->MeasureBounds().max.y;
  };
  for (const auto& [type, count] : {std::pair(AOI, 36), std::pair(TAICHI, 24)}) {
    for (int i = 0; i < count; ++i) {
      const auto& held = *Dress(type, {.hair_OP = i, .hat_OP = i % 6}).avatarOptionManager;
      EXPECT_LT(topOf(held.hairHandle.at(0)), kCrownOfTheLowestHat) << NameOf(type) << i;
      AddHead(i % 2 ? 50 : 125);
    }
  }
  studio.SaveSheet("hair_under_hats", 12);

  for (int i = 0; i < 10; ++i) {
    PlayerData look{.hair = i % 6, .hat_OP = i % 6};
    const bool masked = i % 5 < 2;
    if (masked) look.mask_OP = 2 + i % 5;
    if (!masked) look.option = {i % 5 - 2};
    AvatarOptionManager& held = *Dress(i % 2 ? TAICHI : AOI, look).avatarOptionManager;
    const InstanceHandle accessory = (masked ? held.maskHandle : held.optionHandle).at(0);
    EXPECT_LT(topOf(accessory), 0.03f) << i;
    for (const float yaw : {-35, 35, 130}) AddHead(yaw, 220);
    AvatarOptionManager::Removed(0, held.hatHandle);
    EXPECT_GT(topOf(accessory), 0.1f) << i;
  }
  studio.SaveSheet("accessories_under_hats", 9);
}

TEST_F(Wardrobe, EveryExpressionButTheNeutralOnesChangesTheFace) {
  const Mesh& face = *Dress(YUI, {.hair = 2}).meshRenderFace->Get<SkinnedRenderer>()->SharedMesh();
  ASSERT_EQ(face.blendShapes.size(), 18u);
  for (int i = 0; i < 18; ++i) {
    const bool moves = std::ranges::any_of(face.blendShapes[i].offsets,
                                           [](Vec3 offset) { return Length(offset) > 0.001f; });
    EXPECT_EQ(moves, i >= 2) << face.blendShapes[i].name;
    FaceController::blendShape.SetValue(i);
    AddHead(0, 220, 0.8f);
  }
  for (int i = 0; i < 6; ++i) {
    Dress(i % 2 ? TORU : YUI, {.vrmAnimeFace = i});
    AddHead(0, 220, 0.8f);
  }
  studio.SaveSheet("expressions", 8);
}

/// How many looks the wardrobe has for figures of this role.
int LooksOf(Role role) {
  switch (role) {
    case Role::kPolice:
      return kOfficerLooks;
    case Role::kYakuza:
      return kYakuzaLooks;
    case Role::kCivilian:
      return 6;
    default:
      return 1;
  }
}

TEST_F(Wardrobe, FixedFiguresAreComplete) {
  for (const Role role : kEnumValues<Role>) {
    for (int variant = 0; variant < LooksOf(role); ++variant) {
      Show([&](Object& root) { BuildDressedFigure(root, role, variant); });
      for (const char* piece : {"Body", "Face", "Hair"})
        EXPECT_TRUE(person->Descendant(piece)->Get<Renderer>());
      AddFigure();
    }
  }
  studio.SaveSheet("roles", 9);
}

TEST_F(Wardrobe, ASkirtFollowsASeatedThighButLagsWellBelowKneesThatComeUp) {
  Dress(AOI);
  Object& thigh = *person->Descendant("RightUpperLeg");
  const Object& skirt = *person->Descendant("RightSkirt");
  const Object& knee = *person->Descendant("RightLowerLeg");
  const auto hemBelowKnee = [&] { return knee.Position().y - skirt.Position().y; };
  const auto hemAlongThigh = [&] {
    return AngleBetween(thigh.Rotation() * -kUp, skirt.Position() - thigh.Position());
  };
  // Sitting: the hem lies along the lap.
  thigh.SetLocalEuler({-90, 0, 0});
  studio.Frames(1);
  EXPECT_LT(hemAlongThigh(), 1);
  // Knees to the chest, as in a squat or a tumble: the hem stays down round the seat.
  thigh.SetLocalEuler({-150, 0, 0});
  studio.Frames(1);
  EXPECT_GT(hemAlongThigh(), 20);
  EXPECT_GT(hemBelowKnee(), 0.25f);
  // Back to standing, it hangs from the thigh as before.
  thigh.SetLocalEuler({});
  studio.Frames(1);
  EXPECT_LT(hemAlongThigh(), 1);
}

}  // namespace

/// In a stride the back of a skirt hangs with the rear leg instead of swinging forward under the
/// seat with the leading one, so its hem keeps level; seated, the back follows its own thigh as the
/// front does, only hanging lower.
TEST_F(Wardrobe, InAStrideTheBackOfASkirtHangsWithTheRearLeg) {
  for (const int mesh : {0, UniformMesh(AOI, Uniform::kSuit)}) {  // pleats, then a pencil skirt
    Dress(AOI, {.mesh = mesh});
    const auto backHem = [&] {
      return PlacedSkirt([](Vec3 rest) { return rest.y < 0.5f && rest.z < -0.05f; });
    };
    Object& left = *person->Descendant("LeftUpperLeg");
    Object& right = *person->Descendant("RightUpperLeg");
    left.SetLocalEuler({-60, 0, 0});  // leading
    right.SetLocalEuler({15, 0, 0});  // behind
    studio.Frames(1);
    const std::vector<Vec3> hem = backHem();
    ASSERT_GT(hem.size(), 8u) << mesh;
    float low = 1, high = 0;
    for (const Vec3& at : hem) low = std::min(low, at.y), high = std::max(high, at.y);
    EXPECT_LT(high - low, 0.08f) << mesh;  // swinging with the leading leg, 0.12

    left.SetLocalEuler({-90, 0, 0});
    right.SetLocalEuler({-80, 0, 0});
    studio.Frames(1);
    for (const char* side : {"Left", "Right"}) {
      const Object& front = *person->Descendant(std::string(side) + "Skirt");
      const Object& back = *person->Descendant(std::string(side) + "SkirtBack");
      EXPECT_LT(Distance(front.Position(), back.Position()), 1e-4f) << mesh << side;
      EXPECT_NEAR(AngleBetween(front.Rotation() * kUp, back.Rotation() * kUp),
                  people::SkirtHang::kBackSag - people::SkirtHang::kFrontSag, 1)
          << side;
      EXPECT_LT((back.Rotation() * -kUp).y, (front.Rotation() * -kUp).y) << side;
    }
  }
}

/// Seated, a skirt lies on the lap: its front clears the knees, which would otherwise show through
/// it, and its sides fall past the thighs instead of standing out round them like a tube.
TEST_F(Wardrobe, ASeatedSkirtClearsTheKneesAndFallsAtTheSides) {
  constexpr float kKneeTop = 0.055f;  // metres above the joint, with the tights
  for (const int mesh : {0, UniformMesh(AOI, Uniform::kSuit)}) {  // pleats, then a pencil skirt
    Dress(AOI, {.mesh = mesh});
    for (const char* side : {"Left", "Right"}) {
      person->Descendant(std::string(side) + "UpperLeg")->SetLocalEuler({-90, 0, 0});
      person->Descendant(std::string(side) + "LowerLeg")->SetLocalEuler({90, 0, 0});
    }
    studio.Frames(1);
    const float knee = person->Descendant("RightLowerLeg")->Position().y;
    const auto atTheHem = [&](auto pick) {
      return PlacedSkirt([&](Vec3 rest) { return rest.y < 0.5f && pick(rest); });
    };
    const std::vector<Vec3> front =
        atTheHem([](Vec3 rest) { return rest.z > 0.06f && std::abs(rest.x) < 0.12f; });
    ASSERT_FALSE(front.empty()) << mesh;
    for (const Vec3& at : front) EXPECT_GT(at.y - knee, kKneeTop) << mesh << " " << at.x;

    const std::vector<Vec3> sides = atTheHem([](Vec3 rest) { return std::abs(rest.x) > 0.17f; });
    ASSERT_FALSE(sides.empty()) << mesh;
    const auto widest = std::ranges::max_element(sides, {}, [](Vec3 at) { return std::abs(at.x); });
    EXPECT_LT(widest->y - knee, -0.04f) << mesh;  // level with the knee as a tube
  }
}

namespace {

/// Seats the figure as on a chair, or lower with the knees up and apart, as on a sofa.
void Seat(Object& person, float thigh, float splay) {
  for (const float side : {-1, 1}) {
    const std::string name = side < 0 ? "Left" : "Right";
    person.Descendant(name + "UpperLeg")->SetLocalEuler({-thigh, 0, -side * splay});
    person.Descendant(name + "LowerLeg")->SetLocalEuler({thigh, 0, 0});
  }
}

/// The lowest height above `from` at which the upright line through `at` (x, z) meets the mesh.
float LowestCrossingAbove(const Mesh& mesh, Vec2 at, float from) {
  float lowest = kInfinity;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position;
    const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
    // The weights of the corners at that point, as seen from above.
    const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
    if (std::abs(d) < 1e-9f) continue;
    const float u = ((b.z - c.z) * (at.x - c.x) + (c.x - b.x) * (at.y - c.z)) / d;
    const float v = ((c.z - a.z) * (at.x - c.x) + (a.x - c.x) * (at.y - c.z)) / d;
    if (u < 0 || v < 0 || u + v > 1) continue;
    const float y = u * a.y + v * b.y + (1 - u - v) * c.y;
    if (y > from) lowest = std::min(lowest, y);
  }
  return lowest;
}

}  // namespace

/// What a skirt rides up from, seated, is shorts: they come down to the knee, following the thigh
/// as the skin does, and close between the thighs, so that nothing is seen into there. So do the
/// shorts of the plain body that everybody has on.
TEST_F(Wardrobe, UnderEverySkirtShortsComeToTheKneeAndCloseBetweenTheThighs) {
  using namespace people;
  const float knee = RestPosition(Bone::RightLowerLeg).y;
  const std::pair<Cut, float> cuts[] = {
      {{Top::kBlazer, Sleeves::kLong, Bottom::kPleats}, ease::kOuter},  // over the waistband
      {{Top::kShirt, Sleeves::kLong, Bottom::kPleats}, ease::kOuter},   // tucked in
      {{Top::kBlazer, Sleeves::kLong, Bottom::kFlared}, ease::kOuter},
      {{Top::kShirt, Sleeves::kLong, Bottom::kStraight}, ease::kOuter},
      {{}, ease::kPlain}};
  for (const auto& [cut, ease] : cuts) {
    const std::shared_ptr<Mesh> shape = Tailor(Physique::Woman(), cut, {.bottom = true}, ease);
    float hem = 1;
    for (const Vertex& vertex : shape->vertices) {
      const Vec3 at = vertex.position;
      if (std::hypot(std::abs(at.x) - kLegX, at.z) < 0.07f) hem = std::min(hem, at.y);
    }
    EXPECT_LT(hem, knee + 0.015f) << int(cut.bottom) << "/" << int(cut.top);
    // Straight up from between the knees, past the inside of the skirt.
    EXPECT_LT(LowestCrossingAbove(*shape, {0.002f, 0.004f}, 0.45f), kWaistY - 0.2f)
        << int(cut.bottom) << "/" << int(cut.top);
  }
}

/// A sheet for looking at: every kind of skirt seated on a chair and on a sofa, seen from above the
/// lap, level with it and from below, with the skin in a marking green so that any shows plainly.
TEST_F(Wardrobe, SeatedSkirtsFromTheFront) {
  using namespace people;
  const Cut cuts[] = {{Top::kBlazer, Sleeves::kLong, Bottom::kPleats, Shoes::kLoafers},
                      {Top::kSailor, Sleeves::kShort, Bottom::kPleats, Shoes::kLoafers},
                      {Top::kShirt, Sleeves::kPuffed, Bottom::kFlared, Shoes::kSneakers},
                      {Top::kCardigan, Sleeves::kLong, Bottom::kFlared, Shoes::kBoots},
                      {Top::kBlazer, Sleeves::kLong, Bottom::kStraight, Shoes::kLoafers}};
  struct Sitting {
    float thigh, splay;
  };
  const Sitting sittings[] = {{90, 0}, {105, 9}};  // a chair, a sofa
  const Dye dye{.top = Color::Hex(0x2c3b63), .bottom = Color::Hex(0x9a2f3a), .accent = {}};
  std::vector<Texture> sheet;
  for (const Cut& cut : cuts) {
    Show([&](Object& root) {
      Physique::Woman().BuildSkeleton(root);
      root.Add<SkirtHang>().Fit();
      AddSkinned(root.AddChild("Body"), root, Tailor(Physique::Woman(), cut),
                 DyeClothes(cut, dye, Color{0, 1, 0}));
    });
    for (const Sitting& sitting : sittings) {
      Seat(*person, sitting.thigh, sitting.splay);
      studio.Frames(1);
      const Vec3 knee = person->Descendant("RightLowerLeg")->Position();
      const Vec3 lap{0, knee.y, knee.z};
      for (const float below : {-0.45f, 0.0f, 0.45f}) {
        const glm::ivec2 size{240, 200}, usual = Screen::Size();
        studio.Look(lap + Vec3(0, -below, 1.3f), lap + Vec3(0, 0.04f, -0.1f), 30);
        Screen::Resize(size.x, size.y);
        studio.Frames(1);
        sheet.push_back(Graphics::Snapshot());
        Screen::Resize(usual.x, usual.y);
      }
    }
  }
  SaveContactSheet(sheet, "seated_skirts", 6);
}

/// A sheet for looking at: everybody who can wear a skirt, in each one, seated as on a chair and as
/// on a sofa, seen level from the front and from below.
TEST_F(Wardrobe, EveryoneInASkirtSeated) {
  using namespace people;
  using Sex = NetworkPlayer::Sex;
  const auto film = [&] {
    for (const auto& [thigh, splay] : {std::pair{90.0f, 0.0f}, {105.0f, 9.0f}}) {
      Seat(*person, thigh, splay);
      studio.Frames(1);
      const Vec3 knee = person->Descendant("RightLowerLeg")->Position();
      const Vec3 lap{0, knee.y, knee.z};
      for (const float below : {0.0f, 0.4f}) {
        studio.Look(lap + Vec3(0, -below, 1.4f), lap + Vec3(0, 0.04f, -0.1f), 32);
        studio.AddToSheet(180, 160);
      }
    }
  };
  for (const PlayerModel& model : kPlayerModels) {
    if (SexOf(model.type) != Sex::FEMALE) continue;
    const int looks = model.type == BREVAN             ? 4
                      : UniformsOf(model.type).empty() ? std::ssize(VrmClothesOf(Sex::FEMALE))
                                                       : std::ssize(UniformsOf(model.type));
    for (int look = 0; look < looks; ++look) {
      PlayerData data;
      data.hair = model.hair;
      data.mesh = data.vrmCloth = data.brevSkirtNum = look;
      Dress(model.type, data);
      film();
    }
  }
  studio.SaveSheet("seated_models", 8);
  for (const Role role : kEnumValues<Role>) {
    for (int variant = 0; variant < LooksOf(role); ++variant) {
      if (!LookOf(role, variant).cut.HasSkirt()) continue;
      Show([&](Object& root) { BuildDressedFigure(root, role, variant); });
      film();
    }
  }
  studio.SaveSheet("seated_townspeople", 8);
}
