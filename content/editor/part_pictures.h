#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "avatar/parts/part_keys.h"
#include "platform/core/color.h"

struct Sprite;

/// Pictures of options as they are worn. Types of one sex share those of their placed parts.
class PartPictures {
 public:
  std::shared_ptr<Sprite> Of(NetworkPlayer::CharaType type, Parts kind, int number);

 private:
  std::map<std::tuple<NetworkPlayer::Sex, Parts, int>, std::shared_ptr<Sprite>> drawn_;
};

/// Somebody's head, in a hair option, turned a little aside.
std::shared_ptr<Sprite> HeadPicture(NetworkPlayer::CharaType type, int hairOption, Color hairColor,
                                    int eyes);
