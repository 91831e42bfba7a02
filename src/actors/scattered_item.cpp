/*
 * Shows icons of a gained item bursting out and then flying to their receiver. Show creates the
 * burst and Init sets up the icons and starts the clip, whose Finished event begins the flight.
 * For the flight the icons are moved from the burst to the manager's object, so destroying the
 * burst no longer removes them and Dispose has to do it one by one. The clamped count decides in
 * Init, Finished and Dispose which icons take part.
 */
#include "actors/scattered_item.h"

#include <algorithm>

#include "actors/character.h"
#include "content/layer.h"
#include "content/prefab_asset.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "savedata/alchemy_data.h"

namespace game {
namespace {

// The icons land on the receiver's chest rather than at his feet.
constexpr float kTargetRise = 10;
constexpr float kFlightResolution = 10;

}  // namespace

void ScatteredItem::Register(engine::Registry& registry) {
  registry.Add<ScatteredItem>("ScatteredItem", {{"renderers", engine::FieldKind::Object, true}}, {"Finished"});
}

void ScatteredItem::Configure(const engine::Fields& fields) {
  const std::vector<std::string>& paths = fields.GetList("renderers");
  // Paths beyond the size of the array are ignored, and a slot without a path or sprite renderer
  // stays empty. For this reason every use of a renderer tests it first.
  for (std::size_t i = 0; i < renderers.size() && i < paths.size(); ++i) {
    engine::Object* o = fields.context ? fields.context->FindObject(paths[i]) : nullptr;
    renderers[i] = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
  }
}

void ScatteredItem::Awake() { anim = object().GetComponent<engine::Animator>(); }

// Needs the manager, the template and a running runtime, and returns null if one is missing. The
// count may be larger than the number of icons, since Init limits it.
ScatteredItem* ScatteredItem::Show(ItemType item, int count, engine::Vec2 pos, engine::Object* ch_, bool ch_faces_left,
                                   Region region) {
  Manager* m = Manager::Instance();
  const engine::TemplateData* data = PrefabAsset::GetScatteredItem();
  engine::Runtime* runtime = engine::Runtime::current();
  if (!m || !data || !runtime) return nullptr;
  engine::Object* made = runtime->Instantiate(*data, &m->object());
  ScatteredItem* burst = made ? made->GetComponent<ScatteredItem>() : nullptr;
  if (!burst) return nullptr;
  Utils::SetPosition(made, pos);
  // Alchemy icons carry lettering and must not be mirrored.
  if (Data::AlchemyData::GetIndexAlchemyList(item) == -1) made->set_local_scale({ch_faces_left ? -1.0f : 1.0f, 1});
  burst->ch = ch_;
  burst->Init(item, count, region);
  return burst;
}

void ScatteredItem::Init(ItemType item, int count_, Region region) {
  // A gain of 7 shows 4 icons. The limit also keeps the later loops over count inside the
  // renderers array.
  count = std::clamp(count_, 0, kIcons);
  if (engine::Animator* a = anim.get()) a->Play(kBurstClip, 1, 0);
  const engine::Sprite* icon = item == ItemType::None ? nullptr : SpriteAsset::GetUIItem(item);
  for (int i = 0; i < kIcons; ++i) {
    engine::SpriteRenderer* s = renderers[static_cast<std::size_t>(i)].get();
    if (!s) continue;
    if (i < count) s->set_sprite(icon);
    // With a count of 2, icons 0 and 1 are switched on and 2 and 3 off, so unused icons of the
    // template do not show.
    s->object().SetActive(i < count);
  }
  const bool world = region == Region::Field || region == Region::Dangeon;
  Utils::SetLayer(&object(), world ? Layer::Main : Layer::Popup);
}

// The receiver is looked up when the burst ends, not when it starts, so one that vanished or died
// in between is noticed. An object without a Character component is accepted as it is.
engine::Object* ScatteredItem::GetTarget() const {
  engine::Object* target = ch.get();
  // A fallen receiver takes nothing in: the icons go with the burst.
  const Character* receiver = target ? target->GetComponent<Character>() : nullptr;
  if (receiver && receiver->state == Character::State::Death) return nullptr;
  return target;
}

void ScatteredItem::Finished() {
  engine::Object* target = GetTarget();
  Manager* m = Manager::Instance();
  if (!target || !m) {
    Dispose();
    return;
  }
  // The goal is taken once, so the icons fly to where the receiver stands now and do not follow
  // him.
  const engine::Vec3 goal3 = target->local_position();
  const engine::Vec2 goal{goal3.x, goal3.y + kTargetRise};
  for (int i = 0; i < count; ++i) {
    engine::SpriteRenderer* s = renderers[static_cast<std::size_t>(i)].get();
    if (!s) continue;
    engine::Object& icon = s->object();
    icon.SetActive(false);
    icon.SetParent(&m->object(), true);
    // Read after the change of parent, so that start and goal are both in the manager's space.
    // Before it, the position would be relative to the burst.
    const engine::Vec3 from = icon.local_position();
    // All icons fly together; the first one's landing ends the burst.
    Utils::Action done;
    if (i == 0) done = [this] { Dispose(); };
    StartRoutine(Utils::CollectItem(&icon, {from.x, from.y}, goal, done, kFlightResolution, 1));
  }
  Sound::PlaySe(SeType::Flying_0);
}

// Destroys the icons before the burst, because after Finished they are no longer its children.
// Icons past count never left the burst and go with it.
void ScatteredItem::Dispose() {
  for (int i = 0; i < count; ++i)
    if (engine::SpriteRenderer* s = renderers[static_cast<std::size_t>(i)].get()) s->object().Destroy();
  object().Destroy();
}

void ScatteredItem::OnAnimationEvent(std::string_view method, const engine::EventArg& /*arg*/) {
  if (method == "Finished") Finished();
}

}  // namespace game
