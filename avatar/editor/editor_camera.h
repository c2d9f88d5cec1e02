#pragma once

#include <memory>
#include <vector>

#include "platform/scene/object.h"

class Image;
struct Sprite;

/// Turns its object, which carries the preview, as one finger moves in the screen's left half.
class CameraAxis : public Component {
 public:
  float Speed = 0.01f;  // degrees per pixel

  void OnAfterFrame() override;
};

/// Zooms the camera of its object by a pinch, or by the wheel over the screen's left half.
class CameraZoom : public Component {
 public:
  float perspectiveZoomSpeed = 0.5f;  // degrees per pixel

  void OnAfterFrame() override;
};

/// Turns the camera of its object so that what lies ahead of the parent stays in the middle of the
/// screen's left half, whatever the zoom and the shape of the window.
class LeftHalfFraming : public Component {
 public:
  void OnAfterFrame() override;
};

/// The zoom button: it moves the camera between the overall view and the model's close one.
class SwitchCamera : public Component {
 public:
  static inline bool inCamera = false;  // at a close view
  static inline int i = 0;              // which one

  Ref<Object> cameraA;
  std::vector<Vec3> pos;
  Vec3 defaultPos;
  bool zoomOnly = false;
  Ref<Image> zoomImage;
  std::shared_ptr<Sprite> plus, minus;

  /// Every visit starts from the overall view of the first model.
  void OnStart() override;

  void OnButton();
  void ResetCamera();
};
