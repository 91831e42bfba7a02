#pragma once

#include <array>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "core/my_mono.h"
#include "dungeon/dangeon_culture_medium.h"
#include "dungeon/dangeon_dir.h"
#include "dungeon/dangeon_gimmick.h"
#include "dungeon/dangeon_mine_car.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "savedata/area.h"
#include "savedata/item.h"
#include "savedata/item_type.h"
#include "savedata/polish_data.h"
#include "world/props_category.h"
#include "world/props_state.h"
#include "world/props_type.h"

namespace engine {
class Object;
class Registry;
}  // namespace engine

namespace game {

class BgObject;
class Character;
class Data;
class EnemyManager;
class IncreasingCoins;
class Props;
class TouchEvent;

/// The dungeon of 25 sections on a five by five grid, on the object `dangeon` of its scene. Exactly one section is
/// shown: the saved current one. The controller puts the camera and the shared light on it, lets its backdrop take
/// part in the sort by height, keeps the other sections' background touch areas on, walks and warps the hero from
/// section to section, dispatches the hero's node triggers by section and, once the scene has loaded, brings every
/// section back to what the saved progress says. It does nothing per frame.
class Dangeon : public MyMono {
 public:
  using Area = ::game::Area;
  using Gimmick = DangeonGimmick;
  using CultureMedium = DangeonCultureMedium;
  using MineCar = DangeonMineCar;
  using Action = std::function<void()>;
  /// Node id to the story triggers it fires, in order, as plain ints (the map's own trigger table form).
  using TriggerTable = std::unordered_map<int, std::vector<int>>;

  /// One target of a walk or a warp: the section it leads into and where the hero enters it.
  struct NextSection {
    using Dir = DangeonDir;

    NextSection() = default;
    NextSection(int next_section, int next_id, std::vector<int> next_nodes, Dir next_dir);

    /// The point moved one section's width in `dir`; unchanged for any other value.
    static engine::Vec2 GetMovePos(Dir dir, float _x, float _y);

    Dir dir = Dir::None;
    int section = 0;
    /// For a walk, the walk that leads back; for a warp, a walk out of the target. Kept with the entry only.
    int id = 0;
    std::vector<int> nodes;
  };

  // ---- Geometry -------------------------------------------------------------------------------------------------
  static constexpr int NORMAL_STAGE_SECTION_MAX = 25;
  static constexpr int kColumns = 5;
  static constexpr int kStartSection = 2;
  static constexpr float DEFAULT_CAMERA_X = 95.0f;
  static constexpr float DEFAULT_CAMERA_Y = 170.0f;
  /// The side of a section's square, and so the length of the camera's slide.
  static constexpr float MOVE_POS = 200.0f;
  /// The lower-left corner of section 0's square.
  static constexpr engine::Vec2 kOrigin{-404.0f, 43.0f};

  using SectionVectors = std::array<engine::Vec2, NORMAL_STAGE_SECTION_MAX>;
  /// The offset of each section's view from the entrance's view.
  static constexpr SectionVectors CameraPosCorrection = [] {
    SectionVectors v{};
    for (int s = 0; s < NORMAL_STAGE_SECTION_MAX; ++s) {
      const int row = s / kColumns;
      v[static_cast<std::size_t>(s)] = {MOVE_POS * static_cast<float>(s % kColumns - kStartSection),
                                        MOVE_POS * static_cast<float>(row)};
    }
    return v;
  }();
  /// The lower-left corner of each section's square on the walk grid.
  static constexpr SectionVectors SectionPosCorrection = [] {
    SectionVectors v{};
    for (int s = 0; s < NORMAL_STAGE_SECTION_MAX; ++s) {
      const int row = s / kColumns;
      v[static_cast<std::size_t>(s)] = {kOrigin.x + MOVE_POS * static_cast<float>(s % kColumns),
                                        kOrigin.y + MOVE_POS * static_cast<float>(row)};
    }
    return v;
  }();

