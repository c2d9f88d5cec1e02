/*
 * Builds the small world in which NPC tests run and the pieces they fill it with. The constructor
 * registers the content and sets up ground, manager, camera and hud; a test then adds NPCs and
 * places, turns the places into route entries and hands these to a time table that sets the NPC
 * going. The NPC has to come before its entries, since an entry copies the pid from the NPC's
 * record.
 */
#include "tests/npc/neighbourhood.h"

#include "content/content.h"
#include "content/scenes/game_camera.h"
#include "content/scenes/scenes.h"
#include "foundation/camera/camera_manager.h"
#include "foundation/loading/game_initial.h"
#include "foundation/loading/main_object.h"
#include "foundation/records/npc_data.h"
#include "foundation/records/setup_data.h"
#include "interface/hud/ui_manager.h"
#include "interface/labels/operation_text.h"
#include "npc/routes/agent_manager.h"
#include "npc/spawners/police_manager.h"
#include "platform/assets/assets.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/graphic.h"
#include "player/facilities/stay_point.h"

Neighbourhood::Neighbourhood() {
  RegisterContent();
  GameInitial::OnRuntimeMethodLoad();
  SetupData::setupData.police = 0;
  Build([&] {
    // The box is 1 high and its centre is lowered by 0.5, so its top lies at y = 0, where the
    // tests place things.
    Object::Create("Ground").Add<BoxCollider>(Vec3(60, 1, 60), kDown * 0.5f);
    manager = Object::Create("GameManager");
    manager->Add<MainObject>();
    manager->Add<NavSurface>();
    manager->Add<AgentManager>();
    manager->Add<CameraManager>().cameras.push_back(AddGameCamera(Object::Create("Camera")));
    AddDisabled<PoliceManager>(*manager);
    hud = manager->Add<UIManager>();
  });
  Frames();
}

NpcBehaviour& Neighbourhood::AddNpc(Vec3 position, float yaw, NpcManager::NpcModelKey model) {
  Object& body = *Assets::Instantiate(NameOf(model)).Result();
  body.SetPose(position, Euler(0, yaw, 0));
  auto& npc = *body.Get<NpcBehaviour>();
  npc.npcManager = body.Add<NpcManager>();
  // The record has to be in place before Resume starts the NPC. The counter gives each NPC of a
  // test its own pid.
  npc.npcManager->npcData = std::make_shared<NpcData>(NpcData{
      .pid = nextPid_++, .nameEng = "Ann", .sex = NpcData::Sex::FEMALE, .maxHp = 50, .hp = 50});
  npc.Resume();
  Frames(3);
  return npc;
}

TimeTable& Neighbourhood::Schedule(NpcBehaviour& npc, std::vector<RouteList> entries) {
  auto& table = Object::Create("TimeTable").Add<TimeTable>();
  table.routeList = std::move(entries);
  // Table and NPC refer to each other, and both links are set before NpcIdle starts the route. A
  // further call makes another table and points the NPC to that one.
  table.nb = {npc};
  npc.timeTable = table;
  table.NpcIdle();
  return table;
}

RouteList Neighbourhood::Entry(RouteList::MoveMode mode, const NpcBehaviour& npc,
                               const std::vector<Ref<Object>>& places) {
  RouteList entry{.moveMode = mode};
  for (const Ref<Object>& place : places) {
    entry.routeBase.push_back(
        std::make_shared<RouteBase>(RouteBase{.pid = npc.Record().pid, .target = place}));
  }
  return entry;
}

Object& Neighbourhood::AddSpot(std::string name, Vec3 position) {
  Object& spot = Object::Create(std::move(name));
  spot.SetPosition(position);
  spot.SetLocalScale({1, 0.02f, 1});
  return spot;
}

Object& Neighbourhood::AddSeat(std::string name, Vec3 position) {
  // Tag, UseObject and animFlag are all set before Wake is called, so the seat is complete by
  // then.
  Construction construction;
  Object& seat = AddSpot(std::move(name), position);
  seat.SetTag("StayPoint");
  seat.Add<UseObject>();
  AddDisabled<StayPoint>(seat).animFlag = {StayPoint::AnimName::IsSit};
  construction.Wake();
  return seat;
}

std::string Neighbourhood::LabelOf(const NpcBehaviour& npc) {
  // An inactive label counts as empty, whatever text it still holds.
  return npc.operationText->Owner().Active() ? npc.operationText->inputText->text : "";
}
