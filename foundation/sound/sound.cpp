/*
 * Loads music and effects into two pools by key and plays them through the audio sources of one
 * object named "Sound". `Instance` creates the player on first use and drops it at shutdown.
 * Loading only fills the pools; the object and its sources appear when `SourceFor` is first asked
 * for one, by playing or by stopping the music.
 */
#include "foundation/sound/sound.h"

#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/enum_names.h"
#include "platform/engine.h"
#include "platform/scene/scenes.h"

namespace {

// 0 to 3 are channels; the default of -1, like 4 and above, leads to the shared source.
bool IsChannel(int channel) { return channel >= 0 && channel < Sound::SE_CHANNEL; }

}  // namespace

std::unique_ptr<Sound> Sound::_singleton;

Sound& Sound::Instance() {
  if (!_singleton) {
    _singleton = std::make_unique<Sound>();
    Engine::AtShutdown([] { _singleton = nullptr; });
  }
  return *_singleton;
}

Sound::_Data Sound::Load(const std::string& key, const std::string& resName) {
  const std::string assetKey = "Sounds/" + resName;
  return {key, assetKey, Assets::Load<AudioClip>(assetKey)};
}

void Sound::LoadBgm(const std::string& key, const std::string& resName) {
  // Loading a key again replaces its earlier entry.
  Instance()._poolBgm[key] = Load(key, resName);
}

void Sound::LoadSe(const std::string& key, const std::string& resName) {
  Instance()._poolSe[key] = Load(key, resName);
}

bool Sound::PlayBgm(const std::string& key) {
  // Asked before indexing, because `[]` would insert an empty entry and the key would count as
  // registered from then on.
  if (!Instance()._poolBgm.contains(key)) return false;
  AudioSource& source = Instance().SourceFor(eType::Bgm);
  source.loop = true;
  source.clip = Instance()._poolBgm[key].Clip;
  source.Play();
  return true;
}

bool Sound::StopBgm() {
  Instance().SourceFor(eType::Bgm).Stop();
  return true;
}

bool Sound::PlaySe(const std::string& key, int channel) {
  if (!Instance()._poolSe.contains(key)) return false;
  const std::shared_ptr<AudioClip>& clip = Instance()._poolSe[key].Clip;
  AudioSource& source = Instance().SourceFor(eType::Se, channel);
  if (IsChannel(channel)) {
    source.clip = clip;
    source.Play();
  } else {
    source.PlayOneShot(clip);
  }
  return true;
}

bool Sound::PlaySe(SoundManager::SE_Sound effect, int channel) {
  // The enumerator's name is the key `SoundManager` registers it under. NONE is left out there, so
  // it gives false.
  return PlaySe(NameOf(effect), channel);
}

AudioSource& Sound::SourceFor(eType type, int channel) {
  if (!_object) {
    _object = Object::Create("Sound");
    Scenes::Keep(*_object);
    // Keep the music's source first: `SoundManager::ApplyVolume` asks this object for an
    // AudioSource without saying which, and means this one.
    _sourceBgm = _object->Add<AudioSource>();
    _sourceSeDefault = _object->Add<AudioSource>();
    for (Ref<AudioSource>& source : _sourceSeArray) source = _object->Add<AudioSource>();
  }
  if (type == eType::Bgm) return *_sourceBgm;
  return IsChannel(channel) ? *_sourceSeArray[channel] : *_sourceSeDefault;
}
