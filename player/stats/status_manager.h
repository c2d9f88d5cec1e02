#pragma once

#include "foundation/records/npc_data.h"
#include "foundation/util/observable.h"
#include "platform/scene/object.h"

class AttackHandler;
class PlayerManager;
class Slider;

/// The player's stats, for the whole game to read and set. While it is enabled every change goes
/// into the player's record and onto the HUD.
class StatusManager : public Component {
 public:
  /// May lie outside 0 to the maximum; only the record is clamped.
  static inline NotificationObject<float> hp;
  static inline NotificationObject<int> money;
  static inline NotificationObject<float> repute;
  static inline NotificationObject<float> strength;
  static inline NotificationObject<float> legStrength;
  static inline NotificationObject<float> intelligence;
  static inline NotificationObject<float> stamina;
  static inline NotificationObject<float> vitality;
  // What one step of training adds.
  static inline int legUpValue = 5;
  static inline int strengthUpValue = 5;
  static inline int vitalityUpValue = 2;

  /// Filled by OnStatus: the player's relationships, fondest first, and who is at either end.
  LikeList like;
  NpcData::List lovers;
  NpcData::List hate;
  Ref<PlayerManager> playerManager;
  Ref<AttackHandler> attackHandler;
  Ref<Slider> lifeGage;

  /// Adds to the player's money with the sound of coins.
  static void RingUp(int yen);
  /// Takes from the player's money with the sound of coins.
  static void Pay(int yen);
  enum class Fitness { kStrength, kLegStrength, kVitality };
  /// One step of training: raises the stat, says so on the HUD and spends `effort` in stamina.
  static void Improve(Fitness fitness, float effort);
  /// The text of the status page.
  std::string OnStatus();

  void UpdateHpValue(float value);
  void UpdateMoneyValue(int value);
  void UpdateReputeValue(float value);
  void UpdateStrengthValue(float value);
  void UpdateLegStrengthValue(float value);
  void UpdateIntelligenceValue(float value);
  void UpdateStaminaValue(float value);
  void UpdateVitalityValue(float value);

  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

 private:
  NpcData& Record() const;
  std::string TrainingLines() const;
  std::string RelationLines();
};

class StatusHandler : public Component {};
