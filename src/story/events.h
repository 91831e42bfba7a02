#pragma once

#include <array>
#include <functional>

#include "engine/enum.h"
#include "savedata/area.h"
#include "savedata/region.h"
#include "story/events_trigger.h"

namespace engine {
class Component;
}  // namespace engine

namespace game {

/// The story of the game: every moment that may advance it goes through `Fire`, which runs the moment's handler
/// and records that it happened. A moment that happened once is over for good unless it is one of the repeatable
/// ones; a handler that answers false leaves it open for a later try.
class Events {
 public:
  using Trigger = EventsTrigger;
  using Area = ::game::Area;
  using Region = ::game::Region;
  /// What caused the moment: the character on the node, the world object arrived at, the enemy home with loot,
  /// or nothing.
  using Object = engine::Component*;
  using TriggerAction = std::function<bool(Area area, Region region, Object obj, bool force)>;
  using Table = std::array<TriggerAction, engine::kCount<Trigger>>;

  Events() = delete;

  /// Runs the trigger's handler unless it has already happened and does not repeat; records it when the handler
  /// answers true, and answers what the handler answered.
  static bool Fire(Trigger trigger, Area area, Region region, Object obj, bool force);
  /// Whether `trigger` may happen more than once.
  static bool IsCyclic(Trigger trigger);
  /// The hero.
  static bool IsMain(Object obj);
  /// An enemy (not a boss).
  static bool IsEnemy(Object obj);

  static const Table& EventMap();
  static constexpr std::array<Trigger, 22> CyclicEvents{Trigger::SaveOff,
                                                        Trigger::SaveOn,
                                                        Trigger::OpenFence_0,
                                                        Trigger::CloseFence_0,
                                                        Trigger::DestroyFenceWood_0,
                                                        Trigger::DestroyFenceWood_1,
                                                        Trigger::OpenFence_2,
                                                        Trigger::CloseFence_2,
                                                        Trigger::OpenLabo,
                                                        Trigger::CloseLabo,
                                                        Trigger::EnterLabo,
                                                        Trigger::ExitLabo,
                                                        Trigger::UpStairsLabo,
                                                        Trigger::DownStairsLabo,
                                                        Trigger::AppearTreasureBox,
                                                        Trigger::ReviewRequest,
                                                        Trigger::RideMinecar,
                                                        Trigger::OpenLabDoor,
                                                        Trigger::MobPinkTalk,
                                                        Trigger::MoveDangeon,
                                                        Trigger::GoDangeon,
                                                        Trigger::BattleWin};

 private:
  // The laboratory: its door on the island, the window, the stairs and the walls of floors 10 and 20.
  static bool OpenLabo(Area area, Region region, Object obj, bool force);
  static bool CloseLabo(Area area, Region region, Object obj, bool force);
  static bool EnterLabo(Area area, Region region, Object obj, bool force);
  static bool ExitLabo(Area area, Region region, Object obj, bool force);
  static bool UpStairsLabo(Area area, Region region, Object obj, bool force);
  static bool DownStairsLabo(Area area, Region region, Object obj, bool force);
  static bool DestroyLaboWall_0(Area area, Region region, Object obj, bool force);
  static bool DestroyLaboWall_1(Area area, Region region, Object obj, bool force);
  static bool DestroyLaboWall(Area area, Region region, Object obj, bool force, int floor, int wall_id);

