#pragma once

#include <array>

#include "platform/scene/object.h"

namespace people {

/// Keeps a skirt over the hips whatever the legs do. Its hem hangs from bones that follow the
/// thighs, as far as a thigh goes when someone sits; further than that, and in falls, tumbles and
/// lifts, the hem follows only a little, so that it never rides up round the waist.
///
/// In a stride the back of the skirt hangs with the rear leg rather than with its own: the front
/// lifts with the leading knee while the back stays down behind the hips, so that the hem keeps
/// round and level-ish and no leg comes out through the back. With both thighs raised, as in a
/// seat, the back follows its own thigh again.
class SkirtHang : public Component {
 public:
  // How far a thigh may swing before the hem lags behind it, in degrees from hanging straight.
  static constexpr float kForwardReach = 95, kSideReach = 40, kBackReach = 30;
  static constexpr float kGive = 0.4f;  // of the swing beyond the reach that the hem still follows
  // Of how far the leading thigh is ahead of the rear one, the share by which the back of its
  // half stays behind.
  static constexpr float kStrideHang = 0.85f;
  // The rear thigh raised this far forward, in degrees, makes it a seat rather than a stride.
  static constexpr float kStrideFrom = 10, kSeatFrom = 30;
  // Across a level thigh, as in a seat, how far the hem falls towards the ground from the line of
  // the thigh, in degrees: the front, over the knee, only a little; the back and sides, which
  // hang free, further.
  static constexpr float kFrontSag = 4, kBackSag = 30;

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
    Ref<Object> back;
    Ref<Object> seat;
    Vec3 offset;  // of the skirt bones from the hip joint, at rest
  };

  Ref<Object> hips_;
  std::array<Side, 2> sides_;
};

}  // namespace people
