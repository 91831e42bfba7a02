#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "labo/labo_floor.h"
#include "savedata/item.h"
#include "story/help_cursor.h"
#include "world/map.h"
#include "world/popup.h"

namespace engine {
class Animator;
class Object;
class SpriteRenderer;
}  // namespace engine

namespace game {

class EnemyManager;
class PropsObstacle;
class PropsSpot;

/// The laboratory under the island's cottage, shown in the inset window: 22 floors (0 the cottage, 1 to 20 the
/// cellars, 21 the laboratory proper), each drawn in one of five layouts. A floor change shuts the window, stores
/// the floor and opens it again on the new floor; the stairs, the elevator and the way out are node triggers and
/// world objects of the window's region.
class Labo : public Popup {
 public:
  using Floor = LaboFloorType;
  using TriggerTable = Map::TriggerTable;
  using DropList = std::vector<Data::DropItem>;

  static constexpr int FloorMax = 22;
  static constexpr int kLayouts = 5;

  // Named nodes of the window's grid.
  static constexpr int EnterId = 89;
  static constexpr int _1F_Stair = 205;
  static constexpr int _BF_Stair_0 = 203;
  static constexpr int _BF_Stair_1 = 115;
  static constexpr int _B20F_Pass = 269;
  static constexpr int _B20FLabo_Pass = 89;
  static constexpr int EnterB20FLabo = 89;
  static constexpr int DrNodeId = 209;
  static constexpr int _LABO_Stair = 209;
  static constexpr int _1F_Elevator = 153;
  static constexpr int Arrive_Elevator = 176;

  // By layout: where the hero stands after coming down onto it, after coming up onto it, and after the elevator.
  // Nothing arrives on the laboratory proper from below or by elevator.
  static constexpr std::array<int, kLayouts> EnterNodeId{EnterId, _BF_Stair_0, _BF_Stair_1, _BF_Stair_1, EnterB20FLabo};
  static constexpr std::array<int, kLayouts> ExitNodeId{_1F_Stair, _BF_Stair_1, _BF_Stair_0, _B20F_Pass, -1};
  static constexpr std::array<int, kLayouts> ElevatorNodeId{_1F_Elevator, Arrive_Elevator, Arrive_Elevator,
                                                            Arrive_Elevator, -1};

  /// The open heights of the frame by layout: the cottage's window is 68 units high, the others 73.
  struct FrameParts {
    static constexpr std::array<float, kLayouts> UpperFramePos{31, 33, 33, 33, 33};
    static constexpr std::array<float, kLayouts> LowerFramePos{-37, -40, -40, -40, -40};
    static constexpr std::array<float, kLayouts> LabelPos{43, 45, 45, 45, 45};
  };
  /// Where the floor plate stands in the window, by layout.
  static constexpr std::array<engine::Vec2, kLayouts> FloorLablePos{
      {{137, 121}, {154, 118}, {154, 118}, {154, 118}, {154, 118}}};

  /// The id of the four enemies of each floor; -1 for none.
  static constexpr std::array<int, FloorMax> FloorEnemyId{-1, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5,
                                                          5,  6, 6, 6, 7, 7, 7, 8, 8, 8, -1};
  /// The pickaxe level the vases of each floor need; -1 where there are none.
  static constexpr std::array<int, FloorMax> VasesLevel{-1, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5,
                                                        5,  5, 6, 6, 6, 6, 7, 7, 7, 8, -1};
  /// A vase stands when a draw from 0 to 6 gives 3, and at most three stand; on the elevator floors the last vase
  /// is left out of the roll.
  static constexpr int kVaseRollOdds = 7;
  static constexpr int kVaseRollHit = 3;
  static constexpr int kVasesAtMost = 3;

  /// The walkable node runs of each layout; every other node of the 400 is blocked.
  static const std::array<std::vector<NodeRun>, kLayouts>& FloorNodes();
  /// The walkable ids of a layout in table order, where the floor's enemies are placed; built once.
  static const std::vector<int>& NodeList(Floor layout);
  /// The node triggers of each layout; key -1 fires after every step.
  static const std::array<TriggerTable, kLayouts>& EventTriggers();
  static const DropList& VaseP0();
  static const DropList& VaseP1();
  /// The drop table of each floor; null for the cottage and the laboratory proper.
  static const std::array<const DropList*, FloorMax>& VaseItems();

