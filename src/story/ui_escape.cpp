// The escape's question and the scene it begins: the record and the last save, the camp going aboard in a
// black-out, the princess's and the engineer's words, and the stranger who comes with a bomb and turns.

#include "story/ui_escape.h"

#include <string>
#include <utility>

#include "actors/touch_event.h"
#include "content/prefab_asset.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/data.h"
#include "savedata/pkey.h"
#include "story/events.h"
#include "story/events_trigger.h"
#include "story/submarine.h"
#include "story/ui_serif.h"
#include "ui/ui.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_ch.h"
#include "world/props_manager.h"

namespace game {

namespace {

constexpr std::string_view kOk = "b_ok";
constexpr std::string_view kCancel = "b_cancel";
constexpr std::string_view kBomb = "bomb";
// The view scales in and out in ten steps of 0.01 s.
constexpr float kScaleInterval = 0.01f;
// Going from 0 to 1 by 0.1 takes ten steps, so at 0.01 s each the view opens or closes in about
// 0.1 s.
constexpr float kScaleStep = 0.1f;
// The scene: the pause before the black-out, its speeds, the pauses before the first and the last words.
constexpr float kBlackOutDelay = 1;
constexpr float kBlackOutSpeed = 200;
constexpr float kRevealSpeed = 50;
constexpr float kFirstWordDelay = 1;
constexpr float kStrangerWordDelay = 2;
constexpr float kLineHeight = 150;

const PKey kBoat(PropsType::Submarine, PropsCategory::Spot, 0);
const PKey kStranger(PropsType::Mob, PropsCategory::Ch, PropsCh::kBombMobId);

// The words close by themselves after a wait or at a tap, and `then` runs as the bubble's end
// action. Without a UI or a bubble template `then` never runs, and the scene stops at that point.
void Say(UISerif::TextType text, std::function<void()> then) {
  if (UI* ui = UI::Instance())
    UISerif::Show(&ui->object(), UISerif::Type::SelfDispose, text, kLineHeight, nullptr, std::move(then));
}

// The delay runs on the UI root and not on a dialog, so it goes on after the dialog that started
// it is destroyed.
void After(float seconds, std::function<void()> then) {
  if (UI* ui = UI::Instance()) ui->StartRoutine(Utils::Delay(seconds, std::move(then)));
}

// Looked up anew at each use instead of being kept, as the scene needs it at two moments far
// apart. Null when the stranger or its bomb child is not there.
engine::Object* StrangersBomb() {
  Props* stranger = PropsManager::GetProps(Region::Field, kStranger, true);
  return stranger ? stranger->object().FindChild(kBomb) : nullptr;
}

}  // namespace

void UIEscape::Register(engine::Registry& registry) { registry.Add<UIEscape>("UIEscape", {}); }

UIEscape* UIEscape::Show(Action ok_callback, Action cancel_callback) {
  UIEscape* dialog = Init();
  if (!dialog) return nullptr;
  // The callbacks are stored before the view opens, so they are in place when the buttons start to
  // react.
  dialog->ok_callback = std::move(ok_callback);
  dialog->cancel_callback = std::move(cancel_callback);
  dialog->_Show();
  return dialog;
}

UIEscape* UIEscape::Init() {
  UI* ui = UI::Instance();
  UIEscape* dialog =
      Utils::Make<UIEscape>(PrefabAsset::GetUIEscape(), ui ? &ui->object() : nullptr, "the escape dialog");
  if (!dialog) return nullptr;
  // Set before the parts are bound; a later dialog takes this place over.
  instance = dialog;
  dialog->_Init();
  return dialog;
}

void UIEscape::_Init() {
  // May be null; OnOK then skips the save and still begins the scene.
  data = DataHolder::Get();
  b_ok = Utils::GetComponent<engine::SpriteRenderer>(&object(), kOk);
  b_cancel = Utils::GetComponent<engine::SpriteRenderer>(&object(), kCancel);
  touch_ok = Utils::GetComponent<TouchEvent>(&object(), kOk);
  touch_cancel = Utils::GetComponent<TouchEvent>(&object(), kCancel);
  if (TouchEvent* t = touch_ok.get()) t->ClickUp.Add([this] { OnOK(); });
  if (TouchEvent* t = touch_cancel.get()) t->ClickUp.Add([this] { OnCancel(); });
}

void UIEscape::_Show() {
  object().SetActive(true);
  UI::SetFilm(true, false);
  // Both buttons stay off while the view grows, so a press cannot answer a half-open dialog. The
  // end of the scaling turns them on.
  OnCompleted(false);
  StartRoutine(Utils::Scaling(&object(), 0, 1, kScaleInterval, kScaleStep, [this] { OnCompleted(true); }));
}

void UIEscape::OnCompleted(bool enabled) {
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(enabled);
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(enabled);
}

void UIEscape::OnOK() {
  Utils::Log("GO BOSS");
  Sound::PlaySe(SeType::Click_0);
  // Fired before the save, so that whatever the event records is part of the last stored state.
  Events::Fire(Events::Trigger::CompleteSubmarineTap, Area::BaseCamp_0, Region::Field, nullptr, false);
  if (data) data->Save();
  // From here on nothing is stored: a game closed during the defence starts again before this answer.
  Data::deter_saved = true;
  if (Map* map = Map::Instance())
    if (Submarine* submarine = map->submarine.get()) submarine->SetState(Submarine::State::Battle);
  // The callback is copied first and called after Close has begun, so the caller's action finds
  // the buttons off and the film lifted.
  Action ok = ok_callback;
  Close();
  if (ok) ok();
  // Comes last, after the caller's action. The method is static and its steps hold nothing of the
  // dialog, which is destroyed about 0.1 s later.
  SetPreEscape();
}

void UIEscape::OnCancel() {
  Sound::PlaySe(SeType::Cancel_0);
  // Same order as for OK, but the save, the saving flag and the submarine's state are left
  // untouched here.
  Action cancel = cancel_callback;
  Close();
  if (cancel) cancel();
}

void UIEscape::Close() {
  Sound::PlaySe(SeType::Cancel_0);
  UI::SetFilm(false, false);
  // Turned off before the shrinking starts, so a second press in that time cannot answer again or
  // start another close.
  OnCompleted(false);
  StartRoutine(Utils::Scaling(&object(), 1, 0, kScaleInterval, kScaleStep, [this] { OnHideCompleted(); }));
}

void UIEscape::OnHideCompleted() {
  object().SetActive(false);
  // Reached only when the scaling has ended; until then the dialog must live, because the routine
  // calls back into it.
  object().Destroy();
}

// ---- The scene before the defence ---------------------------------------------------------------------------------

void UIEscape::SetPreEscape() {
  // The boat takes no touches from here on; nothing in the steps below turns them on again.
  if (Props* boat = PropsManager::GetProps(Region::Field, kBoat, true)) boat->SetTouchActive(false);
  // The steps are written last to first, since each captures the next by copy. They run as words,
  // stranger_comes, stranger_turns.
  const auto stranger_turns = [] {
    if (engine::Object* bomb = StrangersBomb()) bomb->SetActive(false);
    if (auto* stranger = dynamic_cast<PropsCh*>(PropsManager::GetProps(Region::Field, kStranger, true)))
      stranger->Trans();
  };
  // The bomb is shown only after the stranger has been asked to exist. Two seconds later come the
  // doctor's words, and their closing hides the bomb and calls Trans.
  const auto stranger_comes = [stranger_turns] {
    PropsManager::RequestStateTransition(Region::Field, kStranger, PropsState::Exist, false);
    if (engine::Object* bomb = StrangersBomb()) bomb->SetActive(true);
    ResetProps(PropsType::Anonymous, PropsCategory::Art, 4, PropsState::Exist);
    After(kStrangerWordDelay, [stranger_turns] { Say(UISerif::TextType::DoctorComing, stranger_turns); });
  };
  // Handed on as the callback of the reveal. The princess speaks after a second, the engineer's
  // words follow when hers close, and the stranger comes when those close.
  const auto words = [stranger_comes] {
    Sound::PauseBgm();
    After(kFirstWordDelay, [stranger_comes] {
      Say(UISerif::TextType::PrincessPreEscape,
          [stranger_comes] { Say(UISerif::TextType::DevPreEscape, stranger_comes); });
    });
  };
  // After one second the black-out starts, and the boarding is requested right after that call,
  // not in its callback. The callback starts the reveal, at a lower speed value, with `words` as
  // its own.
  After(kBlackOutDelay, [words] {
    UI::SetFilmBlackOut([words] { UI::ReverseFilmBlackOut(words, false, kRevealSpeed); }, kBlackOutSpeed);
    if (Map* map = Map::Instance())
      if (Submarine* submarine = map->submarine.get()) submarine->RideSubmarineAllCh();
  });
}

void UIEscape::ResetProps(PropsType type, PropsCategory category, int id, PropsState after_state) {
  Props* props = PropsManager::GetProps(Region::Field, PKey(type, category, id), true);
  if (!props) return;
  const PropsState now = props->GetState();
  // Only a change between Exist and another state counts. An object in NotExist asked to Exist
  // flips; one already in Exist is left alone, so asking twice does nothing more.
  const bool flips = (now == PropsState::NotExist && after_state == PropsState::Exist) ||
                     (now == PropsState::Exist && after_state != PropsState::Exist);
  if (!flips) return;
  PropsManager::RequestStateTransition(Region::Field, PKey(type, category, id), after_state, false);
  // Switched on even when the object goes absent, so that the look of the new state set next can
  // show.
  props->object().SetActive(true);
  props->SetVisibility(after_state);
}

}  // namespace game
