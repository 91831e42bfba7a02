/*
 * Checks the layer between the records and the store: how keys are built, which entries are plain
 * and which enciphered, and what loading makes of damaged ones. The tests write through the
 * setters or put raw entries straight into the store, then look at the store itself or load the
 * records again. An enciphered entry has both its key and its value enciphered, so raw access has
 * to encipher the key text with the fixture's kIv and kKey to find it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/cipher.h"
#include "save_fixture.h"
#include "savedata/character_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/enemy_managed.h"
#include "savedata/event_data.h"
#include "savedata/help_data.h"
#include "savedata/item_data.h"
#include "savedata/labo_data.h"
#include "savedata/polish_data.h"
#include "savedata/property.h"
#include "savedata/props_data_base_camp0.h"
#include "savedata/props_data_first_island.h"
#include "savedata/setting.h"

namespace game::test {
namespace {

using SavedStoreTest = SaveFixture;

// The key is the prefix name followed by an underscore and a number for each part. No parts leave
// the bare name, and a negative part keeps its sign, as in the ending _-1. These texts are how a
// saved game is found again, so changing one loses the entries stored under it.
TEST_F(SavedStoreTest, KeyTextsAreThePrefixNameAndEachPart) {
  EXPECT_EQ(Data::GetKey(Prefix::COIN, {}), "COIN");
  EXPECT_EQ(Data::GetKey(Prefix::ITEM_COUNT, {24}), "ITEM_COUNT_24");
  EXPECT_EQ(Data::GetKey(Prefix::PROPS_STATE, {0, 0, 12, 5, 0}), "PROPS_STATE_0_0_12_5_0");
  EXPECT_EQ(Data::GetKey(Prefix::PROPS_TIME, {2, 0, 58, 3, -1}), "PROPS_TIME_2_0_58_3_-1");
  EXPECT_EQ(Data::GetKey(Prefix::ENEMY_LEVEL_DANGEON0, {}), "ENEMY_LEVEL_DANGEON0");

  // Each record writes under the key its setter names.
  Data& data = Load();
  // Loading writes entries of its own, so they are removed first; otherwise a key could be found
  // that the setter did not write.
  store_->DeleteAll();
  // The numbers in the keys are enum values, so Section21 ends in 5 and not in 21. Reordering such
  // an enum would make old saves load into the wrong slots. In the props keys the last part is the
  // slot and the one before it the category.
  const std::vector<std::pair<std::function<void()>, std::string>> writes{
      {[&] { data.property->AddCoin(1); }, "COIN"},
      {[&] { data.item->AddItem(ItemType::Iron, 1); }, "ITEM_COUNT_6"},
      {[&] { data.item->AddLevel(ItemType::Sword); }, "ITEM_LEVEL_0"},
      {[&] { data.ch_main->SetNode(77); }, "CH_NODE_ID_0_0"},
      {[&] { data.events->Occur(EventsTrigger::BattleWin); }, "EVENT_57"},
      {[&] { data.help->Complete(HelpType::LaboElevator, 1); }, "HELP_32"},
      {[&] { data.polish->SetRing(Data::PolishData::Ring(1, 2, 3, 4), 1); }, "RING_COLOR_1"},
      {[&] { data.dangeondata->SetGimmickAchievement(DangeonGimmick::Section21); }, "DANGEON_GIMMICK_ACHIEVEMENT_5"},
      {[&] { data.property->SetGCAchievement(AchievementType::Rank_2); }, "GC_ACHIEVEMENT_35"},
      {[&] { data.enemy_managed[engine::Index(Area::UnderGround)]->SetLevel(Area::UnderGround, 4); },
       "ENEMY_LEVEL_UNDERGROUND"},
      {[&] {
         auto& island = *data.props_island;
         island.SetState(*island.tree_0[19], PropsType::Tree_0, PropsCategory::Obstacle, 19, PropsState::Exist);
       },
       "PROPS_STATE_0_0_0_0_19"},
      {[&] {
         auto& camp = *data.props_basecamp0;
         camp.SetTimer(*camp.timer_recoverydrink_0, PropsType::RecoveryDrink, PropsCategory::Reuse, 0);
       },
       "PROPS_TIME_2_0_58_1_0"},
  };
  for (const auto& [write, key_text] : writes) {
    write();
    EXPECT_TRUE(HasCiphered(key_text)) << key_text;
  }
}

TEST_F(SavedStoreTest, SettingsArePlainAndEverythingElseIsEnciphered) {
  Data& data = Load();
  data.setting->SetBgm(0);
  data.setting->SetSE(1);
  data.setting->SetLang(Lang::Pl);
  data.property->SetCoin(1234);
  EXPECT_EQ(store_->GetInt("BGM", -9), 0);
  EXPECT_EQ(store_->GetInt("SE", -9), 1);
  EXPECT_EQ(store_->GetInt("LANG", -9), engine::ToInt(Lang::Pl));
  // Even the name is enciphered, so the plain key finds nothing.
  EXPECT_FALSE(store_->Has("COIN"));
  EXPECT_EQ(ReadCiphered("COIN"), "1234");
  // The enciphered value is a Base64 text.
  EXPECT_TRUE(engine::Base64Decode(store_->GetString(AES::Encrypt("COIN", kIv, kKey))).has_value());

  // Writing the same value twice leaves the one entry as it was.
  const std::size_t entries = store_->size();
  // The same text must encipher to the same result each time, or the entry could not be found
  // again by its key and a second write would add another one.
  const std::string before = store_->GetString(AES::Encrypt("COIN", kIv, kKey));
  data.property->SetCoin(1234);
  EXPECT_EQ(store_->size(), entries);
  EXPECT_EQ(store_->GetString(AES::Encrypt("COIN", kIv, kKey)), before);

  // Numbers of both widths share one text form; floats round-trip; an empty text reads as absent.
  Data::SetInt(Prefix::PLAY_TIME, -42);
  EXPECT_EQ(Data::GetLong(Prefix::PLAY_TIME, 0), -42);
  // The smallest 64-bit number checks that the sign and the full width survive the way through
  // text.
  Data::SetLong(Prefix::RING_START_TIME, std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Data::GetLong(Prefix::RING_START_TIME, 0), std::numeric_limits<int64_t>::min());
  // 0.1 has no exact binary form, so the text needs enough digits to give back the very same
  // float.
  Data::SetFloat(Prefix::PLAY_TIME, 0.1f);
  EXPECT_EQ(Data::GetFloat(Prefix::PLAY_TIME, 0), 0.1f);
  Data::SetFloat(Prefix::BGM, 0.25f);
  EXPECT_EQ(Data::GetFloat(Prefix::BGM, 0), 0.25f);
  Data::SetString(Prefix::SPANNING_DAYS, "");
  EXPECT_FALSE(Data::GetString(Prefix::SPANNING_DAYS, "IGNORE").has_value());
  EXPECT_EQ(Data::GetString(Prefix::BOTTLE_TIME, "IGNORE"), "IGNORE");  // never written
  EXPECT_TRUE(logged_.empty());
}

// While deter_saved is set, the setters go on changing memory but nothing reaches the store.
TEST_F(SavedStoreTest, DeterSavedDropsWritesButNotReadsOrMemory) {
  Data& data = Load();
  data.property->SetCoin(300);
  Data::deter_saved = true;
  data.property->SetCoin(500);
  data.item->AddItem(ItemType::Wood, 5);
  // The second gain builds on the 5 held in memory. If it started from the stored count, the
  // result would be 3 and not 8.
  data.item->AddItem(ItemType::Wood, 3);
  data.events->Occur(EventsTrigger::SaveOff);
  EXPECT_EQ(data.property->coin.Get(), 500);
  EXPECT_EQ(data.item->GetItemCount(ItemType::Wood), 8) << "gains add up in memory";
  EXPECT_EQ(data.item->GetTotal(ItemType::Wood), 8);
  EXPECT_EQ(Data::GetInt(Prefix::COIN, 0), 300);
  // The wood entry was never written, so the fallback -7 comes back.
  EXPECT_EQ(Data::GetInt(Prefix::ITEM_COUNT, -7, {engine::ToInt(ItemType::Wood)}), -7);
  data.Save();
  // The flag belongs to the class and outlives this Data, so it has to be reset by hand. The Save
  // that follows does not make up for the dropped writes: the restart still finds 300 coins and no
  // wood.
  Data::deter_saved = false;
  data.Save();

  Data& again = Restart();
  EXPECT_EQ(again.property->coin.Get(), 300);
  EXPECT_TRUE(again.item->IsFirst(ItemType::Wood));
  EXPECT_FALSE(again.events->IsOccured(EventsTrigger::SaveOff));
}

// A stored value that does not decipher or parse gives a warning and the default; other entries load as stored.
TEST_F(SavedStoreTest, DamagedValuesGiveTheDefaultWithAWarning) {
  // A whole 16-byte cipher block, so neither the Base64 step nor the length check can reject it
  // and the failure has to be noticed later on.
  const std::vector<uint8_t> one_block(16, 0x5a);
  struct Case {
    std::string what;
    std::function<void()> damage;
  };
  // The first rows damage the entry itself, the later ones encipher a text that is no valid int.
  // 4294967296 is 2 to the power of 32 and would turn into 0 if the upper bits were simply cut
  // off, which must not pass for a stored amount.
  const std::vector<Case> cases{
      {"not Base64", [&] { store_->SetString(AES::Encrypt("COIN", kIv, kKey), "%%% not base64 %%%"); }},
      {"cut short", [&] { store_->SetString(AES::Encrypt("COIN", kIv, kKey), "Zm9vYmFy"); }},
      {"another key",
       [&] { store_->SetString(AES::Encrypt("COIN", kIv, kKey), AES::Encrypt("777", kIv, "SomeOtherKey-16c")); }},
      {"raw block", [&] { store_->SetString(AES::Encrypt("COIN", kIv, kKey), engine::Base64Encode(one_block)); }},
      {"an integer entry", [&] { store_->SetInt(AES::Encrypt("COIN", kIv, kKey), 777); }},
      {"text for a number", [&] { StoreCiphered("COIN", "seven"); }},
      {"trailing junk", [&] { StoreCiphered("COIN", "777x"); }},
      {"blank", [&] { StoreCiphered("COIN", " 777"); }},
      {"past 32 bits", [&] { StoreCiphered("COIN", "4294967296"); }},
      {"empty", [&] { StoreCiphered("COIN", ""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store_->DeleteAll();
    // A valid neighbour, there to show that the damage stays with the one entry: hearts load as 5
    // while coins fall back to 20.
    StoreCiphered("HEART_CUR", "5");
    c.damage();
    logged_.clear();
    Data& data = Load();
    EXPECT_EQ(data.property->coin.Get(), 20);
    EXPECT_EQ(data.property->heart.min, 5);
    // An ASSERT, because the lines below read logged_[0], which does not exist when nothing was
    // logged.
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_NE(logged_[0].find("COIN"), std::string::npos) << logged_[0];
    // The warning never shows the cipher's texts.
    EXPECT_EQ(logged_[0].find(kKey), std::string::npos);
    EXPECT_EQ(logged_[0].find(kIv), std::string::npos);
  }
}

TEST_F(SavedStoreTest, DamagedPlainAndDateEntriesGiveTheirDefaults) {
  store_->SetString("BGM", "loud");
  store_->SetInt("SE", 7);  // a switch is on or off
  store_->SetString("LANG", "ja");
  StoreCiphered("SPANNING_DAYS", "14/03/2026 9:30");
  // The form is right but February has no 30th, so the date has to be checked against the calendar
  // as well as the pattern.
  StoreCiphered("DRINK_ADS_TIME", "2026/02/30 10:00:00");
  StoreCiphered("RING_START_TIME", "soon");
  Data& data = Load();
  EXPECT_EQ(data.setting->bgm, 1);
  EXPECT_EQ(data.setting->se, 1);
  EXPECT_EQ(data.setting->lang, Lang::En);  // detected again from the device
  // An unreadable date counts as never set: it is stamped now.
  EXPECT_EQ(data.property->spanning_days, clock_.NowTicks());
  EXPECT_EQ(data.props_basecamp0->start_drink_ads_time, clock_.NowTicks());
  EXPECT_EQ(ReadCiphered("DRINK_ADS_TIME"), "2026/03/14 09:30:00");
  // Unlike the two dates, a damaged timer is not stamped with the current time; it goes back to
  // -1.
  EXPECT_EQ(data.polish->timer, -1);
  EXPECT_EQ(logged_.size(), 6u);  // BGM, SE, LANG, both dates and the timer
}

}  // namespace
}  // namespace game::test
