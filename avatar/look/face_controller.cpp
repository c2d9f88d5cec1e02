/*
 * Turns a published expression number into proxy weights, and keeps one blink routine going,
 * restarted from OnFrame once the last has ended.
 */
#include "avatar/look/face_controller.h"

void FaceController::OnStart() {
  currentFace = changeFace;
  blendShape.SetValue(IndexOf(Expression::Neutral));
}

void FaceController::OnFrame() {
  // A cycle also ends when its object is hidden, or is a copy.
  blinking = blinking && blink_.Running();
  if (blinkEnabled && !blinking) blink_ = StartRoutine(Blink());
  proxy->Apply();
}

void FaceController::UpdateBlendShape(int expression) {
  // Zeroing comes first, so that choosing the face already on show leaves it at 1.
  proxy->SetPending(currentFace, 0);
  currentFace = static_cast<Expression>(expression);
  proxy->SetPending(currentFace, 1);
  proxy->Apply();

  blinkEnabled = currentFace <= Expression::Neutral;
  if (blinkEnabled) return;
  StopRoutine(blink_);
  blinking = false;
  // The stopped routine may have left the eyes shut, and can no longer open them.
  proxy->SetPending(Expression::Blink, 0);
}

Routine FaceController::Blink() {
  blinking = true;
  proxy->SetPending(Expression::Blink, 0);
  co_await Seconds(blinkInterval);
  proxy->SetPending(Expression::Blink, 1);
  co_await Seconds(blinkTime);
  blinking = false;
}
