// Contact sheets of every clip and pose on a dressed figure, for looking at.

#include <gtest/gtest.h>

#include "content/clips/controllers.h"
#include "content/clips/measures.h"
#include "content/items/items.h"
#include "content/people/figure.h"
#include "content/people/physique.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/kits/ik/full_body_ik.h"
#include "platform/kits/ik/hand_holding.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "player/items/item.h"
#include "tests/support/studio.h"

namespace {

/// One row of a sheet.
struct Take {
  const char* state;
  int layer = 0;
  float yaw = 55;
  const char* parameter = "";
  float value = 0;
  const char* item = nullptr;
};

class ClipSheets : public testing::Test {
 protected:
  // Each test calls this first. The wardrobe, clips and items are registered before the figure is
  // built from them, and the animator it stores is what Show, Frame, Hold and Film work on.
  void Cast(const char* controller, Role role = Role::kCivilian) {
    RegisterWardrobe();
    RegisterClips();
    RegisterItems();
    studio.AddGround();
    animator = Figure(controller, role);
  }

  Ref<Animator> Figure(const char* controller, Role role) {
    Ref<Animator> still;
    studio.Build([&] {
      Object& figure = Object::Create("Figure");
      BuildDressedFigure(figure, role);
      still = AddAnimator(figure, controller);
    });
    // Show picks the moment by progress and Film sets Pace by hand, so neither running time nor
    // the figure's own movement may alter them.
    still->speed = 0;
    still->measuresPace = false;
    still->alwaysPose = true;
    return still;
  }

  /// Holds the figure at one moment, and checks that no joint has gone through the floor.
  void Show(const std::string& state, int layer, float progress) {
    animator->Play(state, layer, progress);
    animator->PoseNow();
    // Switched off so that the pose stays as set while pictures are taken. A test that needs the
    // clip to run afterwards must enable the animator again.
    animator->SetEnabled(false);
    // The prefixes also cover FlyUp, FlyDown and JumpMove. Fall, Land and Swim are still checked
    // against the floor.
    if (state.starts_with("Fly") || state.starts_with("Jump")) return;  // there is no floor
    for (const Bone bone : kEnumValues<Bone>) {
      EXPECT_GT(animator->BoneObject(bone)->Position().y, -0.035f) << state << ' ' << NameOf(bone);
    }
  }

  // Adds one picture from a camera that circles the figure at 6.3 units: yaw 0 sees it from the
  // front, 90 from the side, and 165 nearly from behind.
  void Frame(float yaw) {
    const Vec3 middle(0, 0.86f, 0);
    studio.Look(middle + Euler(-12, yaw, 0) * kForward * 6.3f, middle, 20);
    studio.AddToSheet(200, 220);
  }

  // Puts only the look of an item into the right hand, at the item's first grip. The item itself
  // is destroyed once its mesh and material are taken, so none of its behaviour runs. The caller
  // owns the returned object and must destroy it; without a key it is null.
  Ref<Object> Hold(const char* key) {
    if (!key) return nullptr;
    const Ref<Object> item = Assets::Instantiate(key).Result();
    const Item& grip = *item->Get<Item>();
    const MeshRenderer& shape = *item->Get<MeshRenderer>();
    Object& look =
        animator->BoneObject(Bone::RightHand)->AddChild("Item", grip.pos[0], Euler(grip.rot[0]));
    look.Add<MeshRenderer>(shape.SharedMesh(), shape.SharedMaterial());
    Destroy(item);
    return look;
  }

  // Makes a sheet with one row for each take and ten moments across, at progress 0, 0.1 and so on
  // to 0.9. The very end of a clip is therefore not shown or checked.
  void Film(const char* name, const std::vector<Take>& takes) {
    constexpr int kColumns = 10;
    for (const Take& take : takes) {
      // A missing state ends Film at once, before the sheet is saved, but the test that called it
      // carries on with its next statement.
      ASSERT_TRUE(animator->HasState(take.state, take.layer)) << take.state;
      animator->SetFloat(take.parameter, take.value);
      const Ref<Object> item = Hold(take.item);
      for (int column = 0; column < kColumns; ++column) {
        Show(take.state, take.layer, static_cast<float>(column) / kColumns);
        Frame(take.yaw);
      }
      Destroy(item);
      animator->SetFloat(take.parameter, 0);
      // Clears the take's layer before the next one. A pose left on an upper layer would otherwise
      // mix into a later take played on another layer.
      animator->Play(take.layer == 0 ? "Idle" : "None", take.layer);
    }
    studio.SaveSheet(name, kColumns);
  }

