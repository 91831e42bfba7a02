#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/my_mono.h"
#include "engine/handle.h"
#include "savedata/region.h"

namespace game {

class Manager;
class Sorted;

/// Keeps the drawables in lists by region and ground (by section in the dungeon) and, at most ten times a second,
/// hands out sorting orders by height, so that what stands higher on the screen is drawn behind.
class SortedManager : public MyMono {
 public:
  using Region = ::game::Region;
  using List = std::vector<engine::Handle<Sorted>>;

  static constexpr float SortingLimit = 0.1f;
  static constexpr int base_oil = 100;
  static constexpr int sort_max = 10;
  static constexpr int dungeon_sort_max = 25;
  static constexpr int dangeon_character_offset = 200;

  /// The sorter on the manager's own object.
  static SortedManager* Init(Manager* m);
  static void Add(Region region, int ground, Sorted* obj);
  static void Remove(Region region, int ground, Sorted* obj);
  /// The section's drawables join the active list while the camera moves there.
  static void CreateDangeonSortList(int next_section);
  static void ResetDangeonSortList(int next_section);
  static void AddActiveList(Sorted* obj);
  static void RemoveActiveList(Sorted* obj);
  static float SetDangeonCharacterOffset(const Sorted& sort, float posy);
  static void CountSortedObj();

  /// The pass of one frame: at most every `SortingLimit` seconds of real time unless forced.
  void Sort(bool force);
  /// Sorts one list and numbers it on from `order`.
  void Sort(List& list);

  static engine::Handle<SortedManager> instance;

  float elapsed_time = 0;
  int order = 0;

 private:
  static constexpr int kRegions = 3;
  using Table = std::array<std::array<std::optional<List>, dungeon_sort_max>, kRegions>;
  /// The list of (region, ground), created when missing; null for a place the tables have no room for.
  static List* Find(Region region, int ground, bool create);
  void SortGrounds(Region region);

  Table sort_list;          // grounds 0 to sort_max - 1 of each region
  Table dungeon_sort_list;  // only the row of the dungeon region, by section
  List dungeon_active_list;
};

}  // namespace game
