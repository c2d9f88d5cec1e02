#pragma once

#include "player/items/per_chara_type.h"

class Animator;

/// Places an NPC's body on the player who carries it. Poses are local to the player's spine.
class CarryHandler : public Component {
 public:
  Ref<Animator> animator;
  /// In the arms, by the carrier's character type.
  PerCharaType<Vec3> dakkoPos{};
  PerCharaType<Vec3> dakkoRot{};
  /// Over the shoulder, by the body's own character type.
  PerCharaType<Vec3> carryPos{};
  PerCharaType<Vec3> carryRot{};

  void Dakko(NetworkPlayer::CharaType carrier);
  void Carry(NetworkPlayer::CharaType carrier);

 private:
  void Place(Vec3 position, Vec3 angles);
};