  Studio studio;
  Ref<Animator> animator;
};

/// The lowest point of the figure as drawn, skinned here as the renderer would; the hem of a
/// stiff skirt is left out, since it may well lie flat on what the body lies on.
float LowestPointBesidesTheHem(Object& figure) {
  // Starts above any real height so that the first vertex replaces it. A figure with nothing drawn
  // returns infinity, which fails a check for floating.
  float lowest = kInfinity;
  for (const Ref<SkinnedRenderer>& skin : figure.GetAllInChildren<SkinnedRenderer>()) {
    const Mesh& mesh = *skin->SharedMesh();
    const std::vector<Ref<Object>>& bones = skin->Bones();
    for (size_t index = 0; index < mesh.vertices.size(); ++index) {
      const SkinWeights& weights = mesh.skin[index];
      // A vertex belongs to the skirt if its first bone does, whatever its other bones are.
      if (std::ranges::find(people::kSkirtBones, mesh.bones[weights.bones[0]].name) !=
          std::end(people::kSkirtBones)) {
        continue;
      }
      Vec3 point(0);
      for (int k = 0; k < 4; ++k) {
        const int bone = weights.bones[k];
        // A vertex has four slots, and those with no weight or no bone add nothing to the point.
        if (weights.weights[k] <= 0 || !bones[bone]) continue;
        // The inverse bind pose takes the vertex from the mesh into the bone's own space at rest,
        // and the bone's matrix takes it from there to where the bone is now.
        const Mat4 toWorld = bones[bone]->Matrix() * mesh.bones[bone].inverseBindPose;
        point += weights.weights[k] * TransformPoint(toWorld, mesh.vertices[index].position);
      }
      lowest = std::min(lowest, point.y);
    }
  }
  // Parts without a skin move as a whole with their object, so its transform alone places their
  // vertices.
  for (const Ref<MeshRenderer>& rigid : figure.GetAllInChildren<MeshRenderer>()) {
    for (const Vertex& vertex : rigid->SharedMesh()->vertices) {
      lowest = std::min(lowest, rigid->Owner().PointToWorld(vertex.position).y);
    }
  }
  return lowest;
}

// Layer numbers, passed as they are to HasState and Play, so they have to match the layers of the
// controllers.
constexpr int kFighting = 2;
constexpr int kAction = 4;
constexpr int kPose = 12;

TEST_F(ClipSheets, OnFoot) {
  Cast(controllers::kWoman);
  // Move is one state shown at paces 1.65, 3 and 6, and two of the paces are also seen from a
  // second side.
  Film("gaits", {{"Idle", 0, 20},
                 {"Move", 0, 90, "Pace", 1.65f},
                 {"Move", 0, 15, "Pace", 1.65f},
                 {"Move", 0, 90, "Pace", 3},
                 {"Move", 0, 90, "Pace", 6},
                 {"Move", 0, 165, "Pace", 6},
                 {"Crouch", 0, 80, "Pace", 3}});
  // Fall is filmed twice because its pose depends on the speed downwards, fast at -12 and slow at
  // -3.
  Film("off_the_ground", {{"Jump"},
                          {"JumpMove", 0, 80},
                          {"Fall", 0, 30, "VerticalVelocity", -12},
                          {"Fall", 0, 30, "VerticalVelocity", -3},
                          {"FlyDown"},
                          {"Land"},
                          {"Swim", 0, 70, "Pace", 3},
                          {"Fly", 0, 70, "Pace", 3},
                          {"FlyUp"},
                          {"GetUp"}});
}

TEST_F(ClipSheets, Stays) {
  Cast(controllers::kWoman);
  Film("seated", {{"IsSit", kAction},
                  {"IsSitB", kAction},
                  {"IsSitC", kAction},
                  {"IsTyping", kAction},
                  {"IsSitEat", kAction, 55, "EatType", 1},
                  {"IsSitEat", kAction, 55, "EatType", 3},
                  {"IsDrive", kAction}});
  Film("stays", {{"IsSleep", kAction},
                 {"IsSleepB", kAction},
                 {"IsTeach", kAction, 10},
                 {"IsEat", kAction, 30},
                 {"IsEat", kAction, 30, "HeldDish", 1, "CONSUMABLE_TempuraMeal"},
                 {"IsShower", kAction, 30},
                 {"IsPushUps", kAction, 80},
                 {"IsSquat", kAction}});

  // At the bottom of a push-up the elbows stay by the body and the chest off the mat.
  Show("IsPushUps", kAction, 0.48f);
  for (const Bone elbow : {Bone::LeftLowerArm, Bone::RightLowerArm}) {
    // The figure stands at x 0, so the distance from the middle of the body is simply the size of
    // x.
    EXPECT_LT(std::abs(animator->BoneObject(elbow)->Position().x), 0.22f);
  }
  EXPECT_GT(animator->BoneObject(Bone::Chest)->Position().y, 0.23f);
}

TEST_F(ClipSheets, WhoeverLiesDownRestsOnTheFloorOrBedRatherThanInIt) {
  Cast(controllers::kWoman);
  // The number after the layer is the height of what the figure lies on: the bed for two of the
  // sleeps, the floor at 0 for the others.
  const std::tuple<const char*, int, float> lying[] = {{"IsSleep", kAction, measures::kBedHeight},
                                                       {"IsSleepB", kAction, measures::kBedHeight},
                                                       {"IsSleepC", kAction, 0},
                                                       {"Neta11", kPose, 0},
                                                       {"Neta12", kPose, 0},
                                                       {"FemaleSit11", kPose, 0},
                                                       {"FemaleSit12", kPose, 0}};
  for (const auto& [state, layer, surface] : lying) {
    for (const float progress : {0.0f, 0.5f}) {
      Show(state, layer, progress);
      studio.Frames(1);
      const float lowest = LowestPointBesidesTheHem(animator->Owner());
      // The lowest drawn point may be at most 12 mm under the surface and 30 mm over it, so on the
      // floor it must lie between -0.012 and 0.03.
      EXPECT_GT(lowest, surface - 0.012f) << state << " sinks in at " << progress;
      EXPECT_LT(lowest, surface + 0.03f) << state << " floats at " << progress;
      // Show switched the animator off. It is put back on after the measuring, so that the pose
      // measured is exactly the one shown.
      animator->SetEnabled(true);
    }
    // The list changes from the action layer to the pose layer, and a sleep left playing would
    // blend with the poses after it.
    animator->Play("None", layer);
  }
}

TEST_F(ClipSheets, GesturesAndFeats) {
  Cast(controllers::kMan, Role::kPolice);
  Film("talk", {{"IsTalkA", kAction, 25},
                {"IsTalkB", kAction, 25},
                {"IsTalkC", kAction, 25},
                {"IsTalkD", kAction, 25},
                {"IsKiss", kAction, 70},
                {"IsTell", kAction, 70},
                {"IsBye", kAction, 10}});
  Film("feats", {{"IsPhone", kAction, 25},
                 {"Ducking", kAction},
                 {"IsPushdown", kAction, 80},
                 {"IsDieBackwards", kAction, 80},
                 {"IsTobibako", kAction, 70},
                 {"IsHit", kAction},
                 {"IsAttack", kFighting, 70}});
}

TEST_F(ClipSheets, Blows) {
  Cast(controllers::kMan, Role::kPolice);
  // The empty name and the zero only fill the places before the item. The camera angle differs by
  // row, as the wider swings are seen more from the front.
  Film("blows", {{"IsKick", kFighting, 75},
                 {"IsOneHandAtk_0", kFighting, 75, "", 0, "WEAPON_KitchenKnife"},
                 {"IsOneHandAtk_1", kFighting, 75, "", 0, "WEAPON_Frypan"},
                 {"IsOneHandAtk_2", kFighting, 45, "", 0, "WEAPON_Katana"},
                 {"IsTowHandAtk_0", kFighting, 75, "", 0, "WEAPON_Hammer"},
                 {"IsTowHandAtk_1", kFighting, 45, "", 0, "WEAPON_Bat"},
                 {"IsTowHandAtk_3", kFighting, 60, "", 0, "WEAPON_IronPipe"},
                 {"IsShoot", kFighting, 70, "", 0, "WEAPON_M4"},
                 {"Shouldering", kFighting, 0, "", 0, "OBJECT_Shovel"}});
}

// Poses two figures on one another in three ways: held in front, carried over the shoulder, and
// hand in hand. Each goes round the same five angles, which makes three rows of five on the sheet.
TEST_F(ClipSheets, Together) {
  Cast(controllers::kMan, Role::kPolice);
  Object& carrier = animator->Owner();
  const Ref<Animator> other = Figure(controllers::kWoman, Role::kCivilian);
  const auto goRound = [&] {
    for (const float yaw : {0, 50, 90, 180, 290}) Frame(yaw);
  };

  // Hung on the spine rather than on the carrier himself, so that the second figure follows the
  // bend of his back. The position and angles are relative to that bone.
  other->Owner().SetParent(animator->BoneObject(Bone::Spine));
  other->Owner().SetLocalPose(measures::kDakkoPosition, Euler(measures::kDakkoEuler));
  animator->Play("IsDakko", 7);
  other->Play("IsDakko", 1);
  goRound();
  other->Owner().SetLocalPose(measures::kCarryPosition, Euler(measures::kCarryEuler));
  animator->Play("IsCarry", 7);
  other->Play("RagdollCarry");
  goRound();
  // Lying over the shoulder rather than hanging beside it.
  const Vec3 hips = carrier.PointToLocal(other->BoneObject(Bone::Hips)->Position());
  // Both points are taken into the carrier's own space, where x runs across him, y up and z ahead,
  // so the checks hold however he is placed.
  const Vec3 shoulder = carrier.PointToLocal(animator->BoneObject(Bone::RightUpperArm)->Position());
  EXPECT_NEAR(hips.x, shoulder.x, 0.05f);
  EXPECT_GT(hips.y, shoulder.y + 0.1f);
  // A head at negative z hangs down behind his back. Hips over the shoulder alone would also fit
  // somebody lying the other way round.
  EXPECT_LT(carrier.PointToLocal(other->BoneObject(Bone::Head)->Position()).z, -0.15f);

  animator->Play("None", 7);
  other->Play("Idle");
  // Moved from the spine to the carrier's root before standing beside him, or the offset would
  // still be measured from a bone that the pose moves.
  other->Owner().SetParent(carrier);
  other->Owner().SetLocalPose(kRight * 0.5f, {});
  HandHolding& hands = *Assets::Instantiate(controllers::kHandsTarget).Result()->Get<HandHolding>();
  hands.rightHandChar = carrier.Add<FullBodyIk>();
  hands.leftHandChar = other->Owner().Add<FullBodyIk>();
  // She stands on his right, so his right hand meets her left. Both bodies and their hands are set
  // before HandHolding is enabled.
  hands.rightHandChar->rightHand = hands.leftHandChar->leftHand = {nullptr, 1, 1, 1};
  hands.SetEnabled(true);
  goRound();
  // The fingers, not the wrists, must come within 6 cm, so arms that merely reach towards each
  // other do not pass.
  EXPECT_LT(Distance(animator->BoneObject(Bone::RightFingers)->Position(),
                     other->BoneObject(Bone::LeftFingers)->Position()),
            0.06f);
  studio.SaveSheet("together", 5);
}

// Takes five single pictures rather than a film, one for each call of Frame, which fill one row of
// the sheet.
TEST_F(ClipSheets, Riders) {
  Cast(controllers::kMan, Role::kPolice);
  animator->Play("Cycle");
  Frame(80);
  animator->Owner().SetPosition(kUp * 0.8f);
  animator->Play("IsHorseRide", kAction);
  Frame(40);
  animator->Owner().SetPosition({});
  // The biker's clips come from another controller, so from here on the states of the man's
  // controller are no longer there to play.
  animator->SetController(Assets::Load<AnimatorController>("RiderAnim/Biker"));
  Frame(20);
  animator->SetLayerWeight(3, 0);
  Frame(80);
  animator->SetFloat("lean", 1);
  Frame(0);
  // The figure is back at x 0, so a head more than 15 cm to that side comes from the lean and not
  // from where he stands.
  EXPECT_GT(animator->BoneObject(Bone::Head)->Position().x, 0.15f);
  studio.SaveSheet("riders", 5);
}

TEST_F(ClipSheets, Enemies) {
  Cast(controllers::kEnemy, Role::kPolice);
  Film("enemies", {{"Draw"},
                   {"Pistol Run", 0, 60, "Pace", 3},
                   {"Shoot"},
                   {"Cover"},
                   {"Attack"},
                   {"Death", 0, 80}});
}

/// Standing or walking, a yakuza keeps his pipe up on his shoulder, not out low ahead of him.
TEST_F(ClipSheets, AThugShouldersHisPipeAsHeStandsAndWalks) {
  Cast(controllers::kThug, Role::kYakuza);
  for (const char* state : {"Idle", "Move"}) {
    for (const float progress : {0.0f, 0.25f, 0.5f, 0.75f}) {
      Show(state, 0, progress);
      // The hand stands in for the pipe, whose own height is not measured. The four moments are a
      // quarter of the clip apart, so a walk is checked through its whole swing.
      EXPECT_GT(animator->BoneObject(Bone::RightHand)->Position().y, 1.2f) << state << progress;
    }
  }
}

TEST_F(ClipSheets, Poses) {
  Cast(controllers::kWoman);
  // Each count is one more than the last number, as FemaleStand runs from 0 to 25. Too large a
  // count stops the test at the missing state, while one too small passes and leaves poses
  // undrawn.
  const std::pair<std::string, int> families[] = {
      {"FemaleStand", 26}, {"FemaleSit", 16}, {"Male", 28}, {"Neta", 26}, {"EverydayLife", 24}};
  for (const auto& [family, count] : families) {
    for (int number = 0; number < count; ++number) {
      const std::string state = family + std::to_string(number);
      ASSERT_TRUE(animator->HasState(state, 12)) << state;
      // One moment is enough for a pose that is held. The dances below move, so they go through
      // Film.
      Show(state, 12, 0);
      Frame(28);
    }
    studio.SaveSheet(family, 7);
  }
  Film("Dance", {{"Dance0", 12, 10},
                 {"Dance1", 12, 10},
                 {"Dance2", 12, 10},
                 {"Dance3", 12, 10},
                 {"Dance4", 12, 10},
                 {"Dance5", 12, 10}});
}

/// Hands that rest behind the back come round the hips when the pose changes, not through them.
TEST_F(ClipSheets, PoseFadesTakeTheHandsRoundTheHips) {
  Cast(controllers::kWoman);
  // Figure sets the speed to 0 for stills, but a fade needs time to run. Show is not used in this
  // test, as it would switch the animator off.
  animator->speed = 1;
  animator->SetEnabled(true);
  // Nearer than this to the middle of the hips, across, a hand at their height is inside them.
  constexpr float kInside = 0.1f;  // metres
  const auto inside = [&](Bone fingers) {
    const Object& hips = *animator->BoneObject(Bone::Hips);
    // Measured in the hips' own frame, so a pose that turns or tilts them does not shift the space
    // being tested.
    const Vec3 at =
        Inverse(hips.Rotation()) * (animator->BoneObject(fingers)->Position() - hips.Position());
    // The space is an upright cylinder from 28 cm below the hips to 10 cm above. A hand 5 cm
    // across and 6 cm behind is about 7.8 cm from the middle, so inside; at 8 and 8 it is 11.3 cm
    // away and outside.
    return at.y > -0.28f && at.y < 0.1f && Length(Vec3(at.x, 0, at.z)) < kInside;
  };
  for (const char* from : {"FemaleStand3", "FemaleStand16"}) {
    for (const char* to : {"FemaleStand4", "FemaleStand0", "FemaleStand9", "EverydayLife3"}) {
      animator->Play(from, 12);
      // Lets the starting pose take hold before the hands are tested, since that result decides
      // which hand is excused during the fade.
      studio.Frames(2);
      // A hand that the pose holds in front of the hips is free to stay there.
      const bool leftFree = inside(Bone::LeftFingers), rightFree = inside(Bone::RightFingers);
      animator->CrossFade(to, 0.3f, 12);
      for (int step = 0; step < 10; ++step) {
        EXPECT_TRUE(leftFree || !inside(Bone::LeftFingers)) << from << " to " << to << ", " << step;
        EXPECT_TRUE(rightFree || !inside(Bone::RightFingers))
            << from << " to " << to << ", " << step;
        const Vec3 hips(0, 0.9f, 0);
        // The camera changes between 40 degrees to one side of straight behind and 40 to the
        // other, so that both hands can be followed along a row.
        studio.Look(hips + Euler(-8, step % 2 ? 140 : 220, 0) * kForward * 2.6f, hips, 24);
        studio.AddToSheet(200, 220);
      }
    }
  }
  // Two starting poses times four targets make eight fades of ten steps, so each row of ten is one
  // fade.
  studio.SaveSheet("pose_fades", 10);
}

}  // namespace
