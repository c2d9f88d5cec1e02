/*
 * Checks how PartsConfig dresses a figure from the player's record, and what it does with numbers
 * that name no part. In the Dressing fixture, Dress fills the record, builds a figure and starts
 * its set-up, while Run drives one later change. The tests read the outcome from the renderers,
 * from the handles that AvatarOptionManager holds, and from the record itself, since some changes
 * write their number back.
 */
#include "avatar/parts/parts_config.h"

#include <gtest/gtest.h>

#include "avatar/look/face_controller.h"
#include "avatar/look/shader_change.h"
#include "avatar/parts/placement_file.h"
#include "avatar/parts/vrm_skin.h"
#include "content/people/figure.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/loading/player_manager.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "platform/kits/spring_bone/spring_bone.h"
#include "platform/render/renderer.h"
#include "tests/support/stage.h"

namespace {

using enum NetworkPlayer::CharaType;
using enum NetworkPlayer::Sex;

TEST(Placement, ReadsWellFormedLinesOnly) {
  // Spaces and exponents are accepted, a fourth position number and a fifth field are ignored, and
  // a carriage return stays in the parent's name. The rotation is half a turn, so forward ends up
  // pointing along -Z.
  const auto line = Placement::Parse(" 1e-1, -2 ,3,9|0,1,0,0|2,2,2|Head\r|ignored");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->position, Vec3(0.1f, -2, 3));
  EXPECT_NEAR((line->rotation * kForward).z, -1, 1e-5f);
  EXPECT_EQ(line->parentName, "Head\r");
  // In turn: an empty line, no parent name, two position numbers, three rotation numbers, and a
  // position that is not a number.
  for (const char* broken : {"", "0,0,0|0,0,0,1|1,1,1", "0,0|0,0,0,1|1,1,1|Head",
                             "0,0,0|0,0,1|1,1,1|Head", "0,x,0|0,0,0,1|1,1,1|Head"}) {
    EXPECT_FALSE(Placement::Parse(broken)) << broken;
  }
}

class Dressing : public testing::Test {
 protected:
  Dressing() {
    RegisterWardrobe();
    stage.Build([] {
      Object& manager = Object::Create("Manager");
      manager.Add<MainObject>();
      manager.Add<ShaderChange>();
    });
  }

  /// The player, dressed in `stored`.
  void Dress(NetworkPlayer::CharaType type, PlayerData stored = {}) {
    // `look` refers to the global record, so this replaces it whole. It has to happen before
    // PartsSetting, which dresses the figure from it.
    look = stored;
    stage.Build([&] {
      Object& figure = Object::Create("Figure");
      BuildFigure(figure, type);
      figure.Add<PlayerManager>();
      PlayerLoad::player = figure;
      // A second Dress in the same test points `parts` and `held` at the new figure, so references
      // taken from the earlier one no longer describe what the helpers read.
      parts = figure.Get<PartsConfig>();
      held = parts->avatarOptionManager;
    });
    parts->PartsSetting();
    stage.Frames(2);
  }

  void Run(Routine routine) {
    // The change runs as a routine on the figure and is given three frames to finish before the
    // test looks.
    parts->StartRoutine(std::move(routine));
    stage.Frames(3);
  }

  SkinnedRenderer& Body() { return *parts->meshRender->Get<SkinnedRenderer>(); }
  SkinnedRenderer& Face() { return *parts->meshRenderFace->Get<SkinnedRenderer>(); }
  Object& Hair() { return *held->hairHandle.at(0).Result(); }
  // Compares textures and not materials, because a figure can wear its own copy of a material with
  // another colour or shader.
  static bool Shows(const Renderer& renderer, const std::string& material, size_t slot = 0) {
    return renderer.SharedMaterial(slot)->texture == Assets::Load<Material>(material)->texture;
  }
  // The mesh's name is also the stem of its material's name, as in meshName[3] with \"_1\". A
  // hidden body counts as wearing nothing.
  bool Wears(const std::string& mesh, const std::string& suffix) {
    return parts->meshRender->Active() && Body().SharedMesh() == Assets::Load<Mesh>(mesh) &&
           Shows(Body(), mesh + suffix);
  }

