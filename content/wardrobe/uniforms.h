#pragma once

#include "avatar/network_player.h"

/// What AOI, SATOMI and TAICHI have among their uniform meshes, and how many materials.
enum class Uniform {
  kBlazer,        // 4
  kSummer,        // 2
  kSummerSailor,  // 2; TAICHI has a short-sleeved shirt
  kWinter,        // 3; a sailor suit, or a jacket with a stand-up collar
  kSuit,          // 3; for teachers
  kGym,           // 2
  kSwim,          // 2; a long-sleeved top and knee-length trunks
  kWork,          // one for each WorkWear
  kCardigan,      // 3; only AOI
  kShrine,        // 2; only AOI
};

/// The material numbers of Uniform::kWork.
enum class WorkWear {
  kStore,
  kBurger,
  kCafe,
  kRamen,
  kDiner,
  kDrugStore,
  kTakoyaki,
  kSushi,
  kBoutique,
  kSalon,
};

/// The uniform's number among the type's meshes; 0 when the type has none like it.
int UniformMesh(NetworkPlayer::CharaType type, Uniform uniform);
