/*
 * Keeps a list of playing voices that moves on with game time, and mirrors the audible ones on
 * OpenAL sources while a context is open. Components add and end voices; the update, which `Audio`
 * runs, then drops finished ones, mixes the rest and advances their positions. A voice holds an
 * OpenAL source only while it is in range, and its stored position lets it resume in the right
 * place. With a null context only the bookkeeping runs.
 */
#include "platform/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/audio_source.h"

namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
int openings = 0;  // tells a buffer of this device from one of an earlier device

}  // namespace

// Owns one OpenAL buffer. The clip holds it, so it can outlive the device that made it: a buffer
// from opening 1 no longer counts as current once `Open` has raised the count to 2.
struct DeviceClip {
  ALuint buffer = 0;
  int opening = openings;

  explicit DeviceClip(const AudioClip& clip) {
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(float)), clip.sampleRate);
  }
  DeviceClip(const DeviceClip&) = delete;
  ~DeviceClip() {
    // Buffer names mean nothing without their context, and a later device may have given the same
    // number to another buffer.
    if (Current()) alDeleteBuffers(1, &buffer);
  }

  bool Current() const { return context && opening == openings; }
};

namespace {

/// One clip being played.
struct Voice {
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> clip;
  bool oneShot = false;
  float loudness = 1;
  float position = 0;  // seconds into the clip
  ALuint channel = 0;  // 0 while it is not heard

  // Reads through `source`, so the source must still exist; `Over` tests that first.
  bool Loops() const { return !oneShot && source->loop; }
  bool Over() const { return !source || (!Loops() && position >= clip->Length()); }
};

std::vector<Voice> voices;
std::vector<Ref<AudioListener>> listeners;

// Frees the OpenAL source but leaves the voice in the list, where its time runs on.
void Silence(Voice& voice) {
  if (voice.channel) alDeleteSources(1, &voice.channel);
  voice.channel = 0;
}

// `matches` is asked twice per voice and must answer alike both times. Voices are silenced before
// they are erased because a `Voice` does not free its channel when destroyed.
template <class Matches>
void EndVoices(const Matches& matches) {
  for (Voice& voice : voices) {
    if (matches(voice)) Silence(voice);
  }
  std::erase_if(voices, matches);
}

/// Where the listener hears a source: right, up and back, which is OpenAL's own frame.
Vec3 HeardAt(const AudioSource& source) {
  // Zero is the listener's own place, so without any listener even a source with a range is heard
  // at full strength.
  if (source.range <= 0 || listeners.empty()) return {};
  const Object& ears = listeners.back()->Owner();
  return ears.DirectionToLocal(source.Owner().Position() - ears.Position()) * Vec3(1, 1, -1);
}

bool Connect(Voice& voice) {
  // Clears any older error, so that the check below sees only the outcome of `alGenSources`.
  alGetError();
  alGenSources(1, &voice.channel);
  if (alGetError() != AL_NO_ERROR) return false;
  // A reference into the clip, so that all voices of that clip share one upload and a stale one is
  // replaced for all of them.
  std::shared_ptr<DeviceClip>& uploaded = *voice.clip->device;
  if (!uploaded || !uploaded->Current()) uploaded = std::make_shared<DeviceClip>(*voice.clip);
  alSourcei(voice.channel, AL_BUFFER, static_cast<ALint>(uploaded->buffer));
  // `HeardAt` has already made the position relative to the listener.
  alSourcei(voice.channel, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(voice.channel, AL_SEC_OFFSET, voice.position);
  return true;
}

void Mix(Voice& voice) {
  const AudioSource& source = *voice.source;
  const Vec3 place = HeardAt(source);
  // Falls evenly from 1 at the listener to 0 at the range, and is squared for the gain: at 5 m of
  // a 10 m range it is 0.5, giving a quarter of the volume.
  const float nearness = source.range > 0 ? 1 - Length(place) / source.range : 1;
  if (nearness <= 0) return Silence(voice);

  // Noted before `Connect` fills in the channel. If that fails, the voice stays unheard and is
  // tried again at the next update.
  const bool starting = voice.channel == 0;
  if (starting && !Connect(voice)) return;
  alSourcef(voice.channel, AL_GAIN, Clamp01(source.volume * voice.loudness) * nearness * nearness);
  alSourcef(voice.channel, AL_PITCH, Clamp(source.pitch, 0.05f, 8));
  alSourcei(voice.channel, AL_LOOPING, voice.Loops());
  alSource3f(voice.channel, AL_POSITION, place.x, place.y, place.z);
  if (starting) alSourcePlay(voice.channel);
}

bool Open(ALCdevice* opened, const ALCint* attributes) {
  device = opened;
  context = device ? alcCreateContext(device, attributes) : nullptr;
  if (!context) {
    // The device may have opened although its context failed, and this closes it.
    Audio::Shutdown();
    return false;
  }
  ++openings;
  alcMakeContextCurrent(context);
  // `Mix` does the fading with distance, so OpenAL must not add its own.
  alDistanceModel(AL_NONE);
  return true;
}

}  // namespace

void Audio::OpenSpeakers() {
  // OpenAL Soft would otherwise print a page of errors where there is no sound card.
  setenv("ALSOFT_LOGLEVEL", "0", false);
  if (!Open(alcOpenDevice(nullptr), nullptr)) Log::Info("No sound device: playing in silence.");
}

bool Audio::OpenLoopback() {
  constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                ALC_MONO_SOFT,
                                ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,
                                ALC_FREQUENCY,
                                kLoopbackRate,
                                0};
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

std::vector<float> Audio::Hear(float seconds) {
  std::vector<float> samples(static_cast<size_t>(seconds * kLoopbackRate));
  alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size()));
  return samples;
}

