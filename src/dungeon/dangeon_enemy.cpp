// The dungeon's enemies: the kind each section sends at each of the dungeon's enemy levels, how many, the nodes
// they start on, and the opponents of the rank battle in the coliseum.

#include <algorithm>
#include <string>

#include "actors/enemy_manager.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "savedata/data.h"
#include "savedata/enemy_managed.h"
#include "savedata/property.h"

namespace game {

namespace {

constexpr int kRoomEnemies = 4;
constexpr int kMonsterRoomEnemies = 8;
// The rank battle's opponents by the battle rank (capped at 2).
constexpr std::array<int, 3> kBattleEnemyId{23, 24, 25};

int EnemyLevel() {
  const Data* data = DataHolder::Get();
  if (!data) return 0;
  const auto& managed = data->enemy_managed[engine::Index(Area::Dangeon_0)];
  return managed ? managed->level : 0;
}

// The section's nodes go into the hand-over list, from which the pool draws a free one for each enemy.
void PlaceEnemies(EnemyManager* pool, int section, int count, int enemy_id) {
  const std::vector<int>& nodes = Dangeon::SectionEnemyNodes[static_cast<std::size_t>(section)];
  Dangeon::enemy_node_list.assign(nodes.begin(), nodes.end());
  if (pool) pool->LockedAndLoaded(count, enemy_id, Dangeon::enemy_node_list);
  // The enemies' records are kept with the rest of the section's state.
  if (Data* data = DataHolder::Get()) data->Save();
}

}  // namespace

const std::array<int, 3> Dangeon::MonsterRoomId{7, 18, 23};

// Rows: the dungeon's enemy level; columns: the section. -1: no enemies there.
const std::array<std::array<int, Dangeon::NORMAL_STAGE_SECTION_MAX>, 3> Dangeon::SectionEnemyId{{
    {14, -1, -1, 14, 14, 15, -1, 16, 15, -1, 18, 17, -1, 15, 18, -1, 17, 17, 16, 14, 18, 19, 19, 16, -1},
    {20, -1, -1, 20, 20, 21, -1, -1, 20, -1, 22, 21, -1, 20, 22, -1, 21, 21, 21, 20, 22, 22, 22, 21, -1},
    {23, -1, -1, 23, 23, 21, -1, -1, 23, -1, 25, 24, -1, 23, 25, -1, 24, 24, 24, 23, 25, 25, 25, 24, -1},
}};

// Where each section's enemies may start; the draw picks among them at random. Every node lies in its section.
const std::array<std::vector<int>, Dangeon::NORMAL_STAGE_SECTION_MAX> Dangeon::SectionEnemyNodes{{
    {2022, 2029, 2032, 2037, 2040, 2525, 2861},
    {},
    {},
    {2300, 3308, 4811, 5481, 6160, 6003, 5501, 4829},
    {4004, 4007, 4010, 4015, 4018, 4510, 4513, 4520, 4523},
    {11100, 11103, 11113, 11116, 11436, 11439, 11446, 11449},
    {8440, 8444, 8448, 8455, 8459, 9955, 9959, 9963, 9967, 10627, 10631, 10635, 10639},
    {7800, 7803, 7806, 7809, 9818, 9821, 9825, 9999, 10002, 10825, 10828, 10842, 10845},
    {11543, 11039, 10535, 10031, 9527, 9023, 8519, 9026, 9698, 10370, 10874, 10707, 9867, 9195},
    {},
    {16637, 16640, 16643, 16141, 15637, 15133},
    {15662, 15665, 15668, 15671, 15674, 15677, 15680},
    {},
    {15067, 15070, 15571, 15240, 15740, 15910, 15237},
    {14922, 14925, 14586, 14589, 14082, 14085},
    {20011, 20014, 20017, 20348, 20351},
    {19360, 19696, 20704, 21208, 20380, 20383, 20386},
    {20740, 20745, 20750, 20755, 20760, 21245, 21250, 21253, 21258},
    {19933, 19936, 20609, 21449, 22118, 22121, 22124, 22127, 22455, 22458, 22461},
    {22995, 20807, 21495, 19817, 19639},
    {27227, 27230, 27574, 27577, 27580},
    {27254, 27257, 27260, 27759, 27762, 27765},
    {24443, 24436, 24439, 24442, 24445, 24771, 24774, 24777, 24780, 24783, 24786},
    {24806, 24809, 25827, 25830, 26331, 26334, 26835, 26838, 27507, 27510},
    {25854, 26358, 26862, 27366, 27870},
}};

bool Dangeon::IsMonsterRoom(int section) {
  return std::find(MonsterRoomId.begin(), MonsterRoomId.end(), section) != MonsterRoomId.end();
}

void Dangeon::SetEnemys(int next_section) {
  SetEnemy(next_section, IsMonsterRoom(next_section) ? kMonsterRoomEnemies : kRoomEnemies);
}

void Dangeon::SetEnemy(int section, int value) {
  enemy_node_list.clear();
  if (section < 0 || section >= NORMAL_STAGE_SECTION_MAX) return;
  const int level = EnemyLevel();
  if (level < 0 || level >= static_cast<int>(SectionEnemyId.size())) {
    Utils::Warning("No enemies for the dungeon's enemy level " + std::to_string(level));
    return;
  }
  const int id = SectionEnemyId[static_cast<std::size_t>(level)][static_cast<std::size_t>(section)];
  if (id == -1) return;
  PlaceEnemies(enemy_m.get(), section, value, id);
}

void Dangeon::ForceSetEnemy(int section, int enemy_count) {
  enemy_node_list.clear();
  if (section < 0 || section >= NORMAL_STAGE_SECTION_MAX) return;
  PlaceEnemies(enemy_m.get(), section, enemy_count, GetBattleEnemyID());
}

int Dangeon::GetBattleEnemyID() {
  const Data* data = DataHolder::Get();
  const int rank = data ? std::clamp(data->property->GetBattleRank(), 0, 2) : 0;
  return kBattleEnemyId[static_cast<std::size_t>(rank)];
}

}  // namespace game
