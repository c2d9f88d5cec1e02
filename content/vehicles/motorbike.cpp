/*
 * Assembles the motorbike in code: its collision shapes, wheels, engine, rider's points, cameras
 * and controls. BuildMotorbike runs the steps in an order they depend on. The templates are
 * registered first because the skid marks and the crash figure are fetched by name later, the hull
 * supplies the rigid body, and the running gear makes the handlebars that AddSaddle hangs the
 * grips on. The riding components are added disabled, and the cameras sit on a separate rig that
 * starts inactive.
 */
#include "content/clips/controllers.h"
#include "content/clips/measures.h"
#include "content/people/figure.h"
#include "content/scenes/game_camera.h"
#include "content/scenes/scenes.h"
#include "content/screens/hud.h"
#include "content/sounds/sounds.h"
#include "content/town/town_plan.h"
#include "content/vehicles/motorbike_model.h"
#include "content/vehicles/vehicles.h"
#include "foundation/camera/camera_manager.h"
#include "foundation/loading/player_load.h"
#include "interface/hud/ui_manager.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/ragdoll/ragdoll_body.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "player/camera/k_third_person_camera.h"
#include "vehicles/motorbike/bike_audio.h"
#include "vehicles/motorbike/bike_controller.h"
#include "vehicles/motorbike/bike_controls.h"
#include "vehicles/motorbike/bike_manager.h"
#include "vehicles/motorbike/bike_skid.h"
#include "vehicles/motorbike/cam_switcher.h"
#include "vehicles/motorbike/control_hub.h"
#include "vehicles/motorbike/rider_manager.h"

using namespace vehicle_parts;
namespace model = motorbike_model;

