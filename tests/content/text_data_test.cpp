/*
 * Reads the game's texts through their getters and checks that they exist, can be drawn and follow
 * the chosen language. Init() binds TextData to a settings record, and the getters without a Lang
 * parameter look up the language in that record at each call, so assigning setting_.lang is enough
 * to switch them. AllTexts() wraps these and the getters that take a Lang into one list of named
 * entries. ShouldBeEmpty() recognises by those same names the entries that hold no text in a given
 * language. The bound record has to stay alive for as long as texts are read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/text_data.h"
#include "engine/enum.h"
#include "engine/text/fonts.h"
#include "savedata/setting.h"

namespace game {
namespace {

// One text of the table as a player sees it, read through its getter in the bound language.
struct Entry {
  std::string name;
  // The argument matters to getters that take a Lang; the wrappers around the others ignore it and
  // follow the bound record. A caller therefore has to set both to the same language.
  std::function<const std::string&(Lang)> get;
};

// Adds one entry for each enumerator, named after the field and the enumerator, such as
// Items.Tent. A new enumerator is covered without a change here, and fails the test if its text is
// missing.
template <class E>
void AddKeyed(std::vector<Entry>& out, const std::string& field, const std::string& (*getter)(E)) {
  for (E key : engine::EnumValues<E>())
    out.push_back({field + "." + std::string(engine::NameOf(key)),
                   [getter, key](Lang) -> const std::string& { return getter(key); }});
}

// Covers the indices 0 to count - 1. The count is given by hand and has to match the table: one
// too many makes the getter throw std::out_of_range, one too few leaves a text unchecked.
void AddNumbered(std::vector<Entry>& out, const std::string& field, int count, const std::string& (*getter)(int)) {
  for (int i = 0; i < count; ++i)
    out.push_back({field + "." + std::to_string(i), [getter, i](Lang) -> const std::string& { return getter(i); }});
}

std::vector<Entry> AllTexts() {
  std::vector<Entry> out;
  const auto plain = [&](std::string name, const std::string& (*getter)()) {
    // The return type is spelled out because a lambda would otherwise return a copy, and the
    // std::function would hand out a reference to a temporary that is already gone.
    out.push_back({std::move(name), [getter](Lang) -> const std::string& { return getter(); }});
  };
  const auto by_lang = [&](std::string name, const std::string& (*getter)(Lang)) {
    // These getters already have the signature of Entry::get, so they are stored without a
    // wrapper.
    out.push_back({std::move(name), getter});
  };
  by_lang("Langs", TextData::GetLang);
  plain("OpeningText", TextData::GetOpening);
  by_lang("EndingText", TextData::GetEnding);
  by_lang("WaitForUpdateText", TextData::GetWaitForUpdate);
  by_lang("EndingUnderGroundText_1", TextData::GetEndingUnderGround1);
  by_lang("EndingUnderGroundText_2", TextData::GetEndingUnderGround2);
  by_lang("EndingDangeonText_1", TextData::GetEndingDangeon1);
  by_lang("EndingDangeonText_2", TextData::GetEndingDangeon2);
  plain("GameOverText", TextData::GetGameOver);
  plain("GameOverVideoText", TextData::GetGameOverVideoText);
  AddKeyed(out, "Items", TextData::GetItem);
  plain("SellText", TextData::GetSellText);
  AddKeyed(out, "LaboFloor", TextData::GetLaboLabel);
  AddKeyed(out, "RewardVideo", TextData::GetRewardVideo);
  plain("FailureRewardVideo", TextData::GetFailureRewardVideo);
  plain("ReviewText", TextData::GetReviewText);
  plain("ReviewThanksText", TextData::GetReviewThanksText);
  AddKeyed(out, "BottleMessageText", TextData::GetBottleMessageText);
  AddKeyed(out, "EffectMessageText", TextData::GetEffectMessageText);
  plain("VaseProbabilityText", TextData::GetVaseProbabilityText);
  plain("BootsDetailText", TextData::GetBootsDetailText);
  plain("ProtectionDetailText", TextData::GetProtectionDetailText);
  plain("RingDetailText", TextData::GetRingDetailText);
  plain("RingStockText", TextData::GetRingStockText);
  plain("RemainingTimeText", TextData::GetRemainingTimeText);
  plain("UIDevelopTitleText", TextData::GetDevelopTitleText);
  AddKeyed(out, "UIAlchemyTitleText", TextData::GetAlchemyTitleText);
  plain("UIRingEqTitleText", TextData::GetRingEqTitleText);
  plain("UIRingSellTitleText", TextData::GetRingSellTitleText);
  // Max is the bound of the loop and gets no entry. The entries are named by number,
  // RingEffectText.0 and so on, not by enumerator.
  for (int i = 0; i < static_cast<int>(RingEffect::Max); ++i) {
    const auto effect = static_cast<RingEffect>(i);
    out.push_back({"RingEffectText." + std::to_string(i),
                   [effect](Lang) -> const std::string& { return TextData::GetRingEffectText(effect); }});
  }
  AddKeyed(out, "UISerifText", TextData::GetSerifText);
  plain("DrinkAdsText", TextData::GetDrinkAdsText);
  plain("DrinkAdsCountText", TextData::GetDrinkAdsCountText);
  plain("BattleTitleText", TextData::GetBattleTitleText);
  plain("BattleRecoText", TextData::GetBattleRecoText);
  // Three ranks, 0 to 2; asking for index 3 throws, as the last test checks.
  AddNumbered(out, "BattleRankText", 3, TextData::GetBattleRankText);
  plain("BattleRankWord", TextData::GetBattleRankWord);
  AddNumbered(out, "UIItemLabelText", 2, TextData::GetUIItemLabelText);
  AddNumbered(out, "UseItemLabelText", 3, TextData::GetUseItemLabelText);
  plain("NeedCoinText", TextData::GetNeedCoinText);
  plain("NeedItemText", TextData::GetNeedItemText);
  AddKeyed(out, "TemplateText", TextData::GetTemplateText);
  return out;
}

// The entries the game leaves without text: item types that never show a name, the update notice outside
// English and Japanese, the opening line in English (the screen carries its own) and the count label outside
// Japanese.
bool ShouldBeEmpty(const std::string& name, Lang lang) {
  // The names must be spelled exactly as AllTexts() builds them. One that matches no entry has no
  // effect, and the item it was meant for then fails as a missing text.
  static const std::set<std::string> kNamelessItems = {"Items.Tent",
                                                       "Items.Anvil",
                                                       "Items.Heart",
                                                       "Items.Coin",
                                                       "Items.FenceWood",
                                                       "Items.FenceIron",
                                                       "Items.Tent_underground",
                                                       "Items.Bridge",
                                                       "Items.Lamp",
                                                       "Items.SpiderWeb"};
  if (kNamelessItems.count(name)) return true;
  // Empty in English alone; in the other languages an empty opening line is an error.
  if (name == "OpeningText") return lang == Lang::En;
  if (name == "NeedItemText") return lang != Lang::Ja;
  return false;
}

class TextDataTest : public ::testing::Test {
 protected:
  TextDataTest() {
    // The language is chosen before Init(), so the record is complete from the moment it is bound.
    // Each test gets a fresh record and binds it again.
    setting_.lang = Lang::En;
    TextData::Init(setting_);
  }
  Data::Setting setting_;
};

// Every text exists in every language that should have it, and the game's fonts can draw every character of it.
TEST_F(TextDataTest, EveryTextIsWrittenInEveryLanguageAndDrawable) {
  engine::Fonts fonts;
  std::string error;
  // Stops here if the fonts themselves are not usable, since every text would otherwise be
  // reported for missing glyphs.
  ASSERT_TRUE(fonts.Check(error)) << error;
  const std::vector<Entry> texts = AllTexts();
  for (Lang lang : engine::EnumValues<Lang>()) {
    // Switches the getters that read the bound record; those with a parameter receive the same
    // language through entry.get(lang) below.
    setting_.lang = lang;
    const std::string language(engine::NameOf(lang));
    for (const Entry& entry : texts) {
      const std::string& text = entry.get(lang);
      if (ShouldBeEmpty(entry.name, lang)) {
        EXPECT_EQ(text, "") << entry.name << " in " << language;
        // An entry that is meant to be empty is done here; it would fail the check for text that
        // follows.
        continue;
      }
      EXPECT_FALSE(text.empty()) << entry.name << " has no text in " << language;
      std::string missing;
      // HasGlyphs() reports through its second argument what it could not draw, so the failure
      // message names the character and not just the entry.
      EXPECT_TRUE(fonts.HasGlyphs(text, &missing))
          << entry.name << " in " << language << ": no glyph for '" << missing << "'";
    }
  }
}

TEST_F(TextDataTest, EntriesTheGameReliesOn) {
  EXPECT_EQ(TextData::GetOpening(), "");
  EXPECT_EQ(TextData::GetItem(ItemType::DangeonKey_0), "Key 1");
  EXPECT_EQ(TextData::GetLaboLabel(LaboFloorType::_BF_Odd), "Cellar");
  EXPECT_EQ(TextData::GetGameOver(),
            "You blacked out. \nYou will lose half of your coins \nand start again from your base..");
  for (Lang lang : engine::EnumValues<Lang>()) {
    setting_.lang = lang;
    SCOPED_TRACE(std::string(engine::NameOf(lang)));
    const bool own_sell_word = lang == Lang::Ja || lang == Lang::Zh_cn || lang == Lang::Zh_tw || lang == Lang::Ko;
    // Compares two truths: the text is exactly SELL in the languages without a word of their own,
    // and something else in the other four.
    EXPECT_EQ(TextData::GetSellText() == "SELL", !own_sell_word);
    // Korean has its own word for selling but keeps the 0.7 spacing; 0.8 is for Japanese and the
    // two Chinese languages.
    EXPECT_FLOAT_EQ(TextData::GetLineSpace(), own_sell_word && lang != Lang::Ko ? 0.8f : 0.7f);
    EXPECT_EQ(TextData::GetItem(ItemType::MinecarLever), "xxx");
    EXPECT_EQ(TextData::GetItem(ItemType::DangeonKey_0) == "xxx", lang != Lang::En && lang != Lang::Ja);
    // The three cellar layouts share one row: the very same string, not equal copies.
    EXPECT_EQ(&TextData::GetLaboLabel(LaboFloorType::_BF_Odd), &TextData::GetLaboLabel(LaboFloorType::_BF_Even));
    EXPECT_EQ(&TextData::GetLaboLabel(LaboFloorType::_BF_Odd), &TextData::GetLaboLabel(LaboFloorType::_B20F));
    // Guards against the sharing going too far: the first floor must not end up with the cellar's
    // label.
    EXPECT_NE(TextData::GetLaboLabel(LaboFloorType::_1F), TextData::GetLaboLabel(LaboFloorType::_BF_Odd));
    // These five kinds of reward show the same words as Items. The texts are compared by value, so
    // separate equal copies would pass as well, unlike for the cellar labels above.
    for (UIRewardType type : {UIRewardType::ItemsUnderGround, UIRewardType::ItemsDangeon, UIRewardType::ItemsMaterial,
                              UIRewardType::ItemsRandom, UIRewardType::ItemsAlchemy})
      EXPECT_EQ(TextData::GetRewardVideo(type), TextData::GetRewardVideo(UIRewardType::Items));
    // Outside Japanese these three texts are the same English words in every language, German and
    // Korean included.
    if (lang != Lang::Ja) {
      EXPECT_EQ(TextData::GetRemainingTimeText(), "Time Limit");
      EXPECT_EQ(TextData::GetBottleMessageText(UIBottleType::Invincible), "INVINCIBLE : 30 sec.");
      EXPECT_EQ(TextData::GetEffectMessageText(UIBottleType::Speed_up), "SPEED UP");
    }
  }
}

TEST_F(TextDataTest, GettersFollowTheBoundLanguageAndTheEndingsTheirArgument) {
  EXPECT_EQ(TextData::GetLang(Lang::Ja), "日本語");
  EXPECT_EQ(TextData::GetItem(ItemType::Sword), "Sword");
  setting_.lang = Lang::Ja;  // as the settings record changes its language: no second Init
  EXPECT_EQ(TextData::GetItem(ItemType::Sword), "剣");
  EXPECT_EQ(TextData::GetSerifText(UISerifTextType::DoctorScream),
            TextData::GetSerifText(UISerifTextType::DoctorScream));
  // The bound language is Japanese at this point, so an English ending proves that the argument
  // decides and not the record.
  EXPECT_EQ(TextData::GetEnding(Lang::En), "Thus, there remained no more threats to the peace of the island...");
  EXPECT_EQ(TextData::GetEnding(Lang::Ja).find("Thus"), std::string::npos);

  // A second record (the saved state reloaded) takes over at its Init.
  Data::Setting reloaded;
  // Set before Init() and different from the Japanese of setting_, so that CurrentLang() shows
  // which of the two records is in use.
  reloaded.lang = Lang::De;
  TextData::Init(reloaded);
  EXPECT_EQ(TextData::CurrentLang(), Lang::De);
  EXPECT_EQ(TextData::GetSerifText(UISerifTextType::MobBattleWinComplete), "Erstaunlich!");
  // Binds the fixture's record again, because reloaded is a local that ends with this function and
  // must not stay bound.
  TextData::Init(setting_);
}

TEST_F(TextDataTest, KeysWithoutATextGiveTheEmptyTextAndKeysOutsideTheTableThrow) {
  // These items are in the table with an empty text, which is a valid answer; a key outside the
  // table throws instead.
  for (ItemType nameless : {ItemType::Tent, ItemType::Coin, ItemType::SpiderWeb})
    EXPECT_EQ(TextData::GetItem(nameless), "");
  // Valid ranks are 0 to 2, so 3 is the first index past the end; -1 below tests the other side.
  EXPECT_THROW(TextData::GetBattleRankText(3), std::out_of_range);
  EXPECT_THROW(TextData::GetUIItemLabelText(-1), std::out_of_range);
  EXPECT_THROW(TextData::GetItem(ItemType::None), std::out_of_range);
  // Comes last because without a valid language a getter throws even for a text that exists, which
  // would spoil the checks above.
  setting_.lang = Lang::None;
  EXPECT_THROW(TextData::GetOpening(), std::out_of_range);
}

}  // namespace
}  // namespace game
