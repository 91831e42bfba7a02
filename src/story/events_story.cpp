// The story told in picture stories and what follows them (the skeletons, the fairy, the Kraken, the base camp's
// first contact and the princess), moments that are only remembered, and the treasure boxes' rewards.

#include <array>

#include "actors/character_main.h"
#include "actors/effect_object.h"
#include "actors/enemy_kraken.h"
#include "actors/enemy_manager.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/sorted_manager.h"
#include "core/utils.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/runtime.h"
#include "platform/ui_review.h"
#include "savedata/data.h"
#include "savedata/enemy_managed.h"
#include "savedata/item_data.h"
#include "savedata/pkey.h"
#include "savedata/props_data.h"
#include "savedata/setting.h"
#include "story/events.h"
#include "ui/ui_cash.h"
#include "ui/ui_heart_store.h"
#include "ui/ui_menu.h"
#include "ui/ui_timer.h"
#include "world/fall_wall_manager.h"
#include "world/props_ch.h"
#include "world/props_manager.h"

namespace game {

namespace {

using PT = PropsType;
using PC = PropsCategory;
using PS = PropsState;

using I = ItemType;

// Quakes in shakes of four half-swings of 0.05 s: ten shake the camera for two seconds, twenty for four.
constexpr int kSkeletonQuake = 10;
constexpr int kKrakenQuake = 20;
// The rocks start falling this long after the Kraken's warning.
constexpr float kKrakenRockDelay = 2;
// And the Kraken rises this long after the rocks.
constexpr float kKrakenRiseDelay = 4;
constexpr int kFallRockOrder = 1000;
// The review request follows the second box's first coin after this long.
constexpr float kReviewDelay = 1;

// How far the anvil may level the tools once the fairy has helped, and once the base camp is reached.
constexpr std::array<I, 4> kFairyRelease{I::Sword, I::Axe, I::Pickaxe, I::Boots};
constexpr std::array<I, 6> kBasecampRelease{I::Sword, I::Axe, I::Pickaxe, I::Shovel, I::Boots, I::Protection};
constexpr int kFairyStage = 1;
constexpr int kBasecampStage = 2;

template <size_t N>
void Release(Data& data, const std::array<I, N>& items, int stage) {
  for (I item : items) data.item->SetLevelRelease(item, stage);
}

bool IsState(Area area, Region region, PT type, PC category, int id, PS state) {
  const Data::PropsData* store = Data::PropsData::Get(area, region);
  return store && store->GetState(type, category, id)->state == state;
}

// The box is opened: its cursor goes and so does the box.
Props* TakeBox(Region region) {
  Props* box = PropsManager::GetProps(region, PT::TreasureBox, PC::Spot, 0, true);
  if (!box) return nullptr;
  box->Release(Manager::Main());
  PropsManager::RequestStateTransition(region, PKey(PT::TreasureBox, PC::Spot, 0), PS::NotExist, false);
  return box;
}

}  // namespace

// ---- The skeletons -----------------------------------------------------------------------------------------------

bool Events::PicStorySkeleton(Area /*area*/, Region /*region*/, Object obj, bool /*force*/) {
  auto* ch = dynamic_cast<PropsCh*>(obj);
  if (!ch) return false;
  ch->SetPicStorySkeleton();
  return true;
}

bool Events::AppearSkeleton(Area /*area*/, Region region, Object /*obj*/, bool /*force*/) {
  Manager::ShakeCamera(
      [region] {
        EnemyManager::Sortie(Region::Field);
        Sound::PlaySe(Sound::SeType::GameOver_0);
        PropsManager::RequestStateTransition(region, PKey(PT::Path_1, PC::Path, 6), PS::Exist, false);
      },
      kSkeletonQuake, true);
  return true;
}

// ---- The fairy ----------------------------------------------------------------------------------------------------

bool Events::PicStoryFairy(Area /*area*/, Region /*region*/, Object obj, bool /*force*/) {
  auto* ch = dynamic_cast<PropsCh*>(obj);
  Data* data = DataHolder::Get();
  if (!ch || !data) return false;
  Release(*data, kFairyRelease, kFairyStage);
  data->Save();
  ch->SetPicStoryFairy();
  return true;
}

bool Events::AppearTransferIslandFairy(Area /*area*/, Region region, Object /*obj*/, bool /*force*/) {
  PropsManager::RequestStateTransition(region, PKey(PT::Transfer, PC::Ch, 1), PS::Exist, false);
  return true;
}

bool Events::FirstFairyRescue(Area /*area*/, Region /*region*/, Object /*obj*/, bool /*force*/) { return true; }

// ---- The Kraken ---------------------------------------------------------------------------------------------------

bool Events::PicStoryKraken(Area /*area*/, Region /*region*/, Object obj, bool /*force*/) {
  // Not while a countdown is on: the warning comes once the fight is over.
  if (UITimer::GetState() != UITimer::State::None) return false;
  auto* ch = dynamic_cast<PropsCh*>(obj);
  if (!ch) return false;
  // From the warning to the end of the underground nothing is kept: a lost fight starts over from the warning.
  Data::DeterSaved(true);
  ch->SetPicStoryKraken();
  return true;
}

bool Events::AppearKraken(Area /*area*/, Region region, Object /*obj*/, bool /*force*/) {
  UIMenu::DisabledAll();
  PropsManager::RequestStateTransition(region, PKey(PT::FallRock, PC::Art, 0), PS::Exist, false);
  if (Manager* m = Manager::Instance())
    m->StartRoutine(Utils::Delay(kKrakenRockDelay, [region] {
      Manager::ShakeCamera(nullptr, kKrakenQuake, false);
      Manager* now = Manager::Instance();
      if (!now) return;
      // The grit rains over the whole view: it is carried by the camera and born anywhere in what it shows.
      engine::Camera* camera = now->world_camera.get();
      engine::Object* over = camera ? &camera->object() : &now->object();
      EffectObject* debris = EffectObject::ShowObject(over, EffectObject::eObject::FallRock, kFallRockOrder, nullptr);
      engine::Runtime* runtime = engine::Runtime::current();
      if (engine::ParticleSystem* ps = debris && camera && runtime ? debris->ps.get() : nullptr) {
        const engine::Rect view = camera->ViewRect(runtime->screen_width(), runtime->screen_height());
        ps->set_area({view.w, view.h});
      }
      // Kept for the countdown's end and the collapse, which thicken it.
      if (FallWallManager* walls = FallWallManager::instnce.get()) walls->fall_effect = debris;
      // It rises as the quake dies down.
      now->StartRoutine(Utils::Delay(kKrakenRiseDelay, [region] {
        if (EnemyManager* pool = EnemyManager::GetInstance(region)) pool->AppearKraken(EnemyKraken::KrakenAppearNode);
      }));
    }));
  return true;
}

// ---- The base camp ------------------------------------------------------------------------------------------------

bool Events::BasecampFirstMob(Area /*area*/, Region /*region*/, Object obj, bool /*force*/) {
  auto* ch = dynamic_cast<PropsCh*>(obj);
  Data* data = DataHolder::Get();
  if (!ch || !data) return false;
  Release(*data, kBasecampRelease, kBasecampStage);
  data->enemy_managed[engine::Index(Area::Dangeon_0)]->SetLevel(Area::Dangeon_0, 0);
  data->Save();
  ch->BasecampFirstContact();
  return true;
}

bool Events::BasecampPrincess(Area /*area*/, Region /*region*/, Object obj, bool /*force*/) {
  auto* ch = dynamic_cast<PropsCh*>(obj);
  if (!ch) return false;
  ch->BasecampPrincess();
  return true;
}

bool Events::MobPinkTalk(Area /*area*/, Region /*region*/, Object obj, bool /*force*/) {
  // The talk comes again on every visit, and the character's own arrival follows it.
  if (auto* ch = dynamic_cast<PropsCh*>(obj)) ch->BasecampMapMob();
  return false;
}

bool Events::FirstDangeon(Area /*area*/, Region /*region*/, Object /*obj*/, bool /*force*/) { return true; }

bool Events::CompleteSubmarineTap(Area /*area*/, Region /*region*/, Object /*obj*/, bool /*force*/) { return true; }

// ---- Treasure boxes -----------------------------------------------------------------------------------------------

bool Events::AppearTreasureBox(Area /*area*/, Region /*region*/, Object /*obj*/, bool /*force*/) {
  PropsManager::RequestStateTransition(Region::Field, PKey(PT::TreasureBox, PC::Spot, 0), PS::Exist, false);
  return true;
}

bool Events::ReviewRequest(Area /*area*/, Region /*region*/, Object /*obj*/, bool /*force*/) {
  TakeBox(Region::Field);
  Data* data = DataHolder::Get();
  if (!data) return true;
  // The very first box only pays; every later one asks for a review until the player has given one.
  UICash::Action follow_up;
  if (data->setting->review == 0 && data->setting->treasurebox == 1)
    follow_up = [] {
      if (Manager* m = Manager::Instance()) m->StartRoutine(Utils::Delay(kReviewDelay, [] { UIReview::Show(); }));
    };
  data->setting->SetTreasure();
  int payment = UIHeartStore::GetReward();
  if (IsState(Area::Island, Region::Field, PT::SilverMine, PC::Art, 0, PS::Exist)) payment *= 2;
  UICash::CoinAction(payment, follow_up);
  return true;
}

bool Events::GetBoots(Area /*area*/, Region /*region*/, Object /*obj*/, bool /*force*/) {
  Props* box = TakeBox(Region::Popup);
  if (Data* data = DataHolder::Get()) {
    data->item->AddItem(I::Boots, 1);
    data->Save();
  }
  if (CharacterMain* hero = Manager::Main()) hero->GetItemAction(I::Boots, -1, -1);
  if (box) SortedManager::Remove(Region::Popup, 0, box);
  return true;
}

}  // namespace game
