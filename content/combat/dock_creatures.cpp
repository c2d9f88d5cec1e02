/*
 * Builds two animated creatures for the docks out of primitive shapes and drops them into the
 * scene. Both are trees of named child objects with one mesh per limb, and the clips turn those
 * children by name, so the names given to AddLimb and to Clip::Turn must agree. A switch named
 * "InAttack" moves the flower from swaying to biting. The goose's gait follows its pace, while a
 * zone around its nest decides whom it chases.
 */
#include "content/combat/dock_creatures.h"

#include "combat/melee/attack_handler.h"
#include "combat/melee/melee_weapon.h"
#include "combat/props/hostile_props.h"
#include "content/combat/player_zone.h"
#include "content/modelling/primitives.h"
#include "content/palette.h"
#include "content/scenes/scenes.h"
#include "content/town/town_plan.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace {

using namespace palette;
using namespace shape;

// The shape is modelled around its own joint and `at` places that joint in the parent's space, so
// a clip that turns the limb swings it about the joint.
Object& AddLimb(Object& parent, std::string name, Vec3 at, const Shape& shape) {
  Object& limb = parent.AddChild(std::move(name), at);
  limb.Add<MeshRenderer>(shape.ToMesh(), Material::Make(Shader::kScenery)).drawDistance = 40;
  return limb;
}

// A sine around `middle`, captured by value so that the channel outlives this call. With reach 14
// and period 2.4 it stands at +14 after 0.6 s and at -14 after 1.8 s. It loops without a jump if
// the clip's length is a whole number of periods.
Channel Swinging(Vec3 middle, Vec3 reach, float period) {
  return [=](float time) { return middle + reach * std::sin(2 * kPi * time / period); };
}

Shape Tub() {
  const Shape leaf = shape::Sphere(0.3f, kLeaf, 7).Scaled({0.55f, 0.1f, 1.2f}).At({0, 0, 0.38f});
  return Lathe({{0, 0}, {0.34f, 0}, {0.46f, 0.42f}, {0.52f, 0.42f}, {0.52f, 0.52f}, {0, 0.52f}},
               kBrick)
             .DarkenedBelow() +
         Cylinder(0.44f, 0.53f, kSoil, 12).Scaled({1, 0.1f, 1}).At({0, 0.48f, 0}) +
         leaf.Turned(Vec3(-28, 0, 0)).At({0, 0.55f, 0}).Around(5);
}

/// Half a head, hinged at the origin, with its teeth pointing down.
Shape Jaw() {
  // From -90 to 90 in steps of 30 makes seven teeth, round the front half of the rim.
  Shape teeth;
  for (float yaw = -90; yaw <= 90; yaw += 30) {
    teeth += Cone(0.045f, 0, 0.09f, kWhite, 4).Turned(Vec3(180, 0, 0)).At({0, 0, 0.27f}).Yawed(yaw);
  }
  // The joined parts move forward by 0.28, nearly the dome's radius of 0.32. That leaves the
  // origin close to the back rim, so a turn about x opens the mouth at the front.
  return (Dome(0.32f, kRed, 12).Scaled({1, 0.75f, 1}) + teeth + Cylinder(0.31f, 0.004f, kWine, 12) +
          Torus(0.315f, 0.025f, kSakura, 12, 4))
      .At({0, 0, 0.28f});
}

Shape Scowl() {
  const Shape eye = shape::Sphere(0.075f, kWhite, 8) +
                    shape::Sphere(0.035f, kInk, 6).At({0, 0, 0.055f}) +
                    Box({0.19f, 0.04f, 0.06f}, kInk).Turned(Vec3(0, 0, 24)).At({0, 0.06f, 0.04f});
  return eye.At({0.12f, 0.2f, 0.44f}).MirroredX();
}

