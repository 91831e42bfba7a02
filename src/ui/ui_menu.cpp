/*
 * Moves the HUD's menu buttons between a folded and an open layout and turns taps into panels.
 * Configure has to resolve the button handles before Init, whose set-up records the open places
 * and folds the bar. From then on a tap goes through OnTouch to Open, Close or OpenPanel, and a
 * slide ends in OnCompleted or OnHideCompleted, which give touch back. `state` tells which buttons
 * belong on screen, `hidden` whether a slide may show them.
 */
#include "ui/ui_menu.h"

#include "actors/touch_event.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"
#include "ui/ui.h"
#include "ui/ui_item.h"
#include "ui/ui_mini_map.h"
#include "ui/ui_reward.h"
#include "ui/ui_setting.h"

namespace game {

namespace {

// Hides the bar for `DisabledAll` (every button when open, else the Menu button) and shows it for `EnabledAll`.
void ShowBar(bool shown) {
  if (UIMenu* menu = UIMenu::instance.get()) {
    menu->hidden = !shown;
    if (menu->state == UIMenu::State::Open)
      menu->SetActiveAll(shown);
    else
      menu->SetActive(UIMenu::Type::Menu, shown);
  }
  // Stands outside the null check, so UIReward follows the call even when there is no bar.
  UIReward::SetActive(shown);
}

}  // namespace

void UIMenu::Register(engine::Registry& registry) {
  registry.Add<UIMenu>("UIMenu",
                       {{"touch", engine::FieldKind::Object, true}, {"ui_bottle", engine::FieldKind::Object}});
}

void UIMenu::Configure(const engine::Fields& fields) {
  const auto& paths = fields.GetList("touch");
  // The paths must stand in the order of the Type values, since `touch` is indexed by
  // engine::Index(type). Surplus paths are ignored, and a path that finds no object leaves a null
  // handle, which _Init reports.
  for (std::size_t i = 0; i < kButtons && i < paths.size(); ++i) {
    engine::Object* o = fields.context ? fields.context->FindObject(paths[i]) : nullptr;
    touch[i] = o ? o->GetComponent<TouchEvent>() : nullptr;
  }
  ui_bottle = fields.GetObject("ui_bottle");
}

void UIMenu::Init(engine::Object* t) {
  UIMenu* menu = t ? t->GetComponent<UIMenu>() : nullptr;
  // Assigned before the check, so a root without a menu bar clears the previous instance and the
  // static calls then skip the bar.
  instance = menu;
  if (!menu) {
    Utils::Warning("The UI root has no menu bar");
    return;
  }
  menu->_Init();
}

engine::Object* UIMenu::Button(Type type) const {
  TouchEvent* button = touch[engine::Index(type)].get();
  return button ? &button->object() : nullptr;
}

void UIMenu::_Init() {
  for (Type type : engine::EnumValues<Type>()) {
    const std::size_t i = engine::Index(type);
    engine::Object* button = Button(type);
    if (!button) {
      Utils::Error("The menu bar lacks a button");
      continue;
    }
    // On a second set-up a folded button already stands at x 0; recording that as its open place
    // would leave Open nowhere to slide it.
    if (!placed) {
      const engine::Vec3 p = button->local_position();
      default_pos[i] = {p.x, p.y};
    }
    Utils::SetLocalPositionX(button, 0);
    rednerers[i] = button->GetComponent<engine::SpriteRenderer>();
    touch[i]->SetEnabled(false);
    touch[i]->ClickUp.Remove(listeners[i]);
    listeners[i] = touch[i]->ClickUp.Add([this, type] { OnTouch(type); });
    button->SetActive(false);
  }
  if (engine::Object* bottle = ui_bottle.get()) {
    if (!placed) {
      const engine::Vec3 p = bottle->local_position();
      default_bottle_pos = {p.x, p.y};
    }
    Utils::SetLocalPositionX(bottle, BOTTLE_POSX);
  }
  placed = true;
  hidden = false;
  // The loop has switched every button off, so Menu needs both visibility and touch back, or no
  // tap could open the bar.
  SetActive(Type::Menu, true);
  SetEnabled(Type::Menu, true);
  current_menu = Type::None;
  state = State::Close;
}

void UIMenu::OnTouch(Type type) {
  current_menu = type;
  if (type == Type::Menu) {
    if (state == State::Open) {
      Sound::PlaySe(SeType::Cancel_0);
      Close();
    } else {
      Sound::PlaySe(SeType::Click_0);
      Open();
    }
    return;
  }
  Sound::PlaySe(SeType::Click_0);
  // When no panel opens, the bar stays as it is and the back key is pointed at it again. Otherwise
  // the buttons vanish without a slide and `state` stays Open.
  if (!OpenPanel(type)) {
    current_menu = Type::Menu;
    return;
  }
  SetActiveAll(false);
  UIReward::SetActive(false);
}

bool UIMenu::OpenPanel(Type type) {
  switch (type) {
    case Type::Setting: return UISetting::Show() != nullptr;
    case Type::Item: return UIItem::Show() != nullptr;
    default: return false;
  }
}

void UIMenu::Open() {
  if (engine::SpriteRenderer* sr = rednerers[engine::Index(Type::Menu)].get())
    sr->set_sprite(SpriteAsset::GetMenuButton(0));
  engine::Object* menu_button = Button(Type::Menu);
  const float y0 = menu_button ? menu_button->local_position().y : 0;
  const auto types = engine::EnumValues<Type>();
  for (Type type : types) {
    engine::Object* button = Button(type);
    if (!button) continue;
    // Only y comes from the Menu button. After a fold x is 0, so with y0 = 5 a button whose open
    // place is (-30, 5) slides from (0, 5) to (-30, 5).
    const engine::Vec2 from{button->local_position().x, y0};
    // The slides start together and last equally long, so one callback, on the last type, marks
    // the end of them all.
    const bool last = type == types.back();
    StartRoutine(Utils::Move(button, from, default_pos[engine::Index(type)],
                             last ? Utils::Action([this] { OnCompleted(); }) : nullptr, kSlideResolution, 1));
    if (!hidden) button->SetActive(true);
    SetEnabled(type, false);
  }
  if (engine::Object* bottle = ui_bottle.get()) {
    const engine::Vec3 p = bottle->local_position();
    StartRoutine(Utils::Move(bottle, {p.x, p.y}, default_bottle_pos, nullptr, kSlideResolution, 1));
  }
  state = State::Open;
}

void UIMenu::OnCompleted() { SetEnabledAll(true); }

void UIMenu::Close() {
  engine::Object* menu_button = Button(Type::Menu);
  const float y0 = menu_button ? menu_button->local_position().y : 0;
  const auto types = engine::EnumValues<Type>();
  for (Type type : types) {
    engine::Object* button = Button(type);
    if (!button) continue;
    SetEnabled(type, false);
    const engine::Vec3 p = button->local_position();
    const bool last = type == types.back();
    StartRoutine(Utils::Move(button, {p.x, p.y}, {0, y0}, last ? Utils::Action([this] { OnHideCompleted(); }) : nullptr,
                             kSlideResolution, 1));
  }
  if (engine::Object* bottle = ui_bottle.get()) {
    const engine::Vec3 p = bottle->local_position();
    StartRoutine(Utils::Move(bottle, {p.x, p.y}, {BOTTLE_POSX, p.y}, nullptr, kSlideResolution, 1));
  }
  // Changes as the slide starts, not when it ends, so ShowBar treats a folding bar as folded.
  state = State::Close;
  current_menu = Type::None;
}

void UIMenu::OnHideCompleted() {
  UIMiniMap::SetActive(true);
  if (engine::SpriteRenderer* sr = rednerers[engine::Index(Type::Menu)].get())
    sr->set_sprite(SpriteAsset::GetMenuButton(1));
  SetActiveAll(false);
  // While another screen owns the input the Menu button stays out of sight; EnabledAll brings it back.
  if (!hidden) SetActive(Type::Menu, true);
  // Touch returns even while `hidden` is set, because EnabledAll restores visibility only and
  // would otherwise bring back a dead button.
  SetEnabled(Type::Menu, true);
}

void UIMenu::BackClose() {
  Sound::PlaySe(SeType::Cancel_0);
  if (UIMenu* menu = instance.get()) menu->Close();
}

// Leaves `hidden` alone: if it is set, the buttons slide unseen, and EnabledAll then shows them
// all because `state` is Open.
void UIMenu::Resume() {
  UI::SetFilm(false, false);
  if (UIMenu* menu = instance.get()) menu->Open();
  UIReward::SetActive(true);
}

void UIMenu::DisabledAll() { ShowBar(false); }

void UIMenu::EnabledAll() { ShowBar(true); }

void UIMenu::SetEnabled(bool enabled) {
  UIMenu* menu = instance.get();
  if (!menu) return;
  for (const auto& handle : menu->rednerers) {
    if (engine::SpriteRenderer* sr = handle.get()) {
      // Starts from the current colour so that only alpha changes and a tint survives.
      engine::Color c = sr->color();
      c.a = enabled ? 1 : kDimmedAlpha;
      sr->set_color(c);
    }
  }
}

void UIMenu::SetActive(Type type, bool enabled) {
  if (engine::Object* button = Button(type)) button->SetActive(enabled);
}

void UIMenu::SetActiveAll(bool enabled) {
  for (Type type : engine::EnumValues<Type>()) SetActive(type, enabled);
}

void UIMenu::SetEnabled(Type type, bool enabled) {
  if (TouchEvent* button = touch[engine::Index(type)].get()) button->SetEnabled(enabled);
}

void UIMenu::SetEnabledAll(bool enabled) {
  for (Type type : engine::EnumValues<Type>()) SetEnabled(type, enabled);
}

}  // namespace game
