#pragma once

#include <string>

#include "content/screens/theme.h"

class ModelChange;
class ModelLock;
class PartPictures;

/// Gives a button the lock that its editor component reads. Without a key it is open from the
/// start.
ModelLock& AddModelLock(Button& button, std::string preferenceKey = "");

/// Fills `panel` with the buttons and sliders that dress one preview model.
ModelChange& BuildModelPanel(Object& panel, Object& model, PartPictures& pictures);
