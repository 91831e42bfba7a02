/*
 * Drives the scene's frame and holds what other objects reach through the shared `instance`
 * handle. `Update` runs the back key, the registered updates, screen touches, world touches, the
 * walk and the enemies in that order, and a handled key or touch ends the pass. `LateUpdate` makes
 * the registered late calls and then sorts. Objects join and leave the two lists through queues
 * that are applied after a list has been called. The rest switches touch modes, closes panels,
 * converts coordinates and shakes the camera.
 */
#include "core/manager.h"

#include <algorithm>
#include <array>

#include "actors/character_main.h"
#include "actors/enemy_manager.h"
#include "content/sound.h"
#include "core/sorted_manager.h"
#include "core/updater.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "platform/ui_review.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "ui/ui_cash.h"
#include "ui/ui_heart_store.h"
#include "ui/ui_item.h"
#include "ui/ui_manufact.h"
#include "ui/ui_menu.h"
#include "ui/ui_reward.h"
#include "ui/ui_setting.h"
#include "world/map.h"

namespace game {

engine::Handle<Manager> Manager::instance;

namespace {

constexpr std::string_view kDuplicate = "Add updates duplicate. ";
// A camera shaken by a boss's blow swings three times.
constexpr int kBlowShakes = 3;
// The music comes back a while after an earthquake, once its rumble has died down.
constexpr float kQuakeMusicPause = 2.0f;

// Compares live pointers, so a handle whose object is gone matches only a null target.
template <class T>
auto FindHandle(std::vector<engine::Handle<T>>& list, const T* target) {
  return std::find_if(list.begin(), list.end(), [target](const engine::Handle<T>& h) { return h.get() == target; });
}

// The camera that draws the world: the enabled one drawn first.
engine::Camera* MainCamera(engine::Runtime& runtime) {
  // Among active cameras the lowest depth wins, and equal depths keep the first one found in the
  // walk. The result is null when none is enabled.
  engine::Camera* main = nullptr;
  for (engine::Object* root : runtime.Roots()) {
    root->Walk([&main](engine::Object& o) {
      std::vector<engine::Camera*> cameras;
      o.GetComponents(cameras);
      for (engine::Camera* c : cameras)
        if (c->IsActiveAndEnabled() && (!main || c->depth() < main->depth())) main = c;
    });
  }
  return main;
}

}  // namespace

Manager::Manager() { SetFrameCalls(true); }

void Manager::Configure(const engine::Fields& fields) {
  // Text that names no member leaves the default in place.
  if (const auto parsed = engine::ParseEnum<Area>(fields.GetText("area", "None"))) area = *parsed;
  if (const auto parsed = engine::ParseEnum<Region>(fields.GetText("region", "None"))) region = *parsed;
  skip_update = fields.GetBool("skip_update");
  if (engine::Object* o = fields.GetObject("camera")) world_camera = o->GetComponent<engine::Camera>();
  if (engine::Object* o = fields.GetObject("ui_camera")) ui_camera = o->GetComponent<engine::Camera>();
  if (engine::Object* o = fields.GetObject("main")) main = o->GetComponent<CharacterMain>();
}

void Manager::Awake() {
  Init();
  Post();
}

// ---- The update registry ------------------------------------------------------------------------------------

void Manager::Queue(Updater* b, List& adds, List& removes) {
  if (const auto queued = FindHandle(removes, b); queued != removes.end()) {
    removes.erase(queued);
    return;
  }
  adds.emplace_back(b);
}

void Manager::AddUpdate(Updater* b) {
  // Objects of the boot scene have no manager to join.
  if (Manager* m = instance.get()) Queue(b, m->add_updates, m->remove_updates);
}

void Manager::RemoveUpdate(Updater* b) {
  // A removal never cancels a queued add. Both are applied in the same step, adds first, so an
  // object that joins and then leaves within a frame ends up outside the list.
  if (Manager* m = instance.get()) m->remove_updates.emplace_back(b);
}

void Manager::AddLateUpdate(Updater* b) {
  if (Manager* m = instance.get()) Queue(b, m->add_late_updates, m->remove_late_updates);
}

void Manager::RemoveLateUpdate(Updater* b) {
  if (Manager* m = instance.get()) m->remove_late_updates.emplace_back(b);
}

// Calls the list, then applies the queues. An object that joins during the calls is therefore
// first called in the next step, and one that leaves during them may still be called in this one.
// The order of adds before removes is what `RemoveUpdate` and `RemoveLateUpdate` rely on.
template <class Call>
void Manager::Step(List& list, List& adds, List& removes, Call call) {
  // Only the queues change while the list is called.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (Updater* u = list[i].get()) call(*u);
  // The lookup sees entries pushed earlier in this loop, so an object queued twice joins once and
  // the second entry only logs a warning.
  for (const auto& added : adds) {
    Updater* u = added.get();
    if (!u) continue;
    if (FindHandle(list, u) != list.end()) {
      Utils::Warning(std::string(kDuplicate) + u->object().name());
      continue;
    }
    list.push_back(added);
  }
  // The check on `removed` matters because a dead handle yields null and would match another dead
  // entry in the list; those are swept out below.
  for (const auto& removed : removes)
    if (const auto it = FindHandle(list, removed.get()); removed && it != list.end()) list.erase(it);
  adds.clear();
  removes.clear();
  // An object destroyed without leaving has nothing more to be called for.
  std::erase_if(list, [](const engine::Handle<Updater>& h) { return !h; });
}

void Manager::DoUpdate() {
  Step(updates, add_updates, remove_updates, [](Updater& u) { u._Update(); });
}

void Manager::DoLateUpdate() {
  Step(late_updates, add_late_updates, remove_late_updates, [](Updater& u) { u._LateUpdate(); });
}

// ---- Frame ------------------------------------------------------------------------------------------------

float Manager::DeltaTime() {
  // While `skip_update` is set, callers get the manager's own step instead of the engine's frame
  // time; with no runtime the step is 0.
  const Manager* m = instance.get();
  if (m && m->skip_update) return m->skip_update_time;
  const engine::Runtime* runtime = engine::Runtime::current();
  return runtime ? runtime->delta_time() : 0;
}

void Manager::Pause() {
  if (Manager* m = instance.get()) m->running = false;
}

void Manager::Resume() {
  if (Manager* m = instance.get()) m->running = true;
}

// The back key is read before the `running` test, so it still works while the game is paused. A
// pause then stops everything below it, including the touches.
void Manager::Update() {
  if (!initialization) return;
  if (BackKey()) return;
  if (!running) return;
  DoUpdate();
  // The screen goes first: a pointer it takes reaches neither the world nor the walk.
  if (touch_ui.Update()) return;
  if (touch_m.Update()) return;
  // A tap that nothing took walks the hero there.
  if (Map* walk = map.get()) walk->MapUpdate();
  // Reached only when neither touch manager took the pointer in this frame.
  if (EnemyManager* enemy_m = EnemyManager::GetInstance(region)) enemy_m->_Update();
}

// Normal play: both the screen and the world take touches, and the menu is usable.
void Manager::SetModeAll() {
  touch_ui.SetMode({TouchManager::eMode::UI});
  touch_m.SetMode({TouchManager::eMode::ITEM});
  UIMenu::SetEnabled(true);
}

// For an open screen: its own touches work while the world ignores them, and the caller chooses
// whether the menu stays usable.
void Manager::SetModeUIEvent(bool menu_enable) {
  touch_ui.SetMode({TouchManager::eMode::UI});
  touch_m.SetMode({TouchManager::eMode::IGNORE});
  UIMenu::SetEnabled(menu_enable);
}

void Manager::DisabledMode() {
  touch_ui.SetMode({TouchManager::eMode::IGNORE});
  touch_m.SetMode({TouchManager::eMode::IGNORE});
  UIMenu::SetEnabled(false);
}

// Switches the hero together with the enemies of the current region. Without saved data the
// field's enemies are chosen. On the island the popup region's enemies are switched as well,
// because that area has two regions in one scene.
void Manager::SetChEnabled(bool enabled) {
  if (CharacterMain* hero = main.get()) hero->SetEnabled(enabled);
  // Both tests read the saved current area and region, not the scene's own.
  const bool dungeon = data && data->property->region == Region::Dangeon;
  if (EnemyManager* enemy_m = EnemyManager::GetInstance(dungeon ? Region::Dangeon : Region::Field))
    enemy_m->SetEnabled(enabled);
  if (data && data->property->area == Area::Island)
    if (EnemyManager* popup = EnemyManager::GetInstance(Region::Popup)) popup->SetEnabled(enabled);
}

CharacterMain* Manager::Main() {
  const Manager* m = instance.get();
  return m ? m->main.get() : nullptr;
}

void Manager::RequestTouchError() { touch_m.SetError(); }

void Manager::RequestTouchUIError() { touch_ui.SetError(); }

void Manager::LateUpdate() {
  if (!running) return;
  // The late calls come before the sort, so the sort works on what they have changed in this
  // frame.
  DoLateUpdate();
  if (SortedManager* sorter = sorted_m.get()) sorter->Sort(false);
}

// Returns true when the key was used, which makes `Update` drop the rest of the frame.
bool Manager::BackKey() {
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime) return false;
  const engine::Input& input = runtime->input();
  if (!input.back_released && !input.menu_held) return false;
  // With no menu panel open, the key leaves the game; otherwise it closes what is open.
  if (UIMenu::current_menu == UIMenu::Type::None)
    Utils::Quit();
  else
    OnCloseMenu();
  return true;
}

