#pragma once

#include "platform/scene/object.h"

class BoxCollider;
class Item;
class NpcBehaviour;
class SushiTrigger;

/// A customer's place at the belt.
class SushiReceiver : public Component {
 public:
  /// Dishes that customers have eaten since the scene began.
  static inline int eatenCount = 0;

  /// The dish that the customer wants.
  Ref<Item> eatSushi;
  Ref<SushiTrigger> sushiTrigger;
  Ref<NpcBehaviour> npcBehaviour;
  /// The dishes that can be asked for here.
  std::vector<Ref<Object>> item;

  /// Makes `nb` the customer, who picks a dish.
  void SushiSelect(NpcBehaviour& nb);
  /// Hands the wanted dish over and takes its price. False when the customer's hand is full.
  bool SushiEat();

  bool Waiting() const;
  bool Wants(const Item& dish) const;
  void SayWish() const;

  void OnWake() override { eatenCount = 0; }
};

/// The stretch of belt in front of some places.
class SushiTrigger : public Component {
 public:
  std::vector<Ref<SushiReceiver>> sushiReceiver;
  Ref<BoxCollider> boxCollider;
  /// How the last serving went.
  bool eat = true;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};