  /// The cobwebs of the cellars, each shown or not at random at every opening.
  class SpiderWeb {
   public:
    static constexpr int Max = 8;
    explicit SpiderWeb(engine::Object* t);
    void Set(Floor layout);

    engine::Handle<engine::Object> root;
    std::array<engine::Handle<engine::SpriteRenderer>, Max> web;
  };

  /// One row of the drop list: the item's icon and its chance in percent.
  class Item {
   public:
    static constexpr int item_max = 5;
    void Init(engine::Object* t);
    void UpdateList(const Data::DropItem& drop_item);

    engine::Handle<engine::Object> root_t;
    engine::Handle<engine::SpriteRenderer> icon;
    std::array<engine::Handle<engine::SpriteRenderer>, 2> num;
  };

  static void Register(engine::Registry& registry);

  static Labo* Instance();
  static Floor GetFloor(int floor);
  static void UpStairs();
  static void DownStairs();
  static void ChgFloor(int floor, int node_id);
  static void FreeStairs(int warp_floor);
  static void ForceOpen();
  static void RemoveHelp();
  static bool IsLastBattle();

  void Init(Map* map, Area area) override;
  void _Open(bool resume) override;
  void OnCompleted() override;
  void _Close() override;
  void OnHideCompleted() override;
  void EventTrigger(int node_id, Character* ch) override;

  /// The way back to the cottage from any floor, after the player confirms it.
  void OnEscape();
  engine::Routine Ontransfer();

  void CheckGcAchievement();
  void SetWall(int floor);
  void SetElevator(int floor);
  /// The floor's four chasers, on free nodes of the layout; none where the floor has none.
  void SetEnemy(Floor layout);

  // ---- Vases and the drop list ----------------------------------------------------------------------------------
  void SetVases(int floor, bool resume);
  /// Takes every vase off the floor in the save.
  void ClearVases();
  void SetVaseContents(const DropList* vase_items, int floor);
  /// The list the vases draw from: the floor's table, then a handful of coins for a castaway at one heart or none
  /// on the deep floors (`coins` above 0), else an empty entry for the rest of 100 when there is any.
  static DropList VaseDrawList(const DropList& vase_items, int coins = 0);
  /// The coins of that handful: a share of the heart store's reward, the larger the fewer hearts are left; 0 when
  /// the castaway is not that low or the floor is not that deep.
  static int GetRewardCoin(int floor);
  void SetProbabilityList();
  void SetProbabilityListItemHide();
  void OnVaseTouch();
  void SetHelpCursor(HelpType help);

  void Configure(const engine::Fields& fields) override;

  Labo();
  ~Labo() override;

  Floor floor = Floor::_1F;
  bool floor_chg = false;
  bool use_elevator = false;
  engine::Handle<engine::Animator> floor_label;
  std::unique_ptr<SpiderWeb> spiderweb;
  std::vector<engine::Handle<PropsObstacle>> vases;
  std::vector<engine::Handle<PropsObstacle>> walls;
  std::vector<engine::Handle<PropsSpot>> elevators;
  engine::Handle<EnemyManager> enemy_m;
  engine::Handle<engine::Object> probaility;
  engine::Handle<engine::Object> probaility_title_obj;
  std::array<Item, Item::item_max> items;
  HelpCursor help_cursor;
  engine::Vec2 help_cursor_offset;
  /// The hero's slide toward the elevator while the escape runs.
  engine::RoutineHandle escape_slide;

 private:
  /// The frame's escape button opens the escape's confirmation.
  void InitEscape();
  /// Finds the list's title and rows and makes the title a switch for the rows.
  void InitProbabilityList();
  void SetStoryObjects(int saved_floor);
  void SetFloorLabel();
  void SetSound();
};

}  // namespace game
