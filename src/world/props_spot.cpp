/*
 * Adds behaviour of their own to a few types of spot, chosen by type, and leaves the rest to
 * Props. Init gives some spots their first pose, and FinishedAction runs a spot's effect once the
 * hero's action is over. Levers work in two steps: TouchLever starts the clip, and the clip's end
 * event comes back through OnAnimationEvent to EndLeverAnimation, which carries out the rest.
 * Lever and alchemy progress is kept in the save data, so poses and repeat checks read it from
 * there.
 */
#include "world/props_spot.h"

#include <cctype>
#include <string>

#include "actors/character_main.h"
#include "actors/selector.h"
#include "content/layer.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "dungeon/dangeon_gimmick.h"
#include "engine/animator.h"
#include "engine/enum.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "platform/achievement_type.h"
#include "platform/game_center_manager.h"
#include "savedata/alchemy_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/property.h"
#include "story/submarine.h"
#include "ui/alchemy_timer.h"
#include "ui/ui.h"
#include "ui/ui_menu.h"
#include "world/map.h"
#include "world/props_fields.h"
#include "world/props_manager.h"

namespace game {

void PropsSpot::Register(engine::Registry& r) {
  // OnAnimationEvent compares against these same three names, so renaming an event means changing
  // both places.
  r.Add<PropsSpot>("PropsSpot", Props::FieldSpecs(), {"EndLeverAnimation", "HideSelector", "EndAnimation"});
}

void PropsSpot::Init(Area area_, Region region_, PropsManager* props_m_) {
  Props::Init(area_, region_, props_m_);
  switch (type) {
    case Type::AlchemyMachine:
      // A working pot sets its badge up, which pays out the units finished while the game was away.
      if (const Data* data = DataHolder::Get(); data && data->alchemy->IsAlchemyTime(id))
        AlchemyTimer::Show(&object(), id);
      // Posed after the badge, because paying out finished units can change whether the machine
      // still counts as producing.
      SetAlchemyAnimation();
      break;
    case Type::Submarine:
      if (!renderers.empty() && renderers[0]) renderers[0]->set_order(submarine_order);
      break;
    case Type::Dangeon_Transfer:
      if (animator) Utils::Play(animator.get(), kTransferOff, 0, Utils::NonRebind);
      break;
    default: break;
  }
}

void PropsSpot::SetAlchemyAnimation() {
  Data* data = DataHolder::Get();
  // An unbuilt machine changes only its pose; its touch setting stays as it is. Without save data
  // a built machine falls through to the waiting pose.
  if (GetState() == State::Prepare) {
    if (animator) Utils::Play(animator.get(), kAlchemyDisable, 0, Utils::NonRebind);
  } else if (data != nullptr && data->alchemy->IsAlchemyTime(id)) {
    SetTouchActive(false);
    if (animator) Utils::Play(animator.get(), kAlchemyWork, 1, Utils::NonRebind);
  } else {
    SetTouchActive(true);
    if (animator) Utils::Play(animator.get(), kAlchemyWait, 0, Utils::NonRebind);
  }
}

void PropsSpot::StateTransition(State activate, bool forced) {
  Props::StateTransition(activate, forced);
  // The mine car and the submarine reach Exist without the sound.
  if (activate != State::Exist || type == Type::Minecar || type == Type::Submarine) return;
  // A station just built announces itself, unless the hero is inside the laboratory window.
  const Data* data = DataHolder::Get();
  if (data != nullptr && data->property->region == Region::Popup) return;
  Sound::PlaySe(SeType::Complete_0);
}

void PropsSpot::FinishedAction(CharacterState action, Character* ch) {
  switch (type) {
    case Type::Lever: TouchLever(); break;
    case Type::Lab_Culturemedium:
      // The new colour is stored before the check, which would otherwise run against the previous
      // one.
      ChangeMediumColor();
      Dangeon::CheckGimmic(id);
      break;
    case Type::Anvil_0:
    case Type::Anvil_1:
      // The forged item the crafting screen showed on the anvil goes.
      SetSprite(1, nullptr);
      break;
    default: break;
  }
  // The base comes last: it releases the character and, for a spot still in Prepare, settles the
  // price and moves it to Exist.
  Props::FinishedAction(action, ch);
}

void PropsSpot::OnTransfer() {
  if (animator) Utils::Play(animator.get(), kTransferOn, 1, Utils::NonRebind);
}

void PropsSpot::PlayTransfer() {
  CharacterMain* hero = Manager::Main();
  if (!hero) return;
  hero->SetHide();
  // The black-out's callback runs later, when the hero may be gone; the handle then gives null
  // where a raw pointer would dangle.
  engine::Handle<CharacterMain> self(hero);
  UI::SetFilmBlackOut(
      [self] {
        CharacterMain* h = self.get();
        if (!h) return;
        // The steps are nested to keep their order: the warp starts only from the black-out's
        // callback, and the fade back and the re-enabling of menu, map and characters wait for the
        // warp's own callback.
        h->TransferOK([] {
          UI::ReverseFilmBlackOut(nullptr, false, kHoleFadeBack);
          UIMenu::EnabledAll();
          Map::SetEnabled(true);
          if (Manager* m = Manager::Instance()) {
            m->SetModeAll();
            m->SetChEnabled(true);
          }
        });
      },
      kHoleBlackOut);
}

void PropsSpot::SetCultureMediumColor(CultureMedium medium) {
  std::string name(engine::NameOf(medium));
  // State names are lower case, so GREEN plays "culturemedium_color_green". The cast to unsigned
  // char is needed because tolower is undefined for negative char values.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (animator) Utils::Play(animator.get(), std::string(kMediumColor) + name, 1, 0, Utils::NonRebind);
}

void PropsSpot::ChangeMediumColor() {
  const CultureMedium now = Dangeon::GetMediumColor(id);
  // Steps to the next enum value, which relies on the colours being consecutive with GREEN last; a
  // colour placed after GREEN would not be reached by this cycle.
  const CultureMedium next =
      now == CultureMedium::GREEN ? CultureMedium::OFF : static_cast<CultureMedium>(engine::ToInt(now) + 1);
  Dangeon::ChangeCultureColor(id, next);
  SetCultureMediumColor(next);
}

void PropsSpot::TouchLever() {
  Data* data = DataHolder::Get();
  if (data == nullptr) return;
  if (id == kLeverSection11) {
    // A lever that has already solved the section does nothing more, so the achievement is sent
    // and the clip started only on the first pull.
    if (data->dangeondata->IsGimmickAchievement(DangeonGimmick::Section11)) return;
    data->dangeondata->SetGimmickAchievement(DangeonGimmick::Section11);
    GameCenterManager::SendAchievement(AchievementType::Clear_Section11, false);
    // Saved before the clip starts, so quitting during the animation does not lose the pull. The
    // dungeon hears of the success only when the clip ends.
    data->Save();
    if (animator) Utils::Play(animator.get(), kLeverOn, 1, Utils::NonRebind);
  } else if (id == kLeverMinecar) {
    // Unlike the other lever, this one records nothing here; EndLeverAnimation sets the flag and
    // saves it.
    if (data->dangeondata->IsMineCarLeverOn()) return;
    if (animator) Utils::Play(animator.get(), kLeverOn, 1, Utils::NonRebind);
  }
}

void PropsSpot::SetLeverAnimation(bool onoff) {
  if (animator) Utils::Play(animator.get(), onoff ? kLeverOn : kLeverOff, 1, 0, Utils::NonRebind);
}

void PropsSpot::PoseLever(bool onoff) {
  // The 0 and 1, against 1 and 0 in SetLeverAnimation, hold the clip still at its end instead of
  // running it from the start.
  if (animator) Utils::Play(animator.get(), onoff ? kLeverOn : kLeverOff, 0, 1, Utils::NonRebind);
}

void PropsSpot::SetSorting(int layer, int order) {
  SetSr(layer, order);
  // Only the first renderer's object switches layer and light, and a sorting layer other than
  // SL_UI or SL_Bg leaves both as they were.
  if (renderers.empty() || !renderers[0]) return;
  engine::SpriteRenderer* first = renderers[0].get();
  // On the screen the submarine is drawn plain; in the background it takes the world's light like a character.
  if (layer == Layer::SL_UI) {
    first->object().set_layer(Layer::UI);
    first->set_unlit(true);
  } else if (layer == Layer::SL_Bg) {
    first->object().set_layer(Layer::Main);
    first->set_unlit(false);
  }
}

void PropsSpot::EndLeverAnimation() {
  if (id == kLeverSection11) {
    Dangeon::SetGimmickSuccess(Dangeon::kLeverSection);
    return;
  }
  Data* data = DataHolder::Get();
  // The flag makes the mine car start once: a later end of "lever_on" returns here.
  if (data == nullptr || id != kLeverMinecar || data->dangeondata->IsMineCarLeverOn()) return;
  if (Props* car = PropsManager::GetProps(Region::Dangeon, Type::Minecar, Category::Spot, 0, true)) {
    Utils::Log("minecar");
    if (car->animator) Utils::Play(car->animator.get(), kMinecar, 1, 0, Utils::NonRebind);
  }
  // Set even when no car was found, so the lever counts as pulled either way.
  data->dangeondata->SetMineCarLeverOn();
  data->Save();
}

void PropsSpot::EndAnimation() {
  Map* map = Map::Instance();
  if (Submarine* sub = map ? map->submarine.get() : nullptr) sub->EndAnimation();
}

void PropsSpot::HideSelector() {
  if (Selector* s = PropsManager::GetSelector(region)) s->object().SetActive(false);
}

void PropsSpot::OnAnimationEvent(std::string_view method, const engine::EventArg& arg) {
  if (method == "EndLeverAnimation") {
    EndLeverAnimation();
  } else if (method == "HideSelector") {
    HideSelector();
  } else if (method == "EndAnimation") {
    EndAnimation();
  } else {
    Props::OnAnimationEvent(method, arg);
  }
}

}  // namespace game
