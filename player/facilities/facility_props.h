#pragma once

#include "avatar/network_player.h"
#include "platform/scene/object.h"

class Animator;
class CharacterJoint;
class PartsConfig;
class RigidBody;
class StayPoint;

/// Remembers which uniform was last taken out of it.
class Locker : public Component {
 public:
  int matNum = 0;
  int meshNum = 0;
  int matNumB = 0;
  int meshNumB = 0;

  /// Turns `user` to the locker and dresses `wearer` in the next material, or after the last one in
  /// the next uniform. The change runs on `user`.
  void HandOutNext(Component& user, PartsConfig& wearer);
};

/// A place at an edge where an NPC stands, and the fence that falls with it.
class PushDown : public Component {
 public:
  Ref<StayPoint> stayPoint;
  Ref<Object> fence;
};

class Shower : public Component {
 public:
  Ref<Object> showerParticles;
};

/// Describes a grip on something.
class GrabJoint : public Component {
 public:
  bool grabbed = false;
  int grabLayer = 0;
  Ref<Object> jointObj;
  Ref<RigidBody> r;
  Ref<Collider> c;
  Ref<Collider> otherCollider;
  Ref<CharacterJoint> joint;
  Ref<Animator> animator;
};

/// A shop's till. It starts with at least `moneyM` and less than `moneyH` yen.
class Register : public Component {
 public:
  Ref<Object> Clerk;
  int money = 0;
  int moneyM = 0;
  int moneyH = 0;

  void OnStart() override;
};

/// The price tag of a hat or an outfit in the boutique.
class ClothTicket : public Component {
 public:
  enum class ItemType { hat_OP, mesh_OP };

  int price = 0;
  /// The part number that is sold.
  int value = 0;
  ItemType itemType = ItemType::hat_OP;
  /// Whom an outfit fits.
  NetworkPlayer::CharaType charaType{};
};

class Money : public Component {
 public:
  int amount = 0;
};

/// Ten seconds of running water, for a toilet or for want of one.
void ShowTrickle(Vec3 position);
