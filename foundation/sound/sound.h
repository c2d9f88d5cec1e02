#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "foundation/sound/sound_manager.h"

class AudioSource;
struct AudioClip;

/// The one sound player. Playing a key that is not registered gives false and changes nothing.
class Sound {
 public:
  static constexpr int SE_CHANNEL = 4;

  static void LoadBgm(const std::string& key, const std::string& resName);
  static void LoadSe(const std::string& key, const std::string& resName);

  /// From its beginning, and round and round.
  static bool PlayBgm(const std::string& key);
  static bool StopBgm();
  /// On channels 0 to 3 it cuts off what was playing there; on any other it overlaps.
  static bool PlaySe(const std::string& key, int channel = -1);
  static bool PlaySe(SoundManager::SE_Sound effect, int channel = -1);

 private:
  enum class eType { Bgm, Se };

  struct _Data {
    std::string Key;
    std::string ResName;
    std::shared_ptr<AudioClip> Clip;  // null when it did not load
  };

  static Sound& Instance();
  static _Data Load(const std::string& key, const std::string& resName);
  AudioSource& SourceFor(eType type, int channel = -1);

  static std::unique_ptr<Sound> _singleton;

  Ref<Object> _object;
  Ref<AudioSource> _sourceBgm;
  Ref<AudioSource> _sourceSeDefault;
  std::array<Ref<AudioSource>, SE_CHANNEL> _sourceSeArray;
  std::map<std::string, _Data> _poolBgm;
  std::map<std::string, _Data> _poolSe;
};
