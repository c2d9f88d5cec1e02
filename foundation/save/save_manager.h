#pragma once

#include <string>

#include "platform/scene/object.h"

class Text;

/// A slot's button in the save window.
class SaveManager : public Component {
 public:
  int slot = 0;
  Ref<Object> window;

  /// Saves the game as it stands into this slot, whichever it was loaded from.
  void OnSave();
  void OnOpen() { window->SetActive(true); }
  void OnCloce();

  void OnMessage(const Message& message) override {
    message.Route("OnSave", this, &SaveManager::OnSave);
  }

 private:
  Ref<Text> MessageLabel() const;
  Routine ShowMessage(std::string text);
};
