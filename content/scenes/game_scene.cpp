/*
 * Assembles the playable town around one GameManager object. BuildManager adds the managers and
 * then the HUD with its panels; BuildGameScene moves the spawn point, builds the town, hands its
 * neon parts to the MapManager, and adds combat, vehicles, rides, loose things and daily life. The
 * later builders take the manager as an argument, so it comes first. Unlike the avatar scene, this
 * coroutine yields nothing on the way.
 */
#include "avatar/look/character_manager.h"
#include "avatar/look/shader_change.h"
#include "content/cast/cast.h"
#include "content/combat/combat.h"
#include "content/items/loose_things.h"
#include "content/player/player.h"
#include "content/rides/rides.h"
#include "content/scenes/scenes.h"
#include "content/screens/hud.h"
#include "content/screens/item_panel.h"
#include "content/screens/pose_panel.h"
#include "content/screens/shop_panel.h"
#include "content/screens/talk_panel.h"
#include "content/sky/skies.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "content/vehicles/vehicles.h"
#include "content/weather/weather.h"
#include "foundation/camera/camera_manager.h"
#include "foundation/clock/time_manager.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/map/map_manager.h"
#include "foundation/missions/mission_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/weather/weather_manager.h"
#include "interface/hud/ui_manager.h"
#include "npc/population/person_manager.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"

namespace {

/// Keeps the loading screen up until the town can be drawn without a stutter.
class DeviceWarmUp : public Component {
 public:
  void OnStart() override { Graphics::PrepareWorld(); }
};

/// Components start in the order of their creation: the clock before the weather, which reads its
/// date, and the player's bring-up before the managers that look for the player.
Object& BuildManager() {
  Object& manager = Object::Create("GameManager");
  manager.Add<MainObject>();
  manager.Add<SoundManager>();
  manager.Add<SoundHandler>();
  manager.Add<CharacterManager>();
  manager.Add<ShaderChange>();
  // Made here without a position; BuildGameScene moves it to plan::kSpawn.
  manager.Add<PlayerLoad>().spawnPoint = Object::Create("SpawnPoint");
  AddDisabled<PersonManager>(manager);

  auto& clock = manager.Add<TimeManager>();
  clock.sun = Object::Create("Sun").Add<Light>().Owner();
  clock.skybox = DayPhaseSkies();
  BuildWeather(manager.Add<WeatherManager>());
  manager.Add<CameraManager>();
  BuildFollowCamera(manager);
  manager.Add<MapManager>();
  // Comes after the weather, camera and map managers, so by the order of creation its OnStart
  // follows theirs.
  manager.Add<DeviceWarmUp>();

  // The status card sets timerText through Get<TimeManager>(), so the clock has to be on the
  // manager by now. The panels that follow take the HUD made here.
  UIManager& hud = BuildHud(manager);
  BuildPosePanel(hud);
  AddItemPanel(hud);
  AddShopPanel(hud);
  AddTalkPanel(hud);
  AddPhonePanel(hud);
  manager.Add<MissionManager>().mainUI = hud;
  return manager;
}

}  // namespace

SceneBuild BuildGameScene() {
  Object& manager = BuildManager();
  manager.Get<PlayerLoad>()->spawnPoint->SetPosition(plan::kSpawn.position);

  // Supplies the MapManager with its neon parts and is needed once more by AddDailyLife at the
  // end.
  const TownSpots town = BuildTown();
  manager.Get<MapManager>()->neonMaterial = town.neonMaterials;
  manager.Get<MapManager>()->neonObject = town.neonObjects;
  AddTownCombat(manager);
  BuildVehicles(manager);
  AddRides(manager);
  AddLooseThings(manager);
  AddDailyLife(manager, town);
  co_return;
}
