/*
 * Runs the root of the game's interface: its screen films, digit plates, sorting orders for bars
 * and arrival achievements. Init finds the root object, publishes it as the shared instance and
 * sets up the panels; Post then shows the front film, plays the opening text if it is due and
 * hands over to play. The static methods work through that instance and do little or nothing
 * without it, so Init has to come first. Fades run as routines on the root, which look their
 * renderers up again after a wait because these may be gone by then.
 */
#include "ui/ui.h"

#include <algorithm>
#include <utility>

#include "content/custom_text.h"
#include "content/sprite_asset.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "platform/game_center_manager.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "savedata/props_data.h"
#include "ui/ui_coin.h"
#include "ui/ui_heart.h"
#include "ui/ui_menu.h"
#include "ui/ui_mini_map.h"
#include "ui/ui_reward.h"
#include "ui/ui_timer.h"

namespace game {
namespace {

constexpr std::string_view kFilm = "film";
constexpr std::string_view kFrontFilm = "front_film";
constexpr std::string_view kTextEn = "text_en";
constexpr std::string_view kText = "text";
constexpr std::string_view kHeart = "heart";
constexpr std::string_view kCoin = "coin";
constexpr std::string_view kMenu = "menu";
constexpr std::string_view kReward = "reward";
constexpr std::string_view kBattleTimer = "battle_timer";
constexpr std::string_view kMiniMap = "map";

// Fades of the films, in waits of 0.01 s.
constexpr float kVeilSteps = 10;
constexpr float kFrontFadeSteps = 10;
// The opening text: hidden for a second, then in to 0.9 and held for 3 s; the front screen lifts at 5 s.
constexpr float kOpeningPrepare = 1;
constexpr float kOpeningAlpha = 0.9f;
constexpr float kOpeningHold = 3;
constexpr float kOpeningWait = 5;
// Ten steps of 0.05 s make a fade of about half a second, so 1 s hidden, the fade in, 3 s held and
// the fade out end near the 5 s at which the front screen lifts.
constexpr float kTextStep = 0.1f;
constexpr float kTextWait = 0.05f;
// The game-over film stays red for two seconds, then blends into the dark grey in 51 steps.
constexpr float kGameOverHold = 2;
constexpr float kGameOverStep = 0.02f;
constexpr float kFilmWait = 0.01f;
// The countdown's leading zeros.
constexpr float kDimAlpha = 0.4f;
constexpr int kCountdownCells = 3;
constexpr int kOILStep = 2;

// Prefers the manager's data and falls back to the holder's, so it also works before the root or
// its manager exists.
Data* SavedData() {
  UI* ui = UI::Instance();
  Manager* m = ui ? ui->m.get() : nullptr;
  return m && m->data ? m->data : DataHolder::Get();
}

void SetCell(engine::SpriteRenderer* cell, const engine::Sprite* sprite) {
  if (cell) cell->set_sprite(sprite);
}

// Clears at most `count` cells, and fewer when the plate is shorter.
void Blank(UI::Cells cells, std::size_t count) {
  for (std::size_t i = 0; i < cells.size() && i < count; ++i) SetCell(cells[i].get(), nullptr);
}

void SendAll(std::initializer_list<AchievementType> kinds) {
  for (AchievementType kind : kinds) GameCenterManager::SendAchievement(kind, false);
}

}  // namespace

void UI::Register(engine::Registry& registry) { registry.Add<UI>("UI", {{"ui_camea", engine::FieldKind::Object}}); }

void UI::Configure(const engine::Fields& fields) {
  if (engine::Object* o = fields.GetObject("ui_camea")) ui_camea = o->GetComponent<engine::Camera>();
}

// ---- Set-up and opening ---------------------------------------------------------------------------------------

void UI::Init() {
  engine::Runtime* runtime = engine::Runtime::current();
  engine::Object* root = runtime ? runtime->FindObject(kObjectName) : nullptr;
  UI* ui = root ? root->GetComponent<UI>() : nullptr;
  // Set even when no root was found, so a handle to an earlier root does not linger.
  instance = ui;
  if (!ui) return;
  ui->m = Manager::Instance();
  ui->film = Utils::GetComponent<engine::SpriteRenderer>(root, kFilm);
  ui->front_film = Utils::GetComponent<engine::SpriteRenderer>(root, kFrontFilm);
  // Hidden until Post shows it.
  if (engine::SpriteRenderer* front = ui->front_film.get()) front->object().SetActive(false);
  UIHeart::Init(root->FindChild(kHeart));
  UICoin::Init(root->FindChild(kCoin));
  UIMenu::Init(root->FindChild(kMenu));
  UIReward::Init(root->FindChild(kReward));
  // Only the two battle areas have a countdown.
  const Data* data = SavedData();
  // Without saved data the area is None, and neither the countdown nor the mini map is set up.
  const Area area = data ? data->property->area : Area::None;
  if (area == Area::UnderGround || area == Area::BaseCamp_0) UITimer::Init(root->FindChild(kBattleTimer));
  // Only the dungeon has a mini map.
  if (area == Area::Dangeon_0) UIMiniMap::Init(root->FindChild(kMiniMap));
  // SetFilm works through the instance, so it has to follow the binding of the film above.
  SetFilm(false, false);
  if (engine::SpriteRenderer* front = ui->front_film.get()) {
    ui->opening_text_en = Utils::GetComponent<CustomText>(&front->object(), kTextEn);
    ui->opening_text = Utils::GetComponent<CustomText>(&front->object(), kText);
  }
  // Both lines hang under the front film; without that film they are null and skipped.
  for (CustomText* text : {ui->opening_text_en.get(), ui->opening_text.get()})
    if (text) text->Init();
}

void UI::Post(Action run) {
  UI* ui = instance.get();
  // Without a root `run` is dropped and not called.
  if (!ui) return;
  // Bars of the new scene start again from the lowest order.
  ui->ui_progress_oil = kFirstOIL;
  const Data* data = SavedData();
  float wait = 0;
  if (data && data->property->opening == Data::On) {
    if (CustomText* text = ui->opening_text.get()) text->SetText(TextData::GetOpening(), -1);
    ui->StartRoutine(ui->FadeOpeningText(kOpeningPrepare, 0, kOpeningAlpha, kOpeningHold));
    // Holds the front film until the opening text is through; otherwise the wait stays 0 and the
    // fade starts at once.
    wait = kOpeningWait;
  } else {
    for (CustomText* text : {ui->opening_text_en.get(), ui->opening_text.get()})
      if (text) text->object().SetActive(false);
  }
  if (engine::SpriteRenderer* front = ui->front_film.get()) {
    front->object().SetActive(true);
    front->set_color(BlackFilm);
  }
  // The front screen stays up until play has been handed over.
  engine::Handle<UI> self = ui;
  // The film is looked up when the fade ends, through a handle, because `run` may have changed the
  // scene by then.
  Action extended = [self, run = std::move(run)] {
    if (run) run();
    if (UI* u = self.get())
      if (engine::SpriteRenderer* front = u->front_film.get()) front->object().SetActive(false);
  };
  ui->CheckArrivalAchievement();
  ui->StartRoutine(ui->Opening(wait, std::move(extended)));
}

engine::Routine UI::Opening(float wait, Action run) {
  co_await engine::WaitSeconds{wait};
  // The action rides on the fade as its callback, so play starts once the film has cleared.
  co_await Utils::Fade(front_film, 1, 0, std::move(run), kFrontFadeSteps);
}

engine::Routine UI::FadeOpeningText(float prepare_time, float from, float to, float wait_time) {
  const auto set_alpha = [this](float alpha) {
    for (CustomText* text : {opening_text_en.get(), opening_text.get()})
      if (text) text->SetAlpha(alpha);
  };
  // The starting alpha is applied before the first wait, or the text would show during the
  // preparation time.
  set_alpha(from);
  co_await engine::WaitSeconds{prepare_time};
  // The first pass goes from `from` to `to`, the second from there to 0. Each ends with the same
  // hold, which after the second pass is spent with the text invisible.
  for (int pass = 0; pass < 2; ++pass) {
    for (float per = 0; per <= 1; per += kTextStep) {
      set_alpha(from + (to - from) * per);
      co_await engine::WaitSeconds{kTextWait};
    }
    // Adding 0.1 repeatedly can overshoot 1 by rounding and end the loop a step early, so the
    // target is set outright.
    set_alpha(to);
    co_await engine::WaitSeconds{wait_time};
    // The second pass fades out from wherever the line stands now.
    const CustomText* text = opening_text.get();
    from = text ? text->GetColor().a : to;
    to = 0;
  }
}

// ---- Films ----------------------------------------------------------------------------------------------------

void UI::SetFilm(bool enabled, bool fade) {
  UI* ui = instance.get();
  engine::SpriteRenderer* sr = ui ? ui->film.get() : nullptr;
  if (!sr) return;
  if (!fade) {
    sr->object().SetActive(enabled);
    // The alpha is restored even when hiding, since an earlier fade may have left another value
    // behind.
    sr->set_alpha(FilmAlpha);
    return;
  }
  if (enabled) {
    // The object has to be active before the fade, or the film would not be drawn while it
    // darkens.
    sr->object().SetActive(true);
    ui->StartRoutine(Utils::Fade(sr, 0, FilmAlpha, nullptr, kVeilSteps));
    return;
  }
  // The film is switched off only after the fade, and through a handle, since the renderer may be
  // destroyed before the callback runs.
  engine::Handle<engine::SpriteRenderer> film = sr;
  ui->StartRoutine(Utils::Fade(
      sr, FilmAlpha, 0,
      [film] {
        if (engine::SpriteRenderer* f = film.get()) f->object().SetActive(false);
      },
      kVeilSteps));
}

// Fades from clear to full black and leaves the film standing; ReverseFilmBlackOut is the way
// back. Without a film the callback is dropped, so a caller must not rely on it alone to go on.
void UI::SetFilmBlackOut(Action callback, float speed) {
  UI* ui = instance.get();
  engine::SpriteRenderer* sr = ui ? ui->film.get() : nullptr;
  if (!sr) return;
  sr->object().SetActive(true);
  sr->set_color(engine::Color::Black());
  ui->StartRoutine(Utils::Fade(sr, 0, 1, std::move(callback), speed));
}

void UI::ReverseFilmBlackOut(Action callback, bool Immediate, float speed) {
  UI* ui = instance.get();
  engine::SpriteRenderer* sr = ui ? ui->film.get() : nullptr;
  if (!sr) return;
  sr->object().SetActive(true);
  sr->set_color(engine::Color::Black());
  // Immediate passes 0 in place of the speed. Unlike SetFilm, this method adds no step that
  // switches the film's object off afterwards.
  ui->StartRoutine(Utils::Fade(sr, 1, 0, std::move(callback), Immediate ? 0 : speed));
}

void UI::SetGameOverFilm(Action callback) {
  UI* ui = instance.get();
  engine::SpriteRenderer* sr = ui ? ui->film.get() : nullptr;
  if (!sr) return;
  sr->object().SetActive(true);
  // The red is set before the routine starts, because the routine begins with the hold and sets no
  // colour until that is over.
  sr->set_color(GameOverFilm);
  ui->StartRoutine(ui->_SetGameOverFilm(std::move(callback)));
}

// The callback comes about 2.5 s after the start: 2 s of hold and some 50 waits of 0.01 s. It runs
// even if the film is gone by then.
engine::Routine UI::_SetGameOverFilm(Action callback) {
  co_await engine::WaitSeconds{kGameOverHold};
  for (float per = 0; per <= 1; per += kGameOverStep) {
    if (engine::SpriteRenderer* sr = film.get()) sr->set_color(Utils::Lerp(GameOverFilm, BlackFilm, per));
    co_await engine::WaitSeconds{kFilmWait};
  }
  // Sets the final colour outright, as rounding in the steps may stop the blend just short of it.
  if (engine::SpriteRenderer* sr = film.get()) sr->set_color(BlackFilm);
  if (callback) callback();
}

bool UI::IsFrontFilmActive() {
  const UI* ui = instance.get();
  const engine::SpriteRenderer* sr = ui ? ui->front_film.get() : nullptr;
  // Asks for the object's own flag, which Post sets and clears again after `run` has returned.
  return sr && sr->object().active_self();
}

// ---- Digits ---------------------------------------------------------------------------------------------------

void UI::SetNumericSr(int num, engine::SpriteRenderer* sr, Cells array, bool error) {
  const Number type = error ? Number::MiniRed : Number::Mini;
  // Blanking comes first because `sr` may itself be one of the cells, as it is for the alchemy
  // badge.
  Blank(array, 2);
  num = std::max(num, 0);
  const int digits = Utils::Digit(num);
  // A 7 goes to `sr` alone, and 42 puts 4 and 2 in the first two cells. Three digits or more match
  // neither case and leave the plate blank.
  if (digits == 1) {
    SetCell(sr, SpriteAsset::GetNumber(type, num));
  } else if (digits == 2 && array.size() >= 2) {
    SetCell(array[0].get(), SpriteAsset::GetNumber(type, num / 10));
    SetCell(array[1].get(), SpriteAsset::GetNumber(type, num % 10));
  }
}

int UI::SetNumericSr(int num, Cells array, Number type) {
  // Clears the whole plate, so no digit of a longer earlier number stays behind.
  Blank(array, array.size());
  if (array.empty()) return 0;
  num = std::max(num, 0);
  int digits = Utils::Digit(num);
  const int cells = static_cast<int>(array.size());
  // With three cells, 1234 becomes 999.
  if (digits > cells) {
    // As many nines as there are cells: the largest figure the plate can hold.
    num = 0;
    for (int i = 0; i < cells; ++i) num = num * 10 + 9;
    digits = cells;
  }
  // Fills from the last digit backwards but starts at the left edge: 42 on three cells writes 2 to
  // cell 1 and 4 to cell 0, and cell 2 stays blank. The answer tells the caller how many cells are
  // in use.
  for (int i = digits - 1; i >= 0; --i, num /= 10) SetCell(array[i].get(), SpriteAsset::GetNumber(type, num % 10));
  return digits;
}

void UI::SetNumericSrCountDown(int num, Cells array) {
  UI* ui = instance.get();
  if (!ui) return;
  num = std::max(num, 0);
  // 100 still shows in the normal digits, 99 in red.
  const Number type = num < 100 ? Number::MiniRed : Number::Mini;
  const int digits = Utils::Digit(num);
  for (int i = 0; i < static_cast<int>(array.size()) && i < kCountdownCells; ++i) {
    engine::SpriteRenderer* cell = array[i].get();
    if (!cell) continue;
    cell->set_sprite(nullptr);
    // Unlike the other plates this one is aligned to the right: 42 shows a dim 0, then 4 and 2 at
    // full alpha.
    if (ui->IsEffectiveness(digits, i)) {
      cell->set_sprite(SpriteAsset::GetNumber(type, ui->GetNumber(num, i)));
      // The alpha is set back to 1 because the same cell may have held a dim zero a moment ago.
      cell->set_alpha(1);
    } else {
      cell->set_sprite(SpriteAsset::GetNumber(type, 0));
      cell->set_alpha(kDimAlpha);
    }
  }
}

// Tells whether a cell holds a real digit: two digits use cells 1 and 2, three use all three, and
// any other count only the last.
bool UI::IsEffectiveness(int digit, int index) const {
  if (digit == 2) return index != 0;
  if (digit == 3) return index < 3;
  return index == 2;
}

// Cell 0 is the hundreds, so 305 gives 3, 0 and 5. The result for cell 0 is a single digit only
// while `num` is at most 999.
int UI::GetNumber(int num, int index) const {
  if (index == 0) return num / 100;
  if (index == 1) return num % 100 / 10;
  return num % 10;
}

// ---- Sorting orders of enemy bars -----------------------------------------------------------------------------

int UI::CountUpOIL() {
  UI* ui = instance.get();
  // Without a root the bar keeps its template's order.
  if (!ui) return -1;
  // The step comes before the answer, so the first bar after a reset gets kFirstOIL + 2 and
  // neighbours lie two orders apart.
  ui->ui_progress_oil += kOILStep;
  // Past the last order the count starts over, so bars far enough apart in time can share an
  // order.
  if (ui->ui_progress_oil > kLastOIL) ui->ui_progress_oil = kFirstOIL;
  return ui->ui_progress_oil;
}

void UI::SetValueProgressOIL(int value) {
  // Only the upper bound is enforced; a value below kFirstOIL is stored as it is.
  if (UI* ui = instance.get()) ui->ui_progress_oil = value > kLastOIL ? kFirstOIL : value;
}

// Reads the order without advancing it; -1 stands for no root, as in CountUpOIL.
int UI::GetProgressOIL() {
  const UI* ui = instance.get();
  return ui ? ui->ui_progress_oil : -1;
}

// ---- The speech bubble ----------------------------------------------------------------------------------------

UISerif* UI::GetUISelif() {
  const UI* ui = instance.get();
  return ui ? ui->ui_selif.get() : nullptr;
}

// ---- Arrival achievements -------------------------------------------------------------------------------------

void UI::CheckArrivalAchievement() {
  const Data* data = SavedData();
  if (!data) return;
  // Reaching an area also sends the achievements of the areas before it: the underground includes
  // the island's, the base camp both. This happens at every Post, so a kind can be sent many
  // times.
  switch (data->property->area) {
    case Area::UnderGround: {
      GameCenterManager::SendAchievement(AchievementType::Arrival_Underground, false);
      // Each prison cleared away in the underground has its own achievement.
      constexpr AchievementType kPrisons[] = {
          AchievementType::Arrival_Underground_1, AchievementType::Arrival_Underground_2,
          AchievementType::Arrival_Underground_3, AchievementType::Arrival_Underground_4};
      const Data::PropsData* field = Data::PropsData::Get(Area::UnderGround, Region::Field);
      for (int id = 0; id < 4; ++id) {
        // The prison's id is also its place in kPrisons, so the order of that list and the loop's
        // bound have to agree.
        if (field && field->GetState(PropsType::Prison_0, PropsCategory::Obstacle, id)->state == PropsState::NotExist)
          GameCenterManager::SendAchievement(kPrisons[id], false);
      }
      CheckIsland();
      break;
    }
    case Area::BaseCamp_0:
      GameCenterManager::SendAchievement(AchievementType::Arrival_Basecamp, false);
      CheckUnderground();
      CheckIsland();
      break;
    default: break;
  }
}

void UI::CheckIsland() {
  SendAll({AchievementType::Arrival_Island, AchievementType::Arrival_Labo, AchievementType::Arrival_Labo_10,
           AchievementType::Arrival_Labo_20});
}

// Sends the four prison achievements without looking at the prisons' state, unlike the check made
// in the underground itself.
void UI::CheckUnderground() {
  SendAll({AchievementType::Arrival_Underground, AchievementType::Arrival_Underground_1,
           AchievementType::Arrival_Underground_2, AchievementType::Arrival_Underground_3,
           AchievementType::Arrival_Underground_4});
}

void UI::SetBottleAnimation(engine::Object* t, engine::Vec2 from, engine::Vec2 to, Action action,
                            float /*resolution*/) {
  // The action is handed on to the move. The last parameter is not read, so its value changes
  // nothing.
  StartRoutine(Utils::Move(t, from, to, std::move(action), 100, 1));
}

}  // namespace game
