#pragma once

#include "content/screens/theme.h"

class UIManager;

/// The stick, the look drag and the buttons. It sets the HUD's `controlPanel` and `talkButton`.
void BuildTouchPad(UIManager& hud);

/// A small cap on the corner of a control that names its key.
void AddKeyCap(Object& control, const std::string& key);
