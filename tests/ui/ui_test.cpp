/*
 * Checks the static functions of UI that draw numbers into sprite cells, fade the film and the
 * front screen, hand out bar orders and send the arrival achievements. The number tests write into
 * loose cells and read back sprite names and alphas. The film and opening tests start an effect,
 * step frames with Run and look at colours, active flags and callback counts between the steps, so
 * each pair of Run calls brackets the moment at which something has to happen. Most of the calls
 * work on the one root that MakeScene sets up.
 */
#include "ui/ui.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/custom_text.h"
#include "content/sprite_asset.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "savedata/props_data.h"
#include "ui_fixture.h"

namespace game {
namespace {

using Number = UI::Number;

// Adds readers that turn cells into plain strings, so a whole number plate can be compared in one
// expectation.
class UIRootTest : public testing::UITest {
 protected:
  // Cells of a number plate, each its own object at the top of the scene.
  std::vector<engine::Handle<engine::SpriteRenderer>> Cells(int n) {
    std::vector<engine::Handle<engine::SpriteRenderer>> cells;
    for (int i = 0; i < n; ++i)
      cells.emplace_back(engine::Object::Create("cell_" + std::to_string(i))->AddComponent<engine::SpriteRenderer>());
    return cells;
  }
  // The digit each cell shows as "<set>_<digit>", or "" for a blank cell.
  static std::vector<std::string> Shown(const std::vector<engine::Handle<engine::SpriteRenderer>>& cells) {
    std::vector<std::string> out;
    // A cell without a sprite is reported as an empty string, which keeps the result as long as
    // the plate and lets a case state which cell is blank.
    for (const auto& c : cells) out.push_back(c->sprite() ? c->sprite()->name : "");
    return out;
  }
  static float FilmAlpha(const UI& ui) { return ui.film->color().a; }
};

TEST_F(UIRootTest, TheTwoCellWriterAlignsOneDigitByTheGivenCellAndLeavesLongerNumbersBlank) {
  MakeScene();
  struct Case {
    int num;
    bool error;
    int sr;
    std::vector<std::string> shown;
  };
  // The sr column picks the cell for a single digit: 7 with sr = 1 leaves cell 0 blank. It makes
  // no difference to 42 or 99, which fill both cells, and 100 fits in neither.
  const Case cases[] = {
      {0, false, 0, {"digit_count_0", ""}},
      {7, true, 1, {"", "digit_red_7"}},
      {42, false, 0, {"digit_count_4", "digit_count_2"}},
      {99, true, 1, {"digit_red_9", "digit_red_9"}},
      {100, false, 0, {"", ""}},
  };
  // The cells are shared by all cases, so a blank also proves that the old digit was cleared: 100
  // comes right after 99 had filled both.
  auto cells = Cells(2);
  for (const Case& c : cases) {
    UI::SetNumericSr(c.num, cells[c.sr].get(), cells, c.error);
    EXPECT_EQ(Shown(cells), c.shown) << c.num;
  }
}

TEST_F(UIRootTest, TheLeftAlignedWriterCountsDigitsAndDrawsWhatDoesNotFitAsNines) {
  MakeScene();
  struct Case {
    int num;
    int returned;
    std::vector<std::string> shown;
  };
  // The return value is the number of cells drawn, not the length of the number: 1234 gives 3
  // because it is drawn as 999, and -5 gives 1 because it is drawn as 0. The order matters too, as
  // 48 after 305 has to clear the 5 from the third cell.
  const Case cases[] = {
      {0, 1, {"digit_coin_0", "", ""}},
      {305, 3, {"digit_coin_3", "digit_coin_0", "digit_coin_5"}},
      {48, 2, {"digit_coin_4", "digit_coin_8", ""}},
      // Too long for three cells, and below zero.
      {1234, 3, {"digit_coin_9", "digit_coin_9", "digit_coin_9"}},
      {-5, 1, {"digit_coin_0", "", ""}},
  };
  auto cells = Cells(3);
  for (const Case& c : cases) {
    EXPECT_EQ(UI::SetNumericSr(c.num, cells, Number::Bold), c.returned) << c.num;
    EXPECT_EQ(Shown(cells), c.shown) << c.num;
  }
}

TEST_F(UIRootTest, TheCountdownDimsLeadingZerosAndTurnsRedBelowAHundred) {
  MakeScene();
  struct Case {
    int num;
    std::vector<std::string> shown;
    std::vector<float> alpha;
  };
  // The digit set depends on the value and the dimming on the position. 100 still uses digit_count
  // while 40 is red. In 7 the hundreds and tens are leading zeros at alpha 0.4, whereas the units
  // cell stays at full alpha even for 0.
  const Case cases[] = {
      {180, {"digit_count_1", "digit_count_8", "digit_count_0"}, {1, 1, 1}},
      {100, {"digit_count_1", "digit_count_0", "digit_count_0"}, {1, 1, 1}},
      {40, {"digit_red_0", "digit_red_4", "digit_red_0"}, {0.4f, 1, 1}},
      {7, {"digit_red_0", "digit_red_0", "digit_red_7"}, {0.4f, 0.4f, 1}},
      {0, {"digit_red_0", "digit_red_0", "digit_red_0"}, {0.4f, 0.4f, 1}},
      // Four digits show only the units.
      {1234, {"digit_count_0", "digit_count_0", "digit_count_4"}, {0.4f, 0.4f, 1}},
  };
  auto cells = Cells(3);
  for (const Case& c : cases) {
    UI::SetNumericSrCountDown(c.num, cells);
    EXPECT_EQ(Shown(cells), c.shown) << c.num;
    // Alpha is compared for each cell in turn, since a dim zero and a bright one carry the same
    // sprite name.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(cells[i]->color().a, c.alpha[i]) << c.num << " cell " << i;
  }
}

TEST_F(UIRootTest, TheVeilFadesInAndOutAndWithoutFadeOnlySwitchesKeepingHalfAlpha) {
  UI* ui = MakeScene();
  ASSERT_NE(ui, nullptr);
  EXPECT_FALSE(ui->film->object().active_self());
  EXPECT_FLOAT_EQ(FilmAlpha(*ui), UI::FilmAlpha);
  EXPECT_FALSE(UI::IsFrontFilmActive());

  UI::SetFilm(true, true);
  EXPECT_TRUE(ui->film->object().active_self());
  // After 0.05 s the fade has to be under way and after 0.15 s in all it has to be over, so its
  // length lies between the two.
  Run(0.05f);
  EXPECT_GT(FilmAlpha(*ui), 0);
  EXPECT_LT(FilmAlpha(*ui), UI::FilmAlpha);
  Run(0.1f);
  EXPECT_FLOAT_EQ(FilmAlpha(*ui), UI::FilmAlpha);

  UI::SetFilm(false, true);
  Run(0.05f);
  // The film has to stay active while it fades out, or the fade would not be seen. It is switched
  // off only at the end, with its alpha at 0.
  EXPECT_TRUE(ui->film->object().active_self());
  Run(0.1f);
  EXPECT_FALSE(ui->film->object().active_self());
  EXPECT_FLOAT_EQ(FilmAlpha(*ui), 0);

  // Hiding without a fade also puts the alpha back to FilmAlpha. The fade before left it at 0, and
  // a later unfaded show would otherwise turn on an invisible film.
  UI::SetFilm(false, false);
  EXPECT_FALSE(ui->film->object().active_self());
  EXPECT_FLOAT_EQ(FilmAlpha(*ui), UI::FilmAlpha);
}

TEST_F(UIRootTest, BlackOutStaysOpaqueAndAnImmediateReverseEndsBeforeTheCallReturns) {
  UI* ui = MakeScene();
  int blacked = 0;
  // The callback marks the end of the darkening: it has not run at 0.1 s and has run once by 0.25
  // s, when the film is fully black.
  UI::SetFilmBlackOut([&] { ++blacked; }, 20);
  Run(0.1f);
  EXPECT_EQ(blacked, 0);
  Run(0.15f);
  EXPECT_EQ(blacked, 1);
  EXPECT_EQ(ui->film->color(), engine::Color::Black());

  int back = 0;
  // With true the reverse is immediate: no frame is run between the call and the checks, yet the
  // callback has already fired. The film object stays active at alpha 0, so it has to be hidden
  // separately.
  UI::ReverseFilmBlackOut([&] { ++back; }, true, 50);
  EXPECT_EQ(back, 1);
  EXPECT_TRUE(ui->film->object().active_self());
  EXPECT_FLOAT_EQ(FilmAlpha(*ui), 0);
  // The veil that follows is black now.
  UI::SetFilm(true, false);
  EXPECT_EQ(ui->film->color(), Utils::Alpha(engine::Color::Black(), UI::FilmAlpha));
}

TEST_F(UIRootTest, TheGameOverFilmHoldsItsRedForTwoSecondsThenEndsDarkGrey) {
  UI* ui = MakeScene();
  int done = 0;
  UI::SetGameOverFilm([&] { ++done; });
  EXPECT_EQ(ui->film->color(), UI::GameOverFilm);
  Run(1.9f);
  EXPECT_EQ(ui->film->color(), UI::GameOverFilm);
  // At 2.25 s the film is on its way from GameOverFilm to BlackFilm: red has begun to fall while
  // alpha has begun to rise. The callback waits for the end of that change.
  Run(0.35f);
  EXPECT_EQ(done, 0);
  const engine::Color mid = ui->film->color();
  EXPECT_LT(mid.r, UI::GameOverFilm.r);
  EXPECT_GT(mid.a, UI::GameOverFilm.a);
  Run(0.4f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(ui->film->color(), UI::BlackFilm);
  EXPECT_TRUE(ui->film->object().active_self());
}

TEST_F(UIRootTest, WithoutTheOpeningTheFrontScreenLiftsAtOnceAndGoesOnlyAfterPlayIsHandedOver) {
  UI* ui = MakeScene();
  // Set before Post, which chooses between the opening and the direct start by this value.
  data_->property->opening = Data::Off;
  // An optional tells "the callback has not run" apart from "it ran and the front film was off".
  // The callback has to find the front film still on.
  std::optional<bool> front_during_run;
  UI::Post([&] { front_during_run = UI::IsFrontFilmActive(); });
  EXPECT_TRUE(UI::IsFrontFilmActive());
  EXPECT_EQ(ui->front_film->color(), UI::BlackFilm);
  EXPECT_FALSE(ui->opening_text->object().active_self());
  EXPECT_FALSE(ui->opening_text_en->object().active_self());
  Run(0.05f);
  EXPECT_FALSE(front_during_run.has_value());
  Run(0.15f);
  ASSERT_TRUE(front_during_run.has_value());
  EXPECT_TRUE(*front_during_run);
  EXPECT_FALSE(UI::IsFrontFilmActive());
}

TEST_F(UIRootTest, TheOpeningShowsItsTextForAboutThreeSecondsAndHandsOverAfterFive) {
  UI* ui = MakeScene();
  data_->property->opening = Data::On;
  int ran = 0;
  UI::Post([&] { ++ran; });
  // Post also sets the bar order counter back to its first value.
  EXPECT_EQ(UI::GetProgressOIL(), UI::kFirstOIL);
  const CustomText& en = *ui->opening_text_en;
  EXPECT_TRUE(en.object().active_self());
  // The checks fall at 0.9, 1.6, 4.4, 5.1 and 5.4 s after Post. The text is still invisible at the
  // first, at alpha 0.9 for the second and third, and gone at the fourth. The callback runs
  // between the last two, and the front film is gone by then.
  Run(0.9f);
  EXPECT_FLOAT_EQ(en.GetColor().a, 0);
  Run(0.7f);
  EXPECT_FLOAT_EQ(en.GetColor().a, 0.9f);
  EXPECT_FLOAT_EQ(ui->opening_text->GetColor().a, 0.9f);
  Run(2.8f);
  EXPECT_FLOAT_EQ(en.GetColor().a, 0.9f);
  Run(0.7f);
  EXPECT_FLOAT_EQ(en.GetColor().a, 0);
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(UI::IsFrontFilmActive());
  Run(0.3f);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(UI::IsFrontFilmActive());
}

TEST_F(UIRootTest, WithoutARootTheQueriesAnswerNothing) {
  // No scene was made, so Init finds no root and the instance stays null. The counter calls then
  // answer -1 and the others null or false instead of failing.
  UI::Init();
  EXPECT_EQ(UI::Instance(), nullptr);
  EXPECT_EQ(UI::GetProgressOIL(), -1);
  EXPECT_EQ(UI::CountUpOIL(), -1);
  EXPECT_EQ(UI::GetUISelif(), nullptr);
  EXPECT_FALSE(UI::IsFrontFilmActive());
}

TEST_F(UIRootTest, TheBarOrderCounterRunsInStepsOfTwoAndWrapsPastThreeThousand) {
  MakeScene();
  UI::Post(nullptr);
  int last = 0;
  // 1495 steps of two add 2990, so reaching 3000 means that Post started the counter at 10. The
  // next step would give 3002, which is past the limit, and returns 10 itself rather than 12.
  for (int i = 0; i < 1495; ++i) last = UI::CountUpOIL();
  EXPECT_EQ(last, 3000);
  EXPECT_EQ(UI::CountUpOIL(), 10);
  EXPECT_EQ(UI::CountUpOIL(), 12);
  // A value set from outside wraps by the same rule: 3001 becomes 10, while 500 is kept.
  UI::SetValueProgressOIL(3001);
  EXPECT_EQ(UI::GetProgressOIL(), 10);
  UI::SetValueProgressOIL(500);
  EXPECT_EQ(UI::CountUpOIL(), 502);
}

TEST_F(UIRootTest, ArrivalAchievementsFollowTheAreaAndTheClearedPrisons) {
  struct Case {
    Manager::Area area;
    std::vector<int> cleared_prisons;
    std::vector<std::string> sent;
  };
  const std::vector<std::string> island = {"Arrival_Island", "Arrival_Labo", "Arrival_Labo_10", "Arrival_Labo_20"};
  const std::vector<std::string> underground = {"Arrival_Underground", "Arrival_Underground_1", "Arrival_Underground_2",
                                                "Arrival_Underground_3", "Arrival_Underground_4"};
  std::vector<std::string> camp = {"Arrival_Basecamp"};
  camp.insert(camp.end(), underground.begin(), underground.end());
  camp.insert(camp.end(), island.begin(), island.end());
  // Clearing prison n adds Arrival_Underground_(n + 1), so prisons 0 and 2 give _1 and _3. The
  // base camp needs no cleared prison: it sends all four, and the island's after them.
  std::vector<std::string> prisons = {"Arrival_Underground", "Arrival_Underground_1", "Arrival_Underground_3"};
  prisons.insert(prisons.end(), island.begin(), island.end());
  const Case cases[] = {
      {Manager::Area::Island, {}, {}},
      {Manager::Area::Dangeon_0, {}, {}},
      {Manager::Area::UnderGround, {0, 2}, prisons},
      {Manager::Area::BaseCamp_0, {}, camp},
  };
  for (const Case& c : cases) {
    Boot();
    UI* ui = MakeScene(c.area);
    Data::PropsData* field = Data::PropsData::Get(Area::UnderGround, Region::Field);
    ASSERT_NE(field, nullptr);
    for (int id : c.cleared_prisons)
      field->GetState(PropsType::Prison_0, PropsCategory::Obstacle, id)->state = PropsState::NotExist;
    // Drops the log lines of the scene's set-up, so that only those of the call below are counted.
    lines_.clear();
    ui->CheckArrivalAchievement();
    std::vector<std::string> sent;
    for (const std::string& line : LinesWith("Achivement!!!! :")) {
      // The name stands between the line's first colon and " t:". If " t:" were absent, substr
      // would take the rest of the line. The spelling in the search text has to match the log
      // exactly.
      const std::size_t from = line.find(':') + 1;
      sent.push_back(line.substr(from, line.find(" t:") - from));
    }
    // Comparing vectors checks the order of sending as well as the names.
    EXPECT_EQ(sent, c.sent) << engine::NameOf(c.area);
  }
}

}  // namespace
}  // namespace game
