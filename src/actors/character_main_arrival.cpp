// The hero's checks on reaching a world object, the failure notice over his head and the start of an action.

#include "actors/character_main.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "ui/ui_failures.h"
#include "ui/ui_menu.h"
#include "ui/ui_progress.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_reuse.h"

namespace game {

namespace {

// A heart-costing action needs a whole heart left over: with one point or none it is refused.
constexpr int kMinHeartPoints = 1;

Data::ItemData* Items() {
  Data* data = DataHolder::Get();
  return data ? data->item.get() : nullptr;
}

}  // namespace

bool CharacterMain::ChkArrived() const {
  const Props* target = target_props.get();
  if (!target || target->GetState() == Props::State::NotExist) return false;
  if (target->category != Props::Category::Reuse) return true;
  // A tree, rock or spot that has not grown back takes no work yet: he waits beside it.
  const auto* reuse = dynamic_cast<const PropsReuse*>(target);
  return reuse && reuse->IsPassedTime();
}

bool CharacterMain::ChkConsumeHeart() const {
  const Props* target = target_props.get();
  if (!target || !target->HasConsumeHeart()) return true;
  const Data* data = DataHolder::Get();
  return data && data->property->heart.min > kMinHeartPoints;
}

void CharacterMain::Arrived() {
  if (!ChkArrived()) return;
  Props* target = target_props.get();
  SetDir(target->GetDir(this));
  const State action = target->Arrived(this);
  // The object may have gone or been swapped by its own arrival (a story trigger).
  target = target_props.get();
  if (!target) return;
  const ItemType tool = Data::Item::GetActionItem(action);
  if (tool == ItemType::None) {
    if (ChkConsumeHeart()) {
      DoAction(action, ItemType::None);
    } else {
      SetFailure(Reason::NoItem, ItemType::Heart, -1, true);
      target->ReleaseArrivedCh(this);
    }
    return;
  }
  Data::ItemData* items = Items();
  if (!items || !items->HasItem(tool, 1)) {
    SetFailure(Reason::NoItem, tool, -1, true);
    target->ReleaseArrivedCh(this);
  } else if (target->level > items->GetLevel(tool)) {
    SetFailure(Reason::NotEnoughLevel, tool, target->level, true);
    target->ReleaseArrivedCh(this);
  } else if (!ChkConsumeHeart()) {
    SetFailure(Reason::NoItem, ItemType::Heart, -1, true);
    target->ReleaseArrivedCh(this);
    SetHeartRecovery();
  } else {
    DoAction(action, tool);
  }
}

void CharacterMain::DoAction(State action, ItemType item) {
  if (action == State::None) return;
  if (!SetState(action)) return;
  Play();
  Map::SetEnabled(false);
  Manager* mgr = Manager::Instance();
  switch (action) {
    case State::Recover:
      UIMenu::EnabledAll();
      Map::SetEnabled(true);
      Recover();
      return;
    case State::Talk: DoTalk(); return;
    case State::Heart: DoHeartStore(); return;
    case State::Cash: DoCashStore(); return;
    case State::ItemBox: DoItemBoxStore(); return;
    case State::Develop: DoDevelop(); return;
    case State::Hint: DoHint(); return;
    case State::Manufact: DoManufact(); return;
    case State::Smithery: DoSmithery(item); return;
    case State::PreDeath: DoPreDeath(item); return;
    case State::Transfer: DoTransfer(); return;
    case State::SceneMovement: DoSceneMovement(); return;
    case State::MoveDangeon: DoMoveDangeon(); return;
    case State::WarpSection: DoWarpSection(); return;
    case State::SubmarineEscape: DoSubmarineRide(); return;
    case State::Elevator: DoElevator(); return;
    case State::LevelRelease: DoLevelRelease(); return;
    case State::Polishing: DoPolishing(); return;
    case State::Alchemy: DoAlchemy(); return;
    case State::AlchemyMachine: DoMachineStore(); return;
    case State::RingStock: DoRingStockStore(); return;
    case State::MinecarSide:
    case State::MinecarFront:
      // A leg of the mine-car ride: the ride moves him on.
      return;
    case State::Battle: DoBattle(); return;
    default: break;
  }
  // Work: nothing may be touched until it ends.
  if (mgr) mgr->DisabledMode();
  Props* target = target_props.get();
  if (!target || target->GetPower() < 1) return;
  hit_count = 0;
  if (action == State::Doing) return;
  progress = UIProgress::Show(GaugeWidth, target->GetGaugePos(), false, UIProgress::kTemplateOrder);
}

void CharacterMain::SetFailure(Reason reason, ItemType item, int required_level, bool release_props) {
  Sound::PlaySe(Sound::SeType::Beep_0);
  SetSweat(true);
  UIFailures::Dispose(ui_failure);
  const engine::Vec2 pos = object().local_position().xy() + engine::Vec2{0, FailureOffsetY};
  engine::Handle<CharacterMain> self(this);
  ui_failure = UIFailures::Show(reason, item, required_level, pos, [self, release_props] {
    CharacterMain* hero = self.get();
    if (!hero) return;
    hero->ui_failure.reset();
    hero->SetSweat(false);
    if (!release_props) return;
    if (Props* target = hero->target_props.get()) {
      target->Release(hero);
      hero->target_props.reset();
    }
  });
}

}  // namespace game
