#include "tests/support/arena.h"

#include "avatar/look/shader_change.h"
#include "content/combat/combat.h"
#include "content/content.h"
#include "content/items/items.h"
#include "content/player/player.h"
#include "content/scenes/scenes.h"
#include "content/screens/hud.h"
#include "content/screens/talk_panel.h"
#include "foundation/camera/camera_manager.h"
#include "foundation/clock/time_manager.h"
#include "foundation/loading/game_initial.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/loading/player_manager.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "foundation/sound/sound_manager.h"
#include "interface/hud/ui_manager.h"
#include "interface/labels/operation_text.h"
#include "npc/population/npc_data_load.h"
#include "npc/population/person_manager.h"
#include "npc/routes/agent_manager.h"
#include "npc/spawners/police_manager.h"
#include "platform/assets/assets.h"
#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/ui/graphic.h"

namespace {

UIManager& BuildManager() {
  Object& manager = Object::Create("GameManager");
  manager.Add<MainObject>();
  manager.Add<SoundManager>();
  manager.Add<SoundHandler>();
  manager.Add<ShaderChange>();
  manager.Add<PlayerLoad>().spawnPoint = Object::Create("SpawnPoint");
  AddDisabled<PersonManager>(manager);
  manager.Add<AgentManager>();
  manager.Add<NavSurface>();
  manager.Add<CameraManager>();
  AddDisabled<TimeManager>(manager);
  BuildFollowCamera(manager);
  UIManager& hud = BuildHud(manager);
  AddTalkPanel(hud);
  manager.Add<PoliceManager>();
  return hud;
}

}  // namespace

Arena::Arena(void (*furnish)(UIManager&)) {
  RegisterContent();
  GameInitial::OnRuntimeMethodLoad();
  AddBeamGunRow();
  MissionData::MergeBuiltIn();
  InventoryData::inventoryData = {};
  SetupData::setupData.attack = true;
  SetupData::setupData.police = 0;

  Build([&] {
    Object::Create("Ground").Add<BoxCollider>(Vec3(80, 1, 80), kDown * 0.5f);
    Object::Create(NpcDataBase::kObjectName).Add<NpcDataBase>();
    hud = BuildManager();
    AddCombatScenery();
    if (furnish) furnish(*hud);
    player = Assets::Template("Character/" + PlayerData::playerData.model)->Copy();
    *player->Add<PlayerManager>().playerData = {.pid = PlayerData::id,
                                                .nameEng = "Me",
                                                .money = 1000,
                                                .vitality = 20,
                                                .strength = 10,
                                                .legStrength = 20,
                                                .maxStamina = 50};
  });
  actions = player->Get<ActionHandler>();
  Frames(3);
  player->SetRotation({});
  Frames(5);
}

NpcBehaviour& Arena::AddNpc(Vec3 position, float yaw) {
  Object& body = Assets::Template(NameOf(NpcManager::NpcModelKey::NPC_AOI_NonSkin))
                     ->Copy(position, Euler(0, yaw, 0));
  auto& npc = *body.Get<NpcBehaviour>();
  npc.npcManager = body.Add<NpcManager>();
  npc.npcManager->actionType = NpcManager::ActionType::ESCAPE;
  npc.npcManager->npcData = std::make_shared<NpcData>(
      NpcData{.pid = nextPid_++, .nameEng = "Ann", .maxHp = 100, .hp = 100, .money = 30});
  npc.Resume();
  Frames(3);
  return npc;
}

Object& Arena::Put(const std::string& key, Vec3 position, float yaw) {
  Object& object = Assets::Template(key)->Copy(position, Euler(0, yaw, 0));
  Frames();
  return object;
}

void Arena::Press(std::string_view button) {
  for (const bool down : {true, false}) {
    Input::Post(KeyEvent{TouchControls::KeyOf(button), down});
    Frames();
  }
}

std::string Arena::Prompt() const {
  return hud->navigation->Enabled() ? hud->navigation->text : "";
}

bool Arena::Announced(std::string_view part) const {
  return std::ranges::any_of(hud->msg,
                             [&](const std::string& line) { return Contains(line, part); });
}

std::string Arena::Said(const Ref<OperationText>& label) { return label->inputText->text; }
