/*
 * Fills the town at scene start, one civilian or guard a frame, which spreads the cost of copying.
 * Civilians are remembered in a list so that they can be shown and hidden together later; guards
 * get their spawn point as first waypoint and are left to their EnemyAI.
 */
#include "npc/spawners/town_spawners.h"

#include "foundation/records/setup_data.h"
#include "foundation/util/collections.h"
#include "platform/kits/enemy_ai/enemy_ai.h"

namespace {

void Post(const Object& original, Vec3 post) {
  Object& guard = original.Copy(post, {});
  // The template must already have a waypoint, because at(0) replaces one and throws if there is
  // none.
  guard.Get<EnemyAI>()->waypoints.at(0) = post;
  guard.SetActive(true);
}

}  // namespace

Routine CivilianManger::Spawn() {
  for (size_t i = 0; i < spawnPoints.size(); ++i) {
    Object& civilian = ListExtension::GetAtRandom(civilians)->Copy(spawnPoints[i]->Position(), {});
    // Civilians are made even when the setting is off, merely inactive, so that EnableCivilian has
    // somebody to show.
    civilian.SetActive(SetupData::setupData.civilian);
    civilianList.push_back(civilian);
    co_await NextFrame();
  }
}

void CivilianManger::ShowAll(bool shown) {
  for (const Ref<Object>& civilian : civilianList) {
    // A civilian may have been destroyed since it was listed.
    if (civilian) civilian->SetActive(shown);
  }
}

Routine YakuzaManager::Spawn() {
  Post(*yakuzaBoss, bossSpawnPoints);
  for (size_t i = 0; i < spawnPoints.size(); ++i) {
    // With two men in `otherYakuza`, the posts go to `yakuza`, the first, the second, then
    // `yakuza` again. Adding 1 also keeps the divisor above zero when the list is empty.
    const size_t turn = i % (otherYakuza.size() + 1);
    Post(turn == 0 ? *yakuza : *otherYakuza[turn - 1], spawnPoints[i]);
    co_await NextFrame();
  }
}
