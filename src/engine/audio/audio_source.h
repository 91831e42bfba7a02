#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/object.h"

namespace engine {

class Registry;
struct SoundData;

/// A sound source on a scene object: music and effects both play through one. Its own clip plays with
/// Play; PlayOneShot layers further clips over it, each on a channel of its own.
///
/// Pitch, spatial blend and the distances are kept and reported but change nothing that is heard: the
/// game is drawn flat with no listener position, and the mixer plays samples at their own rate.
class AudioSource : public Component {
 public:
  /// Adds the component type "AudioSource" with its fields to the registry.
  static void Register(Registry& registry);

  void Configure(const Fields& fields) override;
  /// Starts the clip when play_on_awake is set, each time the source becomes active and enabled.
  void OnEnable() override;
  /// A source that is switched off, or on an object that is, falls silent.
  void OnDisable() override;
  void OnDestroy() override;

  /// Starts the clip from its beginning, cutting off the clip already playing (not the one-shots).
  /// Does nothing on an inactive source or without a clip.
  void Play();
  /// Stops the clip and every one-shot.
  void Stop();
  /// Holds the clip and the one-shots where they are.
  void Pause();
  void UnPause();
  /// Plays `clip` once over whatever plays, at volume × volume_scale.
  void PlayOneShot(const SoundData* clip, float volume_scale = 1);
  /// Whether the clip or a one-shot is sounding (a paused source is not playing).
  bool IsPlaying() const;
  /// Seconds of the source's clip; 0 without one or when its file cannot be played.
  float clip_length() const;

  const SoundData* clip() const { return clip_; }
  /// A new clip stops the old one; it plays on the next Play.
  void set_clip(const SoundData* clip);
  bool loop() const { return loop_; }
  /// Reaches the clip under way only in the step it was started in; otherwise from the next Play.
  void set_loop(bool loop);
  float volume() const { return volume_; }
  void set_volume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void set_pitch(float pitch) { pitch_ = pitch; }
  bool mute() const { return mute_; }
  void set_mute(bool mute);
  bool play_on_awake() const { return play_on_awake_; }
  void set_play_on_awake(bool play) { play_on_awake_ = play; }
  float spatial_blend() const { return spatial_blend_; }
  void set_spatial_blend(float blend);  // clamped to 0 (flat) .. 1 (placed)
  float min_distance() const { return min_distance_; }
  void set_min_distance(float distance) { min_distance_ = distance; }
  float max_distance() const { return max_distance_; }
  void set_max_distance(float distance) { max_distance_ = distance; }

 private:
  struct OneShot {
    Voice voice;
    float scale = 1;
  };
  const AudioClip* Loaded(const SoundData* sound) const;
  float EffectiveVolume(float scale) const;
  void ApplyVolume();
  void Prune();

  const SoundData* clip_ = nullptr;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  bool mute_ = false;
  bool play_on_awake_ = true;
  float spatial_blend_ = 0;
  float min_distance_ = 1;
  float max_distance_ = 500;
  Voice main_;
  std::vector<OneShot> one_shots_;
  bool paused_ = false;
};

}  // namespace engine