  Stage stage;
  PlayerData& look = PlayerData::playerData;
  Ref<PartsConfig> parts;
  Ref<AvatarOptionManager> held;
};

TEST_F(Dressing, HairIsChosenBySexAndOptionTintedAndReplaced) {
  Dress(TAICHI);
  // Without an option the style number 2 names the hair. Options 3 and 5 come from the female set
  // although MALE is passed; 2 and 6 come from the male one.
  const std::pair<int, const char*> cases[] = {{kNoPart, "MALE_HAIR2"},
                                               {2, "MALE_HAIR_OP2"},
                                               {3, "FEMALE_HAIR_OP3"},
                                               {5, "FEMALE_HAIR_OP5"},
                                               {6, "MALE_HAIR_OP6"}};
  const Color red{1, 0, 0};
  for (const auto& [option, name] : cases) {
    const Ref<Object> old = Hair();
    // No frame passes between the two calls, so the first is still under way when the second
    // starts. A single handle afterwards shows that the first left nothing behind.
    parts->HairChange(1, kNoPart, MALE, {});  // overtaken
    parts->HairChange(2, option, MALE, red);
    stage.Frames(2);
    ASSERT_EQ(held->hairHandle.size(), 1u);
    // This reference was taken before the change and tests false once the old hair has been
    // destroyed.
    EXPECT_FALSE(old);
    EXPECT_EQ(Hair().Name(), std::string(name) + "(Clone)");
    EXPECT_EQ(Hair().Parent()->Name(), "Head");
    EXPECT_EQ(Hair().Get<Renderer>()->SharedMaterial()->color, red);
  }
  // The tint must land on the worn copy; on the template it would colour hair that is loaded
  // later.
  EXPECT_EQ(Assets::Template("MALE_HAIR2")->Get<Renderer>()->SharedMaterial()->color, Color());
}

TEST_F(Dressing, NewHairSwingsOnlyIfTheSettingSaysSo) {
  Dress(AOI, {.hair_OP = 6});
  EXPECT_FALSE(Hair().Get<SpringBone>()->Enabled());
  // The setting is changed while hair 6 is already on, so the test puts on new hair to see it take
  // effect.
  SetupData::setupData.hairPhys = true;
  look.hair_OP = 2;
  Run(parts->HairChangeOnly());
  EXPECT_TRUE(Hair().Get<SpringBone>()->Enabled());
}

TEST_F(Dressing, NumbersOutOfRangeLeaveTheirPartOutAndTheRestOn) {
  Dress(AOI, {.uniform = 50,
              .eye = 77,
              .glasses = kNoPart,
              .hat_OP = -1,
              .mask_OP = 6,
              .mesh = 400,
              .option = {1, 40, 1}});
  EXPECT_TRUE(held->glassesHandle.empty() && held->hatHandle.empty() && held->maskHandle.empty());
  // Of the options 1, 40 and 1, the middle one has no part and is skipped without stopping the
  // third.
  EXPECT_EQ(held->optionHandle.size(), 2u);
  // Mesh 400 and uniform 50 both fall back to 0, so the body is still clothed. The request for -3
  // below leaves that as it is.
  EXPECT_TRUE(Wears(parts->meshName[0], "_0"));
  Run(parts->UniformChangeOP(-3));
  EXPECT_TRUE(Wears(parts->meshName[0], "_0"));

  // Loading from the reset record must also take off the options that were put on before.
  look.option = {};
  Run(parts->AvatarLoad());
  EXPECT_FALSE(Object::Find("OPTION1(Clone)"));
}