void Manager::OnCloseMenu() {
  switch (UIMenu::current_menu) {
    case UIMenu::Type::Menu: UIMenu::BackClose(); break;
    case UIMenu::Type::Item: UIItem::BackClose(); break;
    case UIMenu::Type::Setting: {
      UISetting* setting = UISetting::Instance();
      // An open language picker lies over the settings panel, so the key closes the picker first
      // and the panel on a later press.
      engine::Object* picker = setting && setting->lang_detail ? setting->lang_detail->root.get() : nullptr;
      if (picker && picker->active_in_hierarchy())
        setting->lang_detail->OnClose();
      else
        UISetting::BackClose();
      break;
    }
    default: break;
  }
}

// Closes at most one screen per call: the first active one in table order. The result tells
// whether anything was closed.
bool Manager::OnCloseUI() {
  struct Screen {
    bool (*is_active)();
    void (*back_close)();
  };
  static constexpr std::array<Screen, 5> kScreens{{{&UIManufact::IsActive, &UIManufact::BackClose},
                                                   {&UICash::IsActive, &UICash::BackClose},
                                                   {&UIHeartStore::IsActive, &UIHeartStore::BackClose},
                                                   {&UIReview::IsActive, &UIReview::BackClose},
                                                   {&UIReward::IsActive, &UIReward::BackClose}}};
  for (const Screen& screen : kScreens)
    if (screen.is_active()) {
      screen.back_close();
      return true;
    }
  return false;
}