  // ---- Constants ------------------------------------------------------------------------------------------------
  static constexpr int LAB_DOOR_MAX = 11;
  static constexpr int LAB_CULTURE_MEDEIUM_MAX = 10;
  static constexpr int BATTLE_SECTION = 6;
  /// Added to a transfer hole's id to give its warp.
  static constexpr int HOLE_ACTION_PREFIX = 30;
  /// Where the dungeon's boss stands once he has changed shape.
  static constexpr int D_DrNodeId = 1393;
  /// The warp of the mini map's own section picker.
  static constexpr int kDebugWarp = -1;
  /// The sections the hero enters unseen when he walks into them up or down: their doorways hide him.
  static constexpr std::array<int, 9> MainHideSection{2, 4, 7, 8, 9, 10, 13, 18, 23};
  /// The centre of each bomb's blast, by the bomb's id.
  static constexpr std::array<int, 1> Bomb_nodeID{4283};
  /// The camera's slide: steps of a hundredth, done when past the whole way (about 0.4 s).
  static constexpr float kSlideResolution = 40;
  static constexpr float kSlideEnd = 1.0f;
  /// Where the hero is put back in section 4 while its river puzzle is unsolved.
  static constexpr int kSection4ReturnNode = 1984;

  // ---- Tables ---------------------------------------------------------------------------------------------------
  static const std::array<std::vector<int>, 6> WinNumbers;
  static const std::array<int, 3> MonsterRoomId;
  static const std::array<std::array<int, NORMAL_STAGE_SECTION_MAX>, 3> SectionEnemyId;
  static const std::array<std::vector<int>, NORMAL_STAGE_SECTION_MAX> SectionEnemyNodes;
  /// Every walk between sections, by the id of the move spot it starts from.
  static const std::map<int, NextSection> SectionMoveMap0;
  /// Every warp, by the id its caller gives.
  static const std::map<int, NextSection> SectionWarp;
  static const std::array<std::vector<Data::DropItem>, 2> Lab_Box_Treasure;
  static const std::array<std::vector<Data::DropItem>, 5> Scrap_Treasure;
  static const std::array<std::vector<Data::DropItem>, 2> Dangeon_Treasure;
  /// The node triggers of each section; key -1 fires on every step of the hero there.
  static const std::array<TriggerTable, NORMAL_STAGE_SECTION_MAX> EventTriggers0;
  /// The move spot each walk's trigger node leads through.
  static const std::map<int, int> TriggersToSpotID;

  static void Register(engine::Registry& registry);

  // ---- Set-up ---------------------------------------------------------------------------------------------------
  /// Becomes the instance, takes the saved state, starts the coin fountain and finds the sections and the
  /// background touch areas.
  void Init();
  /// Once the characters exist: shows the saved section and brings the whole dungeon back from the saved state.
  void Post(Character* _main, EnemyManager* e_m);
  static Dangeon* GetInstance() { return instance.get(); }
  /// A section change is under way, or the scene has not finished setting up.
  static bool IsMobing();
  /// The hero's node triggers in the dungeon: the node's own triggers of the current section, then the section's
  /// every-step triggers. Answers the triggers passed on, in order.
  static std::vector<int> EventTriggerDangeon(Area area, int node_id, Character* ch);
  static engine::Vec2 GetCameraPosCorrection(int id);
  /// The correction of the shown section; none outside the dungeon. Screen pieces placed where a world object
  /// stands subtract it, since the screen's camera stays where the entrance is seen.
  static engine::Vec2 CurrentCameraPosCorrection();
  /// Whether the point lies strictly inside the section's square.
  static bool IsInRange(int section_id, engine::Vec2 main_pos);

  // ---- Section steps --------------------------------------------------------------------------------------------
  void SectionAllActive(bool onoff);
  void SetCameraWarpPos(int next_section);
  void SetCommonLights(int section);
  void SetBgObject(int section);
  void RemoveBgObject();
  /// Every background touch area on but the one of section `id`.
  void SetBgTouchInvalid(int id);
  void SetActiveGatekeeper(int section);
  /// The renewable objects and the two dungeon characters of the section play their state's clip.
  void SetPropsReuseAnimation(int section_id);
  /// The hero leaves his ground's sort list for that of the section.
  void ChangeSortSection(int section);
  /// The section's object, or null when the scene lacks it.
  engine::Object* SectionObject(int section) const;

