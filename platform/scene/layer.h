#pragma once

#include <cstdint>
#include <initializer_list>

enum class Layer : uint8_t {
  Default = 0,
  IgnoreRaycast = 2,
  Player = 8,
  Roof = 9,
  NPC = 10,
  Weapon = 11,
  NPCWeapon = 12,
  Ragdoll = 13,
  Animal = 15,
  Object = 16,
  StayPoint = 17,
  Zarn = 18,
  // Seen through, but no place for the camera: a shut glass door. Nothing else meets it or finds
  // it.
  Sightline = 19,
  Enemy = 21,
  HitBox = 23,
};

/// A set of layers: `Layer::Default`, or `{Layer::Player, Layer::NPC}`.
struct LayerMask {
  uint32_t bits = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(Layer layer) : bits(1u << static_cast<int>(layer)) {}
  constexpr LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) bits |= LayerMask(layer).bits;
  }
  static constexpr LayerMask FromBits(uint32_t bits) {
    LayerMask mask;
    mask.bits = bits;
    return mask;
  }
  static constexpr LayerMask All() { return FromBits(~0u); }

  constexpr bool Has(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
  constexpr LayerMask With(LayerMask other) const { return FromBits(bits | other.bits); }
  constexpr LayerMask Without(LayerMask other) const { return FromBits(bits & ~other.bits); }
  constexpr bool operator==(const LayerMask&) const = default;
};
