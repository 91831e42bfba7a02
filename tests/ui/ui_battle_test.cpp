/*
 * Drives the dialog shown before a rank battle by setting the number of wins, opening it and
 * letting time pass in small steps. The picture, rank and level are there at once, while the
 * keeper's words and the achievements come when the opening has finished, and the buttons take
 * taps from then on. The first answer closes the dialog, raises one callback and ends the keeper's
 * speech. The parameterized cases cover what each number of wins shows, and the other tests cover
 * closing and the rank tables.
 */
#include "ui/ui_battle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/enemy.h"
#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "story/ui_serif.h"
#include "ui_fixture.h"

// The coliseum keeper's question before a rank battle: what it shows by rank, the keeper's words, the
// achievements it sends, and how it closes.

namespace game {
namespace {

// One row of expectations. The opponent, rank picture and level follow the capped rank, while the
// keeper's words and the achievements follow the uncapped wins.
struct RankCase {
  int wins;
  int capped;
  int enemy_id;
  std::string lv;
  UISerif::TextType words;
  std::vector<std::string> sent;
};

class UIBattleTest : public testing::UITest {
 protected:
  UIBattleTest() { MakeScene(Manager::Area::Dangeon_0); }
  UIBattle* Open() {
    return UIBattle::Show([this] { ++oks_; }, [this] { ++cancels_; });
  }
  // Reads the achievements back from the logged lines, in the order they were sent. The kind is
  // the text between the first colon and the next space, so a line ending in ":Rank_1 x" gives
  // "Rank_1". Without a space the whole rest is taken.
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent;
    for (const std::string& line : LinesWith("Achivement!!!! :")) {
      const std::string kind = line.substr(line.find(':') + 1);
      sent.push_back(kind.substr(0, kind.find(' ')));
    }
    return sent;
  }
  int oks_ = 0;
  int cancels_ = 0;
};

class UIBattleRankTest : public UIBattleTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(UIBattleRankTest, ShowsTheOpponentOfTheCappedRankAndTheKeeperSpeaksByTheWins) {
  const RankCase& c = GetParam();
  // Set before opening, because the checks right after Show already expect the opponent of this
  // rank.
  data_->property->battle_rank = c.wins;
  UIBattle* dialog = Open();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->object().name(), "ui_battle");
  EXPECT_EQ(dialog->enemy->sprite(), SpriteAsset::GetBattleEnemy(c.capped));
  EXPECT_FLOAT_EQ(dialog->enemy->hue(), Enemy::GetUIMaterials(Enemy::GetParameter(c.enemy_id).hue_id));
  EXPECT_EQ(dialog->rank->sprite(), SpriteAsset::GetBattleRank(c.capped));
  EXPECT_EQ(dialog->lv->object().GetComponent<engine::TextMesh>()->text(), c.lv);
  EXPECT_FALSE(UISerif::Instance()) << "the keeper speaks once the dialog is open";
  EXPECT_TRUE(Sent().empty());

  Run(0.12f);
  ASSERT_TRUE(UISerif::Instance());
  EXPECT_EQ(UISerif::Instance()->text_type, c.words);
  // The list runs from the highest rank down and includes the lower ones again. It stops growing
  // at three wins, so 7 wins send the same three as 3.
  EXPECT_EQ(Sent(), c.sent);
}

// Two and three wins meet the same opponent at level 90. They differ in the keeper's words and in
// the added Rank_2.
INSTANTIATE_TEST_SUITE_P(
    Ranks, UIBattleRankTest,
    ::testing::Values(RankCase{0, 0, 23, "70", UISerif::TextType::MobBattleFirst, {}},
                      RankCase{1, 1, 24, "80", UISerif::TextType::MobBattleFirst, {"Rank_0"}},
                      RankCase{2, 2, 25, "90", UISerif::TextType::MobBattleFirst, {"Rank_1", "Rank_0"}},
                      RankCase{3, 2, 25, "90", UISerif::TextType::MobBattleComplete, {"Rank_2", "Rank_1", "Rank_0"}},
                      RankCase{7, 2, 25, "90", UISerif::TextType::MobBattleComplete, {"Rank_2", "Rank_1", "Rank_0"}}));

TEST_F(UIBattleTest, OKStartsTheFightMusicAndClosingLowersTheVeilWhateverItWas) {
  // Silence first, so that the Play state at the end can be put down to OK.
  Sound::StopBgm();
  // The veil is raised beforehand so that its lowering on close can be seen.
  UI::SetFilm(true, false);
  UIBattle* dialog = Open();
  ASSERT_TRUE(dialog);
  EXPECT_FALSE(dialog->touch_ok->GetEnabled()) << "nothing takes a tap while it scales in";
  // Raised while the button is still disabled, so the press must be dropped and not kept for
  // later.
  dialog->touch_ok->ClickUp.Raise();
  EXPECT_EQ(oks_, 0);
  Run(0.12f);
  EXPECT_TRUE(UI::Instance()->film->object().active_self()) << "opening leaves the veil alone";
  ASSERT_TRUE(dialog->touch_ok->GetEnabled());
  ASSERT_TRUE(dialog->touch_cancel->GetEnabled());

  dialog->touch_ok->ClickUp.Raise();
  dialog->touch_ok->ClickUp.Raise();
  EXPECT_EQ(oks_, 1) << "a second press during the close counts for nothing";
  EXPECT_EQ(cancels_, 0);
  EXPECT_FALSE(UI::Instance()->film->object().active_self());
  EXPECT_FALSE(UISerif::Instance()) << "the keeper's words go with the dialog";
  EXPECT_FALSE(dialog->touch_cancel->GetEnabled());
  EXPECT_EQ(Sound::instance()->state, BgmState::Play);
  Run(0.15f);
  EXPECT_FALSE(UIBattle::Instance());
}

TEST_F(UIBattleTest, CancelOnlyGivesPlayBack) {
  Sound::StopBgm();
  UIBattle* dialog = Open();
  ASSERT_TRUE(dialog);
  Run(0.12f);
  dialog->touch_cancel->ClickUp.Raise();
  EXPECT_EQ(cancels_, 1);
  EXPECT_EQ(oks_, 0);
  // The music was stopped at the start and must still be stopped, which sets Cancel apart from OK.
  EXPECT_EQ(Sound::instance()->state, BgmState::Stop) << "no fight music";
  Run(0.15f);
  EXPECT_FALSE(UIBattle::Instance());
}

TEST(UIBattleRanks, LevelsAndLabelsByCappedRank) {
  struct Case {
    int rank;
    int lv;
    std::string_view label;
  };
  // Ranks outside 0 to 2 fall back to level 0 and label "C" rather than to the nearest rank. Three
  // wins must therefore be capped to 2 before the lookup, or the level would read 0.
  for (const Case& c : {Case{-1, 0, "C"}, Case{0, 70, "C"}, Case{1, 80, "B"}, Case{2, 90, "A"}, Case{3, 0, "C"}}) {
    EXPECT_EQ(UIBattle::GetRecommendLv(c.rank), c.lv) << c.rank;
    EXPECT_EQ(UIBattle::GetRankLabel(c.rank), c.label) << c.rank;
  }
}

}  // namespace
}  // namespace game
