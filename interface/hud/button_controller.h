/*
 * Keeps the state of the on-screen buttons in static flags, which all instances share and other
 * code can read without a reference to the component.
 */
#pragma once

#include "platform/scene/object.h"

/// Flags for on-screen buttons that are bound to it.
class ButtonController : public Component {
 public:
  static inline bool inputA = false;
  static inline bool inputB = false;
  static inline bool inputX = false;
  static inline bool inputY = false;
  static inline bool inputL = false;  // a latch
  static inline bool inputR = false;

  void OnA_Down() { inputA = true; }
  void OnA_UP() { inputA = false; }
  void OnB_Down() { inputB = true; }
  void OnB_UP() { inputB = false; }
  void OnX_Down() { inputX = true; }
  void OnX_Up() { inputX = false; }
  void OnY_Down() { inputY = true; }
  void OnY_Up() { inputY = false; }
  // Flips on each press and has no handler for release: the first press sets it, lifting the
  // finger changes nothing, and the second press clears it.
  void OnL_Down() { inputL = !inputL; }
};
