#pragma once

#include <array>
#include <string_view>

#include "avatar/network_player.h"

/// A model that the player can be: the asset "Character/" + name.
struct PlayerModel {
  std::string_view name;
  NetworkPlayer::CharaType type;
  int hair = 0;  // the hairstyle that the avatar editor first shows on it, so that each is somebody
};

/// In the order of the avatar editor. The first is the default.
inline constexpr std::array<PlayerModel, 6> kPlayerModels{{
    {"f02_blazer_010_h", NetworkPlayer::CharaType::AOI},
    {"f05_blazer_030_h", NetworkPlayer::CharaType::SATOMI, 1},
    {"m01_blazer_000_h", NetworkPlayer::CharaType::TAICHI},
    {"YUI_BaseAvatar", NetworkPlayer::CharaType::YUI, 2},
    {"TORU_BaseAvatar", NetworkPlayer::CharaType::TORU, 1},
    {"BREVAN_BaseAvatar", NetworkPlayer::CharaType::BREVAN, 4},
}};

/// What a figure carries for later, hidden: skin-bone outfits and the editable uniform.
enum class SpareClothes { kNone, kOutfits, kAll };

/// Gives `root` (dormant, at the feet) a skeleton, body and face, with NetworkPlayer, PartsConfig
/// and AvatarOptionManager, and for the VRM types a FaceController. It waits for PartsConfig to
/// dress it, except GOROU, who comes complete. The animator is the caller's to add.
void BuildFigure(Object& root, NetworkPlayer::CharaType type,
                 SpareClothes spare = SpareClothes::kAll);

/// People who never change their clothes.
enum class Role { kPolice, kYakuza, kBoss, kGunman, kCivilian, kMerchant, kDriver };

/// Gives `root` a skeleton, a NetworkPlayer and a complete look. Any `variant` is allowed, and
/// neighbouring ones differ.
void BuildDressedFigure(Object& root, Role role, int variant = 0);

/// Registers every body, face, hairstyle and accessory under its asset key.
void RegisterWardrobe();