namespace {

// Full suspension travel in metres. The wheel mounts, the steering pivot and the rest poses of
// fork and swing arm all derive from it, so they stay in step when it changes.
constexpr float kTravel = 0.2f;
/// Halfway between the head of the fork and its foot, since the bars turn about an upright axis.
constexpr Vec3 kSteeringPivot{0, model::kWheelRadius + kTravel / 2, 0.58f};
/// The cameras look at the body's origin.
constexpr Vec3 kBodyOrigin{0, 0.85f, 0};

/// Goes limp as soon as it is there.
class CrashDummy : public Component {
 public:
  // Looks for the ragdoll on its own object, so it can only be added to a figure that has one.
  void OnStart() override { Get<RagdollBody>()->SetRagdolled(true); }
};

void RegisterTemplates() {
  Assets::RegisterObject("char_ragDoll", [](Object& doll) {
    BuildDressedFigure(doll, Role::kDriver);
    AddAnimator(doll, controllers::kMan);
    // The limbs' parts are built here, before CrashDummy can let the figure go limp on its start.
    doll.Add<RagdollBody>().BuildParts();
    doll.Add<CrashDummy>();
  });
  Assets::RegisterObject("SkidMark", [](Object& mark) {
    const auto rubber =
        Material::Make(Shader::kUnlit, palette::kInk.WithAlpha(0.3f), nullptr, Blend::kAlpha);
    mark.Add<MeshRenderer>(shape::Tile({0.1f, 0.26f}, Color()).ToMesh(), rubber).castsShadow =
        false;
    mark.Add<SkidMarksDestr>();
  });
}

void AddHull(Object& bike) {
  bike.SetLayer(Layer::Object);
  bike.Add<BoxCollider>(Vec3(0.5f, 0.8f, 1.9f), kUp * 0.6f);
  auto& body = bike.Add<RigidBody>();
  body.mass = 200;
  body.SetInertia({70, 50, 45});
  // A kinematic body ignores forces, so the parked bike stays upright on its two wheels until this
  // is switched off.
  body.SetKinematic(true);

  // Round, so that it glances off walls, and clear of the road at any lean short of a fall.
  Object& hull = bike.AddChild("Hull");
  hull.SetLayer(Layer::Zarn);
  // Leaning about the bike's origin, this capsule meets a flat road when 0.58 times the cosine of
  // the lean falls to 0.24, at about 66 degrees. The rider's sphere would not touch until about
  // 76.
  auto& frame = hull.Add<CapsuleCollider>(0.24f, 2, kUp * 0.58f, CapsuleCollider::Axis::kZ);
  auto& rider = hull.Add<SphereCollider>(0.27f, Vec3(0, 1.15f, -0.05f));
  frame.material = rider.material =
      std::make_shared<PhysicsMaterial>(PhysicsMaterial{"Paint", 0.3f});
  frame.excludeLayers = rider.excludeLayers = Layer::StayPoint;
  bike.Add<BlobShadow>(Vec2(0.9f, 2.4f));
}

/// The wheel trails its mount by `trail`.
WheelCollider& AddWheel(Object& bike, const char* name, Vec3 hub, float trail = 0) {
  // The mount sits half the travel above the hub, so the wheel is at its modelled place when the
  // suspension is half compressed. Moving the mount forward by `trail` is undone by the collider's
  // centre: the rear hub at z -0.66 with a trail of 1.2 has its mount at 0.54, only 0.18 behind
  // the front one.
  Object& mount = bike.AddChild(name, hub + Vec3(0, kTravel / 2, trail));
  auto& wheel = mount.Add<WheelCollider>();
  wheel.center.z = -trail;
  wheel.radius = model::kWheelRadius;
  wheel.mass = 14;
  wheel.suspensionDistance = kTravel;
  wheel.suspension = {.spring = 14000, .damper = 1500};
  wheel.forwardFriction = {.peakGrip = 1.6f, .slideGrip = 1.4f};
  // The tyre is a child of the hub, so whatever moves or spins the hub carries the tyre along.
  // AddRunningGear finds the hub by this name.
  AddPart(AddPart(mount, "Hub", model::Hub(), wheel.HubPosition()), "Tyre", model::Tyre());
  return wheel;
}

void AddRunningGear(BikeController& bike) {
  Object& object = bike.Owner();
  bike.coll_frontWheel = AddWheel(object, "coll_front_wheel", model::kFrontHub);
  // The closer the two mounts, the further back full power throws the weight: this sets the
  // height of a wheelie.
  bike.coll_rearWheel = AddWheel(object, "coll_rear_wheel", model::kRearHub, 1.2f);
  // AddWheel leaves the sideways grip alone, as it differs from wheel to wheel. The rear holds
  // half as much again as the front, 2.4 against 1.6, which favours running wide over the tail
  // stepping out.
  bike.coll_frontWheel->sidewaysFriction = {.peakGrip = 1.6f, .slideGrip = 1.5f};
  bike.coll_rearWheel->sidewaysFriction = {.peakGrip = 2.4f, .slideGrip = 2.3f};
  // Pushing closer to the centre of mass tames the lean, so that no bend alone throws the rider.
  bike.coll_frontWheel->forceHeight = -0.1f;
  bike.coll_rearWheel->forceHeight = -0.42f;
  bike.meshFrontWheel = bike.coll_frontWheel->Owner().Child("Hub");
  bike.meshRearWheel = bike.coll_rearWheel->Owner().Child("Hub");

  // The controller holds these two where its own formulas put them for a wheel at rest.
  const Vec3 forkRest = kDown * (kTravel / 2 + 0.15f);
  // With a travel of 0.2 the fork rests 0.1 + 0.15 = 0.25 m below the steering pivot, and the arm
  // at -10 - 8 = -18 degrees.
  const Quat armRest = Euler(-kTravel / 2 * 100 - 8, 0, 0);
  // The models are drawn in the bike's space, so each is shifted back by its pivot and the part is
  // then placed at that pivot. The two cancel at rest, and the part turns about the right point.
  bike.steeringWheel =
      AddPart(object, "Handlebars", model::Handlebars().At(-kSteeringPivot), kSteeringPivot);
  // As a child of the bars the fork steers with them, so its shape has to be shifted back by both
  // offsets.
  bike.suspensionFront_down = AddPart(*bike.steeringWheel, "Fork",
                                      model::LowerFork().At(-kSteeringPivot - forkRest), forkRest);
  // The shape is moved to the pivot first and then turned by the inverse of the rest angle. The
  // rotation set below undoes that turn, so at rest the arm looks as it was modelled.
  bike.rearPendulumn = AddPart(object, "SwingArm",
                               model::SwingArm().At(-model::kSwingPivot).Turned(Inverse(armRest)),
                               model::kSwingPivot);
  bike.rearPendulumn->SetLocalRotation(armRest);
}

void AddEngine(Object& object) {
  auto& bike = AddDisabled<BikeController>(object);
  AddRunningGear(bike);
  // With its weight below the road it hangs from its tyres, and leans into bends by itself.
  bike.normalCoM = -0.45f;
  bike.CoMWhenCrahsed = 0.55f;
  bike.CoM = object.AddChild("CoM", kUp * bike.normalCoM);
  // The limit on the bars tightens from 26 to 5 as the curve's input climbs from 0 to 55.
  bike.wheelbarRestrictCurve = {{0, 26}, {55, 5}};
  bike.EngineTorque = 17;
  bike.frontBrakePower = 50;
  bike.airRes = 3.3f;
  // At an unchanged road speed the engine speed follows the ratio. Changing up from first at 6500
  // gives 6500 * 30 / 46, about 4240, and the higher gears lie closer together, so a change up at
  // the maximum lands well above the minimum of 3200.
  bike.GearRatio = {46, 30, 21, 16, 12.5f};
  bike.MinEngineRPM = 3200;
  bike.MaxEngineRPM = 6500;
  bike.EngineRedline = 7500;

  AddDisabled<BikeSkid>(object).skidMarkDecal = Assets::Template("SkidMark");
  object.Add<AudioSource>().loop = true;
  auto& audio = AddDisabled<BikeAudio>(object);
  audio.engineStartSound = SoundNamed("EngineStart");
  audio.gearingSound = SoundNamed("GearShift");
  audio.IdleRPM = SoundNamed("BikeEngine");
  audio.highRPM = SoundNamed("Engine");
  audio.skid = SoundNamed("Skid");
}

void AddSaddle(BikeManager& bike) {
  Object& object = bike.Owner();
  bike.bikeRideOn = object;
  bike.bikeBody = AddPart(object, "Body", model::Frame().At(-kBodyOrigin), kBodyOrigin);
  // Undoes the body's offset, so the rider's point lies at the bike's origin on the road yet still
  // moves with the body.
  bike.riderPos = bike.bikeBody->AddChild("Saddle", -kBodyOrigin);
  bike.fakeCharPhysJoint = bike.riderPos;
  bike.camPoint = object.AddChild("Ahead", {0, 1.3f, 12});
  bike.poi01 = object.AddChild("PointOfInterest");
  bike.poi01->SetActive(false);
  bike.ragDoll = Assets::Template("char_ragDoll");
  bike.animationClip = controllers::kBikerName;

  Object& bars = *object.Child("Handlebars");
  // The wrist lies a little above and behind the grip. Taking off the steering pivot puts it in
  // the space of the bars, so that the hands follow the steering.
  const Vec3 wrist = measures::kMotorbikeGrip + Vec3(0, 0.04f, -0.065f) - kSteeringPivot;
  bike.IK_rightHandTarget = bars.AddChild("RightGrip", wrist, Euler(0, 0, 90) * Euler(-70, 0, 0));
  // Mirroring across X flips the sign of the x position and of the turn about Z, while the turn
  // about X stays as it is.
  bike.IK_leftHandTarget =
      bars.AddChild("LeftGrip", wrist * Vec3(-1, 1, 1), Euler(0, 0, -90) * Euler(-70, 0, 0));
}

Object& BuildCameraRig(CameraManager& cameras) {
  Object& rig = Object::Create("BikeCameras");
  rig.SetActive(false);
  auto& switcher = rig.Add<camSwitcher>();
  switcher.backCamera = AddGameCamera(rig.AddChild("BackCamera"));
  switcher.aroundCamera = AddGameCamera(rig.AddChild("AroundCamera"));
  // Only the back camera is left on within the rig, so a single view shows when the rig is
  // activated.
  switcher.aroundCamera->Owner().SetActive(false);
  switcher.dist = 3.2f;
  switcher.yMinLimit = -5;
  switcher.yMaxLimit = 80;
  // Both angles start equal, inside the limits above, so the view has nothing to catch up with at
  // first.
  switcher.y = switcher.ySmooth = 12;
  cameras.cameras.insert(cameras.cameras.end(), {switcher.backCamera, switcher.aroundCamera});
  return rig;
}

}  // namespace

void BuildMotorbike(UIManager& hud) {
  RegisterTemplates();
  Object& object = Object::Create("AutoBike");
  object.SetPose(plan::kHomeMotorbike.position, plan::kHomeMotorbike.Rotation());
  AddHull(object);
  AddEngine(object);

  auto& bike = AddDisabled<BikeManager>(object);
  AddSaddle(bike);
  // The rigid body was added by AddHull.
  bike.rg = {object.Get<RigidBody>()};
  bike.camSwitcher = BuildCameraRig(*hud.Get<CameraManager>());
  bike.mainCamera = hud.Get<PlayerLoad>()->kTCamera->Owner();
  bike.manual = AddRideHelp(hud, "BikeManual", "");
  bike.speedMater = hud.speedMeter;

  // The controls live on an object of their own, found under the hub's name, and not on the bike.
  Object& scenario = Object::Create(controlHub::kObjectName);
  scenario.Add<controlHub>();
  scenario.Add<RiderManager>();
  bike.keyboardControls = AddDisabled<keyboardControls>(scenario);
  bike.speedoMeter = AddDisabled<SpeedoMeter>(scenario);
  bike.speedoMeter->sppedText = hud.speedMeter;
}
