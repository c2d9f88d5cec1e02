#pragma once

/// Hands this frame's fingers, wheel and shortcut keys to the controls under them.
void SendPointerEvents();
void ForgetPointers();
