/*
 * Plays the game's music and effects through two audio sources on one object, which Init builds
 * from a template. The static calls find that player and the cached clips in the state shared()
 * keeps for the current runtime, so nothing sounds until Init has run. Music has its own source
 * and a small state that Update reads to carry out a fade. Effects use the other source, with a
 * count per effect that a routine lowers again. Volume changes go out as events, and listeners may
 * register before the player exists.
 */
#include "content/sound.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "content/sound_unit.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/content.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "savedata/data.h"
#include "savedata/setting.h"

namespace game {

namespace {

constexpr std::size_t kBgmCount = engine::kCount<BgmType>;
constexpr std::size_t kSeCount = engine::kCount<SeType>;
// How often Monitor looks whether its source still plays.
constexpr float kMonitorInterval = 0.1f;

// Clip names are built from member names with fixed ASCII rules, whatever language the device speaks.
std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Null (with a warning, once per name and run) when the sound is not in the content or its file cannot be played.
const engine::SoundData* LoadClip(std::string_view prefix, std::string_view member, bool& warned, float& length) {
  engine::Runtime* runtime = engine::Runtime::current();
  length = 0;
  if (!runtime) return nullptr;
  // With the prefix bgm_, a member spelled TitleMenu gives bgm_titlemenu: capitals are lowered and
  // no separator is put in.
  const std::string name = std::string(prefix) + LowerAscii(member);
  const engine::SoundData* sound = runtime->assets().sound(name);
  if (sound) {
    length = sound->length;
    // Without an audio engine the content record alone decides and gives the length. With one, the
    // sound must also yield a clip, whose length replaces the recorded one.
    if (engine::Audio* audio = runtime->audio()) {
      const engine::AudioClip* clip = audio->Clip(*sound);
      length = clip ? clip->length : 0;
      if (!clip) sound = nullptr;
    }
  }
  if (!sound && !warned) {
    warned = true;
    Utils::Warning(fmt::format("sound clip '{}' is missing: it stays silent", name));
  }
  return sound;
}

// Guards the array accesses: a value below 0, or at Max and above, is reported and refused before
// it becomes an index.
template <class E>
bool InRange(E type) {
  if (engine::ToInt(type) >= 0 && type < E::Max) return true;
  Utils::Error(fmt::format("no sound of number {}", engine::ToInt(type)));
  return false;
}

}  // namespace

struct Sound::Shared {
  // The persistent root of the runtime this state belongs to; null once that runtime has gone.
  engine::Handle<engine::Object> run;
  engine::Handle<Sound> instance;
  // The holder of the saved state bound at creation: the same saved state serves the whole run, and its settings
  // record is read at each use, since a reload replaces it.
  engine::Handle<DataHolder> data;
  // Null stands for both not yet loaded and missing, so a missing sound is looked up again at
  // every request; the warned flags keep the warning from repeating.
  std::array<const engine::SoundData*, kBgmCount> bgm{};
  std::array<const engine::SoundData*, kSeCount> se{};
  std::array<bool, kBgmCount> bgm_warned{};
  std::array<bool, kSeCount> se_warned{};
  std::array<float, kSeCount> se_play_time{};
  std::array<int, kSeCount> se_play_count{};
  VolumeChangeEvent volume_change_callback;
  InitEvent sound_init_callback;
  std::vector<engine::Handle<SoundUnit>> sound_units;
};

// Starts the state afresh when the persistent root it was made for has gone or is not the current
// one. With no runtime the root is null, so every call clears the state again and nothing stored
// then lasts until the next call.
Sound::Shared& Sound::shared() {
  static Shared state;
  engine::Runtime* runtime = engine::Runtime::current();
  engine::Object* root = runtime ? runtime->persistent_root() : nullptr;
  if (!state.run || state.run.get() != root) {
    state = Shared();
    state.run = root;
  }
  return state;
}

void Sound::Register(engine::Registry& registry) { registry.Add<Sound>("Sound", {}); }

// Must run while a runtime is current. The order matters: the instance and the holder come first,
// then the sources and their volumes, and the init event after them, because its listeners read
// the volumes through the player.
void Sound::Init() {
  Shared& s = shared();
  if (s.instance) return;
  engine::Runtime& runtime = *engine::Runtime::current();
  const engine::TemplateData* data = runtime.assets().templ(kTemplate);
  if (!data) {
    Utils::Error(fmt::format("template '{}' is missing: the game has no sound", kTemplate));
    return;
  }
  engine::Object* object = runtime.Instantiate(*data, nullptr);
  object->set_name(data->name);
  Sound* sound = object->GetComponent<Sound>();
  if (!sound) {
    Utils::Error(fmt::format("template '{}' has no sound player", kTemplate));
    return;
  }
  s.instance = sound;
  s.data = DataHolder::Instance();

  // The template's sources in tree order: the music source first, then the effects source.
  std::vector<engine::AudioSource*> sources;
  object->Walk([&](engine::Object& o) { o.GetComponents(sources); });
  if (sources.size() < sound->audio_source.size()) {
    Utils::Error(fmt::format("template '{}' needs two audio sources, music first", kTemplate));
    return;
  }
  for (std::size_t i = 0; i < sound->audio_source.size(); ++i) sound->audio_source[i] = sources[i];
  sound->source(Type::Bgm)->set_volume(static_cast<float>(StoredBgm()) * BGMVol);
  sound->source(Type::Se)->set_volume(static_cast<float>(StoredSe()));
  sound->state = BgmState::Stop;
  sound->NotificatonInit();
  object->DontDestroyOnLoad();
}

Sound* Sound::instance() { return shared().instance.get(); }

namespace {

Data::Setting* StoredSettings(const engine::Handle<DataHolder>& holder) {
  Data* data = holder ? holder->data.get() : nullptr;
  return data ? data->setting.get() : nullptr;
}

}  // namespace

// Without a loaded saved state both switches read as on, their stored default.
int Sound::StoredBgm() {
  const Data::Setting* setting = StoredSettings(shared().data);
  return setting ? setting->bgm : Data::On;
}

int Sound::StoredSe() {
  const Data::Setting* setting = StoredSettings(shared().data);
  return setting ? setting->se : Data::On;
}

void Sound::Awake() { SetFrameCalls(true); }

engine::AudioSource* Sound::source(Type type) const { return audio_source[engine::Index(type)].get(); }

void Sound::Update() {
  if (state != BgmState::FadeOut) return;
  engine::AudioSource* music = source(Type::Bgm);
  if (!music) return;
  // Scaled by the frame time, so the frame rate does not change the length of the fade: from 0.5,
  // a frame of 0.1 s leads to 0.485, and from the small volume 0.3 it lasts about 2 s.
  const float volume = music->volume() - kFadeOutPerSecond * runtime().delta_time();
  if (volume > 0) {
    music->set_volume(volume);
    return;
  }
  music->Stop();
  // Restored after the stop, since the fade left the source close to 0 and PlayBgm does not set a
  // volume itself.
  music->set_volume(static_cast<float>(StoredBgm()) * BGMVol);
  state = BgmState::Stop;
}

// Reads both volumes back from the sources, so the caller must set its source first.
void Sound::NotificatonVolume() { shared().volume_change_callback.Raise(GetBgmVolume(), GetSeVolume()); }

void Sound::NotificatonInit() {
  Shared& s = shared();
  s.sound_init_callback.Raise();
  s.sound_init_callback.RemoveAll();
}

// ---- Clips --------------------------------------------------------------------------------------------------------

const engine::SoundData* Sound::GetBgm(BgmType type) {
  if (!InRange(type)) return nullptr;
  Shared& s = shared();
  const std::size_t i = engine::Index(type);
  if (!s.bgm[i]) {
    float length = 0;
    s.bgm[i] = LoadClip("bgm_", engine::NameOf(type), s.bgm_warned[i], length);
  }
  return s.bgm[i];
}

const engine::SoundData* Sound::GetSe(SeType type) {
  if (!InRange(type)) return nullptr;
  Shared& s = shared();
  const std::size_t i = engine::Index(type);
  if (!s.se[i]) {
    // Also records the length and zeroes the count. For a missing effect this repeats on every
    // call, with length 0.
    s.se[i] = LoadClip("se_", engine::NameOf(type), s.se_warned[i], s.se_play_time[i]);
    s.se_play_count[i] = 0;
  }
  return s.se[i];
}

float Sound::SePlayTime(SeType type) { return InRange(type) ? shared().se_play_time[engine::Index(type)] : 0.0f; }

int Sound::SePlayCount(SeType type) { return InRange(type) ? shared().se_play_count[engine::Index(type)] : 0; }

// ---- Effects ------------------------------------------------------------------------------------------------------

void Sound::PlaySe(SeType type) {
  if (!InRange(type)) return;
  Shared& s = shared();
  const std::size_t i = engine::Index(type);
  Sound* sound = s.instance.get();
  // A count other than 0 means a copy still sounds, and the new request is dropped, not queued.
  // With a clip of 0.8 s, a second call at 0.5 s is ignored and one at 1 s plays.
  if (!sound || s.se_play_count[i] != 0) return;
  // Has to come before the count and the routine below: loading resets the count and sets the time
  // CountDown waits.
  const engine::SoundData* clip = GetSe(type);
  if (engine::AudioSource* effects = sound->source(Type::Se))
    effects->PlayOneShot(clip, static_cast<float>(StoredSe()));
  ++s.se_play_count[i];
  sound->StartRoutine(CountDown(static_cast<int>(i), s.se_play_time[i]));
}

engine::Routine Sound::CountDown(int index, float seconds) {
  co_await engine::WaitSeconds{seconds};
  int& count = shared().se_play_count[static_cast<std::size_t>(index)];
  // GetSe may have zeroed the count during the wait; the test keeps it from falling below 0.
  if (count > 0) --count;
}

void Sound::PlaySe(float time, std::vector<SeType> types) {
  if (Sound* sound = instance()) sound->StartRoutine(PlaySeSequence(time, std::move(types)));
}

// Takes the list by value so that it lives on in the routine after the caller has returned. With a
// time of 0.5, three effects start at about 0, 0.5 and 1 s. An effect listed twice in a row is
// dropped the second time if its clip is longer than 0.5 s, as PlaySe still counts it.
engine::Routine Sound::PlaySeSequence(float time, std::vector<SeType> types) {
  for (const SeType type : types) {
    PlaySe(type);
    co_await engine::WaitSeconds{time};
  }
}

void Sound::PlayLoopSe(SeType type) {
  Sound* sound = instance();
  engine::AudioSource* effects = sound ? sound->source(Type::Se) : nullptr;
  if (!effects) return;
  effects->set_clip(GetSe(type));
  effects->Play();
}

void Sound::StopLoopSe(Type type) {
  if (!InRange(type)) return;
  Sound* sound = instance();
  engine::AudioSource* channel = sound ? sound->source(type) : nullptr;
  if (!channel) return;
  channel->Stop();
  // Matters for the music channel too: PlayBgm compares clips, so after this the same track starts
  // anew without force.
  channel->set_clip(nullptr);
}

// ---- Music --------------------------------------------------------------------------------------------------------

void Sound::PlayBgm(BgmType type, bool loop, bool force) {
  const engine::SoundData* clip = GetBgm(type);
  if (Sound* sound = instance()) sound->PlayBgm(clip, loop, force);
}

void Sound::PlayBgm(const engine::SoundData* bgm, bool loop, bool force) {
  engine::AudioSource* music = source(Type::Bgm);
  if (!music) return;
  music->set_loop(loop);
  if (music->clip() != bgm || force) {
    music->Stop();
    music->set_clip(bgm);
    music->Play();
  }
  // Leaves FadeOut, so Update no longer lowers the music.
  state = BgmState::Play;
}

void Sound::PlayOneShotBgm(BgmType type) {
  const engine::SoundData* clip = GetBgm(type);
  Sound* sound = instance();
  engine::AudioSource* effects = sound ? sound->source(Type::Se) : nullptr;
  if (!effects) return;
  // The volume comes from the music switch although the effects source plays the track, so the
  // player's choice about music still counts.
  effects->PlayOneShot(clip, static_cast<float>(StoredBgm()));
}

void Sound::StopBgm() {
  Sound* sound = instance();
  if (!sound || !sound->source(Type::Bgm)) return;
  sound->source(Type::Bgm)->Stop();
  sound->state = BgmState::Stop;
}

void Sound::PauseBgm() {
  Sound* sound = instance();
  if (!sound || !sound->source(Type::Bgm)) return;
  sound->source(Type::Bgm)->Pause();
  sound->state = BgmState::Stop;
}

void Sound::UnPauseBgm() {
  Sound* sound = instance();
  if (!sound || !sound->source(Type::Bgm)) return;
  sound->source(Type::Bgm)->UnPause();
  sound->state = BgmState::Play;
}

void Sound::FadeOutBgm() { SetBgmState(BgmState::FadeOut); }

// Returns early when the music switch is 0, because a fixed volume would make switched-off music
// audible. No volume event is raised, so placed sources keep theirs.
void Sound::SetBgmSmall() {
  Sound* sound = instance();
  if (!sound || !sound->source(Type::Bgm) || StoredBgm() == 0) return;
  sound->source(Type::Bgm)->set_volume(kSmallVolume);
  sound->state = BgmState::Small;
}

void Sound::SetBgmNormal() {
  Sound* sound = instance();
  if (!sound || !sound->source(Type::Bgm) || StoredBgm() == 0) return;
  sound->source(Type::Bgm)->set_volume(BGMVol);
  sound->state = BgmState::Play;
}

// Sets only the state; for FadeOut the work follows in Update, frame by frame.
void Sound::SetBgmState(BgmState state) {
  if (Sound* sound = instance()) sound->state = state;
}

void Sound::SetBgmPitch(float speed) {
  Sound* sound = instance();
  if (sound && sound->source(Type::Bgm)) sound->source(Type::Bgm)->set_pitch(speed);
}

bool Sound::IsPlayBgm() {
  Sound* sound = instance();
  return sound && sound->source(Type::Bgm) && sound->source(Type::Bgm)->IsPlaying();
}

// ---- Volumes ------------------------------------------------------------------------------------------------------

void Sound::SetBgm(int onoff, bool save) {
  Sound* sound = instance();
  if (!sound || !sound->source(Type::Bgm)) return;
  // An onoff of 1 gives 0.5, and 0 gives silence. Set before the event, which reports what the
  // source holds.
  sound->source(Type::Bgm)->set_volume(static_cast<float>(onoff) * BGMVol);
  sound->NotificatonVolume();
  // The stored switch changes only on request; Resume depends on Pause having left it alone.
  if (Data::Setting* setting = StoredSettings(shared().data); save && setting) setting->SetBgm(onoff);
}

void Sound::SetSe(int onoff, bool save) {
  Sound* sound = instance();
  if (!sound || !sound->source(Type::Se)) return;
  sound->source(Type::Se)->set_volume(static_cast<float>(onoff));
  sound->NotificatonVolume();
  if (Data::Setting* setting = StoredSettings(shared().data); save && setting) setting->SetSE(onoff);
}

// Raises the volume event twice. With both switches at 1, listeners first get 0 and 1, then 0 and
// 0, so they must accept the state in between.
void Sound::Pause() {
  SetBgm(0, false);
  SetSe(0, false);
}

void Sound::Resume() {
  SetBgm(StoredBgm(), false);
  SetSe(StoredSe(), false);
}

float Sound::GetBgmVolume() {
  Sound* sound = instance();
  return sound && sound->source(Type::Bgm) ? sound->source(Type::Bgm)->volume() : 0.0f;
}

float Sound::GetSeVolume() {
  Sound* sound = instance();
  return sound && sound->source(Type::Se) ? sound->source(Type::Se)->volume() : 0.0f;
}

// ---- Listeners ----------------------------------------------------------------------------------------------------

bool Sound::SetVolumeChangeEvent(VolumeChangeEvent::Listener callback, VolumeChangeEvent::Token& token) {
  // Works without a player, as the list belongs to the shared state. A false answer tells the
  // caller to wait for the init event.
  Shared& s = shared();
  token = s.volume_change_callback.Add(std::move(callback));
  return static_cast<bool>(s.instance);
}

void Sound::RemoveVolumeChangeEvent(VolumeChangeEvent::Token token) { shared().volume_change_callback.Remove(token); }

Sound::InitEvent::Token Sound::SetNotificationInitEvent(InitEvent::Listener callback) {
  return shared().sound_init_callback.Add(std::move(callback));
}

void Sound::RemoveNotificationInitEvent(InitEvent::Token token) { shared().sound_init_callback.Remove(token); }

void Sound::ResetSetting() {
  Shared& s = shared();
  s.volume_change_callback.RemoveAll();
  s.sound_init_callback.RemoveAll();
}

int Sound::ListenerCount() {
  const Shared& s = shared();
  return s.volume_change_callback.size() + s.sound_init_callback.size();
}

// ---- Placed sources -----------------------------------------------------------------------------------------------

engine::RoutineHandle Sound::Monitor(engine::Handle<SoundUnit> unit, std::function<void()> callback) {
  Sound* sound = instance();
  if (!sound) return {};
  return sound->StartRoutine(Watch(std::move(unit), std::move(callback)));
}

// Checks before the first wait, so the unit should already be playing when it is handed over;
// otherwise it is released without a wait. A unit destroyed meanwhile ends the loop too, and the
// callback still runs.
engine::Routine Sound::Watch(engine::Handle<SoundUnit> unit, std::function<void()> callback) {
  while (unit && unit->IsPlay()) co_await engine::WaitSeconds{kMonitorInterval};
  std::erase_if(shared().sound_units, [&](const engine::Handle<SoundUnit>& u) { return u == unit || !u; });
  SoundUnit::Release(unit);
  if (callback) callback();
}

// A watch stopped this way does not reach its end, so it neither releases the unit nor calls the
// callback.
void Sound::StopRoutineOfUnit(engine::RoutineHandle& handle) {
  if (Sound* sound = instance()) sound->StopRoutine(handle);
}

void Sound::Release() {
  Shared& s = shared();
  const std::vector<engine::Handle<SoundUnit>> units = std::move(s.sound_units);
  s.sound_units.clear();
  for (const auto& unit : units) SoundUnit::Release(unit);
  if (Sound* sound = s.instance.get()) sound->StopAllRoutines();
}

}  // namespace game