TEST_F(Dressing, AChangingRoomHidesWhatIsWornAndTheWayOutBringsItBack) {
  Dress(AOI, {.skinning = 0});
  EXPECT_FALSE(parts->meshRender->Active());
  EXPECT_FALSE(parts->editableUniform[0]) << "spare clothes are thrown away";
  // Choosing a uniform shows the body again and switches the changing-room outfit off.
  Run(parts->UniformChange(3, 1));
  EXPECT_TRUE(Wears(parts->meshName[3], "_1"));
  EXPECT_FALSE(parts->Outfit(0)->Active());

  Dress(AOI, {.skinning = 1});
  EXPECT_TRUE(Wears(parts->naked_MeshName, "_Mat") && parts->Outfit(1)->Active());

  Dress(AOI, {.editable = 1, .editableColor = {Color(), Color{0, 1, 0}}});
  EXPECT_EQ(parts->editableUniform[1]->Get<Renderer>()->SharedMaterial()->color, (Color{0, 1, 0}));
  // This change is started but not waited for, so the next one overtakes it. The two handles
  // counted at the end show that the overtaken change has kept none of its own.
  parts->StartRoutine(parts->UniformChangeOP(2));
  Run(parts->UniformChange(3, 0));
  EXPECT_FALSE(parts->editableUniform[1]->Active());
  // Takes effect at once; no frame passes before the check.
  parts->ChangeEditableBody();
  EXPECT_TRUE(Wears(parts->editableBody_MeshName, "_Mat"));
  EXPECT_EQ(held->meshHandle.size() + held->matListHandle.size(), 2u);
}

TEST_F(Dressing, TheDressingTableComesRoundToEyeZero) {
  Dress(SATOMI, {.eye = 5});
  EXPECT_TRUE(Shows(Face(), "SATOMI_EYE5"));
  // Changes the eyes without a routine and stores the number, so both can be checked straight
  // away.
  parts->EyeChangeOnly(0);
  EXPECT_TRUE(Shows(Face(), "SATOMI_EYE0"));
  EXPECT_EQ(look.eye, 0);
}

TEST_F(Dressing, AVrmClothMovesOnToTheBodysBonesAndMayBringItsSkin) {
  Assets::RegisterObject("YUI_VRM_CLOTH9", [](Object& root) {
    // The body has hips but no tail. Hips must therefore become the body's own root bone and Tail
    // an empty entry, in the order of this list, because a mesh refers to its bones by index.
    auto mesh = std::make_shared<Mesh>(Mesh{.bones = {{"Tail"}, {"Hips"}}});
    Object& hips = root.AddChild("Hips");
    hips.AddChild("Tail");
    root.Add<SkinnedRenderer>(mesh, Material::Make(Shader::kToon)).SetRootBone(hips);
    root.Add<VrmSkin>().skinName = "YUI_VRM_SKIN3";
  });
  Dress(YUI, {.vrmSkin = 1, .vrmCloth = 9});
  Object& cloth = *held->vrmClothHandle.at(0).Result();
  EXPECT_EQ(cloth.Get<SkinnedRenderer>()->Bones(),
            (std::vector<Ref<Object>>{nullptr, Body().RootBone()}));
  EXPECT_TRUE(cloth.Children().empty());
  // The skin named by the cloth wins over the stored number 1.
  EXPECT_TRUE(Shows(Body(), "YUI_VRM_SKIN3"));
}

TEST_F(Dressing, VrmFacesAndComicFacesCycleAndReplaceEachOther) {
  Dress(TORU, {.vrmFace = 3});
  // A comic face leaves the stored ordinary face at 3, whereas an ordinary face resets the comic
  // one to kNoPart. The step from 3 to 4 runs past the last face and comes round to 0.
  Run(parts->VrmAnimeFaceSetup(look.vrmAnimeFace + 1));
  EXPECT_EQ(look.vrmAnimeFace, 0);
  EXPECT_EQ(look.vrmFace, 3);
  EXPECT_TRUE(parts->vrmAnimeEye->Active());
  Run(parts->VrmFaceSetup(look.vrmFace + 1));
  EXPECT_EQ(look.vrmFace, 0);
  EXPECT_EQ(look.vrmAnimeFace, kNoPart);
  EXPECT_FALSE(parts->vrmAnimeEye->Active());

  Dress(AOI, {.vrmFace = 2});
  // For this character the request changes nothing, and the record keeps its 2.
  Run(parts->VrmFaceSetup(3));
  EXPECT_EQ(look.vrmFace, 2);
}

