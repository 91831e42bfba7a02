#pragma once

#include <string>
#include <string_view>

#include "content/sound.h"
#include "content/sound_unit_mode.h"
#include "core/utils.h"
#include "engine/handle.h"
#include "engine/object.h"

namespace engine {
class AudioSource;
class Registry;
struct SoundData;
}  // namespace engine

namespace game {

/// A sound source of a scene object's own, tied to the sound player: it follows the music or the effects
/// volume, stays silent until the player exists, and plays once, looping, every fixed time or after random
/// pauses. It is configured in its template; code starts, plays and releases it.
class SoundUnit : public engine::Component {
 public:
  class Behaviour;
  using Mode = SoundUnitMode;
  static constexpr std::string_view kTemplate = "Prefab/sound_unit";

  static void Register(engine::Registry& registry);

  /// Makes a unit from the template "sound_unit" under the scene manager's object (the top of the scene while
  /// there is no manager).
  static SoundUnit* Create();
  /// A unit under `t`, named `name`, holding the effect's clip, set up and active.
  static SoundUnit* Use(engine::Object* t, std::string name, Sound::SeType type, bool auto_play, Mode mode);
  /// Destroys a live unit's object; nothing for one that has gone.
  static void Release(const engine::Handle<SoundUnit>& unit);

  void Configure(const engine::Fields& fields) override;
  void Start() override { Init(); }
  void OnDestroy() override;

  /// Sets the unit up on the first call; later calls only renew the source's play-at-creation and loop flags.
  SoundUnit* Init();
  SoundUnit* Init(Sound::Type type);
  SoundUnit* Init(Sound::Type type, const engine::SoundData* clip);
  SoundUnit* Init(Sound::Type type, const engine::SoundData* clip, float interval);
  SoundUnit* Init(Sound::Type type, const engine::SoundData* clip, float min_timer, float max_timer);
  void CommonAudioSetting(Sound::Type type, bool auto_start, Mode mode, const engine::SoundData* clip);

  /// Plays an effect as the source's own clip; dropped until the player exists.
  void Play(Sound::SeType type, bool loop);
  void Play(Sound::BgmType type, bool loop);
  void Play(const engine::SoundData* clip, bool loop);
  void Play();
  /// Plays an effect once over whatever the source plays; unlike Sound::PlaySe, copies overlap.
  void PlaySe(Sound::SeType type);
  void Stop();
  bool IsPlay() const;
  void NotifyFieldOpen();
  void NotifyFieldClose();
  void SetClip(Sound::SeType type);
  void SetSpatialBlend(float value);
  /// The source's distances: `minmax.min` near, `minmax.max` far.
  void SetDistance(const Utils::MinMax& minmax);

  void NotificationInit();
  void VolumeChange(float bgm_vol, float se_vol);
  /// Applies the volume and the mode.
  void Setting();

  Sound::Type audio_type = Sound::Type::None;
  bool auto_start = false;
  const engine::SoundData* clip = nullptr;
  Sound::SeType se_type = Sound::SeType::None;
  Mode mode = Mode::Loop;
  float timer = 0;
  float timer_max = 0;
  bool running = false;
  engine::Handle<engine::AudioSource> audiosource;
  engine::Handle<Behaviour> behaviour;

 private:
  bool set_up_ = false;
  bool waits_for_init_ = false;
  Sound::VolumeChangeEvent::Token volume_token_;
  Sound::InitEvent::Token init_token_;
};

/// The timer of a unit in the modes Timer and Random: plays the unit after each wait. It counts the frame
/// time itself, so it goes on while the game is paused.
class SoundUnit::Behaviour : public engine::Component {
 public:
  Behaviour* Init(SoundUnit* unit);
  /// Draws the next wait and starts counting from 0.
  void SetTimer();

  void Awake() override { SetFrameCalls(true); }
  void Update() override;

  engine::Handle<SoundUnit> owner;
  float timeout = 0;
  float counter = 0;
};

}  // namespace game
