#pragma once

#include "content/screens/theme.h"

inline constexpr Vec2 kSlotWindowSize{400, 318};

/// A slot's row in a window of kSlotWindowSize, called `name` and the slot's number. Its caption is
/// for what the slot holds.
Button& AddSlotButton(Object& panel, const std::string& name, int slot);

void BuildSaveWindow(Button& opener);
