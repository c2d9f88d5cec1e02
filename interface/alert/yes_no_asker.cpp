/*
 * Opens a copy of the alert and polls it each frame until it gives an answer, then closes it and
 * calls OnYes or OnNo. alertView doubles as the mark that a question is open.
 */
#include "interface/alert/yes_no_asker.h"

#include "foundation/text/text_localizer.h"
#include "interface/alert/alert_controler.h"
#include "platform/assets/assets.h"

void YesNoAsker::Ask(float fontSize) {
  if (alertView) return;
  if (!alertUi) alertUi = Assets::Template("UI/Alert");
  alertObj = alertUi->Copy();
  alertObj->SetActive(true);
  alertView = alertObj->Get<AlertControler>();
  alertView->alertType = AlertControler::AlertType::TWO_SELECT;
  alertView->msg->text = TextLocalizer::textSet(messageJpn, messageEng);
  alertView->msg->fontSize = fontSize;
  // Labels 1 and 2 belong to the buttons that answer 0 and 1, that is kNo and kYes.
  alertView->buttonText[1]->text = "NO";
  alertView->buttonText[2]->text = "Yes";
}

void YesNoAsker::OnFrame() {
  if (!alertView) return;
  const int answer = alertView->AlertSelect();
  if (answer == AlertControler::kUnanswered) return;
  // Closing comes first so that OnYes or OnNo can ask again: while alertView is set, Ask returns
  // at once.
  CloseDialog();
  if (answer == AlertControler::kYes) {
    OnYes();
  } else {
    OnNo();
  }
}

void YesNoAsker::CloseDialog() {
  Destroy(alertObj);
  alertView = nullptr;
}
