#pragma once

#include <array>

#include "platform/scene/object.h"

namespace people {

/// Keeps a skirt over the hips whatever the legs do. Its hem hangs from bones that follow the
/// thighs, as far as a thigh goes when someone sits; further than that, and in falls, tumbles and
/// lifts, the hem follows only a little, so that it never rides up round the waist.
class SkirtHang : public Component {
 public:
  // How far a thigh may swing before the hem lags behind it, in degrees from hanging straight.
  static constexpr float kForwardReach = 95, kSideReach = 40, kBackReach = 30;
  static constexpr float kGive = 0.4f;  // of the swing beyond the reach that the hem still follows

  /// Takes the bones of the skeleton under its object, as they are at rest.
  void Fit();

  void OnAfterFrame() override;

  /// How far the hem swings with a thigh that swings `down` (the thigh's direction in the hips'
  /// frame), in degrees.
  static float HemSwing(Vec3 down);

 private:
  struct Side {
    Ref<Object> thigh;
    Ref<Object> skirt;
    Vec3 offset;        // of the skirt bone from the hip joint, at rest
    bool held = false;  // lagging behind the thigh
  };

  Ref<Object> hips_;
  std::array<Side, 2> sides_;
};

}  // namespace people
