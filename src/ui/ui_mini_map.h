#pragma once

#include <array>
#include <map>
#include <string_view>

#include "core/updater.h"
#include "dungeon/dangeon.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "ui/ui_mini_map_icon.h"

namespace engine {
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Data;
class TouchEvent;

/// The dungeon's mini map on the HUD, the UI root's child "map": the 25 rooms laid out as the dungeon's five by
/// five grid. A room's tile shows once the castaway has walked into it; the symbol marks the room he stands in;
/// the coliseum's trophies show the rank battles won. In the coliseum, while its stones are still to be broken
/// in order, the tiles go black and the symbol becomes the pickaxe that the puzzle moves from tile to tile.
///
/// Only the dungeon's UI root sets one up; everywhere else the static surface does nothing. Nothing of it is
/// saved: the tiles follow the rooms' arrival flags and the trophies the battle rank. With the data holder's debug
/// switch on, a tap on a tile warps to that room and the "attck" button fells the enemies about.
class UIMiniMap : public Updater {
 public:
  using Icon = UIMiniMapIcon;

  static constexpr int kSections = Dangeon::NORMAL_STAGE_SECTION_MAX;
  static constexpr int kRanks = 3;
  /// Where the symbol sits from its tile: the castaway two units up, the pickaxe on it.
  static constexpr float MAIN_OFFSET_X = 0;
  static constexpr float MAIN_OFFSET_Y = 2;
  static constexpr float PICKAXE_OFFSET_X = 0;
  static constexpr float PICKAXE_OFFSET_Y = 0;
  static constexpr engine::Color kWhite{1, 1, 1, 1};
  /// The tiles under the coliseum's pickaxe: dark as the puzzle's board, yet light enough over their dark slots
  /// that each room and its ways through still read and the pickaxe stands out on them.
  static constexpr engine::Color kShade{0.42f, 0.4f, 0.55f, 1};
  /// The glow about a trophy just won: where it stands from the trophy, and how long it lasts.
  static constexpr engine::Vec2 kHaloPos{5.6f, 2.8f};
  static constexpr float kHaloLife = 2;
  static constexpr std::string_view kObjectName = "map";

  static void Register(engine::Registry& registry);

  /// Binds the mini map on `t`: tiles by the rooms reached, trophies by the battle rank, the debug taps when the
  /// debug switch is on. The symbol waits for the dungeon's first refresh.
  static void Init(engine::Object* t);
  /// Null outside the dungeon.
  static UIMiniMap* Instance() { return instance.get(); }

  /// Shows or hides the whole map; nothing where the scene has none.
  static void SetActive(bool onoff);
  /// Tiles, symbol and colours for the room the castaway is in now.
  static void UpdateDisplay(int section);
  static void SetMainIcon(Icon icon);
  /// Every tile white, or black for the pickaxe.
  static void SetSectionColor(Icon icon);
  /// The symbol onto a tile: on it while it points out a stone (`gimmic`, or the unsolved coliseum), else two
  /// units above it.
  static void SetMainSymbol(int current_section, bool gimmic);
  /// The symbol back onto a tile where the castaway's hat sits, two units above it.
  static void ReSetMainSymbol(int current_section);
  /// Tile `section_id` shows exactly when its room has been reached.
  static void SetSectionArrival(int section_id);
  static void RankActive(int index, bool onoff);
  /// Shows trophy `index` (0 to 2) with a glow about it for two seconds.
  static void SetRankImage(int index);
  /// Sends the achievements of every battle rank reached.
  static void CheckRankAchievement();

  /// Debug: warps to room `id`.
  void Warp(int id);
  /// Debug: fells the enemies of the castaway's region.
  void MonsterDestroy();

  void Configure(const engine::Fields& fields) override;

  static inline engine::Handle<UIMiniMap> instance;
  /// The room of the last debug tap, which the warp and the castaway's end of it read.
  static inline int debug_warp_section = 0;
  /// Where each room's debug warp puts the castaway.
  static const std::map<int, Dangeon::NextSection> DebugWarp;

  Data* data = nullptr;
  engine::Handle<engine::SpriteRenderer> main;
  std::array<engine::Handle<engine::SpriteRenderer>, kSections> sections;
  std::array<engine::Handle<TouchEvent>, kSections> debug_touches;
  std::array<engine::Handle<engine::SpriteRenderer>, kRanks> rank;

 private:
  void _init();
  void SetSymbol(int section, engine::Vec2 offset);
  static bool Gimmick6Open();
};

}  // namespace game
