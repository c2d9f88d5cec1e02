#pragma once

#include <memory>

struct Material;

/// The little drawings that effects are made of.
enum class EffectPicture {
  kImpact,  // a spiked comic flash
  kCritical,
  kStar,
  kHeart,
  kSpark,  // white, like the next four: it takes the particle's colour
  kRing,
  kPuff,
  kDrop,
  kChip,
  kFlame,
  kFireball,
  kSplat,
  kPrint,
  kBulletHole,
  kBeam,
};

/// Unlit and blended. It is drawn on first use.
const std::shared_ptr<Material>& MaterialOf(EffectPicture picture);
