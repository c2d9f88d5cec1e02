/*
 * Moves the editor's camera and preview by touch, wheel and zoom button. Turning needs exactly one
 * finger and pinching at least two, so the gestures exclude each other. LeftHalfFraming derives
 * its yaw from the field of view and the aspect.
 */
#include "avatar/editor/editor_camera.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/graphic.h"

namespace {

constexpr float kNarrowest = 0.1f, kWidest = 179.9f;          // degrees
constexpr float kNarrowestByWheel = 10, kWidestByWheel = 36;  // degrees
constexpr float kZoomPerNotch = 0.9f;

bool IsInLeftHalf(Vec2 pixel) {
  const int middle = Screen::Width() / 2;
  return pixel.x <= static_cast<float>(middle);
}

}  // namespace

void CameraAxis::OnAfterFrame() {
  const std::vector<Finger>& fingers = Input::Fingers();
  if (fingers.size() != 1 || !IsInLeftHalf(fingers[0].position)) return;
  if (fingers[0].phase == Finger::Phase::kMoved)
    Owner().Rotate({0, -fingers[0].delta.x * Speed, 0});
}

void CameraZoom::OnAfterFrame() {
  float& fieldOfView = Get<Camera>()->fieldOfView;
  if (Input::Wheel() != 0 && IsInLeftHalf(Input::MousePosition())) {
    // Multiplied per notch: at 30 degrees, a wheel value of 1 gives 27 and -1 about 33.3.
    fieldOfView = Clamp(fieldOfView * std::pow(kZoomPerNotch, Input::Wheel()), kNarrowestByWheel,
                        kWidestByWheel);
  }
  const std::vector<Finger>& fingers = Input::Fingers();
  if (fingers.size() < 2) return;
  const Vec2 now = fingers[0].position - fingers[1].position;
  // Undoes this frame's movement. Fingers now 100 pixels apart that were 90 apart give (90 - 100)
  // * 0.5, which narrows the view by 5 degrees.
  const Vec2 before = now - (fingers[0].delta - fingers[1].delta);
  fieldOfView = Clamp(fieldOfView + (Length(before) - Length(now)) * perspectiveZoomSpeed,
                      kNarrowest, kWidest);
}

void LeftHalfFraming::OnAfterFrame() {
  const Camera& camera = *Get<Camera>();
  const float halfWidth = std::tan(Radians(camera.fieldOfView / 2)) * camera.Aspect();
  // The left half's middle lies half of halfWidth from the centre. At 90 degrees and an aspect of
  // 2, halfWidth is 2 and the yaw is atan(1), or 45 degrees.
  Owner().SetLocalEuler({0, Degrees(std::atan(halfWidth / 2)), 0});
}

void SwitchCamera::OnStart() {
  i = 0;
  ResetCamera();
}

void SwitchCamera::OnButton() {
  if (inCamera && !zoomOnly) return ResetCamera();
  cameraA->SetPosition(pos.at(i));
  inCamera = true;
  zoomImage->sprite = minus;
}

void SwitchCamera::ResetCamera() {
  cameraA->SetPosition(defaultPos);
  inCamera = false;
  zoomImage->sprite = plus;
}
