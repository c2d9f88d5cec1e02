/*
 * Registers builders and icons for the things a character can pick up, and fits the objects out
 * when those builders run. RegisterItems goes through the model tables and files each entry with
 * Assets. The builders for arms, food, bags and the ball all pass through FitAsItem, which adds
 * mesh, collider, body and a default grip, and they then replace that grip or add parts to the
 * Item it returns. Item rows come from the built-in table, apart from the beam gun's and those
 * written out here for shovel, plank, ball and bags. RegisterItem also fills shapesById, which
 * ItemShape reads, so registration has to come first.
 */
#include "content/items/items.h"

#include <map>

#include "combat/melee/melee_weapon.h"
#include "combat/props/object_manager.h"
#include "content/clips/measures.h"
#include "content/combat/guns.h"
#include "content/combat/hideout.h"
#include "content/items/item_shapes.h"
#include "content/items/shape_icon.h"
#include "content/palette.h"
#include "foundation/records/item_data.h"
#include "platform/assets/assets.h"
#include "platform/kits/animal/attack_trigger.h"
#include "platform/kits/destructible/destructible.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/ui/graphic.h"
#include "player/items/item.h"
#include "player/items/item_effect.h"
#include "player/items/serving.h"

namespace {

using Category = ItemData::ItemCategory;
using Type = ItemData::ItemType;
using Hand = ItemData::HandType;
using Motion = ItemData::MotionType;

/// Turns a shape's up into the direction of the thumb.
constexpr Vec3 kIntoHand{90, 0, 0};
constexpr float kItemDrawDistance = 25;

struct MeleeModel {
  const char* itemId;
  Shape (*shape)();
  float damage;
  float power;
  float critical;  // per cent
};

constexpr MeleeModel kMeleeModels[] = {
    {"Katana", arms::Katana, 60, 4, 15},
    {"KitchenKnife", arms::KitchenKnife, 25, 2, 20},
    {"CutterKnife", arms::CutterKnife, 15, 2, 30},
    {"Frypan", arms::Frypan, 25, 6, 10},
    {"Hammer", arms::Hammer, 70, 9, 5},
    {"IronPipe", arms::IronPipe, 35, 6, 8},
    {"Bat", arms::Bat, 30, 8, 10},
    {"BatNails", arms::BatNails, 45, 8, 12},
    {"MeatCleaver", arms::MeatCleaver, 40, 3, 15},
};
// Kept out of kMeleeModels because these two bring rows of their own and are registered without an
// icon or an entry in shapesById.
constexpr MeleeModel kPlank{"Plank", arms::Plank, 18, 5, 5};
constexpr MeleeModel kShovel{"Shovel", arms::Shovel, 20, 5, 5};

struct PlainModel {
  const char* itemId;
  Shape (*shape)();
};

constexpr PlainModel kGunModels[] = {
    {"M4", arms::Rifle},
    {"ShotGun", arms::ShotGun},
    {"RocketLauncher", arms::RocketLauncher},
    {"BeamGun", arms::BeamGun},
};

constexpr PlainModel kGoodsModels[] = {
    {"BulletproofVest", goods::Vest},
    {"RifleBullet", goods::RifleAmmo},
    {"ShotGunBullet", goods::ShotGunAmmo},
    {"RocketLauncherBullet", goods::RocketAmmo},
};

// Filled by RegisterItem alone, so the shovel, plank, ball and bags are not in it.
std::map<std::string, Shape (*)()> shapesById;

ItemData BeamGunRow() {
  return {"BeamGun",      "ビームガン",     0, Category::WEAPON, Type::GUN,
          Hand::TWO_HAND, Motion::RIFLE_ATK};
}

// An id that the built-in table lacks gets the beam gun's row, and with it the beam gun's asset
// key. A new model therefore needs its built-in row before it is registered.
ItemData RowOf(std::string_view itemId) {
  const auto row = std::ranges::find(ItemData::BuiltIn(), itemId, &ItemData::itemId);
  return row == ItemData::BuiltIn().end() ? BeamGunRow() : *row;
}

// Fills each slot of the grip arrays with the same pose. The left hand gets the position mirrored
// in X but the same angles.
void SetGrip(Item& item, Vec3 position, Vec3 euler) {
  item.pos.fill(position);
  item.rot.fill(euler);
  item.posL.fill(position * Vec3(-1, 1, 1));
  item.rotL.fill(euler);
}

/// Level on the upturned palm, its middle over the palm's, with its long side across the hand and
/// the side that faces a diner at table towards the wrist.
void RestOnPalm(Item& item, const Shape& shape) {
  constexpr Vec3 kPalmUp{90, 0, 90};
  constexpr Vec3 kOnThePalm{-0.028f, -0.07f, 0};
  const Bounds bounds = shape.MeasureBounds();
  const Vec3 foot(bounds.Center().x, bounds.min.y, bounds.Center().z);
  item.dish = true;
  // The foot is the middle of the shape's underside. Taking its turned position away from the palm
  // point makes the two coincide, wherever the shape's own origin lies.
  SetGrip(item, kOnThePalm - Euler(kPalmUp) * foot, kPalmUp);
}

/// A weapon is made in the hand, so its collider starts as the switched-off reach of its blow.
Item& FitAsArm(Object& object, const Shape& shape, const ItemData& row) {
  Item& item = FitAsItem(object, shape, row.Clone());
  // Arms are modelled with their origin in the hand, so the origin goes straight to the fist. This
  // replaces the grip by which FitAsItem centres a shape on its bounds.
  SetGrip(item, measures::kFist, kIntoHand);
  // Makeshift clubs are in the OBJECT category and keep a solid, enabled collider.
  if (row.itemCategory == Category::WEAPON) item.col->SetTrigger(true).SetEnabled(false);
  return item;
}

void BuildMeleeWeapon(Object& object, const MeleeModel& model, const ItemData& row) {
  Item& item = FitAsArm(object, model.shape(), row);
  if (row.itemCategory == Category::WEAPON) {
    // Thicker and longer than the blade, so that a blow that looks like a hit is one.
    BoxCollider& reach = *object.Get<BoxCollider>();
    // Each side is only ever enlarged: a box of 0.05 by 0.9 by 0.02 becomes 0.3 by 0.9 by 0.3. The
    // centre stays where the shape's bounds put it.
    reach.SetSize(glm::max(reach.Size(), Vec3(0.3f, 0.5f, 0.3f)));
  }
  auto& weapon = object.Add<MeleeWeapon>();
  weapon.baseDamage = weapon.damage = model.damage;
  weapon.power = model.power;
  weapon.critical = model.critical;
  item.meleeWeapon = weapon;
  item.attackTrigger = object.Add<AttackTrigger>();
  // The trigger holds its own copy of the damage, so it has to be set along with the weapon's. It
  // starts switched off, like a weapon's collider.
  item.attackTrigger->damage = model.damage;
  item.attackTrigger->SetEnabled(false);
}

/// A makeshift club, which splinters after some thirty blows.
void BuildPlank(Object& object) {
  BuildMeleeWeapon(object, kPlank,
                   {"Plank", "角材", 0, Category::OBJECT, Type::MELEE_WEAPON, Hand::TWO_HAND,
                    Motion::TOWHAND_ATK_0});
  auto& wear = object.Add<Destructible>();
  // The splinters are looked up when a plank is built, not when it is registered, so their
  // template must exist by then.
  wear.remains = {Assets::Template(kSplintersKey)};
  object.Add<ObjectManager>().destructible = wear;
}

void BuildGun(Object& object, const PlainModel& model) {
  const Shape shape = model.shape();
  Item& item = FitAsArm(object, shape, RowOf(model.itemId));
  item.useIK = true;
  // The wrist of the left hand, below and beside the barrel.
  Object& foregrip = object.AddChild("Foregrip", {-0.045f, 0, measures::kForegrip - 0.05f});
  // One entry for each grip slot, all pointing at the same foregrip, so the list has to match the
  // length of pos.
  item.IK_HandL.assign(item.pos.size(), foregrip);
  // A gun points along +Z from the hand, so the far end of its bounds is the mouth of the barrel.
  FitAsGun(item, model.itemId, object.AddChild("Muzzle", {0, 0.09f, shape.MeasureBounds().max.z}));
}

/// A boost outlasts the item that gave it, on an object of its own.
void RegisterBoost(const std::string& itemId, void (ItemEffect::*begin)(),
                   void (ItemEffect::*end)()) {
  // BuildFood finds the boost by this same key, so the prefix and the id must agree in both
  // places. A null end leaves disableAction unbound.
  Assets::RegisterObject("Boost/" + itemId, [=](Object& object) {
    auto& effect = object.Add<ItemEffect>();
    effect.action.Bind(effect, begin);
    if (end) effect.disableAction.Bind(effect, end);
  });
}

void BuildFood(Object& object, const FoodModel& model, Vec3 offset) {
  const Shape shape = model.shape().At(offset);
  Item& item = FitAsItem(object, shape, RowOf(model.itemId).Clone());
  if (model.dish) {
    RestOnPalm(item, shape);
  } else {
    // However tall it is, its top comes to the mouth.
    constexpr float kAboveTheFist = 0.055f;
    // Half the height is taken off because FitAsItem has centred the food on the fist. A height of
    // 0.1 gives a rise of 0.005 and a top at 0.055. From 0.15 upwards the rise stays at -0.02, so
    // taller food sticks out further instead of sliding down through the hand.
    const float rise = std::max(kAboveTheFist - shape.MeasureBounds().Size().y / 2, -0.02f);
    SetGrip(item, item.pos.front() + kForward * rise, kIntoHand);
  }
  auto& effect = object.Add<ItemEffect>();
  effect.recovery = model.recovery;
  // Food with a registered boost runs ObjectAction, and the rest falls back to Recovery. The
  // lookup happens while the food is being built, so the boosts may be registered after the food.
  effect.actionInstant = Assets::Template(std::string("Boost/") + model.itemId);
  effect.action.Bind(effect,
                     effect.actionInstant ? &ItemEffect::ObjectAction : &ItemEffect::Recovery);
}

void BuildBag(Object& object, int number) {
  using namespace palette;
  constexpr Color kColors[kSchoolBagCount] = {kNavy, kWood, kWine, kTeal, kPink, kSlate};
  // Bag 3, for example, is odd: it is teal, hangs on the right shoulder at z = -0.135 and tilts by
  // +3 degrees. The number also indexes kColors, so it must stay below kSchoolBagCount.
  const bool left = number % 2 == 0;
  const ItemData row("SchoolBag", "かばん", 0, Category::OBJECT, Type::OPTION,
                     left ? Hand::SHOULDER_L : Hand::SHOULDER_R, Motion::DEFAULT);
  Item& item = FitAsItem(object, goods::SchoolBag(kColors[number]), row.Clone());
  const float side = left ? -1 : 1;
  SetGrip(item, {0, -0.02f, left ? -0.145f : -0.135f}, {0, 0, side * 3});
}

void BuildBall(Object& object) {
  const ItemData row("Ball", "ボール", 0, Category::OBJECT, Type::OPTION, Hand::FOOT,
                     Motion::DEFAULT);
  // Handing over a collider skips the box and also its exclusion of the player's layer, so the
  // player can kick the ball.
  Item& item =
      FitAsItem(object, goods::Ball(), row.Clone(), object.Add<SphereCollider>(goods::kBallRadius));
  item.col->material = std::make_shared<PhysicsMaterial>(PhysicsMaterial{.bounciness = 0.6f});
  item.rg->drag = 0.5f;
}

void RegisterItem(const char* itemId, Shape (*shape)(), Quat iconView,
                  std::function<void(Object&)> build) {
  // The shape is stored as a function and built anew for each use. The icon's view turns only the
  // picture, not the object.
  shapesById[itemId] = shape;
  Assets::RegisterObject(RowOf(itemId).AssetKey(), std::move(build));
  Assets::Register<Sprite>(std::string("SPRITE_") + itemId,
                           [=] { return IconOf(shape().Turned(iconView)); });
}

void RegisterArms() {
  // The right-hand turn comes first. Yawing by 100 degrees brings a gun's +Z round to about (0.98,
  // 0, -0.17), nearly side-on, and the roll then tilts it within the picture.
  const Quat bladeView = Euler(0, 0, -45) * Euler(0, 100, 0);
  const Quat gunView = Euler(0, 0, 25) * Euler(0, 100, 0);
  for (const MeleeModel& model : kMeleeModels) {
    // The builder keeps a reference to the table row and runs later, so the table must have static
    // storage.
    RegisterItem(model.itemId, model.shape, bladeView, [&model](Object& object) {
      BuildMeleeWeapon(object, model, RowOf(model.itemId));
    });
  }
  for (const PlainModel& model : kGunModels) {
    RegisterItem(model.itemId, model.shape, gunView,
                 [&model](Object& object) { BuildGun(object, model); });
  }
  Assets::Register<Sprite>("SPRITE_Kobushi", [] { return IconOf(arms::Fist()); });
  Assets::Register<Sprite>("SPRITE_DoubleWeapon", [=] {
    // Lowering the knife by 0.13 before the turn puts a point of its length on the mirror plane,
    // and there the two knives cross.
    return IconOf(arms::KitchenKnife().At({0, -0.13f, 0}).Turned(bladeView).MirroredX());
  });
}

void RegisterGoods() {
  const Quat fromAbove = Euler(-28, 0, 0) * Euler(0, 20, 0);
  for (const FoodModel& model : SnackModels()) {
    RegisterItem(model.itemId, model.shape, fromAbove,
                 [&model](Object& object) { BuildFood(object, model, {}); });
  }
  for (const FoodModel& model : MealModels()) {
    // Both tilts are about X and add up to 42 degrees, so a meal is seen more from above than a
    // snack.
    RegisterItem(model.itemId, model.shape, Euler(-14, 0, 0) * fromAbove, [&model](Object& object) {
      BuildFood(object, model, kForward * (measures::kDish.z - kServingReach));
    });
  }
  for (const PlainModel& model : kGoodsModels) {
    RegisterItem(model.itemId, model.shape, fromAbove, [&model](Object& object) {
      FitAsItem(object, model.shape(), RowOf(model.itemId).Clone());
    });
  }
  RegisterBoost("ProteinGold", &ItemEffect::ProteinGold, &ItemEffect::ProteinGoldDisable);
  RegisterBoost("SpeedMonster", &ItemEffect::SpeedMonster, nullptr);
  RegisterBoost("StrongDouble", &ItemEffect::StrongDouble, &ItemEffect::StrongDoubleDisable);
}

}  // namespace

