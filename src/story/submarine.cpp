// The escape submarine: its parts on the hull, the crane that fits each new one, the finished boat's entrance
// and the opening of the dock.

#include "story/submarine.h"

#include <algorithm>
#include <string>
#include <utility>

#include "actors/effect.h"
#include "content/layer.h"
#include "content/prefab_asset.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/pkey.h"
#include "ui/ui.h"
#include "ui/ui_menu.h"
#include "world/map.h"
#include "world/props_manager.h"
#include "world/props_spot.h"

namespace game {
namespace {

const PKey kFinished(PropsType::Submarine, PropsCategory::Spot, 0);

PropsSpot* FinishedBoat() {
  Props* props = PropsManager::GetProps(Region::Field, kFinished, true);
  return dynamic_cast<PropsSpot*>(props);
}

engine::Object* ManagerObject() {
  Manager* m = Manager::Instance();
  return m ? &m->object() : nullptr;
}

}  // namespace

void Submarine::Register(engine::Registry& registry) {
  registry.Add<Submarine>("Submarine",
                          {{"parts", engine::FieldKind::Object, true}, {"clane", engine::FieldKind::Object}});
}

// Parts are matched by position: path k fills parts[k], the index ShowParts and SetSmoke use.
// Surplus paths are ignored, and a path that finds no object leaves a null entry that the later
// code skips.
void Submarine::Configure(const engine::Fields& fields) {
  const std::vector<std::string>& paths = fields.GetList("parts");
  for (std::size_t k = 0; k < parts.size() && k < paths.size(); ++k) {
    engine::Object* o = fields.context ? fields.context->FindObject(paths[k]) : nullptr;
    parts[k] = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
  }
  if (engine::Object* o = fields.GetObject("clane")) clane = o;
}

// ---- What the parts cost ------------------------------------------------------------------------------------------

const Data::Item* Submarine::GetNeedItems(int lv, int index) {
  // Null answers both an index out of range and an empty slot, so a finished submarine, at level
  // PARTS_MAX, needs nothing.
  if (lv < 0 || lv >= PARTS_MAX || index < 0 || index >= ITEM_MAX) return nullptr;
  const std::optional<Data::Item>& slot = CondParts()[static_cast<std::size_t>(lv)][static_cast<std::size_t>(index)];
  return slot ? &*slot : nullptr;
}

// Level 0 costs one kPricePerLevel and level 2 three, up to the cap NEED_COIN_MAX. The clamp makes
// a negative level count as 0.
int Submarine::PriceOf(int lv) {
  // The level is at most the part count, so the product stays small.
  return std::min(kPricePerLevel * (std::clamp(lv, 0, PARTS_MAX) + 1), NEED_COIN_MAX);
}

int Submarine::GetPrice() {
  const Data* saved = DataHolder::Get();
  return PriceOf(saved ? saved->dangeondata->GetSubmarineLv() : 0);
}

// ---- The hull -----------------------------------------------------------------------------------------------------

void Submarine::Init() {
  // Must be set before SetPartsActive: Level reads it and gives 0 while it is null.
  data = DataHolder::Get();
  SetPartsActive();
  hp = HP_MAX;
  state = State::Dev;
}

int Submarine::Level() const { return data ? data->dangeondata->GetSubmarineLv() : 0; }

// True from level PARTS_MAX on, the same border at which SetUpParts turns from smoke to the
// finished boat.
bool Submarine::IsComplete() const { return Level() > PARTS_MAX - 1; }

void Submarine::SetPartsActive() { ShowParts(Level()); }

void Submarine::ShowParts(int level) {
  for (int k = 0; k < PARTS_MAX; ++k)
    if (engine::SpriteRenderer* sr = parts[static_cast<std::size_t>(k)].get())
      sr->object().SetActive(IsPartShown(k, level));
}

const engine::Sprite* Submarine::GetPartSprite(int index) const {
  if (index < 0 || index >= PARTS_MAX) return nullptr;
  const engine::SpriteRenderer* sr = parts[static_cast<std::size_t>(index)].get();
  return sr ? sr->sprite() : nullptr;
}

// Takes one off and returns what is left, HP_MAX - 1 on the first call after Init. There is no
// lower bound here.
int Submarine::SetHp() { return --hp; }

// ---- The crane ----------------------------------------------------------------------------------------------------

void Submarine::DownClane() {
  // The sound loops until SetUpParts stops it at the bottom. By then the saved level must already
  // count the new part, because the hull and the smoke are both chosen from Level.
  Sound::PlayLoopSe(SeType::Reel_0);
  // A rise still waiting from the part before would stop this descent halfway, and the part would never be fitted.
  StopRoutine(rise_routine);
  StopRoutine(clane_routine);
  clane_routine = StartRoutine(Utils::Move(
      clane, {CLANE_X, CLANE_Y}, {CLANE_X, CLANE_END_Y}, [this] { SetUpParts(); }, kDownResolution));
}

void Submarine::SetUpParts() {
  Sound::StopLoopSe(Sound::Type::Se);
  SetPartsActive();
  // The rise has its own handle because it waits after the descent is over, and DownClane must be
  // able to cancel it. It is scheduled for the last part too, before SetComplete starts the film.
  rise_routine = StartRoutine(Utils::Delay(kUpDelay, [this] { UpClane(); }));
  if (Level() < PARTS_MAX)
    SetSmoke();
  else
    SetComplete();
}

void Submarine::SetSmoke() {
  // The level counts fitted parts, so the newest has index level - 1: level 3 smokes at parts[2].
  // Level 0 gives -1 and is turned away.
  const int newest = Level() - 1;
  if (newest < 0 || newest >= PARTS_MAX) return;
  engine::SpriteRenderer* part = parts[static_cast<std::size_t>(newest)].get();
  if (part) Effect::Create(Effect::Type::Smoke, &part->object(), kSmokePos);
}

void Submarine::UpClane() {
  Sound::PlayLoopSe(SeType::Reel_0);
  StopRoutine(clane_routine);
  clane_routine = StartRoutine(Utils::Move(
      clane, {CLANE_X, CLANE_END_Y}, {CLANE_X, CLANE_Y}, [this] { EndClane(); }, kUpResolution));
}

void Submarine::EndClane() { Sound::StopLoopSe(Sound::Type::Se); }

// ---- The finished boat --------------------------------------------------------------------------------------------

void Submarine::SetComplete() {
  // The boat comes out once a scene, however often its last fitting is asked for.
  if (completed) return;
  // Set before the film starts, so a second call during the blackout already returns above.
  completed = true;
  Sound::PauseBgm();
  // The film's callback may outlive this object, so it holds a handle and does nothing when the
  // submarine is gone.
  engine::Handle<Submarine> self(this);
  UI::SetFilmBlackOut(
      [self] {
        Submarine* sub = self.get();
        if (!sub) return;
        for (const auto& part : sub->parts)
          if (engine::SpriteRenderer* sr = part.get()) sr->object().SetActive(false);
        PropsManager::RequestStateTransition(Region::Field, kFinished, PropsState::Exist, false);
        if (PropsSpot* boat = FinishedBoat()) {
          // A temporary sorting for the scene; EndAnimation puts the boat back on SL_Bg.
          boat->SetSorting(Layer::SL_UI, kFinishedOrderOnScreen);
          if (engine::Animator* a = boat->animator.get()) Utils::Play(a, kFinishedClip, kFinishedClipSpeed, 0, true);
        }
        sub->OpenDock();
      },
      kBlackOutSpeed);
}

// Undoes SetComplete after kEndWait: the boat returns to its background sorting, the film is
// reversed, and the callback given to the reversal brings back the music, the menus, the map and
// the modes. The inner steps capture nothing, so they look the boat up anew.
void Submarine::EndAnimation() {
  StartRoutine(Utils::Delay(kEndWait, [] {
    if (PropsSpot* boat = FinishedBoat()) boat->SetSorting(Layer::SL_Bg, PropsSpot::submarine_order);
    UI::ReverseFilmBlackOut(
        [] {
          Sound::UnPauseBgm();
          Sound::Resume();
          UIMenu::EnabledAll();
          Map::SetEnabled(true);
          if (Manager* m = Manager::Instance()) m->SetModeAll();
        },
        false, kBlackOutSpeed);
  }));
}

// ---- The dock -----------------------------------------------------------------------------------------------------

engine::Object* Submarine::MakeWater(const engine::TemplateData* templ, std::string_view state_name) {
  engine::Object* water = Utils::Instantiate(templ, ManagerObject());
  if (!water) return nullptr;
  if (engine::Animator* a = water->GetComponent<engine::Animator>()) Utils::Play(a, state_name, 1, 0, true);
  return water;
}

void Submarine::OpenDock() {
  // Only this water is kept in s_wave_obj; the dock water is created under the manager object and
  // its pointer is dropped.
  s_wave_obj = MakeWater(PrefabAsset::GetSubmarineWater(), kSubmarineWater);
  MakeWater(PrefabAsset::GetDockWater(), kDockWater);
  engine::Object* manager = ManagerObject();
  if (!manager) return;
  for (std::string_view path : {kIslandWave, kDockGate})
    if (engine::Object* o = Utils::GetChild<engine::Object>(manager, path)) o->SetActive(false);
}

}  // namespace game
