/*
 * Loads sound files, measures them, and plays them on SDL_mixer channels while keeping its own
 * account of what is playing. Clip measures a file and caches the result; Play puts it on a free
 * channel and returns a voice, which the other calls resolve through Find. Whether a sound has
 * ended is decided from Now and the clip's step count, not by asking the mixer. The mixer calls
 * only mirror that state and are skipped on the silent backend, so both backends give the same
 * answers.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "engine/content.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

namespace {

// Adding 0.5 before the cast rounds to the nearest whole number, so float error in the division
// cannot lose a step.
constexpr uint64_t kStepsPerSecond = static_cast<uint64_t>(1.0f / Runtime::kStep + 0.5f);
// CD rate in stereo: what the baked clips are made at, so the mixer seldom has to convert.
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
// About 23 ms per buffer: short enough that an effect lands with its animation frame, long enough
// not to starve on a busy machine.
constexpr int kDeviceBufferFrames = 1024;

struct Duration {
  uint64_t frames = 0;
  uint32_t rate = 0;
};

uint32_t ReadLe32(std::string_view b, std::size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// The length of an Ogg Vorbis stream from its headers alone: the sample rate is in the first packet and
// the position of the last sample is the granule of the last page, so nothing has to be decoded.
std::optional<Duration> MeasureOgg(std::string_view b) {
  constexpr std::size_t kPageHeader = 27;  // up to and including the segment count
  if (b.size() < kPageHeader || b.substr(0, 4) != "OggS") return std::nullopt;
  const std::size_t segments = static_cast<unsigned char>(b[26]);
  const std::size_t packet = kPageHeader + segments;
  // Identification packet: type 1, "vorbis", version (4 bytes), channels (1), rate (4).
  if (b.size() < packet + 16 || b.substr(packet, 7) != "\x01vorbis") return std::nullopt;
  // Within the packet the rate follows 7 bytes of type and name, 4 of version and 1 of channels,
  // hence offset 12 and the 16 bytes required above.
  const uint32_t rate = ReadLe32(b, packet + 12);
  const uint32_t serial = ReadLe32(b, 14);
  if (rate == 0) return std::nullopt;
  // Searches backwards for the last usable page. The first page, at 0, is not considered, which
  // also keeps at - 1 from wrapping round.
  for (std::size_t at = b.rfind("OggS"); at != std::string_view::npos && at > 0; at = b.rfind("OggS", at - 1)) {
    // The letters OggS can also turn up inside packet data, so a match counts only if its header
    // and segment table fit in the file and its serial is that of the first page.
    if (at + kPageHeader > b.size() || at + kPageHeader + static_cast<unsigned char>(b[at + 26]) > b.size()) continue;
    if (ReadLe32(b, at + 14) != serial) continue;
    const uint64_t granule = static_cast<uint64_t>(ReadLe32(b, at + 6)) | static_cast<uint64_t>(ReadLe32(b, at + 10))
                                                                              << 32;
    if (granule == ~uint64_t{0}) continue;  // a page on which no packet ends
    return Duration{granule, rate};
  }
  return std::nullopt;
}

// Loads the whole file just to learn its size in bytes. With 16-bit stereo a frame is 16 / 8 * 2 =
// 4 bytes, so 176400 bytes are 44100 frames.
std::optional<Duration> MeasureWav(const std::string& path) {
  SDL_AudioSpec format{};
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &bytes)) return std::nullopt;
  SDL_FreeWAV(buffer);
  const uint64_t frame_bytes = static_cast<uint64_t>(SDL_AUDIO_BITSIZE(format.format) / 8) * format.channels;
  if (frame_bytes == 0 || format.freq <= 0) return std::nullopt;
  return Duration{bytes / frame_bytes, static_cast<uint32_t>(format.freq)};
}

// Maps 0..1 onto the mixer's integer scale, whose maximum is 128: 0.5 becomes 64, and values
// outside the range are clamped first.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

// Owns one decoded chunk; null on the silent backend, where there is nothing to free.
struct Audio::Samples {
  Mix_Chunk* chunk = nullptr;
  explicit Samples(Mix_Chunk* c) : chunk(c) {}
  ~Samples() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

Audio::Backend Audio::RequestedBackend(const char* variable) {
  const char* value = std::getenv(variable);
  return value && std::string_view(value) == "none" ? Backend::Silent : Backend::Device;
}

std::unique_ptr<Audio> Audio::Open(std::string folder, Backend requested) {
  if (requested == Backend::Silent) return std::make_unique<Audio>(Backend::Silent, std::move(folder), "asked for");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return std::make_unique<Audio>(Backend::Silent, std::move(folder), fmt::format("no audio: {}", SDL_GetError()));
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kDeviceRate, MIX_DEFAULT_FORMAT, kDeviceChannels, kDeviceBufferFrames) != 0) {
    // The error text is taken before the shutdown calls, which could change it.
    std::string reason = fmt::format("no audio device: {}", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<Audio>(Backend::Silent, std::move(folder), std::move(reason));
  }
  return std::make_unique<Audio>(Backend::Device, std::move(folder), "");
}

// Does not open the device itself: with Backend::Device the mixer must already be open, as Open
// sees to.
Audio::Audio(Backend backend, std::string folder, std::string silent_reason)
    : backend_(backend), folder_(std::move(folder)), silent_reason_(std::move(silent_reason)) {
  channels_.resize(kInitialChannels);
  if (backend_ == Backend::Device) Mix_AllocateChannels(kInitialChannels);
  set_steps([] {
    const Runtime* runtime = Runtime::current();
    return runtime ? runtime->frame() : uint64_t{0};
  });
  warn_ = [](const std::string& message) { Log(LogLevel::Warning, message); };
}

Audio::~Audio() {
  if (backend_ != Backend::Device) return;
  Mix_HaltChannel(-1);
  // Chunks must be freed while the mixer is still open, so this comes before Mix_CloseAudio
  // instead of being left to the member destructors.
  samples_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::set_steps(std::function<uint64_t()> steps) {
  steps_ = std::move(steps);
  // Reads the counter at once, so steps counted before the switch add no audio time. The function
  // must therefore be callable already.
  last_step_ = steps_();
}

void Audio::Warn(const std::string& message) {
  if (warn_) warn_(message);
}

// Audio time never runs backwards. If the counter goes from 100 to 103, it gains 3; if a new
// runtime then drops it to 0, it gains nothing and counting goes on from 0.
uint64_t Audio::Now() const {
  const uint64_t step = steps_();
  // The counter starts again with every new runtime: a step backwards moves no time.
  if (step > last_step_ && !all_paused_) now_ += step - last_step_;
  last_step_ = step;
  return now_;
}

const AudioClip* Audio::Clip(const SoundData& sound) {
  if (const auto it = clips_.find(sound.name); it != clips_.end()) return it->second.get();
  // Creates the null entry before anything can fail. Each early return below leaves it in place,
  // and later calls find it and return null without reading the file or warning again.
  auto& slot = clips_[sound.name];
  const std::string path = folder_.empty() ? sound.file : (std::filesystem::path(folder_) / sound.file).string();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Warn(fmt::format("sound {}: cannot read {}", sound.name, path));
    return nullptr;
  }
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::optional<Duration> duration = MeasureOgg(bytes);
  // A file that starts as Ogg but could not be measured is rejected, not tried as WAV.
  if (!duration && bytes.substr(0, 4) != "OggS") duration = MeasureWav(path);
  if (!duration) {
    Warn(fmt::format("sound {}: {} is not a sound file this game can play", sound.name, path));
    return nullptr;
  }
  Mix_Chunk* chunk = nullptr;
  if (backend_ == Backend::Device) {
    chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      Warn(fmt::format("sound {}: cannot decode {}: {}", sound.name, path, Mix_GetError()));
      return nullptr;
    }
  }
  auto clip = std::make_unique<AudioClip>();
  clip->name = sound.name;
  clip->length = static_cast<float>(static_cast<double>(duration->frames) / duration->rate);
  // Division rounding up. At 60 steps a second, 44101 frames at 44100 Hz give (2646060 + 44099) /
  // 44100 = 61 steps, so the sound is not ended early.
  clip->steps = (duration->frames * kStepsPerSecond + duration->rate - 1) / duration->rate;
  clip->index = static_cast<int>(samples_.size());
  // Pushed even when the chunk is null, so that the clip's index matches its place here on both
  // backends.
  samples_.push_back(std::make_unique<Samples>(chunk));
  slot = std::move(clip);
  return slot.get();
}

// A paused sound keeps its channel however long it is held. The unsigned subtraction relies on
// start never being later than now.
bool Audio::Busy(const Channel& c, uint64_t now) const {
  return c.active && (c.loop || c.paused || now - c.start < c.clip->steps);
}

Audio::Channel* Audio::Find(Voice voice) {
  if (voice.channel < 0 || voice.channel >= channel_count()) return nullptr;
  Channel& c = channels_[static_cast<std::size_t>(voice.channel)];
  // A sound that has run out stays active until it is stopped or its channel is reused, so a voice
  // found here may already have ended; callers that care also ask Busy.
  return c.active && c.serial == voice.serial ? &c : nullptr;
}

const Audio::Channel* Audio::Find(Voice voice) const { return const_cast<Audio*>(this)->Find(voice); }

int Audio::FreeChannel() {
  const uint64_t now = Now();
  for (int i = 0; i < channel_count(); ++i)
    if (!Busy(channels_[static_cast<std::size_t>(i)], now)) return i;
  if (channel_count() >= kMaxChannels) return -1;
  const int first_new = channel_count();
  // Doubles the channels, 32 to 64 and so on up to the limit. The resize may move them, so no
  // Channel pointer or reference may be held across this call.
  channels_.resize(static_cast<std::size_t>(std::min(channel_count() * 2, kMaxChannels)));
  if (backend_ == Backend::Device) Mix_AllocateChannels(channel_count());
  return first_new;
}

Voice Audio::Play(const AudioClip& clip, bool loop, float volume) {
  const int channel = FreeChannel();
  if (channel < 0) {
    Warn(fmt::format("sound {}: all {} channels are playing", clip.name, kMaxChannels));
    return {};
  }
  Channel& c = channels_[static_cast<std::size_t>(channel)];
  // The new serial makes voices of the channel's previous sound stale. The clip pointer stays good
  // because loaded clips are kept as long as the Audio.
  c = Channel{next_serial_++, &clip, true, loop, false, std::clamp(volume, 0.0f, 1.0f), Now(), 0};
  if (backend_ == Backend::Device) {
    Mix_Volume(channel, MixerVolume(c.volume));
    Mix_PlayChannel(channel, samples_[static_cast<std::size_t>(clip.index)]->chunk, loop ? -1 : 0);
    if (all_paused_) Mix_Pause(channel);
  }
  return {channel, c.serial};
}

void Audio::Stop(Voice voice) {
  Channel* c = Find(voice);
  if (!c) return;
  c->active = false;
  if (backend_ == Backend::Device) Mix_HaltChannel(voice.channel);
}

void Audio::Pause(Voice voice) {
  // Pausing a sound that has ended would make it count as busy and hold its channel, so only a
  // playing one is accepted.
  if (!IsPlaying(voice)) return;
  Channel* c = Find(voice);
  c->paused = true;
  c->paused_elapsed = Now() - c->start;
  if (backend_ == Backend::Device) Mix_Pause(voice.channel);
}

void Audio::Resume(Voice voice) {
  Channel* c = Find(voice);
  if (!c || !c->paused) return;
  c->paused = false;
  // Shifts the start by the time spent paused: started at 100, paused at 130 and resumed at 200
  // gives 200 - 30 = 170, with 30 steps still counted as played.
  c->start = Now() - c->paused_elapsed;
  // During PauseAll only the bookkeeping changes; ResumeAll then wakes the mixer channel.
  if (backend_ == Backend::Device && !all_paused_) Mix_Resume(voice.channel);
}

void Audio::SetVolume(Voice voice, float volume) {
  Channel* c = Find(voice);
  if (!c) return;
  c->volume = std::clamp(volume, 0.0f, 1.0f);
  if (backend_ == Backend::Device) Mix_Volume(voice.channel, MixerVolume(c->volume));
}

float Audio::Volume(Voice voice) const {
  const Channel* c = Find(voice);
  return c ? c->volume : 0.0f;
}

void Audio::SetLoop(Voice voice, bool loop) {
  Channel* c = Find(voice);
  if (!c || c->loop == loop || c->paused || Now() != c->start) return;
  c->loop = loop;
  if (backend_ == Backend::Device) {
    // Restarts the sample with the new repeat count. Nothing audible is lost, as the sound began
    // in this very step.
    Mix_PlayChannel(voice.channel, samples_[static_cast<std::size_t>(c->clip->index)]->chunk, loop ? -1 : 0);
    if (all_paused_) Mix_Pause(voice.channel);
  }
}

bool Audio::IsPlaying(Voice voice) const {
  const Channel* c = Find(voice);
  return c && !c->paused && Busy(*c, Now());
}

bool Audio::IsPaused(Voice voice) const {
  const Channel* c = Find(voice);
  return c && c->paused;
}

std::vector<float> Audio::PlayingVolumes() const {
  const uint64_t now = Now();
  std::vector<float> volumes;
  for (const Channel& c : channels_)
    if (!c.paused && Busy(c, now)) volumes.push_back(c.volume);
  return volumes;
}

void Audio::PauseAll() {
  if (all_paused_) return;
  // Must run before the flag is set, or the steps since the last reading would be lost.
  Now();  // counts the steps up to here
  all_paused_ = true;
  if (backend_ == Backend::Device) Mix_Pause(-1);
}

void Audio::ResumeAll() {
  if (!all_paused_) return;
  // Must run while the flag is still set: it moves last_step_ forward without adding to the audio
  // time.
  Now();  // passes over the steps spent paused
  all_paused_ = false;
  if (backend_ != Backend::Device) return;
  for (int i = 0; i < channel_count(); ++i) {
    const Channel& c = channels_[static_cast<std::size_t>(i)];
    // Channels are woken one by one, because resuming all at once would also start sounds paused
    // on their own.
    if (c.active && !c.paused) Mix_Resume(i);
  }
}

}  // namespace engine
