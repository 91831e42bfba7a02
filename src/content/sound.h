#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "content/bgm_state.h"
#include "content/bgm_type.h"
#include "content/se_type.h"
#include "content/sound_type.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class AudioSource;
class Registry;
struct SoundData;
}  // namespace engine

namespace game {

class DataHolder;
class SoundUnit;

/// The one sound player of the run: a music source and an effects source on the object made from the template
/// "Sound", clips loaded by name on first use and kept, at most one copy of each effect at a time, and the
/// volume events the placed sources follow. The game plays every sound through its static operations.
///
/// What the player keeps between calls (clip caches, effect counts, listeners) belongs to one run of the game:
/// a new runtime starts with all of it empty.
class Sound : public engine::Component {
 public:
  using Type = SoundType;
  using BgmState = ::game::BgmState;
  using BgmType = ::game::BgmType;
  using SeType = ::game::SeType;
  using VolumeChangeEvent = engine::EventList<float, float>;
  using InitEvent = engine::EventList<>;

  /// The music volume while the music switch is on.
  static constexpr float BGMVol = 0.5f;
  /// The music volume while something is spoken over it.
  static constexpr float kSmallVolume = 0.3f;
  /// How fast a fade-out lowers the music, in volume per second: a full track fades in just over 3 s.
  static constexpr float kFadeOutPerSecond = 0.15f;
  static constexpr std::string_view kTemplate = "Sound";

  static void Register(engine::Registry& registry);

  /// Creates the player once per run; later calls return at once. The stored switches are those of the saved
  /// state the holder keeps; without one both read as on.
  static void Init();
  /// The live player, null before Init.
  static Sound* instance();

  static void PlaySe(SeType type);
  /// Plays `types[0]` at once and each further effect `time` seconds after the one before.
  static void PlaySe(float time, std::vector<SeType> types);
  /// Makes the effect the effects source's own clip and starts it; it repeats by the source's loop setting.
  static void PlayLoopSe(SeType type);
  static void StopLoopSe(Type type);
  /// Restarts the music only when the track differs or `force` is set; otherwise it goes on where it is.
  static void PlayBgm(BgmType type, bool loop, bool force);
  /// Plays a track once on the effects source.
  static void PlayOneShotBgm(BgmType type);
  static void StopBgm();
  static void PauseBgm();
  static void UnPauseBgm();
  static void FadeOutBgm();
  static void SetBgmSmall();
  static void SetBgmNormal();
  static void SetBgmState(BgmState state);
  static void SetBgmPitch(float speed);
  static bool IsPlayBgm();

  static void SetBgm(int onoff, bool save);
  static void SetSe(int onoff, bool save);
  static void SetBgmMute() { SetBgm(0, true); }
  static void SetSeMute() { SetSe(0, true); }
  /// Silences everything, the placed sources included, without touching the stored switches.
  static void Pause();
  /// Back to the stored switches.
  static void Resume();
  static float GetBgmVolume();
  static float GetSeVolume();

  /// Adds a listener of (music volume, effects volume) and answers whether the player exists already.
  /// `token` names the listener for RemoveVolumeChangeEvent.
  static bool SetVolumeChangeEvent(VolumeChangeEvent::Listener callback, VolumeChangeEvent::Token& token);
  static void RemoveVolumeChangeEvent(VolumeChangeEvent::Token token);
  /// A listener of the player's creation; it runs once, when Init makes the player, and is then dropped.
  static InitEvent::Token SetNotificationInitEvent(InitEvent::Listener callback);
  static void RemoveNotificationInitEvent(InitEvent::Token token);
  /// Removes every listener of both events.
  static void ResetSetting();
  /// Listeners of the volume event and of the init event now, for the checks that units take theirs away.
  static int ListenerCount();

  /// The clip of a track or an effect, loaded on first use; null (with a warning) when the sound is missing.
  static const engine::SoundData* GetBgm(BgmType type);
  static const engine::SoundData* GetSe(SeType type);
  /// Seconds of an effect's clip, known once it has been loaded; 0 for a missing one.
  static float SePlayTime(SeType type);
  /// Copies of an effect counted as playing (0 or 1).
  static int SePlayCount(SeType type);

  /// Watches a placed source every 0.1 s; once it has stopped, releases it and calls `callback`.
  static engine::RoutineHandle Monitor(engine::Handle<SoundUnit> unit, std::function<void()> callback);
  /// Stops a routine started through the player, such as a Monitor.
  static void StopRoutineOfUnit(engine::RoutineHandle& handle);
  /// Releases every watched placed source and stops all routines of the player.
  static void Release();

  void Awake() override;
  void Update() override;

  void NotificatonVolume();
  void NotificatonInit();
  /// The instance form of PlayBgm, with the clip itself.
  void PlayBgm(const engine::SoundData* bgm, bool loop, bool force);

  BgmState state = BgmState::Stop;
  /// Indexed by Type: the music source, then the effects source.
  std::array<engine::Handle<engine::AudioSource>, 2> audio_source;

 private:
  struct Shared;
  static Shared& shared();
  engine::AudioSource* source(Type type) const;
  static engine::Routine CountDown(int index, float seconds);
  static engine::Routine PlaySeSequence(float time, std::vector<SeType> types);
  static engine::Routine Watch(engine::Handle<SoundUnit> unit, std::function<void()> callback);
  // The stored music and effects switches.
  static int StoredBgm();
  static int StoredSe();
};

}  // namespace game
