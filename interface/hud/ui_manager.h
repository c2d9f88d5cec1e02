#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/controls.h"

/// The heads-up display: its panels and texts, which others write directly, and the message queue.
class UIManager : public Component {
 public:
  Ref<Object> talkPanel;
  Ref<Object> setupPanel;
  Ref<Object> itemPanel;
  Ref<Object> shopPanel;
  Ref<Object> gameoverPanel;
  Ref<Object> controlPanel;
  Ref<Object> mainPanel;
  Ref<Object> crossHair;
  Ref<Object> missionPanel;
  Ref<Object> phonePanel;
  Ref<Object> talkButton;
  std::array<Ref<Object>, 5> setupView;
  std::array<Ref<Object>, 3> itemView;
  Ref<Text> actionText;
  Ref<Text> statusText;
  Ref<Text> playerStatusText;
  Ref<Text> speedMeter;
  Ref<Text> talkText;
  Ref<Text> navigation;
  Ref<Text> message;
  Ref<Text> ammo;
  Ref<Text> missionList;
  Ref<Text> missionCount;
  Ref<Text> horseManual;
  Ref<Text> policeText;
  Ref<Text> policeCarText;
  Ref<Text> moneyText;
  Ref<Slider> lifeGage;
  std::vector<std::string> msg;  // oldest first; the one on screen is still in it
  float currentTime = 0;

  /// The tints of a chosen tab or cell, and of the others.
  static constexpr Color kChosen{0, 1, 0, 1};
  static constexpr Color kNotChosen{1, 1, 1, 1};

  void OnStart() override;

  /// Dropped when six are waiting, or an equal one is.
  void AddMsg(const std::string& text);

  void OnSetupUI();
  void OnMoveUI() { SelectTab(0); }
  void OnSystemUI() { SelectTab(1); }
  void OnOptimizeUI() { SelectTab(2); }
  void OnStatusUI();
  void OnCharacterSetupUI() { SelectTab(4); }
  void OnConsumableUI() { OpenItemPage(0); }
  void OnWeaponUI() { OpenItemPage(1); }
  void OnInportantUI() { OpenItemPage(2); }
  void OnPhoneUI() { phonePanel->SetActive(true); }
  void OnMissionUI();
  void CloseUI();
  void OnReturnTitle();
  /// Brings the status tab's text up to date.
  void WriteStatus();

 private:
  /// Each write that failed with no screen of its own to say so, as it waits to be told.
  void TellOfFailedWrites();
  Routine OutPutMessage();
  void SelectTab(size_t tab);
  void OpenItemPage(size_t page);
  void ResetWeaponPage();
  void EmptyShop();
};
