/*
 * Turns a component's settings and calls into voices on the runtime's Audio service. The source
 * keeps one main voice for its own clip and a list of one-shot voices, and passes pause, stop and
 * volume changes on to them. Voices that are empty or stale are ignored by Audio, so they need no
 * check here. Without an Audio service the playback calls start nothing, while the settings are
 * still stored.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/content.h"
#include "engine/fields.h"
#include "engine/runtime.h"

namespace engine {

void AudioSource::Register(Registry& registry) {
  registry.Add<AudioSource>("AudioSource", {
                                               {"clip", FieldKind::Sound},
                                               {"loop", FieldKind::Bool},
                                               {"volume", FieldKind::Float},
                                               {"pitch", FieldKind::Float},
                                               {"mute", FieldKind::Bool},
                                               {"play_on_awake", FieldKind::Bool},
                                               {"spatial_blend", FieldKind::Float},
                                               {"min_distance", FieldKind::Float},
                                               {"max_distance", FieldKind::Float},
                                           });
}

// Fields that are absent keep their current value. Volume and spatial blend go through their
// setters to be clamped.
void AudioSource::Configure(const Fields& fields) {
  if (fields.Has("clip")) clip_ = fields.GetSound("clip");
  loop_ = fields.GetBool("loop", loop_);
  set_volume(fields.GetFloat("volume", volume_));
  pitch_ = fields.GetFloat("pitch", pitch_);
  mute_ = fields.GetBool("mute", mute_);
  play_on_awake_ = fields.GetBool("play_on_awake", play_on_awake_);
  set_spatial_blend(fields.GetFloat("spatial_blend", spatial_blend_));
  min_distance_ = fields.GetFloat("min_distance", min_distance_);
  max_distance_ = fields.GetFloat("max_distance", max_distance_);
}

void AudioSource::OnEnable() {
  if (play_on_awake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

// Null without a sound, without an audio service, or when the file cannot be played. The first
// request for a sound reads its file.
const AudioClip* AudioSource::Loaded(const SoundData* sound) const {
  Audio* audio = runtime().audio();
  return sound && audio ? audio->Clip(*sound) : nullptr;
}

// Muting plays at volume 0 instead of stopping, so a muted sound keeps its place in time. A
// product above 1 is clamped by Audio.
float AudioSource::EffectiveVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }

// Drops one-shots that have ended, so the list does not grow with each effect. Paused ones are
// kept for UnPause to find.
void AudioSource::Prune() {
  Audio* audio = runtime().audio();
  std::erase_if(one_shots_,
                [&](const OneShot& s) { return !audio || (!audio->IsPlaying(s.voice) && !audio->IsPaused(s.voice)); });
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  Audio* audio = runtime().audio();
  const AudioClip* clip = Loaded(clip_);
  if (!audio || !clip) return;
  // Stopped before the paused one-shots are resumed, so the old clip is not heard again.
  audio->Stop(main_);
  if (paused_) {
    // Play on a paused source: the new clip starts at once, and what was held goes on with it.
    paused_ = false;
    for (const OneShot& s : one_shots_) audio->Resume(s.voice);
  }
  main_ = audio->Play(*clip, loop_, EffectiveVolume(1));
}

void AudioSource::Stop() {
  if (Audio* audio = runtime().audio()) {
    audio->Stop(main_);
    for (const OneShot& s : one_shots_) audio->Stop(s.voice);
  }
  main_ = {};
  one_shots_.clear();
  // Clearing the flag lets a source that was disabled while paused start afresh when enabled.
  paused_ = false;
}

void AudioSource::Pause() {
  Audio* audio = runtime().audio();
  // The flag is set even if nothing is sounding, and a second Pause does nothing until UnPause,
  // Play or Stop clears it.
  if (!audio || paused_) return;
  paused_ = true;
  audio->Pause(main_);
  for (const OneShot& s : one_shots_) audio->Pause(s.voice);
}

void AudioSource::UnPause() {
  Audio* audio = runtime().audio();
  if (!audio || !paused_) return;
  paused_ = false;
  audio->Resume(main_);
  for (const OneShot& s : one_shots_) audio->Resume(s.voice);
}

void AudioSource::PlayOneShot(const SoundData* clip, float volume_scale) {
  if (!IsActiveAndEnabled()) return;
  Audio* audio = runtime().audio();
  const AudioClip* loaded = Loaded(clip);
  if (!audio || !loaded) return;
  Prune();
  const float scale = std::max(volume_scale, 0.0f);
  // The scale is stored beside the voice so that ApplyVolume can work out the volume again later.
  // If no channel was free the voice is empty, and the next Prune removes the entry.
  one_shots_.push_back({audio->Play(*loaded, false, EffectiveVolume(scale)), scale});
}

bool AudioSource::IsPlaying() const {
  const Audio* audio = runtime().audio();
  if (!audio) return false;
  if (audio->IsPlaying(main_)) return true;
  return std::any_of(one_shots_.begin(), one_shots_.end(), [&](const OneShot& s) { return audio->IsPlaying(s.voice); });
}

float AudioSource::clip_length() const {
  const AudioClip* clip = Loaded(clip_);
  return clip ? clip->length : 0.0f;
}

void AudioSource::set_clip(const SoundData* clip) {
  // Setting the same clip again leaves it playing. One-shots are untouched by a change of clip.
  if (clip == clip_) return;
  if (Audio* audio = runtime().audio()) audio->Stop(main_);
  main_ = {};
  clip_ = clip;
}

void AudioSource::set_loop(bool loop) {
  loop_ = loop;
  if (Audio* audio = runtime().audio()) audio->SetLoop(main_, loop);
}

// Brings running voices in line with the current volume and mute. At volume 0.5, a one-shot of
// scale 0.5 plays at 0.25 and the main clip at 0.5.
void AudioSource::ApplyVolume() {
  Audio* audio = runtime().audio();
  if (!audio) return;
  audio->SetVolume(main_, EffectiveVolume(1));
  for (const OneShot& s : one_shots_) audio->SetVolume(s.voice, EffectiveVolume(s.scale));
}

void AudioSource::set_volume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::set_mute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::set_spatial_blend(float blend) { spatial_blend_ = std::clamp(blend, 0.0f, 1.0f); }

}  // namespace engine