Item& FitAsItem(Object& object, const Shape& shape, std::shared_ptr<ItemData> row,
                Ref<Collider> collider) {
  const Bounds bounds = shape.MeasureBounds();
  object.Add<MeshRenderer>(shape.ToMesh(), Material::Make(Shader::kScenery)).drawDistance =
      kItemDrawDistance;
  auto& item = object.Add<Item>();
  item.itemData = std::move(row);
  if (!collider) {
    collider = object.Add<BoxCollider>(bounds.Size(), bounds.Center());
    // Whoever runs up to it would otherwise kick it out of their own reach.
    collider->excludeLayers = Layer::Player;
  }
  item.col = collider;
  item.rg = object.Add<RigidBody>();
  item.rg->angularDrag = 2;
  item.MarkAsLying();
  // Against the palm, which faces -X.
  const Vec3 palm = measures::kFist - Vec3(bounds.Size().x * 0.35f, 0, 0);
  // The centre is turned before it is subtracted, because the position applies after the rotation.
  // A centre at (0, 0.1, 0) turns to (0, 0, 0.1), and the item is set back by that much along Z.
  SetGrip(item, palm - Euler(kIntoHand) * bounds.Center(), kIntoHand);
  return item;
}

void RegisterItems() {
  RegisterArms();
  RegisterGoods();
  Assets::RegisterObject("OBJECT_Shovel", [](Object& object) {
    BuildMeleeWeapon(object, kShovel,
                     {"Shovel", "ショベル", 0, Category::OBJECT, Type::MELEE_WEAPON, Hand::TWO_HAND,
                      Motion::TOWHAND_ATK_2});
  });
  Assets::RegisterObject("OBJECT_Plank", BuildPlank);
  Assets::RegisterObject("OBJECT_Ball", BuildBall);
  for (int number = 0; number < kSchoolBagCount; ++number) {
    Assets::RegisterObject(SchoolBagKey(number), [=](Object& object) { BuildBag(object, number); });
  }
}

void AddBeamGunRow() {
  // The check keeps a second call, or a list that already has the row, from ending up with two.
  if (!ItemData::Find("BeamGun")) ItemData::itemDataList.push_back(BeamGunRow().Clone());
}

std::string SchoolBagKey(int number) { return fmt::format("OBJECT_SchoolBag{}", number); }

Shape ItemShape(const std::string& itemId) {
  // Ids without an entry, and calls made before RegisterItems, give an empty shape.
  const auto found = shapesById.find(itemId);
  return found == shapesById.end() ? Shape() : found->second();
}
