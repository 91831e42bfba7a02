#include "ui/ui_game_over.h"

#include <string>

#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/sound.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/loading.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "platform/ad_manager.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "ui/ui.h"
#include "ui/ui_coin.h"
#include "ui/ui_reward.h"

namespace game {

namespace {

constexpr std::string_view kOk = "b_ok";
constexpr std::string_view kText = "text";
constexpr std::string_view kVideo = "video";
constexpr std::string_view kPlay = "video/b_play";
constexpr std::string_view kVideoText = "video/text";
constexpr float kScaleStep = 0.01f;
constexpr float kScaleResolution = 0.1f;

}  // namespace

void UIGameOver::Register(engine::Registry& registry) { registry.Add<UIGameOver>("UIGameOver", {}); }

void UIGameOver::SetPenalties() {
  Data* data = DataHolder::Get();
  if (!data) return;
  penalties_coin = data->property->coin.Get() / 2;
  data->property->DelCoin(penalties_coin);
}

UIGameOver* UIGameOver::Show(const Action& /*callback*/, bool sunk) {
  UI* ui = UI::Instance();
  engine::Object* made = ui ? Utils::Load(kTemplate, &ui->object()) : nullptr;
  UIGameOver* screen = made ? made->GetComponent<UIGameOver>() : nullptr;
  if (!screen) {
    if (made) made->Destroy();
    return nullptr;
  }
  instance = screen;
  screen->data = DataHolder::Get();
  screen->_Init(sunk);
  screen->_Show();
  return screen;
}

void UIGameOver::_Init(bool sunk) {
  b_ok = Utils::GetComponent<engine::SpriteRenderer>(&object(), kOk);
  touch_ok = Utils::GetComponent<TouchEvent>(&object(), kOk);
  text = Utils::GetComponent<CustomText>(&object(), kText);
  video_t = object().Find(kVideo);
  b_play = Utils::GetComponent<engine::SpriteRenderer>(&object(), kPlay);
  touch_play = Utils::GetComponent<TouchEvent>(&object(), kPlay);
  video_text = Utils::GetComponent<CustomText>(&object(), kVideoText);
  engine::Handle<UIGameOver> self(this);
  if (TouchEvent* t = touch_ok.get())
    t->ClickUp.Add([self] {
      if (UIGameOver* s = self.get()) s->OnOK();
    });
  if (TouchEvent* t = touch_play.get())
    t->ClickUp.Add([self] {
      if (UIGameOver* s = self.get()) s->OnPlay();
    });
  // While nothing is stored (the bomb defence, the laboratory's last stretch) the reload brings the coins back,
  // so the screen does not speak of losing them.
  keeps_coins = sunk || Data::deter_saved;
  const std::string& line = sunk                ? TextData::GetGameOverSunk()
                            : Data::deter_saved ? TextData::GetGameOverKept()
                                                : TextData::GetGameOver();
  if (CustomText* t = text.get()) t->SetText(line, -1);
  if (CustomText* t = video_text.get()) t->SetText(TextData::GetGameOverVideoText(), -1);
  if (engine::Object* v = video_t.get()) v->SetActive(false);
}

void UIGameOver::_Show() {
  Sound::PlaySe(Sound::SeType::Jump_0);
  object().SetActive(true);
  SetButtons(false);
  engine::Handle<UIGameOver> self(this);
  StartRoutine(Utils::Scaling(engine::Handle<engine::Object>(&object()), 0, 1, kScaleStep, kScaleResolution, [self] {
    if (UIGameOver* s = self.get()) s->OnCompleted();
  }));
  StartRoutine(WatchVideo());
}

void UIGameOver::OnCompleted() {
  SetButtons(true);
  // A video would buy back coins that are not lost, so none is offered then.
  if (engine::Object* v = video_t.get()) v->SetActive(!keeps_coins && AdManager::IsVideoLoadCompleted());
}

engine::Routine UIGameOver::WatchVideo() {
  // The offer appears as soon as a video is ready, also while the screen is still opening.
  if (keeps_coins) co_return;
  while (!AdManager::IsVideoLoadCompleted()) co_await engine::WaitSeconds{kVideoPoll};
  if (engine::Object* v = video_t.get()) v->SetActive(true);
}

void UIGameOver::SetButtons(bool enabled) {
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(enabled);
  if (TouchEvent* t = touch_play.get()) t->SetEnabled(enabled);
}

void UIGameOver::Leave() {
  SetButtons(false);
  if (engine::SpriteRenderer* sr = b_ok.get()) sr->set_alpha(kDimmedAlpha);
  Sound::PlaySe(Sound::SeType::Click_1);
}

void UIGameOver::OnOK() {
  Leave();
  // A penalty that the reload undoes is not run off the counter either.
  if (!keeps_coins) UICoin::Set(-penalties_coin);
  penalties_coin = 0;
  if (UI* ui = UI::Instance()) ui->StartRoutine(Load());
}

void UIGameOver::OnPlay() {
  object().SetActive(false);
  Leave();
  engine::Handle<UIGameOver> self(this);
  // A failed video shows its own message first; dismissing it goes on as OK, with the penalty kept.
  UIReward::PlayVideo(
      [] {
        if (Data* data = DataHolder::Get()) {
          data->property->AddCoin(penalties_coin);
          data->Save();
        }
        penalties_coin = 0;
        if (UI* ui = UI::Instance()) ui->StartRoutine(Load());
      },
      [self] {
        if (UIGameOver* s = self.get()) s->OnOK();
      });
}

engine::Routine UIGameOver::Load() {
  // The counter is idle once it has played every change queued on it; waiting for it to match the saved coins
  // could last for ever when the two never meet.
  for (;;) {
    const UICoin* counter = UICoin::Instance();
    if (!counter || (!counter->update_coin && counter->queue.empty())) break;
    co_await engine::WaitSeconds{kCoinPoll};
  }
  co_await engine::WaitSeconds{kReloadWait};
  DataHolder::Clear();
  engine::Runtime* runtime = engine::Runtime::current();
  UI* ui = UI::Instance();
  if (!runtime || !ui) co_return;
  co_await Loading::Load(runtime->scene_name(), std::string(kBootScene), engine::Handle<engine::Object>(&ui->object()),
                         -1);
}

void UIGameOver::OnDestroy() {
  Updater::OnDestroy();
  if (instance.get() == this) instance.reset();
}

}  // namespace game
