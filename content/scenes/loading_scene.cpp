/*
 * Builds the scene that loads the data and then the town. One GameManager object carries the NPC,
 * player and map loaders, which start disabled because something else enables them in turn. The
 * player loader holds the map loader, which names the game scene, while the loading screen is
 * given the NPC and map loaders.
 */
#include "avatar/look/shader_change.h"
#include "content/cast/cast.h"
#include "content/scenes/scenes.h"
#include "content/screens/loading_screen.h"
#include "foundation/loading/loading_chain.h"
#include "foundation/loading/scene_change.h"
#include "foundation/records/player_data.h"
#include "npc/population/npc_data_load.h"

namespace {

// Holds what differs between the new players; money, vitality and maximum stamina are the same for
// all and are set in AddFreshmen.
struct Freshman {
  const char* name;
  const char* nameEng;
  NpcData::Sex sex;
  float intelligence;
  float strength;
  float legStrength;
};

/// Who the player is in a new game, for each model.
constexpr Freshman kFreshmen[] = {
    {"青井 こまち", "Komachi Aoi", NpcData::Sex::FEMALE, 50, 10, 14},
    {"里見 なぎ", "Nagi Satomi", NpcData::Sex::FEMALE, 60, 10, 12},
    {"町田 太一", "Taichi Machida", NpcData::Sex::MALE, 45, 14, 12},
    {"中野 ゆい", "Yui Nakano", NpcData::Sex::FEMALE, 55, 10, 13},
    {"坂下 とおる", "Toru Sakashita", NpcData::Sex::MALE, 55, 12, 12},
    {"ブレヴァン", "Brevan", NpcData::Sex::FEMALE, 50, 12, 13},
};

void AddFreshmen(PlayerDataLoad& loader) {
  for (size_t model = 0; model < std::size(kFreshmen); ++model) {
    const Freshman& freshman = kFreshmen[model];
    // A child object per row carries its own PlayerManager, so the records stay apart.
    auto& holder = loader.Owner().AddChild(freshman.nameEng).Add<PlayerManager>();
    *holder.playerData = {.pid = PlayerData::id,
                          .name = freshman.name,
                          .nameEng = freshman.nameEng,
                          .sex = freshman.sex,
                          .money = 3000,
                          .vitality = 40,
                          .intelligence = freshman.intelligence,
                          .strength = freshman.strength,
                          .legStrength = freshman.legStrength,
                          .maxStamina = 100};
    // The row number is the index, so playerManagers must already have a place for every row of
    // kFreshmen.
    loader.playerManagers[model] = holder;
  }
  loader.playerManager = loader.playerManagers.front();
}

}  // namespace

SceneBuild BuildLoadingScene() {
  Object& manager = Object::Create("GameManager");
  manager.Add<StartPlayer>().spawnPoint = Object::Create("SpawnPoint");
  manager.Add<ShaderChange>();
  manager.Add<GameDataManager>();
  // Has to come before BuildLoadingScreen, which is given this component through
  // Get<NpcDataLoad>().
  AddCastTemplates(AddDisabled<NpcDataLoad>(manager));

  auto& playerLoader = AddDisabled<PlayerDataLoad>(manager);
  AddFreshmen(playerLoader);

  auto& mapLoader = AddDisabled<LoadingSceneAdd>(manager);
  mapLoader.sceneName = kGameScene;
  playerLoader.loadingSceneAdd = mapLoader;
  BuildLoadingScreen(*manager.Get<NpcDataLoad>(), mapLoader);
  co_return;
}