TEST_F(Dressing, BrevanTakesItsStoredEyesAndLeavesOffWhatIsNumberedNone) {
  Dress(
      BREVAN,
      {.eye = 5, .brevUniformNum = kNoPart, .brevSkirtNum = 0, .brevPantsNum = 0, .brevBraNum = 0});
  // This face has a material slot for each eye, and both take the stored number 5.
  EXPECT_TRUE(Shows(Face(), "BREVAN_AI_EYE_L5", 0) && Shows(Face(), "BREVAN_AI_EYE_R5", 1));
  EXPECT_EQ(held->brevUniformHandle.size(), 2u) << "shoes and face";
  EXPECT_TRUE(parts->meshRenderPants->Active());
  // Both are numbered 0, yet the pants are shown and the bra is not.
  EXPECT_FALSE(parts->meshRenderBra->Active());
}

TEST_F(Dressing, TheOutlineSettingReachesToonMaterialsOnly) {
  // Set before dressing, so that the hair already arrives with the outline shader.
  SetupData::setupData.outLine = 1;
  Dress(AOI);
  // These renderers join after the figure is dressed, so what changes them is the change of
  // setting below.
  const auto add = [&](const char* name, Shader shader) -> Renderer& {
    return parts->Owner().AddChild(name).Add<MeshRenderer>(std::make_shared<Mesh>(),
                                                           Material::Make(shader));
  };
  Renderer &robe = add("MikoBase", Shader::kToon), &item = add("Item", Shader::kScenery);
  EXPECT_EQ(Hair().Get<Renderer>()->SharedMaterial()->shader, Shader::kToonOutline);

  // Modes 2 to 4 share the ramp shader, and 2 alone has no outline width. Mode 1 comes last so
  // that the uniform loaded at the end can be checked for the outline shader.
  const std::tuple<int, Shader, float> modes[] = {{2, Shader::kToonRamp, 0},
                                                  {3, Shader::kToonRamp, 0.3f},
                                                  {4, Shader::kToonRamp, 0.3f},
                                                  {0, Shader::kToon, 0.3f},
                                                  {1, Shader::kToonOutline, 0.3f}};
  for (const auto& [mode, shader, width] : modes) {
    ShaderChange::shader.SetValue(mode);
    EXPECT_EQ(Body().SharedMaterial()->shader, shader) << mode;
    EXPECT_EQ(Body().SharedMaterial()->GetFloat("_Outline"), width) << mode;
  }
  // The robe keeps a thinner outline of its own, 0.05 where the body has 0.3.
  EXPECT_EQ(robe.SharedMaterial()->GetFloat("_Outline"), 0.05f);
  EXPECT_EQ(item.SharedMaterial()->shader, Shader::kScenery);
  Run(parts->UniformChange(1, 0));
  EXPECT_EQ(Body().SharedMaterial()->shader, Shader::kToonOutline);
}

TEST_F(Dressing, ANeutralFaceBlinksEveryThreeSecondsAndAJoyfulOneDoesNot) {
  Dress(YUI);
  const auto weight = [&](const char* shape) {
    return Face().BlendShapeWeight(Face().BlendShapeIndex(shape));
  };
  const auto shut = [&] { return weight("Blink") > 0; };
  // Nothing for 2.7 seconds and then a blink within 0.5 puts the first one between 2.7 and 3.2
  // seconds.
  EXPECT_FALSE(stage.WaitUntil(shut, 2.7f));
  EXPECT_TRUE(stage.WaitUntil(shut, 0.5f));
  FaceController::blendShape.SetValue(IndexOf(Expression::Joy));
  stage.Frames();
  // Seven seconds would hold two blinks at the neutral pace.
  EXPECT_FALSE(stage.WaitUntil(shut, 7));
  EXPECT_EQ(weight("Joy"), 100);

  FaceController::blendShape.SetValue(IndexOf(Expression::Neutral));
  stage.Frames();
  EXPECT_EQ(weight("Joy"), 0);
  parts->Owner().SetActive(false);  // as in a car, which must not end the blinking for good
  parts->Owner().SetActive(true);
  EXPECT_TRUE(stage.WaitUntil(shut, 3.2f));
  EXPECT_TRUE(stage.WaitUntil([&] { return !shut(); }, 0.25f));
}

}  // namespace
