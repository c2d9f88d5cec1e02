#pragma once

#include <array>

#include "platform/ui/controls.h"

/// The modal dialog. It never calls back: its owner polls it. Each of its buttons carries a copy
/// that serves only for `now`.
class AlertControler : public Component {
 public:
  enum class AlertType { ONE_SELECT, TWO_SELECT, THREE_SELECT, NO_SELECT };
  static constexpr int kNo = 0;
  static constexpr int kYes = 1;
  static constexpr int kUnanswered = 3;

  std::array<Ref<Object>, 4> selectButton;  // the lone button, then the three choices
  Ref<Text> msg;
  Ref<InputField> inputField;
  AlertType alertType = AlertType::NO_SELECT;
  int result = kUnanswered;
  std::array<Ref<Text>, 4> buttonText;
  bool now = false;  // this button is held down

  void OnStart() override;

  int AlertSelect();
  void OnDown() { now = true; }
  void OnUp() { now = false; }

 private:
  bool IsHeld(size_t button) const { return selectButton[button]->Get<AlertControler>()->now; }
};