std::shared_ptr<AnimatorController> FlowerController() {
  constexpr float kSway = 2.4f;
  auto sway = std::make_shared<Clip>(kSway, Clip::Repeat::kLoop);
  // The jaw swings with half the period, twice per sway, and so still meets its own start when the
  // clip loops.
  sway->Turn("Stem", Swinging({-4, 0, 0}, {0, 0, 6}, kSway))
      .Turn("Bloom", Swinging({8, 0, 0}, {0, 14, 0}, kSway))
      .Turn("UpperJaw", Swinging({-20, 0, 0}, {6, 0, 0}, kSway / 2));
  // Draws back until 0.45 s, strikes within the next 0.17 s and returns by 1.1 s. The first and
  // last keys are equal, so repeated bites join up.
  const auto lunge = [](float rest, float back, float out) {
    return EasedKeys(
        {{0, {rest, 0, 0}}, {0.45f, {back, 0, 0}}, {0.62f, {out, 0, 0}}, {1.1f, {rest, 0, 0}}});
  };
  auto bite = std::make_shared<Clip>(1.1f, Clip::Repeat::kLoop);
  // Bloom hangs from Stem, so their pitches add up: 58 - 52 leaves the head only 6 degrees off
  // level at full stretch, though the stem lies far forward. The jaw is widest (-65) while drawing
  // back and shut (0) at the strike.
  bite->Turn("Stem", lunge(-4, -28, 58)).Turn("Bloom", lunge(8, 20, -52));
  bite->Turn("UpperJaw", lunge(-20, -65, 0));

  AnimatorLayer layer;
  layer.Add("Idle", sway).To("Bite", 0.1f, {Condition::On("InAttack")});
  layer.Add("Bite", bite).To("Idle", 0.3f, {Condition::Off("InAttack")}).needsBones = true;
  return std::make_shared<AnimatorController>(AnimatorController{{layer}});
}

void AddAngryFlower() {
  Object& flower = AddLimb(Object::Create("FlowerTub"), "AngryFlower", {}, Tub());
  // The pose goes to the parent, the tub's holder, which also carries the solid capsule. The
  // flower below it keeps the trigger, the animator and the attack handler.
  flower.Parent()->SetPose(plan::kAngryFlower.position, plan::kAngryFlower.Rotation());
  flower.Parent()->Add<CapsuleCollider>(0.45f, 1.2f, Vec3(0, 0.4f, 0));
  flower.SetLayer(Layer::IgnoreRaycast);
  // The mask lists what to ignore, so taking two layers out of it leaves NPC and HitBox as the
  // ones this trigger meets.
  flower.Add<SphereCollider>(1.3f, kUp).SetTrigger(true).excludeLayers =
      LayerMask::All().Without({Layer::NPC, Layer::HitBox});

  const Shape stalk =
      Tube(Curve({{0, 0, 0}, {0, 0.4f, -0.1f}, {0, 0.8f, -0.12f}, {0, 1.1f, 0}}), 0.06f, kGreen);
  const Shape petal =
      shape::Sphere(0.2f, kYellow, 7).Scaled({0.8f, 1.2f, 0.18f}).At({0, 0.42f, 0.08f});
  Object& stem = AddLimb(flower, "Stem", {0, 0.5f, 0}, stalk);
  // The lower jaw is the same half head upside down and belongs to the bloom's mesh. The upper one
  // is a limb of its own at the same hinge, because the clips must turn it.
  Object& bloom = AddLimb(stem, "Bloom", {0, 1.1f, 0},
                          petal.Around(9, kForward) + Jaw().Turned(Vec3(0, 0, 180)));
  AddLimb(bloom, "UpperJaw", {}, Jaw() + Scowl());

  bloom.SetTag("MeleeWeapon");
  bloom.SetLayer(Layer::Weapon);
  // A small ball in front of the hinge, between the jaws. It rides on the bloom, so it reaches out
  // as far as the lunge carries it.
  bloom.Add<SphereCollider>(0.32f, Vec3(0, 0, 0.3f)).SetTrigger(true).excludeLayers =
      LayerMask::All().Without(Layer::NPC);
  auto& teeth = bloom.Add<MeleeWeapon>();
  teeth.damage = 10;
  teeth.power = 2;
  teeth.attackHandler = flower.Add<AttackHandler>();
  flower.Add<Animator>().SetController(FlowerController());
  flower.Add<AngryFlower>();
}

