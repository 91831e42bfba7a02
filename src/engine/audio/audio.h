#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct SoundData;

/// A sound file, known by its length; its samples stay inside Audio.
struct AudioClip {
  std::string name;
  float length = 0;    // seconds
  uint64_t steps = 0;  // whole steps it lasts, rounded up
  int index = -1;      // its samples inside Audio
};

/// One sound started on a mixer channel. It goes stale once its channel is given to another sound, so an
/// old voice can never stop or change a newer sound.
struct Voice {
  int channel = -1;
  uint64_t serial = 0;
};

/// The sound service: clips loaded on first use, and mixer channels that the audio sources play on.
///
/// Playback is timed in game steps, not by the sound card: a clip lasts its length's worth of steps
/// whether a device plays it or not, so a run with sound and one without behave alike and one seed and
/// one input still give one run. Without a device everything works and nothing is heard.
class Audio {
 public:
  enum class Backend { Device, Silent };
  /// Mixer channels at start; more are added when a sound finds none free, up to kMaxChannels.
  static constexpr int kInitialChannels = 32;
  static constexpr int kMaxChannels = 256;

  /// Silent when the environment variable `variable` is "none", else Device.
  static Backend RequestedBackend(const char* variable);
  /// Opens the sound device when asked for and there is one; otherwise runs silent (see silent_reason).
  /// Clip files are found under `folder`.
  static std::unique_ptr<Audio> Open(std::string folder, Backend requested = Backend::Device);

  Audio(Backend backend, std::string folder, std::string silent_reason);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  Backend backend() const { return backend_; }
  /// Why there is no sound, when there is none.
  const std::string& silent_reason() const { return silent_reason_; }

  /// The clip of a sound, loaded on first use and kept. Null when its file is missing or unreadable: the
  /// first time that is logged as a warning, later calls are quiet.
  const AudioClip* Clip(const SoundData& sound);

  /// Starts `clip` on a free channel; an empty voice when every channel is taken.
  Voice Play(const AudioClip& clip, bool loop, float volume);
  void Stop(Voice voice);
  void Pause(Voice voice);
  void Resume(Voice voice);
  void SetVolume(Voice voice, float volume);
  /// A loop flag change reaches a sound only in the step it started in (the mixer cannot change the
  /// repeats of a sound under way); later it waits for the next Play.
  void SetLoop(Voice voice, bool loop);
  /// Started, not stopped, not paused on its own, and not past its end (a loop never ends).
  bool IsPlaying(Voice voice) const;
  bool IsPaused(Voice voice) const;
  /// The volume a live voice plays at; 0 for a stale one.
  float Volume(Voice voice) const;

  /// The volumes of the sounds playing now, by channel: what a listener would hear mixed.
  std::vector<float> PlayingVolumes() const;

  /// For the app going to the background: every sound holds where it is, and its time stands still.
  void PauseAll();
  void ResumeAll();
  bool all_paused() const { return all_paused_; }

  /// The step counter playback is timed by. By default the current runtime's frame number.
  void set_steps(std::function<uint64_t()> steps);
  /// Where warnings go; the engine's log by default.
  void set_warning_sink(std::function<void(const std::string&)> sink) { warn_ = std::move(sink); }
  int channel_count() const { return static_cast<int>(channels_.size()); }

 private:
  struct Channel {
    uint64_t serial = 0;
    const AudioClip* clip = nullptr;
    bool active = false;
    bool loop = false;
    bool paused = false;
    float volume = 1;
    uint64_t start = 0;           // audio time at which it started, moved on by the time spent paused
    uint64_t paused_elapsed = 0;  // while paused: the steps it had played
  };
  struct Samples;

  uint64_t Now() const;
  bool Busy(const Channel& c, uint64_t now) const;
  Channel* Find(Voice voice);
  const Channel* Find(Voice voice) const;
  int FreeChannel();
  void Warn(const std::string& message);

  Backend backend_;
  std::string folder_;
  std::string silent_reason_;
  std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;  // by sound name; null: failed
  std::vector<std::unique_ptr<Samples>> samples_;                      // by AudioClip::index
  std::vector<Channel> channels_;
  uint64_t next_serial_ = 1;
  bool all_paused_ = false;
  std::function<uint64_t()> steps_;
  // Audio time: the steps seen while not paused. Read lazily from steps_, hence mutable.
  mutable uint64_t now_ = 0;
  mutable uint64_t last_step_ = 0;
  std::function<void(const std::string&)> warn_;
};

}  // namespace engine
