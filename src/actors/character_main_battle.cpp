// The hero at the coliseum keeper of dungeon section 6: the rank battle's question, and the battle's start.

#include "actors/character_main.h"
#include "core/manager.h"
#include "dungeon/dangeon.h"
#include "ui/ui_battle.h"
#include "ui/ui_menu.h"
#include "world/map.h"
#include "world/props.h"

namespace game {

void CharacterMain::DoBattle() {
  // The map is already still from the arrival.
  SetScreenOff();
  engine::Handle<CharacterMain> self(this);
  const auto ok = [self] {
    CharacterMain* hero = self.get();
    if (!hero) return;
    // The keeper stays his target, without its cursor, until the player sends him elsewhere.
    if (Props* keeper = hero->target_props.get()) keeper->Release(hero);
    UIMenu::EnabledAll();
    if (Manager* mgr = Manager::Instance()) {
      mgr->SetModeAll();
      mgr->SetChEnabled(true);
    }
    Map::SetEnabled(true);
    if (Dangeon* dangeon = Dangeon::GetInstance()) dangeon->ForceSetEnemy(Dangeon::BATTLE_SECTION, kBattleEnemies);
  };
  const auto cancel = [self] {
    if (CharacterMain* hero = self.get()) hero->CancelAction();
  };
  if (!UIBattle::Show(ok, cancel)) CancelAction();
}

}  // namespace game