// ---- Coordinates and camera ------------------------------------------------------------------------------

namespace {

Manager* FindManager() {
  // Before the handle is set, the manager is looked up by its object name and stored, so later
  // calls skip the search.
  if (Manager* m = Manager::Instance()) return m;
  engine::Runtime* runtime = engine::Runtime::current();
  engine::Object* object = runtime ? runtime->FindObject(Manager::kObjectName) : nullptr;
  Manager* found = object ? object->GetComponent<Manager>() : nullptr;
  if (found) Manager::SetInstance(found);
  return found;
}

}  // namespace

// Turns a world position into the manager's local space and rounds both coordinates with
// `Ceil3rdUp`. `ConvWorldPos` does not round, so a round trip may not give back exactly the same
// point. Without a manager both return the input unchanged.
engine::Vec2 Manager::ConvLocalPos(engine::Vec2 position) {
  Manager* m = FindManager();
  if (!m) return position;
  const engine::Vec2 local = m->object().WorldMatrix().Inverse().Apply(position);
  return {Utils::Ceil3rdUp(local.x), Utils::Ceil3rdUp(local.y)};
}

engine::Vec2 Manager::ConvWorldPos(engine::Vec2 pos) {
  Manager* m = FindManager();
  if (!m) return pos;
  return m->object().WorldMatrix().Apply(pos);
}

// The earthquake version: it pauses the music, plays the rumble and shakes the world camera,
// handing `callback` to the shake routine.
void Manager::ShakeCamera(std::function<void()> callback, int count, bool bgm_unpause) {
  Manager* m = instance.get();
  if (!m) return;
  Sound::PauseBgm();
  Sound::PlaySe(Sound::SeType::Earthsound_0);
  if (engine::Camera* camera = MainCamera(m->runtime())) {
    engine::Object& view = camera->object();
    m->StartRoutine(Utils::Shake(&view, view.local_position().x, count, std::move(callback)));
  }
  // This delay runs beside the shake and does not depend on `count`. When `bgm_unpause` is false
  // the music stays paused here, and resuming it is left to the caller.
  if (bgm_unpause) m->StartRoutine(Utils::Delay(kQuakeMusicPause, [] { Sound::UnPauseBgm(); }));
}

// Shakes only the given camera, around its present x, without touching music or sound; a null
// camera is ignored.
void Manager::ShakeCamera(engine::Camera* camera) {
  Manager* m = instance.get();
  if (!m || !camera) return;
  engine::Object& view = camera->object();
  m->StartRoutine(Utils::Shake(&view, view.local_position().x, kBlowShakes, nullptr));
}

}  // namespace game
