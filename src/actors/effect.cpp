/*
 * Creates visual effects from prefab templates, plays their clips and clears them away. The fields
 * read in Configure decide in Awake which of two animator handles is used and which clip name is
 * built, so they have to be in place by then. With auto_destroy the manager's updates watch the
 * clip, and its end either restarts it or destroys the object and runs the callback; without it, a
 * timer may dispose of the object. Events in a clip come back by name and play sounds.
 */
#include "actors/effect.h"

#include <utility>

#include "content/prefab_asset.h"
#include "content/sound.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/enum.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"

namespace game {
namespace {

// The flash of a critical hit is a quick blink; every other clip plays at its drawn pace.
constexpr std::string_view kFastClip = "effect_critical_0";
// Play applies this only on the legacy path, where it sets the animator's speed itself.
constexpr float kFastClipSpeed = 3;

// Ties a story picture's clip to its type, which later decides what happens when the clip ends.
struct PicClip {
  std::string_view name;
  EffectType type;
};
constexpr PicClip kPicClips[] = {
    {"effect_pic_story_1", EffectType::PicStoryFairy},
    {"effect_pic_story_2", EffectType::PicStoryKraken},
    {"effect_pic_story_3", EffectType::PicStoryBasecampFirst},
    {"effect_pic_story_4", EffectType::PicStoryBasecampPrincess},
};

// A field whose allowed values are the enum's names. An enum with a None member gets "None" put
// first; for one without it, that line is compiled out.
template <class E>
engine::FieldSpec Choice(std::string name) {
  std::vector<std::string> names;
  if constexpr (requires { E::None; }) names.emplace_back("None");
  for (std::string_view member : engine::EnumNames<E>()) names.emplace_back(member);
  return {std::move(name), engine::FieldKind::Choice, false, std::move(names)};
}

// An absent or unknown name gives the fallback instead of an error.
template <class E>
E ParseOr(const engine::Fields& fields, std::string_view name, E fallback) {
  return engine::ParseEnum<E>(fields.GetText(name)).value_or(fallback);
}

}  // namespace

// The field names must match those Configure reads, and "PlaySound" must match the name
// OnAnimationEvent tests for; a rename on one side alone would cut the link.
void Effect::Register(engine::Registry& registry) {
  registry.Add<Effect>("Effect",
                       {Choice<Type>("type"),
                        {"id", engine::FieldKind::Int},
                        {"auto", engine::FieldKind::Bool},
                        {"auto_destroy", engine::FieldKind::Bool},
                        {"timer_destroy", engine::FieldKind::Int},
                        Choice<Order>("order"),
                        // The object's animator plays its clip directly instead of by the "Speed" parameter.
                        {"legacy", engine::FieldKind::Bool}},
                       {"PlaySound"});
}

// Null when the type has no template, no runtime is current or the object could not be made, so
// callers test the result before using it.
Effect* Effect::Create(Type type, engine::Object* parent, engine::Vec2 pos) {
  const engine::TemplateData* data = PrefabAsset::GetEffect(engine::ToInt(type));
  engine::Runtime* runtime = engine::Runtime::current();
  if (!data || !runtime) return nullptr;
  engine::Object* made = runtime->Instantiate(*data, parent);
  if (!made) return nullptr;
  Utils::SetPosition(made, pos);
  return made->GetComponent<Effect>();
}

// Joins the parts to "effect_", name, "_" and id: a corrected name of "critical" with id 0 gives
// "effect_critical_0", the name kFastClip holds. The prefab's clips have to follow this pattern.
std::string Effect::ClipName(Type type, int id) {
  return "effect_" + Utils::CorrectStr(engine::NameOf(type)) + "_" + std::to_string(id);
}

void Effect::Configure(const engine::Fields& fields) {
  Updater::Configure(fields);
  type = ParseOr(fields, "type", Type::None);
  id = fields.GetInt("id");
  auto_ = fields.GetBool("auto");
  auto_destroy = fields.GetBool("auto_destroy");
  timer_destroy = fields.GetInt("timer_destroy");
  order = ParseOr(fields, "order", Order::Back);
  legacy_ = fields.GetBool("legacy");
}

// Fills only one of the two handles, and Play, Stop and IsPlaying branch on which one is set. The
// clip name must be built before the automatic Play, which uses it.
void Effect::Awake() {
  engine::Animator* found = object().GetComponent<engine::Animator>();
  if (legacy_)
    anim = found;
  else
    animator = found;
  anim_name = ClipName(type, id);
  std::vector<engine::SpriteRenderer*> list;
  Utils::SetList(&object(), list);
  for (engine::SpriteRenderer* sr_ : list) renderers.emplace_back(sr_);
  if (auto_) Play();
  // auto_destroy wins over the timer. _Update ends the object the first time it finds no clip
  // playing, so an effect without auto_ has to be played before then. A timer below 1 second sets
  // nothing up, and the object stays until something else removes it.
  if (auto_destroy) {
    Manager::AddUpdate(this);
  } else if (timer_destroy >= 1) {
    StartRoutine(Utils::Delay(static_cast<float>(timer_destroy), [this] { Dispose(); }));
  }
}

void Effect::Play() {
  if (engine::Animator* a = animator.get()) {
    Utils::Play(a, anim_name, 1, true);
  } else if (engine::Animator* a = anim.get()) {
    a->Play(anim_name, anim_name == kFastClip ? kFastClipSpeed : 1, 0);
  }
}

// A name missing from the table still plays, but as plain PicStory, which neither restarts nor
// hides a mark at its end.
void Effect::PlayPic(std::string_view name) {
  anim_name = name;
  type = Type::PicStory;
  for (const PicClip& pic : kPicClips)
    if (pic.name == name) type = pic.type;
  Play();
}

void Effect::Stop() {
  if (engine::Animator* a = animator.get()) {
    Utils::Stop(a);
  } else if (engine::Animator* a = anim.get()) {
    a->set_speed(0);
  }
}

bool Effect::IsPlaying() const {
  if (const engine::Animator* a = animator.get()) return Utils::IsPlaying(a);
  // Stop halts a legacy clip by setting its speed to 0, so a speed of 0 must count as not playing
  // too. With auto_destroy, a stopped effect is therefore treated as finished at the next update.
  if (const engine::Animator* a = anim.get()) return a->IsPlaying() && a->speed() != 0;
  return false;
}

// Leaves the manager's update list before the object is destroyed. Unlike the end of a clip in
// _Update, this way out does not call destroy_cb.
void Effect::Dispose() {
  Manager::RemoveUpdate(this);
  object().Destroy();
}

void Effect::PlaySound(SeType se_type) { Sound::PlaySe(se_type); }

// Skips renderers that are gone by now and hands the given order back.
int Effect::SetSortingOrder(int order_) {
  for (const auto& r : renderers)
    if (engine::SpriteRenderer* s = r.get()) s->set_order(order_);
  return order_;
}

// Does nothing while the clip runs. At its end the two base camp pictures start over and so loop
// until they are disposed of; every other type is destroyed.
void Effect::_Update() {
  if (IsPlaying()) return;
  HazyDisplay();
  if (type == Type::PicStoryBasecampFirst || type == Type::PicStoryBasecampPrincess) {
    Play();
    return;
  }
  // The callback may dispose of its owner, so it runs last, from a copy.
  Callback callback = std::move(destroy_cb);
  destroy_cb = nullptr;
  Manager::RemoveUpdate(this);
  object().Destroy();
  if (callback) callback();
}

void Effect::HazyDisplay() {
  if (type != Type::PicStoryFairy && type != Type::PicStoryKraken) return;
  // Only the mark its teller showed with it: others of the same name belong to other stories.
  if (Effect* own = hazy.get()) own->object().SetActive(false);
}

// Other event names, and texts that name no SeType, are passed over silently.
void Effect::OnAnimationEvent(std::string_view method, const engine::EventArg& arg) {
  if (method != "PlaySound") return;
  if (auto se = engine::ParseEnum<SeType>(arg.text)) PlaySound(*se);
}

}  // namespace game
