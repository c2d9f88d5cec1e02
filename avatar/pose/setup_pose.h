#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/scene/object.h"

class ActionHandler;
class NpcBehaviour;

/// Behind each button of the pose panel: strikes numbered poses for photos, and has the followers
/// join in and line up.
class SetupPose : public Component {
 public:
  /// A family of poses, whose states are its prefix and a number.
  struct Family {
    const char* prefix;
    const char* japanese;
    const char* english;
  };
  static constexpr Family kFemaleStand{"FemaleStand", "女性立ちポーズ\n", "Female\nStandPose\n"};
  static constexpr Family kFemaleSit{"FemaleSit", "女性座りポーズ\n", "Female\nSitPose\n"};
  static constexpr Family kMale{"Male", "男性ポーズ\n", "MalePose\n"};
  static constexpr Family kNeta{"Neta", "その他ポーズ\n", "Other\nPose\n"};
  static constexpr Family kEverydayLife{"EverydayLife", "日常ポーズ\n", "Everyday\nLifePose\n"};
  static constexpr Family kDance{"Dance", "ダンス\n", "Dance\n"};

  // Who poses.
  static constexpr int kPlayerOnly = 0;
  static constexpr int kEverybody = 1;
  static constexpr int kFollowersOnly = 2;
  static inline int withPoseNum = kPlayerOnly;

  // Each family's next number and its last.
  int fa = 0, faMax = 25;
  int fb = 0, fbMax = 15;
  int ma = 0, maMax = 27;
  int na = 0, naMax = 25;
  int ea = 0, eaMax = 23;
  int da = 0, daMax = 5;

  static constexpr int kPlayerLayer = 12;
  int poseLayer = kPlayerLayer;
  int npcPoseLayer = 5;
  Ref<Animator> animator;
  Ref<ActionHandler> actionHandler;
  /// The last pose chosen.
  std::string stateName;

  void FemaleStand() { StrikeNext(kFemaleStand, fa, faMax); }
  void FemaleSit() { StrikeNext(kFemaleSit, fb, fbMax); }
  void Male() { StrikeNext(kMale, ma, maMax); }
  void Neta() { StrikeNext(kNeta, na, naMax); }
  void EverydayLife() { StrikeNext(kEverydayLife, ea, eaMax); }
  void Dance() { StrikeNext(kDance, da, daMax); }

  /// Empties the player's hands and ends any stay.
  void PoseStart();
  void PoseEnd();
  void NpcPose(const std::string& stateName);
  /// They stay where they are until somebody gives them a new order.
  void NpcPoseEnd();
  /// Steps through who poses.
  void OnNpcWithPose();
  /// In the system's language.
  static std::string WhoPosesLabel();

  void AlignmentRound();
  void AlignmentLineZ();
  void AlignmentLineX();

  void OnStart() override { withPoseNum = kPlayerOnly; }

 private:
  void StrikeNext(const Family& family, int& number, int last);
  void FindPlayer();
  void SetChildText(size_t child, std::string text);
};

/// Gives the player back what their hands held, however a pose has come to its end.
class LeavePose : public StateBehaviour {
 public:
  void OnStateExit(Animator& animator, const AnimatorState& state) const override;
};
