#pragma once

#include "platform/scene/object.h"

/// Sticks copies of one mark onto surfaces. Once `capacity` are out, the oldest moves.
class DecalPool : public Component {
 public:
  /// The template, lying flat with its face up.
  Ref<Object> decal;
  int capacity = 32;

  /// `rotation` turns the world's up onto the surface's normal.
  void Place(Vec3 point, Quat rotation);
  size_t PlacedCount() const { return placed_.size(); }

 private:
  std::vector<Ref<Object>> placed_;
  size_t turn_ = 0;
};
