#include "tests/support/fighting.h"

#include "combat/melee/attack_handler.h"
#include "combat/props/object_manager.h"
#include "foundation/loading/player_load.h"
#include "foundation/records/item_data.h"
#include "foundation/records/setup_data.h"
#include "platform/kits/enemy_ai/tactics.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "player/items/item.h"
#include "player/items/pick_up_handler.h"
#include "tests/support/playtest.h"
#include "tests/support/studio.h"

void ArrangeFighting(int police, int policeCars) {
  SetupData& settings = SetupData::setupData;
  settings.attack = true;
  settings.police = police;
  settings.policeCar = policeCars;
}

void ArrangeWeapon(Playtest& game, const std::string& itemId) {
  game.ArrangeItem(itemId);
  InventoryData::inventoryData.weapon[0] = itemId;
  const Ref<PickUpHandler> hands = Player<PickUpHandler>();
  if (hands->slotNum == 0) game.Press("R1");
  game.Press("R1");
  game.WaitUntil([&] { return hands->itemC_R && hands->itemC_R->itemData->itemId == itemId; }, 1,
                 "the weapon in hand");
  game.Wait(0.5f);
}

void ArrangeWithout(std::string_view tag) {
  for (const Ref<Object>& object : Object::FindAllWithTag(tag)) Destroy(object);
}

void Strike(Playtest& game) {
  const Ref<AttackHandler> window = Player<AttackHandler>();
  game.Hold("X");
  game.WaitUntil([&] { return window->isAttack; }, 2, "the attack window");
  game.WaitUntil([&] { return !window->isAttack; }, 2, "the end of the blow");
  game.Release("X");
  game.Wait(0.5f);
}

void FlickAim(Playtest& game, Vec3 point) {
  constexpr float kPixelsPerDegree = 3;
  const Object& eye = Camera::Main()->Owner();
  const Vec3 wanted = EulerAnglesOf(LookRotation(point - eye.Position()));
  const Vec2 off(DeltaAngle(eye.EulerAngles().y, wanted.y),
                 -DeltaAngle(eye.EulerAngles().x, wanted.x));
  const Vec2 start = Screen::Size() * Vec2(0.45f, 0.55f);
  game.Drag(start, start + off * kPixelsPerDegree, Playtest::kFrame);
  game.Frames(2);
}

Ref<Object> NearestFoe(Playtest& game, std::initializer_list<std::string_view> tags) {
  std::vector<Ref<Object>> foes;
  for (const std::string_view tag : tags) {
    std::ranges::copy(Object::FindAllWithTag(tag), std::back_inserter(foes));
  }
  // A wreck keeps its tag while it burns.
  std::erase_if(foes, [](const Ref<Object>& foe) {
    return foe->Get<ObjectManager>() && foe->Get<ObjectManager>()->hp <= 0;
  });
  const Vec3 here = game.PlayerObject().Position();
  const auto nearest = std::ranges::min_element(foes, {}, [&](const Ref<Object>& foe) {
    return Distance(foe->Position(), here) + (HasClearSight(here, *foe) ? 0 : 15);
  });
  return nearest == foes.end() ? nullptr : *nearest;
}

void Advance(Playtest& game, Vec3 goal) {
  game.SteerTowards(goal);
  game.Wait(0.2f);
  game.Stick({});
}

void Engage(Playtest& game, const Object& foe) {
  if (!CanSee(game.PlayerObject(), foe, 9, 180)) return Advance(game, foe.Position());
  // Backing away keeps the pipes out of reach.
  if (Distance(foe.Position(), game.PlayerObject().Position()) < 4) game.Stick({0, -1});
  game.Hold("X");
  for (int flick = 0; flick < 3; ++flick) FlickAim(game, AimPointOf(foe));
  game.Release("X");
  game.Stick({});
}

bool EffectShows(std::string_view key) {
  return std::ranges::any_of(
      Object::Find("EffectContainer")->Children(),
      [&](const Object* effect) { return effect->Name() == key && effect->Active(); });
}

void ShotFrom(std::string_view name, Vec3 from, Vec3 at) {
  SaveShot(PictureFrom(from, at, Screen::Size(), 45), name);
}
