/*
 * Puts the rides into the town, then wires the player to them. One yard, holding a shared paint
 * and the ride manual's text, goes by const reference to the builders that take it, and they
 * place, draw, glaze and give sound through its helpers. On the player's side, the vehicle
 * handler's get-in and get-out events are bound to the actions that carry them out. The handler
 * and the road bike action must already be on the player, as both are fetched and used at once.
 */
#include "content/rides/rides.h"

#include "content/screens/hud.h"
#include "content/sounds/sounds.h"
#include "foundation/map/map_manager.h"
#include "interface/hud/ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/animal/rider.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "player/actions/action_handler.h"
#include "vehicles/animals/horse_manager.h"
#include "vehicles/bicycle/action_road_bike.h"
#include "vehicles/bus/action_city_bus.h"
#include "vehicles/park/park_rides.h"
#include "vehicles/traffic/ai_car_manager.h"
#include "vehicles/vehicle_handler.h"

Object& RideYard::Place(std::string name, const plan::Spot& spot) {
  Object& object = Object::Create(std::move(name));
  object.SetPose(spot.position, spot.Rotation());
  return object;
}

// Solid parts share the one paint, so a change to that material shows on every ride drawn here.
MeshRenderer& RideYard::Show(Object& object, const Shape& shape) const {
  return object.Add<MeshRenderer>(shape.ToMesh(), paint);
}

// The glass is a child with its own material because it needs alpha blending, which the solid body
// does not.
void RideYard::Glaze(Object& object, const Shape& panes) {
  const auto glass =
      Material::Make(Shader::kScenery, Color().WithAlpha(0.3f), nullptr, Blend::kAlpha);
  glass->twoSided = true;
  object.AddChild("Windows").Add<MeshRenderer>(panes.ToMesh(), glass).castsShadow = false;
}

AudioSource& RideYard::Hum(Object& object, const std::string& sound, float range) {
  auto& source = object.Add<AudioSource>();
  source.clip = SoundNamed(sound);
  source.loop = source.playOnEnable = true;
  source.range = range;
  return source;
}

void AddRides(Object& manager) {
  const RideYard yard{
      Material::Make(Shader::kScenery),
      AddRideHelp(*manager.Get<UIManager>(), "RideManual", {"Action 降りる", "Action Get off"})};
  // Registering the shared paint once covers whatever Show draws with it.
  manager.Get<MapManager>()->neonMaterial.push_back(yard.paint);
  manager.Add<HorseManager>();
  manager.Add<AICarManager>().train = {BuildTrain(yard, 1), BuildTrain(yard, -1)};
  // BuildTrain is called apart from this list: it takes a side and its result is kept.
  for (const auto build : {BuildBus, BuildTaxi, BuildHelicopter, BuildSwing, BuildSeesaw,
                           BuildRoundabout, BuildFerrisWheel}) {
    build(yard);
  }
  BuildHorse();
  BuildDragon();
}

void AddRiding(Object& player) {
  VehicleHandler& handler = *player.Get<VehicleHandler>();
  auto& bus = player.Add<ActionCityBus>();
  handler.inCityBus.Bind(bus, &ActionCityBus::GetIn);
  handler.outCityBus.Bind(bus, &ActionCityBus::GetOut);

  auto& park = player.Add<ActionVehicle>();
  handler.inBranko.Bind(park, &ActionVehicle::GetInBranko);
  handler.outBranko.Bind(park, &ActionVehicle::GetOutBranko);
  handler.inSeesaw.Bind(park, &ActionVehicle::GetInSeesaw);
  handler.outSeesaw.Bind(park, &ActionVehicle::GetOutSeeSaw);
  handler.inAmusementVehicle.Bind(park, &ActionVehicle::GetInAmusementVehicle);
  handler.outAmusementVehicle.Bind(park, &ActionVehicle::GetOutAmusementVehicle);

  // From the rear wheel to the front one, clear of kerbs.
  Object& hull = player.AddChild("BicycleHull");
  hull.SetLayer(Layer::Player);
  auto& bicycle =
      hull.Add<CapsuleCollider>(0.25f, 1.35f, Vec3(0, 0.55f, 0.6f), CapsuleCollider::Axis::kZ);
  // Off from the start; the bike action receives the collider below. Its underside is at 0.55 -
  // 0.25 = 0.3.
  bicycle.SetEnabled(false);
  player.Get<ActionRoadBike>()->hull = bicycle;

  auto& rider = player.Add<Rider>();
  rider.animatorLayer = ActionManager::actionLayer;
  rider.isFree = [](const Object& self) { return self.Get<VehicleHandler>()->MayMount(); };
  rider.onMount.Bind(handler, &VehicleHandler::HorseRide);
  rider.onDismount.Bind(handler, &VehicleHandler::HorseDisMount);
}
