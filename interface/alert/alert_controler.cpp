/*
 * Shows the buttons that suit the dialog's type, and turns a held button into the number its owner
 * polls for.
 */
#include "interface/alert/alert_controler.h"

void AlertControler::OnStart() {
  if (alertType == AlertType::NO_SELECT) return;
  const bool single = alertType == AlertType::ONE_SELECT;
  selectButton[0]->SetActive(single);
  selectButton[1]->SetActive(!single);
  selectButton[2]->SetActive(!single);
  if (alertType == AlertType::THREE_SELECT) selectButton[3]->SetActive(true);
}

int AlertControler::AlertSelect() {
  if (alertType == AlertType::NO_SELECT) return result;
  if (alertType == AlertType::ONE_SELECT) return IsHeld(0) ? result = kYes : result;
  const int choices = alertType == AlertType::TWO_SELECT ? 2 : 3;
  for (int choice = 0; choice < choices; ++choice) {
    // Button 0 is the lone one, so choice n sits on button n + 1: holding button 2 returns 1,
    // which is kYes. With nothing held, the last result stands.
    if (IsHeld(choice + 1)) return result = choice;
  }
  return result;
}