Shape GooseBody() {
  const Shape wing = shape::Sphere(0.2f, kConcrete, 7).Scaled({0.3f, 0.6f, 1.1f});
  // Rings from tail to head, a centre and a pair of radii for each: the body is widest (0.17) at z
  // 0.05, then narrows to the neck's 0.045.
  return Loft(Curve({{{0, 0.2f, -0.36f}, {0.02f, 0.01f}},
                     {{0, 0.1f, -0.18f}, {0.13f, 0.11f}},
                     {{0, 0.08f, 0.05f}, {0.17f, 0.16f}},
                     {{0, 0.18f, 0.2f}, {0.08f, 0.08f}},
                     {{0, 0.36f, 0.21f}, {0.045f, 0.045f}},
                     {{0, 0.5f, 0.22f}, {0.045f, 0.045f}}},
                    2),
              kWhite) +
         shape::Sphere(0.07f, kWhite, 8).At({0, 0.52f, 0.24f}) +
         Cone(0.04f, 0.012f, 0.11f, kOrange, 6).Turned(Vec3(95, 0, 0)).At({0, 0.51f, 0.29f}) +
         shape::Sphere(0.014f, kInk, 5).At({0.052f, 0.545f, 0.275f}).MirroredX() +
         wing.At({0.14f, 0.12f, -0.05f}).MirroredX();
}

std::shared_ptr<AnimatorController> GooseController() {
  // One recipe for both gaits. A stride of 0 leaves the legs still and rolls the body by 2
  // degrees; 45 swings the legs 45 degrees in opposition, leans the body by 11.25 and rolls it by
  // 13.25.
  const auto gait = [](float period, float stride) {
    auto clip = std::make_shared<Clip>(period, Clip::Repeat::kLoop);
    clip->Turn("Body", Swinging({stride / 4, 0, 0}, {0, 0, 2 + stride / 4}, period))
        .Turn("LeftLeg", Swinging({}, {stride, 0, 0}, period))
        .Turn("RightLeg", Swinging({}, {-stride, 0, 0}, period));
    return clip;
  };
  AnimatorLayer layer;
  // Starting above 0.2 and stopping below 0.1 keeps a pace in between from flickering from one
  // state to the other.
  layer.Add("Stand", gait(2.5f, 0)).To("Waddle", 0.1f, {Condition::Above(Animator::kPace, 0.2f)});
  layer.Add("Waddle", gait(0.3f, 45)).To("Stand", 0.2f, {Condition::Below(Animator::kPace, 0.1f)});
  return std::make_shared<AnimatorController>(AnimatorController{{layer}});
}

/// It follows the player about its own corner of the docks, and goes home when they leave.
void AddGoose() {
  constexpr Vec3 kNest{28, 0, -69};
  Object& goose = Object::Create("Goose");
  goose.SetPosition(kNest);
  goose.SetLayer(Layer::IgnoreRaycast);
  AddLimb(goose, "Body", {0, 0.24f, 0}, GooseBody());
  // Modelled downwards from the hip: the foot lies at -0.21 and the hips at 0.21, so the feet
  // touch the ground.
  const Shape leg =
      Rod({}, {0, -0.2f, 0}, 0.014f, kOrange) +
      ExtrudeUp({{0, -0.02f}, {0.06f, 0.1f}, {-0.06f, 0.1f}}, 0.015f, kOrange).At({0, -0.21f, 0});
  AddLimb(goose, "LeftLeg", {-0.07f, 0.21f, 0}, leg);
  AddLimb(goose, "RightLeg", {0.07f, 0.21f, 0}, leg);
  goose.Add<Animator>().SetController(GooseController());
  goose.Add<BlobShadow>(Vec2(0.5f, 0.7f));
  // With all layers excluded, the goose can neither block nor push anybody.
  goose.Add<CapsuleCollider>(0.2f, 0.7f, Vec3(0, 0.35f, 0)).excludeLayers = LayerMask::All();
  goose.Add<NavAgent>().speed = 2;

  PlayerZone& yard = PlayerZone::Create("GooseYard", {27, 0, -73}, {16, 4, 15});
  yard.onEnter.Bind(goose, [](Object& chaser, Object& visitor) {
    // Clears a follower left from an earlier entry before adding one for this visitor, so that
    // they do not pile up.
    Destroy(chaser.Get<EnemyFollowPlayer>());
    chaser.Add<EnemyFollowPlayer>().target = visitor;
  });
  yard.onExit.Bind(goose, [kNest](Object& chaser) {
    // The follower goes first, or it could send the agent after the visitor again once the way
    // home is set.
    Destroy(chaser.Get<EnemyFollowPlayer>());
    chaser.Get<NavAgent>()->SetDestination(kNest);
  });
}

}  // namespace

void AddDockCreatures() {
  AddAngryFlower();
  AddGoose();
}
