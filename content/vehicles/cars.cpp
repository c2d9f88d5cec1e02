#include "content/vehicles/cars.h"

#include "combat/props/throwing_script.h"
#include "content/sounds/sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/car/car_controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/blob_shadow.h"

namespace {

constexpr float kMass = 1000;
constexpr float kTravel = 0.24f;

void AddHull(Object& car, const CarStyle& style) {
  // People are struck by the trigger instead: on their feet they would stop a car like a post.
  constexpr LayerMask kPassesThrough{Layer::NPC, Layer::Enemy, Layer::HitBox, Layer::StayPoint};
  const auto paint = std::make_shared<PhysicsMaterial>(
      PhysicsMaterial{"Paint", 0.1f, PhysicsMaterial::Combine::kMinimum, 0.1f});
  Object& hull = car.AddChild("Hull");
  hull.SetLayer(Layer::Zarn);
  // Whoever drives it, the part of the town that it comes into wakes, lest the things lying there
  // stop it like posts.
  hull.SetTag("AICar");
  const auto addBox = [&](float width, float bottom, float top, float rear, float front) {
    auto& box = hull.Add<BoxCollider>(Vec3(width, top - bottom, front - rear),
                                      Vec3(0, bottom + top, rear + front) / 2.0f);
    box.material = paint;
    box.excludeLayers = kPassesThrough;
    return &box;
  };
  addBox(style.width, 0.26f, style.beltHeight, -style.length / 2, style.length / 2);
  // One blow meets one collider.
  addBox(style.width - 0.3f, style.beltHeight, style.roofHeight, style.roofRear, style.roofFront)
      ->excludeLayers = kPassesThrough.With({Layer::Weapon, Layer::NPCWeapon});

  auto& bumper = car.Add<BoxCollider>(Vec3(style.width + 0.2f, 1, style.length + 0.8f), kUp * 0.7f);
  bumper.SetTrigger(true).excludeLayers = {Layer::Weapon, Layer::NPCWeapon};
  car.Add<ThrowingScript>().throwingAngle = 20;
}

CarWheel& AddWheel(Object& car, const CarStyle& style, int index, const Shape& shape) {
  Object& mount = car.AddChild("Wheel", style.Hub(index) + kUp * (kTravel / 2));
  auto& tyre = mount.Add<WheelCollider>();
  tyre.radius = style.wheelRadius;
  tyre.suspensionDistance = kTravel;
  tyre.suspension = {.spring = 28000, .damper = 2800};
  tyre.forwardFriction = {.peakGrip = 1.5f, .slideGrip = 1.2f};
  // The tail holds longer than the nose, so that too much speed runs wide and never spins.
  tyre.sidewaysFriction = {.peakGrip = index < 2 ? 1.45f : 1.8f, .slideGrip = 1.3f};
  tyre.forceHeight = 0.22f;

  auto& wheel = mount.Add<CarWheel>();
  wheel.collider = tyre;
  wheel.model = vehicle_parts::AddPart(mount, "Model", shape, tyre.HubPosition());
  wheel.steers = index < 2;
  wheel.driven = true;
  return wheel;
}

AudioSource& AddLoop(Object& car, const char* sound) {
  auto& source = car.Add<AudioSource>();
  source.clip = SoundNamed(sound);
  source.loop = true;
  source.range = 45;
  return source;
}

}  // namespace

CarController& BuildCar(Object& car, const CarStyle& style) {
  car.SetLayer(Layer::Zarn);
  auto& body = car.Add<RigidBody>();
  body.mass = kMass;
  body.angularDrag = 0.8f;
  body.SetCenterOfMass(kUp * 0.42f);
  AddHull(car, style);
  car.Add<BlobShadow>(Vec2(style.width, style.length) * 1.45f);
  // People would shove a car aside if they did not walk round it.
  for (const float along : {-0.3f, 0.0f, 0.3f}) {
    car.AddChild("Room", kForward * (along * style.length)).Add<NavObstacle>(style.width * 0.55f);
  }

  const CarModel model = ModelCar(car.AddChild("Chassis"), style);
  auto& controller = car.Add<CarController>();
  const Shape wheel = CarWheelShape(style);
  for (int i = 0; i < 4; ++i) controller.wheels[i] = AddWheel(car, style, i, wheel);
  controller.steeringWheel = model.steeringWheel;
  controller.brakeLights = model.brakeLights;
  controller.engineSound = AddLoop(car, "Engine");
  controller.starterSound = SoundNamed("EngineStart");
  controller.skidSound = AddLoop(car, "Skid");
  return controller;
}
