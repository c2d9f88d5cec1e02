#pragma once

#include "platform/scene/object.h"

/// Registers the game's sounds and starts the scene's music.
class SoundManager : public Component {
 public:
  enum class BGM_Sound { BGM0, BGM1, GAMEOVER };
  enum class SE_Sound {
    NONE,
    DEATH_HIT,
    MELEE_HIT,
    DESTRUCT_EXPLOSION,
    CRASH_EXPLOSION,
    COIN,
    HIT_EXPLOSION,
    GUN_FIRE,
    HIT_FIRE,
    HIT_DEATH_FIRE,
    HIT_TAIHOU,
    DESTRUCT_GLASS,
    SHOTGUN_FIRE,
    PATOCAR,
  };

  BGM_Sound bgmSound = BGM_Sound::BGM0;

  void OnWake() override;
  void OnStart() override { ApplyVolume(); }

  /// Gives the music the volume of the settings. Effects keep their own.
  static void ApplyVolume();
};

/// Switches the music: for the chase and for game over.
class SoundHandler : public Component {
 public:
  SoundManager::BGM_Sound bgmType = SoundManager::BGM_Sound::BGM0;
  SoundManager::BGM_Sound bgmTypeTmp = SoundManager::BGM_Sound::BGM0;  // what game over replaced

  void PlayBgm();
};
