/*
 * Drives the save records through the fixture's store, clock and log, and checks their defaults,
 * setters, limits and the corrections made while loading. Load builds a Data from what the store
 * holds, the setters change memory and write to the store, and Restart builds the records again,
 * so a value checked after it has passed through the store. Where a test assigns a field directly,
 * it sets up memory alone and skips the write. Store, clock and log live on through a test, so
 * steps that count writes or warnings empty the store or the log first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "save_fixture.h"
#include "savedata/alchemy_data.h"
#include "savedata/character_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/dangeon_stage0.h"
#include "savedata/enemy_managed.h"
#include "savedata/event_data.h"
#include "savedata/help_data.h"
#include "savedata/item_data.h"
#include "savedata/labo_data.h"
#include "savedata/polish_data.h"
#include "savedata/property.h"
#include "savedata/props_data_base_camp0.h"
#include "savedata/props_data_first_island.h"
#include "savedata/props_data_underground.h"
#include "savedata/setting.h"

namespace game::test {
namespace {

using RecordsTest = SaveFixture;
using T = PropsType;
using C = PropsCategory;
using S = PropsState;

// Pins the state of a new game. The device language has to be set before Load, because loading an
// empty store is what detects it. Entries that are merely absent are no damage, so the log must
// stay empty at the end.
TEST_F(RecordsTest, AFirstStartLoadsTheDefaults) {
  language_ = "zh";
  culture_ = "zh-TW";
  Data& data = Load();
  EXPECT_EQ(data.setting->lang, Lang::Zh_tw);
  // The detected language is written back at once as a plain integer. The fallback -9 would show
  // up here if the entry were missing.
  EXPECT_EQ(store_->GetInt("LANG", -9), engine::ToInt(Lang::Zh_tw));
  EXPECT_EQ(data.setting->bgm, 1);
  EXPECT_EQ(data.setting->se, 1);
  const auto& p = *data.property;
  EXPECT_EQ(p.coin.Get(), 20);
  EXPECT_EQ(p.heart.min, 8);
  EXPECT_EQ(p.heart.max, 8);
  EXPECT_EQ(p.down_state, 1);
  EXPECT_EQ(p.opening, 1);
  EXPECT_EQ(p.area, Area::Island);
  EXPECT_EQ(p.region, Region::Field);
  EXPECT_TRUE(data.item->IsFirst(ItemType::Sword));
  EXPECT_EQ(data.item->items[engine::Index(ItemType::AlchemyBook)].level, 1);
  EXPECT_EQ(data.item->items[engine::Index(ItemType::Wood)].level, 0);
  EXPECT_FALSE(data.alchemy->IsAlchemyTime(0));
  EXPECT_EQ(data.polish->stock_open, 2);
  EXPECT_EQ(data.polish->eq_id, -1);
  // Slot 0 is the first free one among the two slots open at the start.
  EXPECT_EQ(data.polish->GetEmptyStockID(), 0);
  EXPECT_EQ(data.polish->dirty_ring.speed_p, 120);
  const auto& d = *data.dangeondata;
  EXPECT_EQ(d.section_number, 2);
  EXPECT_TRUE(d.IsSectionArrival(2));
  EXPECT_FALSE(d.IsSectionArrival(3));
  EXPECT_TRUE(d.IsSetRing());
  EXPECT_TRUE(d.IsRingTreasure(T::Dangeon_Treasure_0, 0));
  EXPECT_EQ(d.mob_timer, -1);
  EXPECT_EQ(data.enemy_managed[engine::Index(Area::Island)]->level, 0);
  EXPECT_EQ(data.enemy_managed[engine::Index(Area::UnderGround)]->level, 3);
  EXPECT_EQ(data.enemy_managed[engine::Index(Area::UnderGround)]->enemies.size(), 6u);
  EXPECT_EQ(data.enemy_managed[engine::Index(Area::Dangeon_0)]->boss.index, 15);
  EXPECT_EQ(data.labo->floor, 0);
  EXPECT_EQ(data.props_basecamp0->drink_ads_count, 3);
  // Loading stamps the advert time with the fixture's clock and stores it, so the date is already
  // in the store before a setter runs.
  EXPECT_EQ(ReadCiphered("DRINK_ADS_TIME"), "2026/03/14 09:30:00");
  EXPECT_TRUE(logged_.empty());
}

// The culture matters only for Chinese here: zh-TW and zh-HK give the traditional text, while
// plain zh and zh-CN give the simplified one. Indonesian arrives under the code "in". Hindi falls
// back to English although Lang::Hi exists and can be set by hand, as the restart test does.
TEST(LanguageTest, TheDeviceLanguagePicksTheTextLanguage) {
  using Setting = Data::Setting;
  for (auto [language, culture, lang] :
       std::vector<std::tuple<std::string, std::string, Lang>>{{"ja", "ja-JP", Lang::Ja},
                                                               {"zh", "zh", Lang::Zh_cn},
                                                               {"zh", "zh-CN", Lang::Zh_cn},
                                                               {"zh", "zh-HK", Lang::Zh_tw},
                                                               {"pt", "pt-BR", Lang::Pt},
                                                               {"in", "in-ID", Lang::Id},
                                                               {"hi", "hi-IN", Lang::En},
                                                               {"ar", "ar-EG", Lang::En},
                                                               {"vi", "vi-VN", Lang::En}})
    EXPECT_EQ(Setting::DetectLang(language, culture), lang) << culture;
}

// Every record, changed through its setters, reads back the same after a restart; slots of enemies do not.
TEST_F(RecordsTest, EveryRecordSurvivesARestart) {
  // The values set below mostly differ from the defaults, so that a setter that failed to store
  // would show up after the restart instead of being hidden by an equal default.
  Data& data = Load();
  data.setting->SetLang(Lang::Hi);
  data.setting->SetBgm(0);
  data.setting->PlayedVideo();
  data.setting->SetReview();
  data.setting->SetTreasure();
  auto& p = *data.property;
  p.SetCoin(4321);
  // The argument is added to the maximum: 8 + 6 = 14. This comes before the current hearts are set
  // to 9, which is above the starting maximum of 8 and would not fit under it when loaded.
  p.SetHeartMax(6);
  p.SetHeartMin(9);
  p.SetOpening(0);
  p.SetDownState(0);
  p.SetArea(Area::BaseCamp_0);
  p.SetRegion(Region::Popup);
  p.SetRecoverd(1);
  p.SetRewardTap(1);
  p.SetVaseTap(1);
  p.SetHuntFirstBoss(2);
  p.SetEnemyHuntFirst(26);
  p.SetGCAchievement(AchievementType::Test);
  p.SetTimeError();
  p.SetRewardCount(false);
  p.SetBattleRank(false);
  // 3700 seconds of play are split when they are totalled: one whole hour goes to total_hour_time
  // and the remaining 100 seconds stay in total_time.
  clock_.Advance(3700);
  p.SetTotalTime();
  data.item->AddItem(ItemType::Sword, 1);
  // Release stage 1 is needed for level 35 to survive. At stage 0 loading cuts the sword down to
  // level 30, as the range test below shows.
  data.item->SetLevelRelease(ItemType::Sword, 1);
  data.item->SetLevel(ItemType::Sword, 35);
  // The total counts what was gained and ignores what was spent: 40 in and 15 out leave 25 held
  // and a total of 40.
  data.item->AddItem(ItemType::Wood, 40);
  data.item->DelItem(ItemType::Wood, 15);
  data.item->SetItemBonus();
  data.alchemy->SetMachine(3, ItemType::Steel, 5);
  // Taking 2 of the 5 ordered units leaves rest_value at 3 and nothing uncollected, with the start
  // time equal to the current clock.
  data.alchemy->DischargeProduct(3, 2);
  data.polish->SetCount();
  // Opens a third slot. Index 2, used for the ring and for the equipment just below, lies beyond
  // the two slots open at the start.
  data.polish->AddringStock();
  data.polish->SetRing(Data::PolishData::Ring(900, 100, 40, 33), 2);
  data.polish->SetEquipmentID(2);
  data.polish->SetDirtyRing(Data::PolishData::Ring(1, 2, 3, 4));
  data.polish->SetCeiling(false);
  data.polish->SetTimer();
  auto& d = *data.dangeondata;
  d.SetCurrentSection(22);
  d.SetSectionArrival(24);
  d.SetGimmickAchievement(DangeonGimmick::Section9);
  d.SetMineCarLeverOn();
  d.SetSubmarineLv();
  d.ResetRingTreasure();
  d.SetGoldTreasure(-1);
  d.SetMobTimer();
  d.SetCoinTimer();
  d.SetWatchedHint(engine::ToInt(DangeonHint::Pillar));
  auto& island = *data.props_island;
  // SetState takes the record and also the type, category and index that make up its key. The two
  // must describe the same slot, or the state is stored under another slot's key.
  island.SetState(*island.mob[3], T::Mob, C::Ch, 3, S::Exist);
  island.WaitTimer(*island.timer_tree_0[16], T::Tree_0, C::Reuse, 16);
  auto& labo = *data.labo;
  labo.SetFloor(21);
  labo.SetVaseStatus(true);
  labo.SetState(*labo.under_elevator[1], T::UndergroundElevator, C::Spot, 1, S::Exist);
  data.props_basecamp0->DecDrinkCount();
  data.dangeon_0->SetTimer(*data.dangeon_0->timer_ivy[9], T::Dangeon_Ivy_1, C::Reuse, 9);
  data.ch_main->SetNode(1999);
  data.enemy_managed[engine::Index(Area::Dangeon_0)]->SetLevel(Area::Dangeon_0, 1);
  // Enemy slots live in memory only, so this id is expected to be back at -1 after the restart,
  // while the level set just above is kept.
  data.enemy_managed[engine::Index(Area::Island)]->enemies[0].SetId(4);
  data.events->Occur(EventsTrigger::GoDangeon);
  data.help->Complete(HelpType::Vase, 1);
  // The clock has not moved since the play time was totalled, so this one reading matches the
  // stamps of the alchemy machine, the polish timer, the coin timer and the ivy timer.
  const int64_t now = clock_.NowTicks();

  Data& r = Restart();
  EXPECT_EQ(r.setting->lang, Lang::Hi);
  EXPECT_EQ(r.setting->bgm, 0);
  EXPECT_EQ(r.setting->video_count, 1);
  EXPECT_EQ(r.setting->review, 1);
  EXPECT_EQ(r.setting->treasurebox, 1);
  const auto& rp = *r.property;
  EXPECT_EQ(rp.coin.Get(), 4321);
  EXPECT_EQ(rp.heart.max, 14);
  EXPECT_EQ(rp.heart.min, 9);
  EXPECT_EQ(rp.opening, 0);
  EXPECT_EQ(rp.down_state, 0);
  EXPECT_EQ(rp.area, Area::BaseCamp_0);
  EXPECT_EQ(rp.region, Region::Popup);
  EXPECT_EQ(rp.recovered + rp.reward_tap + rp.vase_tap, 3);
  EXPECT_EQ(rp.hunt_first_boss, 2);
  EXPECT_TRUE(rp.IsEnemyHunt(26));
  EXPECT_FALSE(rp.IsEnemyHunt(0));
  EXPECT_TRUE(rp.IsGCAchievement(AchievementType::Test));
  EXPECT_EQ(rp.time_error_count, 1);
  // Called with false, SetRewardCount steps its counter up by one, and SetBattleRank and
  // SetCeiling do the same; a single call leaves 1 in each of the three.
  EXPECT_EQ(rp.reward_count, 1);
  EXPECT_EQ(rp.battle_rank, 1);
  EXPECT_EQ(rp.total_time, 100);
  EXPECT_EQ(rp.total_hour_time, 1);
  EXPECT_EQ(r.item->GetLevel(ItemType::Sword), 35);
  EXPECT_EQ(r.item->GetLevelReleaseValue(ItemType::Sword), 1);
  EXPECT_EQ(r.item->GetItemCount(ItemType::Wood), 25);
  EXPECT_EQ(r.item->GetTotal(ItemType::Wood), 40);
  EXPECT_EQ(r.item->item_count_bonus, 1);
  const auto& m = r.alchemy->machine[3];
  EXPECT_EQ(m.type, ItemType::Steel);
  EXPECT_EQ(m.rest_value, 3);
  EXPECT_EQ(m.uncollected_value, 0);
  EXPECT_EQ(m.start_time, now);
  EXPECT_EQ(r.polish->count, 1);
  EXPECT_EQ(r.polish->stock_open, 3);
  ASSERT_NE(r.polish->GetEqRing(), nullptr);
  EXPECT_EQ(r.polish->GetEqRing()->color, 33);
  EXPECT_EQ(r.polish->GetEqRing()->GetRarity(), RingRarity::Normal);
  EXPECT_EQ(r.polish->dirty_ring.avoid_p, 3);
  EXPECT_EQ(r.polish->ceiling_count, 1);
  EXPECT_EQ(r.polish->timer, now);
  const auto& rd = *r.dangeondata;
  EXPECT_EQ(rd.section_number, 22);
  EXPECT_TRUE(rd.IsSectionArrival(24));
  EXPECT_TRUE(rd.IsGimmickAchievement(DangeonGimmick::Section9));
  EXPECT_TRUE(rd.IsMineCarLeverOn());
  EXPECT_EQ(rd.submarine_lv, 1);
  EXPECT_FALSE(rd.IsSetRing());
  EXPECT_EQ(rd.get_gold_props_id, -1);
  // The restart does not move the clock, so the full 1800 seconds are still left.
  EXPECT_EQ(rd.GetMobRemainingTime(), 1800);
  EXPECT_EQ(rd.coin_timer, now);
  EXPECT_TRUE(rd.IsWatchedHint(DangeonHint::Pillar));
  EXPECT_EQ(r.props_island->mob[3]->state, S::Exist);
  // WaitTimer stores the marker -2 instead of a time. Loading has to let it through, although
  // other negative numbers such as -9 are turned into -1.
  EXPECT_EQ(r.props_island->timer_tree_0[16]->time, -2);
  EXPECT_EQ(r.labo->floor, 21);
  EXPECT_TRUE(r.labo->IsVaseStatus());
  EXPECT_EQ(r.labo->under_elevator[1]->state, S::Exist);
  // The neighbouring elevator was not touched and keeps its default, which shows that the state
  // was stored under the index of one slot alone.
  EXPECT_EQ(r.labo->under_elevator[0]->state, S::Prepare);
  EXPECT_EQ(r.props_basecamp0->drink_ads_count, 2);
  EXPECT_EQ(r.dangeon_0->timer_ivy[9]->time, now);
  EXPECT_EQ(r.ch_main->node_id, 1999);
  EXPECT_EQ(r.enemy_managed[engine::Index(Area::Dangeon_0)]->level, 1);
  EXPECT_EQ(r.enemy_managed[engine::Index(Area::Island)]->enemies[0].enemy_id, -1);
  EXPECT_TRUE(r.events->IsOccured(EventsTrigger::GoDangeon));
  EXPECT_TRUE(r.help->IsCompleted(HelpType::Vase));
  EXPECT_TRUE(logged_.empty()) << logged_.front();
}

// Stored numbers that would index a table out of its range are brought into range once, at load; valid ones stay.
TEST_F(RecordsTest, OutOfRangeNumbersAreBroughtIntoRangeAtLoad) {
  // One row is a stored text, the way to read the loaded field, and the value expected there.
  // Enums and 64-bit times are converted to int so that a single type fits the whole table.
  struct Case {
    std::string key;
    std::string stored;
    std::function<int(const Data&)> read;
    int expected;
  };
  const auto level = [](const Data& d) { return d.item->items[engine::Index(ItemType::Sword)].level; };
  // Two kinds of correction appear. Amounts go to the nearest limit, such as coins 5000000 to
  // 999999 and a heart maximum of 2 to 8. Numbers that choose a place go back to their default
  // instead: floor 22 becomes 0, section 25 becomes 2 and equipment slot 4 becomes -1. An item
  // count stops at -1, not 0, since a count below zero means that the item was not obtained yet.
  // Equipment slot 0 is a valid number but holds no ring here, so nothing is equipped.
  const std::vector<Case> cases{
      {"COIN", "5000000", [](const Data& d) { return d.property->coin.Get(); }, 999999},
      {"COIN", "-7", [](const Data& d) { return d.property->coin.Get(); }, 0},
      {"HEART_MAX", "100", [](const Data& d) { return d.property->heart.max; }, 48},
      {"HEART_MAX", "2", [](const Data& d) { return d.property->heart.max; }, 8},
      {"HEART_CUR", "60", [](const Data& d) { return d.property->heart.min; }, 8},
      {"HEART_CUR", "-1", [](const Data& d) { return d.property->heart.min; }, 0},
      {"BATTLE_RANK", "-3", [](const Data& d) { return d.property->battle_rank; }, 0},
      {"ITEM_COUNT_4", "5000", [](const Data& d) { return d.item->GetItemCount(ItemType::Wood); }, 99},
      {"ITEM_COUNT_4", "-30", [](const Data& d) { return d.item->items[4].count; }, -1},
      {"ITEM_TOTAL_4", "-30", [](const Data& d) { return d.item->GetTotal(ItemType::Wood); }, 0},
      {"ITEM_MAX_BONUS", "70", [](const Data& d) { return d.item->item_count_bonus; }, 10},
      {"ITEM_LEVEL_0", "500", level, 30},
      {"ITEM_LEVEL_0", "0", level, 1},
      {"ITEM_LEVEL_RELEASE_0", "9", [](const Data& d) { return d.item->GetLevelReleaseValue(ItemType::Sword); }, 2},
      {"PROPS_STATE_0_0_0_0_3", "7", [](const Data& d) { return engine::ToInt(d.props_island->tree_0[3]->state); },
       engine::ToInt(S::Exist)},
      {"PROPS_STATE_0_0_25_4_2", "-5", [](const Data& d) { return engine::ToInt(d.props_island->mob[2]->state); },
       engine::ToInt(S::NotExist)},
      {"PROPS_TIME_0_0_0_1_4", "-9", [](const Data& d) { return int(d.props_island->timer_tree_0[4]->time); }, -1},
      {"ENEMY_LEVEL", "99", [](const Data& d) { return d.enemy_managed[0]->level; }, 5},
      {"ENEMY_LEVEL_DANGEON0", "-2", [](const Data& d) { return d.enemy_managed[4]->level; }, 0},
      {"LABO_FLOOR", "22", [](const Data& d) { return d.labo->floor; }, 0},
      {"CURRENT_SECTION", "25", [](const Data& d) { return d.dangeondata->section_number; }, 2},
      {"SUBMARINE_LV", "500", [](const Data& d) { return d.dangeondata->submarine_lv; }, 110},
      {"TRANSFER_MOB_START_TIME", "-5", [](const Data& d) { return int(d.dangeondata->mob_timer); }, -1},
      {"RING_STOCK_OPEN", "9", [](const Data& d) { return d.polish->stock_open; }, 5},
      {"RING_STOCK_OPEN", "0", [](const Data& d) { return d.polish->stock_open; }, 2},
      {"DIRTY_RING_COLOR", "50", [](const Data& d) { return d.polish->dirty_ring.color; }, 49},
      {"RING_EQUIPMENT_ID", "4", [](const Data& d) { return d.polish->eq_id; }, -1},
      {"RING_EQUIPMENT_ID", "0", [](const Data& d) { return d.polish->GetEqRing() ? 1 : 0; }, 0},
      {"ALCHEMY_TYPE_2", "4", [](const Data& d) { return engine::ToInt(d.alchemy->machine[2].type); }, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " = " + c.stored);
    // Starting from an empty store leaves the row's entry as the only possible cause of a warning.
    store_->DeleteAll();
    StoreCiphered(c.key, c.stored);
    logged_.clear();
    EXPECT_EQ(c.read(Load()), c.expected);
    // Exactly one warning is wanted: none would hide the correction, and more would mean that one
    // bad number upset other records too.
    EXPECT_EQ(logged_.size(), 1u);
  }

  // A brewing pot with no units left, or none started, is idle; so is one brewing a product that is no product.
  for (auto [rest, start] : {std::pair{"0", "100"}, {"3", "-1"}}) {
    store_->DeleteAll();
    // The product is a valid one in both rounds, so the pot is idle because of the other entry: no
    // units left in the first round, start time -1 in the second.
    StoreCiphered("ALCHEMY_TYPE_1", std::to_string(engine::ToInt(ItemType::Steel)));
    StoreCiphered("ALCHEMY_REST_VALUE_1", rest);
    StoreCiphered("ALCHEMY_START_TIME_1", start);
    EXPECT_FALSE(Load().alchemy->IsAlchemyTime(1)) << rest << " " << start;
  }
  // A colour in range and a ring in a valid slot are kept as they are.
  store_->DeleteAll();
  // The attack entry makes slot 1 hold a ring. Without it the slot would count as empty and the
  // equipment id would be dropped at load. Colour 49 is the highest valid one, so it must pass
  // without a warning.
  StoreCiphered("RING_ATTACK_1", "10");
  StoreCiphered("RING_COLOR_1", "49");
  StoreCiphered("RING_EQUIPMENT_ID", "1");
  logged_.clear();
  Data& data = Load();
  EXPECT_EQ(data.polish->eq_id, 1);
  EXPECT_EQ(data.polish->GetEqRing()->color, 49);
  EXPECT_TRUE(logged_.empty());
}

// Feeds the largest and smallest numbers into the records, where a plain sum or difference would
// overflow, and expects the result to stop at a limit.
TEST_F(RecordsTest, ArithmeticSaturates) {
  Data& data = Load();
  auto& p = *data.property;
  // AddCoin returns the coins that really went in, not the amount asked for: with 20 held, 999979
  // fit below the limit.
  EXPECT_EQ(p.AddCoin(std::numeric_limits<int>::max()), 999999 - 20);
  EXPECT_EQ(p.coin.Get(), 999999);
  data.item->AddItem(ItemType::Rock, std::numeric_limits<int>::max());
  // The second gain starts from a full stack, so adding before limiting would overflow an int.
  data.item->AddItem(ItemType::Rock, std::numeric_limits<int>::max());
  EXPECT_EQ(data.item->GetItemCount(ItemType::Rock), 99);
  // The total has no limit of 99. It grows up to the largest int and stays there.
  data.item->AddTotalItem(ItemType::Rock, std::numeric_limits<int>::max());
  EXPECT_EQ(data.item->GetTotal(ItemType::Rock), std::numeric_limits<int>::max());
  data.item->DelItem(ItemType::Rock, std::numeric_limits<int>::max());
  EXPECT_EQ(data.item->GetItemCount(ItemType::Rock), 0);
  // The time passed since the smallest possible stamp does not fit an int, so it is limited to the
  // largest int before it is taken from 1800.
  data.dangeondata->mob_timer = std::numeric_limits<int64_t>::min();
  EXPECT_EQ(data.dangeondata->GetMobRemainingTime(), 1800 - std::numeric_limits<int>::max());
  // The level is the count plus one, up to 999, so the largest count must not wrap round when one
  // is added.
  data.polish->count = std::numeric_limits<int>::max();
  EXPECT_EQ(data.polish->GetLevel(), 999);
}

// Covers the limits on held items, tool levels by release stage, sword colours, the item bonus and
// the lookups that answer with None or -1 when nothing matches.
TEST_F(RecordsTest, InventoryRules) {
  Data& data = Load();
  auto& items = *data.item;
  using I = ItemType;
  // Needing zero pieces is met even by an item that was not obtained yet.
  EXPECT_TRUE(items.HasItem(I::Iron, 0));
  EXPECT_FALSE(items.HasItem(I::Iron, 1));
  EXPECT_TRUE(items.CanAddItem(I::Map));
  items.AddItem(I::Iron, 0);  // obtained, none held
  EXPECT_FALSE(items.IsFirst(I::Iron));
  EXPECT_EQ(items.GetTotal(I::Iron), 0);
  items.AddItem(I::Iron, 95);
  // Only 4 of these 10 fit on top of 95. The total rises by the same 4, so it counts what went in
  // and not what was offered.
  items.AddItem(I::Iron, 10);
  EXPECT_EQ(items.GetItemCount(I::Iron), 99);
  EXPECT_EQ(items.GetTotal(I::Iron), 99);
  items.AddItem(I::Map, 1);
  // A single map fills its place, whereas ordinary materials stack up to 99.
  EXPECT_FALSE(items.CanAddItem(I::Map));
  EXPECT_FALSE(items.CanAddItem(I::None));
  EXPECT_EQ(Data::ItemData::GetMax(10), 399);
  EXPECT_EQ(Data::ItemData::GetMax(40), 399);

  struct Step {
    I item;
    int stage;
    int from;
    int expected;
  };
  // The release stage decides where levelling stops, and AddLevel does nothing at that point. An
  // axe at 5 is stuck in stage 0 and goes to 6 in stage 1; a shovel at 3 needs stage 2. Level 99
  // is the end even when released, and wood, which has no levels, stays at 0.
  for (const Step& s : std::vector<Step>{{I::Axe, 0, 5, 5},
                                         {I::Axe, 1, 5, 6},
                                         {I::Shovel, 1, 3, 3},
                                         {I::Shovel, 2, 3, 4},
                                         {I::Shovel, 2, 99, 99},
                                         {I::Wood, 0, 0, 0}}) {
    items.SetLevelRelease(s.item, s.stage);
    items.SetLevel(s.item, s.from);
    items.AddLevel(s.item);
    EXPECT_EQ(items.items[engine::Index(s.item)].level, s.expected) << engine::NameOf(s.item) << " " << s.from;
  }
  // The rows sit on the borders between colours. From 41 on a new colour begins 15 levels after
  // the last, at 56, 71 and 86, and 99 has one of its own.
  for (auto [level, colour] : std::vector<std::pair<int, CharacterAttribute>>{{40, CharacterAttribute::Normal},
                                                                              {41, CharacterAttribute::Red},
                                                                              {56, CharacterAttribute::Blue},
                                                                              {71, CharacterAttribute::Green},
                                                                              {86, CharacterAttribute::Black},
                                                                              {98, CharacterAttribute::Black},
                                                                              {99, CharacterAttribute::Shine}})
    EXPECT_EQ(Data::ItemData::GetSwordAttribute(level), colour) << level;
  // The next bonus is due at ten times one more than the bonuses already taken: 10 items for the
  // first and 100 for the tenth. After ten bonuses there is no further one, however many items
  // there are.
  EXPECT_FALSE(items.IsGetBonus(9));
  EXPECT_TRUE(items.IsGetBonus(10));
  items.item_count_bonus = 9;
  EXPECT_FALSE(items.IsGetBonus(99));
  EXPECT_TRUE(items.IsGetBonus(100));
  items.item_count_bonus = 10;
  EXPECT_FALSE(items.IsGetBonus(1000));
  EXPECT_EQ(Data::Item::GetActionItem(CharacterState::Mining), I::Pickaxe);
  EXPECT_EQ(Data::Item::GetActionItem(CharacterState::Idle), I::None);
  // The two essences sit next to each other in the alchemy list, so these results depend on its
  // order. An item outside the list gives -1.
  EXPECT_EQ(Data::AlchemyData::GetIndexAlchemyList(I::EssenceYellow), 17);
  EXPECT_EQ(Data::AlchemyData::GetIndexAlchemyList(I::EssencePurple), 18);
  EXPECT_EQ(Data::AlchemyData::GetIndexAlchemyList(I::Wood), -1);
}

TEST_F(RecordsTest, CoinsHeartsAndCounters) {
  Data& data = Load();
  auto& p = *data.property;
  struct Coins {
    int held, add, expected_result, expected_coins;
  };
  // In the first row only 4 of 10 coins fit. In the second the sum lands exactly on the limit and
  // nothing is lost.
  for (const Coins& c : std::vector<Coins>{{999995, 10, 4, 999999}, {999994, 5, 5, 999999}}) {
    p.SetCoin(c.held);
    EXPECT_EQ(p.AddCoin(c.add), c.expected_result);
    EXPECT_EQ(p.coin.Get(), c.expected_coins);
  }
  p.SetCoin(20);
  // A price that can't be paid in full takes nothing and returns 0; the next line can still take
  // all 20 coins.
  EXPECT_EQ(p.DelCoin(30), 0);
  EXPECT_EQ(p.DelCoin(20), 20);
  EXPECT_EQ(p.coin.Get(), 0);
  p.SetHeartMin(1);
  p.ConsumeHeart(2);
  EXPECT_EQ(p.heart.min, 0);
  // Emptying the store leaves the records in memory as they are, so an entry found afterwards must
  // come from the next call. With no hearts left, ConsumeHeart changes nothing and writes nothing.
  store_->DeleteAll();
  p.ConsumeHeart(2);
  EXPECT_FALSE(HasCiphered("HEART_CUR"));
  p.SetHeartMin(7);
  // 7 + 4 would be 11, but recovery stops at the maximum of 8.
  p.RecoverHeart(4);
  EXPECT_EQ(p.heart.min, 8);
  p.heart.max = 46;
  p.AddHeart();
  EXPECT_EQ(p.heart.max, 48);
  // Hearts are added two at a time up to 48. From 47 a full step would go past that, so it is
  // refused outright instead of being cut to one.
  p.heart.max = 47;
  EXPECT_FALSE(p.CanAddHeart());
  p.AddHeart();
  EXPECT_EQ(p.heart.max, 47);
  p.battle_rank = 5;
  EXPECT_EQ(p.GetBattleRank(), 2);
  p.total_time = 3500;
  // Restarts the measured stretch, so that the total becomes 3500 + 100. Exactly 3600 seconds are
  // not yet carried over as an hour; the 3700 seconds in the restart test are.
  p.ResetStartTime();
  clock_.Advance(100);
  p.SetTotalTime();
  EXPECT_EQ(p.total_time, 3600);
  EXPECT_EQ(p.total_hour_time, 0);

  // Beating the first boss counts enemies 0 to 9 as defeated at the next load, and stores it.
  p.SetHuntFirstBoss(1);
  Data& after = Restart();
  EXPECT_TRUE(after.property->IsEnemyHunt(9));
  EXPECT_FALSE(after.property->IsEnemyHunt(10));
  EXPECT_EQ(ReadCiphered("ENEMY_FIRST_HUNT_0"), "1");
}

TEST_F(RecordsTest, RingsAndMachines) {
  Data& data = Load();
  using Ring = Data::PolishData::Ring;
  // The first two rings differ by a single point of avoid, 49 against 50, which is the border
  // between Normal and Rare1.
  EXPECT_EQ(Ring(1000, 700, 49, 0).GetRarity(), RingRarity::Normal);
  EXPECT_EQ(Ring(1000, 700, 50, 0).GetRarity(), RingRarity::Rare1);
  EXPECT_EQ(Ring(1000, 2000, 325, 0).GetRarity(), RingRarity::Rare4);
  EXPECT_EQ(Ring(1, 2, 3, 0).GetLvUpPlus(RingEffect::Avoid), 3);
  auto& polish = *data.polish;
  polish.count = 998;
  EXPECT_EQ(polish.GetLevel(), 999);
  polish.SetRing(Ring(5, 5, 5, 5), 0);
  EXPECT_EQ(polish.GetEmptyStockID(), 1);
  polish.SetRing(Ring(5, 5, 5, 5), 1);
  // Slot 2 is empty but not open yet, so the search for a free slot must pass over it and report
  // -1.
  polish.rings[2] = Ring(-1, -1, -1, 0);
  EXPECT_EQ(polish.GetEmptyStockID(), -1);
  // Two misses are not enough for the ceiling; one more call with false reaches it.
  polish.ceiling_count = 2;
  EXPECT_FALSE(polish.IsCeiling());
  polish.SetCeiling(false);
  EXPECT_TRUE(polish.IsCeiling());

  data.alchemy->SetMachine(2, ItemType::Steel, 5);
  EXPECT_TRUE(data.alchemy->IsAlchemyTime(2));
  // Completing overwrites the machine's four entries with -1 instead of leaving the old order
  // behind, so a later load finds an idle machine.
  data.alchemy->CompleteAlchemist(2);
  for (const char* key :
       {"ALCHEMY_TYPE_2", "ALCHEMY_REST_VALUE_2", "ALCHEMY_UNCOLLECTED_VALUE_2", "ALCHEMY_START_TIME_2"})
    EXPECT_EQ(ReadCiphered(key), "-1") << key;

  auto& d = *data.dangeondata;
  store_->DeleteAll();
  // Section 2 counts as reached from the start, so reaching it again must not write. The store was
  // emptied just before to make a write visible.
  d.SetSectionArrival(2);
  EXPECT_EQ(store_->size(), 0u);
  d.submarine_lv = 110;
  d.SetSubmarineLv();
  EXPECT_EQ(ReadCiphered("SUBMARINE_LV"), "110");
  d.ResetRingTreasure();
  // With no ring treasure set, the record holds None and -1, and asking for that pair matches.
  EXPECT_TRUE(d.IsRingTreasure(PropsType::None, -1));
  d.SetMobTimer();
  clock_.Advance(1800);
  EXPECT_EQ(d.GetMobRemainingTime(), 0);
  clock_.Advance(5);
  // The remaining time runs on below zero, so callers have to treat zero and negative numbers
  // alike as run out.
  EXPECT_EQ(d.GetMobRemainingTime(), -5);
}

// No node has been stored here, so each load picks one from the saved area: 143 on the island and
// 303 in the base camp. The first load must not store its 143, since a stored node is kept over
// the area's own, as the restart test shows with 1999.
TEST_F(RecordsTest, ANewHeroStartsOnTheStartNodeOfTheSavedArea) {
  EXPECT_EQ(Load().ch_main->node_id, 143);
  data_->property->SetArea(Area::BaseCamp_0);
  data_->Save();
  EXPECT_EQ(Restart().ch_main->node_id, 303);
}

// The penalty is carried out while loading, not when it is set, so each part of the test prepares
// the records first and then loads again.
TEST_F(RecordsTest, DeathPenaltyInTheDungeonSendsTheHeroToTheBaseCamp) {
  Data& data = Load();
  data.property->SetArea(Area::Dangeon_0);
  data.property->SetRegion(Region::Dangeon);
  data.property->SetDeathPenalty(true);
  data.property->SetDownState(0);
  data.dangeondata->SetCurrentSection(17);
  data.labo->SetFloor(5);
  data.Save();

  Data& after = Restart();
  EXPECT_EQ(after.property->area, Area::BaseCamp_0);
  EXPECT_EQ(after.property->region, Region::Field);
  // This is the camp's recovery node, which differs from its start node 303.
  EXPECT_EQ(after.ch_main->node_id, 1521);
  EXPECT_EQ(after.dangeondata->section_number, 2);
  EXPECT_EQ(after.labo->floor, 0);
  EXPECT_EQ(after.property->down_state, 1);
  // The penalty is cleared as it is carried out, or the hero would be sent back again at the next
  // load.
  EXPECT_EQ(after.property->death_penalty, 0);
  EXPECT_FALSE(store_->dirty());  // flushed

  // Elsewhere the area stays and the hero comes round on its recovery node; without the penalty nothing changes
  // and nothing is flushed.
  after.property->SetArea(Area::UnderGround);
  after.ch_main->SetNode(1400);
  after.property->SetDeathPenalty(true);
  Data& underground = Restart();
  EXPECT_EQ(underground.property->area, Area::UnderGround);
  // The recovery node replaces the stored 1400, and it is not the underground's forced node 221
  // either.
  EXPECT_EQ(underground.ch_main->node_id, 218);
  data_->property->SetDownState(0);
  data_->Save();
  // This write follows the Save, so the store has changes pending before the load. That it is
  // still dirty afterwards shows that a load without the penalty does not flush.
  data_->property->SetDownState(1);  // written but not flushed
  Data& calm = Load();
  EXPECT_EQ(calm.property->down_state, 1);
  EXPECT_TRUE(store_->dirty());
}

TEST_F(RecordsTest, AClockSetBackOutsideTheIslandCostsTheDrinkAdverts) {
  for (Area area : {Area::Island, Area::UnderGround, Area::BaseCamp_0, Area::Dangeon_0}) {
    SCOPED_TRACE(engine::NameOf(area));
    store_->DeleteAll();
    // The clock is set anew in each round, since setting it back by 60 seconds would otherwise add
    // up from area to area.
    clock_.Set(engine::TicksFromDate(2026, 3, 14, 12, 0, 0));
    Data& data = Load();
    data.property->SetArea(area);
    clock_.Advance(-60);
    Data& after = Load();
    const bool penalised = area == Area::BaseCamp_0 || area == Area::Dangeon_0;
    EXPECT_EQ(after.property->time_error_count, penalised ? 1 : 0);
    EXPECT_EQ(after.props_basecamp0->drink_ads_count, penalised ? 0 : 3);
    // With the penalty the stamp moves to the earlier clock, so the same step back is not punished
    // again. Without it the later stamp of 12:00 stays in the store.
    EXPECT_EQ(ReadCiphered("DRINK_ADS_TIME"), penalised ? "2026/03/14 11:59:00" : "2026/03/14 12:00:00");
  }
}

TEST_F(RecordsTest, ForcedMainNodeBySavedArea) {
  Data& data = Load();
  // BaseCamp_1 has no node of its own and gets the island's 143. The area is assigned in memory
  // alone, because the node is worked out from the current record and needs no reload.
  for (auto [area, node] : std::vector<std::pair<Area, int>>{{Area::BaseCamp_0, 303},
                                                             {Area::Dangeon_0, 2099},
                                                             {Area::UnderGround, 221},
                                                             {Area::Island, 143},
                                                             {Area::BaseCamp_1, 143}}) {
    data.property->area = area;
    EXPECT_EQ(data.ForcedMainNode(), node) << engine::NameOf(area);
  }
  data.property->spanning_days = engine::TicksFromDate(2026, 2, 14, 8, 0, 0);
  data.CheckSpanningDays();  // the same day of another month counts as the same day
  EXPECT_EQ(data.property->spanning_days, engine::TicksFromDate(2026, 2, 14, 8, 0, 0));
  // The 13th against the clock's 14th is a change of day, so the date is stamped with the current
  // time.
  data.property->spanning_days = engine::TicksFromDate(2026, 3, 13, 8, 0, 0);
  data.CheckSpanningDays();
  EXPECT_EQ(data.property->spanning_days, clock_.NowTicks());
}

TEST_F(RecordsTest, EnemySlotsAndGroups) {
  Data& data = Load();
  auto& island = *data.enemy_managed[engine::Index(Area::Island)];
  auto& dungeon = *data.enemy_managed[engine::Index(Area::Dangeon_0)];
  // Addresses are compared because callers need the record's own list, not a copy. The region
  // picks the list: the dungeon's record returns its popup list even when it is asked with the
  // island's area.
  EXPECT_EQ(&dungeon.GetEnemies(Area::Island, Region::Popup), &dungeon.popup_enemies);
  EXPECT_EQ(&island.GetEnemies(Area::Island, Region::Field), &island.enemies);
  // Slot numbers run on from list to list instead of starting again: the popup enemies begin at 5
  // and the island's boss has 10.
  EXPECT_EQ(island.popup_enemies[0].index, 5);
  EXPECT_EQ(island.boss.index, 10);
  EXPECT_EQ(island.boss.steal_item.type, ItemType::None);
  auto& camp = *data.enemy_managed[engine::Index(Area::BaseCamp_0)];
  // The base camp's level has no entry in the store, so it holds until the restart and is then
  // back at 0.
  camp.SetLevel(Area::BaseCamp_0, 4);
  EXPECT_EQ(camp.level, 4);
  EXPECT_EQ(Restart().enemy_managed[engine::Index(Area::BaseCamp_0)]->level, 0);
  // A stored 2 does not count as an event that has occurred.
  StoreCiphered("EVENT_3", "2");
  EXPECT_FALSE(Load().events->IsOccured(EventsTrigger::AppearSkeleton));
}

}  // namespace
}  // namespace game::test
