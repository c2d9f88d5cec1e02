#pragma once

#include <string>

#include "avatar/network_player.h"

/// The kinds of appearance part. The names are pieces of asset keys and placement file names.
enum class Parts {
  FEMALE_HAIR,
  AI_PANTS,
  UNIFORM,
  EYE,
  AI_SHOES,
  VRM_SKIN,
  FEMALE_HAIR_OP,
  OPTION,
  GLASSES,
  AI_SKIRT,
  AI_UNIFORM_OP,
  AI_SHOES_OP,
  AI_BOTTOMS,
  HAT_OP,
  AOI_OPTION,
  VRM_FACE,
  SKINNING_OP,
  EDITABLE_UNIFORM,
  MALE_HAIR,
  MALE_HAIR_OP,
  MASK_OP,
  YUI_VRM_CLOTH,
  VRM_ANIME_FACE,
  TORU_VRM_CLOTH,
  AI_SKIN,
  AI_UNIFORM,
  AI_BIKINI,
  AI_EYE,
  AI_FACE,
};

constexpr bool IsHair(Parts kind) {
  return kind == Parts::FEMALE_HAIR || kind == Parts::FEMALE_HAIR_OP || kind == Parts::MALE_HAIR ||
         kind == Parts::MALE_HAIR_OP;
}

/// The kind under which a character of this sex finds a hair option: 3 to 5 suit everybody.
constexpr Parts HairOptionKind(NetworkPlayer::Sex sex, int option) {
  const bool shared = option >= 3 && option <= 5;
  return sex == NetworkPlayer::Sex::FEMALE || shared ? Parts::FEMALE_HAIR_OP : Parts::MALE_HAIR_OP;
}

/// "HAT_OP3": a placed part is the same asset for every type.
inline std::string PartKey(Parts kind, int number) { return NameOf(kind) + std::to_string(number); }

/// "AOI_EYE": what the keys of a type's own series begin with, and the name of a placement file.
inline std::string SeriesKey(NetworkPlayer::CharaType type, Parts kind) {
  return NameOf(type) + "_" + NameOf(kind);
}
inline std::string SeriesKey(NetworkPlayer::CharaType type, Parts kind, int number) {
  return SeriesKey(type, kind) + std::to_string(number);
}

inline std::string VrmClothKey(NetworkPlayer::CharaType type, int number) {
  return NameOf(type) + "_VRM_CLOTH" + std::to_string(number);
}

// What a material's key adds to the key of its mesh.
inline std::string UniformSuffix(int uniform) { return "_" + std::to_string(uniform); }
inline std::string OptionSuffix(int option) { return "_OP_" + std::to_string(option); }
inline constexpr const char* kBodySuffix = "_Mat";
inline constexpr const char* kFaceSuffix = "_MAT";
