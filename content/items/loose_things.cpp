/*
 * Places the things that lie about the town at the start. Finds in buildings become entries in an
 * ItemManager table, which holds key, pose and collider box for each, while the shovel, ball and
 * bag are copied from their templates at once. Both ways depend on RegisterItems having run, for
 * the shapes as well as for the templates.
 */
#include "content/items/loose_things.h"

#include "content/items/items.h"
#include "content/town/town_plan.h"
#include "foundation/map/culling_manager.h"
#include "foundation/records/item_data.h"
#include "platform/assets/assets.h"
#include "platform/physics/rigid_body.h"
#include "player/items/item_manager.h"

namespace {

/// A thing and the point of a building's space that it lies on.
struct Find {
  const char* itemId;
  plan::Lot lot;
  plan::Spot spot;
};

constexpr Find kFinds[] = {
    {"KitchenKnife", plan::kPlayerHome, {{5.95f, 0.88f, 1.3f}, 90}},
    {"Frypan", plan::kPlayerHome, {{5.95f, 0.88f, 4.25f}, 270}},
    {"MeatCleaver", plan::kRamenBar, {{-2.65f, 0.93f, 6.9f}, 0}},
    {"CutterKnife", plan::kCollegeBuilding, {{-21.6f, 0.74f, 9.75f}, 30}},
    {"Bat", plan::kGym, {{-8, 0, 2.5f}, 40}},
    {"Katana", plan::kShrine, {{3.5f, 0.71f, -3}, 0}},
    {"M4", plan::kPoliceBox, {{2.7f, 0.88f, 5.5f}, 270}},
    {"BulletproofVest", plan::kPoliceBox, {{1.2f, 0.88f, 5.5f}, 0}},
    {"IronPipe", plan::kWarehouses[0], {{-3, 0, -1.5f}, 20}},
    {"Hammer", plan::kWarehouses[0], {{2, 0, 3}, 70}},
    {"BatNails", plan::kWarehouses[1], {{-2, 0, 2}, 130}},
    {"ShotGun", plan::kWarehouses[1], {{1, 0, 6}, 60}},
    {"RocketLauncher", plan::kWarehouses[2], {{2, 0, 9}, 100}},
};

void AddFind(ItemManager& table, const Find& find) {
  // The result is dereferenced at once, so each id in kFinds must have a row in the built-in
  // table.
  const ItemData& row = *std::ranges::find(ItemData::BuiltIn(), find.itemId, &ItemData::itemId);
  const Bounds bounds = ItemShape(find.itemId).MeasureBounds();
  const plan::Spot spot = find.lot.front.ToWorld(find.spot);
  // A weapon lies on its side.
  const bool weapon = row.itemCategory == ItemData::ItemCategory::WEAPON;
  // Thin things get at least 0.04 on each side of their collider.
  const Vec3 size = glm::max(bounds.Size(), Vec3(0.04f));
  // The five lists run in parallel, so each find must add exactly one entry to every one of them.
  table.itemNames.push_back(row.AssetKey());
  // The roll of 90 degrees turns a weapon's width upright, so it is raised by half of that. A
  // width of 0.1 puts it 0.07 above the spot, where other things get 0.02.
  table.pos.push_back(spot.position + kUp * (weapon ? size.x / 2 + 0.02f : 0.02f));
  table.rot.emplace_back(0, spot.yaw, weapon ? 90 : 0);
  table.colliderSize.push_back(size);
  table.colliderCenter.push_back(bounds.Center());
}

/// It moves only while somebody is in its part of the town.
Object& Leave(const std::string& key, const char* name, Vec3 position, Vec3 euler) {
  Object& thing = Assets::Template(key)->Copy();
  thing.SetName(name);
  thing.SetPose(position, Euler(euler));
  thing.Add<MapTriggerObject>();
  return thing;
}

}  // namespace

void AddLooseThings(Object& gameManager) {
  auto& table = gameManager.AddChild("Finds").Add<ItemManager>();
  table.missionsNeeded = 0;
  for (const Find& find : kFinds) AddFind(table, find);

  // It is stuck in the lawn until somebody pulls it out, and no one's coming frees it.
  Object& shovel =
      Leave("OBJECT_Shovel", "Shovel", plan::kShovel.position + kUp * 0.68f, {172, 90, 0});
  // Turned by 172 degrees, the shovel stands head down and 8 degrees off upright. As a kinematic
  // body it is not pulled over by gravity.
  shovel.Get<RigidBody>()->SetKinematic(true);
  shovel.Get<MapTriggerObject>()->ignore = true;
  // The ball's origin is its centre. With a radius of 0.11 it starts 0.09 clear of its spot and
  // drops.
  Leave("OBJECT_Ball", "Ball", plan::kBall.position + kUp * 0.2f, {});
  Leave(SchoolBagKey(3), "SchoolBag", plan::kPlayerHome.ToWorld({-1.7f, 0.3f, 0.6f}), {0, 90, 0});
}