  // ---- Walks and warps between sections --------------------------------------------------------------------------
  /// Starts a walk into the next section; the action runs once the camera has slid there.
  void Move(int id, Action action);
  /// Switches at once to the warp's section and runs the action before it returns.
  void Warp(int current_props_id, const Action& action);
  const NextSection* GetNextMoveSection(int id) const;
  static const NextSection* GetNextWarpSection(int id);
  /// Hides the hero for a walk up or down into a section that hides him; shows him for `active`.
  void SetMainActive(const NextSection& ns, bool active);
  /// The entry node of a walk into the section, or -1 when none leads there.
  static int EntryNodeOf(int section);

  // ---- Restore after loading ------------------------------------------------------------------------------------
  /// A hero whose saved node lies clearly outside the saved section is put on a node inside it.
  void CheckMainInSection(int section);

  // ---- Room set-up and puzzles ----
  /// Where the set-ups and the success scenes put things, in the local units of each object's parent.
  static constexpr float river_big_rock_after_pos_y = 161.0f;
  /// The big rock's height before room 4's scene; the scene content places it, nothing reads this.
  static constexpr float river_big_rock_before_pos_y = 191.0f;
  static constexpr float MINECAR_SIDE_POS_X = 129.0f;
  static constexpr float MINECAR_SIDE_POS_Y = 54.0f;
  static constexpr float MINECAR_FRONT_POS_X = 19.0f;
  static constexpr float MINECAR_FRONT_POS_Y = 168.0f;
  static constexpr float bridge_before_pos_x = -62.0f;
  static constexpr float bridge_after_pos_x = -32.0f;
  static constexpr float stone_bridge_before_pos_y = 112.0f;
  static constexpr float stone_bridge_after_pos_y = 80.0f;
  static constexpr float kStoneBridgeX = -28.0f;
  static constexpr engine::Vec2 kWall27Pos{30.0f, 168.0f};
  static constexpr engine::Vec2 kWall28Pos{72.0f, 168.0f};
  /// The room of the lever puzzle, whose lever starts the room's scene itself.
  static constexpr int kLeverSection = 11;

  /// Sets up the world objects of the room the hero has just entered.
  void SetMoveSection(int section);
  /// The rewards of a completed dungeon come back in the room entered.
  void SetPropsCompleteDangeon(int section_id);
  /// Sets up the world objects of one room from the saved progress once the scene has loaded.
  void PostSectionInit(int section);
  /// Moves the object to `after_state` when it stands in the opposite state, shows it and sorts it again.
  static void ResetProps(PropsType type, PropsCategory category, int id, PropsState after_state);
  /// A puzzle stone was broken or a dish changed colour: records it and starts the scene when the room's puzzle
  /// is now solved.
  static bool CheckGimmic(int props_id);
  static void AddTemporaryList(int id);
  /// The hero is in one of the rooms whose puzzle is told by what he touches.
  static bool IsDangeonGimmicSection();
  static bool IsGimmicWin(int section_id);
  /// Freezes the input and plays the room's success scene.
  static void SetGimmickSuccess(int section_id);
  static bool IsGimmicAchievement(int section_id);
  static Gimmick ChangeGimmickFromSection(int section_id);
  /// What the get-item popup of `item` from the object `props_id` does when it has gone; null for nothing.
  static Action GetGimmicAction(ItemType item, int props_id);
  static int GetNumberForMap(Gimmick gimmick, int id);
  static bool IsWinNumberInOrder(Gimmick id, bool sort);
  static bool IsWinNumberIndividual(Gimmick id);
  static bool IsWinColor(Gimmick id);
  /// On loading: marks the puzzles that the rooms reached prove solved and sends their achievements again.
  void RecoveryDangeon();

