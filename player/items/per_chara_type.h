#pragma once

#include <array>

#include "avatar/network_player.h"
#include "platform/core/enum_names.h"

/// One value for each character type, in the order of their numbers.
template <class T>
using PerCharaType = std::array<T, kEnumCount<NetworkPlayer::CharaType>>;

inline int CharaIndexOf(const Object& figure) {
  return IndexOf(figure.Get<NetworkPlayer>()->charaType);
}
