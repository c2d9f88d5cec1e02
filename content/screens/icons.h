/*
 * Names the glyphs and hands out a shared sprite for each; an enumerator's position chooses the
 * function that draws it.
 */
#pragma once

#include <memory>

struct Sprite;

enum class Icon {
  kGear,
  kBag,
  kFlag,
  kPhone,
  kPose,
  kSave,
  kClose,
  kLock,
  kHeart,
  kCoin,
  kClock,
  kShield,
  kCar,
  kTalk,
  kHand,
  kPlay,
  kStar,
  kLink,
  kPin,
  kShirt,
  kSlots,
  kGauge,
  kPerson,
  kBlossom,
  kHome,
  kReverse,
  kBrake,
  kThrottle,
};

/// A white glyph, to be tinted.
std::shared_ptr<Sprite> SpriteOf(Icon icon);
