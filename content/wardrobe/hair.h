#pragma once

#include <span>

#include "platform/core/color.h"

class Object;

namespace people {

enum class Fringe { kWispy, kBlunt, kSwept, kParted, kSpiky, kCropped, kBack, kQuiff };
enum class Tail {
  kNone,
  kPony,
  kLowPony,
  kSidePony,
  kTwins,
  kLowTwins,
  kBraid,
  kBraids,
  kCurls,
  kBun,
  kBuns,
  kTopknot,
};

/// Lengths are metres below the middle of the skull: the chin is at 0.14, the shoulders at 0.22.
struct Hairstyle {
  Fringe fringe = Fringe::kWispy;
  float side = 0.12f;
  float back = 0.1f;
  float flare = -0.02f;  // how far the tips turn out
  Tail tail = Tail::kNone;
  float shag = 0;  // 1 is all spikes
  bool cowlick = false;
  float wave = 0;  // metres
};

/// Makes `root` a head of hair round the middle of the skull. Tails swing on spring bones. The
/// main colour of its materials multiplies `dye`.
void BuildHair(Object& root, const Hairstyle& style, Color dye = {});

/// How far a picture of a head in this style is turned from the front, in degrees, for all of its
/// tails to show: aside for what hangs at the back, little for a pair, and the other way for a
/// tail on the right.
float PortraitYaw(const Hairstyle& style);

std::span<const Hairstyle> WomensHairstyles();
std::span<const Hairstyle> MensHairstyles();
void RegisterHairMaterial();
/// The styles as placed parts.
void RegisterHairstyles();

}  // namespace people
