/*
 * Keeps one record in memory for each item type and mirrors changes to the stored integers, keyed
 * by prefix and type number. Init has to run first: it loads the records and the capacity bonus,
 * then brings the numbers into range. After that, queries are answered from memory, while setters
 * change the record and then write it out. A count of Ignore marks a type never obtained;
 * GetItemCount, and what is built on it, turns that into 0.
 */
#include "savedata/item_data.h"

#include <limits>

#include "savedata/saturate.h"

namespace game {

using Type = Data::Item::Type;

namespace {

// None and Max are markers, not items; the queries that use this answer 0 or false for them before
// any record is looked up.
bool IsReal(Type item) { return item != Type::None && item != Type::Max; }

}  // namespace

Data::ItemData::ItemData() {
  items.reserve(Item::kTypes);
  for (Type type : engine::EnumValues<Type>()) items.emplace_back(type);
}

// Two passes are needed because the limit of a count depends on the capacity bonus, which is read
// between them. A type without a stored count gets Ignore, so IsFirst holds until a count of 0 or
// more is written.
void Data::ItemData::Init() {
  for (Type type : engine::EnumValues<Type>()) {
    const int t = engine::ToInt(type);
    Item& entry = At(type);
    entry = Item(type);
    entry.count = GetInt(Prefix::ITEM_COUNT, Ignore, {t});
    entry.level = GetInt(Prefix::ITEM_LEVEL, Item::InitialLevel()[engine::Index(type)], {t});
    entry.total = GetInt(Prefix::ITEM_TOTAL, 0, {t});
    entry.level_release = GetInt(Prefix::ITEM_LEVEL_RELEASE, 0, {t});
  }
  item_count_bonus = Clamp("ITEM_MAX_BONUS", GetInt(Prefix::ITEM_MAX_BONUS, 0), 0, Item::BonusMax);
  for (Item& entry : items) BringIntoRange(entry);
}

void Data::ItemData::BringIntoRange(Item& entry) const {
  const std::string name(engine::NameOf(entry.type));
  entry.count = Clamp("count of " + name, entry.count, Ignore, GetMax(item_count_bonus));
  entry.total = Clamp("total of " + name, entry.total, 0, std::numeric_limits<int>::max());
  // Bounded before the level, since the stage picks the column of the cap table.
  entry.level_release = Clamp("level-cap stage of " + name, entry.level_release, 0, Item::kStages - 1);
  if (Item::HasLevel().contains(entry.type)) {
    const int cap = Item::ItemLevelMax()[engine::Index(entry.type)][entry.level_release];
    entry.level = Clamp("level of " + name, entry.level, 1, cap);
  }
}

bool Data::ItemData::IsFirst(Type item) const { return At(item).count == Ignore; }

int Data::ItemData::GetItemCount(Type item) const {
  if (!IsReal(item)) return 0;
  return std::max(At(item).count, 0);
}

bool Data::ItemData::HasItem(Type item, int count) const { return GetItemCount(item) >= count; }

// Only what fits goes into the lifetime total: with no bonus and 95 held, adding 10 leaves 99 and
// adds 4 to the total. Ignore is first taken as 0, so a first gain of 3 gives 3, not 2.
void Data::ItemData::AddItem(Type item, int count) {
  const int t = engine::ToInt(item);
  Item& entry = At(item);
  // The count held is the one in memory: while saving is held back the stored one lags behind, and adding to it
  // would take back what was gained since.
  const int held = std::max(entry.count, 0);
  entry.count = std::clamp(SaturatingAdd(held, count), 0, GetMax(item_count_bonus));
  SetInt(Prefix::ITEM_COUNT, entry.count, {t});
  AddTotalItem(item, entry.count - held);
}

int Data::ItemData::GetMax(int bonus) { return std::clamp(bonus, 0, Item::BonusMax) * Item::BonusPlus + Item::Max; }

void Data::ItemData::AddTotalItem(Type item, int count) {
  Item& entry = At(item);
  entry.total = SaturatingAdd(entry.total, count);
  SetInt(Prefix::ITEM_TOTAL, entry.total, {engine::ToInt(item)});
}

void Data::ItemData::DelItem(Type item, int count) {
  Item& entry = At(item);
  // Widening before the negation keeps the lowest int from overflowing. The floor of 0 also
  // replaces Ignore, after which IsFirst is false.
  entry.count = std::max(SaturatingAdd(entry.count, -static_cast<int64_t>(count)), 0);
  SetInt(Prefix::ITEM_COUNT, entry.count, {engine::ToInt(item)});
}

bool Data::ItemData::CanAddItem(Type item) const {
  if (!IsReal(item)) return false;
  if (GetItemCount(item) < 1) return true;
  return !Item::Unique().contains(item);
}

void Data::ItemData::AddLevel(Type item) {
  Item& entry = At(item);
  // The cap is that of the item's current stage; once there, the level stays put.
  entry.level = std::min(SaturatingAdd(entry.level, 1), Item::ItemLevelMax()[engine::Index(item)][entry.level_release]);
  SetInt(Prefix::ITEM_LEVEL, entry.level, {engine::ToInt(item)});
}

void Data::ItemData::SetLevel(Type item, int level) {
  At(item).level = level;
  SetInt(Prefix::ITEM_LEVEL, level, {engine::ToInt(item)});
}

// The record keeps its level while none is held, so the level shows again when the item returns.
int Data::ItemData::GetLevel(Type item) const { return GetItemCount(item) < 1 ? 0 : At(item).level; }

int Data::ItemData::GetTotal(Type item) const { return At(item).total; }

void Data::ItemData::SetLevelRelease(Type item, int stage) {
  Item& entry = At(item);
  entry.level_release = std::clamp(stage, 0, static_cast<int>(Item::kStages) - 1);
  SetInt(Prefix::ITEM_LEVEL_RELEASE, entry.level_release, {engine::ToInt(item)});
}

int Data::ItemData::GetLevelReleaseValue(Type item) const { return At(item).level_release; }

// Each bound is the last level of its colour: 40 is still Normal, 41 is Red, and 99 upward is
// Shine.
CharacterAttribute Data::ItemData::GetSwordAttribute(int level) {
  if (level <= 40) return CharacterAttribute::Normal;
  if (level <= 55) return CharacterAttribute::Red;
  if (level <= 70) return CharacterAttribute::Blue;
  if (level <= 85) return CharacterAttribute::Green;
  if (level <= 98) return CharacterAttribute::Black;
  return CharacterAttribute::Shine;
}

void Data::ItemData::SetItemBonus() {
  item_count_bonus = SaturatingAdd(item_count_bonus, 1);
  SetInt(Prefix::ITEM_MAX_BONUS, item_count_bonus);
}

// Steps are earned in turn: the first needs submarine level 10, the second 20, the tenth 100, and
// then no more are offered.
bool Data::ItemData::IsGetBonus(int submarine_lv) const {
  static constexpr int kLevelsPerStep = 10;
  return item_count_bonus <= Item::BonusMax - 1 &&
         static_cast<int64_t>(submarine_lv) >= static_cast<int64_t>(item_count_bonus) * kLevelsPerStep + kLevelsPerStep;
}

bool Data::ItemData::ExceptionLvUpItem(Type item) const {
  if (!IsReal(item)) return false;
  return Item::NotUseLvUpItem().contains(item);
}

bool Data::ItemData::IsShowLevelUpItem() const {
  for (Type tool : {Type::Axe, Type::Pickaxe, Type::Sword}) {
    if (GetItemCount(tool) >= 1 && At(tool).level > 1) return true;
  }
  return false;
}

}  // namespace game
