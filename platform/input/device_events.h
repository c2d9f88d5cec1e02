#pragma once

#include "platform/core/math.h"

union SDL_Event;

/// Posts the event to Input if it comes from a finger, the mouse, a key or the input method.
void PostDeviceEvent(const SDL_Event& event);

/// Opens the input method, and a phone's keyboard, beside a box given in window pixels.
void StartDeviceTextEntry(Vec2 corner, Vec2 size);
void StopDeviceTextEntry();
