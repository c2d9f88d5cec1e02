#pragma once

#include <string>

#include "platform/ui/graphic.h"

class Camera;

/// The speech label above a character. Its template is the asset "UI/OperationText".
class OperationText : public Component {
 public:
  Ref<Text> inputText;
  float currentTime = 0;
  float exitTime = 0;  // seconds until it hides; 0: never
  Ref<Camera> mCamera;

  void OnEnabled() override { currentTime = 0; }
  void OnStart() override { SetCamera(); }
  void OnAfterFrame() override;

  /// Dropped while the label's camera is switched off.
  void SetText(std::string text);
  /// Says the text of the pair that is in the player's language.
  void Say(std::string japanese, std::string english);
  void SetCamera();

 private:
  bool ReturnToFirstCamera();
};