  // The success scenes, one per room with a puzzle.
  engine::Routine PlayDestroyStone();
  engine::Routine PlayAppearanceTransfer();
  engine::Routine PlayMoveBridge();
  engine::Routine PlayMoveWall();
  engine::Routine PlayMoveStoneBridge();
  engine::Routine PlayWallBreak();
  engine::Routine PlayOpenLaboDoor();
  static bool HasSuccessScene(int section);
  void StartSuccessScene(int section);
  /// The last step of every scene: records `solved` unless it is None, and gives the input back.
  void GiveBackSuccess(Gimmick solved);
  /// Stops a scene's slide and puts its object on the goal.
  void EndSlide(engine::Object* obj, engine::Vec2 goal);
  engine::RoutineHandle success_move;

  // ---- Enemies, treasures, laboratory doors ----
  /// Puts the section's own enemies on the field: eight in a monster room and four elsewhere, of the kind the
  /// section sends at the dungeon's enemy level, each on a free node drawn from the section's list.
  void SetEnemys(int next_section);
  void SetEnemy(int section, int value);
  /// The rank battle: `enemy_count` opponents of the battle rank's kind on the section's nodes.
  void ForceSetEnemy(int section, int enemy_count);
  /// The opponent of the player's battle rank.
  static int GetBattleEnemyID();
  static bool IsMonsterRoom(int section);
  /// The drop list of a kind of treasure at its level now; a laboratory box draws its level anew each time.
  static const std::vector<Data::DropItem>& GetTreasure(PropsType type);
  static int GetTreasureLv(PropsType type);
  /// Hides the rusty ring in a chest in reach once the last one is polished and its wait is over.
  void SetRingTreasure();
  /// Whether the wait after the last polish is over.
  bool IsPassedTime() const;
  /// Draws the values of the next rusty ring when none is waiting.
  void SetDirtyRing();
  /// Keeps the drawn ring, but never lets more than two in a row be weaker than the equipped one.
  void ComparisonRing(Data::PolishData::Ring dirty_ring);
  /// Raises the ring above the equipped one in its first value that has room.
  void ForceSetDirtyRing(Data::PolishData::Ring dirty_ring, Data::PolishData::Ring eq_ring);
  /// Hides this visit's gold in a chest other than the ring's, when enough chests are in reach.
  void SetGoldTreasure();
  /// The chests that are ready again show what they hide.
  void SetTresureSprite();
  /// Shows a sliding laboratory door closed; the doors that open sideways keep their look.
  void CloseLabDoor(int id);
  void ReSetCultureColor(int id);
  static void ChangeCultureColor(int props_id, CultureMedium medium);
  static CultureMedium GetMediumColor(int props_id);
  void SetLabDoorState(int index, int onoff);
  bool IsLabDoorOpen(int index) const;

  // ---- Mini map ----

  void Configure(const engine::Fields& fields) override;

  Dangeon();
  ~Dangeon() override;

  static engine::Handle<Dangeon> instance;
  static std::vector<int> enemy_node_list;

  engine::Handle<IncreasingCoins> increasing_coins;
  Data* data = nullptr;
  std::vector<engine::Handle<engine::Object>> sectionlist;
  engine::Handle<Character> main;
  engine::Handle<EnemyManager> enemy_m;
  std::vector<int> temporary_hit_gimmick;
  std::array<engine::Handle<TouchEvent>, NORMAL_STAGE_SECTION_MAX> bg_touches;
  int touch_map_bg = -1;
  std::vector<engine::Handle<BgObject>> bgobject_list;
  engine::Handle<engine::Object> river_bg;
  engine::Handle<engine::Object> stone_bridge_bg;
  bool gimmick_success = false;
  std::array<int, LAB_DOOR_MAX> lab_door_open{};
  std::array<int, LAB_CULTURE_MEDEIUM_MAX> lab_culture_medeium_color{};
  engine::Handle<engine::Object> common_light;
  std::vector<engine::Handle<Props>> treasure_list;
  bool is_moving = true;
  bool is_battle_mode = false;

 private:
  /// The camera's slide of a walk, which ends it.
  engine::Routine SlideCamera(engine::Vec2 from, engine::Vec2 to);
  void EndMove();

  /// What a walk keeps for its end.
  struct Pending {
    int left = -1;
    int next = -1;
    int node = -1;
    const NextSection* entry = nullptr;
    Action action;
  };
  Pending pending;
};

}  // namespace game
