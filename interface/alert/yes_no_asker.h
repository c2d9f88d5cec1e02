#pragma once

#include <string>

#include "platform/scene/object.h"

class AlertControler;

/// The base of every component that asks the player a yes-or-no question in the alert.
class YesNoAsker : public Component {
 public:
  std::string messageJpn;
  std::string messageEng;
  Ref<Object> alertUi;  // the dialog's template; without one, the asset "UI/Alert"
  Ref<Object> alertObj;
  Ref<AlertControler> alertView;

  /// Polls the open dialog.
  void OnFrame() override;
  /// Withdraws the question: with nobody polling it, the dialog would block the screen for good.
  void OnDisabled() override { CloseDialog(); }

 protected:
  /// Opens the dialog, unless it is open.
  void Ask(float fontSize = 14);
  virtual void OnYes() = 0;
  virtual void OnNo() {}

 private:
  void CloseDialog();
};
