#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/scene/object.h"
#include "player/camera/focus_list.h"

class Camera;

/// The follow camera: it orbits its target, and pulls in and down to stay clear of walls.
class kThirdPersonCamera : public Component {
 public:
  enum class UpdateMode { FIX_UPDATE, LATE_UPDATE };

  Ref<Object> target;
  float smoothCameraRotation = 12;  // per second
  LayerMask cullingLayer = Layer::Default;
  /// Takes its angles from the target's root instead of from the player's drags.
  bool lockCamera = false;
  /// On while she lies down, whom a low view from behind sees edge on: with no room behind her it
  /// rises and looks down on her.
  bool mayCrane = false;
  /// Off while aiming, when the view is the line of fire, and while craned over her.
  bool mayLookPastShoulder = true;
  /// On while she stays put, seated or standing, when no step of hers chases the camera round.
  bool mayTurnAside = false;
  /// Craned up, as over somebody lying on the ground, whom a low view from behind sees edge on, the
  /// near side of her hiding the rest.
  bool lookDown = false;
  float rightOffset = 0;
  float defaultDistance = 2.5f;
  float height = 1.4f;
  float smoothFollow = 10;      // per second
  float xMouseSensitivity = 3;  // degrees for each unit of input
  float yMouseSensitivity = 3;
  float yMinLimit = -40;
  float yMaxLimit = 80;
  float offSetPlayerPivot = 0;

  Ref<Object> currentTarget;
  Vec2 movementSpeed;  // the latest turn input, until the camera has moved
  /// Carries the orbit's smoothed rotation.
  Ref<Object> targetLookAt;
  Vec3 currentTargetPos;
  Vec3 lookPoint;
  Vec3 current_cPos;
  Vec3 desired_cPos;
  Ref<Camera> _camera;
  float distance = 5;
  float mouseY = 0;  // pitch
  float mouseX = 0;  // yaw
  float currentHeight = 0;
  float cullingDistance = 0;
  float checkHeightRadius = 0.4f;
  float clipPlaneMargin = 0;
  float forward = -1;
  float xMinLimit = -360;
  float xMaxLimit = 360;
  float cullingHeight = 0.2f;
  float cullingMinDist = 0.1f;
  float camera_near = 0;
  float camera_near_h = 0.3f;
  std::vector<FocusList> focusList;
  UpdateMode updateMode = UpdateMode::FIX_UPDATE;
  /// From 0, behind her, to 1, raised over her and looking down on her as she lies.
  float crane = 0;
  /// From 0, behind her, to 1, beside her head and looking past it, where what stands behind her
  /// leaves no room for a view from behind.
  float shoulder = 0;
  /// Degrees round her from the orbit's yaw, toward a side with room, while she stays put with her
  /// back to a wall.
  float aside = 0;

  /// The scene's follow camera.
  static Ref<kThirdPersonCamera> instance();

  /// Puts the camera behind `target`.
  void Init();
  void SetMainTarget(Ref<Object> newTarget);
  /// Null goes back to the main target.
  void SetTarget(Ref<Object> newTarget);
  void RotateCamera(float x, float y);
  Ray ScreenPointToRay(Vec2 point) const;
  /// What the stick steers by: the orbit, which looking past her shoulder or going round her in a
  /// corner leaves as the player set it, or the view as it has gone round her where she stays.
  Object& Heading() const { return mayTurnAside || !targetLookAt ? Owner() : *targetLookAt; }
  void UpdateCamera();

  void OnStart() override { Init(); }
  void OnPhysicsStep() override;
  void OnAfterFrame() override;
  void OnDestroyed() override { Destroy(targetLookAt); }

 private:
  using Corners = std::array<Vec3, 4>;

  void CameraMovement();
  /// The orbit's rotation, turned aside and tipped down by the crane.
  Quat ViewRotation() const;
  /// A turn round her, and the room behind her that way.
  struct Aside {
    float turn, room;
  };

  void CraneOverHer();
  /// Eases the lens out to the side of her head with room, when there is little room behind it.
  void StepToShoulder();
  float RoomBeside(Vec3 head, Vec3 side) const;
  /// Where the lens moves by stepping to her shoulder.
  Vec3 ShoulderShift(Quat view) const;
  /// Where the lens at `eye` beside her looks, to see her head and the way ahead.
  Vec3 PastHerHead(Vec3 eye, Quat view) const;
  Vec3 NoSteeperThanTheOrbit(Vec3 eye, Vec3 point) const;
  /// From 0, all the way out beside her head, to 1, behind it: held in by a wall at her side, or
  /// crossing over to the other.
  float Crossing() const;
  /// Swings round her when what stands behind her leaves no room for a view from behind.
  void TurnAside();
  Aside WantedAside() const;
  float RoomBehind(Vec3 from, Quat turn) const;
  Vec3 TargetPosition() const;
  void CheckHeadRoom();
  void PullIn(Vec3 direction, Quat view);
  LayerMask BlockingLayers() const;
  /// Of a camera at `point` that looks along `view`.
  Corners NearPlaneCorners(Vec3 point, Quat view) const;
  /// How far it is to the nearest thing between `from` and any of the corners.
  std::optional<float> CullingRayCast(Vec3 from, const Corners& corners, float length);
  std::optional<float> NearestWall(Vec3 from, const Corners& corners, float length) const;

  float fieldOfView_ = 0;   // degrees, as the scene set it
  float roomAside_ = 0;     // metres
  float shoulderSide_ = 1;  // her right, or -1 for her left
  float sideShift_ = 0;     // metres toward that side
  bool cornered_ = false;   // with no room behind her or to either side
};
