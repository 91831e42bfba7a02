/*
 * Loads an area's enemy level and lays out its empty slots.
 */
#include "savedata/enemy_managed.h"

namespace game {

namespace {

// The area's level key and its default; none for the base camps.
std::optional<std::pair<Prefix, int>> LevelKey(Data::Area area) {
  switch (area) {
    case Data::Area::Island: return std::pair{Prefix::ENEMY_LEVEL, 0};
    case Data::Area::UnderGround: return std::pair{Prefix::ENEMY_LEVEL_UNDERGROUND, 3};
    case Data::Area::Dangeon_0: return std::pair{Prefix::ENEMY_LEVEL_DANGEON0, 0};
    default: return std::nullopt;
  }
}

int MainSlots(Data::Area area) {
  switch (area) {
    case Data::Area::Dangeon_0: return 10;
    case Data::Area::UnderGround: return 6;  // slot 5 is the gatekeeper's
    default: return Data::EnemyData::Max;
  }
}

}  // namespace

void Data::EnemyManaged::Init(Area area) {
  level = 0;
  // Areas without a key start at level 0 on each load.
  if (const auto key = LevelKey(area))
    level = Clamp(PrefixName(key->first), GetInt(key->first, key->second), 0, kLevelMax);
  const int main = MainSlots(area);
  enemies.assign(static_cast<std::size_t>(main), EnemyData());
  popup_enemies.assign(EnemyData::Max, EnemyData());
  // One running number covers main slots, popup slots and boss. The island gets 0 to 4, 5 to 9 and
  // 10; Dangeon_0 gets 0 to 9, 10 to 14 and 15. Resizing a list shifts the numbers after it.
  int index = 0;
  for (EnemyData& slot : enemies) slot.Init(CharacterCategory::Enemy, index++, CharacterData::kNoNode);
  for (EnemyData& slot : popup_enemies) slot.Init(CharacterCategory::Enemy, index++, CharacterData::kNoNode);
  boss.Init(CharacterCategory::Enemy, index, CharacterData::kNoNode);
}

// The value is taken as given; the limit of kLevelMax is applied at the next load.
void Data::EnemyManaged::SetLevel(Area area, int value) {
  level = value;
  if (const auto key = LevelKey(area)) SetInt(key->first, level);
}

// The returned list is the live one, and Init refills it, so references to its slots do not
// outlast an Init.
std::vector<Data::EnemyData>& Data::EnemyManaged::GetEnemies(Area, Region region) {
  return region == Region::Field || region == Region::Dangeon ? enemies : popup_enemies;
}

}  // namespace game
