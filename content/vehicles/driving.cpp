/*
 * Puts three drivable cars in the town, together with the road network and the one camera and
 * dashboard rig that serves them. BuildVehicles takes the HUD from the game manager and hands it
 * to BuildDriving, which lays the roads, builds the rig and then calls Park for each car. The cars
 * differ only in the row of data that Park receives. The HUD must already hold a CameraManager,
 * and a PlayerLoad whose camera is set, because both are used at once.
 */
#include "combat/damage/damage_handler.h"
#include "combat/damage/hit.h"
#include "combat/props/object_manager.h"
#include "content/scenes/game_camera.h"
#include "content/scenes/scenes.h"
#include "content/screens/hud.h"
#include "content/town/town_plan.h"
#include "content/vehicles/cars.h"
#include "content/vehicles/dashboard.h"
#include "content/vehicles/vehicles.h"
#include "foundation/camera/camera_manager.h"
#include "foundation/loading/player_load.h"
#include "interface/hud/ui_manager.h"
#include "platform/kits/car/car_cameras.h"
#include "platform/kits/car/car_controls.h"
#include "platform/kits/car/car_driver.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "player/camera/k_third_person_camera.h"
#include "vehicles/car/car_manager.h"
#include "vehicles/car/zarn_manager.h"

namespace {

struct Parked {
  const char* name;
  CarStyle style;
  plan::Spot spot;
  float topSpeed;      // km/h
  float acceleration;  // metres per second squared
};

void BuildRoadMap() {
  auto& roads = Object::Create("Roads").Add<RoadMap>();
  std::vector<Vec3> loop = plan::LoopLine(0);
  // The first corner is repeated at the end, so that the last side of the loop is a road too.
  loop.push_back(loop.front());
  roads.AddRoad(loop);
  roads.AddRoad(
      {{plan::kLoop.west, 0, plan::kCrossStreetZ}, {plan::kLoop.east, 0, plan::kCrossStreetZ}});
  // One x serves both ends of the first leg, so it runs straight along Z from the loop to the
  // middle of the yard, then turns along X to the yard's east edge.
  const float dockRoad = plan::kDockRoad.Center().x;
  const Vec3 yard = plan::kDockYard.Center();
  roads.AddRoad(
      {{dockRoad, 0, plan::kLoop.south}, {dockRoad, 0, yard.z}, {plan::kDockYard.east, 0, yard.z}});
}

void BuildSharedRig(UIManager& hud) {
  auto& manager = hud.Owner().Add<ZarnManager>();
  Object& rig = Object::Create("Zarn");
  manager.zarn = rig;

  auto& chase = rig.Add<CarChaseCamera>();
  chase.camera = AddGameCamera(rig.AddChild("CarCamera"));
  hud.Get<CameraManager>()->cameras.push_back(chase.camera);
  // The chase camera and the manager point at the same fixed camera, so a change to it shows
  // through either.
  chase.roadside = manager.zarn_FixedCamera = rig.Add<CarFixedCamera>();

  auto& viewButton = rig.Add<CarDashboardButton>();
  viewButton.button = "Y";
  viewButton.camera = chase;
  manager.zarn_UIDashboardButton = {viewButton};
  // This comes after `manager.zarn` is set, since the dashboard is built under that object.
  BuildDashboard(manager, hud);
}

// Relies on `car.chassis` being set and on the car having no driving seat yet: the first place in
// the style becomes the driver's and the rest go to passengers. Four places give one driving seat
// and three passenger seats, with three entries in `passenger` to match.
void AddSeats(CarManager& car, const CarStyle& style) {
  for (const Vec3 place : style.Seats()) {
    Object& seat = car.chassis->AddChild("Seat", place);
    if (car.drivingSeat) {
      car.passengerSeat.push_back(seat);
    } else {
      car.drivingSeat = seat;
    }
  }
  car.passenger.resize(car.passengerSeat.size());

  // Reaches a player who stands an arm's length from a door, or who comes up to the bonnet or the
  // boot, and stops short of where a driver who gets out is set down, so that the prompt does not
  // come straight back.
  constexpr float kReach = 0.8f, kEndReach = 0.6f;  // metres beyond each side and each end
  // A car 1.7 m wide and 4 m long gets a box of 3.3 by 5.2 m, reaching from 0.2 to 1.4 m above the
  // road.
  Object& doors = car.Owner().AddChild("VEHICLE_TRIGGER(Clone)");
  doors.SetLayer(Layer::Zarn);
  doors
      .Add<BoxCollider>(Vec3(style.width + 2 * kReach, 1.2f, style.length + 2 * kEndReach),
                        kUp * 0.8f)
      .SetTrigger(true)
      .excludeLayers = LayerMask::All().Without(Layer::Player);
}

void MakeWreckable(CarManager& car) {
  Object& object = car.Owner();
  auto& hit = object.Add<Hit>();
  hit.hitEffectName = Hit::HitEffectName::HIT_A;
  hit.deathEffectName = Hit::DeathEffectName::HIT_DEATH_EXPLOSION;
  hit.deathSound = SoundManager::SE_Sound::CRASH_EXPLOSION;
  hit.meleeHitSound = SoundManager::SE_Sound::MELEE_HIT;
  object.Add<DamageHandler>();
  auto& health = object.Add<ObjectManager>();
  health.hp = 1500;
  // Both handlers hang on the one action, so the car's own clean-up and the general destruction of
  // a vehicle are set off together.
  health.destructAction.Bind(car, &CarManager::OnCarDestroy);
  health.destructAction.Bind(health, &ObjectManager::VehicleDestroy);
}

void Park(const Parked& parked, UIManager& hud) {
  Object& object = Object::Create(parked.name);
  object.SetPose(parked.spot.position, parked.spot.Rotation());
  CarController& controller = BuildCar(object, parked.style);
  controller.topSpeed = parked.topSpeed;
  controller.acceleration = parked.acceleration;

  auto& car = object.Add<CarManager>();
  // BuildCar has to run first: the next line looks for the lights inside this child.
  car.chassis = object.Child("Chassis");
  car.lights = car.chassis->Child("Lights");
  car.mainCamera = hud.Get<PlayerLoad>()->kTCamera->Owner();
  car.manual = AddRideHelp(hud, std::string(parked.name) + "Manual", "");
  // Measured from the middle of the car, so a longer body pushes the camera back: a length of 4 m
  // gives 2 + 3.4 = 5.4 m.
  car.tpsDistance = parked.style.length * 0.5f + 3.4f;
  car.tpsHeight = parked.style.roofHeight + 0.9f;
  car.minFov = 58;
  AddSeats(car, parked.style);
  MakeWreckable(car);
}

}  // namespace

void BuildDriving(UIManager& hud) {
  BuildRoadMap();
  BuildSharedRig(hud);
  Park({"Hatchback", CarStyle::Hatchback(), plan::kHomeCar, 65, 4.5f}, hud);
  Park({"Saloon", CarStyle::Saloon(), plan::kParkedCars[0], 80, 5}, hud);
  Park({"Roadster", CarStyle::Roadster(), plan::kParkedCars[1], 100, 7}, hud);
}

void BuildVehicles(Object& gameManager) {
  UIManager& hud = *gameManager.Get<UIManager>();
  BuildDriving(hud);
  BuildMotorbike(hud);
  BuildBicycle();
}
