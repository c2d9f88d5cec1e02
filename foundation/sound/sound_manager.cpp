/*
 * Registers music and effects with each enumerator's name as both key and resource name, then
 * starts the scene's music.
 */
#include "foundation/sound/sound_manager.h"

#include "foundation/records/setup_data.h"
#include "foundation/sound/sound.h"
#include "platform/audio/audio_source.h"
#include "platform/core/enum_names.h"

void SoundManager::OnWake() {
  for (const BGM_Sound music : kEnumValues<BGM_Sound>) Sound::LoadBgm(NameOf(music), NameOf(music));
  for (const SE_Sound effect : kEnumValues<SE_Sound>) {
    if (effect != SE_Sound::NONE) Sound::LoadSe(NameOf(effect), NameOf(effect));
  }
  Sound::PlayBgm(NameOf(bgmSound));
}

void SoundManager::ApplyVolume() {
  // Needs the "Sound" object, which exists once `OnWake` has started the music.
  Object::Find("Sound")->Get<AudioSource>()->volume = SetupData::setupData.volume;
}

void SoundHandler::PlayBgm() { Sound::PlayBgm(NameOf(bgmType)); }
