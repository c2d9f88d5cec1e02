#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

class ClipPlayer;

/// The trigger that senses a door's visitors. The first to leave shuts the door.
class DoorCollider : public Component {
 public:
  bool open = false;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// What hinged and sliding doors share: they follow their trigger unless they are fixed.
class SensingDoor : public Component {
 public:
  Ref<DoorCollider> doorCollider;
  bool isAllTimeOpen = false;
  bool isAllTimeClose = false;
  bool init = false;

  void OnStart() override;
  void DoorHandler();
  void DoorAllTimeOpen() { Fix(true); }
  void DoorAllTimeClose() { Fix(false); }

 protected:
  virtual void Measure() = 0;
  virtual void Follow(bool open) = 0;
  virtual void Jump(bool open) = 0;

 private:
  void Fix(bool open);
};

/// A hinged door, which lets people through its leaf while it is open.
class Door : public SensingDoor {
 public:
  float smooth = 2;  // share of the remaining turn for each second
  int DoorOpenAngle = 90;
  Quat defaulRot;
  bool zRot = false;  // swings about Z, not Y
  Ref<Collider> col;

 private:
  void Measure() override;
  void Follow(bool open) override;
  void Jump(bool open) override { Owner().SetLocalRotation(Goal(open)); }
  Quat Goal(bool open) const;
};

/// A sliding door with one leaf or two.
class AutoDoor : public SensingDoor {
 public:
  Vec3 openPosR, closePosR, openPosL, closePosL;
  float openMax = 2;  // metres
  float speed = 1;    // share of the remaining way for each second
  Ref<Object> doorL;
  Ref<Object> doorR;
  bool openL = false;  // the right leaf slides to its left, and the left leaf to its right
  bool openR = false;  // each slides to its own side

 private:
  void Measure() override;
  void Follow(bool open) override { Slide(open, Time::Delta() * speed); }
  void Jump(bool open) override { Slide(open, 1); }
  void Slide(bool open, float share);
};

/// Drives every hinged and sliding door.
class DoorManager : public Component {
 public:
  std::vector<Ref<Door>> doors;
  std::vector<Ref<AutoDoor>> autoDoors;

  void OnStart() override { StartRoutine(DriveDoors()); }

 private:
  Routine DriveDoors();
};

/// A classroom door, which senses by itself and plays a clip.
class CalssDoor : public Component {
 public:
  Ref<ClipPlayer> animation;
  std::string openName;
  std::string closeName;

  void OnTriggerEnter(Collider& other) override { PlayFor(other, openName); }
  void OnTriggerExit(Collider& other) override { PlayFor(other, closeName); }

 private:
  void PlayFor(const Collider& visitor, const std::string& clip);
};