  // Fences and enemy levels.
  static bool FirstStealItem(Area area, Region region, Object obj, bool force);
  static bool PrepareFenceWood_0(Area area, Region region, Object obj, bool force);
  static bool OpenFence0(Area area, Region region, Object obj, bool force);
  static bool CloseFence0(Area area, Region region, Object obj, bool force);
  static bool Fence0Doors(Area area, Region region, Object obj, bool force, bool open);
  static bool PrepareFenceWood_1(Area area, Region region, Object obj, bool force);
  static bool DestroyFenceWood_0(Area area, Region region, Object obj, bool force);
  static bool DestroyFenceWood_1(Area area, Region region, Object obj, bool force);
  static bool EnemyLevel_1(Area area, Region region, Object obj, bool force);
  static bool EnemyLevel_2(Area area, Region region, Object obj, bool force);
  static bool PrepareFenceIron_0(Area area, Region region, Object obj, bool force);
  static bool PrepareFenceIron_1(Area area, Region region, Object obj, bool force);
  static bool OpenFence2(Area area, Region region, Object obj, bool force);
  static bool CloseFence2(Area area, Region region, Object obj, bool force);
  static bool Fence2Door(Area area, Region region, Object obj, bool force, bool open);
  static bool EnemyLevel_4(Area area, Region region, Object obj, bool force);
  static bool EnemyLevel_5(Area area, Region region, Object obj, bool force);

  // Picture stories, boss scenes and rewards.
  static bool PicStorySkeleton(Area area, Region region, Object obj, bool force);
  static bool AppearSkeleton(Area area, Region region, Object obj, bool force);
  static bool AppearTreasureBox(Area area, Region region, Object obj, bool force);
  static bool ReviewRequest(Area area, Region region, Object obj, bool force);
  static bool GetBoots(Area area, Region region, Object obj, bool force);
  static bool PicStoryFairy(Area area, Region region, Object obj, bool force);
  static bool AppearTransferIslandFairy(Area area, Region region, Object obj, bool force);
  static bool FirstFairyRescue(Area area, Region region, Object obj, bool force);
  static bool PicStoryKraken(Area area, Region region, Object obj, bool force);
  static bool AppearKraken(Area area, Region region, Object obj, bool force);
  static bool BasecampFirstMob(Area area, Region region, Object obj, bool force);
  static bool BasecampPrincess(Area area, Region region, Object obj, bool force);
  static bool FirstDangeon(Area area, Region region, Object obj, bool force);
  static bool CompleteSubmarineTap(Area area, Region region, Object obj, bool force);
  static bool MobPinkTalk(Area area, Region region, Object obj, bool force);

  // The endings.
  static bool EndingUnderground(Area area, Region region, Object obj, bool force);

  // The first boss: the doctor drinks his brew as the hero comes near.
  static bool DrTrans(Area area, Region region, Object obj, bool force);

  // The dungeon: the way in and the walks between sections, the laboratory doors, what cleared sections reveal,
  // the mine car and the rank battle's victory.
  static bool GoDangeon(Area area, Region region, Object obj, bool force);
  static bool MoveDangeon(Area area, Region region, Object obj, bool force);
  static bool OpenLabDoor(Area area, Region region, Object obj, bool force);
  static bool OpenLabDoorLast(Area area, Region region, Object obj, bool force);
  static bool OpenLabDoorVertical0(Area area, Region region, Object obj, bool force);
  static bool OpenLabDoorVertical1(Area area, Region region, Object obj, bool force);
  static bool OpenLabDoorVertical2(Area area, Region region, Object obj, bool force);
  static bool OpenLabDoorVertical3(Area area, Region region, Object obj, bool force);
  static bool OpenLabDoorVertical4(Area area, Region region, Object obj, bool force);
  static bool OpenLabDoorVertical(Area area, Region region, Object obj, bool force, int index);
  static bool AppearanceBook(Area area, Region region, Object obj, bool force);
  static bool AppearanceHole(Area area, Region region, Object obj, bool force);
  static bool DestroyDangeonWall_2(Area area, Region region, Object obj, bool force);
  static bool MonsterRoom_0(Area area, Region region, Object obj, bool force);
  static bool RideMinecar(Area area, Region region, Object obj, bool force);
  static bool BattleWin(Area area, Region region, Object obj, bool force);

  static bool SaveOff(Area area, Region region, Object obj, bool force);
  static bool SaveOn(Area area, Region region, Object obj, bool force);
};

}  // namespace game
