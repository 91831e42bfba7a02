// The hero at a station: the stores, the sale shop, the ring polisher, the princess's words and the dungeon's hint
// characters. Each opener holds the world still behind its screen; the screen's OK continues with the station's
// follow-up action, its cancel is the way back to play.

#include <array>
#include <functional>
#include <utility>

#include "actors/character_main.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "platform/ad_manager.h"
#include "savedata/alchemy_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"
#include "savedata/property.h"
#include "story/submarine.h"
#include "story/ui_develop.h"
#include "story/ui_serif.h"
#include "ui/ui.h"
#include "ui/ui_alchemy.h"
#include "ui/ui_cash.h"
#include "ui/ui_heart_store.h"
#include "ui/ui_item_max_store.h"
#include "ui/ui_level_release.h"
#include "ui/ui_machine_store.h"
#include "ui/ui_manufact.h"
#include "ui/ui_menu.h"
#include "ui/ui_polish.h"
#include "ui/ui_reward.h"
#include "ui/ui_ring_stock_store.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_ch.h"
#include "world/props_manager.h"
#include "world/props_reuse.h"

namespace game {
namespace {

using T = PropsType;
using C = PropsCategory;
using Text = UISerifTextType;
using Hint = DangeonHint;

constexpr float kSerifY = 150;
constexpr float kHintSerifY = 190;
// The alchemist's word about the books stands above the alchemy screen.
constexpr float kAlchemySerifY = 212;
// The camp's map seller.
constexpr int kMapMobId = 24;
// The princess is the one story character with words of her own.
constexpr int kPrincessId = 21;
// With the clock found set back this often, the princess makes no more drinks.
constexpr int kTimeErrorLimit = 5;
// With this many drinks held, the princess says the player has plenty.
constexpr int kDrinksPlenty = 9;

// Without a UI the words are dropped and end_action does not run, so a step that must happen
// cannot depend on it alone.
void ShowSerif(UISerifType type, Text text, float y, UISerif::Action end_action = {}) {
  if (UI* ui = UI::Instance()) UISerif::Show(&ui->object(), type, text, y, nullptr, std::move(end_action));
}

/// What a hint character answers once the video has been watched, and what it shows then.
struct HintRow {
  Hint hint;
  Text answer;
  // The puzzle after which the character gives the second offer; for the waterfall it is the first aquamarine.
  DangeonGimmick puzzle;
  // The dungeon objects the answer brings, ids `first` to `last`.
  T pieces;
  // A last below first means no objects: with 0 and -1 the loop in DoHint runs zero times.
  int first;
  int last;
};

// The hint character's id is the index, so the order of the rows is fixed and a new row goes at
// the end. Id 1 is the Bone row, whose ids 0 to 7 bring eight lamps; id 3 is the Color row, whose
// ids 13 to 18 bring six pieces.
constexpr std::array<HintRow, 5> kHints{{
    {Hint::River, Text::MobHintAnserRiver, DangeonGimmick::Section4, T::None, 0, -1},
    {Hint::Bone, Text::MobHintAnserBone, DangeonGimmick::Section11, T::Dangeon_Lamp_1, 0, 7},
    {Hint::WaterFall, Text::MobHintAnserWaterFall, DangeonGimmick::None, T::None, 0, -1},
    {Hint::Color, Text::MobHintAnserColor, DangeonGimmick::Section21, T::Dangeon_Gimmick_0, 13, 18},
    {Hint::Pillar, Text::MobHintAnserPillar, DangeonGimmick::Section12, T::None, 0, -1},
}};

}  // namespace

// Stops the menu and the characters. The map is not touched, because DoAction has already stilled
// it before it calls an opener.
void CharacterMain::SetScreenOff() {
  UIMenu::DisabledAll();
  if (Manager* mgr = Manager::Instance()) {
    mgr->SetModeUIEvent(false);
    mgr->SetChEnabled(false);
  }
}

// Gives back the menu and the characters only. The map and the manager's mode stay as they were,
// so a follow-up that needs them running has to switch them on itself.
void CharacterMain::GivePlayBackFromScreen() {
  UIMenu::EnabledAll();
  if (Manager* mgr = Manager::Instance()) mgr->SetChEnabled(true);
}

// This opener does not call SetScreenOff, so its OK goes straight to ShopOK without giving
// anything back first.
void CharacterMain::DoCashStore() {
  engine::Handle<CharacterMain> self(this);
  UICash::Show(
      [self] {
        if (CharacterMain* hero = self.get()) hero->ShopOK(ItemType::Coin);
      },
      [self] {
        if (CharacterMain* hero = self.get()) hero->CancelAction();
      });
}

void CharacterMain::DoHeartStore() {
  SetScreenOff();
  // The callbacks hold a handle instead of a bare pointer, because the answer comes later and the
  // hero may be gone by then; it then does nothing. The other openers hold him the same way.
  engine::Handle<CharacterMain> self(this);
  UIHeartStore::Show(
      [self] {
        if (CharacterMain* hero = self.get()) {
          hero->GivePlayBackFromScreen();
          hero->ShopOK(ItemType::Heart);
        }
      },
      [self] {
        if (CharacterMain* hero = self.get()) hero->CancelAction();
      });
}

void CharacterMain::DoItemBoxStore() {
  const Data* data = DataHolder::Get();
  if (!data) return;
  // When IsGetBonus refuses at the submarine's present level, words take the place of the store:
  // the maximum text once kSteps bonuses are held, the guidance text before that. CancelAction
  // comes first, so these words do not hold up play.
  if (!data->item->IsGetBonus(data->dangeondata->GetSubmarineLv())) {
    CancelAction();
    const bool all_bought = data->item->GetItemBonus() >= UIItemMaxStore::kSteps;
    ShowSerif(UISerifType::SelfDispose, all_bought ? Text::MobWingMax : Text::MobWingGuidance, kSerifY);
    return;
  }
  SetScreenOff();
  engine::Handle<CharacterMain> self(this);
  UIItemMaxStore::Show(
      [self] {
        if (CharacterMain* hero = self.get()) {
          hero->GivePlayBackFromScreen();
          hero->ShopOK(ItemType::ItemBox);
        }
      },
      [self] {
        if (CharacterMain* hero = self.get()) hero->CancelAction();
      });
}

// Ends in one of three ways. Without a book he gets the failure notice and the alchemist's first
// word. With a book but a target that is no pot, he gets the words about the books. At a pot the
// order screen opens for its id, which must lie between 0 and kMachines - 1.
void CharacterMain::DoAlchemy() {
  const Data* data = DataHolder::Get();
  Props* pot = target_props.get();
  if (!data || !pot) {
    CancelAction();
    return;
  }
  if (!data->item->HasItem(ItemType::AlchemyBook, 1)) {
    SetFailure(Reason::NoItem, ItemType::AlchemyBook, -1, true);
    CancelAction();
    // After the alchemist's first word the map seller comes out, while neither he nor the camp's anvil stands.
    ShowSerif(UISerifType::SelfDispose, Text::AlchemyFirst, kSerifY, [] {
      // This runs when the words end, so the objects are looked up at that moment instead of being
      // captured while they may still change.
      const PKey map_mob(T::Mob, C::Ch, kMapMobId);
      const Props* mob = PropsManager::GetProps(Region::Field, map_mob, true);
      const Props* anvil = PropsManager::GetProps(Region::Field, T::Anvil_1, C::Spot, 0, true);
      // Both objects have to be found and both have to be NotExist; an absent map seller or anvil
      // object ends it as surely as a standing one.
      if (!mob || !anvil || mob->GetState() != PropsState::NotExist || anvil->GetState() != PropsState::NotExist)
        return;
      // The region is read now, not when the talk began, since the hero may have passed into
      // another one while the words stood. Without saved data the field is taken.
      const Data* saved = DataHolder::Get();
      PropsManager::RequestStateTransition(saved ? saved->property->region : Region::Field, map_mob, PropsState::Exist,
                                           false);
    });
    return;
  }
  // The alchemist brews nothing himself: holding a book, the player hears about the books instead of an order
  // form, which only a pot can take.
  if (pot->type != T::AlchemyMachine || pot->id < 0 || pot->id >= Data::AlchemyData::kMachines) {
    CancelAction();
    ShowSerif(UISerifType::SelfDispose, Text::AlchemyBook, kSerifY);
    return;
  }
  SetScreenOff();
  engine::Handle<CharacterMain> self(this);
  UIAlchemy::Show(
      &pot->object(), pot->id,
      [self] {
        if (CharacterMain* hero = self.get()) {
          hero->GivePlayBackFromScreen();
          hero->AlchemyOK();
        }
      },
      [self] {
        if (CharacterMain* hero = self.get()) hero->CancelAction();
      });
  ShowSerif(UISerifType::NotDisappearing, Text::AlchemyBook, kAlchemySerifY);
}

void CharacterMain::DoMachineStore() {
  const Props* pot = target_props.get();
  // The store opens for the target's id, so without a target the arrival is called off before the
  // controls are taken.
  if (!pot) {
    CancelAction();
    return;
  }
  SetScreenOff();
  engine::Handle<CharacterMain> self(this);
  UIMachineStore::Show(
      pot->id,
      [self] {
        if (CharacterMain* hero = self.get()) {
          hero->GivePlayBackFromScreen();
          hero->ShopOK(ItemType::AlchemyMachine);
        }
      },
      [self] {
        if (CharacterMain* hero = self.get()) hero->CancelAction();
      });
}

void CharacterMain::DoRingStockStore() {
  const Data* data = DataHolder::Get();
  if (!data) return;
  // The test is "at least", so a stock at or above STOCK_MAX gets words and the store does not
  // open. With one place free it still opens.
  if (data->polish->GetRingStock() >= Data::PolishData::STOCK_MAX) {
    CancelAction();
    ShowSerif(UISerifType::SelfDispose, Text::MobRingStockMax, kSerifY);
    return;
  }
  SetScreenOff();
  engine::Handle<CharacterMain> self(this);
  UIRingStockStore::Show(
      [self] {
        if (CharacterMain* hero = self.get()) {
          hero->GivePlayBackFromScreen();
          hero->ShopOK(ItemType::RingStock);
        }
      },
      [self] {
        if (CharacterMain* hero = self.get()) hero->CancelAction();
      });
}

void CharacterMain::DoDevelop() {
  const Map* map = Map::Instance();
  const Submarine* sub = map ? map->submarine.get() : nullptr;
  // A missing map and a missing submarine both end here, with a warning in the log and play given
  // back.
  if (!sub) {
    Utils::Warning("The engineer has no submarine to build.");
    CancelAction();
    return;
  }
  if (sub->IsComplete()) {
    CancelAction();
    ShowSerif(UISerifType::SelfDispose, Text::DevCompleted, kSerifY);
    return;
  }
  SetScreenOff();
  engine::Handle<CharacterMain> self(this);
  const auto ok = [self] {
    if (CharacterMain* hero = self.get()) {
      hero->GivePlayBackFromScreen();
      hero->DevelopOK();
    }
  };
  const auto cancel = [self] {
    if (CharacterMain* hero = self.get()) hero->CancelAction();
  };
  // Show can report that no screen was opened. Neither callback can be counted on then, so the
  // controls that SetScreenOff took are handed back through CancelAction.
  if (!UIDevelop::Show(ok, cancel)) CancelAction();
}

void CharacterMain::DoLevelRelease() {
  Props* target = target_props.get();
  if (!target) {
    CancelAction();
    return;
  }
  SetScreenOff();
  // The tool is read once and carried by value into the OK callback, so the release applies to the
  // tool on offer when the screen opened, even if the target changes meanwhile.
  const ItemType item = target->GetLevelReleaseItem();
  // The popup of the end of the fairy's jump shows the tool.
  levelrelease_item = item;
  engine::Handle<CharacterMain> self(this);
  UILevelRelease::Show(
      [self, item] {
        if (CharacterMain* hero = self.get()) {
          hero->GivePlayBackFromScreen();
          hero->LevelReleaseOK(item);
        }
      },
      [self] {
        if (CharacterMain* hero = self.get()) hero->CancelAction();
      },
      target);
}

void CharacterMain::DoPolishing() {
  const Data* data = DataHolder::Get();
  if (!data) return;
  // Without a dirty ring there is nothing to polish: the notice and the first words show, and the
  // screen stays shut.
  if (!data->item->HasItem(ItemType::DirtyRing, 1)) {
    SetFailure(Reason::NoItem, ItemType::DirtyRing, -1, true);
    CancelAction();
    ShowSerif(UISerifType::SelfDispose, Text::MobGrandfatherfirst, kSerifY);
    return;
  }
  SetScreenOff();
  engine::Handle<CharacterMain> self(this);
  UIPolish::Show(
      [self] {
        // This OK also restores the manager's modes, which GivePlayBackFromScreen leaves alone. It
        // does so before looking up the hero, so the controls return even without him.
        UIMenu::EnabledAll();
        if (Manager* mgr = Manager::Instance()) {
          mgr->SetModeAll();
          mgr->SetChEnabled(true);
        }
        if (CharacterMain* hero = self.get()) hero->PolishOk();
      },
      [self] {
        if (CharacterMain* hero = self.get()) hero->CancelAction();
      });
  ShowSerif(UISerifType::NotDisappearing, Text::MobGrandfatherRing, kSerifY);
}

// ---- Crafting ----------------------------------------------------------------------------------------------------

void CharacterMain::DoManufact() {
  Props* target = target_props.get();
  const PropsGenerateItem* offered = target ? target->GetGenerateItem() : nullptr;
  if (!offered) {
    // A station with nothing to craft has no screen to open.
    CancelAction();
    return;
  }
  SetScreenOff();
  // Read before the screen opens, while the target is known to be there; the OK callback uses this
  // copy and does not ask the target again.
  const State follow_up = target->GetPostArrivedAction();
  // Recorded before the player answers, with the item the station offers. What is picked on the
  // screen travels separately, as the item handed to DoAction.
  manufact_work = {UIManufactType::Generate, offered->item};
  engine::Handle<CharacterMain> self(this);
  UIManufact::Show(
      offered->item, offered->attr,
      [self, follow_up](ItemType chosen) {
        if (CharacterMain* hero = self.get()) {
          hero->GivePlayBackFromScreen();
          // The target stays: the work's end shows what was made and finishes the station.
          hero->DoAction(follow_up, chosen);
        }
      },
      [self] {
        if (CharacterMain* hero = self.get()) hero->CancelAction();
      });
}

// Two items pass through here. The parameter is the one DoAction received, the tool that Arrived
// checked; the chosen one is picked on the screen. The choice goes into manufact_work and has to
// be there before DoAction starts the hammering, while the tool goes on with the action.
void CharacterMain::DoSmithery(ItemType item) {
  SetScreenOff();
  engine::Handle<CharacterMain> self(this);
  UIManufact::Show(
      [self, item](ItemType chosen) {
        if (CharacterMain* hero = self.get()) {
          hero->manufact_work = {UIManufactType::Smithery, chosen};
          hero->GivePlayBackFromScreen();
          // Hammer has no case of its own in DoAction, so it goes on to the work part: input is
          // blocked, and a gauge opens if the target has a power of at least 1.
          hero->DoAction(State::Hammer, item);
        }
      },
      [self] {
        if (CharacterMain* hero = self.get()) hero->CancelAction();
      });
}

// ---- Words --------------------------------------------------------------------------------------------------------

void CharacterMain::DoTalk() {
  Props* target = target_props.get();
  const Data* data = DataHolder::Get();
  if (!target || !data || target->id != kPrincessId) {
    CancelAction();
    return;
  }
  const Props* stranger = PropsManager::GetProps(Region::Field, T::Anonymous, C::Art, 4, false);
  const auto* drink =
      dynamic_cast<const PropsReuse*>(PropsManager::GetProps(Region::Field, T::RecoveryDrink, C::Reuse, 0, false));
  // The order of these tests is their priority, and the first match speaks. The stranger outranks
  // the rest, and a clock set back five times outranks a drink that is ready. With 9 drinks held
  // and the next not ready, she says he has plenty; with 8, the words about the video come.
  if (stranger && stranger->GetState() == Props::State::Exist) {
    ShowSerif(UISerifType::SelfDispose, Text::PrincessFirst, kSerifY);
  } else if (data->item->IsFirst(ItemType::RecoveryDrink)) {
    ShowSerif(UISerifType::SelfDispose, Text::PrincessHeart, kSerifY);
    // Besides the words, the first drink needs this call on the princess; a target that is not a
    // PropsCh gets the words alone.
    if (auto* princess = dynamic_cast<PropsCh*>(target)) princess->SetRecoveryDrink();
  } else if (data->property->GetTimeError() >= kTimeErrorLimit) {
    ShowSerif(UISerifType::SelfDispose, Text::PrincessCantDrink, kSerifY);
  } else if (drink && drink->IsPassedTime()) {
    ShowSerif(UISerifType::SelfDispose, Text::PrincessHeart, kSerifY);
  } else if (data->item->GetItemCount(ItemType::RecoveryDrink) >= kDrinksPlenty) {
    ShowSerif(UISerifType::SelfDispose, Text::PrincessDrinkMax, kSerifY);
  } else {
    ShowSerif(UISerifType::WithTimer, Text::PrincessDrinkMovie, kSerifY);
  }
  // The hero is back in play while she speaks.
  CancelAction();
}

// ---- The dungeon's hint characters ------------------------------------------------------------------------------

void CharacterMain::DoHint() {
  Props* target = target_props.get();
  const Data* data = DataHolder::Get();
  if (!target || !data || target->id < 0 || target->id >= static_cast<int>(kHints.size())) {
    // No character of the layouts has such an id: nothing to say, and play goes on.
    CancelAction();
    return;
  }
  SetScreenOff();
  const HintRow row = kHints[static_cast<std::size_t>(target->id)];
  // A hint already watched is told again without a video, and its objects are not requested a
  // second time.
  if (data->dangeondata->IsWatchedHint(row.hint)) {
    ShowSerif(UISerifType::SelfDispose, row.answer, kSerifY);
    CancelAction();
    return;
  }
  // This picks the wording of the offer, not the answer: both offers carry the same one. At the
  // Bone character, a solved Section11 puzzle leads to the second offer.
  const bool after = row.puzzle == DangeonGimmick::None ? !data->item->IsFirst(ItemType::Aquamarine)
                                                        : data->dangeondata->IsGimmickAchievement(row.puzzle);
  auto answer = [row] {
    // The answer runs later, once the video is over, so the saved data is fetched anew instead of
    // being captured.
    Data* d = DataHolder::Get();
    if (!d) return;
    // The mark is set and saved before the objects are requested, so the hint stays watched even
    // if the game ends right after.
    d->dangeondata->SetWatchedHint(engine::ToInt(row.hint));
    d->Save();
    for (int id = row.first; id <= row.last; ++id)
      PropsManager::RequestStateTransition(Region::Dangeon, PKey(row.pieces, C::Art, id), Props::State::Exist, false);
    ShowSerif(UISerifType::SelfDispose, row.answer, kSerifY);
  };
  if (after) {
    SetHintAfter(answer);
  } else {
    SetHintBefore(answer);
  }
  target->Release(this);
}

void CharacterMain::SetHintBefore(std::function<void()> answer_action) {
  OfferHint(Text::MobHintBefore, std::move(answer_action));
}

void CharacterMain::SetHintAfter(std::function<void()> answer_action) {
  OfferHint(Text::MobHintAfter, std::move(answer_action));
}

// With a video loaded, the reward screen takes over the answer and the words stay up beside it.
// Without one the answer is dropped: the words leave by themselves, he goes back to play, and the
// hint stays unwatched, so he can ask again.
void CharacterMain::OfferHint(UISerifTextType text, std::function<void()> answer_action) {
  if (AdManager::GetVideoState() == AdManager::State::LOAD_COMPLETED) {
    UIReward::Show(UIReward::Type::Hint, 0, std::move(answer_action), {});
    ShowSerif(UISerifType::NotDisappearing, text, kHintSerifY);
    return;
  }
  ShowSerif(UISerifType::SelfDispose, text, kHintSerifY);
  CancelAction();
}

}  // namespace game
