#pragma once

#include <map>
#include <string>

#include "platform/scene/object.h"

/// What the player can say, each phrase with its reply. They are Japanese in both languages.
class TalkList : public Component {
 public:
  using Phrases = std::map<std::string, std::string>;

  static const Phrases praise;
  static const Phrases abuse;
  static const Phrases encourage;
};

/// Makes an NPC the fortune teller.
class Omikuji : public Component {
 public:
  /// Draws one of six fortunes.
  std::string OmikujiMain() const;
};
