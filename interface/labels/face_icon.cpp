/*
 * Shows the icon while enabled, and with a time limit also turns it to the camera, bobs it and
 * hides it.
 */
#include "interface/labels/face_icon.h"

#include "interface/labels/facing.h"

void FaceIcon::OnWake() {
  canvas = Get<Canvas>();
  rect = Get<Widget>();
}

void FaceIcon::OnEnabled() {
  currentTime = 0;
  // Kept from the first showing, since a later reading could include the bob.
  if (nowPosi == 0) nowPosi = rect->position.y;
  canvas->SetEnabled(true);
  image->SetEnabled(true);
}

void FaceIcon::OnDisabled() {
  canvas->SetEnabled(false);
  image->SetEnabled(false);
}

void FaceIcon::OnAfterFrame() {
  if (exitTime == 0) return;
  currentTime += Time::Delta();
  if (currentTime >= exitTime) {
    SetEnabled(false);
    currentTime = 0;
  }
  FaceMainCamera(Owner());
  rect->position.y = nowPosi + PingPong(Time::Now() * 0.5f, 0.3f);
}
