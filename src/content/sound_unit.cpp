/*
 * Gives a scene object a source of its own that follows the sound player's volumes. Its settings
 * come from the template through Configure, or from code through Use or an Init overload; the
 * plain Init then prepares the source and registers for volume changes. If the player exists,
 * Setting applies volume and mode at once; otherwise the init event does so later, and until then
 * the play calls start nothing. In the timed modes a second component adds up frame times and
 * calls Play. OnDestroy takes the listeners back.
 */
#include "content/sound_unit.h"

#include "core/manager.h"
#include "engine/audio/audio_source.h"
#include "engine/content.h"
#include "engine/fields.h"
#include "engine/random.h"
#include "engine/runtime.h"

namespace game {

namespace {

bool ModeHasTimer(SoundUnit::Mode mode) { return mode == SoundUnit::Mode::Timer || mode == SoundUnit::Mode::Random; }

std::vector<std::string> ChoicesOf(const std::vector<std::string_view>& names, bool with_none) {
  std::vector<std::string> out;
  if (with_none) out.emplace_back("None");
  for (std::string_view n : names) out.emplace_back(n);
  return out;
}

}  // namespace

void SoundUnit::Register(engine::Registry& registry) {
  using engine::FieldKind;
  // The names must match those Configure reads.
  registry.Add<SoundUnit>("SoundUnit",
                          {{"audio_type", FieldKind::Choice, false, ChoicesOf(engine::EnumNames<Sound::Type>(), true)},
                           {"auto_start", FieldKind::Bool},
                           {"clip", FieldKind::Sound},
                           {"mode", FieldKind::Choice, false, ChoicesOf(engine::EnumNames<Mode>(), false)},
                           {"timer", FieldKind::Float},
                           {"timer_max", FieldKind::Float}});
}

// A field that is absent keeps its default. Text that names no member turns into None or Loop, and
// None follows the effects volume, as VolumeChange tests only for Bgm.
void SoundUnit::Configure(const engine::Fields& fields) {
  if (fields.Has("audio_type"))
    audio_type = engine::ParseEnum<Sound::Type>(fields.GetText("audio_type")).value_or(Sound::Type::None);
  auto_start = fields.GetBool("auto_start", auto_start);
  if (fields.Has("clip")) clip = fields.GetSound("clip");
  if (fields.Has("mode")) mode = engine::ParseEnum<Mode>(fields.GetText("mode")).value_or(Mode::Loop);
  timer = fields.GetFloat("timer", timer);
  timer_max = fields.GetFloat("timer_max", timer_max);
}

SoundUnit* SoundUnit::Create() {
  Manager* manager = Manager::Instance();
  engine::Object* object = Utils::Load(kTemplate, manager ? &manager->object() : nullptr);
  if (!object) return nullptr;
  SoundUnit* unit = object->GetComponent<SoundUnit>();
  if (!unit) Utils::Error("The template sound_unit has no sound unit");
  return unit;
}

SoundUnit* SoundUnit::Use(engine::Object* t, std::string name, Sound::SeType type, bool auto_play, Mode mode) {
  SoundUnit* unit = Create();
  if (!unit) return nullptr;
  engine::Object& object = unit->object();
  object.SetParent(t);
  object.set_local_scale({1, 1});
  object.set_name(std::move(name));
  // Set before Init, which reads the mode and may run Setting right away.
  unit->mode = mode;
  unit->auto_start = auto_play;
  unit->Init();
  unit->se_type = type;
  if (unit->audiosource) unit->audiosource->set_clip(Sound::GetSe(type));
  object.SetActive(true);
  return unit;
}

void SoundUnit::Release(const engine::Handle<SoundUnit>& unit) {
  if (SoundUnit* live = unit.get()) live->object().Destroy();
}

SoundUnit* SoundUnit::Init() {
  // Start calls Init again after code has done so. A second registration would overwrite the
  // token, and OnDestroy could then remove only the later listener.
  if (!set_up_) {
    set_up_ = true;
    engine::AudioSource* source = object().GetComponent<engine::AudioSource>();
    if (!source) source = object().AddComponent<engine::AudioSource>();
    audiosource = source;
    source->set_clip(clip);
    // The listeners hold a handle, so a call that comes after the unit has gone does nothing.
    const engine::Handle<SoundUnit> self(this);
    running = Sound::SetVolumeChangeEvent(
        [self](float bgm_vol, float se_vol) {
          if (self) self->VolumeChange(bgm_vol, se_vol);
        },
        volume_token_);
    if (running) {
      Setting();
    } else {
      waits_for_init_ = true;
      init_token_ = Sound::SetNotificationInitEvent([self] {
        if (self) self->NotificationInit();
      });
    }
  }
  if (engine::AudioSource* source = audiosource.get()) {
    source->set_play_on_awake(false);
    source->set_loop(mode == Mode::Loop);
  }
  return this;
}

SoundUnit* SoundUnit::Init(Sound::Type type) {
  CommonAudioSetting(type, false, Mode::OneShot, nullptr);
  return Init();
}

SoundUnit* SoundUnit::Init(Sound::Type type, const engine::SoundData* c) {
  CommonAudioSetting(type, true, Mode::Loop, c);
  return Init();
}

SoundUnit* SoundUnit::Init(Sound::Type type, const engine::SoundData* c, float interval) {
  CommonAudioSetting(type, true, Mode::Timer, c);
  // Written before Init, since with a live player Init attaches the timer, which takes its first
  // wait at once.
  timer = interval;
  return Init();
}

SoundUnit* SoundUnit::Init(Sound::Type type, const engine::SoundData* c, float min_timer, float max_timer) {
  CommonAudioSetting(type, true, Mode::Random, c);
  timer = min_timer;
  timer_max = max_timer;
  return Init();
}

void SoundUnit::CommonAudioSetting(Sound::Type type, bool start, Mode m, const engine::SoundData* c) {
  audio_type = type;
  auto_start = start;
  mode = m;
  clip = c;
}

void SoundUnit::OnDestroy() {
  // The player's events outlive every unit: a unit that has gone takes its listeners with it.
  if (!set_up_) return;
  Sound::RemoveVolumeChangeEvent(volume_token_);
  // Once the init event has run, Sound has dropped the listener itself and the token is no longer
  // needed.
  if (waits_for_init_) Sound::RemoveNotificationInitEvent(init_token_);
}

// Play calls made before this are not repeated, but auto_start is still honoured through Setting.
void SoundUnit::NotificationInit() {
  waits_for_init_ = false;
  running = true;
  Setting();
}

void SoundUnit::VolumeChange(float bgm_vol, float se_vol) {
  if (engine::AudioSource* source = audiosource.get())
    source->set_volume(audio_type == Sound::Type::Bgm ? bgm_vol : se_vol);
}

void SoundUnit::Setting() {
  engine::AudioSource* source = audiosource.get();
  if (!source) return;
  source->set_volume(audio_type == Sound::Type::Bgm ? Sound::GetBgmVolume() : Sound::GetSeVolume());
  if (auto_start && (mode == Mode::OneShot || mode == Mode::Loop)) source->Play();
  // The timed modes ignore auto_start: the first play comes after the first wait, not now.
  if (ModeHasTimer(mode)) behaviour = object().AddComponent<Behaviour>()->Init(this);
}

// ---- Playing ------------------------------------------------------------------------------------------------------

void SoundUnit::Play(Sound::SeType type, bool loop) {
  // Lets code play a unit that has not had its Start yet.
  if (!audiosource) Init();
  if (!running || !audiosource) return;
  audiosource->set_clip(Sound::GetSe(type));
  audiosource->set_loop(loop);
  audiosource->Play();
}

void SoundUnit::Play(Sound::BgmType type, bool loop) {
  if (!audiosource) Init();
  if (!running || !audiosource) return;
  audiosource->set_clip(Sound::GetBgm(type));
  audiosource->set_loop(loop);
  audiosource->Play();
}

void SoundUnit::Play(const engine::SoundData* c, bool loop) {
  // Needs a unit that is set up already. Clip and loop flag reach the source even while there is
  // no player; the final Play starts it only if running is true.
  if (!audiosource) return;
  audiosource->set_loop(loop);
  audiosource->set_clip(c);
  Play();
}

void SoundUnit::Play() {
  if (!audiosource) Init();
  if (running && audiosource && audiosource->clip()) audiosource->Play();
}

void SoundUnit::PlaySe(Sound::SeType type) {
  if (!audiosource) Init();
  if (running && audiosource) audiosource->PlayOneShot(Sound::GetSe(type), 1);
}

void SoundUnit::Stop() {
  if (audiosource) audiosource->Stop();
}

bool SoundUnit::IsPlay() const { return audiosource && audiosource->IsPlaying(); }

void SoundUnit::NotifyFieldOpen() {
  if (audiosource) audiosource->set_mute(true);
}

void SoundUnit::NotifyFieldClose() {
  if (audiosource) audiosource->set_mute(false);
}

void SoundUnit::SetClip(Sound::SeType type) {
  se_type = type;
  if (audiosource) audiosource->set_clip(Sound::GetSe(type));
}

void SoundUnit::SetSpatialBlend(float value) {
  if (audiosource) audiosource->set_spatial_blend(value);
}

void SoundUnit::SetDistance(const Utils::MinMax& minmax) {
  if (!audiosource) return;
  audiosource->set_max_distance(static_cast<float>(minmax.max));
  audiosource->set_min_distance(static_cast<float>(minmax.min));
}

// ---- Timer --------------------------------------------------------------------------------------------------------

SoundUnit::Behaviour* SoundUnit::Behaviour::Init(SoundUnit* unit) {
  // Must come first, as SetTimer reads the mode and the times from the owner.
  owner = unit;
  SetTimer();
  return this;
}

// In Random, a timer of 2 and a timer_max of 5 give a new wait between 2 and 5 s each time; in
// Loop and OneShot the old timeout stays.
void SoundUnit::Behaviour::SetTimer() {
  counter = 0;
  const SoundUnit* unit = owner.get();
  if (!unit) return;
  if (unit->mode == Mode::Timer)
    timeout = unit->timer;
  else if (unit->mode == Mode::Random)
    timeout = runtime().random().Range(unit->timer, unit->timer_max);
}

void SoundUnit::Behaviour::Update() {
  SoundUnit* unit = owner.get();
  // A mode changed to Loop or OneShot at run time halts the count without removing the component.
  if (!unit || !ModeHasTimer(unit->mode)) return;
  counter += runtime().delta_time();
  if (counter < timeout) return;
  unit->Play();
  // The overshoot is dropped: with a timeout of 1 s and frames of 0.3 s the unit plays on the
  // fourth frame, at 1.2 s, and counts again from 0, not from 0.2.
  SetTimer();
}

}  // namespace game