void Audio::Update() {
  // Must come first: the loop below dereferences every voice's source, and this removes the voices
  // whose source is gone.
  EndVoices([](const Voice& voice) { return voice.Over(); });
  for (Voice& voice : voices) {
    if (context) Mix(voice);
    voice.position += Time::Delta() * std::max(voice.source->pitch, 0.0f);
    // A 2 s loop that reaches 2.05 s goes on from 0.05 s.
    if (voice.Loops()) voice.position = Wrap(voice.position, voice.clip->Length());
  }
}

void Audio::Shutdown() {
  // Sources are deleted while their context is still current; then the context goes, and the
  // device last.
  for (Voice& voice : voices) Silence(voice);
  voices.clear();
  if (context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(std::exchange(context, nullptr));
  }
  if (device) alcCloseDevice(std::exchange(device, nullptr));
}

void AudioSource::Play() {
  // One-shots play on, while the main voice ends even if no new one can start.
  EndVoices([&](const Voice& voice) { return voice.source.Id() == Id() && !voice.oneShot; });
  if (clip && Enabled() && Owner().Active()) voices.push_back({this, clip});
}

void AudioSource::Stop() {
  EndVoices([&](const Voice& voice) { return voice.source.Id() == Id(); });
}

bool AudioSource::IsPlaying() const {
  // One-shots count too. A finished voice stays listed until the next update, hence the test of
  // `Over`.
  return std::ranges::any_of(
      voices, [&](const Voice& voice) { return voice.source.Id() == Id() && !voice.Over(); });
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float loudness) {
  if (!shot || !Enabled() || !Owner().Active()) return;
  voices.push_back({this, std::move(shot), true, loudness});
}

void AudioSource::OnEnabled() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisabled() { Stop(); }

void AudioListener::OnEnabled() { listeners.emplace_back(this); }

// Hearing falls back to the listener enabled before this one, if there is one.
void AudioListener::OnDisabled() { std::erase(listeners, Ref<AudioListener>(this)); }
